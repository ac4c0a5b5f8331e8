// The constraint solver on a system the size of a list screen's: 200 rows,
// each a cell placed below the one before with an image and two labels held
// by 20 constraints, in a container whose width is an edit variable.
//   BM_SolverResolve        a new width suggested and the values read back
//   BM_SolverMoveConstraint one cell's place changed by removing its
//                           constraint and adding one with another constant,
//                           and the values read back
//   BM_SolverReplaceConstant the same change made in place (replaceConstraint),
//                           as the layout engine moves a view
// The values are read back as the layout engine reads them: only those that
// may have changed (updateChangedVariables).
//
// And on a form of 300 constraints: 11 rows of a label and a field, the label
// centred on its field, the fields on a midline and stacked, each position and
// size held by required inequalities with preferences beside them at four
// strengths, in a window whose width and height are edit variables:
//   BM_SolverFormFirstSolve a solver made, the form's constraints added and
//                           every value read back
//   BM_SolverFormResize     the window given six sizes in turn (a width and a
//                           height suggested, every value read back); each
//                           size's mean time is a counter, `slowest_us` the
//                           largest of them
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Layout/Solver.h"

namespace {

namespace cw = cassowary;

struct SolverBenchmarkBox {
  cw::Variable left, top, width, height;
};

struct SolverBenchmarkList {
  static constexpr int kRows = 200;

  SolverBenchmarkList() {
    solver.addConstraint(container.left == 0);
    solver.addConstraint(container.top == 0);
    solver.addConstraint(container.width >= 0);
    solver.addEditVariable(container.width, cw::strength::strong);
    solver.suggestValue(container.width, 390);
    for (int row = 0; row < kRows; ++row) {
      SolverBenchmarkBox cell, image, title, subtitle;
      const cw::Constraint place = cell.top == container.top + 64.0 * row;
      tops.push_back(place);
      for (const cw::Constraint& c : std::vector<cw::Constraint>{
               place,
               cell.left == container.left,
               cell.width == container.width,
               cell.height == 64,
               // The cell's content.
               image.left == cell.left + 16,
               image.top + 0.5 * image.height == cell.top + 0.5 * cell.height,
               image.width == 40,
               image.height == 40,
               image.top >= cell.top + 8,
               title.left == image.left + image.width + 12,
               title.left + title.width == cell.left + cell.width - 16,
               title.top == cell.top + 10,
               subtitle.left == title.left,
               subtitle.left + subtitle.width == title.left + title.width,
               subtitle.top == title.top + title.height + 2,
               subtitle.top + subtitle.height == cell.top + cell.height - 10,
               // The labels' intrinsic heights.
               (title.height >= 22) | cw::strength::create(0, 750, 0),
               (title.height <= 22) | cw::strength::create(0, 250, 0),
               (subtitle.height >= 20) | cw::strength::create(0, 750, 0),
               (subtitle.height <= 20) | cw::strength::create(0, 250, 0),
           }) {
        solver.addConstraint(c);
      }
      cells.push_back(cell);
    }
    solver.updateVariables();
  }

  cw::Solver solver;
  SolverBenchmarkBox container;
  std::vector<SolverBenchmarkBox> cells;
  std::vector<cw::Constraint> tops;
};

void BM_SolverResolve(benchmark::State& state) {
  SolverBenchmarkList list;
  double width = 390;
  for (auto _ : state) {
    width = width == 390 ? 428 : 390;
    list.solver.suggestValue(list.container.width, width);
    list.solver.updateChangedVariables();
  }
}
BENCHMARK(BM_SolverResolve)->Unit(benchmark::kMicrosecond);

// Moves the 101st cell down a screen and back, one way per iteration, by
// `change(solver, old, new)`, and reads the values back.
template <class Change>
void solverBenchmarkMoveCell(benchmark::State& state, Change change) {
  SolverBenchmarkList list;
  double offset = 0;
  for (auto _ : state) {
    offset = offset == 0 ? 844 : 0;
    const cw::Constraint moved = list.cells[100].top == list.container.top + (6400 + offset);
    change(list.solver, list.tops[100], moved);
    list.tops[100] = moved;
    list.solver.updateChangedVariables();
  }
}

void BM_SolverMoveConstraint(benchmark::State& state) {
  solverBenchmarkMoveCell(
      state, [](cw::Solver& solver, const cw::Constraint& old, const cw::Constraint& moved) {
        solver.removeConstraint(old);
        solver.addConstraint(moved);
      });
}
BENCHMARK(BM_SolverMoveConstraint)->Unit(benchmark::kMicrosecond);

void BM_SolverReplaceConstant(benchmark::State& state) {
  solverBenchmarkMoveCell(
      state, [](cw::Solver& solver, const cw::Constraint& old, const cw::Constraint& moved) {
        solver.replaceConstraint(old, moved);
      });
}
BENCHMARK(BM_SolverReplaceConstant)->Unit(benchmark::kMicrosecond);

struct SolverBenchmarkForm {
  static constexpr int kRows = 11;

  SolverBenchmarkForm() {
    const double required = cw::strength::required;
    const double strong = cw::strength::strong;
    const double medium = cw::strength::medium;
    const double weak = cw::strength::weak;
    // Between medium and strong: where the form's parts lie against one another.
    const double placed = cw::strength::create(0, 1, 0, 1.25);
    solver.addEditVariable(width, strong);
    solver.addEditVariable(height, strong);
    std::vector<cw::Constraint> constraints{
        left >= 0,
        top >= 0,
        width >= 0,
        height >= 0,
        (width == 0) | medium,
        (height == 0) | medium,
        contentLeft == left + 10,
        contentRight == left + width - 10,
        contentTop == top + 10,
        contentBottom == top + height - 10,
    };
    // A required inequality and, beside it, the equality it would rather hold.
    auto atLeast = [&](const cw::Expression& lhs, const cw::Expression& rhs, double strength) {
      constraints.push_back((lhs >= rhs) | required);
      constraints.push_back((lhs == rhs) | strength);
    };
    cw::Expression above = contentTop;
    for (int row = 0; row < kRows; ++row) {
      SolverBenchmarkBox label, field;
      const double hint = 40 + 7 * (row % 5);
      for (const cw::Variable& v : {label.left, label.top, label.width, label.height, field.left,
                                    field.top, field.width, field.height}) {
        constraints.push_back(v >= 0);
      }
      for (const cw::Constraint& c : std::vector<cw::Constraint>{
               (label.height == 16) | strong,
               (label.height >= 16) | strong,
               (label.width == hint) | weak,
               (label.width >= hint) | strong,
               (field.height == 21) | strong,
               (field.height >= 21) | strong,
               (field.width >= 125) | strong,
               (field.left == midline) | strong,
               (label.top + 0.5 * label.height == field.top + 0.5 * field.height) | strong,
               label.top >= contentTop,
           }) {
        constraints.push_back(c);
      }
      atLeast(label.left, contentLeft, placed);
      atLeast(field.left, label.left + label.width + 10, placed);
      atLeast(contentRight, field.left + field.width, placed);
      atLeast(field.top, row == 0 ? above : above + 10, placed);
      above = field.top + field.height;
      fields.push_back(field);
    }
    atLeast(contentBottom, above, placed);
    for (const cw::Constraint& c : constraints) solver.addConstraint(c);
    solver.updateVariables();
  }

  cw::Solver solver;
  cw::Variable left, top, width, height;
  cw::Variable contentLeft, contentRight, contentTop, contentBottom, midline;
  std::vector<SolverBenchmarkBox> fields;
};

void BM_SolverFormFirstSolve(benchmark::State& state) {
  for (auto _ : state) {
    SolverBenchmarkForm form;
    benchmark::DoNotOptimize(form.fields.back().top.value());
  }
}
BENCHMARK(BM_SolverFormFirstSolve)->Unit(benchmark::kMicrosecond);

void BM_SolverFormResize(benchmark::State& state) {
  static constexpr std::array<std::pair<int, int>, 6> kSizes{
      {{400, 600}, {600, 400}, {800, 1200}, {1200, 800}, {400, 800}, {800, 400}}};
  using Clock = std::chrono::steady_clock;
  SolverBenchmarkForm form;
  std::array<Clock::duration, kSizes.size()> spent{};
  std::size_t size = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    form.solver.suggestValue(form.width, kSizes[size].first);
    form.solver.suggestValue(form.height, kSizes[size].second);
    form.solver.updateVariables();
    spent[size] += Clock::now() - start;
    size = (size + 1) % kSizes.size();
  }
  double slowest = 0;
  for (std::size_t k = 0; k < kSizes.size(); ++k) {
    const double rounds = static_cast<double>(
        (state.iterations() + static_cast<benchmark::IterationCount>(kSizes.size() - 1 - k)) /
        static_cast<benchmark::IterationCount>(kSizes.size()));
    const double us = std::chrono::duration<double, std::micro>(spent[k]).count() / rounds;
    state.counters[std::to_string(kSizes[k].first) + "x" + std::to_string(kSizes[k].second) +
                   "_us"] = us;
    slowest = std::max(slowest, us);
  }
  state.counters["slowest_us"] = slowest;
}
BENCHMARK(BM_SolverFormResize)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
