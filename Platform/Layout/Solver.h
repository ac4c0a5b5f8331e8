#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Platform/Layout/Constraint.h"
#include "Platform/Layout/NodePool.h"
#include "Platform/Layout/Row.h"
#include "Platform/Layout/SolverError.h"
#include "Platform/Layout/Strength.h"
#include "Platform/Layout/Variable.h"

namespace cassowary {

// An incremental Cassowary solver (Badros, Borning & Stuckey): a simplex tableau kept optimal
// as constraints come and go, with a dual simplex step to follow edit-variable suggestions.
//
// Usage:
//   solver.addConstraint(left == 0);
//   solver.addConstraint(right >= left + 100);
//   solver.addEditVariable(right, strength::strong);
//   solver.suggestValue(right, 320);
//   solver.updateVariables();  // left.value() == 0, right.value() == 320
//
// Constraints are immutable. To change a constraint's constant, replace it (replaceConstraint)
// by one built the same way with the new constant: the solver moves the constant in place,
// much as it follows a suggested value. Anything else about a constraint changes by removing
// it and adding another. A value that changes continuously and is only a preference (a window
// width, a drag position) is better held by an edit variable: suggestValue() is the cheapest
// change the solver can make.
//
// Every failed call throws a SolverError subclass and leaves the solver exactly as it was.
// Not thread-safe: use a solver from one thread at a time.
class Solver {
 public:
  Solver() = default;
  Solver(const Solver&) = delete;
  Solver& operator=(const Solver&) = delete;
  Solver(Solver&&) = default;
  Solver& operator=(Solver&&) = default;

  // Throws DuplicateConstraint, or UnsatisfiableConstraint when a required constraint cannot
  // hold together with the required constraints already added.
  void addConstraint(const Constraint& constraint);
  // Throws UnknownConstraint.
  void removeConstraint(const Constraint& constraint);
  bool hasConstraint(const Constraint& constraint) const;
  // Puts `replacement` in the place of `constraint`. When the two differ only in their constant
  // (the same terms, operator and strength) the tableau's constants are moved and a dual
  // simplex pass follows, which costs far less than a removal and an addition; for a
  // constraint that is not required (a view's hugging or compression resistance) it is the
  // same change as a suggested value. Otherwise it is a removal and an addition.
  // Throws UnknownConstraint, DuplicateConstraint, or UnsatisfiableConstraint (with
  // `constraint` in place again) when the replacement cannot hold together with the required
  // constraints.
  void replaceConstraint(const Constraint& constraint, const Constraint& replacement);

  // Makes `variable` follow suggestValue() at `strength`; until the first suggestion it holds
  // the value it has now. Throws DuplicateEditVariable, or BadRequiredStrength for `required`.
  void addEditVariable(const Variable& variable, double strength);
  // Throws UnknownEditVariable.
  void removeEditVariable(const Variable& variable);
  bool hasEditVariable(const Variable& variable) const;
  // Throws UnknownEditVariable.
  void suggestValue(const Variable& variable, double value);

  // Writes the current solution into the variables the constraints use.
  void updateVariables();
  // The same for the variables whose values may have changed since the last update, for a
  // solver that is the only writer of its variables: costs what changed, not the whole system.
  void updateChangedVariables();

  // Forgets every constraint and edit variable. Variables keep their values.
  void reset();

 private:
  // The symbols a constraint added to the tableau: `marker` identifies its row, `other` is the
  // second error symbol of a non-required equality.
  struct Tag {
    Symbol marker;
    Symbol other;
  };

  struct ConstraintEntry {
    Constraint constraint;
    Tag tag;
  };

  struct VariableEntry {
    Variable variable;
    Symbol symbol;
    int uses = 0;  // constraints mentioning the variable, once per term
  };

  struct EditEntry {
    Constraint constraint;
    Tag tag;
    double value;
  };

  // One level of the objective: the summed errors of the constraints at one strength.
  struct Level {
    double strength;
    ObjectiveRow row;
    int constraints = 0;
  };
  // Strongest level first; compared lexicographically.
  using Objective = std::vector<Level>;

  // Rows replaced while adding a constraint that may still fail, so that failure can put them
  // back untouched. Kept from one use to the next: its copies reuse their storage.
  struct Journal {
    struct SavedRow {
      Symbol basic;
      bool present = false;  // whether `basic` had a row, `row`
      Row row;
    };
    bool open = false;
    // The rows as first seen, the first `rowCount` of `rows`; a row may be there twice, the
    // first copy being the one put back.
    std::vector<SavedRow> rows;
    std::size_t rowCount = 0;
    // Which use this is: the slots whose rows it copied are marked with it.
    std::uint32_t generation = 0;
    // What pivots replaced in the objective's levels (by index), in order: the first
    // `objectiveCount` of `objective`.
    std::vector<std::pair<std::size_t, ObjectiveRow::Saved>> objective;
    std::size_t objectiveCount = 0;
    std::size_t infeasibleCount = 0;
    // Constants moved in place (rows otherwise unchanged), as they were.
    struct Constant {
      Symbol basic;
      double constant;
      double scale;
    };
    std::vector<Constant> constants;
  };

  Symbol makeSymbol(Symbol::Kind kind);
  Symbol symbolFor(const Variable& variable, Symbol& created);
  void retainVariables(const Constraint& constraint);
  void releaseVariables(const Constraint& constraint, bool retained);
  Level& levelFor(double strength);

  Row createRow(const Constraint& constraint, Tag& tag, Symbol& newVariable);
  static Symbol chooseSubject(const Row& row, const Tag& tag, Symbol newVariable);
  bool addByDualSimplex(const Row& row, Symbol marker);
  bool addWithArtificialVariable(const Row& row);
  void removeConstraintEffects(const Constraint& constraint, const Tag& tag);

  void substitute(Symbol symbol, const Row& row);
  void substituteInObjective(Symbol symbol, const Row& row);
  void pivot(Symbol entering, Symbol leaving);
  void optimize(const Objective& objective);
  void dualOptimize();
  // False, with the tableau partly pivoted, when a row cannot be made feasible.
  bool tryDualOptimize();
  // Moves `constraint`'s constant by `delta` in place, noting the rows that went infeasible for
  // the dual simplex; false when a required equality no longer holds (nothing is put back: the
  // caller's journal does that).
  bool moveConstant(const Constraint& constraint, const Tag& tag, double delta);
  Symbol enteringSymbol(const Objective& objective);
  // Notes that the objective's coefficients of `row`'s symbols may have changed.
  void suspect(const Row& row);
  Symbol dualEnteringSymbol(const Row& row) const;
  Symbol leavingSymbol(Symbol entering) const;
  Symbol markerLeavingSymbol(Symbol marker) const;

  // The tableau's rows go in and out through these, which keep `columns_` in step.
  Row* findRow(Symbol basic);
  void insertRow(Symbol basic, Row row);
  Row extractRow(Symbol basic);
  void eraseRow(Symbol basic);
  // The slots of the rows that hold `symbol`, made empty where there are none.
  std::vector<std::uint32_t>& columnOf(Symbol symbol);
  static void removeSlot(std::vector<std::uint32_t>& column, std::uint32_t slot);
  void unindex(Symbol symbol, std::uint32_t slot);
  // Notes that the value of `basic` may have changed, for updateVariables().
  void touch(Symbol basic);
  // The slots of the rows that hold `symbol` (none for a basic symbol).
  const std::vector<std::uint32_t>& column(Symbol symbol) const;

  void openJournal();
  void remember(Symbol basic);
  void rollBack();

  std::unordered_map<const void*, ConstraintEntry> constraints_;
  std::unordered_map<const void*, VariableEntry> variables_;
  std::unordered_map<const void*, EditEntry> edits_;
  // The tableau: each row in a slot of its own, which it keeps when a pivot changes its basic
  // symbol, found by its basic symbol.
  struct Slot {
    Symbol basic;
    Row row;
    // The journal's generation that copied the row, if any.
    std::uint32_t journaled = 0;
  };
  // remember() for the row in `slot` (none for a symbol without a row).
  void remember(Symbol basic, Slot* slot);
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> freeSlots_;
  std::unordered_map<Symbol, std::uint32_t, SymbolHash> rows_;
  // For each parametric symbol, the slots of the rows that hold it, so that substituting or
  // moving it touches those rows alone instead of walking the whole tableau.
  std::unordered_map<Symbol, std::vector<std::uint32_t>, SymbolHash> columns_;
  NodePool<decltype(rows_)> rowNodes_;
  NodePool<decltype(columns_)> columnNodes_;
  NodePool<decltype(constraints_)> constraintNodes_;
  Row::Changes changes_;
  // While substitute() runs: the columns of the symbols of the row it puts in.
  std::vector<std::vector<std::uint32_t>*> incoming_;
  // The variables whose values may have changed since updateVariables(), by symbol; all of
  // them when `allTouched_`.
  std::unordered_map<Symbol, Variable, SymbolHash> externals_;
  std::vector<Symbol> touched_;
  bool allTouched_ = true;
  Objective objective_;
  // The symbols whose objective coefficients changed since optimize() last found none to
  // enter: only they can enter now. Every symbol when `allSuspect_`.
  std::vector<Symbol> suspects_;
  bool allSuspect_ = true;
  std::vector<Symbol> infeasibleRows_;
  std::uint32_t lastSymbolId_ = 0;

  // Only while a required constraint is added through an artificial variable.
  Objective* artificial_ = nullptr;
  // Its objective, kept for the next one.
  Objective artificialObjective_;
  // Meanwhile, the substitutions the solver's own objective is still to follow, in order: the
  // first `deferredCount_` (the others keep their storage for the next).
  std::vector<std::pair<Symbol, Row>> deferred_;
  std::size_t deferredCount_ = 0;
  Journal journal_;
  // The symbols that may enter, for an objective other than the solver's own.
  std::vector<Symbol> scanned_;
};

}  // namespace cassowary
