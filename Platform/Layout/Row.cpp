#include "Platform/Layout/Row.h"

#include <algorithm>

namespace cassowary {

namespace {

bool byId(const Row::Cell& cell, Symbol symbol) {
  return cell.symbol.id < symbol.id;
}

}  // namespace

std::vector<Row::Cell>::iterator Row::find(Symbol symbol) {
  return std::lower_bound(cells_.begin(), cells_.end(), symbol, byId);
}

double Row::coefficientFor(Symbol symbol) const {
  auto it = std::lower_bound(cells_.begin(), cells_.end(), symbol, byId);
  return it != cells_.end() && it->symbol == symbol ? it->coefficient : 0.0;
}

double Row::add(double value) {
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

  // Merge the two sorted cell lists in place, from the back, into storage grown at the end.
  // The write position always stays ahead of the unread cells of this row.
  const auto& theirs = other.cells_;
  std::ptrdiff_t mine = static_cast<std::ptrdiff_t>(cells_.size()) - 1;
  std::ptrdiff_t next = static_cast<std::ptrdiff_t>(theirs.size()) - 1;
  cells_.resize(cells_.size() + theirs.size());
  std::ptrdiff_t write = static_cast<std::ptrdiff_t>(cells_.size()) - 1;
  while (next >= 0) {
    const Cell& incoming = theirs[static_cast<std::size_t>(next)];
    if (mine >= 0 && cells_[mine].symbol.id > incoming.symbol.id) {
      cells_[write--] = cells_[mine--];
    } else if (mine >= 0 && cells_[mine].symbol == incoming.symbol) {
      const double sum = cells_[mine--].coefficient + incoming.coefficient * coefficient;
      if (changes && nearZero(sum)) changes->removed.push_back(incoming.symbol);
      cells_[write--] = {incoming.symbol, sum};
      --next;
    } else {
      const double product = incoming.coefficient * coefficient;
      if (changes && !nearZero(product)) changes->added.push_back(incoming.symbol);
      cells_[write--] = {incoming.symbol, product};
      --next;
    }
  }
  while (mine >= 0 && write > mine) cells_[write--] = cells_[mine--];

  // Close the gap left by merged cells and drop cells that cancelled out.
  const std::ptrdiff_t begin = mine >= 0 ? 0 : write + 1;
  auto out = cells_.begin();
  for (auto in = cells_.begin() + begin; in != cells_.end(); ++in) {
    if (!nearZero(in->coefficient)) *out++ = *in;
  }
  cells_.erase(out, cells_.end());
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

void Row::solveFor(Symbol symbol) {
  auto it = find(symbol);
  const double factor = -1.0 / it->coefficient;
  cells_.erase(it);
  scale(factor);
}

void Row::solveFor(Symbol basic, Symbol parametric) {
  insert(basic, -1.0);
  solveFor(parametric);
}

bool Row::substitute(Symbol symbol, const Row& row, Changes* changes) {
  auto it = find(symbol);
  if (it == cells_.end() || !(it->symbol == symbol)) return false;
  const double coefficient = it->coefficient;
  cells_.erase(it);
  insert(row, coefficient, changes);
  return true;
}

ObjectiveRow::ObjectiveRow(const Row& row) : constant_(row.constant()), scale_(row.scale()) {
  for (const Row::Cell& cell : row.cells()) cells_.emplace(cell.symbol.id, cell);
}

double ObjectiveRow::coefficientFor(Symbol symbol) const {
  const auto it = cells_.find(symbol.id);
  return it == cells_.end() ? 0.0 : it->second.coefficient;
}

void ObjectiveRow::insert(Symbol symbol, double coefficient) {
  const auto it = cells_.find(symbol.id);
  if (it != cells_.end()) {
    it->second.coefficient += coefficient;
    if (nearZero(it->second.coefficient)) cells_.erase(it);
  } else if (!nearZero(coefficient)) {
    cells_.emplace(symbol.id, Row::Cell{symbol, coefficient});
  }
}

void ObjectiveRow::insert(const Row& row, double coefficient) {
  scale_ = std::max({scale_, std::abs(constant_), std::abs(row.constant() * coefficient)});
  constant_ += row.constant() * coefficient;
  for (const Row::Cell& incoming : row.cells()) {
    const double product = incoming.coefficient * coefficient;
    const auto [it, added] =
        cells_.try_emplace(incoming.symbol.id, Row::Cell{incoming.symbol, product});
    if (!added) it->second.coefficient += product;
    if (nearZero(it->second.coefficient)) cells_.erase(it);
  }
}

bool ObjectiveRow::substitute(Symbol symbol, const Row& row, Saved* saved) {
  const auto it = cells_.find(symbol.id);
  if (it == cells_.end()) return false;
  const double coefficient = it->second.coefficient;
  if (saved) {
    saved->constant = constant_;
    saved->scale = scale_;
    saved->cells.push_back(it->second);
    for (const Row::Cell& cell : row.cells()) {
      saved->cells.push_back({cell.symbol, coefficientFor(cell.symbol)});
    }
  }
  cells_.erase(it);
  insert(row, coefficient);
  return true;
}

void ObjectiveRow::restore(const Saved& saved) {
  constant_ = saved.constant;
  scale_ = saved.scale;
  for (const Row::Cell& cell : saved.cells) {
    if (cell.coefficient == 0.0) {
      cells_.erase(cell.symbol.id);
    } else {
      cells_[cell.symbol.id] = cell;
    }
  }
}

}  // namespace cassowary
