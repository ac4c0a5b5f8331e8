// The constraint solver on a system the size of a list screen's: 200 rows,
// each a cell placed below the one before with an image and two labels held
// by 12 constraints, in a container whose width is an edit variable.
//   BM_SolverResolve        a new width suggested and the values read back
//   BM_SolverMoveConstraint one cell's place changed by removing its
//                           constraint and adding one with another constant,
//                           and the values read back
//   BM_SolverReplaceConstant the same change made in place (replaceConstraint),
//                           as the layout engine moves a view
// The values are read back as the layout engine reads them: only those that
// may have changed (updateChangedVariables).
#include <benchmark/benchmark.h>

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

}  // namespace

BENCHMARK_MAIN();
