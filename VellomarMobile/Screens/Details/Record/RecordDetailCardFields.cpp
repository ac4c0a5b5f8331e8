/*
 * Turns a record's optional or coded values into card text, with an empty string where there is no
 * value to show.
 */
#include "VellomarMobile/Screens/Details/Record/RecordDetailCardFields.h"

#include "VellomarMobile/Foundation/Formattable.h"
#include "VellomarMobile/Foundation/Formatting.h"

std::string detailCardDate(const std::optional<Date>& date) {
  return date ? Formatting::mediumDateTimeDateOnlyFormatter()->string(*date) : "";
}

std::string detailCardCurrencyName(std::string_view code, std::string_view defaultCode) {
  return Formatting::currencyFullName(code, defaultCode).value_or("");
}

std::string detailCardPersonName(const std::string& givenName, const std::string& familyName) {
  // A local adapter: it offers the two names through the accessors givenName() and familyName(),
  // for Formattable::fullName to format.
  struct Person {
    std::string given;
    std::string family;
    std::string givenName() const { return given; }
    std::string familyName() const { return family; }
  };
  return Formattable::fullName(Person{givenName, familyName});
}
