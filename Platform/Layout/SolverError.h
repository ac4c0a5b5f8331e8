#pragma once

#include <stdexcept>
#include <string>

#include "Platform/Layout/Constraint.h"
#include "Platform/Layout/Variable.h"

namespace cassowary {

// Base of every error the solver throws; a failed call leaves the solver as it was.
class SolverError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Errors about one constraint carry it, and name it in their message.
class ConstraintError : public SolverError {
 public:
  ConstraintError(const std::string& message, Constraint constraint);
  const Constraint& constraint() const { return constraint_; }

 private:
  Constraint constraint_;
};

// Errors about one edit variable carry it, and name it in their message.
class EditVariableError : public SolverError {
 public:
  EditVariableError(const std::string& message, Variable variable);
  const Variable& variable() const { return variable_; }

 private:
  Variable variable_;
};

// A required constraint conflicts with the required constraints already in the solver.
class UnsatisfiableConstraint : public ConstraintError {
 public:
  explicit UnsatisfiableConstraint(Constraint constraint);
};

// The constraint is already in the solver.
class DuplicateConstraint : public ConstraintError {
 public:
  explicit DuplicateConstraint(Constraint constraint);
};

// The constraint is not in the solver.
class UnknownConstraint : public ConstraintError {
 public:
  explicit UnknownConstraint(Constraint constraint);
};

// The variable is already an edit variable.
class DuplicateEditVariable : public EditVariableError {
 public:
  explicit DuplicateEditVariable(Variable variable);
};

// The variable is not an edit variable.
class UnknownEditVariable : public EditVariableError {
 public:
  explicit UnknownEditVariable(Variable variable);
};

// Edit variables cannot be required: a suggestion must be able to give way.
class BadRequiredStrength : public EditVariableError {
 public:
  explicit BadRequiredStrength(Variable variable);
};

// The tableau reached a state the algorithm rules out; a bug, never bad input.
class InternalSolverError : public SolverError {
 public:
  using SolverError::SolverError;
};

}  // namespace cassowary
