#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

struct Date;

// Fills for the cards of a Details tab's table (RecordDetailHome) that show
// one field of the record: the card is named by the field, and by the
// steps from it to the text, instead of a function of its own. Only the
// kinds' tab sources read this header.

namespace record_card_fields {

template <class Value>
inline constexpr bool isOptional = false;
template <class Value>
inline constexpr bool isOptional<std::optional<Value>> = true;

template <class Value>
std::string textOf(const Value& value) {
  return std::string(value);
}

// Each step (a member, a member function or a function) is taken from the
// value an optional holds (an empty optional gives no text), unless the
// step is a function that takes the optional itself. A member is never
// taken through an optional's `*`, which std::invoke would do.
template <class Value, class Step, class... Steps>
std::string textOf(const Value& value, const Step& step, const Steps&... steps) {
  if constexpr (isOptional<Value> && (std::is_member_pointer_v<Step> ||
                                      !std::is_invocable_v<const Step&, const Value&>)) {
    return value ? textOf(*value, step, steps...) : std::string();
  } else {
    return textOf(std::invoke(step, value), steps...);
  }
}

// The builder protocol that declares a member function.
template <class Member>
struct MemberOwner;
template <class Type, class Owner>
struct MemberOwner<Type Owner::*> {
  using type = Owner;
};

}  // namespace record_card_fields

// The text of a card that shows the record's field `field`, through
// `steps`: fieldText(&Job::stage, &JobStage::name) is the name of the
// job's stage, or no text for a job without one.
template <class Record, class Field, class... Steps>
auto fieldText(Field Record::*field, Steps... steps) {
  return [field, steps...](const Record& record) {
    return record_card_fields::textOf(record.*field, steps...);
  };
}

// A date as the cards show it (the medium date, without the time), as a
// step of fieldText: no text without a date.
std::string detailCardDate(const std::optional<Date>& date);
// The full name of the currency `code` (or of `defaultCode` when it has
// none); no text for an unknown currency.
std::string detailCardCurrencyName(std::string_view code, std::string_view defaultCode);

// A person's full name from the given and family name, in the current
// locale's order (a person's Details tab's subtitle, and a card's text:
// see personFullName in RecordDetailCardFields.h).
std::string detailCardPersonName(const std::string& givenName, const std::string& familyName);
// A person's (whose record has a given and a family name) full name as a
// step of fieldText.
template <class Person>
concept DetailCardPerson = requires(const Person& person) {
  { person.givenName() } -> std::convertible_to<std::string>;
  { person.familyName() } -> std::convertible_to<std::string>;
};
inline constexpr auto personFullName = [](const DetailCardPerson auto& person) {
  return detailCardPersonName(person.givenName(), person.familyName());
};

// The cards of a list that the builder's call `make` makes from the
// record's field `field`.
template <class Make, class Record, class Field>
auto builtFrom(Make make, Field Record::*field) {
  return [make, field](auto& tab, const Record& record) {
    using Protocol = typename record_card_fields::MemberOwner<Make>::type;
    return std::invoke(make, *tab.template viewModelBuilderAs<Protocol>(), record.*field);
  };
}
