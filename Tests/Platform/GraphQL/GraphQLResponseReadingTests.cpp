/*
 * Checks how a GraphQL answer becomes typed, read-only views, and how faults in it are reported.
 * Data takes two routes: read() runs the executor over a parsed JSON value, and parse() sends the
 * same data as text through the response parser. Both must give equal data and name the same first
 * fault. Most tests start from validData(), spoil or change one part of it, and read the result.
 * Typed getters do no checking that throws, so faults have to be caught by the executor
 * beforehand.
 */
#include <gtest/gtest.h>

#include <unordered_set>

#include "Platform/Foundation/JSONCoding.h"
#include "Platform/GraphQL/GraphQLExecutor.h"
#include "Platform/GraphQL/GraphQLResult.h"
#include "Platform/GraphQL/Interceptors.h"
#include "Tests/Platform/GraphQL/TestSchema.h"

namespace {

using namespace testschema;
using json = nlohmann::json;

// An item with each selected field present and of the right kind. The null note matters: a
// nullable field may be null, but its key may not be missing. The braces around "a" and "b" make a
// list, since nlohmann::json builds an object only from pairs that start with a string.
json validItem() {
  return {{"__typename", "Task"},
          {"id", 7},
          {"title", "Call"},
          {"note", nullptr},
          {"priority", "HIGH"},
          {"done", false},
          {"score", 1.5},
          {"owner", {{"__typename", "Person"}, {"name", "Ada"}, {"tags", {"a", "b"}}}}};
}

json validData() {
  // json::array is spelled out because bare braces around a single JSON value can be taken as a
  // copy of that value instead of a list holding it.
  return {
      {"tasks", {{"__typename", "TaskPage"}, {"total", 1}, {"items", json::array({validItem()})}}}};
}

// Checking and conversion happen in execute, which throws GraphQLExecutionError on the first
// fault; the view merely wraps the resulting dict.
TasksQuery::Data read(const json& data) {
  return TasksQuery::Data(GraphQLExecutor::execute(selectionSetSchema<TasksQuery::Data>(), data));
}

// The data read as the chain reads an answer's text.
TasksQuery::Data parse(const json& data) {
  // The data is wrapped in a full answer and dumped to text first. nlohmann::json writes object
  // keys in sorted order, so the parser meets them in another order than that of the selections.
  const GraphQLResult<DataDict> result = JSONResponseParsingInterceptor::parse(
      selectionSetSchema<TasksQuery::Data>(), json{{"data", data}}.dump());
  return TasksQuery::Data(result.data.value_or(DataDict()));
}

// Conversion takes place while reading: 12.9 is stored as the int 12, and a key that was not
// selected is dropped from the dict, not merely hidden from the getters.
TEST(GraphQLResponseReadingTests, ReadsEveryKindOfField) {
  json data = validData();
  data["tasks"]["items"][0]["id"] = 12.9;         // truncated toward zero
  data["tasks"]["items"][0]["unselected"] = "x";  // not kept
  auto item = read(data).tasks().items().at(0);

  EXPECT_EQ(item.id(), 12);
  EXPECT_EQ(item.title(), "Call");
  EXPECT_EQ(item.note(), std::nullopt);
  EXPECT_EQ(item.priority(), GraphQLEnum<Priority>(Priority::high));
  EXPECT_FALSE(item.done());
  EXPECT_DOUBLE_EQ(item.score(), 1.5);
  ASSERT_TRUE(item.owner());
  EXPECT_EQ(item.owner()->name(), "Ada");
  EXPECT_EQ(item.owner()->tags(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(item.typeName(), "Task");
  EXPECT_FALSE(item.dict.toJSON().contains("unselected"));
  EXPECT_EQ(read(data).tasks().total(), 1);
}

// An enum value added by a server later must not make the whole answer unreadable, so "URGENT" is
// kept as raw text while value() gives nothing.
TEST(GraphQLResponseReadingTests, UnknownEnumValueIsKeptAndNullsReadAsAbsent) {
  json data = validData();
  auto& item = data["tasks"]["items"][0];
  item["priority"] = "URGENT";
  item["owner"] = nullptr;
  auto read_ = read(data).tasks().items().at(0);
  ASSERT_TRUE(read_.priority());
  EXPECT_TRUE(read_.priority()->isUnknown());
  EXPECT_EQ(read_.priority()->rawValue(), "URGENT");
  EXPECT_EQ(read_.priority()->value(), std::nullopt);
  EXPECT_EQ(read_.owner(), std::nullopt);

  // An empty list is a valid value for a non-null list; the "!" rules out null, not emptiness.
  data["tasks"]["items"] = json::array();
  EXPECT_TRUE(read(data).tasks().items().empty());
}

TEST(GraphQLResponseReadingTests, RejectsEveryBadShapeWithItsPath) {
  using Reason = GraphQLExecutionError::Reason;
  // One way to break valid data and the error it must give. The path joins response keys and list
  // indexes with dots, so a null pushed after the single item is found at "tasks.items.1".
  struct Case {
    const char* name;
    std::function<void(json&)> spoil;
    Reason reason;
    std::string path;
    std::string message;
  };
  // Returns a reference into the data handed in, so that the changes made by spoil reach the JSON
  // that is read afterwards.
  auto item = [](json& data) -> json& { return data["tasks"]["items"][0]; };
  std::vector<Case> cases = {
      {"missing nullable field", [&](json& d) { item(d).erase("note"); }, Reason::missingValue,
       "tasks.items.0.note", "missing value"},
      {"missing root field", [](json& d) { d.erase("tasks"); }, Reason::missingValue, "tasks",
       "missing value"},
      {"null in non-null", [&](json& d) { item(d)["title"] = nullptr; }, Reason::nullValue,
       "tasks.items.0.title", "unexpected null value"},
      {"null list element", [](json& d) { d["tasks"]["items"].push_back(nullptr); },
       Reason::nullValue, "tasks.items.1", "unexpected null value"},
      {"null element of a scalar list", [&](json& d) { item(d)["owner"]["tags"][1] = nullptr; },
       Reason::nullValue, "tasks.items.0.owner.tags.1", "unexpected null value"},
      {"number as text", [&](json& d) { item(d)["id"] = "42"; }, Reason::couldNotConvert,
       "tasks.items.0.id", "could not convert a string to Int"},
      {"text as boolean", [&](json& d) { item(d)["done"] = "false"; }, Reason::couldNotConvert,
       "tasks.items.0.done", "could not convert a string to Boolean"},
      {"enum not text", [&](json& d) { item(d)["priority"] = 1; }, Reason::couldNotConvert,
       "tasks.items.0.priority", "could not convert a number to String"},
      {"object not an object", [&](json& d) { item(d)["owner"] = "Ada"; }, Reason::couldNotConvert,
       "tasks.items.0.owner", "could not convert a string to Person"},
      {"list not a list", [](json& d) { d["tasks"]["items"] = json::object(); },
       Reason::couldNotConvert, "tasks.items", "could not convert an object to [Task!]"},
      {"number out of range", [&](json& d) { item(d)["id"] = 3000000000LL; },
       Reason::couldNotConvert, "tasks.items.0.id", "could not convert a number to Int"},
  };
  // Each case gets fresh valid data, so one fault cannot hide another. Text is not converted to
  // numbers or booleans: "42" fails as an Int. A number must also fit: 3000000000 is beyond the
  // 32-bit maximum of 2147483647.
  for (const auto& c : cases) {
    json data = validData();
    c.spoil(data);
    try {
      read(data);
      // Reached only when nothing was thrown; without it, a fault that goes unnoticed would let
      // the case pass.
      ADD_FAILURE() << c.name << ": read without error";
    } catch (const GraphQLExecutionError& error) {
      EXPECT_EQ(error.reason(), c.reason) << c.name;
      EXPECT_EQ(error.pathString(), c.path) << c.name;
      // The full message is compared because it is built from the path and the reason. It names
      // the kind of value found and the expected type, not the value itself.
      EXPECT_EQ(std::string(error.what()), "Error at path \"" + c.path + "\": " + c.message)
          << c.name;
    }
  }
}

TEST(GraphQLResponseReadingTests, OfSeveralFaultsTheFirstInSelectionOrderIsReported) {
  // The members' keys sort otherwise than the selections: "done" and "owner"
  // come first by key, "title" and "score" by selection.
  struct Case {
    const char* name;
    std::function<void(json&)> spoil;
    std::string path;
  };
  auto item = [](json& data) -> json& { return data["tasks"]["items"][0]; };
  const std::vector<Case> cases = {
      {"title before done",
       [&](json& d) {
         item(d)["done"] = "yes";
         // In the dumped text "done" comes before "title", so a reader that stopped at the first
         // fault it met would report the wrong path.
         item(d)["title"] = nullptr;
       },
       "tasks.items.0.title"},
      {"score before the owner's name",
       [&](json& d) {
         item(d)["owner"].erase("name");
         // The owner is selected after the score, so a fault anywhere inside the owner ranks
         // behind one in the score.
         item(d)["score"] = "high";
       },
       "tasks.items.0.score"},
      {"the first item before the second",
       [&](json& d) {
         d["tasks"]["items"].push_back(validItem());
         d["tasks"]["items"][1]["done"] = 1;
         // Items rank by position before their fields do: a fault in item 0 is reported ahead of
         // any in item 1.
         item(d).erase("title");
       },
       "tasks.items.0.title"},
  };
  for (const auto& c : cases) {
    json data = validData();
    c.spoil(data);
    // Both routes must name the same path, so that an error does not depend on how the answer was
    // read.
    for (const bool fromText : {false, true}) {
      try {
        if (fromText) {
          parse(data);
        } else {
          read(data);
        }
        ADD_FAILURE() << c.name << ": read without error";
      } catch (const GraphQLExecutionError& error) {
        EXPECT_EQ(error.pathString(), c.path) << c.name;
      }
    }
  }
}

TEST(GraphQLResponseReadingTests, ReadingTextGivesWhatReadingAValueGives) {
  json data = validData();
  auto& item = data["tasks"]["items"][0];
  item["id"] = 12.9;
  // The unselected keys sit at both ends: "zzz" sorts last in its item, while "aaa" comes before
  // the owner's name and tags. Skipping them must not disturb the selected fields around them.
  item["zzz"] = {1, 2};  // not selected, sorting after every selected key
  item["owner"]["aaa"] = "x";
  data["tasks"]["items"].push_back(validItem());
  const TasksQuery::Data value = read(data);
  const TasksQuery::Data text = parse(data);
  EXPECT_EQ(text, value);
  const json kept = text.dict.toJSON();
  // The dict holds the converted 12, not 12.9. This is why reading the kept data once more changes
  // nothing.
  EXPECT_EQ(kept["tasks"]["items"][0]["id"], 12);
  EXPECT_FALSE(kept["tasks"]["items"][0].contains("zzz"));
  EXPECT_FALSE(kept["tasks"]["items"][0]["owner"].contains("aaa"));
  // Read again, it stays as it is.
  EXPECT_EQ(read(kept), value);
}

TEST(GraphQLResponseReadingTests, AnAnswerIsReadAsItIsParsedOrLeftToTheReadingApart) {
  const SelectionSetSchema& selections = selectionSetSchema<TasksQuery::Data>();
  json body = {{"data", validData()},
               {"errors", json::array({{{"message", "partly"}}})},
               {"extensions", {{"cost", 3}}}};
  auto& item = body["data"]["tasks"]["items"][0];
  item["id"] = 12.9;
  item["unselected"] = {{"deep", {1, 2}}};
  // parseResponse returns the whole answer as one dict. Its data is checked, converted and
  // stripped of unselected keys during parsing, while errors and extensions come through as they
  // were.
  const std::optional<DataDict> parsed = GraphQLExecutor::parseResponse(selections, body.dump());
  ASSERT_TRUE(parsed);
  json expected = body;
  // The expected data is computed by the other route, so this also compares the two ways of
  // reading.
  expected["data"] = GraphQLExecutor::execute(selections, body["data"]).toJSON();
  EXPECT_EQ(parsed->toJSON(), expected);
  // An answer that carries errors may have null data or no data key at all. Both are accepted, and
  // the result keeps them apart instead of adding a null.
  for (const bool nullData : {true, false}) {
    json withoutData = {{"errors", json::array({{{"message", "no"}}})}};
    if (nullData) withoutData["data"] = nullptr;
    const std::optional<DataDict> read =
        GraphQLExecutor::parseResponse(selections, withoutData.dump());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->toJSON(), withoutData);
  }

  // What it gives up on, the usual reading reports.
  const std::string fields = R"("__typename":"Task","title":"Call","note":null,"priority":"HIGH",)"
                             R"("done":false,"score":1.5,"owner":null)";
  // Puts the item's text into an otherwise valid answer. Text is needed here because a json value
  // could not hold the same key twice.
  auto answer = [&](const std::string& item) {
    return R"({"data":{"tasks":{"__typename":"TaskPage","total":1,"items":[)" + item + "]}}}";
  };
  // The lists alone are nested maximumDepth levels deep, and each use below puts them inside at
  // least one more object, which takes the whole past the limit.
  const std::string deep =
      std::string(JSONDecoder::maximumDepth, '[') + std::string(JSONDecoder::maximumDepth, ']');
  for (const std::string& text : {
           answer("{" + fields + "}"),                          // no id
           answer(R"({"id":null,)" + fields + "}"),             // null id
           answer(R"({"id":"7",)" + fields + "}"),              // id as text
           answer(R"({"id":7,"id":8,)" + fields + "}"),         // a key twice
           answer(R"({"id":7,)" + fields + R"(,"owner":[]})"),  // a list for an object
           answer(R"([{"id":7,)" + fields + "}]"),              // a list for a task
           std::string(R"({"data":[]})"),
           std::string(R"({"data":7})"),
           std::string(R"([{"data":null}])"),
           std::string(R"({"data":)"),
           R"({"extensions":)" + deep + "}",
           // nested too deeply within a member that is not selected
           answer(R"({"id":7,"unselected":)" + deep + "," + fields + "}"),
           std::string(R"("data")"),
           std::string("7"),
       }) {
    // Giving up means returning no value instead of throwing; an exception would fail this test.
    // It covers wrong types, repeated keys, text that is cut short, and answers that are not
    // objects.
    EXPECT_FALSE(GraphQLExecutor::parseResponse(selections, text)) << text;
  }
}

// A server may put user data into an error entry, so a missing message is replaced by a fixed text
// instead of the entry's content. Callers can still get at that content through extensions().
TEST(GraphQLResponseReadingTests, AnErrorEntryWithoutMessageIsNotQuoted) {
  GraphQLError error(json{{"extensions", {{"rejected", "ada@example.com"}}}});
  EXPECT_EQ(std::string(error.what()), "GraphQL error without a message");
  EXPECT_EQ(error.extensions()["rejected"], "ada@example.com");
  EXPECT_EQ(std::string(GraphQLError(json{{"message", "Not allowed"}}).what()), "Not allowed");
}

TEST(GraphQLResponseReadingTests, ViewsCompareAndHashByTheirData) {
  // The two views come from separate reads and share no data, so their equality has to come from
  // comparing contents.
  auto a = read(validData()).tasks().items().at(0);
  auto b = read(validData()).tasks().items().at(0);
  EXPECT_EQ(a, b);
  EXPECT_EQ(std::hash<TasksQuery::Data::Tasks::Item>()(a),
            std::hash<TasksQuery::Data::Tasks::Item>()(b));

  json changed = validData();
  // The change is three levels below the item, so comparing only the item's own scalar fields
  // would miss it.
  changed["tasks"]["items"][0]["owner"]["tags"][1] = "c";
  EXPECT_NE(a, read(changed).tasks().items().at(0));
  // The typename never changes what a reader returns.
  json renamed = validData();
  // The typename is kept as data but not checked against the parent type, so an object that calls
  // itself "Other" is still read as a task.
  renamed["tasks"]["items"][0]["__typename"] = "Other";
  EXPECT_EQ(read(renamed).tasks().items().at(0).title(), "Call");

  // The set needs both the hash and the equality of the views; two equal views leave one entry.
  std::unordered_set<TasksQuery::Data::Tasks::Item> set{a, b};
  EXPECT_EQ(set.size(), 1u);
}

TEST(GraphQLResponseReadingTests, UncheckedDataReadsAsEmptyValues) {
  // The dict is built directly and never passes through the executor. Getters then fall back to 0,
  // an empty text, no value or an empty list for a missing key or a value of the wrong kind, and
  // do not throw.
  TasksQuery::Data::Tasks::Item item(DataDict(json{{"id", "not a number"}}));
  EXPECT_EQ(item.id(), 0);
  EXPECT_EQ(item.title(), "");
  EXPECT_EQ(item.note(), std::nullopt);
  EXPECT_EQ(item.owner(), std::nullopt);
  EXPECT_TRUE(TasksQuery::Data::Tasks(DataDict()).items().empty());
}

}  // namespace
