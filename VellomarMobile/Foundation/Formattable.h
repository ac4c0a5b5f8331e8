#pragma once

#include <concepts>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "VellomarMobile/Foundation/Formatting.h"

// The derived texts that records of people, companies and jobs show
// everywhere: a person's full name and initials, the job and company line,
// the location lines and a few combinations.
//
// A record takes part by supplying its raw parts under the part's name,
// either as a field or as a const member function returning text:
//
//   struct Recruiter {
//     std::string firstName, lastName;
//     std::string givenName() const { return firstName; }
//     std::string familyName() const { return lastName; }
//   };
//   Formattable::fullName(recruiter);
//
// A part the record does not supply is the empty text. The concepts below
// say which parts make a record a person, a job holder, a place and so on.
namespace Formattable {

// For each part: whether a record supplies it (as a const member function or
// a field of that name), and the part itself, the empty text when the record
// supplies none.
#define VELLOMAR_FORMATTABLE_PART(part)                                    \
  template <class T>                                                       \
  concept Supplies_##part = requires(const T& record) {                    \
    { record.part() } -> std::convertible_to<std::string>;                 \
  }                                                                        \
  || requires(const T& record) {                                           \
    { record.part } -> std::convertible_to<std::string>;                   \
  };                                                                       \
  template <class T>                                                       \
  std::string part(const T& record) {                                      \
    if constexpr (requires {                                               \
                    { record.part() } -> std::convertible_to<std::string>; \
                  }) {                                                     \
      return record.part();                                                \
    } else if constexpr (Supplies_##part<T>) {                             \
      return record.part;                                                  \
    } else {                                                               \
      return {};                                                           \
    }                                                                      \
  }

VELLOMAR_FORMATTABLE_PART(givenName)
VELLOMAR_FORMATTABLE_PART(familyName)
VELLOMAR_FORMATTABLE_PART(jobTitle)
VELLOMAR_FORMATTABLE_PART(companyName)
VELLOMAR_FORMATTABLE_PART(city)
VELLOMAR_FORMATTABLE_PART(state)
VELLOMAR_FORMATTABLE_PART(country)
VELLOMAR_FORMATTABLE_PART(salutation)
VELLOMAR_FORMATTABLE_PART(filterTitle)

#undef VELLOMAR_FORMATTABLE_PART

// The parts that are not empty, in order, joined by the separator. A part of
// blanks is not empty; nothing is trimmed.
std::string joinNonEmpty(std::initializer_list<std::string_view> parts, std::string_view separator);

}  // namespace Formattable

template <class T>
concept FormattablePerson =
    Formattable::Supplies_givenName<T> || Formattable::Supplies_familyName<T>;
template <class T>
concept FormattableJob = Formattable::Supplies_jobTitle<T> || Formattable::Supplies_companyName<T>;
template <class T>
concept FormattableLocation = Formattable::Supplies_city<T> || Formattable::Supplies_state<T> ||
    Formattable::Supplies_country<T>;
template <class T>
concept FormattableCompanyLocation = FormattableLocation<T> && Formattable::Supplies_companyName<T>;
template <class T>
concept FormattableContactJob = FormattableJob<T> && FormattablePerson<T>;
template <class T>
concept FormattableCompanyContact = FormattableJob<T> && FormattablePerson<T>;
template <class T>
concept FormattableSalutation = FormattablePerson<T>;
// A list filter with a title of its own.
template <class T>
concept FormattableFilter = Formattable::Supplies_filterTitle<T>;

namespace Formatting {

// The person's given and family name (both set, empty ones as empty texts)
// written by the formatter.
template <FormattablePerson Person>
std::string format(const Person& person, const PersonNameComponentsFormatter& formatter) {
  return formatPerson(Formattable::givenName(person), Formattable::familyName(person), formatter);
}

}  // namespace Formatting

namespace Formattable {

template <FormattablePerson Person>
std::string fullName(const Person& person) {
  return Formatting::format(person, *Formatting::fullNameFormatter());
}

template <FormattablePerson Person>
std::string initials(const Person& person) {
  return Formatting::format(person, *Formatting::initialsFormatter());
}

// Job title and company: "Recruiter • Vellomar".
template <FormattableJob Job>
std::string employment(const Job& job) {
  return joinNonEmpty({jobTitle(job), companyName(job)}, " \u2022 ");
}

template <FormattableLocation Place>
std::string cityCountry(const Place& place) {
  return joinNonEmpty({city(place), country(place)}, ", ");
}

template <FormattableLocation Place>
std::string cityState(const Place& place) {
  return joinNonEmpty({city(place), state(place)}, ", ");
}

template <FormattableLocation Place>
std::string cityStateCountry(const Place& place) {
  return joinNonEmpty({city(place), state(place), country(place)}, ", ");
}

// The company and its place, the bullet followed by a no-break space.
template <FormattableCompanyLocation Company>
std::string companyLocation(const Company& company) {
  return joinNonEmpty({companyName(company), cityStateCountry(company)}, " \u2022\u00A0");
}

// A record may word these two itself; otherwise they are the shared lines.
template <FormattableContactJob Contact>
std::string contactJob(const Contact& contact) {
  if constexpr (requires {
                  { contact.contactJob() } -> std::convertible_to<std::string>;
                }) {
    return contact.contactJob();
  } else {
    return joinNonEmpty({fullName(contact), jobTitle(contact)}, " \u2022 ");
  }
}

template <FormattableCompanyContact Contact>
std::string companyContact(const Contact& contact) {
  if constexpr (requires {
                  { contact.companyContact() } -> std::convertible_to<std::string>;
                }) {
    return contact.companyContact();
  } else {
    return joinNonEmpty({companyName(contact), fullName(contact)}, " \u2022 ");
  }
}

template <FormattableSalutation Person>
std::string salutationName(const Person& person) {
  return joinNonEmpty({salutation(person), fullName(person)}, " ");
}

}  // namespace Formattable

// Full names and initials from loose name parts; an absent part stays unset.
namespace PersonFormatter {

std::string fullName(const std::optional<std::string>& givenName,
                     const std::optional<std::string>& familyName);
std::string initials(const std::optional<std::string>& givenName,
                     const std::optional<std::string>& familyName);

}  // namespace PersonFormatter
