#pragma once

#include <memory>
#include <string>

#include "Platform/Layout/Expression.h"
#include "Platform/Layout/Strength.h"

namespace cassowary {

enum class RelationalOperator { LessOrEqual, Equal, GreaterOrEqual };

// `expression <op> 0` held at a strength. Constraints are immutable handles: copies refer to
// the same constraint, and the solver knows a constraint by that identity. Two constraints
// built from equal expressions are still two constraints.
class Constraint {
 public:
  Constraint(Expression expression, RelationalOperator op, double strength = strength::required);
  // A new constraint with `other`'s expression and operator at another strength.
  Constraint(const Constraint& other, double strength);
  Constraint(const Constraint&) = default;
  Constraint& operator=(const Constraint&) = default;

  const Expression& expression() const { return data_->expression; }
  RelationalOperator op() const { return data_->op; }
  double strength() const { return data_->strength; }
  bool isRequired() const { return data_->strength >= strength::required; }

  // Readable form for messages, e.g. "right - left - 100 >= 0 (strength 750000000)".
  std::string toString() const;

  // Whether `other` says the same but for its constant: the same terms in the same order,
  // operator and strength.
  bool hasSameTermsAs(const Constraint& other) const;

  // Identity, not structure.
  friend bool operator==(const Constraint& lhs, const Constraint& rhs) {
    return lhs.data_ == rhs.data_;
  }

 private:
  friend class Solver;

  struct Data {
    Expression expression;
    RelationalOperator op;
    double strength;
  };

  const void* key() const { return data_.get(); }

  std::shared_ptr<const Data> data_;
};

// `lhs <op> rhs`, as a required constraint on `lhs - rhs`.
Constraint operator==(const Expression& lhs, const Expression& rhs);
Constraint operator<=(const Expression& lhs, const Expression& rhs);
Constraint operator>=(const Expression& lhs, const Expression& rhs);

// The same relation at another strength: `(left == 0) | strength::weak` (the parentheses
// keep the compiler from warning about precedence).
Constraint operator|(const Constraint& constraint, double strength);

}  // namespace cassowary
