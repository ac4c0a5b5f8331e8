/*
 * Evaluates, prints and combines linear expressions. Subtraction, negation and division all reduce
 * to addition and scaling, so terms and constant always change together.
 */
#include "Platform/Layout/Expression.h"

#include <cmath>
#include <sstream>

namespace cassowary {

double Expression::value() const {
  double result = constant;
  for (const Term& term : terms) result += term.value();
  return result;
}

std::string Expression::toString() const {
  std::ostringstream out;
  bool first = true;
  // The first number gets only a minus, if negative; later ones get a spaced sign. Magnitudes are
  // then written unsigned: -1 * x plus 5 gives "-x + 5".
  auto writeSign = [&](double number) {
    if (first) {
      if (number < 0) out << '-';
    } else {
      out << (number < 0 ? " - " : " + ");
    }
    first = false;
  };
  for (const Term& term : terms) {
    writeSign(term.coefficient);
    const double magnitude = std::abs(term.coefficient);
    if (magnitude != 1.0) out << magnitude << " * ";
    out << (term.variable.name().empty() ? "<unnamed>" : term.variable.name());
  }
  // A zero constant is printed only when there are no terms, so an empty expression reads "0".
  if (constant != 0.0 || first) {
    writeSign(constant);
    out << std::abs(constant);
  }
  return out.str();
}

// Terms are appended without merging: x + x holds two terms, each with coefficient 1.
Expression operator+(Expression lhs, const Expression& rhs) {
  lhs.terms.insert(lhs.terms.end(), rhs.terms.begin(), rhs.terms.end());
  lhs.constant += rhs.constant;
  return lhs;
}

Expression operator-(Expression lhs, const Expression& rhs) {
  // Negating the right side flips its constant too: x - (y - 3) becomes x - y + 3.
  return std::move(lhs) + -rhs;
}

Expression operator-(Expression expression) {
  return std::move(expression) * -1.0;
}

Expression operator*(Expression expression, double factor) {
  for (Term& term : expression.terms) term.coefficient *= factor;
  expression.constant *= factor;
  return expression;
}

Expression operator*(double factor, Expression expression) {
  return std::move(expression) * factor;
}

Expression operator/(Expression expression, double divisor) {
  return std::move(expression) * (1.0 / divisor);
}

}  // namespace cassowary
