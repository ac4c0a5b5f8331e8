/*
 * Checks the helpers that carry optionals and enums between the app's types and the GraphQL ones.
 * What they must agree on is how to treat a missing value and a wire value that the schema does
 * not know.
 */
#include <gtest/gtest.h>

#include "VellomarAPI/Sources/Schema/Enums/JobDurationUnitEnum.h"
#include "VellomarAPI/Sources/Schema/Enums/UserTaskPriority.h"
#include "VellomarMobile/Models/GraphQLExtensions.h"

namespace {

using VellomarAPI::JobDurationUnitEnum;
using VellomarAPI::UserTaskPriority;

TEST(GraphQLExtensionsTests, OptionalBecomesThreeStateValue) {
  // An empty text and a zero are values, and must not be mistaken for absent ones.
  EXPECT_EQ(toGraphQLNullable(std::optional<std::string>("")), GraphQLNullable<std::string>(""));
  EXPECT_EQ(toGraphQLNullable(std::optional<int>(0)), GraphQLNullable<int>(0));
  EXPECT_TRUE(toGraphQLNullable(std::optional<int>()).isAbsent());
  // The second argument says what an empty optional turns into. Without it the result is absent,
  // with it an explicit null.
  EXPECT_TRUE(toGraphQLNullable(std::optional<int>(), GraphQLNullable<int>::null()).isNull());
}

TEST(GraphQLExtensionsTests, EnumsConvertByWireValue) {
  auto wrapped =
      toGraphQLEnum<UserTaskPriority>(std::optional<UserTaskPriority>(UserTaskPriority::high));
  ASSERT_TRUE(wrapped);
  EXPECT_EQ(wrapped->value(), UserTaskPriority::high);
  EXPECT_EQ(wrapped->rawValue(), "HIGH");
  EXPECT_EQ(toGraphQLEnum<UserTaskPriority>(std::optional<UserTaskPriority>()), std::nullopt);

  EXPECT_EQ(toSchemaEnum<UserTaskPriority>(GraphQLEnum<UserTaskPriority>(UserTaskPriority::medium)),
            UserTaskPriority::medium);
  // A wire value added to the service later still gives a case.
  EXPECT_EQ(toSchemaEnum<UserTaskPriority>(GraphQLEnum<UserTaskPriority>(std::string("URGENT"))),
            UserTaskPriority::low);

  using Unit = std::optional<GraphQLEnum<JobDurationUnitEnum>>;
  // An unknown unit in an optional gives none, while the plain overload above falls back to a
  // case, since it has to return one.
  EXPECT_EQ(toSchemaEnum<JobDurationUnitEnum>(
                Unit(GraphQLEnum<JobDurationUnitEnum>(std::string("YEARS")))),
            std::nullopt);
  EXPECT_EQ(toSchemaEnum<JobDurationUnitEnum>(Unit()), std::nullopt);
  EXPECT_EQ(toSchemaEnum<JobDurationUnitEnum>(Unit(JobDurationUnitEnum::weeks)),
            JobDurationUnitEnum::weeks);
}

}  // namespace
