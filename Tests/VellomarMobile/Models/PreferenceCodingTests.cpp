/*
 * Fixes the JSON forms of the task filter and the contact options, and what a decoding error may
 * reveal about the value it refused. Each coding test goes from value to exact text and back, then
 * tries a near miss in spelling. The last test runs several decoders over one unacceptable text
 * and inspects the message of each error.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Platform/Foundation/JSONCoding.h"
#include "VellomarMobile/Models/Candidates/Availability.h"
#include "VellomarMobile/Models/Contacts/ContactOption.h"
#include "VellomarMobile/Models/Shared/ServiceDate.h"
#include "VellomarMobile/Models/Tasks/TaskFilter.h"
#include "VellomarMobile/Models/User/User.h"

namespace {

TEST(TaskFilterTest, CodedWithTheSortOrdersWireValue) {
  const TaskFilter filter{false, true, VellomarAPI::UserTaskSort::priority};
  const std::string text = JSONEncoder().encodeToString(filter);
  EXPECT_EQ(text, R"({"viewOverdue":false,"viewCompleted":true,"sortOrder":"PRIORITY"})");
  EXPECT_EQ(JSONDecoder().decode<TaskFilter>(text), filter);
  EXPECT_EQ(JSONEncoder().encodeToString(TaskFilter::defaultValue()),
            R"({"viewOverdue":true,"viewCompleted":false,"sortOrder":"DUE_DATE"})");
  // The default filter is written with DUE_DATE, and dueDate does not pass for it: the wire value
  // has to match exactly.
  EXPECT_THROW(JSONDecoder().decode<TaskFilter>(
                   R"({"viewOverdue":true,"viewCompleted":false,"sortOrder":"dueDate"})"),
               DecodingError);
}

TEST(ContactOptionTest, CodedAsItsName) {
  // The options are listed by hand, so a new one is covered only once it is added here.
  for (ContactOption option :
       {ContactOption::none, ContactOption::ask, ContactOption::phone, ContactOption::zoom,
        ContactOption::sms, ContactOption::gmail, ContactOption::outlook, ContactOption::apple}) {
    SCOPED_TRACE(testing::Message() << "option " << static_cast<int>(option));
    const std::string text = JSONEncoder().encodeToString(option);
    EXPECT_EQ(text, "\"" + std::string(rawValue(option)) + "\"");
    EXPECT_EQ(JSONDecoder().decode<ContactOption>(text), option);
  }
  // The loop compares the coded text with rawValue() itself and would accept any consistent
  // spelling, so one name is fixed here as a literal.
  EXPECT_EQ(rawValue(ContactOption::outlook), "outlook");
  EXPECT_THROW(JSONDecoder().decode<ContactOption>(R"("Outlook")"), DecodingError);
}

// A refused value may be an address or a token: the error names where it was
// and what was expected, never the value.
TEST(RefusedValueTest, ErrorsNameThePathAndTheTypeButNeverTheValue) {
  const std::string secret = "ann@example.com";
  // Wrapping the text in a one-element array gives the error a path to report, the index 0 that is
  // looked for below as "at [0]". The date case parses the bare text and is exempt from that
  // check.
  const std::string list = "[\"" + secret + "\"]";
  struct Case {
    std::string expected;
    std::function<void()> decode;
  };
  const std::vector<Case> cases = {
      {"ContactOption", [&] { JSONDecoder().decode<std::vector<ContactOption>>(list); }},
      {"UserTaskSort", [&] { JSONDecoder().decode<std::vector<VellomarAPI::UserTaskSort>>(list); }},
      {"AvailabilityUnitEnum",
       [&] { JSONDecoder().decode<std::vector<AvailabilityUnitEnum>>(list); }},
      {"OrganizationRole",
       [&] { JSONDecoder().decode<std::vector<VellomarAPI::OrganizationRole>>(list); }},
      {"date-time", [&] { serviceDate(secret); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    try {
      c.decode();
      // Reached only if the decoder returned normally, which would mean that it accepted the text.
      ADD_FAILURE() << "accepted";
    } catch (const DecodingError& error) {
      const std::string text = error.what();
      EXPECT_EQ(error.kind(), DecodingError::Kind::dataCorrupted);
      EXPECT_EQ(text.find(secret), std::string::npos) << text;
      EXPECT_NE(text.find(c.expected), std::string::npos) << text;
      if (c.expected != "date-time") {
        EXPECT_NE(text.find("at [0]"), std::string::npos) << text;
      }
    }
  }
}

}  // namespace
