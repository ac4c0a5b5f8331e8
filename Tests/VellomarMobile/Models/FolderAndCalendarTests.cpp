/*
 * Checks how folders and calendar pages are built from query results, with most of the attention
 * on reading date-times. Fake results hand over dates as text; the conversion turns them into Date
 * values, and one unreadable text refuses the whole model with a DecodingError. Offsets must be
 * honoured, so the same instant written in two ways has to compare equal. Folders are also checked
 * in their JSON form, where every key is required.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Platform/Foundation/Calendar.h"
#include "Platform/Foundation/JSONCoding.h"
#include "Platform/Foundation/TimeZone.h"
#include "VellomarMobile/Foundation/DateHelpers.h"
#include "VellomarMobile/Models/Shared/CalendarDay.h"
#include "VellomarMobile/Models/Shared/Folder.h"

namespace {

struct FakeFolder {
  std::string created = "2023-04-05T06:07:08.123Z";
  // 16:07:08.500 at ten hours ahead is 06:07:08.500 in UTC, less than half a second after the
  // creation time.
  std::string updated = "2023-04-05T16:07:08.500+10:00";

  std::int64_t id() const { return 9; }
  std::string name() const { return "Hot candidates"; }
  std::string createdAt() const { return created; }
  std::string updatedAt() const { return updated; }
};

// A folder result that also selects its owner, which is not read.
struct FakeFolderWithOwner : FakeFolder {
  struct Owner {};
  Owner owner() const { return {}; }
};

struct FakeDay {
  std::string dateText;
  std::string local;
  bool events;
  std::string date() const { return dateText; }
  std::string localDate() const { return local; }
  bool hasEvents() const { return events; }
};

struct FakeCalendarPage {
  std::vector<FakeDay> days;
  std::vector<FakeDay> items() const { return days; }
  int offset() const { return 10; }
  int limit() const { return 31; }
  int total() const { return 62; }
};

// The fake that also has an owner satisfies the protocol, so extra selected fields do no harm.
static_assert(FolderProtocol<FakeFolderWithOwner>);
static_assert(FilteredCalendarByDateRangeProtocol<FakeCalendarPage>);

Date utc(int month, int day, int hour, int minute, int second, double fraction = 0) {
  Calendar calendar(Calendar::Identifier::gregorian);
  calendar.setTimeZone(TimeZone::gmt());
  // The calendar values hold whole seconds, so the fraction is added afterwards as seconds.
  return *dateFromValues(calendar, 2023, month, day, hour, minute, second) + fraction;
}

TEST(FolderTest, DatesAreReadWithTheirOffset) {
  const Folder folder = Folder::from(FakeFolder{});
  EXPECT_EQ(folder.id, 9);
  EXPECT_EQ(folder.name, "Hot candidates");
  // 0.123 has no exact binary form, and parsing and adding may round it differently, so the times
  // are compared within a microsecond. The half second below is exact and can be compared for
  // equality.
  EXPECT_NEAR(folder.createdAt.timeIntervalSinceReferenceDate,
              utc(4, 5, 6, 7, 8, 0.123).timeIntervalSinceReferenceDate, 1e-6);
  EXPECT_EQ(folder.updatedAt, serviceDate("2023-04-05T06:07:08.500Z"));
  EXPECT_EQ(folder.updatedAt, utc(4, 5, 6, 7, 8, 0.5));

  // Equal to the folder built without an owner, so the owner leaves no trace in the model.
  EXPECT_EQ(Folder::from(FakeFolderWithOwner{}), folder);
  EXPECT_FALSE(Folder::from(std::optional<FakeFolder>()));
}

TEST(FolderTest, UnreadableDatesRefuseTheFolder) {
  EXPECT_EQ(Folder::from(FakeFolder{.created = "2023-04-05T06:07:08Z"}).createdAt,
            utc(4, 5, 6, 7, 8));
  // The third text has a time but neither "Z" nor an offset, so it names no definite instant and
  // is refused like the others.
  for (const char* text : {"", "2023-04-05", "2023-04-05T06:07:08.123", "yesterday"}) {
    EXPECT_THROW(Folder::from(FakeFolder{.updated = text}), DecodingError) << text;
  }
  // The exception is caught by hand because its kind and description are checked, not just its
  // type.
  try {
    serviceDate("2023-04-05");
    // Reached just when the call returns, so a date that is wrongly accepted fails the test.
    FAIL() << "read a date alone";
  } catch (const DecodingError& error) {
    EXPECT_EQ(error.kind(), DecodingError::Kind::dataCorrupted);
    EXPECT_EQ(error.debugDescription(), "Invalid date: expected an ISO 8601 date-time.");
  }
}

TEST(FolderTest, CodedFormRequiresEveryKey) {
  JSONEncoder encoder;
  encoder.dateEncodingStrategy = DateEncodingStrategy::iso8601Milliseconds();
  JSONDecoder decoder;
  decoder.dateDecodingStrategy = DateDecodingStrategy::iso8601OptionalMilliseconds();

  // Whole seconds are used, so writing milliseconds loses nothing and the decoded folder equals
  // this one.
  const Folder folder{4, "Shortlist", utc(1, 2, 3, 4, 5), utc(6, 7, 8, 9, 10)};
  const std::string text = encoder.encodeToString(folder);
  EXPECT_EQ(text, R"({"id":4,"name":"Shortlist","createdAt":"2023-01-02T03:04:05.000Z",)"
                  R"("updatedAt":"2023-06-07T08:09:10.000Z"})");
  EXPECT_EQ(decoder.decode<Folder>(text), folder);
  EXPECT_THROW(decoder.decode<Folder>(
                   R"({"id":4,"name":"Shortlist","createdAt":"2023-01-02T03:04:05.000Z"})"),
               DecodingError);
}

TEST(CalendarDayTest, PageKeepsEveryDayInOrder) {
  // The second day is 10:00 at ten hours ahead, which is midnight UTC, the same instant as the
  // first. It is kept all the same, and its local date is free text that is copied without
  // parsing.
  const FakeCalendarPage source{{
      {"2024-05-01T00:00:00.000Z", "2024-05-01", true},
      {"2024-05-01T10:00:00.000+10:00", "1 May", false},
      {"2024-05-02T00:00:00.000Z", "", false},
  }};

  const FilteredCalendarByDateRange page = FilteredCalendarByDateRange::from(source);

  EXPECT_EQ(page.offset, 10);
  EXPECT_EQ(page.limit, 31);
  EXPECT_EQ(page.total, 62);
  ASSERT_EQ(page.items.size(), 3u);
  // The same instant written with an offset and with "Z".
  EXPECT_EQ(page.items[0].date, page.items[1].date);
  EXPECT_EQ(page.items[0].localDate, "2024-05-01");
  EXPECT_EQ(page.items[1].localDate, "1 May");
  EXPECT_TRUE(page.items[0].hasEvents);
  EXPECT_FALSE(page.items[1].hasEvents);
  // Adding to a date counts in seconds, and 86400 of them make one day.
  EXPECT_EQ(page.items[2].date, page.items[0].date + 86400);
}

TEST(CalendarDayTest, EmptyPageAndUnreadableDay) {
  const FilteredCalendarByDateRange empty = FilteredCalendarByDateRange::from(FakeCalendarPage{});
  EXPECT_TRUE(empty.items.empty());
  // The total is taken from the source and not counted from the items, so it stays 62 with none.
  EXPECT_EQ(empty.total, 62);

  // The first day is readable, yet the page is refused because of the second; days are not
  // skipped.
  const FakeCalendarPage broken{{{"2024-05-01T00:00:00.000Z", "", true}, {"", "", true}}};
  EXPECT_THROW(FilteredCalendarByDateRange::from(broken), DecodingError);
}

}  // namespace
