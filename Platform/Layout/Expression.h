#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Platform/Layout/Variable.h"

namespace cassowary {

// `coefficient * variable`.
struct Term {
  Term(Variable variable, double coefficient = 1.0)
      : variable(std::move(variable)), coefficient(coefficient) {}

  double value() const { return coefficient * variable.value(); }

  Variable variable;
  double coefficient;
};

// A linear expression: the sum of its terms plus a constant. A variable may appear in more
// than one term; the solver adds their coefficients up.
//
// Numbers, variables and terms convert to expressions, so the operators below read naturally:
// `x + 2 * y - 10`, `0.5 * (left + right)`.
struct Expression {
  Expression(double constant = 0.0) : constant(constant) {}
  Expression(const Variable& variable) : terms{Term(variable)} {}
  Expression(Term term) : terms{std::move(term)} {}
  Expression(std::vector<Term> terms, double constant = 0.0)
      : terms(std::move(terms)), constant(constant) {}

  // The expression evaluated with the variables' current values.
  double value() const;

  // Readable form for messages, e.g. "2 * width + left - 10".
  std::string toString() const;

  std::vector<Term> terms;
  double constant = 0.0;
};

Expression operator+(Expression lhs, const Expression& rhs);
Expression operator-(Expression lhs, const Expression& rhs);
Expression operator-(Expression expression);
Expression operator*(Expression expression, double factor);
Expression operator*(double factor, Expression expression);
Expression operator/(Expression expression, double divisor);

}  // namespace cassowary
