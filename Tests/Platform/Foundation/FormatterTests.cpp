/*
 * Compares the text that the date, ISO 8601, number, currency and person-name formatters write
 * with exact literals, and checks what the date and number formatters read back. Most tests walk a
 * table of cases, set up a formatter and compare the result, special spaces included. The
 * DateFormatter tests share one fixed instant and a helper that pins locale and zone, so the
 * machine's own settings play no part. The ISO 8601 tests go both ways: text that is written must
 * read back as the same instant, and what cannot be represented must be refused. Two further tests
 * ask Locale for currency names, its own identifiers and plural categories.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "Platform/Foundation/DateFormatter.h"
#include "Platform/Foundation/ISO8601DateFormatter.h"
#include "Platform/Foundation/NumberFormatter.h"
#include "Platform/Foundation/PersonNameComponents.h"
#include "Tests/Platform/Foundation/FoundationTestSupport.h"

namespace {

using Style = DateFormatter::Style;

// 2022-10-20 20:31:14 in Sydney (+11), a Thursday.
const Date thursdayEvening = Date::fromTimeIntervalSince1970(1666258274);

// Pins locale and zone and leaves styles or pattern to the caller. The zone must be one that
// TimeZone::fromIdentifier knows, since its result is dereferenced straight away.
std::shared_ptr<DateFormatter> formatter(const char* locale,
                                         const char* zone = "Australia/Sydney") {
  auto formatter = std::make_shared<DateFormatter>();
  formatter->setLocale(Locale(locale));
  formatter->setTimeZone(*TimeZone::fromIdentifier(zone));
  return formatter;
}

// The zone stays Sydney for all rows, so a locale changes how the instant is written and not which
// instant it is: de_DE gives 20:31 where en_US gives 8:31 PM.
TEST(DateFormatterTest, WritesDateAndTimeStylesPerLocale) {
  struct Case {
    const char* locale;
    Style date;
    Style time;
    const char* text;
  };
  // U+202F is the narrow no-break space before AM and PM; an ordinary blank in the expected text
  // would fail. noStyle drops its half of the text, and with both halves dropped the result is
  // empty.
  const Case cases[] = {
      {"en_US", Style::shortStyle, Style::noStyle, "10/20/22"},
      {"en_US", Style::mediumStyle, Style::noStyle, "Oct 20, 2022"},
      {"en_US", Style::longStyle, Style::noStyle, "October 20, 2022"},
      {"en_US", Style::fullStyle, Style::noStyle, "Thursday, October 20, 2022"},
      {"en_US", Style::noStyle, Style::shortStyle, "8:31\u202fPM"},
      {"en_US", Style::noStyle, Style::mediumStyle, "8:31:14\u202fPM"},
      {"de_DE", Style::shortStyle, Style::noStyle, "20.10.22"},
      {"de_DE", Style::longStyle, Style::noStyle, "20. Oktober 2022"},
      {"de_DE", Style::noStyle, Style::shortStyle, "20:31"},
      {"en_AU", Style::shortStyle, Style::shortStyle, "20/10/22, 8:31\u202fpm"},
      {"en_US", Style::noStyle, Style::noStyle, ""},
  };
  for (const Case& c : cases) {
    auto f = formatter(c.locale);
    f->setDateStyle(c.date);
    f->setTimeStyle(c.time);
    EXPECT_EQ(f->string(thursdayEvening), c.text) << c.locale;
  }
}

TEST(DateFormatterTest, WritesFixedPatternsAsTheyStand) {
  auto f = formatter("en_US");
  struct Case {
    const char* pattern;
    const char* text;
  };
  // One formatter takes the four patterns in turn, so each setDateFormat must fully replace the
  // one before. The quoted T is literal text, and Z writes the offset without a colon, +1100 for
  // Sydney in October.
  for (const Case& c : {Case{"MMM", "Oct"}, Case{"yyyy", "2022"}, Case{"HH:mm", "20:31"},
                        Case{"yyyy-MM-dd'T'HH:mm:ssZ", "2022-10-20T20:31:14+1100"}}) {
    SCOPED_TRACE(c.pattern);
    f->setDateFormat(c.pattern);
    EXPECT_EQ(f->dateFormat(), c.pattern);
    EXPECT_EQ(f->string(thursdayEvening), c.text);
  }
}

// A template names the wanted fields; the locale decides their order and punctuation. EdMMMM
// becomes "Thu, October 20" in en_US but "Do., 20. Oktober" in de_DE.
TEST(DateFormatterTest, LocalisesTemplatesThroughThePatternGenerator) {
  struct Case {
    const char* locale;
    const char* tmpl;
    const char* text;
  };
  const Case cases[] = {
      {"en_US", "EdMMMM", "Thu, October 20"},
      {"en_GB", "EdMMMM", "Thu, 20 October"},
      {"de_DE", "EdMMMM", "Do., 20. Oktober"},
      {"en_US", "dMMMM", "October 20"},
      {"en_GB", "dMMMM", "20 October"},
      {"en_US", "EEEEdMMMMyyyy", "Thursday, October 20, 2022"},
      {"en_US", "ddMMMyyyy", "Oct 20, 2022"},
      {"en_GB", "ddMMMyyyy", "20 Oct 2022"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.locale << " " << c.tmpl);
    auto f = formatter(c.locale);
    f->setLocalizedDateFormatFromTemplate(c.tmpl);
    EXPECT_EQ(f->string(thursdayEvening), c.text);
    // The two-step form gives the same pattern.
    auto pattern = DateFormatter::dateFormatFromTemplate(c.tmpl, Locale(c.locale));
    // The assertion guards the dereference below. When it fails it ends the whole test, so the
    // remaining rows do not run.
    ASSERT_TRUE(pattern.has_value());
    EXPECT_EQ(f->dateFormat(), *pattern);
  }
  // An empty template yields no pattern at all, not an empty one.
  EXPECT_FALSE(DateFormatter::dateFormatFromTemplate("", Locale("en_US")).has_value());
}

TEST(DateFormatterTest, ParsesOnlyWholeMatchingText) {
  // With UTC the expected number can be worked out by hand: 2000-01-01 is 946684800, and 09:30
  // adds 34200 seconds, which makes 946719000.
  auto f = formatter("en_US_POSIX", "UTC");
  f->setDateFormat("HH:mm");
  // Fields the pattern lacks come from 2000-01-01.
  EXPECT_EQ(f->date("09:30"), Date::fromTimeIntervalSince1970(946719000));
  // Text left over after a good time, an hour out of range, letters for digits and a dash in place
  // of the colon each make the parse fail; no partial result comes back.
  for (const char* bad : {"", "9:30pm", "25:00", "09:30 extra", "ab:cd", "09-30"}) {
    EXPECT_FALSE(f->date(bad).has_value()) << bad;
  }
  f->setDateFormat("yyyy-MM-dd'T'HH:mm:ssZ");
  // The offset in the text wins over the formatter's UTC: 20:31:14 less eleven hours is 09:31:14
  // UTC, the shared instant.
  EXPECT_EQ(f->date("2022-10-20T20:31:14+1100"), thursdayEvening);
  // 30 February is refused and not rolled over into March.
  EXPECT_FALSE(f->date("2022-02-30T00:00:00+0000").has_value());
}

TEST(ISO8601DateFormatterTest, WritesUTCWithZAndThreeFractionDigits) {
  using Options = ISO8601DateFormatter::Options;
  ISO8601DateFormatter plain;
  ISO8601DateFormatter fractional(Options::withInternetDateTime | Options::withFractionalSeconds);
  Date midnight = Date::fromTimeIntervalSince1970(1688083200);  // 2023-06-30T00:00:00Z
  EXPECT_EQ(plain.string(midnight), "2023-06-30T00:00:00Z");
  EXPECT_EQ(fractional.string(midnight), "2023-06-30T00:00:00.000Z");
  EXPECT_EQ(fractional.string(midnight + 0.123), "2023-06-30T00:00:00.123Z");
  // Rounding goes to the nearest millisecond and carries into the date: 23:59:59.9996 of the day
  // before becomes midnight. Cutting the digits off would give 23:59:59.999.
  EXPECT_EQ(fractional.string(midnight - 0.0004), "2023-06-30T00:00:00.000Z");
  EXPECT_EQ(fractional.string(midnight - 0.25), "2023-06-29T23:59:59.750Z");
  // Before 1970 the seconds must be rounded down and not towards zero: -1.5 is second -2 plus
  // .500, hence 58.500.
  EXPECT_EQ(fractional.string(Date::fromTimeIntervalSince1970(-1.5)), "1969-12-31T23:59:58.500Z");

  // With a zone that is not at zero offset, the local time and the offset replace the Z. Sydney is
  // at +10:00 in June, so UTC midnight reads 10:00.
  ISO8601DateFormatter sydney;
  sydney.setTimeZone(*TimeZone::fromIdentifier("Australia/Sydney"));
  EXPECT_EQ(sydney.string(midnight), "2023-06-30T10:00:00+10:00");
}

TEST(ISO8601DateFormatterTest, WritesDistantYearsExpandedReadsThemBackAndRefusesWhatHasNoText) {
  using Options = ISO8601DateFormatter::Options;
  ISO8601DateFormatter plain;
  ISO8601DateFormatter fractional(Options::withInternetDateTime | Options::withFractionalSeconds);
  const double day = 86400;
  const double year0 = -62167219200;  // 0000-01-01T00:00:00Z
  struct Case {
    double since1970;
    const char* text;
  };
  // 3652425 days are exactly 10000 Gregorian years (25 times 146097), so the third row lands on 1
  // January of year -10000. Year 0 exists and has no sign. Years 0 to 9999 take four bare digits,
  // and one second past 9999 the text gains a plus and a fifth digit.
  const Case cases[] = {
      {year0, "0000-01-01T00:00:00Z"},
      {year0 - day, "-0001-12-31T00:00:00Z"},
      {year0 - 3652425 * day, "-10000-01-01T00:00:00Z"},
      {253402300799, "9999-12-31T23:59:59Z"},
      {253402300800, "+10000-01-01T00:00:00Z"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(plain.string(Date::fromTimeIntervalSince1970(c.since1970)), c.text) << c.since1970;
    EXPECT_EQ(plain.date(c.text), Date::fromTimeIntervalSince1970(c.since1970)) << c.text;
  }
  // The furthest dates written are read back; a sign needs four digits at least.
  for (const ISO8601DateFormatter* formatter : {&plain, &fractional}) {
    // Each formatter is asked for its own limit, because the options matter: the next test has the
    // plain one take a date in year 300000 that the one with fractions refuses.
    const double furthest = formatter->maximumInterval();
    for (double since1970 : {-furthest, furthest}) {
      const Date date = Date::fromTimeIntervalSince1970(since1970);
      const std::string text = formatter->string(date);
      EXPECT_NE(text, "") << since1970;
      EXPECT_EQ(formatter->date(text), date) << text;
    }
  }
  // Refused here are three digits after a sign, doubled signs and an eight-digit year.
  for (const char* bad : {"-001-12-31T00:00:00Z", "+999-01-01T00:00:00Z", "--0001-01-01T00:00:00Z",
                          "+-0001-01-01T00:00:00Z", "-12345678-01-01T00:00:00Z"}) {
    EXPECT_FALSE(plain.date(bad).has_value()) << bad;
  }
  // Values with no text give an empty string, so a caller can tell them by that. The last entry
  // lies one percent past the plain formatter's limit, which shows that the limit is close to
  // where writing stops.
  for (double bad : {std::nan(""), std::numeric_limits<double>::infinity(),
                     -std::numeric_limits<double>::infinity(), 1e300, -1e300, 1e16, -9.3e15,
                     plain.maximumInterval() * 1.01}) {
    EXPECT_EQ(plain.string(Date::fromTimeIntervalSince1970(bad)), "") << bad;
    EXPECT_EQ(fractional.string(Date::fromTimeIntervalSince1970(bad)), "") << bad;
  }
}

// What the reader takes the writer writes again, to the second and the
// millisecond, out to seven-digit years; what it would not write the reader
// refuses.
TEST(ISO8601DateFormatterTest, EveryDateReadIsWrittenBackTheSame) {
  using Options = ISO8601DateFormatter::Options;
  ISO8601DateFormatter plain;
  ISO8601DateFormatter fractional(Options::withInternetDateTime | Options::withFractionalSeconds);
  struct Case {
    const ISO8601DateFormatter* formatter;
    const char* text;
    const char* written;  // null: refused
  };
  // Text with an offset comes back in UTC: 23:59:59+10:00 is written as 13:59:59Z. A fraction of
  // .9996 rounds up and moves the date on to 6 April. For the plain formatter the end of the range
  // falls inside year 9999999: 29 December is taken, 31 December is not.
  const Case cases[] = {
      {&plain, "+3200000-01-01T00:00:00Z", "+3200000-01-01T00:00:00Z"},
      {&plain, "+9999999-12-29T23:59:59Z", "+9999999-12-29T23:59:59Z"},
      {&plain, "-9990000-01-01T00:00:00Z", "-9990000-01-01T00:00:00Z"},
      {&plain, "+300000-06-30T23:59:59Z", "+300000-06-30T23:59:59Z"},
      {&plain, "+287000-12-31T23:59:59+10:00", "+287000-12-31T13:59:59Z"},
      {&plain, "+9999999-12-31T23:59:59Z", nullptr},
      {&fractional, "+30000-06-30T23:59:59.999Z", "+30000-06-30T23:59:59.999Z"},
      {&fractional, "-30000-01-01T00:00:00.001Z", "-30000-01-01T00:00:00.001Z"},
      {&fractional, "2023-04-05T23:59:59.9996Z", "2023-04-06T00:00:00.000Z"},
      {&fractional, "+300000-06-30T23:59:59.999Z", nullptr},
  };
  for (const Case& c : cases) {
    const std::optional<Date> read = c.formatter->date(c.text);
    // A null expectation means that the reader itself must refuse; there is then no date to write.
    if (!c.written) {
      EXPECT_FALSE(read.has_value()) << c.text;
      continue;
    }
    ASSERT_TRUE(read.has_value()) << c.text;
    EXPECT_EQ(c.formatter->string(*read), c.written) << c.text;
  }
  // A zone whose offset has seconds (a local mean time) is written in whole
  // minutes, with and without the offset in the text, so that the text
  // reads back as the instant it was written for.
  const TimeZone mean = *TimeZone::fromSecondsFromGMT(19 * 60 + 32);
  // The instant is a whole number of minutes, while the zone is 19 minutes 32 seconds ahead. If
  // the clock time used all 1172 seconds but the text stated just 19 minutes, reading it would
  // miss the instant by 32 seconds.
  const Date instant = Date::fromTimeIntervalSince1970(-1'500'000'000);
  // The second set of options puts no offset in the text, so the reader has to take the
  // formatter's zone, rounded the same way as the writer rounded it.
  for (const std::uint32_t options :
       {Options::withInternetDateTime,
        Options::withFullDate | Options::withTime | Options::withColonSeparatorInTime}) {
    ISO8601DateFormatter formatter(options);
    formatter.setTimeZone(mean);
    EXPECT_EQ(formatter.date(formatter.string(instant)), instant) << formatter.string(instant);
  }
}

TEST(ISO8601DateFormatterTest, ReadsZOrAnOffsetAndRefusesAnythingElse) {
  using Options = ISO8601DateFormatter::Options;
  ISO8601DateFormatter plain;
  ISO8601DateFormatter fractional(Options::withInternetDateTime | Options::withFractionalSeconds);
  Date expected = Date::fromTimeIntervalSince1970(1680739186);  // 2023-04-05T23:59:46Z
  // 09:59:46 on 6 April at +10:00 is 23:59:46 on 5 April in UTC.
  EXPECT_EQ(fractional.date("2023-04-06T09:59:46.000+10:00"), expected);
  EXPECT_EQ(fractional.date("2023-04-05T23:59:46.000Z"), expected);
  // The reader takes a single fraction digit, although the writer puts out three.
  EXPECT_EQ(fractional.date("2023-04-05T23:59:46.5Z"), expected + 0.5);
  EXPECT_EQ(plain.date("2023-04-05T23:59:46Z"), expected);
  EXPECT_EQ(plain.date("2023-04-05T19:59:46-0400"), expected);

  // With fractions required they must be there, and without they must not.
  EXPECT_FALSE(fractional.date("2023-04-05T23:59:46Z").has_value());
  EXPECT_FALSE(plain.date("2023-04-05T23:59:46.000Z").has_value());
  // These fail on a missing part (time, seconds or zone), a value out of range (month 13, hour 24,
  // 29 February in a common year, an offset of 25 hours) or a stray character such as the blank at
  // the end.
  for (const char* bad :
       {"", "now", "2023-04-05", "2023-04-05T23:59Z", "2023-13-05T23:59:46Z",
        "2023-02-29T10:00:00Z", "2023-04-05T24:00:00Z", "2023-04-05T23:59:46",
        "2023-04-05T23:59:46Z ", "2023-04-05 23:59:46Z", "2023-04-05T23:59:46+25:00"}) {
    EXPECT_FALSE(plain.date(bad).has_value()) << bad;
  }
}

TEST(NumberFormatterTest, WritesPlainDecimals) {
  auto f = std::make_shared<NumberFormatter>();
  f->setLocale(Locale("en_US"));
  f->setMinimumFractionDigits(0);
  f->setMaximumFractionDigits(2);
  EXPECT_EQ(f->string(12.5), "12.5");
  EXPECT_EQ(f->string(1250.0), "1250");
  EXPECT_EQ(f->string(std::int64_t{1234567}), "1234567");
  // 0.125 is exact in binary, so this is a true tie between 0.12 and 0.13 and goes to the even
  // digit.
  EXPECT_EQ(f->string(0.125), "0.12");  // half to even
  EXPECT_EQ(f->number("12.5"), 12.5);
  EXPECT_FALSE(f->number("12.5kg").has_value());
  EXPECT_FALSE(f->number("").has_value());

  // Setting the style replaces the limit of two fraction digits set above: 1234.5678 now comes out
  // with three. The later change of locale keeps the style and swaps the separators.
  f->setNumberStyle(NumberFormatter::Style::decimal);
  EXPECT_EQ(f->string(1234.5678), "1,234.568");
  f->setLocale(Locale("de_DE"));
  EXPECT_EQ(f->string(1234.5678), "1.234,568");
}

TEST(NumberFormatterTest, WritesCurrencyForLocaleAndCode) {
  struct Case {
    const char* locale;
    const char* code;
    double amount;
    const char* text;
  };
  // The symbol depends on locale and code together: AUD is $ in en_AU but A$ in en_US. A minimum
  // of zero digits drops closing zeros, so 1500.5 stays 1,500.5. U+00A0 is the no-break space
  // before the euro sign.
  const Case cases[] = {
      {"en_AU", "AUD", 1500, "$1,500"},        {"en_AU", "AUD", 1500.5, "$1,500.5"},
      {"en_AU", "AUD", 1500.257, "$1,500.26"}, {"en_US", "AUD", 1500, "A$1,500"},
      {"en_US", "USD", 99.99, "$99.99"},       {"de_DE", "EUR", 1500.5, "1.500,5\u00a0€"},
      {"en_GB", "GBP", 1000000, "£1,000,000"},
  };
  for (const Case& c : cases) {
    auto f = std::make_shared<NumberFormatter>();
    f->setLocale(Locale(c.locale));
    f->setNumberStyle(NumberFormatter::Style::currency);
    f->setCurrencyCode(c.code);
    // The digits are set after the style, since choosing a style can replace limits set earlier.
    f->setMinimumFractionDigits(0);
    f->setMaximumFractionDigits(2);
    EXPECT_EQ(f->string(c.amount), c.text) << c.locale << " " << c.code;
  }
  // Without explicit digits, the currency's own.
  auto f = std::make_shared<NumberFormatter>();
  f->setLocale(Locale("en_US"));
  f->setNumberStyle(NumberFormatter::Style::currency);
  f->setCurrencyCode("JPY");
  EXPECT_EQ(f->string(1500.4), "¥1,500");
  // Changing just the code changes the number of digits too: yen have none, dollars two. The
  // digits follow the current code and are not fixed when the style is chosen.
  f->setCurrencyCode("USD");
  EXPECT_EQ(f->string(1500.0), "$1,500.00");
}

TEST(LocaleTest, NamesCurrencies) {
  Locale english("en_US");
  EXPECT_EQ(english.localizedStringForCurrencyCode("AUD"), "Australian Dollar");
  // Codes are matched whatever their case, while an unknown code gives nothing and is not echoed
  // back as a name.
  EXPECT_EQ(english.localizedStringForCurrencyCode("eur"), "Euro");
  EXPECT_EQ(Locale("de_DE").localizedStringForCurrencyCode("USD"), "US-Dollar");
  EXPECT_FALSE(english.localizedStringForCurrencyCode("QQQ").has_value());
  EXPECT_FALSE(english.localizedStringForCurrencyCode("").has_value());
  EXPECT_EQ(Locale("en_AU").currencyCode(), "AUD");
  EXPECT_EQ(Locale("en_AU").currencySymbol(), "$");
  // A hyphen in the identifier is turned into an underscore, so both spellings name the same
  // locale.
  EXPECT_EQ(Locale("de-DE").identifier(), "de_DE");
  EXPECT_EQ(Locale("de_DE").languageCode(), "de");
  EXPECT_EQ(Locale("de_DE").regionCode(), "DE");
  EXPECT_EQ(Locale("en_US_POSIX").identifier(), "en_US_POSIX");
}

TEST(LocaleTest, CountsFallIntoTheirLanguagesPluralCategories) {
  struct Case {
    const char* locale;
    std::int64_t count;
    const char* category;
  };
  // The rules are the language's own. Russian goes by the last digits: 1 and 21 are "one", 3 is
  // "few", yet 11 is "many". French counts 0 as "one". A language without known rules falls back
  // to "other".
  for (const Case c : {Case{"en", 1, "one"}, Case{"en_GB", 0, "other"}, Case{"en", 2, "other"},
                       Case{"en", 21, "other"}, Case{"fr_FR", 0, "one"}, Case{"fr", 2, "other"},
                       Case{"ru", 1, "one"}, Case{"ru", 3, "few"}, Case{"ru", 11, "many"},
                       Case{"ru", 21, "one"}, Case{"ar", 0, "zero"}, Case{"ar", 2, "two"},
                       Case{"ja", 1, "other"}, Case{"xx-unknown", 1, "other"}}) {
    EXPECT_EQ(Locale(c.locale).pluralCategory(c.count), c.category) << c.locale << " " << c.count;
  }
}

TEST(PersonNameFormatterTest, WritesFullNamesAndInitials) {
  auto full = std::make_shared<PersonNameComponentsFormatter>();
  full->setStyle(PersonNameComponentsFormatter::Style::longStyle);
  auto initials = std::make_shared<PersonNameComponentsFormatter>();
  initials->setStyle(PersonNameComponentsFormatter::Style::abbreviated);
  struct Case {
    std::optional<std::string> given;
    std::optional<std::string> family;
    const char* fullName;
    const char* initials;
  };
  // An empty part counts as a missing one, so no stray blank appears. Names in Chinese characters
  // or Hangul put the family name first without a blank, and their initials keep that order.
  const Case cases[] = {
      {"Ada", "Lovelace", "Ada Lovelace", "AL"},
      {std::nullopt, "Lovelace", "Lovelace", "L"},
      {"Ada", "", "Ada", "A"},
      {std::nullopt, std::nullopt, "", ""},
      {"Élodie", "Østergaard", "Élodie Østergaard", "ÉØ"},
      {"太郎", "山田", "山田太郎", "山太"},
      {"민준", "김", "김민준", "김민"},
      // An initial is a whole character: a letter with a combining accent.
      {"E\u0301mile", "Zola", "E\u0301mile Zola", "E\u0301Z"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "\"" << c.fullName << "\"");
    PersonNameComponents name{.givenName = c.given, .familyName = c.family};
    EXPECT_EQ(full->string(name), c.fullName);
    EXPECT_EQ(initials->string(name), c.initials);
  }
  // The long style takes the prefix and ignores the nickname, while the short style below gives
  // the nickname in place of the name.
  PersonNameComponents titled{
      .namePrefix = "Dr.", .givenName = "Ada", .familyName = "Lovelace", .nickname = "Ada L."};
  EXPECT_EQ(full->string(titled), "Dr. Ada Lovelace");
  auto shortName = std::make_shared<PersonNameComponentsFormatter>();
  shortName->setStyle(PersonNameComponentsFormatter::Style::shortStyle);
  EXPECT_EQ(shortName->string(titled), "Ada L.");
}

}  // namespace
