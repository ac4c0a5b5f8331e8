/*
 * Builds the solver's exceptions: each concrete class supplies a fixed phrase, and one of two
 * intermediate bases appends the constraint's text or the variable's name and keeps the constraint
 * or variable for the catcher.
 */
#include "Platform/Layout/SolverError.h"

#include <utility>

namespace cassowary {

namespace {

// An empty name would leave the message ending in a bare colon, so a placeholder stands in for it.
std::string nameOf(const Variable& variable) {
  return variable.name().empty() ? "<unnamed>" : variable.name();
}

}  // namespace

// The base class is initialised before the member, so the message is built from `constraint`
// before it is moved away.
ConstraintError::ConstraintError(const std::string& message, Constraint constraint)
    : SolverError(message + ": " + constraint.toString()), constraint_(std::move(constraint)) {}

EditVariableError::EditVariableError(const std::string& message, Variable variable)
    : SolverError(message + ": " + nameOf(variable)), variable_(std::move(variable)) {}

UnsatisfiableConstraint::UnsatisfiableConstraint(Constraint constraint)
    : ConstraintError("Unable to satisfy required constraint", std::move(constraint)) {}

DuplicateConstraint::DuplicateConstraint(Constraint constraint)
    : ConstraintError("Constraint already added", std::move(constraint)) {}

UnknownConstraint::UnknownConstraint(Constraint constraint)
    : ConstraintError("Unknown constraint", std::move(constraint)) {}

DuplicateEditVariable::DuplicateEditVariable(Variable variable)
    : EditVariableError("Edit variable already added", std::move(variable)) {}

UnknownEditVariable::UnknownEditVariable(Variable variable)
    : EditVariableError("Unknown edit variable", std::move(variable)) {}

BadRequiredStrength::BadRequiredStrength(Variable variable)
    : EditVariableError("Edit variable cannot have required strength", std::move(variable)) {}

}  // namespace cassowary
