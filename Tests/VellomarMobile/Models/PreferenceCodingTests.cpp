#include <gtest/gtest.h>

#include "Platform/Foundation/JSONCoding.h"
#include "VellomarMobile/Models/Contacts/ContactOption.h"
#include "VellomarMobile/Models/Tasks/TaskFilter.h"

namespace {

TEST(TaskFilterTest, CodedWithTheSortOrdersWireValue) {
  const TaskFilter filter{false, true, VellomarAPI::UserTaskSort::priority};
  const std::string text = JSONEncoder().encodeToString(filter);
  EXPECT_EQ(text, R"({"viewOverdue":false,"viewCompleted":true,"sortOrder":"PRIORITY"})");
  EXPECT_EQ(JSONDecoder().decode<TaskFilter>(text), filter);
  EXPECT_EQ(JSONEncoder().encodeToString(TaskFilter::defaultValue()),
            R"({"viewOverdue":true,"viewCompleted":false,"sortOrder":"DUE_DATE"})");
  EXPECT_THROW(JSONDecoder().decode<TaskFilter>(
                   R"({"viewOverdue":true,"viewCompleted":false,"sortOrder":"dueDate"})"),
               DecodingError);
}

TEST(ContactOptionTest, CodedAsItsName) {
  for (ContactOption option :
       {ContactOption::none, ContactOption::ask, ContactOption::phone, ContactOption::zoom,
        ContactOption::sms, ContactOption::gmail, ContactOption::outlook, ContactOption::apple}) {
    SCOPED_TRACE(testing::Message() << "option " << static_cast<int>(option));
    const std::string text = JSONEncoder().encodeToString(option);
    EXPECT_EQ(text, "\"" + std::string(rawValue(option)) + "\"");
    EXPECT_EQ(JSONDecoder().decode<ContactOption>(text), option);
  }
  EXPECT_EQ(rawValue(ContactOption::outlook), "outlook");
  EXPECT_THROW(JSONDecoder().decode<ContactOption>(R"("Outlook")"), DecodingError);
}

}  // namespace
