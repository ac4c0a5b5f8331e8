/*
 * Builds the date, number and person-name formatters and runs values through them. Small helpers
 * configure a formatter fully before it is stored as a pointer to const in a function-local
 * static, which is what lets callers share it without a lock. Number formatters are handed out
 * mutable and unshared instead, so a caller may adjust its own. The format functions take
 * whichever formatter the caller chose and turn a failed number conversion into empty text.
 */
#include "VellomarMobile/Foundation/Formatting.h"

#include "Platform/Foundation/Locale.h"

namespace Formatting {
namespace {

// A half given noStyle is left out of the text, which is how the date-only and time-only
// formatters below are made from one helper.
std::shared_ptr<DateFormatter> styled(DateFormatter::Style dateStyle,
                                      DateFormatter::Style timeStyle) {
  auto formatter = std::make_shared<DateFormatter>();
  formatter->setDateStyle(dateStyle);
  formatter->setTimeStyle(timeStyle);
  return formatter;
}

std::shared_ptr<DateFormatter> fixed(std::string_view pattern) {
  auto formatter = std::make_shared<DateFormatter>();
  formatter->setDateFormat(pattern);
  return formatter;
}

// The template as the formatter's own localised template.
std::shared_ptr<DateFormatter> fromTemplate(std::string_view tmpl) {
  auto formatter = std::make_shared<DateFormatter>();
  formatter->setLocalizedDateFormatFromTemplate(tmpl);
  return formatter;
}

// The current locale's best pattern for the template, given to the formatter
// as its localised template (which leaves that pattern as it is).
std::shared_ptr<DateFormatter> fromLocalizedTemplate(std::string_view tmpl) {
  // When the locale yields no pattern, the raw template goes on in its place, so the formatter is
  // always given something. The locale is read here once; as the callers keep the result in a
  // static, this lookup is not repeated if the locale changes later.
  const std::string pattern =
      DateFormatter::dateFormatFromTemplate(tmpl, Locale::current()).value_or(std::string(tmpl));
  return fromTemplate(pattern);
}

// Callers receive a pointer to const, so the style is fixed here, before anyone shares the
// formatter.
std::shared_ptr<const PersonNameComponentsFormatter> personFormatter(
    PersonNameComponentsFormatter::Style style) {
  auto formatter = std::make_shared<PersonNameComponentsFormatter>();
  formatter->setStyle(style);
  return formatter;
}

using Style = DateFormatter::Style;

}  // namespace

const SharedDateFormatter& shortDateTimeDateFormatter() {
  // Initialisation of a local static runs once even when threads race to it, and the returned
  // reference stays valid between calls. The getters below rely on the same.
  static const SharedDateFormatter formatter = styled(Style::shortStyle, Style::shortStyle);
  return formatter;
}

const SharedDateFormatter& shortDateTimeDateOnlyFormatter() {
  static const SharedDateFormatter formatter = styled(Style::shortStyle, Style::noStyle);
  return formatter;
}

const SharedDateFormatter& shortDateTimeTimeOnlyFormatter() {
  static const SharedDateFormatter formatter = styled(Style::noStyle, Style::shortStyle);
  return formatter;
}

const SharedDateFormatter& mediumDateTimeDateOnlyFormatter() {
  static const SharedDateFormatter formatter = styled(Style::mediumStyle, Style::noStyle);
  return formatter;
}

const SharedDateFormatter& mediumDateTimeTimeOnlyFormatter() {
  static const SharedDateFormatter formatter = styled(Style::noStyle, Style::mediumStyle);
  return formatter;
}

const SharedDateFormatter& longDateTimeDateOnlyFormatter() {
  static const SharedDateFormatter formatter = styled(Style::longStyle, Style::noStyle);
  return formatter;
}

const SharedDateFormatter& shortMonthNameDateFormatter() {
  static const SharedDateFormatter formatter = fixed("MMM");
  return formatter;
}

const SharedDateFormatter& longYearDateFormatter() {
  static const SharedDateFormatter formatter = fixed("yyyy");
  return formatter;
}

const SharedDateFormatter& timeFormatter() {
  // Two-digit hours on the 24-hour clock: five past nine in the morning is "09:05", nine in the
  // evening "21:00".
  static const SharedDateFormatter formatter = fixed("HH:mm");
  return formatter;
}

const SharedDateFormatter& calendarTitleDateFormatter() {
  static const SharedDateFormatter formatter = fromLocalizedTemplate("EdMMMM");
  return formatter;
}

const SharedDateFormatter& taskEntryDateFormatter() {
  static const SharedDateFormatter formatter = fromLocalizedTemplate("EEEEdMMMMyyyy");
  return formatter;
}

const SharedDateFormatter& tasksFooterDateFormatter() {
  // Unlike its neighbours, this template goes straight to the formatter, without the separate
  // lookup against the current locale.
  static const SharedDateFormatter formatter = fromTemplate("dMMMM");
  return formatter;
}

const SharedDateFormatter& taskDateChangeFormatter() {
  static const SharedDateFormatter formatter = fromLocalizedTemplate("ddMMMyyyy");
  return formatter;
}

const std::shared_ptr<const ISO8601DateFormatter>& iso8601FractionalSeconds() {
  // The fraction is part of the form: a time ends in "09:30:00.000Z" here and in "09:30:00Z" with
  // iso8601() below.
  static const std::shared_ptr<const ISO8601DateFormatter> formatter =
      std::make_shared<ISO8601DateFormatter>(ISO8601DateFormatter::Options::withInternetDateTime |
                                             ISO8601DateFormatter::Options::withFractionalSeconds);
  return formatter;
}

const std::shared_ptr<const ISO8601DateFormatter>& iso8601() {
  static const std::shared_ptr<const ISO8601DateFormatter> formatter =
      std::make_shared<ISO8601DateFormatter>(ISO8601DateFormatter::Options::withInternetDateTime);
  return formatter;
}

std::string format(Date date, const DateFormatter& formatter) {
  return formatter.string(date);
}

std::string format(std::int64_t number, const NumberFormatter& formatter) {
  // A number the formatter cannot write becomes empty text, so callers cannot tell a failure from
  // an empty result.
  return formatter.string(number).value_or("");
}

std::string format(float number, const NumberFormatter& formatter) {
  // Widening is exact, but shows the float's own rounding: 0.1f becomes about 0.1000000015. A
  // formatter limited to two fraction digits hides this.
  return formatter.string(static_cast<double>(number)).value_or("");
}

std::string format(double number, const NumberFormatter& formatter) {
  return formatter.string(number).value_or("");
}

std::shared_ptr<NumberFormatter> percentValueFormatter(std::string_view /*unused*/) {
  auto formatter = std::make_shared<NumberFormatter>();
  // The plain style does not scale the value, so it must already be in percent: 12.5 is written
  // with the digits 12.5, while 0.125 is not turned into them.
  formatter->setNumberStyle(NumberFormatter::Style::none);
  formatter->setMinimumFractionDigits(0);
  formatter->setMaximumFractionDigits(2);
  return formatter;
}

std::shared_ptr<NumberFormatter> salaryValueFormatter(std::string_view currencyCode) {
  auto formatter = std::make_shared<NumberFormatter>();
  formatter->setNumberStyle(NumberFormatter::Style::currency);
  formatter->setCurrencyCode(currencyCode);
  // Applied after the style and currency, so these limits have the last word over any digits those
  // imply. With a minimum of zero, 85000 shows no fraction and 85000.5 shows one digit, not two.
  formatter->setMinimumFractionDigits(0);
  formatter->setMaximumFractionDigits(2);
  return formatter;
}

std::optional<std::string> currencyFullName(std::string_view code, std::string_view defaultCode) {
  // Only an empty code selects the default. An unknown but non-empty code is looked up as it is
  // and does not fall back.
  return Locale::current().localizedStringForCurrencyCode(code.empty() ? defaultCode : code);
}

const std::shared_ptr<const PersonNameComponentsFormatter>& fullNameFormatter() {
  static const auto formatter = personFormatter(PersonNameComponentsFormatter::Style::longStyle);
  return formatter;
}

const std::shared_ptr<const PersonNameComponentsFormatter>& initialsFormatter() {
  static const auto formatter = personFormatter(PersonNameComponentsFormatter::Style::abbreviated);
  return formatter;
}

std::string formatPerson(const std::optional<std::string>& givenName,
                         const std::optional<std::string>& familyName,
                         const PersonNameComponentsFormatter& formatter) {
  PersonNameComponents components;
  // The optionals are passed on unchanged, so an unset part stays distinct from one set to empty
  // text.
  components.givenName = givenName;
  components.familyName = familyName;
  return formatter.string(components);
}

}  // namespace Formatting
