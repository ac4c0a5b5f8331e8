#include <gtest/gtest.h>

#include <limits>

#include "Platform/GraphQL/GraphQLInput.h"
#include "Platform/GraphQL/SelectionSet.h"
#include "VellomarAPI/Sources/Schema/CustomScalars/Long.h"
#include "VellomarAPI/Sources/Schema/Enums/FeeRateTypeEnum.h"
#include "VellomarAPI/Sources/Schema/Enums/JobTypeEnum.h"
#include "VellomarAPI/Sources/Schema/Enums/SalaryRateTypeEnum.h"
#include "VellomarAPI/Sources/Schema/Enums/UserTaskPriority.h"
#include "VellomarAPI/Sources/Schema/Enums/UserTaskReminder.h"

namespace {

using namespace VellomarAPI;
using json = nlohmann::json;

TEST(ScalarsAndEnumsTests, LongReadsNumbersAndBooleansOnly) {
  using Traits = GraphQLScalarTraits<Long>;
  struct Case {
    json value;
    std::optional<Long> expected;
  };
  for (const Case& c :
       {Case{42, 42}, Case{-7, -7}, Case{12.9, 12}, Case{-12.9, -12}, Case{true, 1}, Case{false, 0},
        Case{"42", std::nullopt}, Case{json::array({1}), std::nullopt},
        Case{json::object(), std::nullopt}, Case{1e300, std::nullopt},
        Case{json(18446744073709551615ULL), std::nullopt}}) {
    auto read = Traits::read(DataDict(c.value).value());
    if (c.expected) {
      ASSERT_TRUE(read) << c.value;
      EXPECT_EQ(Traits::decode(*read), *c.expected) << c.value;
    } else {
      EXPECT_FALSE(read) << c.value;
    }
  }
  EXPECT_EQ(Traits::name, "Long");

  Long largest = std::numeric_limits<Long>::max();
  EXPECT_EQ(GraphQLInputValue(largest).json()->dump(), "9223372036854775807");
  EXPECT_EQ(GraphQLInputValue(Long{-1}).json()->dump(), "-1");
}

TEST(ScalarsAndEnumsTests, EnumsMapWireValuesExactly) {
  EXPECT_EQ(fromRawValue<UserTaskPriority>("LOW"), UserTaskPriority::low);
  for (const char* text : {"low", "Low", " LOW", ""}) {
    EXPECT_EQ(fromRawValue<UserTaskPriority>(text), std::nullopt) << text;
  }
  EXPECT_EQ(rawValue(JobTypeEnum::contingentExclusive), "CONTINGENT_EXCLUSIVE");
  EXPECT_EQ(rawValue(FeeRateTypeEnum::notSpecified), rawValue(SalaryRateTypeEnum::notSpecified));
  EXPECT_EQ(allCases<UserTaskReminder>(),
            (std::vector<UserTaskReminder>{UserTaskReminder::none, UserTaskReminder::min10,
                                           UserTaskReminder::min30, UserTaskReminder::hour01,
                                           UserTaskReminder::hour02, UserTaskReminder::hour03,
                                           UserTaskReminder::day01, UserTaskReminder::day02}));
  EXPECT_EQ(rawValue(UserTaskReminder::hour01), "HOUR01");
}

TEST(ScalarsAndEnumsTests, WrappedEnumSendsWhatItHolds) {
  GraphQLEnum<UserTaskPriority> unknown(std::string("CRITICAL"));
  EXPECT_EQ(unknown.value(), std::nullopt);
  EXPECT_EQ(GraphQLInputValue(unknown).json(), json("CRITICAL"));
  EXPECT_EQ(GraphQLInputValue(GraphQLEnum<UserTaskPriority>(UserTaskPriority::high)).json(),
            json("HIGH"));
  EXPECT_EQ(GraphQLInputValue(UserTaskPriority::medium).json(), json("MEDIUM"));
}

}  // namespace
