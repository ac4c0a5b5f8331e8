#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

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
