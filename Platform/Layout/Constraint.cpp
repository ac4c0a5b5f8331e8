/*
 * Builds constraints from expressions and compares or prints them. The relational operators move
 * everything to the left side, so a constraint only ever relates one expression to zero. Its data
 * is fixed at construction, which is why changing the strength makes a new constraint with an
 * identity of its own.
 */
#include "Platform/Layout/Constraint.h"

#include <sstream>
#include <utility>

namespace cassowary {

namespace {

const char* symbolFor(RelationalOperator op) {
  switch (op) {
    case RelationalOperator::LessOrEqual:
      return "<=";
    case RelationalOperator::Equal:
      return "==";
    case RelationalOperator::GreaterOrEqual:
      return ">=";
  }
  return "?";
}

std::string describe(double value) {
  // Anything at or above required reads as required; the other names need an exact match, and
  // values in between print as numbers.
  if (value >= strength::required) return "required";
  if (value == strength::strong) return "strong";
  if (value == strength::medium) return "medium";
  if (value == strength::weak) return "weak";
  std::ostringstream out;
  out.precision(12);
  out << "strength " << value;
  return out.str();
}

}  // namespace

Constraint::Constraint(Expression expression, RelationalOperator op, double strength)
    : data_(
          std::make_shared<const Data>(Data{std::move(expression), op, strength::clip(strength)})) {
}

Constraint::Constraint(const Constraint& other, double strength)
    : Constraint(other.expression(), other.op(), strength) {}

std::string Constraint::toString() const {
  return expression().toString() + " " + symbolFor(op()) + " 0 (" + describe(strength()) + ")";
}

// Terms are compared pairwise and coefficients exactly, so x + y does not match y + x. The
// constants are left out: x - 5 >= 0 matches x - 8 >= 0 at equal strength.
bool Constraint::hasSameTermsAs(const Constraint& other) const {
  if (op() != other.op() || strength() != other.strength()) return false;
  const std::vector<Term>& mine = expression().terms;
  const std::vector<Term>& theirs = other.expression().terms;
  if (mine.size() != theirs.size()) return false;
  for (std::size_t i = 0; i < mine.size(); ++i) {
    if (!mine[i].variable.isSameAs(theirs[i].variable) ||
        mine[i].coefficient != theirs[i].coefficient) {
      return false;
    }
  }
  return true;
}

Constraint operator==(const Expression& lhs, const Expression& rhs) {
  // For example, left + 10 == right is stored as left - right + 10 == 0.
  return Constraint(lhs - rhs, RelationalOperator::Equal);
}

Constraint operator<=(const Expression& lhs, const Expression& rhs) {
  return Constraint(lhs - rhs, RelationalOperator::LessOrEqual);
}

Constraint operator>=(const Expression& lhs, const Expression& rhs) {
  return Constraint(lhs - rhs, RelationalOperator::GreaterOrEqual);
}

Constraint operator|(const Constraint& constraint, double strength) {
  return Constraint(constraint, strength);
}

}  // namespace cassowary
