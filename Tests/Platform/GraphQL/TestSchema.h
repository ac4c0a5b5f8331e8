/*
 * Provides the schema, the enum, the input object and the three kinds of operation that the tests
 * work with. Each operation nests its response types inside Data: selections() lists the fields to
 * ask for, and the getters read those fields from the dict that each view wraps. The same
 * selection lists drive the rendered document and the checking of answers, so they have to agree
 * with the getters in key and type. Variables are built from the operation's fields, and their
 * names must match those declared in its document.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/GraphQL/GraphQLEnum.h"
#include "Platform/GraphQL/GraphQLInput.h"
#include "Platform/GraphQL/GraphQLOperation.h"
#include "Platform/GraphQL/SelectionSet.h"

// A small schema and two operations written the way generated code is.
namespace testschema {

// The types are inline constexpr so that there is one object of each in the whole program. Tests
// compare them by address, which would fail with a separate copy in each source file.
inline constexpr GraphQLInterfaceType INamed{"INamed"};
inline constexpr const GraphQLInterfaceType* personInterfaces[] = {&INamed};

inline constexpr GraphQLObjectType Query{"Query"};
inline constexpr GraphQLObjectType Mutation{"Mutation"};
inline constexpr GraphQLObjectType TaskPage{"TaskPage"};
inline constexpr GraphQLObjectType Task{"Task"};
inline constexpr GraphQLObjectType Person{"Person", personInterfaces};
inline constexpr GraphQLObjectType AddResult{"AddResult"};
inline constexpr GraphQLObjectType Subscription{"Subscription"};

struct Schema {
  struct configuration {
    // Gives no cache key for any object, whatever its type or data.
    static std::optional<CacheKeyInfo> cacheKeyInfo(const GraphQLObjectType&, const DataDict&) {
      return std::nullopt;
    }
  };
  // Finds an object type by the name an answer carries. A name that is not listed, such as "Other"
  // or the interface "INamed", gives null, so a type added above must be added to this list as
  // well.
  static const GraphQLObjectType* objectType(std::string_view name) {
    for (const auto* type :
         {&Query, &Mutation, &TaskPage, &Task, &Person, &AddResult, &Subscription}) {
      if (type->typename_ == name) return type;
    }
    return nullptr;
  }
};

using SelectionSet = RootSelectionSet<Schema>;

// The enumerators carry no wire text; it comes from the EnumTraits specialisation below, which has
// to be changed along with them.
enum class Priority { low, high };

// subscription TaskAdded {
//   taskAdded { __typename id }
// }
class TaskAddedSubscription : public GraphQLSubscription {
 public:
  static constexpr std::string_view operationName = "TaskAdded";
  static const std::string& operationDocument();

  struct Data : SelectionSet {
    using SelectionSet::SelectionSet;
    static constexpr const GraphQLObjectType& parentType = Subscription;

    struct TaskAdded : SelectionSet {
      using SelectionSet::SelectionSet;
      static constexpr const GraphQLObjectType& parentType = Task;
      // The typename is asked for here but not in the root Data, so the rendered document has no
      // __typename directly beneath the operation.
      static GraphQLSelections selections() {
        return {GraphQLField::typenameField(), GraphQLField::of<int>("id")};
      }
      // The key and type repeat the entry in selections(). If they drifted apart, the compiler
      // would not notice and the getter could return a default such as 0.
      int id() const { return dict.get<int>("id"); }
    };

    static GraphQLSelections selections() { return {GraphQLField::of<TaskAdded>("taskAdded")}; }
    TaskAdded taskAdded() const { return dict.get<TaskAdded>("taskAdded"); }
  };
};

// The local static is rendered on the first call and lives until the program ends, so callers may
// keep the reference. Its initialisation is thread-safe under the language rules.
inline const std::string& TaskAddedSubscription::operationDocument() {
  static const std::string document =
      GraphQLDocument::render(operationType, operationName, {}, Data::selections());
  return document;
}

}  // namespace testschema

// A template must be specialised in a namespace that encloses it, so testschema is closed here and
// reopened below. The specialisation also has to come before the first use of
// GraphQLEnum<Priority>.
template <>
struct EnumTraits<testschema::Priority> {
  static constexpr std::string_view name = "Priority";
  // Matching is exact: "LOW" gives low, while "low" is kept as an unknown value.
  static constexpr EnumCase<testschema::Priority> cases[] = {{testschema::Priority::low, "LOW"},
                                                             {testschema::Priority::high, "HIGH"}};
};

namespace testschema {

// query Tasks($start: String!, $limit: Int!) {
//   tasks(start: $start, limit: $limit) { __typename total items { ... } }
// }
class TasksQuery : public GraphQLQuery {
 public:
  static constexpr std::string_view operationName = "Tasks";
  static const std::string& operationDocument();

  struct Data : SelectionSet {
    using SelectionSet::SelectionSet;
    static constexpr const GraphQLObjectType& parentType = Query;

    struct Tasks : SelectionSet {
      using SelectionSet::SelectionSet;
      static constexpr const GraphQLObjectType& parentType = TaskPage;

      struct Item : SelectionSet {
        using SelectionSet::SelectionSet;
        static constexpr const GraphQLObjectType& parentType = Task;

        // Nested types are declared before the getters that return them, because a return type
        // inside a class must already be known at that point.
        struct Owner : SelectionSet {
          using SelectionSet::SelectionSet;
          static constexpr const GraphQLObjectType& parentType = Person;
          static GraphQLSelections selections() {
            return {GraphQLField::typenameField(), GraphQLField::of<std::string>("name"),
                    GraphQLField::of<std::vector<std::string>>("tags")};
          }
          std::string name() const { return dict.get<std::string>("name"); }
          std::vector<std::string> tags() const {
            return dict.get<std::vector<std::string>>("tags");
          }
        };

        // The order is relied on: it sets the order of the document, decides which of several
        // faults is reported, and lets tests find priority at index 4 and owner at index 7. An
        // optional type marks a nullable field; the others reject null.
        static GraphQLSelections selections() {
          return {GraphQLField::typenameField(),
                  GraphQLField::of<int>("id"),
                  GraphQLField::of<std::string>("title"),
                  GraphQLField::of<std::optional<std::string>>("note"),
                  GraphQLField::of<std::optional<GraphQLEnum<Priority>>>("priority"),
                  GraphQLField::of<bool>("done"),
                  GraphQLField::of<double>("score"),
                  GraphQLField::of<std::optional<Owner>>("owner")};
        }
        int id() const { return dict.get<int>("id"); }
        std::string title() const { return dict.get<std::string>("title"); }
        std::optional<std::string> note() const {
          return dict.get<std::optional<std::string>>("note");
        }
        std::optional<GraphQLEnum<Priority>> priority() const {
          return dict.get<std::optional<GraphQLEnum<Priority>>>("priority");
        }
        bool done() const { return dict.get<bool>("done"); }
        double score() const { return dict.get<double>("score"); }
        std::optional<Owner> owner() const { return dict.get<std::optional<Owner>>("owner"); }
      };

      static GraphQLSelections selections() {
        return {GraphQLField::typenameField(), GraphQLField::of<int>("total"),
                GraphQLField::of<std::vector<Item>>("items")};
      }
      int total() const { return dict.get<int>("total"); }
      std::vector<Item> items() const { return dict.get<std::vector<Item>>("items"); }
    };

    static GraphQLSelections selections() {
      // Each pair gives the argument's name and then the variable's, which here makes
      // "tasks(start: $start, limit: $limit)".
      return {GraphQLField::of<Tasks>("tasks", {{"start", "start"}, {"limit", "limit"}})};
    }
    Tasks tasks() const { return dict.get<Tasks>("tasks"); }
  };

  // The parameters have the members' names: in start(std::move(start)), the outer name is the
  // member and the inner one the parameter.
  TasksQuery(std::string start, int limit) : start(std::move(start)), limit(limit) {}
  // Built anew on each call, so a later change to limit is picked up. The keys must match the
  // variables declared in operationDocument().
  GraphQLVariables variables() const override { return {{"start", start}, {"limit", limit}}; }

  std::string start;
  int limit;
};

inline const std::string& TasksQuery::operationDocument() {
  // The variable types are written by hand and not derived from the C++ members, so a change to a
  // member's type needs the matching change here.
  static const std::string document = GraphQLDocument::render(
      operationType, operationName, {{"start", "String!"}, {"limit", "Int!"}}, Data::selections());
  return document;
}

class TaskInput : public InputObject {
 public:
  // Takes the dict as it is, without checking that it holds a title.
  explicit TaskInput(InputDict data) : InputObject(std::move(data)) {}
  // Both keys are stored each time, even when note is absent; the JSON then leaves note out. A
  // plain text such as "later" converts to a note with a value.
  TaskInput(std::string title, GraphQLNullable<std::string> note)
      : InputObject(InputDict{{"title", title}, {"note", note}}) {}
};

// mutation AddUserTask($task: UserTaskInput!) {
//   addUserTask(input: $task) { __typename value { __typename id } }
// }
class AddTaskMutation : public GraphQLMutation {
 public:
  static constexpr std::string_view operationName = "AddUserTask";
  static const std::string& operationDocument();

  struct Data : SelectionSet {
    using SelectionSet::SelectionSet;
    static constexpr const GraphQLObjectType& parentType = Mutation;

    struct AddUserTask : SelectionSet {
      using SelectionSet::SelectionSet;
      static constexpr const GraphQLObjectType& parentType = AddResult;

      struct Value : SelectionSet {
        using SelectionSet::SelectionSet;
        static constexpr const GraphQLObjectType& parentType = Task;
        static GraphQLSelections selections() {
          return {GraphQLField::typenameField(), GraphQLField::of<int>("id")};
        }
        int id() const { return dict.get<int>("id"); }
      };

      static GraphQLSelections selections() {
        // Being optional lets value be null in an answer but does not show in the document, which
        // has "value {" either way.
        return {GraphQLField::typenameField(), GraphQLField::of<std::optional<Value>>("value")};
      }
      std::optional<Value> value() const { return dict.get<std::optional<Value>>("value"); }
    };

    static GraphQLSelections selections() {
      // Here the two names differ: the field's argument is input and the variable is task, giving
      // "addUserTask(input: $task)".
      return {GraphQLField::of<AddUserTask>("addUserTask", {{"input", "task"}})};
    }
    AddUserTask addUserTask() const { return dict.get<AddUserTask>("addUserTask"); }
  };

  explicit AddTaskMutation(TaskInput task) : task(std::move(task)) {}
  // The whole input object is stored under the single key "task", so its absent and null fields
  // stay distinct in the variables.
  GraphQLVariables variables() const override { return {{"task", task}}; }

  TaskInput task;
};

inline const std::string& AddTaskMutation::operationDocument() {
  // "UserTaskInput!" is the name the document uses for the type; it need not match the C++ class
  // TaskInput.
  static const std::string document = GraphQLDocument::render(
      operationType, operationName, {{"task", "UserTaskInput!"}}, Data::selections());
  return document;
}

}  // namespace testschema
