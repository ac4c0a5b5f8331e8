/*
 * Arithmetic on linear expressions for a simplex tableau, kept in two storages. Row holds its
 * cells in a vector sorted by id, so lookups are binary searches and adding another row is one
 * merge; ObjectiveRow looks cells up by hash. Substituting takes a symbol's cell out and adds the
 * other row times the coefficient it had; solving for a symbol takes its cell out and rescales the
 * rest. ObjectiveRow can also record what a substitution overwrites, for restore() to put back.
 */
#include "Platform/Layout/Row.h"

#include <algorithm>

namespace cassowary {

namespace {

bool byId(const Row::Cell& cell, Symbol symbol) {
  return cell.symbol.id < symbol.id;
}

}  // namespace

// Gives the insertion point when the symbol is absent, so callers check for end() and for another
// symbol's cell.
std::vector<Row::Cell>::iterator Row::find(Symbol symbol) {
  return std::lower_bound(cells_.begin(), cells_.end(), symbol, byId);
}

double Row::coefficientFor(Symbol symbol) const {
  auto it = std::lower_bound(cells_.begin(), cells_.end(), symbol, byId);
  return it != cells_.end() && it->symbol == symbol ? it->coefficient : 0.0;
}

double Row::add(double value) {
  // Taken from the terms, not their sum, so cancellation stays visible: 1e9 plus -1e9 leaves 0
  // with a scale of 1e9, and a residue below 0.1 then counts as 0.
  scale_ = std::max({scale_, std::abs(constant_), std::abs(value)});
  return constant_ += value;
}

void Row::insert(Symbol symbol, double coefficient) {
  auto it = find(symbol);
  if (it != cells_.end() && it->symbol == symbol) {
    it->coefficient += coefficient;
    if (nearZero(it->coefficient)) cells_.erase(it);
  } else if (!nearZero(coefficient)) {
    cells_.insert(it, Cell{symbol, coefficient});
  }
}

void Row::insert(const Row& other, double coefficient, Changes* changes) {
  scale_ = std::max({scale_, std::abs(constant_), std::abs(other.constant_ * coefficient)});
  constant_ += other.constant_ * coefficient;
  if (other.cells_.empty()) return;

  // Merge the two sorted cell lists into a buffer kept for the next merge, which then takes
  // this row's old storage in exchange, dropping cells that cancel out.
  static thread_local std::vector<Cell> merged;
  // Grown only, so that only the cells it never had are filled before they are written.
  if (merged.size() < cells_.size() + other.cells_.size()) {
    merged.resize(cells_.size() + other.cells_.size());
  }
  // Stays valid through the merge: the buffer already has room for both lists, so nothing
  // reallocates.
  Cell* out = merged.data();
  const auto& theirs = other.cells_;
  const Cell* mine = cells_.data();
  const Cell* const end = mine + cells_.size();
  // With ids a < b < c, adding -2 * (a + b) to 2a + 3c cancels a (removed gets 0), brings in b
  // (added gets 1) and leaves c to the final copy: -2b + 3c.
  for (std::uint32_t next = 0; next < theirs.size(); ++next) {
    const Cell& incoming = theirs[next];
    while (mine != end && mine->symbol.id < incoming.symbol.id) *out++ = *mine++;
    if (mine != end && mine->symbol == incoming.symbol) {
      const double sum = (mine++)->coefficient + incoming.coefficient * coefficient;
      if (!nearZero(sum)) {
        *out++ = {incoming.symbol, sum};
      } else if (changes) {
        changes->removed.push_back(next);
      }
    } else {
      const double product = incoming.coefficient * coefficient;
      if (!nearZero(product)) {
        *out++ = {incoming.symbol, product};
        if (changes) changes->added.push_back(next);
      }
    }
  }
  out = std::copy(mine, end, out);
  // Trimmed before the swap, since the buffer's size becomes this row's cell count.
  merged.resize(static_cast<std::size_t>(out - merged.data()));
  cells_.swap(merged);
}

void Row::insertValueOf(const Row& other, double coefficient) {
  insert(other, coefficient);
  scale_ = std::max(scale_, std::abs(other.scale_ * coefficient));
}

void Row::remove(Symbol symbol) {
  auto it = find(symbol);
  if (it != cells_.end() && it->symbol == symbol) cells_.erase(it);
}

void Row::scale(double factor) {
  constant_ *= factor;
  scale_ *= std::abs(factor);
  for (Cell& cell : cells_) cell.coefficient *= factor;
}

void Row::reverseSign() {
  scale(-1.0);
}

// The symbol must have a cell, as the lookup is not checked. 6 + 2x - 4y == 0 solved for x has
// factor -0.5 and gives x = -3 + 2y.
void Row::solveFor(Symbol symbol) {
  auto it = find(symbol);
  const double factor = -1.0 / it->coefficient;
  cells_.erase(it);
  scale(factor);
}

// Moving `basic` across makes an expression equal to 0: b = 4 + 2p becomes 4 + 2p - b, hence p =
// -2 + 0.5b.
void Row::solveFor(Symbol basic, Symbol parametric) {
  insert(basic, -1.0);
  solveFor(parametric);
}

bool Row::substitute(Symbol symbol, const Row& row, Changes* changes) {
  auto it = find(symbol);
  if (it == cells_.end() || !(it->symbol == symbol)) return false;
  // Read before the erase, which invalidates the iterator.
  const double coefficient = it->coefficient;
  cells_.erase(it);
  insert(row, coefficient, changes);
  return true;
}

ObjectiveRow::ObjectiveRow(const Row& row) {
  assign(row);
}

void ObjectiveRow::assign(const Row& row) {
  constant_ = row.constant();
  scale_ = row.scale();
  while (!cells_.empty()) nodes_.erase(cells_, cells_.begin());
  for (const Row::Cell& cell : row.cells()) nodes_.emplace(cells_, cell.symbol.id, cell);
}

void ObjectiveRow::remove(Symbol symbol) {
  if (const auto it = cells_.find(symbol.id); it != cells_.end()) nodes_.erase(cells_, it);
}

double ObjectiveRow::coefficientFor(Symbol symbol) const {
  const auto it = cells_.find(symbol.id);
  return it == cells_.end() ? 0.0 : it->second.coefficient;
}

void ObjectiveRow::insert(Symbol symbol, double coefficient) {
  const auto it = cells_.find(symbol.id);
  if (it != cells_.end()) {
    it->second.coefficient += coefficient;
    if (nearZero(it->second.coefficient)) nodes_.erase(cells_, it);
  } else if (!nearZero(coefficient)) {
    nodes_.emplace(cells_, symbol.id, Row::Cell{symbol, coefficient});
  }
}

void ObjectiveRow::insert(const Row& row, double coefficient) {
  scale_ = std::max({scale_, std::abs(constant_), std::abs(row.constant() * coefficient)});
  constant_ += row.constant() * coefficient;
  for (const Row::Cell& incoming : row.cells()) {
    const double product = incoming.coefficient * coefficient;
    const auto [it, added] = nodes_.find(cells_, incoming.symbol.id);
    if (added) {
      it->second = Row::Cell{incoming.symbol, product};
    } else {
      it->second.coefficient += product;
    }
    // One check covers both cases: a sum that cancelled and a new cell whose product is
    // negligible.
    if (nearZero(it->second.coefficient)) nodes_.erase(cells_, it);
  }
}

bool ObjectiveRow::substitute(Symbol symbol, const Row& row, Saved* saved) {
  const auto it = cells_.find(symbol.id);
  if (it == cells_.end()) return false;
  const double coefficient = it->second.coefficient;
  // Recorded before anything changes. Cells are appended, so `saved` must come in with none.
  if (saved) {
    saved->constant = constant_;
    saved->scale = scale_;
    saved->cells.push_back(it->second);
    for (const Row::Cell& cell : row.cells()) {
      saved->cells.push_back({cell.symbol, coefficientFor(cell.symbol)});
    }
  }
  nodes_.erase(cells_, it);
  insert(row, coefficient);
  return true;
}

// Covers only the cells one substitution touched, so several are undone newest first.
void ObjectiveRow::restore(const Saved& saved) {
  constant_ = saved.constant;
  scale_ = saved.scale;
  for (const Row::Cell& cell : saved.cells) {
    // Exactly 0 marks a cell that was absent before the substitution.
    if (cell.coefficient == 0.0) {
      remove(cell.symbol);
    } else {
      // Creates the cell again if the substitution had cancelled it.
      nodes_.find(cells_, cell.symbol.id).first->second = cell;
    }
  }
}

}  // namespace cassowary
