#pragma once

#include <memory>
#include <string>

namespace cassowary {

// A quantity the solver finds a value for. Copies are handles to the same variable: a value
// written by Solver::updateVariables() is seen through every copy.
//
// Variables deliberately have no `==` of their own: `x == y` builds a Constraint (see
// Constraint.h). Use isSameAs() to compare identities.
class Variable {
 public:
  explicit Variable(std::string name = {});

  const std::string& name() const { return data_->name; }
  double value() const { return data_->value; }
  void setValue(double value) { data_->value = value; }

  bool isSameAs(const Variable& other) const { return data_ == other.data_; }

 private:
  friend class Solver;

  struct Data {
    std::string name;
    double value = 0.0;
  };

  // Stable identity used by the solver's tables.
  const void* key() const { return data_.get(); }

  std::shared_ptr<Data> data_;
};

}  // namespace cassowary
