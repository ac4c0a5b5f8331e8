#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Platform/GraphQL/ApolloStore.h"
#include "Platform/GraphQL/GraphQLExecutor.h"
#include "Tests/Platform/GraphQL/TestSchema.h"

namespace {

using namespace testschema;
using json = nlohmann::json;

json tasksData(const std::string& title) {
  json item = {{"__typename", "Task"}, {"id", 1},      {"title", title}, {"note", nullptr},
               {"priority", "LOW"},    {"done", true}, {"score", 2.0},   {"owner", nullptr}};
  return {{"tasks", {{"__typename", "TaskPage"}, {"total", 1}, {"items", json::array({item})}}}};
}

void publish(ApolloStore& store, const std::shared_ptr<TasksQuery>& query, const json& data) {
  store.publish(GraphQLExecutor::execute(selectionSetSchema<TasksQuery::Data>(), data),
                AnyGraphQLOperation(query));
}

TEST(ApolloStoreTests, KeysObjectsByPathAndReadsThemBack) {
  ApolloStore store;
  auto query = std::make_shared<TasksQuery>("monday", 5);
  EXPECT_EQ(store.load(query), std::nullopt);
  publish(store, query, tasksData("Call"));

  const std::string page = "QUERY_ROOT.tasks(limit:5,start:\"monday\")";
  EXPECT_EQ(store.keys(), (std::vector<CacheKey>{"QUERY_ROOT", page, page + ".items.0"}));
  auto root = store.record("QUERY_ROOT");
  ASSERT_TRUE(root);
  EXPECT_EQ(root->fields.at("tasks(limit:5,start:\"monday\")").value,
            (RecordValue{CacheReference{page}}.value));

  auto loaded = store.load(query);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->tasks().items().at(0).title(), "Call");
  EXPECT_EQ(loaded->tasks().items().at(0).note(), std::nullopt);

  // Other variables are another path: not in the store.
  EXPECT_EQ(store.load(std::make_shared<TasksQuery>("monday", 6)), std::nullopt);

  // A second answer replaces the fields it carries.
  publish(store, query, tasksData("Mail"));
  EXPECT_EQ(store.load(query)->tasks().items().at(0).title(), "Mail");

  store.clearCache();
  EXPECT_TRUE(store.keys().empty());
  EXPECT_EQ(store.load(query), std::nullopt);

  // A cleared store numbers its field keys afresh: another query's records,
  // then the first's again, read back whole.
  auto tuesday = std::make_shared<TasksQuery>("tuesday", 2);
  publish(store, tuesday, tasksData("Visit"));
  publish(store, query, tasksData("Write"));
  EXPECT_EQ(store.load(tuesday)->tasks().items().at(0).title(), "Visit");
  EXPECT_EQ(store.load(query)->tasks().items().at(0).title(), "Write");
  EXPECT_EQ(store.record(page + ".items.0")->fields.size(), 8u);
}

TEST(ApolloStoreTests, AMissingFieldIsAMiss) {
  ApolloStore full;
  auto query = std::make_shared<TasksQuery>("monday", 5);
  publish(full, query, tasksData("Call"));
  RecordSet records;
  for (const auto& key : full.keys()) records[key] = *full.record(key);
  records["QUERY_ROOT.tasks(limit:5,start:\"monday\").items.0"].fields.erase("title");
  auto cache = std::make_shared<InMemoryNormalizedCache>();
  cache->merge(records);
  EXPECT_EQ(ApolloStore(cache).load(query), std::nullopt);
}

// An entry as text that shows its kind: a scalar as its JSON, a reference as
// "ref <key>", a list as "list(...)".
std::string describe(const RecordValue& entry) {
  if (const auto* scalar = std::get_if<json>(&entry.value)) return scalar->dump();
  if (const auto* reference = std::get_if<CacheReference>(&entry.value)) {
    return "ref " + reference->key;
  }
  std::string text = "list(";
  for (const auto& element : std::get<std::vector<RecordValue>>(entry.value)) {
    text += describe(element) + " ";
  }
  return text + ")";
}

using List = std::vector<RecordValue>;

TEST(ApolloStoreTests, EveryKindOfEntryComesBackAsItWasMerged) {
  const RecordValue reference{CacheReference{"QUERY_ROOT.people(first:2).0"}};
  const std::vector<std::pair<std::string, RecordValue>> cases = {
      {"null", {json(nullptr)}},
      {"false", {json(false)}},
      {"true", {json(true)}},
      {"small", {json(7)}},
      {"negative", {json(-1000)}},
      {"lowest", {json(std::numeric_limits<std::int64_t>::min())}},
      {"highest", {json(std::numeric_limits<std::uint64_t>::max())}},
      {"past double", {json(9007199254740993)}},
      {"tenth", {json(0.1)}},
      {"half", {json(2.5)}},
      {"infinity", {json(std::numeric_limits<double>::infinity())}},
      {"text", {json("Zoë Ünal — 東京 ✓")}},
      {"empty text", {json("")}},
      {"long text", {json(std::string(70000, 'x') + "é")}},
      {"reference", reference},
      {"references", {List{reference, {CacheReference{"Person:2"}}}}},
      {"nested list", {List{{List{{json(1)}, {json("two")}}}, {List{}}, {List{reference}}}}},
      {"empty list", {List{}}},
      // Custom scalars: they stay scalars, whatever they look like.
      {"like a reference", {json{{"$ref", "x"}}}},
      {"like a wrapped scalar", {json{{"$json", 1}}}},
      {"array", {json::array({1, "x", nullptr})}},
      {"empty object", {json::object()}},
      {"in a list", {List{{json{{"$ref", "y"}}}, {json::array()}}}},
  };
  Record record{"QUERY_ROOT.people(first:2).1", {}};
  for (const auto& [name, entry] : cases) record.fields[name] = entry;
  InMemoryNormalizedCache cache;
  cache.merge({{record.key, record}});

  auto loaded = cache.loadRecord(record.key);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->key, record.key);
  EXPECT_EQ(loaded->fields.size(), cases.size());
  for (const auto& [name, entry] : cases) {
    SCOPED_TRACE(name);
    auto found = loaded->fields.find(name);
    ASSERT_NE(found, loaded->fields.end());
    EXPECT_TRUE(found->second == entry)
        << "got " << describe(found->second) << ", merged " << describe(entry);
  }
}

TEST(ApolloStoreTests, AMergeReplacesOnlyTheFieldsItCarries) {
  InMemoryNormalizedCache cache;
  cache.merge({{"Person:1",
                {"Person:1",
                 {{"email", {json("ann@example.com")}},
                  {"manager", {CacheReference{"Person:2"}}},
                  {"tags", {List{{json("a")}}}}}}}});
  // Fields before, among and after the kept ones, and one replaced by an
  // entry of another kind.
  cache.merge({{"Person:1",
                {"Person:1",
                 {{"age", {json(40)}},
                  {"manager", {json(nullptr)}},
                  {"name", {json("Ann")}},
                  {"zone", {json("Europe/Paris")}}}}},
               {"Person:3", {"Person:3", {{"name", {json("Cy")}}}}}});

  const Record expected{"Person:1",
                        {{"age", {json(40)}},
                         {"email", {json("ann@example.com")}},
                         {"manager", {json(nullptr)}},
                         {"name", {json("Ann")}},
                         {"tags", {List{{json("a")}}}},
                         {"zone", {json("Europe/Paris")}}}};
  EXPECT_TRUE(cache.loadRecord("Person:1") == expected);
  EXPECT_EQ(cache.keys(), (std::vector<CacheKey>{"Person:1", "Person:3"}));
}

// The records of a read give no data when an entry is not of its field's
// kind; a scalar that looks like a reference is not one.
TEST(ApolloStoreTests, AnEntryOfAnotherKindThanItsFieldIsAMiss) {
  ApolloStore full;
  auto query = std::make_shared<TasksQuery>("monday", 5);
  publish(full, query, tasksData("Call"));
  const std::string pageField = "tasks(limit:5,start:\"monday\")";
  const std::string page = "QUERY_ROOT." + pageField;
  const std::string item = page + ".items.0";
  auto storeWith = [&](const CacheKey& key, const std::string& field, const RecordValue& entry) {
    RecordSet records;
    for (const auto& recordKey : full.keys()) records[recordKey] = *full.record(recordKey);
    if (!key.empty()) records.at(key).fields.at(field) = entry;
    auto cache = std::make_shared<InMemoryNormalizedCache>();
    cache->merge(records);
    return ApolloStore(cache);
  };
  ASSERT_TRUE(storeWith("", "", {}).load(query));

  struct Case {
    std::string name;
    CacheKey key;
    std::string field;
    RecordValue entry;
  };
  const std::vector<Case> cases = {
      {"a reference where a list is", page, "items", {CacheReference{item}}},
      {"a list where an object is", "QUERY_ROOT", pageField, {List{{CacheReference{page}}}}},
      {"a reference to no record", "QUERY_ROOT", pageField, {CacheReference{page + ".gone"}}},
      {"a scalar like a reference", "QUERY_ROOT", pageField, {json{{"$ref", page}}}},
      {"a scalar where a list element is", page, "items", {List{{json("x")}}}},
      {"a list where a scalar is", item, "title", {List{{json("Call")}}}},
  };
  for (const auto& [name, key, field, entry] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(storeWith(key, field, entry).load(query), std::nullopt);
  }
}

// A schema whose objects with an "id" have an identity of their own.
struct KeyedSchema {
  struct configuration {
    static std::optional<CacheKeyInfo> cacheKeyInfo(const GraphQLObjectType&,
                                                    const DataDict& object) {
      const DataValue* id = object.value().find("id");
      if (!id) return std::nullopt;
      return CacheKeyInfo{std::to_string(object.get<int>("id")), std::nullopt};
    }
  };
  static const GraphQLObjectType* objectType(std::string_view name) {
    return name == "Person" ? &Person : nullptr;
  }
};

// A query for a Person with an id; each `Use` is a type of its own, with
// selection sets' descriptions of its own.
template <int Use>
struct MeQuery : GraphQLQuery {
  static constexpr std::string_view operationName = "Keyed";
  static const std::string& operationDocument() {
    static const std::string document =
        GraphQLDocument::render(operationType, operationName, {}, Data::selections());
    return document;
  }
  struct Data : RootSelectionSet<KeyedSchema> {
    using RootSelectionSet::RootSelectionSet;
    static constexpr const GraphQLObjectType& parentType = Query;
    struct Me : RootSelectionSet<KeyedSchema> {
      using RootSelectionSet::RootSelectionSet;
      static constexpr const GraphQLObjectType& parentType = Person;
      static GraphQLSelections selections() {
        return {GraphQLField::typenameField(), GraphQLField::of<int>("id")};
      }
    };
    static GraphQLSelections selections() { return {GraphQLField::of<Me>("me")}; }
  };
};
using KeyedQuery = MeQuery<0>;

TEST(ApolloStoreTests, SchemaIdentityReplacesThePath) {
  ApolloStore store;
  auto query = std::make_shared<KeyedQuery>();
  store.publish(DataDict(json{{"me", {{"__typename", "Person"}, {"id", 9}}}}),
                AnyGraphQLOperation(query));
  EXPECT_EQ(store.keys(), (std::vector<CacheKey>{"Person:9", "QUERY_ROOT"}));
  EXPECT_TRUE(store.load(query));
}

// First used in the exit test below, so that its descriptions are made there.
using ExitQuery = MeQuery<1>;

// A worker still writing a result to the store while the process exits reads
// the selection sets' descriptions to the end: they outlive the statics that
// exit destroys. (Under the address sanitizer a description freed by exit
// stops the process with a report.)
TEST(ApolloStoreDeathTests, AWorkerPublishingWhileTheProcessExitsReadsNothingFreed) {
  // In a process of its own (run again for this test alone): a forked child
  // would miss the other tests' threads, which the leak checker then takes
  // for leaks.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        // Registered before the descriptions are first made, so run after
        // their destructors would: the worker goes on meanwhile.
        std::atexit([] { std::this_thread::sleep_for(std::chrono::milliseconds(300)); });
        auto store = std::make_shared<ApolloStore>();
        auto query = std::make_shared<ExitQuery>();
        const DataDict data(json{{"me", {{"__typename", "Person"}, {"id", 4}}}});
        store->publish(data, AnyGraphQLOperation(query));
        std::thread([store, query, data] {
          for (;;) store->publish(data, AnyGraphQLOperation(query));
        }).detach();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::exit(0);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
