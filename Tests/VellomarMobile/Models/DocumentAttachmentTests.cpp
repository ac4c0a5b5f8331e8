/*
 * Checks document attachments from query result to model to JSON, along with their expiry rule and
 * the filter shown over a list of them. The fake attachment supplies dates as text, which the
 * conversion must parse, and a test overrides just the date it is about. Expected dates are built
 * through a GMT calendar, so they do not depend on the machine's time zone. The encoder and
 * decoder helpers carry matching date strategies, and coded attachments have to go through that
 * pair.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Platform/Foundation/Calendar.h"
#include "Platform/Foundation/JSONCoding.h"
#include "Platform/Foundation/TimeZone.h"
#include "Tests/VellomarMobile/Models/TranslationTable.h"
#include "VellomarMobile/Foundation/DateHelpers.h"
#include "VellomarMobile/Foundation/Formattable.h"
#include "VellomarMobile/Foundation/Formatting.h"
#include "VellomarMobile/Models/Shared/DocumentAttachment.h"

namespace {

// The shape of a documents query's attachment and its creator.
struct FakeCreator {
  std::string first, last, avatar;
  std::string firstName() const { return first; }
  std::string lastName() const { return last; }
  std::string avatarUrl() const { return avatar; }
};

struct FakeAttachment {
  // These two are data members so that a test can replace one with a designated initializer; the
  // other accessors return fixed values.
  std::optional<std::string> expires = "2023-06-30T00:00:00.000Z";
  std::string created = "2023-06-06T03:44:58.000Z";

  std::int64_t id() const { return 42; }
  std::string category() const { return "Formatted Resume"; }
  std::string fileName() const { return "resume.pdf"; }
  std::string fileType() const { return "application/pdf"; }
  std::string fileUrl() const { return "https://files.example.com/v2/42"; }
  std::optional<std::string> expiresAt() const { return expires; }
  std::string createdAt() const { return created; }
  FakeCreator createdBy() const { return {"Ada", "Lovelace", "https://img.example.com/ada"}; }
};

static_assert(DocumentAttachmentProtocol<FakeAttachment>);

Date utc(int year, int month, int day, int hour, int minute, int second) {
  Calendar calendar(Calendar::Identifier::gregorian);
  calendar.setTimeZone(TimeZone::gmt());
  // Dereferencing assumes that the values name a real date, which holds for the dates used here.
  return *dateFromValues(calendar, year, month, day, hour, minute, second);
}

JSONEncoder isoEncoder() {
  JSONEncoder encoder;
  // Writes dates with three fractional digits, as in "2023-06-06T03:44:58.000Z", the form the
  // coded text is compared with.
  encoder.dateEncodingStrategy = DateEncodingStrategy::iso8601Milliseconds();
  return encoder;
}

JSONDecoder isoDecoder() {
  JSONDecoder decoder;
  // Accepts dates with or without the fraction, so it reads whatever the encoder above writes.
  decoder.dateDecodingStrategy = DateDecodingStrategy::iso8601OptionalMilliseconds();
  return decoder;
}

TEST(DocumentAttachmentTest, BuiltFromAQueryResult) {
  const DocumentAttachment attachment = DocumentAttachment::from(FakeAttachment{});

  EXPECT_EQ(attachment.id, 42);
  EXPECT_EQ(attachment.category, "Formatted Resume");
  EXPECT_EQ(attachment.fileName, "resume.pdf");
  EXPECT_EQ(attachment.fileType, "application/pdf");
  EXPECT_EQ(attachment.fileUrl, "https://files.example.com/v2/42");
  EXPECT_EQ(attachment.expiresAt, utc(2023, 6, 30, 0, 0, 0));
  EXPECT_EQ(attachment.createdAt, utc(2023, 6, 6, 3, 44, 58));
  EXPECT_EQ(attachment.createdBy, (CreatedBy{"Ada", "Lovelace", "https://img.example.com/ada"}));
  EXPECT_TRUE(attachment.isHaveExpiresDate());

  const auto& shortDate = *Formatting::shortDateTimeDateOnlyFormatter();
  // The expected text comes from the same shared formatter, so the check holds whatever locale and
  // time zone that formatter uses.
  EXPECT_EQ(attachment.expiresAtValue(), Formatting::format(*attachment.expiresAt, shortDate));
  EXPECT_EQ(attachment.createdAtValue(), Formatting::format(attachment.createdAt, shortDate));
}

TEST(DocumentAttachmentTest, WithoutExpiryNeverExpires) {
  // The empty braces make the optional expiry absent, while the creation date keeps its default.
  const DocumentAttachment attachment = DocumentAttachment::from(FakeAttachment{.expires = {}});

  EXPECT_FALSE(attachment.expiresAt);
  EXPECT_FALSE(attachment.isHaveExpiresDate());
  EXPECT_EQ(attachment.expiresAtValue(), "");
  // With no expiry there is no day to compare, so the answer is false whatever the calendar.
  EXPECT_FALSE(attachment.checkIsExpired(Calendar(Calendar::Identifier::gregorian)));
  // The absent expiry is left out of the JSON instead of being written as null.
  EXPECT_EQ(isoEncoder().encodeToJSON(attachment).count("expiresAt"), 0u);
}

TEST(DocumentAttachmentTest, ExpiryIsJudgedByCalendarDay) {
  Calendar calendar(Calendar::Identifier::gregorian);
  calendar.setTimeZone(*TimeZone::fromIdentifier("Australia/Sydney"));
  // The current moment is passed in rather than read from the clock, so the cases give the same
  // result on any day.
  const Date now = *dateFromValues(calendar, 2023, 6, 30, 15, 0);
  struct Case {
    Date expiry;
    bool expired;
  };
  // The day decides, not the time. Midnight on 30 June is 15 hours before now yet not expired,
  // while 23:59:59 on 29 June is. The zone matters too: midnight on 30 June in Sydney is 14:00 on
  // 29 June in GMT, so comparing GMT days would give a different answer.
  const Case cases[] = {
      {*dateFromValues(calendar, 2023, 6, 29, 23, 59, 59), true},
      {*dateFromValues(calendar, 2023, 6, 1, 9, 0), true},
      {*dateFromValues(calendar, 2023, 6, 30, 0, 0), false},
      {*dateFromValues(calendar, 2023, 6, 30, 23, 59), false},
      {*dateFromValues(calendar, 2023, 7, 1, 0, 0), false},
  };
  for (const Case& testCase : cases) {
    DocumentAttachment attachment = DocumentAttachment::from(FakeAttachment{});
    // The expiry is set on the finished model, which skips the text parsing that other tests
    // cover.
    attachment.expiresAt = testCase.expiry;
    EXPECT_EQ(attachment.checkIsExpired(calendar, now), testCase.expired)
        << toIsoString(testCase.expiry);
  }
}

TEST(DocumentAttachmentTest, UnreadableDatesRefuseTheAttachment) {
  // Without fractional seconds the service's form still reads.
  EXPECT_EQ(DocumentAttachment::from(FakeAttachment{.created = "2023-06-06T03:44:58Z"}).createdAt,
            utc(2023, 6, 6, 3, 44, 58));
  // An empty expiry is a present, unreadable date, not "never expires".
  EXPECT_THROW(DocumentAttachment::from(FakeAttachment{.expires = ""}), DecodingError);
  // A date without a time is refused, and the exception leaves no half-built attachment behind.
  EXPECT_THROW(DocumentAttachment::from(FakeAttachment{.created = "2023-06-06"}), DecodingError);
}

TEST(DocumentAttachmentTest, OptionalSourceGivesOptionalAttachment) {
  EXPECT_FALSE(DocumentAttachment::from(std::optional<FakeAttachment>()));
  // A present source gives a filled optional, so it can be dereferenced directly.
  EXPECT_EQ(DocumentAttachment::from(std::optional(FakeAttachment{}))->id, 42);
}

TEST(DocumentAttachmentTest, CodedFormRoundTripsWithTheFieldKeys) {
  const DocumentAttachment attachment = DocumentAttachment::from(FakeAttachment{});

  const std::string text = isoEncoder().encodeToString(attachment);
  // The exact text fixes the key names and their order, including those of the nested creator.
  EXPECT_EQ(text,
            R"({"id":42,"category":"Formatted Resume","fileName":"resume.pdf",)"
            R"("fileType":"application/pdf","fileUrl":"https://files.example.com/v2/42",)"
            R"("expiresAt":"2023-06-30T00:00:00.000Z","createdAt":"2023-06-06T03:44:58.000Z",)"
            R"("createdBy":{"firstName":"Ada","lastName":"Lovelace",)"
            R"("avatarUrl":"https://img.example.com/ada"}})");
  EXPECT_EQ(isoDecoder().decode<DocumentAttachment>(text), attachment);

  // Missing or null expiry reads as none; every other key is required.
  JSON json = isoEncoder().encodeToJSON(attachment);
  json["expiresAt"] = nullptr;
  EXPECT_FALSE(isoDecoder().decode<DocumentAttachment>(json.dump()).expiresAt);
  json.erase("expiresAt");
  EXPECT_FALSE(isoDecoder().decode<DocumentAttachment>(json.dump()).expiresAt);
  // The missing expiry was accepted just above, so the refusal that follows is due to fileUrl.
  json.erase("fileUrl");
  EXPECT_THROW(isoDecoder().decode<DocumentAttachment>(json.dump()), DecodingError);
}

TEST(DocumentFilterTest, DefaultAndTitle) {
  // The table is a local variable, so it stays alive for all the checks in this test.
  TranslationTable table(R"("documentsview-filter-title" = "Filter";)");
  EXPECT_EQ(DocumentFilter::defaultValue(), DocumentFilter{.viewOverdue = true});
  EXPECT_NE(DocumentFilter::defaultValue(), DocumentFilter{.viewOverdue = false});
  // The translated "Filter" is shown in capitals, and the title does not depend on whether overdue
  // documents are viewed.
  EXPECT_EQ(DocumentFilter{.viewOverdue = true}.filterTitle(), "FILTER");
  EXPECT_EQ(DocumentFilter{.viewOverdue = false}.filterTitle(), "FILTER");
  static_assert(FormattableFilter<DocumentFilter>);
}

}  // namespace
