#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "Platform/Layout/NodePool.h"

// The solver's tableau is written in symbols: the external variables plus the slack, error and
// dummy symbols the solver introduces per constraint. This header is internal to the solver.
namespace cassowary {

inline constexpr double kEpsilon = 1.0e-8;
// Rounding leaves a sum off by a share of the numbers added, not by a fixed amount: a sum of
// terms near a billion that should cancel keeps a residue of about 1e-7, far above kEpsilon.
// The tableau's rows carry what their pivots left, a few ten-thousandths of a millionth of
// their numbers after long use (1e-11 and more over random systems with coefficients such as
// 0.1 and 12.5); a contradiction of 1 between numbers near a billion is 1e-9 of them.
inline constexpr double kRelativeEpsilon = 1.0e-10;

inline bool nearZero(double value) {
  return std::abs(value) < kEpsilon;
}

struct Symbol {
  enum class Kind : std::uint8_t {
    Invalid,
    External,  // a Variable: unrestricted in sign
    Slack,     // turns an inequality into an equation; >= 0
    Error,     // how far a non-required constraint is violated; >= 0, in the objective
    Dummy,     // marks a required equality; always 0, never enters the basis
  };

  std::uint32_t id = 0;
  Kind kind = Kind::Invalid;

  bool valid() const { return kind != Kind::Invalid; }
  bool isExternal() const { return kind == Kind::External; }
  bool isDummy() const { return kind == Kind::Dummy; }
  // Slack and error symbols are the ones the simplex may pivot on freely.
  bool isPivotable() const { return kind == Kind::Slack || kind == Kind::Error; }

  friend bool operator==(Symbol lhs, Symbol rhs) { return lhs.id == rhs.id; }
};

struct SymbolHash {
  std::size_t operator()(Symbol symbol) const { return symbol.id; }
};

// `constant + sum(coefficient * symbol)`, cells sorted by symbol id and never near zero.
// In the tableau a row is the value of its basic symbol; while a row is being built it is an
// expression that must equal 0.
class Row {
 public:
  struct Cell {
    Symbol symbol;
    double coefficient;
  };

  // The symbols an operation brought into a row and those it took out, for the solver's index
  // of which rows hold a symbol: each given by its place among the cells of the row that was
  // inserted, whose symbols are the only ones that can come or go. Cleared by the caller.
  struct Changes {
    std::vector<std::uint32_t> added;
    std::vector<std::uint32_t> removed;
  };

  Row() = default;
  explicit Row(double constant) : constant_(constant), scale_(std::abs(constant)) {}

  double constant() const { return constant_; }
  // Whether the constant is 0 but for rounding: within kEpsilon, or within kRelativeEpsilon of
  // the largest number that went into it.
  bool constantNearZero() const {
    return std::abs(constant_) < std::max(kEpsilon, kRelativeEpsilon * scale_);
  }
  // The largest magnitude summed into the constant.
  double scale() const { return scale_; }
  const std::vector<Cell>& cells() const { return cells_; }
  double coefficientFor(Symbol symbol) const;
  bool contains(Symbol symbol) const { return coefficientFor(symbol) != 0.0; }

  // Adds to the constant and returns the new constant.
  double add(double value);
  // Puts back a constant and its scale as constant() and scale() gave them.
  void setConstant(double constant, double scale) {
    constant_ = constant;
    scale_ = scale;
  }
  void insert(Symbol symbol, double coefficient = 1.0);
  void insert(const Row& other, double coefficient = 1.0, Changes* changes = nullptr);
  // insert() for a row written in the tableau's rows (a new constraint's): their constants are
  // as exact as the numbers that made them, so this row's is judged against those too.
  void insertValueOf(const Row& other, double coefficient);
  void remove(Symbol symbol);
  void reverseSign();

  // For an expression equal to 0 that contains `symbol`: rewrites it as the value of `symbol`.
  void solveFor(Symbol symbol);
  // For the value of `basic` that contains `parametric`: rewrites it as the value of
  // `parametric`, which then contains `basic`.
  void solveFor(Symbol basic, Symbol parametric);
  // Replaces `symbol` by `row`; returns whether `symbol` was present. `changes` (if given) gets
  // the symbols that came in and went out, `symbol` not among them.
  bool substitute(Symbol symbol, const Row& row, Changes* changes = nullptr);

 private:
  std::vector<Cell>::iterator find(Symbol symbol);
  void scale(double factor);

  double constant_ = 0.0;
  // The largest magnitude among the numbers summed into the constant (for a row written in the
  // tableau's rows, into theirs too), scaled with it.
  double scale_ = 0.0;
  std::vector<Cell> cells_;
};

// One level of the solver's objective: a row like the others, but with its cells found by hash
// and kept in no order. The objective holds the error symbol of every constraint that is not
// required, thousands on a list screen, while the rows substituted into it hold a few: this way
// a substitution costs the cells of the row that comes in, not those of the objective.
class ObjectiveRow {
 public:
  // What a substitution replaced, to put it back: the constant and the coefficients the cells it
  // touched had (0 for a cell that was absent).
  struct Saved {
    double constant = 0.0;
    double scale = 0.0;
    std::vector<Row::Cell> cells;
  };

  ObjectiveRow() = default;
  explicit ObjectiveRow(const Row& row);
  // Makes this row `row`, keeping the storage it has.
  void assign(const Row& row);

  double constant() const { return constant_; }
  bool constantNearZero() const {
    return std::abs(constant_) < std::max(kEpsilon, kRelativeEpsilon * scale_);
  }
  std::size_t size() const { return cells_.size(); }
  double coefficientFor(Symbol symbol) const;
  bool contains(Symbol symbol) const { return cells_.contains(symbol.id); }
  template <class Visit>
  void forEachCell(Visit visit) const {
    for (const auto& [id, cell] : cells_) visit(cell);
  }

  void insert(Symbol symbol, double coefficient = 1.0);
  void insert(const Row& row, double coefficient = 1.0);
  void remove(Symbol symbol);
  // Replaces `symbol` by `row`; returns whether `symbol` was present. `saved` (if given) gets
  // what restore() needs to undo it.
  bool substitute(Symbol symbol, const Row& row, Saved* saved = nullptr);
  void restore(const Saved& saved);

 private:
  double constant_ = 0.0;
  double scale_ = 0.0;
  std::unordered_map<std::uint32_t, Row::Cell> cells_;
  NodePool<decltype(cells_)> nodes_;
};

}  // namespace cassowary
