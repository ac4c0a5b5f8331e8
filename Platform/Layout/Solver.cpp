#include "Platform/Layout/Solver.h"

#include <algorithm>
#include <limits>

namespace cassowary {

namespace {

bool allDummies(const Row& row) {
  return std::all_of(row.cells().begin(), row.cells().end(),
                     [](const Row::Cell& cell) { return cell.symbol.isDummy(); });
}

Symbol anyPivotableSymbol(const Row& row) {
  for (const Row::Cell& cell : row.cells()) {
    if (cell.symbol.isPivotable()) return cell.symbol;
  }
  return {};
}

}  // namespace

// Constraints

void Solver::addConstraint(const Constraint& constraint) {
  if (constraints_.contains(constraint.key())) throw DuplicateConstraint(constraint);

  Tag tag;
  Symbol newVariable;
  Row row = createRow(constraint, tag, newVariable);
  Symbol subject = chooseSubject(row, tag, newVariable);

  if (!subject.valid() && allDummies(row)) {
    // Only required equalities are left in the row: it either repeats what they say
    // already, or contradicts them.
    if (!row.constantNearZero()) {
      releaseVariables(constraint, false);
      throw UnsatisfiableConstraint(constraint);
    }
    subject = tag.marker;
  }

  if (subject.valid()) {
    row.solveFor(subject);
    substitute(subject, row);
    insertRow(subject, std::move(row));
  } else if (!addByDualSimplex(row, tag.marker) && !addWithArtificialVariable(row)) {
    releaseVariables(constraint, false);
    throw UnsatisfiableConstraint(constraint);
  }

  constraintNodes_.emplace(constraints_, constraint.key(), ConstraintEntry{constraint, tag});
  retainVariables(constraint);
  optimize(objective_);
  infeasibleRows_.clear();
}

void Solver::removeConstraint(const Constraint& constraint) {
  auto entry = constraints_.find(constraint.key());
  if (entry == constraints_.end()) throw UnknownConstraint(constraint);
  const Tag tag = entry->second.tag;
  constraintNodes_.erase(constraints_, entry);

  removeConstraintEffects(constraint, tag);

  // Dropping the marker's row drops the constraint; if the marker is parametric, pivot it
  // into the basis first.
  if (rows_.contains(tag.marker)) {
    eraseRow(tag.marker);
  } else if (const Symbol leaving = markerLeavingSymbol(tag.marker); leaving.valid()) {
    Row row = extractRow(leaving);
    row.solveFor(leaving, tag.marker);
    substitute(tag.marker, row);
  }

  optimize(objective_);
  infeasibleRows_.clear();
  releaseVariables(constraint, true);
}

bool Solver::hasConstraint(const Constraint& constraint) const {
  return constraints_.contains(constraint.key());
}

void Solver::replaceConstraint(const Constraint& constraint, const Constraint& replacement) {
  auto entry = constraints_.find(constraint.key());
  if (entry == constraints_.end()) throw UnknownConstraint(constraint);
  if (constraint == replacement) return;
  if (constraints_.contains(replacement.key())) throw DuplicateConstraint(replacement);

  if (constraint.hasSameTermsAs(replacement)) {
    const Tag tag = entry->second.tag;
    const double delta = replacement.expression().constant - constraint.expression().constant;
    auto rekey = [&] {
      auto node = constraints_.extract(entry);
      node.key() = replacement.key();
      node.mapped().constraint = replacement;
      constraints_.insert(std::move(node));
    };
    if (delta == 0.0) {
      rekey();
      return;
    }
    // A constraint that is not required only moves its error: whatever the others say, the
    // tableau can follow, as it follows a suggested value, and nothing needs keeping in case it
    // fails. (Only the rows of variables hold variables as parametric symbols, and the dual
    // simplex never starts from those: a row it cannot make feasible proves the moved system
    // infeasible.) A required one may fail; its journal keeps the moved constants, and copies
    // of rows only if a pivot follows.
    if (!constraint.isRequired()) {
      moveConstant(constraint, tag, delta);
      dualOptimize();
      rekey();
      return;
    }
    openJournal();
    if (moveConstant(constraint, tag, delta) && tryDualOptimize()) {
      journal_.open = false;
      rekey();
      return;
    }
    // A row of required equalities no longer holds, or a row cannot come back to 0 or above
    // with its symbols at 0 or above: the replacement cannot hold with the required constraints.
    rollBack();
    throw UnsatisfiableConstraint(replacement);
  }
  removeConstraint(constraint);
  try {
    addConstraint(replacement);
  } catch (const UnsatisfiableConstraint&) {
    addConstraint(constraint);
    throw;
  }
}

// The constraint's row was `expression + sign * marker (+ ...) == 0`. Moving the expression's
// constant by delta is the same as moving the marker by sign * delta: the rows where the marker
// is parametric move by their coefficient times that, or its own row (when basic) by the
// opposite. Rows that go negative are made feasible again by the dual simplex; a dummy row
// that leaves 0 means a required equality no longer holds.
bool Solver::moveConstant(const Constraint& constraint, const Tag& tag, double delta) {
  double sign = 1.0;
  switch (constraint.op()) {
    case RelationalOperator::LessOrEqual:
      break;
    case RelationalOperator::GreaterOrEqual:
      sign = -1.0;
      break;
    case RelationalOperator::Equal:
      if (!constraint.isRequired()) sign = -1.0;
      break;
  }
  const double shift = sign * delta;
  Journal* const journal = journal_.open ? &journal_ : nullptr;
  auto move = [&](Symbol basic, Row& row, double by) {
    if (journal) journal->constants.push_back({basic, row.constant(), row.scale()});
    touch(basic);
    const double constant = row.add(by);
    if (basic.isDummy()) return nearZero(constant);
    if (constant < 0.0 && !basic.isExternal()) infeasibleRows_.push_back(basic);
    return true;
  };
  if (Row* row = findRow(tag.marker)) return move(tag.marker, *row, -shift);
  // The second error symbol stands in the row with the opposite sign: moving it the other way
  // does the same, in its own row alone when it is basic.
  if (tag.other.valid()) {
    if (Row* row = findRow(tag.other)) return move(tag.other, *row, shift);
  }
  // The loop of a list's many rows, written out.
  for (const std::uint32_t slot : column(tag.marker)) {
    Slot& entry = slots_[slot];
    if (journal)
      journal->constants.push_back({entry.basic, entry.row.constant(), entry.row.scale()});
    touch(entry.basic);
    const double constant = entry.row.add(entry.row.coefficientFor(tag.marker) * shift);
    if (entry.basic.isDummy()) {
      if (!nearZero(constant)) return false;
    } else if (constant < 0.0 && !entry.basic.isExternal()) {
      infeasibleRows_.push_back(entry.basic);
    }
  }
  return true;
}

// Edit variables

void Solver::addEditVariable(const Variable& variable, double strength) {
  if (edits_.contains(variable.key())) throw DuplicateEditVariable(variable);
  strength = strength::clip(strength);
  if (strength >= strength::required) throw BadRequiredStrength(variable);

  const double value = variable.value();
  Constraint constraint(Expression(variable) - value, RelationalOperator::Equal, strength);
  addConstraint(constraint);
  const Tag tag = constraints_.at(constraint.key()).tag;
  edits_.emplace(variable.key(), EditEntry{std::move(constraint), tag, value});
}

void Solver::removeEditVariable(const Variable& variable) {
  auto edit = edits_.find(variable.key());
  if (edit == edits_.end()) throw UnknownEditVariable(variable);
  removeConstraint(edit->second.constraint);
  edits_.erase(edit);
}

bool Solver::hasEditVariable(const Variable& variable) const {
  return edits_.contains(variable.key());
}

void Solver::suggestValue(const Variable& variable, double value) {
  auto edit = edits_.find(variable.key());
  if (edit == edits_.end()) throw UnknownEditVariable(variable);

  const double delta = value - edit->second.value;
  edit->second.value = value;
  // The edit constraint is `variable - value == 0`: its constant moves by -delta.
  moveConstant(edit->second.constraint, edit->second.tag, -delta);
  dualOptimize();
}

// Results

void Solver::updateVariables() {
  allTouched_ = true;
  updateChangedVariables();
}

void Solver::updateChangedVariables() {
  auto update = [this](Symbol symbol, Variable& variable) {
    const auto row = rows_.find(symbol);
    // Adding 0.0 turns a -0 into 0.
    variable.setValue((row == rows_.end() ? 0.0 : slots_[row->second].row.constant()) + 0.0);
  };
  if (allTouched_) {
    for (auto& [key, entry] : variables_) update(entry.symbol, entry.variable);
  } else {
    for (const Symbol symbol : touched_) {
      if (auto variable = externals_.find(symbol); variable != externals_.end()) {
        update(symbol, variable->second);
      }
    }
  }
  touched_.clear();
  allTouched_ = false;
}

void Solver::touch(Symbol basic) {
  if (!basic.isExternal() || allTouched_) return;
  touched_.push_back(basic);
  // Past a point, walking every variable costs less than the list.
  if (touched_.size() > 2 * variables_.size() + 64) {
    touched_.clear();
    allTouched_ = true;
  }
}

void Solver::reset() {
  constraints_.clear();
  variables_.clear();
  externals_.clear();
  touched_.clear();
  allTouched_ = true;
  edits_.clear();
  rows_.clear();
  slots_.clear();
  freeSlots_.clear();
  columns_.clear();
  objective_.clear();
  suspects_.clear();
  allSuspect_ = true;
  infeasibleRows_.clear();
  lastSymbolId_ = 0;
}

// Building rows

Symbol Solver::makeSymbol(Symbol::Kind kind) {
  return Symbol{++lastSymbolId_, kind};
}

Symbol Solver::symbolFor(const Variable& variable, Symbol& created) {
  auto entry = variables_.find(variable.key());
  if (entry == variables_.end()) {
    created = makeSymbol(Symbol::Kind::External);
    entry = variables_.emplace(variable.key(), VariableEntry{variable, created, 0}).first;
    externals_.emplace(created, variable);
    touch(created);
  }
  return entry->second.symbol;
}

void Solver::retainVariables(const Constraint& constraint) {
  for (const Term& term : constraint.expression().terms) {
    ++variables_.at(term.variable.key()).uses;
  }
}

void Solver::releaseVariables(const Constraint& constraint, bool retained) {
  for (const Term& term : constraint.expression().terms) {
    auto entry = variables_.find(term.variable.key());
    if (entry == variables_.end()) continue;  // a repeated term already released it
    if (retained) --entry->second.uses;
    if (entry->second.uses == 0) {
      eraseRow(entry->second.symbol);
      externals_.erase(entry->second.symbol);
      variables_.erase(entry);
    }
  }
}

Solver::Level& Solver::levelFor(double strength) {
  auto level = std::find_if(objective_.begin(), objective_.end(),
                            [&](const Level& candidate) { return candidate.strength <= strength; });
  if (level != objective_.end() && level->strength == strength) return *level;
  return *objective_.insert(level, Level{strength, ObjectiveRow(), 0});
}

// The constraint as a row equal to 0, written in parametric symbols, with a non-negative
// constant:
//   expression <= 0  ->  expression + slack (- error) == 0
//   expression >= 0  ->  expression - slack (+ error) == 0
//   expression == 0  ->  expression + dummy == 0, or expression - plus + minus == 0
// Error symbols go into the objective level of the constraint's strength. `newVariable` is set
// to a variable the solver meets for the first time, if any.
Row Solver::createRow(const Constraint& constraint, Tag& tag, Symbol& newVariable) {
  const Expression& expression = constraint.expression();
  Row row(expression.constant);
  for (const Term& term : expression.terms) {
    const Symbol symbol = symbolFor(term.variable, newVariable);
    if (const Row* basic = findRow(symbol)) {
      row.insertValueOf(*basic, term.coefficient);
    } else {
      row.insert(symbol, term.coefficient);
    }
  }

  const bool required = constraint.isRequired();
  Level* level = required ? nullptr : &levelFor(constraint.strength());
  switch (constraint.op()) {
    case RelationalOperator::LessOrEqual:
    case RelationalOperator::GreaterOrEqual: {
      const double sign = constraint.op() == RelationalOperator::LessOrEqual ? 1.0 : -1.0;
      tag.marker = makeSymbol(Symbol::Kind::Slack);
      row.insert(tag.marker, sign);
      if (level) {
        tag.other = makeSymbol(Symbol::Kind::Error);
        row.insert(tag.other, -sign);
        level->row.insert(tag.other);
      }
      break;
    }
    case RelationalOperator::Equal:
      if (level) {
        tag.marker = makeSymbol(Symbol::Kind::Error);
        tag.other = makeSymbol(Symbol::Kind::Error);
        row.insert(tag.marker, -1.0);
        row.insert(tag.other, 1.0);
        level->row.insert(tag.marker);
        level->row.insert(tag.other);
      } else {
        tag.marker = makeSymbol(Symbol::Kind::Dummy);
        row.insert(tag.marker);
      }
      break;
  }
  if (level) ++level->constraints;

  if (row.constant() < 0.0) row.reverseSign();
  return row;
}

// The symbol to make basic for a new row: an external variable if there is one, else the
// constraint's own slack or error symbol if solving for it keeps the row feasible. A variable
// new to the tableau is the best pick: no other row mentions it, so substituting it is free,
// where solving for a widely used variable would rewrite every row that uses it.
Symbol Solver::chooseSubject(const Row& row, const Tag& tag, Symbol newVariable) {
  if (newVariable.valid() && row.contains(newVariable)) return newVariable;
  for (const Row::Cell& cell : row.cells()) {
    if (cell.symbol.isExternal()) return cell.symbol;
  }
  for (const Symbol symbol : {tag.marker, tag.other}) {
    if (symbol.isPivotable() && row.coefficientFor(symbol) < 0.0) return symbol;
  }
  return {};
}

// A required inequality that the current solution breaks: its row has no subject but its own
// slack, which would come out negative. Made the slack's row all the same, it is one infeasible
// row of an optimal tableau, which the dual simplex makes feasible while the objective stays
// optimal: fewer pivots than an artificial symbol minimised and the objective optimised again
// after it. False, with everything put back, when the dual simplex finds no way; an
// unrestricted variable among the row's parametric symbols can be that reason, so the caller
// lets the artificial symbol decide.
bool Solver::addByDualSimplex(const Row& row, Symbol marker) {
  if (marker.kind != Symbol::Kind::Slack) return false;
  openJournal();
  remember(marker);
  Row slack = row;
  slack.solveFor(marker);
  insertRow(marker, std::move(slack));
  infeasibleRows_.push_back(marker);
  if (!tryDualOptimize()) {
    rollBack();
    return false;
  }
  journal_.open = false;
  return true;
}

// Adds `row` as the value of a new artificial symbol and minimises that symbol. The constraint
// holds if it reaches 0; otherwise every row touched is put back as it was.
bool Solver::addWithArtificialVariable(const Row& row) {
  const Symbol artificial = makeSymbol(Symbol::Kind::Slack);
  openJournal();
  remember(artificial);
  insertRow(artificial, row);

  Objective& objective = artificialObjective_;
  if (objective.empty()) objective.push_back(Level{strength::required, ObjectiveRow(), 1});
  objective.front().row.assign(row);
  deferredCount_ = 0;
  {
    struct Clear {
      Objective*& pointer;
      ~Clear() { pointer = nullptr; }
    } clear{artificial_};
    artificial_ = &objective;
    optimize(objective);
  }
  if (!objective.front().row.constantNearZero()) {
    rollBack();
    return false;
  }
  journal_.open = false;
  for (std::size_t next = 0; next < deferredCount_; ++next) {
    substituteInObjective(deferred_[next].first, deferred_[next].second);
  }
  deferredCount_ = 0;

  if (rows_.contains(artificial)) {
    Row basicRow = extractRow(artificial);
    if (!basicRow.cells().empty()) {
      // A row of dummies only says 0 == 0; pivot on one of them to keep it.
      Symbol entering = anyPivotableSymbol(basicRow);
      if (!entering.valid()) entering = basicRow.cells().front().symbol;
      basicRow.solveFor(artificial, entering);
      substitute(entering, basicRow);
      insertRow(entering, std::move(basicRow));
    }
  }
  if (auto users = columns_.extract(artificial)) {
    for (const std::uint32_t slot : users.mapped()) slots_[slot].row.remove(artificial);
    columnNodes_.keep(std::move(users));
  }
  for (Level& level : objective_) level.row.remove(artificial);
  return true;
}

void Solver::removeConstraintEffects(const Constraint& constraint, const Tag& tag) {
  if (constraint.isRequired()) return;
  auto level = std::find_if(objective_.begin(), objective_.end(), [&](const Level& candidate) {
    return candidate.strength == constraint.strength();
  });
  for (const Symbol symbol : {tag.marker, tag.other}) {
    if (symbol.kind != Symbol::Kind::Error) continue;
    if (const Row* basic = findRow(symbol)) {
      level->row.insert(*basic, -1.0);
      suspect(*basic);
    } else {
      level->row.insert(symbol, -1.0);
      suspects_.push_back(symbol);
    }
  }
  if (--level->constraints == 0) {
    // What the level held (rounding at most) no longer hides the levels below.
    objective_.erase(level);
    allSuspect_ = true;
  }
}

// Simplex

void Solver::substitute(Symbol symbol, const Row& row) {
  if (auto users = columns_.extract(symbol)) {
    // Only the symbols of `row` can come into a row or leave it: their columns are looked up
    // once for all the rows that take it.
    incoming_.clear();
    for (const Row::Cell& cell : row.cells()) incoming_.push_back(&columnOf(cell.symbol));
    for (const std::uint32_t slot : users.mapped()) {
      const Symbol basic = slots_[slot].basic;
      remember(basic, &slots_[slot]);
      touch(basic);
      Row& basicRow = slots_[slot].row;
      changes_.added.clear();
      changes_.removed.clear();
      basicRow.substitute(symbol, row, &changes_);
      for (const std::uint32_t cell : changes_.added) incoming_[cell]->push_back(slot);
      for (const std::uint32_t cell : changes_.removed) removeSlot(*incoming_[cell], slot);
      if (!basic.isExternal() && basicRow.constant() < 0.0) infeasibleRows_.push_back(basic);
    }
    for (std::size_t cell = 0; cell < incoming_.size(); ++cell) {
      if (incoming_[cell]->empty()) {
        columnNodes_.erase(columns_, columns_.find(row.cells()[cell].symbol));
      }
    }
    columnNodes_.keep(std::move(users));
  }
  if (artificial_) {
    // The solver's own objective follows once the constraint holds, so that a constraint that
    // cannot hold leaves it untouched.
    for (Level& level : *artificial_) level.row.substitute(symbol, row);
    if (deferredCount_ == deferred_.size()) deferred_.emplace_back();
    deferred_[deferredCount_].first = symbol;
    deferred_[deferredCount_++].second = row;
  } else {
    substituteInObjective(symbol, row);
  }
}

void Solver::substituteInObjective(Symbol symbol, const Row& row) {
  for (std::size_t level = 0; level < objective_.size(); ++level) {
    ObjectiveRow::Saved* saved = nullptr;
    if (journal_.open) {
      if (journal_.objectiveCount == journal_.objective.size()) journal_.objective.emplace_back();
      journal_.objective[journal_.objectiveCount].first = level;
      saved = &journal_.objective[journal_.objectiveCount].second;
      saved->cells.clear();
    }
    if (!objective_[level].row.substitute(symbol, row, saved)) continue;
    suspect(row);
    if (saved) ++journal_.objectiveCount;
  }
}

void Solver::pivot(Symbol entering, Symbol leaving) {
  remember(leaving);
  remember(entering);
  // The row keeps its slot: of its symbols only `entering` leaves it and `leaving` joins.
  auto node = rows_.extract(leaving);
  const std::uint32_t slot = node.mapped();
  Row& row = slots_[slot].row;
  row.solveFor(leaving, entering);
  unindex(entering, slot);
  columnOf(leaving).push_back(slot);
  substitute(entering, row);
  slots_[slot].basic = entering;
  node.key() = entering;
  rows_.insert(std::move(node));
  touch(leaving);
  touch(entering);
}

// Primal simplex. Bland's rule (lowest symbol id both entering and leaving) rules out cycling
// through the many degenerate pivots layout constraints produce.
void Solver::optimize(const Objective& objective) {
  for (;;) {
    const Symbol entering = enteringSymbol(objective);
    if (!entering.valid()) return;
    const Symbol leaving = leavingSymbol(entering);
    if (!leaving.valid()) throw InternalSolverError("The objective is unbounded");
    pivot(entering, leaving);
  }
}

// Dual simplex: after suggestions moved some constants, brings the rows that went negative
// back to feasibility while the objective stays optimal.
void Solver::dualOptimize() {
  if (!tryDualOptimize()) throw InternalSolverError("Dual optimize failed");
}

bool Solver::tryDualOptimize() {
  while (!infeasibleRows_.empty()) {
    const Symbol leaving = infeasibleRows_.back();
    infeasibleRows_.pop_back();
    const Row* row = findRow(leaving);
    if (!row || row->constant() >= 0.0 || row->constantNearZero()) continue;
    const Symbol entering = dualEnteringSymbol(*row);
    if (!entering.valid()) return false;
    pivot(entering, leaving);
  }
  return true;
}

// The lowest parametric symbol whose objective coefficient is negative at the strongest level
// where it has one: increasing it lowers the error there, whatever it does further down. For the
// solver's own objective only the suspects can be that symbol: the others had no such
// coefficient when the last search found none, and theirs have not changed since.
Symbol Solver::enteringSymbol(const Objective& objective) {
  auto enters = [&](Symbol symbol) {
    if (symbol.isDummy()) return false;
    for (const Level& level : objective) {
      const double coefficient = level.row.coefficientFor(symbol);
      if (coefficient != 0.0) return coefficient < 0.0;
    }
    return false;
  };
  const bool own = &objective == &objective_;
  std::vector<Symbol>& candidates = own ? suspects_ : scanned_;
  if (!own || allSuspect_) {
    candidates.clear();
    for (const Level& level : objective) {
      level.row.forEachCell([&](const Row::Cell& cell) {
        if (cell.coefficient < 0.0) candidates.push_back(cell.symbol);
      });
    }
    if (own) allSuspect_ = false;
  }
  std::sort(candidates.begin(), candidates.end(), [](Symbol a, Symbol b) { return a.id < b.id; });
  candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
  // Those that cannot enter now leave the list: only a change brings them back.
  std::erase_if(candidates, [&](Symbol symbol) { return !enters(symbol); });
  return candidates.empty() ? Symbol{} : candidates.front();
}

void Solver::suspect(const Row& row) {
  if (allSuspect_) return;
  for (const Row::Cell& cell : row.cells()) suspects_.push_back(cell.symbol);
  // Past a point (suggestions followed for long without an optimisation), a scan of the
  // objective costs less than the list.
  std::size_t cells = 0;
  for (const Level& level : objective_) cells += level.row.size();
  if (suspects_.size() > 4 * cells + 1024) {
    suspects_.clear();
    allSuspect_ = true;
  }
}

// Among the symbols that raise the infeasible `row`, the one whose objective coefficients over
// its row coefficient are lexicographically smallest, so the objective stays optimal.
Symbol Solver::dualEnteringSymbol(const Row& row) const {
  const Row::Cell* best = nullptr;
  auto cheaper = [&](const Row::Cell& candidate) {
    for (const Level& level : objective_) {
      const double ratio = level.row.coefficientFor(candidate.symbol) / candidate.coefficient;
      const double bestRatio = level.row.coefficientFor(best->symbol) / best->coefficient;
      if (ratio < bestRatio - kEpsilon) return true;
      if (ratio > bestRatio + kEpsilon) return false;
    }
    return false;
  };
  for (const Row::Cell& cell : row.cells()) {
    if (cell.coefficient <= 0.0 || cell.symbol.isDummy()) continue;
    if (!best || cheaper(cell)) best = &cell;
  }
  return best ? best->symbol : Symbol{};
}

// Ratio test: the restricted row that first reaches 0 as `entering` grows.
Symbol Solver::leavingSymbol(Symbol entering) const {
  Symbol best;
  double bestRatio = std::numeric_limits<double>::infinity();
  for (const std::uint32_t slot : column(entering)) {
    const Symbol basic = slots_[slot].basic;
    if (basic.isExternal()) continue;
    const Row& row = slots_[slot].row;
    const double coefficient = row.coefficientFor(entering);
    if (coefficient >= 0.0) continue;
    const double ratio = -row.constant() / coefficient;
    if (ratio < bestRatio - kEpsilon || (ratio <= bestRatio + kEpsilon && basic.id < best.id)) {
      best = basic;
      bestRatio = ratio;
    }
  }
  return best;
}

// The row to pivot a parametric marker into before dropping it. A row of dummies comes first:
// pivoting through it keeps every basic dummy's row made of dummies, so it stays 0. Then the
// restricted row that stays feasible, then any restricted row, then a variable's row.
Symbol Solver::markerLeavingSymbol(Symbol marker) const {
  Symbol dummy, negative, positive, external;
  double negativeRatio = std::numeric_limits<double>::infinity();
  double positiveRatio = negativeRatio;
  auto lower = [](Symbol candidate, Symbol current) {
    return !current.valid() || candidate.id < current.id;
  };
  for (const std::uint32_t slot : column(marker)) {
    const Symbol basic = slots_[slot].basic;
    const Row& row = slots_[slot].row;
    const double coefficient = row.coefficientFor(marker);
    if (basic.isDummy()) {
      if (lower(basic, dummy)) dummy = basic;
    } else if (basic.isExternal()) {
      if (lower(basic, external)) external = basic;
    } else if (coefficient < 0.0) {
      const double ratio = -row.constant() / coefficient;
      if (ratio < negativeRatio || (ratio == negativeRatio && lower(basic, negative))) {
        negative = basic;
        negativeRatio = ratio;
      }
    } else {
      const double ratio = row.constant() / coefficient;
      if (ratio < positiveRatio || (ratio == positiveRatio && lower(basic, positive))) {
        positive = basic;
        positiveRatio = ratio;
      }
    }
  }
  for (const Symbol symbol : {dummy, negative, positive, external}) {
    if (symbol.valid()) return symbol;
  }
  return {};
}

// The index of rows by symbol

Row* Solver::findRow(Symbol basic) {
  const auto row = rows_.find(basic);
  return row == rows_.end() ? nullptr : &slots_[row->second].row;
}

void Solver::insertRow(Symbol basic, Row row) {
  std::uint32_t slot;
  if (freeSlots_.empty()) {
    slot = static_cast<std::uint32_t>(slots_.size());
    slots_.push_back(Slot{basic, std::move(row), 0});
  } else {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
    slots_[slot] = Slot{basic, std::move(row), 0};
  }
  for (const Row::Cell& cell : slots_[slot].row.cells()) columnOf(cell.symbol).push_back(slot);
  rowNodes_.find(rows_, basic).first->second = slot;
  touch(basic);
}

Row Solver::extractRow(Symbol basic) {
  auto node = rows_.extract(basic);
  const std::uint32_t slot = node.mapped();
  rowNodes_.keep(std::move(node));
  touch(basic);
  for (const Row::Cell& cell : slots_[slot].row.cells()) unindex(cell.symbol, slot);
  freeSlots_.push_back(slot);
  return std::move(slots_[slot].row);
}

void Solver::eraseRow(Symbol basic) {
  if (rows_.contains(basic)) extractRow(basic);
}

void Solver::removeSlot(std::vector<std::uint32_t>& column, std::uint32_t slot) {
  // From the back: the rows that came last (a list's newest cells) tend to go first.
  *std::find(column.rbegin(), column.rend(), slot) = column.back();
  column.pop_back();
}

void Solver::unindex(Symbol symbol, std::uint32_t slot) {
  const auto users = columns_.find(symbol);
  removeSlot(users->second, slot);
  if (users->second.empty()) columnNodes_.erase(columns_, users);
}

std::vector<std::uint32_t>& Solver::columnOf(Symbol symbol) {
  const auto [users, added] = columnNodes_.find(columns_, symbol);
  if (added) users->second.clear();
  return users->second;
}

const std::vector<std::uint32_t>& Solver::column(Symbol symbol) const {
  static const std::vector<std::uint32_t> none;
  const auto users = columns_.find(symbol);
  return users == columns_.end() ? none : users->second;
}

// Undo

void Solver::openJournal() {
  journal_.open = true;
  journal_.rowCount = 0;
  journal_.objectiveCount = 0;
  journal_.constants.clear();
  journal_.infeasibleCount = infeasibleRows_.size();
  // A slot marked by an earlier use with this number is not copied: a use's every slot once.
  if (++journal_.generation == 0) {
    for (Slot& slot : slots_) slot.journaled = 0;
    journal_.generation = 1;
  }
}

// A row is copied once, the first time its slot is seen: a pivot leaves the row in its slot,
// and the copy taken under its old basic symbol puts it back. A symbol without a row is noted
// each time; rollBack() goes backwards, so that the first note of a symbol is the one that
// stands.
void Solver::remember(Symbol basic) {
  if (!journal_.open) return;
  const auto found = rows_.find(basic);
  remember(basic, found == rows_.end() ? nullptr : &slots_[found->second]);
}

void Solver::remember(Symbol basic, Slot* slot) {
  if (!journal_.open || (slot && slot->journaled == journal_.generation)) return;
  if (journal_.rowCount == journal_.rows.size()) journal_.rows.emplace_back();
  Journal::SavedRow& saved = journal_.rows[journal_.rowCount++];
  saved.basic = basic;
  saved.present = slot != nullptr;
  if (slot) {
    saved.row = slot->row;
    slot->journaled = journal_.generation;
  }
}

void Solver::rollBack() {
  journal_.open = false;
  for (std::size_t next = journal_.rowCount; next-- > 0;) {
    Journal::SavedRow& saved = journal_.rows[next];
    eraseRow(saved.basic);
    if (saved.present) insertRow(saved.basic, saved.row);
  }
  // The rows are back in their places, with the constants they had when first copied: those
  // moved in place before go back to what they were.
  for (auto moved = journal_.constants.rbegin(); moved != journal_.constants.rend(); ++moved) {
    findRow(moved->basic)->setConstant(moved->constant, moved->scale);
  }
  for (std::size_t change = journal_.objectiveCount; change-- > 0;) {
    const auto& [level, saved] = journal_.objective[change];
    objective_[level].row.restore(saved);
    if (!allSuspect_) {
      for (const Row::Cell& cell : saved.cells) suspects_.push_back(cell.symbol);
    }
  }
  infeasibleRows_.resize(journal_.infeasibleCount);
  deferredCount_ = 0;
}

}  // namespace cassowary
