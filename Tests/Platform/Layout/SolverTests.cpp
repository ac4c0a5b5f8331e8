/*
 * Drives the constraint solver through adding, removing, replacing and suggesting, and checks the
 * values it writes into the variables. The fixed cases compare with solutions worked out by hand,
 * including what has to stay unchanged after a refused call. The random cases keep a list of the
 * active constraints beside the solver and measure how well the current values meet them. Results
 * become visible through updateVariables, and several solvers often write to the same variables,
 * so a result has to be read or recorded before the next solver updates.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "Platform/Layout/Solver.h"

namespace cassowary {
namespace {

using strength::fromLayoutPriority;

class SolverTests : public ::testing::Test {
 protected:
  // Updates before reading: without that call the variable would still show what an earlier update
  // or setValue left in it.
  double solved(const Variable& variable) {
    solver.updateVariables();
    return variable.value();
  }

  // GoogleTest builds a new fixture for each TEST_F, so nothing carries over between tests. Inside
  // one test, however, x and y are shared by all cases of a loop, which is why the loops create a
  // local solver per case.
  Solver solver;
  Variable x{"x"};
  Variable y{"y"};
};

struct ResolutionCase {
  std::string name;
  // Returns the constraints in the order in which they are to be added; some cases depend on that
  // order. The lambdas get x and y as arguments and so need no capture.
  std::function<std::vector<Constraint>(const Variable& x, const Variable& y)> constraints;
  double x;
  double y;
};

TEST_F(SolverTests, ConstraintsResolveAsExpected) {
  const std::vector<ResolutionCase> cases = {
      {"equalities with a multiplier",
       [](auto& x, auto& y) {
         return std::vector<Constraint>{x == 10, y == 2 * x + 5};
       },
       10, 25},
      {"two equations in two unknowns",
       [](auto& x, auto& y) {
         // Adding the two gives 2 * x = 12, so x is 6 and y is 4.
         return std::vector<Constraint>{x + y == 10, x - y == 2};
       },
       6, 4},
      {"lower bound beats a weak pull",
       [](auto& x, auto& y) {
         // The weak pull alone would give 0; the bound stops it at 5 and y follows.
         return std::vector<Constraint>{x >= 5, (x == 0) | strength::weak, y == x};
       },
       5, 5},
      {"upper bound beats a weak pull",
       [](auto& x, auto& y) {
         return std::vector<Constraint>{x <= 5, (x == 10) | strength::weak, y == 0};
       },
       5, 0},
      {"bounds that do not bind",
       [](auto& x, auto& y) {
         return std::vector<Constraint>{x >= 5, x <= 20, (x == 12) | strength::weak, y == 0};
       },
       12, 0},
      {"required beats weak",
       [](auto& x, auto& y) {
         return std::vector<Constraint>{x == 10, (x == 20) | strength::weak, y == x};
       },
       10, 10},
      {"strong beats any number of medium",
       [](auto& x, auto& y) {
         // Staying at 10 leaves 3 * 10 = 30 units of medium error, moving to 20 leaves 10 units of
         // strong error. The smaller amount loses, because it sits at the higher level.
         return std::vector<Constraint>{(x == 10) | strength::strong, (x == 20) | strength::medium,
                                        (x == 20) | strength::medium, (x == 20) | strength::medium,
                                        y == x};
       },
       10, 10},
      {"errors at one strength add up",
       [](auto& x, auto& y) {
         // At 10 the two constraints for 20 are off by 10 each, 20 in total; at 20 just one is
         // off, by 10. Points between cost more than 10 as well: 15 gives 5 + 5 + 5 = 15.
         return std::vector<Constraint>{(x == 10) | strength::weak, (x == 20) | strength::weak,
                                        (x == 20) | strength::weak, y == 0};
       },
       20, 0},
      {"an inequality between variables",
       [](auto& x, auto& y) {
         // With x at 45 the inequality needs y >= 55, so y misses its weak 50 by 5. Lowering x to
         // 40 would satisfy y but cost strong error instead.
         return std::vector<Constraint>{x + 10 <= y, (y == 50) | strength::weak,
                                        (x == 45) | strength::strong};
       },
       45, 55},
      {"a bound the solution breaks, added last: the weaker preference gives way",
       [](auto& x, auto& y) {
         // Before the last constraint the solution is (0, 0), which misses x + y >= 20 by 20. The
         // whole amount goes to y, since its preference is the weak one.
         return std::vector<Constraint>{(x == 0) | strength::strong, (y == 0) | strength::weak,
                                        x + y >= 20};
       },
       0, 20},
  };
  for (const ResolutionCase& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    // A new solver per case keeps the constraints apart, while x and y still hold the numbers of
    // the previous case. Each case therefore constrains both variables, if need be with a plain y
    // == 0.
    Solver fresh;
    for (const Constraint& constraint : testCase.constraints(x, y)) fresh.addConstraint(constraint);
    fresh.updateVariables();
    EXPECT_NEAR(x.value(), testCase.x, 1e-9);
    EXPECT_NEAR(y.value(), testCase.y, 1e-9);
  }
}

TEST_F(SolverTests, LayoutPrioritiesResolveInOrder) {
  const Constraint high = (x == 10) | fromLayoutPriority(999);
  const Constraint defaultHigh = (x == 20) | fromLayoutPriority(750);
  const Constraint low = (x == 30) | fromLayoutPriority(250);
  // Added weakest first, so a solver that simply let the earliest constraint win would fail at the
  // first check.
  solver.addConstraint(low);
  solver.addConstraint(defaultHigh);
  solver.addConstraint(high);
  EXPECT_DOUBLE_EQ(solved(x), 10);
  solver.removeConstraint(high);
  EXPECT_DOUBLE_EQ(solved(x), 20);
  solver.removeConstraint(defaultHigh);
  EXPECT_DOUBLE_EQ(solved(x), 30);

  // One step of priority outweighs any number of constraints below it, whatever their error.
  solver.addConstraint((x == 0) | fromLayoutPriority(751));
  // Each turn creates its own constraint object, so the equal copies do not count as duplicates.
  // Staying at 0 leaves 5 * 1000 units of error at 750, and that must still lose against the
  // single constraint at 751.
  for (int i = 0; i < 5; ++i) solver.addConstraint((x == 1000) | fromLayoutPriority(750));
  EXPECT_DOUBLE_EQ(solved(x), 0);
}

TEST_F(SolverTests, RemovalRestoresThePreviousSolution) {
  const Constraint weak = (x == 10) | strength::weak;
  const Constraint strong = (x == 20) | strength::strong;
  // Lies between the two preferences: strong wants 20, the bound stops x at 15, and y becomes 16.
  // Taking the bound and then the strong constraint away has to lead back through 21 to 11.
  const Constraint bound = x <= 15;
  const Constraint follower = y == x + 1;

  solver.addConstraint(weak);
  solver.addConstraint(follower);
  EXPECT_DOUBLE_EQ(solved(y), 11);
  solver.addConstraint(strong);
  EXPECT_DOUBLE_EQ(solved(y), 21);
  solver.addConstraint(bound);
  EXPECT_DOUBLE_EQ(solved(y), 16);
  solver.removeConstraint(bound);
  EXPECT_DOUBLE_EQ(solved(y), 21);
  solver.removeConstraint(strong);
  EXPECT_DOUBLE_EQ(solved(y), 11);
  solver.removeConstraint(weak);
  // Only membership is checked here. With the last preference gone, the follower ties y to x but
  // nothing fixes where the pair lies, so no value can be expected.
  EXPECT_FALSE(solver.hasConstraint(weak));
  EXPECT_TRUE(solver.hasConstraint(follower));

  // Everything can come back in another order.
  solver.addConstraint(bound);
  solver.addConstraint(strong);
  EXPECT_DOUBLE_EQ(solved(y), 16);
  solver.removeConstraint(follower);
  solver.removeConstraint(bound);
  EXPECT_DOUBLE_EQ(solved(x), 20);
}

TEST_F(SolverTests, RedundantRequiredEqualitiesAreAcceptedAndRemovedInAnyOrder) {
  // Two equalities that say the same are not necessarily represented alike inside a solver, so
  // each of them gets its turn at being removed first.
  for (const bool firstGoesFirst : {true, false}) {
    SCOPED_TRACE(firstGoesFirst ? "first removed first" : "second removed first");
    Solver fresh;
    const Constraint first = x == 10;
    // With y at 5 this reads x == 20 - 10, the same 10 that the first equality asks for.
    const Constraint second = x == 20 - 2 * y;
    fresh.addConstraint(first);
    fresh.addConstraint(y == 5);
    fresh.addConstraint(second);  // says nothing new
    fresh.addConstraint(x >= 4);
    fresh.addConstraint((x == 0) | strength::weak);

    // Either one alone still holds x.
    fresh.removeConstraint(firstGoesFirst ? first : second);
    fresh.updateVariables();
    EXPECT_DOUBLE_EQ(x.value(), 10);
    // Now no equality holds x any longer: the weak pull draws it towards 0 and x >= 4 stops it.
    fresh.removeConstraint(firstGoesFirst ? second : first);
    fresh.updateVariables();
    EXPECT_DOUBLE_EQ(x.value(), 4);
  }
}

TEST_F(SolverTests, ARequiredEqualityAddedAgainAsItIsOrScaledIsAccepted) {
  Variable z{"z"};
  struct Case {
    std::string name;
    // What is added before the equality under test, and thereby shapes the system in which the
    // repetition is recognised.
    std::vector<Constraint> existing;
    Constraint first;
    Expression again;  // == 0, said once more
  };
  // In the chain case y == z + 4 and x == y + 3 give x == z + 7; three times that is 3 * x - 3 * z
  // - 21 == 0. The repetition is thus implied by two constraints together and is no multiple of
  // either one.
  const std::vector<Case> cases = {
      {"alone", {}, x == 10, x - 10},
      {"scaled by 2", {}, x == 10, 2 * x - 20},
      {"scaled by -0.5", {}, x == 10, -0.5 * x + 5},
      {"between two variables, scaled", {y >= 3}, x + 0.5 * y == 20, 2 * x + y - 40},
      // Bounds make the first one go in through an artificial variable.
      {"inside bounds", {x >= 0, x <= 50, (x == 5) | strength::weak}, x == 10, 2 * x - 20},
      {"through a chain", {y == z + 4, z >= 1}, x == y + 3, 3 * x - 3 * z - 21},
      // Between two variables, held by nothing else.
      {"two variables, as it is", {}, x == y + 10, x - y - 10},
      {"two variables, scaled by 2", {}, x == y + 10, 2 * x - 2 * y - 20},
      {"two variables, one held", {y == 4}, x == y + 10, 2 * x - 2 * y - 20},
      {"two variables, the other way round", {}, x == y + 10, 2 * y - 2 * x + 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Solver fresh;
    for (const Constraint& existing : c.existing) fresh.addConstraint(existing);
    fresh.addConstraint(c.first);
    fresh.updateVariables();
    // Several cases leave x without a unique value, for example x == y + 10 alone. The test takes
    // whatever the solver settled on and demands that neither the copies nor the later removal
    // move it.
    const double before = x.value();
    const Constraint again(c.again, RelationalOperator::Equal);
    ASSERT_NO_THROW(fresh.addConstraint(again));
    // A second, separate object with the same content. Adding `again` twice would be refused as a
    // duplicate, whereas equal content in a new object has to be accepted.
    ASSERT_NO_THROW(fresh.addConstraint(Constraint(c.again, RelationalOperator::Equal)));
    fresh.updateVariables();
    EXPECT_DOUBLE_EQ(x.value(), before);
    // The first one gone, the copies still hold.
    fresh.removeConstraint(c.first);
    fresh.updateVariables();
    EXPECT_DOUBLE_EQ(x.value(), before);
  }
}

TEST_F(SolverTests, RedundancyIsJudgedRelativeToTheSizeOfTheNumbers) {
  // Solving for x leaves a rounding residue of about 1e-7 when the copy is reduced.
  const double far = 987654321.123;
  for (const double scale : {1.0, 2.0, -0.5}) {
    SCOPED_TRACE(scale);
    Solver fresh;
    fresh.addConstraint(y == 3);
    fresh.addConstraint(0.7 * x + y == far);
    fresh.addConstraint(scale * 0.7 * x + scale * y == scale * far);
    fresh.updateVariables();
    // The tolerance is wide because x is about 1.4e9 and inherits the rounding of the division by
    // 0.7.
    EXPECT_NEAR(x.value(), (far - 3) / 0.7, 1e-3);
  }
  // An equality the others imply, in small numbers of its own but written in
  // a row whose constant is what is left of large ones (y: 0.123 and 2.6e-8).
  for (const double scale : {1.0, 2.0, -0.5}) {
    SCOPED_TRACE(scale);
    Solver fresh;
    fresh.addConstraint(x == far);
    // The subtraction cancels nearly all digits: y is about 0.123 but carries the rounding of the
    // large constant. A tolerance derived from 0.123 alone would mistake that error for a
    // contradiction.
    fresh.addConstraint(y == x - 987654321);
    EXPECT_NO_THROW(fresh.addConstraint(scale * y == scale * 0.123));
    // Off by a whole unit times the scale, so at least 0.5. The tolerance that admits the equality
    // above must not grow large enough to swallow this.
    EXPECT_THROW(fresh.addConstraint(scale * y == scale * 1.123), UnsatisfiableConstraint);
  }
  // A real contradiction among large numbers is still one.
  Solver fresh;
  fresh.addConstraint(y == 3);
  fresh.addConstraint(0.7 * x + y == far);
  // One unit is more than eight million times the spacing of doubles at this size, far beyond
  // anything rounding explains.
  EXPECT_THROW(fresh.addConstraint(0.7 * x + y == far + 1), UnsatisfiableConstraint);
}

TEST_F(SolverTests, UnsatisfiableConstraintThrowsAndLeavesTheSolverUnchanged) {
  struct Case {
    std::string name;
    std::vector<Constraint> existing;
    Constraint conflicting;
  };
  // In the pivoting case x is 5 and y at most 1, so the sum reaches 6 and never 8. The last case
  // reduces to -5 >= 0, which has no variable that could repair it.
  const std::vector<Case> cases = {
      {"contradicting equalities", {x == 10, y == x}, x == 20},
      {"disjoint bounds", {x >= 10, y == x}, x <= 5},
      // Minimising the conflict moves y to its upper bound before giving up.
      {"conflict found after pivoting",
       {y >= 0, y <= 1, x == 5, (x == 0) | strength::weak, (y == 0) | strength::weak},
       x + y >= 8},
      {"a false statement without variables",
       {x == 1, y == 2},
       Constraint(-5, RelationalOperator::GreaterOrEqual)},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    Solver fresh;
    for (const Constraint& constraint : testCase.existing) fresh.addConstraint(constraint);
    fresh.updateVariables();
    const double xBefore = x.value();
    const double yBefore = y.value();
    // Overwrites both values so that the comparison below proves something: the update after the
    // failed call has to write the old solution again, and stale numbers cannot pass for it.
    x.setValue(-1);
    y.setValue(-1);

    // A try block instead of EXPECT_THROW, because the exception itself is examined: it has to
    // carry the refused constraint and mention its text in the message. The ADD_FAILURE is reached
    // when nothing is thrown.
    try {
      fresh.addConstraint(testCase.conflicting);
      ADD_FAILURE() << "no error";
    } catch (const UnsatisfiableConstraint& error) {
      EXPECT_TRUE(error.constraint() == testCase.conflicting);
      EXPECT_NE(std::string(error.what()).find(testCase.conflicting.toString()), std::string::npos)
          << error.what();
    }
    EXPECT_FALSE(fresh.hasConstraint(testCase.conflicting));
    fresh.updateVariables();
    EXPECT_DOUBLE_EQ(x.value(), xBefore);
    EXPECT_DOUBLE_EQ(y.value(), yBefore);

    // The solver goes on working, with the same constraints.
    for (const Constraint& constraint : testCase.existing) {
      EXPECT_TRUE(fresh.hasConstraint(constraint));
    }
    // Further changes show whether the refused addition left anything behind in the solver's
    // internal state: a new preference, then one existing constraint taken out and put back.
    fresh.addConstraint((y >= 2) | strength::strong);
    fresh.removeConstraint(testCase.existing.front());
    fresh.addConstraint(testCase.existing.front());
    fresh.updateVariables();
    EXPECT_NEAR(x.value(), xBefore, 1e-9);
    // The strong wish for 2 cannot always be met. In the pivoting case y was 0 and may rise to 1
    // at most, so the check asks for the smaller of 2 and the former value.
    EXPECT_GE(y.value(), std::min(2.0, yBefore) - 1e-9);
  }
}

TEST_F(SolverTests, MisuseErrorsNameTheirSubject) {
  const Constraint constraint = x == 1;
  solver.addConstraint(constraint);
  EXPECT_THROW(solver.addConstraint(constraint), DuplicateConstraint);
  // The comparison builds a new constraint that was never added, so the solver cannot know it.
  EXPECT_THROW(solver.removeConstraint(y == 1), UnknownConstraint);
  EXPECT_DOUBLE_EQ(solved(x), 1);

  solver.addEditVariable(y, strength::strong);
  EXPECT_THROW(solver.addEditVariable(y, strength::medium), DuplicateEditVariable);
  EXPECT_THROW(solver.suggestValue(x, 1), UnknownEditVariable);
  EXPECT_THROW(solver.removeEditVariable(x), UnknownEditVariable);
  // An edit variable has to be able to give way when a suggestion cannot be met, which a required
  // strength would rule out. The check after it makes sure that the refused call registered
  // nothing.
  EXPECT_THROW(solver.addEditVariable(x, strength::required), BadRequiredStrength);
  EXPECT_FALSE(solver.hasEditVariable(x));

  try {
    // The different strength does not matter; y is already an edit variable. Catching the base
    // type SolverError also shows that callers can handle the solver's errors without naming each
    // type.
    solver.addEditVariable(y, strength::weak);
    ADD_FAILURE() << "no error";
  } catch (const SolverError& error) {
    EXPECT_STREQ(error.what(), "Edit variable already added: y");
  }
}

TEST_F(SolverTests, EditVariableFollowsSuggestionsWithinItsConstraints) {
  solver.addConstraint(y == 2 * x);
  solver.addConstraint(x <= 100);
  // Has to come before addEditVariable, which takes the current value as the first one to hold: x
  // stays at 7 and y is 2 * 7 = 14.
  x.setValue(7);
  solver.addEditVariable(x, strength::strong);
  EXPECT_DOUBLE_EQ(solved(y), 14);  // holds its value until the first suggestion

  for (const auto& [suggestion, expected] :
       std::vector<std::pair<double, double>>{{30, 30}, {150, 100}, {-20, -20}, {100, 100}}) {
    solver.suggestValue(x, suggestion);
    solver.updateVariables();
    EXPECT_DOUBLE_EQ(x.value(), expected) << suggestion;
    EXPECT_DOUBLE_EQ(y.value(), 2 * expected) << suggestion;
  }

  // A stronger constraint overrides the suggestion until it goes.
  const Constraint pin = (x == 50) | strength::create(2, 0, 0);
  solver.addConstraint(pin);
  // The suggestion has no visible effect while the pin is there, but it must be remembered: once
  // the pin is gone, x goes to 10 without being suggested again.
  solver.suggestValue(x, 10);
  EXPECT_DOUBLE_EQ(solved(x), 50);
  solver.removeConstraint(pin);
  EXPECT_DOUBLE_EQ(solved(x), 10);

  solver.removeEditVariable(x);
  EXPECT_FALSE(solver.hasEditVariable(x));
  // Succeeds only if the edit is really gone. A leftover strong pull to 10 would beat this weak
  // one and give y = 20 instead of 120.
  solver.addConstraint((x == 60) | strength::weak);
  EXPECT_DOUBLE_EQ(solved(y), 120);
}

TEST_F(SolverTests, ReplacingAConstraintMovesItsConstantInPlace) {
  struct Case {
    std::string name;
    std::vector<Constraint> existing;
    // Called twice per case, with `from` and with `to`. The two results are separate constraints
    // with the same terms, operator and strength, differing at most in the constant.
    std::function<Constraint(double)> make;  // the constraint with a constant
    double from, to;
    double x, y;  // after the replacement
  };
  // For the upper bound, y == x + 1 turns x + y <= 41 into 2 * x <= 40, hence x = 20 and y = 21.
  // In the case that lets go, the bound drops from 5 to -3 and the weak pull brings x back to 0,
  // not to the new bound.
  const std::vector<Case> cases = {
      {"required equality", {y == x + 1}, [&](double c) { return x == c; }, 10, 30, 30, 31},
      {"required bound pushes a weak pull",
       {(x == 0) | strength::weak, y == 2 * x},
       [&](double c) { return x >= c; },
       5,
       8,
       8,
       16},
      {"required bound lets go",
       {(x == 0) | strength::weak, y == 2 * x},
       [&](double c) { return x >= c; },
       5,
       -3,
       0,
       0},
      {"strong equality against a medium one",
       {(x == 4) | strength::medium, y == x},
       [&](double c) { return (x == c) | strength::strong; },
       1,
       7,
       7,
       7},
      {"upper bound",
       {(x == 50) | strength::weak, y == x + 1},
       [&](double c) { return x + y <= c; },
       21,
       41,
       20,
       21},
      {"required equality another one repeats, replaced by its twin",
       {x == 10, y == 5},
       [&](double c) { return x == c; },
       10,
       10,
       10,
       5},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    Solver fresh;
    for (const Constraint& constraint : testCase.existing) fresh.addConstraint(constraint);
    const Constraint before = testCase.make(testCase.from);
    fresh.addConstraint(before);
    const Constraint after = testCase.make(testCase.to);
    // Afterwards the solver has to know the new object and no longer the old one, even in the twin
    // case, where both say x == 10.
    fresh.replaceConstraint(before, after);
    EXPECT_FALSE(fresh.hasConstraint(before));
    EXPECT_TRUE(fresh.hasConstraint(after));
    fresh.updateVariables();
    EXPECT_NEAR(x.value(), testCase.x, 1e-9);
    EXPECT_NEAR(y.value(), testCase.y, 1e-9);
    // It goes like any other constraint.
    fresh.removeConstraint(after);
    EXPECT_THROW(fresh.removeConstraint(before), UnknownConstraint);
  }
}

TEST_F(SolverTests, ReplacementThatCannotHoldThrowsAndKeepsTheOldConstraint) {
  const Constraint lower = x >= 10;
  solver.addConstraint(lower);
  solver.addConstraint(x <= 20);
  solver.addConstraint(y == x);
  solver.addConstraint((x == 0) | strength::weak);
  // Contradicts x <= 20. The old bound has to survive the failed attempt, so the weak pull still
  // ends at 10 and y follows.
  const Constraint tooHigh = x >= 25;
  EXPECT_THROW(solver.replaceConstraint(lower, tooHigh), UnsatisfiableConstraint);
  EXPECT_TRUE(solver.hasConstraint(lower));
  EXPECT_FALSE(solver.hasConstraint(tooHigh));
  EXPECT_DOUBLE_EQ(solved(y), 10);

  // A replacement with other terms is a removal and an addition.
  const Constraint onY = y >= 12;
  solver.replaceConstraint(lower, onY);
  EXPECT_DOUBLE_EQ(solved(x), 12);
  EXPECT_THROW(solver.replaceConstraint(lower, onY), UnknownConstraint);
  // Again above the limit of 20, but this time the terms change from y to x. The failure has to
  // undo the removal of onY, which the unchanged 12 confirms.
  EXPECT_THROW(solver.replaceConstraint(onY, x >= 21), UnsatisfiableConstraint);
  EXPECT_DOUBLE_EQ(solved(x), 12);
  // Brings lower back in, so that the next call tries to replace one active constraint by another
  // active one.
  solver.addConstraint(lower);
  EXPECT_THROW(solver.replaceConstraint(onY, lower), DuplicateConstraint);

  // Where the solution is not unique (y anywhere in [-4, 4]), the values stay the ones it had,
  // not another solution found by taking the old constraint out and putting it back.
  Solver loose;
  const Constraint floor = y >= -4;
  loose.addConstraint(floor);
  loose.addConstraint(y <= 4);
  loose.addConstraint((x >= y + 10) | strength::weak);
  loose.updateVariables();
  const double xBefore = x.value();
  const double yBefore = y.value();
  EXPECT_THROW(loose.replaceConstraint(floor, y >= 8), UnsatisfiableConstraint);
  loose.updateVariables();
  // Exact comparison on purpose: the values must be the very same numbers, and a tolerance could
  // hide that the solution was computed anew.
  EXPECT_EQ(x.value(), xBefore);
  EXPECT_EQ(y.value(), yBefore);

  // A required equality that another one repeats can only move with it.
  Solver repeated;
  const Constraint first = x == 10;
  repeated.addConstraint(first);
  // Holds x at 10 by itself, so x == 11 has no room. Replacing is possible only where the constant
  // stays consistent with such a repetition, as in the twin case of the previous test.
  repeated.addConstraint(2 * x == 20);
  EXPECT_THROW(repeated.replaceConstraint(first, x == 11), UnsatisfiableConstraint);
  repeated.updateVariables();
  EXPECT_DOUBLE_EQ(x.value(), 10);
}

TEST_F(SolverTests, ResetForgetsEverythingButValues) {
  solver.addConstraint(x == 5);
  solver.addEditVariable(y, strength::strong);
  solver.suggestValue(y, 9);
  solver.updateVariables();
  solver.reset();

  EXPECT_FALSE(solver.hasEditVariable(y));
  // Reset drops the constraints and leaves the variables alone, so x still shows its last
  // solution.
  EXPECT_DOUBLE_EQ(x.value(), 5);
  solver.addConstraint(x == 8);  // no longer conflicts with x == 5
  EXPECT_DOUBLE_EQ(solved(x), 8);
  // The new system does not mention y, and updating must not touch a variable it does not know.
  EXPECT_DOUBLE_EQ(y.value(), 9);
}

// How far the current values are from satisfying `constraint`.
double violation(const Constraint& constraint) {
  // Constraints are stored as expression op 0, so the sign of the value tells on which side it
  // lies. For x >= 25 with x at 10 the value is -15 and the violation 15.
  const double value = constraint.expression().value();
  switch (constraint.op()) {
    case RelationalOperator::LessOrEqual:
      return std::max(0.0, value);
    case RelationalOperator::GreaterOrEqual:
      return std::max(0.0, -value);
    case RelationalOperator::Equal:
      break;
  }
  return std::abs(value);
}

// Total violation per strength, strongest first; required constraints must all hold.
std::map<double, double, std::greater<>> errorsByStrength(const std::vector<Constraint>& all) {
  std::map<double, double, std::greater<>> errors;
  for (const Constraint& constraint : all) {
    // Required constraints are checked on the spot and stay out of the map. The check is
    // non-fatal, so one broken constraint does not hide the others.
    if (constraint.isRequired()) {
      EXPECT_LT(violation(constraint), 1e-6) << constraint.toString();
    } else {
      // The entry is created even when the violation is 0. The same list of constraints therefore
      // gives the same keys for any values, and two results can be walked side by side.
      errors[constraint.strength()] += violation(constraint);
    }
  }
  return errors;
}

// Random additions, removals and suggestions, each followed by a check that the incrementally
// maintained solution is as good, level by level, as solving the same constraints afresh.
TEST(SolverRandomTests, IncrementalChangesMatchSolvingFromScratch) {
  // A fixed seed makes a failure repeatable with the same standard library; the distribution's
  // mapping may differ between libraries.
  std::mt19937 random(20240517);
  // Returns 0 to count - 1. The count must be at least 1, since the distribution needs a non-empty
  // range; hence the checks for an empty list before an index is picked.
  auto pick = [&](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
  const std::vector<Variable> variables = {Variable("a"), Variable("b"), Variable("c"),
                                           Variable("d"), Variable("e")};
  const std::vector<double> strengths = {strength::required, fromLayoutPriority(999),
                                         fromLayoutPriority(750), fromLayoutPriority(250),
                                         strength::weak};
  const double editStrength = fromLayoutPriority(500);
  // Mirrors the last suggestion for each edit variable. It has to change together with the solver,
  // because both the check and the fresh solver are built from it.
  std::vector<double> suggestions = {0, 0};

  Solver solver;
  std::vector<Constraint> active;
  for (int edit = 0; edit < 2; ++edit) solver.addEditVariable(variables[edit], editStrength);

  for (int step = 0; step < 1000; ++step) {
    SCOPED_TRACE(step);
    // Of ten outcomes four add, four remove and two suggest. With nothing to remove, the removal
    // outcomes fall through to a suggestion.
    const int action = pick(10);
    if (action < 4) {
      Expression expression(pick(41) - 20);
      // Counts down to and including 0, so there are one to three terms. Coefficients run from -2
      // to 2 and a variable may repeat, so terms can vanish or cancel and leave a constraint
      // without variables.
      for (int term = pick(3); term >= 0; --term) {
        expression = expression + (pick(5) - 2) * variables[pick(variables.size())];
      }
      const Constraint constraint(expression, static_cast<RelationalOperator>(pick(3)),
                                  strengths[pick(strengths.size())]);
      // Needed before recording: the variables still hold what the fresh solver of the previous
      // step wrote, not this solver's solution.
      solver.updateVariables();
      std::vector<double> before;
      for (const Variable& variable : variables) before.push_back(variable.value());
      try {
        solver.addConstraint(constraint);
        // Reached only when the addition succeeded, so the list matches the solver's contents
        // exactly.
        active.push_back(constraint);
      } catch (const UnsatisfiableConstraint&) {
        // Anything below required can be violated at a cost, so it must never be refused.
        EXPECT_TRUE(constraint.isRequired());
        solver.updateVariables();
        for (std::size_t i = 0; i < variables.size(); ++i) {
          EXPECT_EQ(variables[i].value(), before[i]);
        }
      }
    } else if (action < 8 && !active.empty()) {
      const std::size_t index = pick(active.size());
      solver.removeConstraint(active[index]);
      active.erase(active.begin() + index);
    } else {
      const int edit = pick(2);
      suggestions[edit] = pick(201) - 100;
      solver.suggestValue(variables[edit], suggestions[edit]);
    }

    // Expresses the edits as ordinary equalities, variable - suggestion == 0, so that their errors
    // are counted at their own strength too.
    std::vector<Constraint> withEdits = active;
    for (int edit = 0; edit < 2; ++edit) {
      withEdits.push_back(
          Constraint(variables[edit] - suggestions[edit], RelationalOperator::Equal, editStrength));
    }
    solver.updateVariables();
    // Must be taken before the fresh solver updates: both solvers write to the same variables, and
    // the measurement reads whatever they hold at that moment.
    const auto incremental = errorsByStrength(withEdits);

    Solver fresh;
    for (const Constraint& constraint : active) fresh.addConstraint(constraint);
    for (int edit = 0; edit < 2; ++edit) {
      fresh.addEditVariable(variables[edit], editStrength);
      fresh.suggestValue(variables[edit], suggestions[edit]);
    }
    fresh.updateVariables();
    // Compares errors rather than values, because equally good solutions may place the variables
    // differently.
    const auto scratch = errorsByStrength(withEdits);

    // Fatal, because the loop tests only the first iterator against its end and would run past the
    // shorter map.
    ASSERT_EQ(incremental.size(), scratch.size());
    for (auto mine = incremental.begin(), theirs = scratch.begin(); mine != incremental.end();
         ++mine, ++theirs) {
      ASSERT_NEAR(mine->second, theirs->second, 1e-6) << "at strength " << mine->first;
    }
  }
}

// Random systems whose coefficients round (0.1, 0.7, 12.5...), so that the tableau's rows carry
// what their pivots left: every required equality held, said once more as it is or scaled, is
// accepted and changes nothing.
TEST(SolverRandomTests, HeldEqualitiesSaidAgainAreAcceptedWhateverTheirRounding) {
  // Values such as 0.1, 0.3 and 0.7 have no exact binary form, so products and quotients of them
  // leave small remainders.
  const std::vector<double> coefficients = {0.1, 0.3, 0.7, 1.5, 2, -1, -0.25, 3.7, 12.5};
  const std::vector<double> strengths = {strength::required, strength::strong, strength::medium,
                                         strength::weak};
  for (unsigned seed = 1; seed <= 110; ++seed) {
    std::mt19937 random(seed);
    auto pick = [&](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
    // Created anew for each seed, so that no value from one run reaches the next.
    const std::vector<Variable> variables = {Variable("a"), Variable("b"), Variable("c"),
                                             Variable("d"), Variable("e"), Variable("f")};
    Solver solver;
    std::vector<Constraint> active;
    for (int edit = 0; edit < 2; ++edit) solver.addEditVariable(variables[edit], strength::medium);
    for (int step = 0; step < 100; ++step) {
      SCOPED_TRACE(testing::Message() << "seed " << seed << " step " << step);
      if (const int action = pick(10); action < 5) {
        Expression expression((pick(2001) - 1000) * 0.37);
        for (int term = pick(4); term >= 0; --term) {
          expression = expression +
                       coefficients[pick(coefficients.size())] * variables[pick(variables.size())];
        }
        const Constraint constraint(expression, static_cast<RelationalOperator>(pick(3)),
                                    strengths[pick(strengths.size())]);
        // A refused constraint is simply not recorded. Random equalities often contradict each
        // other, and that is no failure here.
        try {
          solver.addConstraint(constraint);
          active.push_back(constraint);
        } catch (const UnsatisfiableConstraint&) {
        }
      } else if (action < 8 && !active.empty()) {
        const std::size_t index = pick(active.size());
        solver.removeConstraint(active[index]);
        active.erase(active.begin() + index);
      } else {
        solver.suggestValue(variables[pick(2)], (pick(2001) - 1000) * 1.3);
      }
      solver.updateVariables();
      std::vector<double> before;
      for (const Variable& variable : variables) before.push_back(variable.value());
      for (const Constraint& held : active) {
        // Other constraints do not qualify: a preference may be violated at the moment, and saying
        // it again as a required equality could be a true contradiction.
        if (!held.isRequired() || held.op() != RelationalOperator::Equal) continue;
        for (const double scale : {1.0, 2.0, -0.5, 0.7}) {
          const Constraint again(held.expression() * scale, RelationalOperator::Equal);
          ASSERT_NO_THROW(solver.addConstraint(again)) << held.toString() << " times " << scale;
          // Taken out at once, so each scale meets the equality under the same set of constraints.
          solver.removeConstraint(again);
        }
      }
      solver.updateVariables();
      for (std::size_t i = 0; i < variables.size(); ++i) {
        // The allowance grows with the value: about 1e-6 near 0 and 1e-3 near 1000. Adding and
        // removing the copies may cost some rounding but must not lead to another solution.
        EXPECT_NEAR(variables[i].value(), before[i], 1e-6 * (1 + std::abs(before[i])));
      }
    }
  }
}

// Constants of random constraints replaced in place, each replacement followed by the same
// check against solving afresh; a replacement that cannot hold leaves everything as it was.
TEST(SolverRandomTests, ReplacedConstantsMatchSolvingFromScratch) {
  std::mt19937 random(20250611);
  auto pick = [&](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
  const std::vector<Variable> variables = {Variable("a"), Variable("b"), Variable("c"),
                                           Variable("d")};
  const std::vector<double> strengths = {strength::required, fromLayoutPriority(999),
                                         fromLayoutPriority(750), fromLayoutPriority(250),
                                         strength::weak};
  auto randomConstraint = [&](double constant, const Expression* terms, RelationalOperator op,
                              double strength) {
    Expression expression(constant);
    if (terms) {
      // Copies the old constant along with the terms, so the new constant has to be set
      // afterwards.
      expression = *terms;
      expression.constant = constant;
    } else {
      for (int term = pick(3); term >= 0; --term) {
        expression = expression + (pick(5) - 2) * variables[pick(variables.size())];
      }
    }
    return Constraint(expression, op, strength);
  };
  auto addRandom = [&](Solver& solver, std::vector<Constraint>& active) {
    const Constraint constraint =
        randomConstraint(pick(41) - 20, nullptr, static_cast<RelationalOperator>(pick(3)),
                         strengths[pick(strengths.size())]);
    try {
      solver.addConstraint(constraint);
      active.push_back(constraint);
    } catch (const UnsatisfiableConstraint&) {
    }
  };

  for (int round = 0; round < 120; ++round) {
    Solver solver;
    std::vector<Constraint> active;
    // Twelve attempts, not twelve constraints: refused ones are dropped, and the list may even
    // stay empty, which the loop condition below allows for.
    for (int i = 0; i < 12; ++i) addRandom(solver, active);
    for (int step = 0; step < 60 && !active.empty(); ++step) {
      SCOPED_TRACE(testing::Message() << "round " << round << " step " << step);
      // Now and then a constraint goes or comes, so that the replacements meet tableaus that
      // removals pivoted (variables left parametric among them).
      if (const int action = pick(10); action < 2) {
        const std::size_t index = pick(active.size());
        solver.removeConstraint(active[index]);
        active.erase(active.begin() + index);
        // The removal may have taken the last constraint, and picking an index from an empty list
        // is not allowed.
        if (active.empty()) break;
      } else if (action < 4) {
        addRandom(solver, active);
      }
      const std::size_t index = pick(active.size());
      // A reference into the list, taken after the removals and additions above because those can
      // move its elements. Once the replacement is stored in this slot, `old` refers to it, so the
      // former constraint is used only before that or after a refusal.
      const Constraint& old = active[index];
      // Keeps terms, operator and strength and draws a constant from -40 to 40, wider than the -20
      // to 20 of the originals, so that refusals occur as well.
      const Constraint replacement =
          randomConstraint(pick(81) - 40, &old.expression(), old.op(), old.strength());
      solver.updateVariables();
      std::vector<double> before;
      for (const Variable& variable : variables) before.push_back(variable.value());
      try {
        solver.replaceConstraint(old, replacement);
        active[index] = replacement;
      } catch (const UnsatisfiableConstraint&) {
        EXPECT_TRUE(replacement.isRequired());
        EXPECT_TRUE(solver.hasConstraint(old));
        solver.updateVariables();
        for (std::size_t i = 0; i < variables.size(); ++i) {
          EXPECT_NEAR(variables[i].value(), before[i], 1e-9);
        }
        // It cannot hold with the others: solving afresh says so too.
        Solver fresh;
        // Any refused addition counts, not just that of the replacement: in a contradictory set,
        // the order decides which constraint is the one that no longer fits.
        bool holds = true;
        for (std::size_t i = 0; i < active.size(); ++i) {
          try {
            fresh.addConstraint(i == index ? replacement : active[i]);
          } catch (const UnsatisfiableConstraint&) {
            holds = false;
          }
        }
        EXPECT_FALSE(holds);
      }

      solver.updateVariables();
      // As above, measured before the fresh solver overwrites the shared variables. There are no
      // edit variables here, so the active list is the whole system.
      const auto incremental = errorsByStrength(active);
      Solver fresh;
      for (const Constraint& constraint : active) fresh.addConstraint(constraint);
      fresh.updateVariables();
      const auto scratch = errorsByStrength(active);
      ASSERT_EQ(incremental.size(), scratch.size());
      for (auto mine = incremental.begin(), theirs = scratch.begin(); mine != incremental.end();
           ++mine, ++theirs) {
        ASSERT_NEAR(mine->second, theirs->second, 1e-6) << "at strength " << mine->first;
      }
    }
  }
}

}  // namespace
}  // namespace cassowary
