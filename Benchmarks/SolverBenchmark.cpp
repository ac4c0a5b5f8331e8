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
// Budgets (`budget_ms`): a layout pass shares a frame's 8 ms with the
// drawing, so a list's re-solve, a cell moved and a form's resize take at
// most 0.5 ms each, and a form's first solve, on its screen's first frame,
// at most a frame's 8 ms.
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
//
// And against python3-kiwisolver (Benchmarks/KiwisolverPeer.py, in a process
// of its own, on processors the run names) on the same systems, built the
// same way: each of 15 rounds times this solver and then kiwisolver
// (kiwisolver first in every other round) doing the same a number of times;
// `solver_us` and `kiwisolver_us` are the medians of the rounds' means,
// `ratio` the median of the rounds' ratios, with a budget of 1 beside it;
// each figure is read five times, and the budget holds their median:
//   BM_SolverVersusKiwisolverFirstSolve/list, /stack, /form  a solver made,
//                           the constraints (made beforehand) added, every
//                           value read back; the list has 15 rows (300
//                           constraints), as the form has; the stack is a
//                           table's 30 rows of 10 constraints, each row
//                           placed below the one before, so that a row's
//                           height moves every row below it
//   BM_SolverVersusKiwisolverSuggestion/list, /stack, /form  the width of
//                           the list or the stack, or the form's width and
//                           height (its six sizes in turn), suggested and
//                           every value read back
//   BM_SolverVersusKiwisolverRemoveAndAdd/row:R  in the stack, row R's
//                           height (the first's, the middle one's, one
//                           near the end) removed and added again with
//                           another constant (44 and 60 in turn), as a
//                           cell's height changes with its content, and
//                           every value read back
#include <benchmark/benchmark.h>
#include <sched.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "Benchmarks/SameProcessor.h"
#include "Platform/Layout/Solver.h"

namespace {

constexpr double kSolverChangeBudgetMs = 0.5;
constexpr double kSolverFirstSolveBudgetMs = 8;

namespace cw = cassowary;

struct SolverBenchmarkBox {
  cw::Variable left, top, width, height;
};

// Rows of cells in a container whose width is an edit variable, each cell's height a required
// equality.
struct SolverBenchmarkRows {
  // The rows' constraints added to `into`, the width suggested, every value read back.
  void solve(cw::Solver& into) const {
    into.addConstraint(container.left == 0);
    into.addConstraint(container.top == 0);
    into.addConstraint(container.width >= 0);
    into.addEditVariable(container.width, cw::strength::strong);
    into.suggestValue(container.width, 390);
    for (const cw::Constraint& c : constraints) into.addConstraint(c);
    into.updateVariables();
  }

  cw::Solver solver;
  SolverBenchmarkBox container;
  std::vector<SolverBenchmarkBox> cells;
  std::vector<cw::Constraint> constraints;
  std::vector<cw::Constraint> heights;
};

// Each cell placed at its own offset, with an image and two labels.
struct SolverBenchmarkList : SolverBenchmarkRows {
  explicit SolverBenchmarkList(int rows = 200) {
    for (int row = 0; row < rows; ++row) {
      SolverBenchmarkBox cell, image, title, subtitle;
      const cw::Constraint place = cell.top == container.top + 64.0 * row;
      tops.push_back(place);
      heights.push_back(cell.height == 64);
      for (const cw::Constraint& c : std::vector<cw::Constraint>{
               place,
               cell.left == container.left,
               cell.width == container.width,
               heights.back(),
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
        constraints.push_back(c);
      }
      cells.push_back(cell);
    }
    solve(solver);
  }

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
  state.counters["budget_ms"] = kSolverChangeBudgetMs;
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
  state.counters["budget_ms"] = kSolverChangeBudgetMs;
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

// A table's rows, each a cell with a label in it, placed one below the other: 10 constraints
// a row, the label's height a preference above a least height.
struct SolverBenchmarkStack : SolverBenchmarkRows {
  explicit SolverBenchmarkStack(int rows) {
    cw::Expression above = container.top;
    for (int row = 0; row < rows; ++row) {
      SolverBenchmarkBox cell, label;
      heights.push_back(cell.height == 44);
      for (const cw::Constraint& c : std::vector<cw::Constraint>{
               cell.left == container.left,
               cell.width == container.width,
               cell.top == above,
               heights.back(),
               label.left == cell.left + 16,
               label.left + label.width == cell.left + cell.width - 16,
               label.top == cell.top + 12,
               label.height >= 20,
               (label.height == 20) | cw::strength::strong,
               label.top + label.height <= cell.top + cell.height - 12,
           }) {
        constraints.push_back(c);
      }
      cells.push_back(cell);
      above = cell.top + cell.height;
    }
    solve(solver);
  }
};

struct SolverBenchmarkForm {
  static constexpr int kRows = 11;

  SolverBenchmarkForm() {
    const double required = cw::strength::required;
    const double strong = cw::strength::strong;
    const double medium = cw::strength::medium;
    const double weak = cw::strength::weak;
    // Between medium and strong: where the form's parts lie against one another.
    const double placed = cw::strength::create(0, 1, 0, 1.25);
    constraints = {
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
    solve(solver);
  }

  // The form's constraints added to `into`, every value read back.
  void solve(cw::Solver& into) const {
    into.addEditVariable(width, cw::strength::strong);
    into.addEditVariable(height, cw::strength::strong);
    for (const cw::Constraint& c : constraints) into.addConstraint(c);
    into.updateVariables();
  }

  std::vector<cw::Constraint> constraints;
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
  state.counters["budget_ms"] = kSolverFirstSolveBudgetMs;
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
  state.counters["slowest_us_budget"] = kSolverChangeBudgetMs * 1000;
}
BENCHMARK(BM_SolverFormResize)->Unit(benchmark::kMicrosecond);

// Kiwisolver's side of the rounds: Benchmarks/KiwisolverPeer.py, started once and asked over a
// pipe, so that its start and its systems' making stay out of the rounds.
class SolverBenchmarkPeer {
 public:
  static SolverBenchmarkPeer& shared() {
    static SolverBenchmarkPeer peer;
    return peer;
  }

  ~SolverBenchmarkPeer() {
    if (requests_) std::fclose(requests_);
    if (answers_) std::fclose(answers_);
    if (pid_ > 0) waitpid(pid_, nullptr, 0);
  }

  // Runs the peer on `processor` alone, as the rounds' own side runs there.
  void runOn(int processor) {
    if (pid_ <= 0 || processor < 0) return;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(processor, &one);
    sched_setaffinity(pid_, sizeof one, &one);
  }

  // Kiwisolver's mean time of one repeat of `figure` in microseconds; NaN when the peer is
  // not running (python3-kiwisolver missing, say).
  // A peer that ended (its import failed, say) closes its end of the pipe:
  // the request then fails (the program ignores SIGPIPE, which would end
  // it) or the answer never comes, and the peer counts as not running from
  // then on.
  double timed(const std::string& figure, int argument, int repeats) {
    if (!requests_ || !answers_) return NAN;
    double us = NAN;
    if (std::fprintf(requests_, "%s %d %d\n", figure.c_str(), argument, repeats) < 0 ||
        std::fflush(requests_) != 0 || std::fscanf(answers_, "%lf", &us) != 1) {
      std::fclose(requests_);
      std::fclose(answers_);
      requests_ = answers_ = nullptr;
      return NAN;
    }
    return us;
  }

 private:
  SolverBenchmarkPeer() {
    std::signal(SIGPIPE, SIG_IGN);
    int toPeer[2], fromPeer[2];
    if (pipe(toPeer) != 0) return;
    if (pipe(fromPeer) != 0) {
      close(toPeer[0]);
      close(toPeer[1]);
      return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toPeer[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromPeer[1], STDOUT_FILENO);
    for (const int end : {toPeer[0], toPeer[1], fromPeer[0], fromPeer[1]}) {
      posix_spawn_file_actions_addclose(&actions, end);
    }
    char path[] = VELLOMAR_KIWISOLVER_PEER_PATH;
    char* argv[] = {path, nullptr};
    const int failed = posix_spawn(&pid_, path, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(toPeer[0]);
    close(fromPeer[1]);
    if (failed) {
      pid_ = 0;
      close(toPeer[1]);
      close(fromPeer[0]);
      return;
    }
    requests_ = fdopen(toPeer[1], "w");
    answers_ = fdopen(fromPeer[0], "r");
  }

  pid_t pid_ = 0;
  FILE* requests_ = nullptr;
  FILE* answers_ = nullptr;
};

double solverBenchmarkMedian(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The rounds of one figure: `step` `repeats` times, then kiwisolver's `figure` as many (the
// other way round in every other round). The benchmark's time is this solver's time of one.
template <class Step>
void solverVersusKiwisolver(benchmark::State& state, const std::string& figure, int argument,
                            int repeats, Step step) {
  using Clock = std::chrono::steady_clock;
  SolverBenchmarkPeer& peer = SolverBenchmarkPeer::shared();
  // This thread and the peer on one processor: a round whose two sides ran
  // on two processors read their spells' difference (a list's first solve
  // read 1.29x, this solver's time up by two thirds and kiwisolver's not).
  const SameProcessor sameProcessor;
  peer.runOn(sched_getcpu());
  std::vector<double> ours, theirs, ratios;
  for (auto _ : state) {
    auto timeOurs = [&] {
      const auto start = Clock::now();
      for (int repeat = 0; repeat < repeats; ++repeat) step();
      return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / repeats;
    };
    double mine, kiwi;
    if (ours.size() % 2 == 0) {
      mine = timeOurs();
      kiwi = peer.timed(figure, argument, repeats);
    } else {
      kiwi = peer.timed(figure, argument, repeats);
      mine = timeOurs();
    }
    if (std::isnan(kiwi)) {
      state.SkipWithError("kiwisolver's peer did not answer (is python3-kiwisolver installed?)");
      return;
    }
    state.SetIterationTime(mine * 1e-6);
    ours.push_back(mine);
    theirs.push_back(kiwi);
    ratios.push_back(mine / kiwi);
  }
  state.counters["solver_us"] = solverBenchmarkMedian(ours);
  state.counters["kiwisolver_us"] = solverBenchmarkMedian(theirs);
  state.counters["ratio"] = solverBenchmarkMedian(ratios);
  state.counters["ratio_budget"] = 1.0;
}

constexpr int kSolverVersusKiwisolverListRows = 15;
constexpr int kSolverVersusKiwisolverStackRows = 30;

enum class SolverBenchmarkSystem { List, Stack, Form };

// Each figure's rounds, timed by hand, in five repetitions: the figure
// read against its budget is their median (`scripts/bench-budgets.py`), so
// that one repetition caught by a neighbour's burst on the processors (a
// list's first solve read 1.01x in 2 of 11 runs) does not fail the run.
void solverVersusKiwisolverRounds(benchmark::internal::Benchmark* figure) {
  figure->Unit(benchmark::kMicrosecond)
      ->UseManualTime()
      ->Iterations(15)
      ->Repetitions(5)
      ->ReportAggregatesOnly(true);
}

void BM_SolverVersusKiwisolverFirstSolve(benchmark::State& state, SolverBenchmarkSystem system) {
  if (system == SolverBenchmarkSystem::List) {
    const SolverBenchmarkList list(kSolverVersusKiwisolverListRows);
    solverVersusKiwisolver(state, "list-first-solve", kSolverVersusKiwisolverListRows, 20, [&] {
      cw::Solver solver;
      list.solve(solver);
    });
  } else if (system == SolverBenchmarkSystem::Stack) {
    const SolverBenchmarkStack stack(kSolverVersusKiwisolverStackRows);
    solverVersusKiwisolver(state, "stack-first-solve", kSolverVersusKiwisolverStackRows, 20, [&] {
      cw::Solver solver;
      stack.solve(solver);
    });
  } else {
    const SolverBenchmarkForm form;
    solverVersusKiwisolver(state, "form-first-solve", 0, 10, [&] {
      cw::Solver solver;
      form.solve(solver);
    });
  }
}
BENCHMARK_CAPTURE(BM_SolverVersusKiwisolverFirstSolve, list, SolverBenchmarkSystem::List)
    ->Apply(solverVersusKiwisolverRounds);
BENCHMARK_CAPTURE(BM_SolverVersusKiwisolverFirstSolve, stack, SolverBenchmarkSystem::Stack)
    ->Apply(solverVersusKiwisolverRounds);
BENCHMARK_CAPTURE(BM_SolverVersusKiwisolverFirstSolve, form, SolverBenchmarkSystem::Form)
    ->Apply(solverVersusKiwisolverRounds);

void BM_SolverVersusKiwisolverSuggestion(benchmark::State& state, SolverBenchmarkSystem system) {
  double width = 390;
  if (system == SolverBenchmarkSystem::List) {
    SolverBenchmarkList list(kSolverVersusKiwisolverListRows);
    solverVersusKiwisolver(state, "list-suggest", kSolverVersusKiwisolverListRows, 2000, [&] {
      width = width == 390 ? 428 : 390;
      list.solver.suggestValue(list.container.width, width);
      list.solver.updateVariables();
    });
  } else if (system == SolverBenchmarkSystem::Stack) {
    SolverBenchmarkStack stack(kSolverVersusKiwisolverStackRows);
    solverVersusKiwisolver(state, "stack-suggest", kSolverVersusKiwisolverStackRows, 2000, [&] {
      width = width == 390 ? 428 : 390;
      stack.solver.suggestValue(stack.container.width, width);
      stack.solver.updateVariables();
    });
  } else {
    static constexpr std::array<std::pair<int, int>, 6> kSizes{
        {{400, 600}, {600, 400}, {800, 1200}, {1200, 800}, {400, 800}, {800, 400}}};
    SolverBenchmarkForm form;
    std::size_t size = 0;
    solverVersusKiwisolver(state, "form-resize", 0, 600, [&] {
      form.solver.suggestValue(form.width, kSizes[size].first);
      form.solver.suggestValue(form.height, kSizes[size].second);
      form.solver.updateVariables();
      size = (size + 1) % kSizes.size();
    });
  }
}
BENCHMARK_CAPTURE(BM_SolverVersusKiwisolverSuggestion, list, SolverBenchmarkSystem::List)
    ->Apply(solverVersusKiwisolverRounds);
BENCHMARK_CAPTURE(BM_SolverVersusKiwisolverSuggestion, stack, SolverBenchmarkSystem::Stack)
    ->Apply(solverVersusKiwisolverRounds);
BENCHMARK_CAPTURE(BM_SolverVersusKiwisolverSuggestion, form, SolverBenchmarkSystem::Form)
    ->Apply(solverVersusKiwisolverRounds);

void BM_SolverVersusKiwisolverRemoveAndAdd(benchmark::State& state) {
  const int row = static_cast<int>(state.range(0));
  SolverBenchmarkStack stack(kSolverVersusKiwisolverStackRows);
  double height = 44;
  solverVersusKiwisolver(state, "stack-remove-add", row, 1000, [&] {
    height = height == 44 ? 60 : 44;
    const cw::Constraint changed = stack.cells[row].height == height;
    stack.solver.removeConstraint(stack.heights[row]);
    stack.solver.addConstraint(changed);
    stack.heights[row] = changed;
    stack.solver.updateVariables();
  });
}
BENCHMARK(BM_SolverVersusKiwisolverRemoveAndAdd)
    ->ArgName("row")
    ->Arg(0)
    ->Arg(15)
    ->Arg(25)
    ->Apply(solverVersusKiwisolverRounds);

}  // namespace

BENCHMARK_MAIN();
