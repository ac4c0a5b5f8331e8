// The app's home screen with a day of 200 tasks, drawn as the desktop window
// draws it: the real root and home controllers over the tests' scripted
// facade, whose first task request is answered with the whole day at once
// (long titles, linked records, times and priorities in turn).
//   BM_HomeFirstFrame         the home screen made, its day loaded, laid out
//                             and drawn once
//   BM_HomeFirstFrameByDay    the same for a day of 200 tasks and one of
//                             1,000 in turn (`day200_ms`, `day1000_ms`),
//                             and the larger day's over the smaller's
//                             (`ratio`, the median of the turns' ratios):
//                             the first frame builds the rows on screen,
//                             however long the day
//   BM_HomeFrameAtScreen      the day's list moves down by one screen per
//                             frame, every row on screen met for the first
//                             time, timed at screens 0 and 20 in turn
//   BM_HomeScrollByOneScreen  the same from screen 40, round to the top
//                             again, to rows met on the way down
//   BM_HomeSteadyFrame        a turn of the main loop with nothing changed,
//                             and the frame the window host makes of it
//                             (none: nothing is drawn again)
//   BM_HomeRedrawnFrame       the same screen drawn again whole
//   BM_HomeLabelChangedFrame  one label's text changed, and the frame drawn
//   BM_HomeSelectorSheet      the create-new selector sheet opened over the
//                             screen and drawn (first_ms: its first opening
//                             in the process)
//   BM_TaskEditorFirstFrame   the task editor pushed from the sheet's task
//                             command and drawn
// Each prints its budget beside its figure (`budget_ms`, Benchmarks/
// WindowFrames.h): a first frame has 100 ms, a frame 8 ms at 2x and 12 ms
// at 3x (smooth at 120 Hz), a turn with nothing changed 2 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Benchmarks/Median.h"
#include "Benchmarks/WindowFrames.h"
#include "Platform/Dispatch/RunLoop.h"
#include "Platform/UI/Testing/UITesting.h"
#include "Platform/UI/UILabel.h"
#include "Platform/UI/UINavigationController.h"
#include "Platform/UI/UIWindow.h"
#include "Tests/VellomarMobile/Screens/Core/Home/HomeTestRoot.h"
#include "VellomarMobile/Application/Shell/RootViewController.h"
#include "VellomarMobile/Application/Shell/RootViewModel.h"
#include "VellomarMobile/Controllers/Overlays/SelectorController.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageTableView.h"
#include "VellomarMobile/Models/Interviews/InterviewItem.h"
#include "VellomarMobile/Screens/Home/HomeViewController.h"
#include "VellomarMobile/Screens/Home/HomeViewModel.h"
#include "VellomarMobile/Screens/Home/TaskEntry/TaskEntryViewController.h"
#include "VellomarMobile/Screens/Home/Tasks/TasksListPage/TasksItemCellViewPreviews.h"

namespace {

constexpr int kTasks = 200;

// A day of `tasks` tasks, each one of the sample rows with a long title of
// its own, numbered from `firstTask`.
std::vector<TaskItem> benchmarkDay(Date today, int firstTask, int tasks) {
  const std::vector<TaskItem> samples = TaskItemPreviews::all(today);
  std::vector<TaskItem> day;
  for (int i = 0; i < tasks; ++i) {
    TaskItem task = samples[static_cast<std::size_t>(i) % samples.size()];
    task.id = i + 1;
    task.title = "Task " + std::to_string(firstTask + i) +
                 ": call the client back about the outstanding invoices and agree on a date";
    task.isCompleted = false;
    day.push_back(std::move(task));
  }
  return day;
}

// The scripted facade answering every task request at once: the first with
// the whole day, later pages with nothing more; the Interviews tab's
// request with a day of none (unanswered, it failed, and the screen timed
// showed the error's toast over its bar). The first answer's records are
// made before the screen is timed, as the service's answer comes decoded
// (the app decodes on its API queue, ten tasks a page): what is timed is the
// screen's work with them, not the facade's copy of the day.
class DayOfTasksAPIController : public TasksAPIController {
 public:
  using TasksAPIController::TasksAPIController;

  std::vector<TaskItem> day;
  // The first request's answer, handed over whole; later ones copy `day`.
  std::vector<TaskItem> firstAnswer;

  AnyPublisher<InterviewsByDateRange, NetworkError> interviewsPublisher(Date, Date, int offset,
                                                                        int limit) override {
    return Just(InterviewsByDateRange{.offset = offset, .limit = limit, .total = 0})
        .setFailureType<NetworkError>();
  }

  AnyPublisher<TasksByDateRange, NetworkError> tasksPublisher(Date, Date, Date, bool, bool,
                                                              VellomarAPI::UserTaskSort, int offset,
                                                              int) override {
    const auto total = static_cast<std::int64_t>(day.size());
    if (offset == 0 && !firstAnswer.empty()) {
      // Handed on as the service's answer is: read into a page by a map and
      // moved downstream (Just keeps its value and copies it for its
      // subscriber).
      auto page = std::make_shared<TasksByDateRange>(
          homeTestPage(std::exchange(firstAnswer, {}), total, 0, offset, total));
      return Just(0).map([page](int) { return std::move(*page); }).setFailureType<NetworkError>();
    }
    std::vector<TaskItem> items;
    if (offset == 0) items = day;
    return Just(homeTestPage(std::move(items), total, 0, offset, total))
        .setFailureType<NetworkError>();
  }
};

// The home screen under the window's root controller, as the app shows it
// once signed in, with the day loaded and laid out; its `tasks` tasks are
// numbered from `firstTask`.
struct HomeScreen {
  ScreensTestRoot test;
  std::shared_ptr<DayOfTasksAPIController> tasks =
      std::make_shared<DayOfTasksAPIController>(test.root->unowned());
  std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>();
  std::shared_ptr<RootViewController> root;
  std::shared_ptr<HomeViewModel> model;

  explicit HomeScreen(int firstTask = 1, int dayTasks = kTasks) {
    tasks->day = benchmarkDay(test.root->dateController()->today(), firstTask, dayTasks);
    tasks->firstAnswer = tasks->day;
    test.root->setAPIController(tasks);
    root = std::make_shared<RootViewController>(test.root->createRootViewModel(), test.root);
    window->setRootViewController(root);
    window->makeKeyAndVisible();
    RunLoop::main().runUntilIdle();
  }
  ~HomeScreen() {
    window->setRootViewController(nullptr);
    RunLoop::main().runUntilIdle();
    RunLoop::main().reset();
  }
  HomeScreen(const HomeScreen&) = delete;
  HomeScreen& operator=(const HomeScreen&) = delete;

  void show() {
    model = test.root->createHomeViewModel();
    root->viewModel()->rootState = {RootState::ShowingHome{model}};
    settle();
  }
  static void settle() { RunLoop::main().runUntilIdle(); }

  HomeViewController& home() {
    return dynamic_cast<HomeViewController&>(*root->childViewController());
  }

  // The day's list: the table on screen with the most rows.
  std::shared_ptr<DetailPageTableView> dayList() {
    std::shared_ptr<DetailPageTableView> best;
    for (const auto& table : UITesting::findViews<DetailPageTableView>(window)) {
      if (!table->window() || table->isHidden()) continue;
      if (!best || table->numberOfRows(0) > best->numberOfRows(0)) best = table;
    }
    return best;
  }
};

void BM_HomeFirstFrame(benchmark::State& state) {
  drawFirstFrames(
      state, [] { return std::make_unique<HomeScreen>(); },
      [](HomeScreen& screen) -> UIWindow& {
        screen.show();
        return *screen.window;
      });
  setBudget(state, kFirstFrameBudget);
}
BENCHMARK(BM_HomeFirstFrame)->Arg(2)->Unit(benchmark::kMillisecond);

// A day of 200 tasks and one of 1,000, first frames in turn (each round
// starting with the other), so that the machine's load weighs on both
// alike. The iteration's time is the pair's.
void BM_HomeFirstFrameByDay(benchmark::State& state) {
  constexpr int kLongDay = 1000;
  const double scale = static_cast<double>(state.range(0));
  cairo_surface_t* target = makeWindowFrameSurface(scale);
  std::vector<double> shortDays, longDays, ratios;
  bool longFirst = false;
  for (auto _ : state) {
    double times[2] = {0, 0};
    for (int turn = 0; turn < 2; ++turn) {
      const bool isLong = (turn == 0) == longFirst;
      state.PauseTiming();
      auto screen = std::make_unique<HomeScreen>(1, isLong ? kLongDay : kTasks);
      state.ResumeTiming();
      const auto start = std::chrono::steady_clock::now();
      screen->show();
      drawWindowFrame(*screen->window, target, scale);
      times[isLong ? 1 : 0] =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count();
      state.PauseTiming();
      const auto list = screen->dayList();
      if (!list || list->numberOfRows(0) < 10) {
        state.SkipWithError("no day on screen");
      }
      screen.reset();
      state.ResumeTiming();
    }
    longFirst = !longFirst;
    shortDays.push_back(times[0]);
    longDays.push_back(times[1]);
    ratios.push_back(times[1] / times[0]);
  }
  destroyWindowFrameSurface(target);
  state.counters["day200_ms"] = medianOf(shortDays);
  state.counters["day1000_ms"] = medianOf(longDays);
  state.counters["ratio"] = medianOf(ratios);
  state.counters["day200_ms_budget"] = kFirstFrameBudget;
  state.counters["day1000_ms_budget"] = kFirstFrameBudget;
  // However long the day, the first frame builds only what is on screen.
  state.counters["ratio_budget"] = 1.1;
}
BENCHMARK(BM_HomeFirstFrameByDay)->Arg(2)->Iterations(20)->Unit(benchmark::kMillisecond);

// Moves the day's list down one screen, from its end back to the top, and
// lets the main loop turn.
void scrollOneScreen(UITableView& table) {
  const CGFloat page = table.bounds().height();
  CGFloat y = table.contentOffset().y + page;
  if (y > table.maximumContentOffset().y) y = table.minimumContentOffset().y;
  table.setContentOffset({0, y});
  HomeScreen::settle();
}

// A home screen of its own with its day's list scrolled to a screen, its
// frames drawn as the window host draws them, into a surface of its own.
struct DayListFrames {
  HomeScreen screen;
  double scale;
  std::shared_ptr<DetailPageTableView> list;
  cairo_surface_t* target = makeWindowFrameSurface(scale);
  WindowFrameChanges changes;

  DayListFrames(int firstTask, double scale) : screen(firstTask), scale(scale) {
    screen.show();
    list = screen.dayList();
  }
  ~DayListFrames() { destroyWindowFrameSurface(target); }
  DayListFrames(const DayListFrames&) = delete;
  DayListFrames& operator=(const DayListFrames&) = delete;

  // The screens the list has, a screen's height each.
  std::int64_t screens() const {
    return static_cast<std::int64_t>(list->maximumContentOffset().y / list->bounds().height()) + 1;
  }
  // Down `screens` screens, laid out and not drawn, and the frame there
  // drawn.
  void scrollTo(std::int64_t screens) {
    for (std::int64_t i = 0; i < screens; ++i) {
      scrollOneScreen(*list);
      screen.window->layoutIfNeeded();
    }
    drawWindowFrameIfNeeded(*screen.window, target, scale, changes);
  }
  // One screen further, drawn as the window host draws a frame; true when
  // it drew.
  bool frame() {
    scrollOneScreen(*list);
    return drawWindowFrameIfNeeded(*screen.window, target, scale, changes);
  }
};

// The day's frames from screens 0 and 20 (of some 43), timed in turn
// (drawDepthsInTurn), each frame a screen further over rows met for the
// first time. From screen 20 the list comes round to its top after some
// 22 frames, to rows that keep their layouts from the way down and cost
// less; so each depth's frames are drawn from lists of its own, the next
// list at the depth's screen taking over after `kFramesPerList`. Every
// list's task titles are numbered apart from the others' (1001 on, 2001
// on, ...), so that no list finds the rows another laid out in the
// layouts the process keeps of recent texts.
void BM_HomeFrameAtScreen(benchmark::State& state) {
  constexpr std::size_t kFramesPerList = 15;
  const double scale = static_cast<double>(state.range(0));
  const std::vector<std::int64_t> depths = {0, 20};
  int firstTask = 1001;
  drawDepthsInTurn(state, depths, kFramesPerList, [&](std::size_t d) {
    auto list = std::make_unique<DayListFrames>(firstTask, scale);
    firstTask += 1000;
    if (!list->list || list->list->numberOfRows(0) < kTasks / 2) {
      state.SkipWithError("no day on screen");
      return decltype(list){};
    }
    if (depths[d] + static_cast<std::int64_t>(kFramesPerList) >= list->screens()) {
      state.SkipWithError("the day is too short to be met the first time");
      return decltype(list){};
    }
    list->scrollTo(depths[d]);
    return list;
  });
}
BENCHMARK(BM_HomeFrameAtScreen)
    ->Arg(2)
    ->Arg(3)
    // 150 frames a depth, as the matches' depths take.
    ->Iterations(150)
    ->Unit(benchmark::kMillisecond);

// From screen 40 the list comes round to its top, to rows that keep their
// layouts from the way down, which cost less: a second visit, not a
// deeper one, so it has its budget but no place in the depths compared.
void BM_HomeScrollByOneScreen(benchmark::State& state) {
  HomeScreen screen;
  screen.show();
  const auto list = screen.dayList();
  if (!list || list->numberOfRows(0) < kTasks / 2) return state.SkipWithError("no day on screen");
  UITableView& table = *list;
  for (std::int64_t i = 0; i < state.range(1); ++i) {
    scrollOneScreen(table);
    screen.window->layoutIfNeeded();
  }
  // Each frame is drawn after a turn of the main loop, as the window host
  // draws it.
  hostWindowFrames(state, *screen.window, [&] { scrollOneScreen(table); });
  setBudget(state, frameBudget(state));
}
BENCHMARK(BM_HomeScrollByOneScreen)
    ->Args({2, 40})
    ->Args({3, 40})
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

void BM_HomeSteadyFrame(benchmark::State& state) {
  HomeScreen screen;
  screen.show();
  hostWindowFrames(state, *screen.window, [] { HomeScreen::settle(); });
  // A turn with nothing to show costs next to nothing.
  setBudget(state, 2);
}
BENCHMARK(BM_HomeSteadyFrame)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

void BM_HomeRedrawnFrame(benchmark::State& state) {
  HomeScreen screen;
  screen.show();
  drawWindowFrames(state, *screen.window, [] { HomeScreen::settle(); });
  setBudget(state, frameBudget(state));
}
BENCHMARK(BM_HomeRedrawnFrame)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

void BM_HomeLabelChangedFrame(benchmark::State& state) {
  HomeScreen screen;
  screen.show();
  // The first label on screen that shows a text, given another one and back.
  std::shared_ptr<UILabel> label;
  for (const auto& candidate : UITesting::findViews<UILabel>(screen.window)) {
    if (candidate->window() && !candidate->isHidden() && candidate->text() &&
        !candidate->text()->empty()) {
      label = candidate;
      break;
    }
  }
  if (!label) return state.SkipWithError("no label on screen");
  const std::string shown = *label->text();
  bool changed = false;
  hostWindowFrames(state, *screen.window, [&] {
    changed = !changed;
    label->setText(changed ? shown + "." : shown);
    HomeScreen::settle();
  });
  setBudget(state, frameBudget(state));
}
BENCHMARK(BM_HomeLabelChangedFrame)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

void BM_HomeSelectorSheet(benchmark::State& state) {
  HomeScreen screen;
  screen.show();
  const double scale = static_cast<double>(state.range(0));
  cairo_surface_t* target = makeWindowFrameSurface(scale);
  const auto selector = screen.test.root->selectorController();
  // The first opening in the process, apart from the timed ones (counter
  // first_ms): what the sheet makes on first use shows here alone.
  const auto firstStart = std::chrono::steady_clock::now();
  screen.model->menuActionButtonTapped();
  HomeScreen::settle();
  drawWindowFrame(*screen.window, target, scale);
  state.counters["first_ms"] =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - firstStart)
          .count();
  selector->cancel();
  HomeScreen::settle();
  screen.window->layoutIfNeeded();
  for (auto _ : state) {
    screen.model->menuActionButtonTapped();
    HomeScreen::settle();
    drawWindowFrame(*screen.window, target, scale);
    state.PauseTiming();
    selector->cancel();
    HomeScreen::settle();
    screen.window->layoutIfNeeded();
    state.ResumeTiming();
  }
  destroyWindowFrameSurface(target);
  setBudget(state, kFirstFrameBudget);
}
BENCHMARK(BM_HomeSelectorSheet)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_TaskEditorFirstFrame(benchmark::State& state) {
  HomeScreen screen;
  screen.show();
  const double scale = static_cast<double>(state.range(0));
  cairo_surface_t* target = makeWindowFrameSurface(scale);
  const auto selector = screen.test.root->selectorController();
  auto* navigation = screen.home().currentNavigationController();
  for (auto _ : state) {
    state.PauseTiming();
    screen.model->menuActionButtonTapped();
    HomeScreen::settle();
    screen.window->layoutIfNeeded();
    state.ResumeTiming();
    selector->choose(SelectorChoice{SelectorChoice::command{CreateNewCommand::task}});
    HomeScreen::settle();
    drawWindowFrame(*screen.window, target, scale);
    state.PauseTiming();
    if (!dynamic_cast<TaskEntryViewController*>(navigation->topViewController())) {
      state.SkipWithError("no task editor on screen");
      break;
    }
    screen.model->reset();
    HomeScreen::settle();
    screen.window->layoutIfNeeded();
    state.ResumeTiming();
  }
  destroyWindowFrameSurface(target);
  setBudget(state, kFirstFrameBudget);
}
BENCHMARK(BM_TaskEditorFirstFrame)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return runWindowFrameBenchmarks(argc, argv);
}
