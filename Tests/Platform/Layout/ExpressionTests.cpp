/*
 * Checks the arithmetic that turns variables into expressions, expressions into constraints, and
 * strength levels into comparable numbers. Values are set on the variables first and read back
 * through the expression, so signs, factors and constants all show in the result. A comparison
 * builds a constraint of the form expression op 0, and piping in a strength yields a second
 * constraint beside the first. No solver takes part.
 */
#include <gtest/gtest.h>

#include <limits>

#include "Platform/Layout/Constraint.h"
#include "Platform/Layout/Expression.h"
#include "Platform/Layout/Strength.h"

namespace cassowary {
namespace {

TEST(ExpressionTests, OperatorsBuildTermsAndConstant) {
  Variable x("x");
  Variable y("y");
  x.setValue(3);
  y.setValue(4);

  const Expression expression = x + 2 * y - 10;
  ASSERT_EQ(expression.terms.size(), 2u);
  EXPECT_TRUE(expression.terms[0].variable.isSameAs(x));
  EXPECT_DOUBLE_EQ(expression.terms[1].coefficient, 2.0);
  EXPECT_DOUBLE_EQ(expression.constant, -10.0);
  // 3 + 2 * 4 - 10 = 1.
  EXPECT_DOUBLE_EQ(expression.value(), 1.0);

  // Both terms are multiplied by -1 / 2 * 3 = -1.5, so y, already negative inside the brackets,
  // ends at +1.5: 3 * -1.5 + 4 * 1.5 = 1.5.
  const Expression scaled = -(x - y) / 2 * 3;
  EXPECT_DOUBLE_EQ(scaled.terms[0].coefficient, -1.5);
  EXPECT_DOUBLE_EQ(scaled.terms[1].coefficient, 1.5);
  EXPECT_DOUBLE_EQ(scaled.value(), 1.5);
  EXPECT_EQ(expression.toString(), "x + 2 * y - 10");
}

TEST(ExpressionTests, VariableCopiesShareIdentityAndValue) {
  Variable width("width");
  Variable copy = width;
  copy.setValue(42);
  EXPECT_TRUE(copy.isSameAs(width));
  EXPECT_DOUBLE_EQ(width.value(), 42.0);
  // An equal name does not make two variables the same; copying does.
  EXPECT_FALSE(Variable("width").isSameAs(width));
}

TEST(ExpressionTests, RelationsMoveEverythingToTheLeft) {
  Variable left("left");
  Variable right("right");

  const Constraint constraint = right >= left + 100;
  EXPECT_EQ(constraint.op(), RelationalOperator::GreaterOrEqual);
  EXPECT_TRUE(constraint.isRequired());
  EXPECT_EQ(constraint.toString(), "right - left - 100 >= 0 (required)");

  const Constraint weak = constraint | strength::weak;
  EXPECT_FALSE(weak == constraint);  // a new constraint, not a changed one
  EXPECT_TRUE(constraint.isRequired());
  EXPECT_EQ(weak.toString(), "right - left - 100 >= 0 (weak)");
  EXPECT_EQ((left <= 5).op(), RelationalOperator::LessOrEqual);
  EXPECT_EQ((left == right).op(), RelationalOperator::Equal);
}

TEST(StrengthTests, LevelsAndClipping) {
  // With 1e6, 1e3 and 1 as the factors of the three levels, the right side is 1,000,001,000 and
  // still has to stay below required.
  EXPECT_GT(strength::required, strength::create(999, 1000, 1000));
  EXPECT_GT(strength::strong, strength::medium);
  EXPECT_GT(strength::medium, strength::weak);
  EXPECT_DOUBLE_EQ(strength::create(1, 2, 3, 2.0), 2e6 + 4e3 + 6);
  EXPECT_DOUBLE_EQ(strength::clip(-1), 0.0);
  EXPECT_DOUBLE_EQ(strength::clip(1e12), strength::required);
}

TEST(StrengthTests, LayoutPrioritiesKeepTheirOrder) {
  using strength::fromLayoutPriority;
  EXPECT_DOUBLE_EQ(fromLayoutPriority(1000), strength::required);
  EXPECT_DOUBLE_EQ(fromLayoutPriority(2000), strength::required);
  EXPECT_LT(fromLayoutPriority(999.5f), strength::required);
  EXPECT_GT(fromLayoutPriority(999), fromLayoutPriority(751));
  EXPECT_GT(fromLayoutPriority(751), fromLayoutPriority(750));
  EXPECT_GT(fromLayoutPriority(750), fromLayoutPriority(250));
  EXPECT_GT(fromLayoutPriority(250), fromLayoutPriority(1));
  // Zero, negative numbers and NaN all land on the level of 1. NaN fails every ordered comparison,
  // so a clamp has to be written with it in mind.
  EXPECT_DOUBLE_EQ(fromLayoutPriority(0), fromLayoutPriority(1));
  EXPECT_DOUBLE_EQ(fromLayoutPriority(-5), fromLayoutPriority(1));
  EXPECT_DOUBLE_EQ(fromLayoutPriority(std::numeric_limits<float>::quiet_NaN()),
                   fromLayoutPriority(1));
}

}  // namespace
}  // namespace cassowary
