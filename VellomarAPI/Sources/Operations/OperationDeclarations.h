#pragma once

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "Platform/GraphQL/GraphQLEnum.h"
#include "Platform/GraphQL/GraphQLInput.h"
#include "Platform/GraphQL/GraphQLOperation.h"
#include "Platform/GraphQL/SelectionSet.h"
#include "VellomarAPI/Sources/Schema/CustomScalars/DateTime.h"
#include "VellomarAPI/Sources/Schema/CustomScalars/Long.h"
#include "VellomarAPI/Sources/Schema/Objects/Objects.h"
#include "VellomarAPI/Sources/Schema/SchemaMetadata.h"

// How the operations of this module are declared.
//
// An operation is written once, as its variables and its tree of selection
// sets; the document text, the variables map, the client's strict reading of
// a response and the typed accessors all come from that one description.
//
//   class UsersQuery : public GraphQLQuery {
//    public:
//     static constexpr std::string_view operationName = "Users";
//     static const std::string& operationDocument();   // renderOperationDocument<UsersQuery>()
//
//     struct Data : SelectionSet {
//       struct UserList : SelectionSet {
//         struct Item : SelectionSet {
//           VELLOMAR_SELECTIONS(Objects::User,
//                               (Long, id),
//                               (std::string, firstName))
//         };
//         VELLOMAR_SELECTIONS(Objects::UserList,
//                             (std::vector<Item>, items),
//                             (int, total))
//       };
//       VELLOMAR_ROOT_SELECTIONS(Objects::Query,
//                                (UserList, userList, {"offset", "offset"}, {"limit", "limit"}))
//     };
//
//     VELLOMAR_VARIABLES(UsersQuery,
//                        (int, offset, "Int!"),
//                        (int, limit, "Int!"))
//   };
//
// Selections, in document order:
//   (Type, name)                       a field whose accessor `name()` has the C++ type Type
//                                      (see SelectionSet.h for how C++ types stand for
//                                      GraphQL types);
//   (Type, name, {"arg", "var"}, ...)  a field with arguments, each bound to a variable;
//   (name)                             a field selected again: the document names it a
//                                      second time, the response holds it once and it has
//                                      the accessor of its first selection.
// VELLOMAR_SELECTIONS begins the list with `__typename`, as every nested selection set
// does; VELLOMAR_ROOT_SELECTIONS is for an operation's own selection set, which does not.
// Nested selection sets are declared before the selections that use them.
//
// Variables, in document order:
//   (Type, name, "GraphQL type")             stored in the public member `name`, sent
//                                            under "name";
//   (Type, name, "GraphQL type", "wireName") sent under another name.
// VELLOMAR_VARIABLES gives the initialiser taking every variable in this order, the
// members, the variables map (built anew from the members on each call) and the
// variable definitions of the document's first line.
//
// The description of an operation's response (its `Data` with every nested selection
// list, see selectionSetSchema) is compiled once, in the operation's own source: its
// header ends with VELLOMAR_OPERATION_SCHEMA_EXTERN(UsersQuery) at global scope and its
// source has VELLOMAR_OPERATION_SCHEMA(UsersQuery). Each program that sends or reads the
// operation then calls that one description instead of generating it anew.

namespace VellomarAPI {

// The document of an operation class, laid out from its declaration. Each
// operation keeps the text in a function-local constant, rendered on first use.
template <class Operation>
std::string renderOperationDocument() {
  return GraphQLDocument::render(Operation::operationType,
                                 Operation::operationName,
                                 Operation::variableDefinitions(),
                                 Operation::Data::selections());
}

// A field that the document names a second time: the response holds it once.
struct SelectedAgain {
  explicit SelectedAgain(std::string name) : name(std::move(name)) {}
  std::string name;
};

// The selection list of a declaration: `__typename` first when asked for,
// then the declared fields in order, a field selected again repeating its
// first selection.
GraphQLSelections selectionList(
    bool withTypename, std::initializer_list<std::variant<GraphQLField, SelectedAgain>> declared);

// The slot of the accessor `name` among a declaration's accessors.
template <std::size_t N>
constexpr std::size_t accessorSlot(const std::string_view (&names)[N], std::string_view name) {
  std::size_t slot = 0;
  while (slot < N && names[slot] != name) ++slot;
  return slot;
}

}  // namespace VellomarAPI

// ---- Preprocessor plumbing ----------------------------------------------------

#define VELLOMAR_PP_CAT(a, b) VELLOMAR_PP_CAT_I(a, b)
#define VELLOMAR_PP_CAT_I(a, b) a##b
#define VELLOMAR_PP_FIRST(first, ...) first
// MORE when the list has more than one element, nothing otherwise.
#define VELLOMAR_PP_MORE(first, ...) __VA_OPT__(MORE)

// Enough rescans for 256 list elements.
#define VELLOMAR_PP_EXPAND(...) \
  VELLOMAR_PP_EXPAND3(VELLOMAR_PP_EXPAND3(VELLOMAR_PP_EXPAND3(VELLOMAR_PP_EXPAND3(__VA_ARGS__))))
#define VELLOMAR_PP_EXPAND3(...) \
  VELLOMAR_PP_EXPAND2(VELLOMAR_PP_EXPAND2(VELLOMAR_PP_EXPAND2(VELLOMAR_PP_EXPAND2(__VA_ARGS__))))
#define VELLOMAR_PP_EXPAND2(...) \
  VELLOMAR_PP_EXPAND1(VELLOMAR_PP_EXPAND1(VELLOMAR_PP_EXPAND1(VELLOMAR_PP_EXPAND1(__VA_ARGS__))))
#define VELLOMAR_PP_EXPAND1(...) __VA_ARGS__
#define VELLOMAR_PP_PARENS ()

// macro(element) for each element, one after the other.
#define VELLOMAR_PP_FOR_EACH(macro, ...) \
  __VA_OPT__(VELLOMAR_PP_EXPAND(VELLOMAR_PP_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define VELLOMAR_PP_FOR_EACH_STEP(macro, element, ...) \
  macro(element) __VA_OPT__(VELLOMAR_PP_FOR_EACH_AGAIN VELLOMAR_PP_PARENS(macro, __VA_ARGS__))
#define VELLOMAR_PP_FOR_EACH_AGAIN() VELLOMAR_PP_FOR_EACH_STEP

// macro(element) for each element, separated by commas.
#define VELLOMAR_PP_FOR_EACH_LIST(macro, ...) \
  __VA_OPT__(VELLOMAR_PP_EXPAND(VELLOMAR_PP_FOR_EACH_LIST_STEP(macro, __VA_ARGS__)))
#define VELLOMAR_PP_FOR_EACH_LIST_STEP(macro, element, ...) \
  macro(element)                                            \
      __VA_OPT__(, VELLOMAR_PP_FOR_EACH_LIST_AGAIN VELLOMAR_PP_PARENS(macro, __VA_ARGS__))
#define VELLOMAR_PP_FOR_EACH_LIST_AGAIN() VELLOMAR_PP_FOR_EACH_LIST_STEP

// ---- Selection sets -----------------------------------------------------------

#define VELLOMAR_SELECTION(selection) \
  VELLOMAR_PP_CAT(VELLOMAR_SELECTION_, VELLOMAR_PP_MORE selection) selection
#define VELLOMAR_SELECTION_MORE(Type, name, ...) \
  GraphQLField::of<Type>(#name __VA_OPT__(, {__VA_ARGS__}))
#define VELLOMAR_SELECTION_(name) ::VellomarAPI::SelectedAgain(#name)

#define VELLOMAR_ACCESSOR(selection) \
  VELLOMAR_PP_CAT(VELLOMAR_ACCESSOR_, VELLOMAR_PP_MORE selection) selection
#define VELLOMAR_ACCESSOR_MORE(Type, name, ...)                                      \
  Type name() const {                                                                \
    constexpr std::size_t slot = ::VellomarAPI::accessorSlot(accessorNames_, #name); \
    return dict.getFound<Type>(accessorMembers_.value(dict, accessorKeys_(), slot)); \
  }
#define VELLOMAR_ACCESSOR_(name)

#define VELLOMAR_ACCESSOR_NAME(selection) \
  VELLOMAR_PP_CAT(VELLOMAR_ACCESSOR_NAME_, VELLOMAR_PP_MORE selection) selection
#define VELLOMAR_ACCESSOR_NAME_MORE(Type, name, ...) #name,
#define VELLOMAR_ACCESSOR_NAME_(name)

#define VELLOMAR_SELECTION_SET(parent, withTypename, ...)                            \
 public:                                                                             \
  using SelectionSet::SelectionSet;                                                  \
  static constexpr const GraphQLObjectType& parentType = parent;                     \
  static GraphQLSelections selections() {                                            \
    return ::VellomarAPI::selectionList(                                             \
        withTypename, {VELLOMAR_PP_FOR_EACH_LIST(VELLOMAR_SELECTION, __VA_ARGS__)}); \
  }                                                                                  \
  VELLOMAR_PP_FOR_EACH(VELLOMAR_ACCESSOR, __VA_ARGS__)                               \
                                                                                     \
 private:                                                                            \
  /* The accessors' fields, found in one pass at the first read; never */            \
  /* destroyed, as results may be read on other threads while the process exits. */  \
  static constexpr std::string_view accessorNames_[] = {                             \
      VELLOMAR_PP_FOR_EACH(VELLOMAR_ACCESSOR_NAME, __VA_ARGS__)};                    \
  static const DataDictKeys& accessorKeys_() {                                       \
    static const DataDictKeys& keys =                                                \
        *new DataDictKeys(accessorNames_, std::size(accessorNames_));                \
    return keys;                                                                     \
  }                                                                                  \
  DataDictMembers<std::size(accessorNames_)> accessorMembers_;                       \
                                                                                     \
 public:

// A nested selection set over the schema object `parent`.
#define VELLOMAR_SELECTIONS(parent, ...) VELLOMAR_SELECTION_SET(parent, true, __VA_ARGS__)

// An operation's own selection set `Data`.
#define VELLOMAR_ROOT_SELECTIONS(parent, ...) VELLOMAR_SELECTION_SET(parent, false, __VA_ARGS__)

// ---- Variables ----------------------------------------------------------------

#define VELLOMAR_VARIABLE_WIRE_NAME(name, type, ...) \
  VELLOMAR_PP_FIRST(__VA_ARGS__ __VA_OPT__(, ) #name)

#define VELLOMAR_VARIABLE_PARAMETER(variable) VELLOMAR_VARIABLE_PARAMETER_I variable
#define VELLOMAR_VARIABLE_PARAMETER_I(Type, name, ...) Type name

#define VELLOMAR_VARIABLE_INITIALISER(variable) VELLOMAR_VARIABLE_INITIALISER_I variable
#define VELLOMAR_VARIABLE_INITIALISER_I(Type, name, ...) name(std::move(name))

#define VELLOMAR_VARIABLE_ENTRY(variable) VELLOMAR_VARIABLE_ENTRY_I variable
#define VELLOMAR_VARIABLE_ENTRY_I(Type, name, ...) \
  { VELLOMAR_VARIABLE_WIRE_NAME(name, __VA_ARGS__), name }

#define VELLOMAR_VARIABLE_DEFINITION(variable) VELLOMAR_VARIABLE_DEFINITION_I variable
#define VELLOMAR_VARIABLE_DEFINITION_I(Type, name, type, ...) \
  { VELLOMAR_VARIABLE_WIRE_NAME(name, type __VA_OPT__(, ) __VA_ARGS__), type }

#define VELLOMAR_VARIABLE_MEMBER(variable) VELLOMAR_VARIABLE_MEMBER_I variable
#define VELLOMAR_VARIABLE_MEMBER_I(Type, name, ...) Type name;

#define VELLOMAR_VARIABLES(Operation, ...)                                                \
 public:                                                                                  \
  explicit Operation(VELLOMAR_PP_FOR_EACH_LIST(VELLOMAR_VARIABLE_PARAMETER, __VA_ARGS__)) \
      : VELLOMAR_PP_FOR_EACH_LIST(VELLOMAR_VARIABLE_INITIALISER, __VA_ARGS__) {}          \
  GraphQLVariables variables() const override {                                           \
    return {VELLOMAR_PP_FOR_EACH_LIST(VELLOMAR_VARIABLE_ENTRY, __VA_ARGS__)};             \
  }                                                                                       \
  static std::vector<GraphQLVariableDefinition> variableDefinitions() {                   \
    return {VELLOMAR_PP_FOR_EACH_LIST(VELLOMAR_VARIABLE_DEFINITION, __VA_ARGS__)};        \
  }                                                                                       \
  VELLOMAR_PP_FOR_EACH(VELLOMAR_VARIABLE_MEMBER, __VA_ARGS__)

// ---- The response's description, compiled once -------------------------------

#define VELLOMAR_OPERATION_SCHEMA_EXTERN(Operation) \
  extern template const SelectionSetSchema& selectionSetSchema<VellomarAPI::Operation::Data>();
#define VELLOMAR_OPERATION_SCHEMA(Operation) \
  template const SelectionSetSchema& selectionSetSchema<VellomarAPI::Operation::Data>();
