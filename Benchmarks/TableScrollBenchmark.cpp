// The frames of a list screen, drawn as the desktop window draws them: a
// table of 200 rows in a navigation controller, each row a cell with an
// avatar image and two labels held by 12 constraints.
//   BM_TableScrollByOneScreen  the table moves down by one screen per frame
//                              (every row on screen is new: its cell comes
//                              back from the reuse queue, filled again)
//   BM_TableSteadyFrame        a frame with nothing changed
//   BM_TableFirstFrame         the screen made, shown and drawn once
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "Benchmarks/WindowFrames.h"
#include "Platform/Dispatch/RunLoop.h"
#include "Platform/UI/UIImage.h"
#include "Platform/UI/UIImageView.h"
#include "Platform/UI/UILabel.h"
#include "Platform/UI/UINavigationController.h"
#include "Platform/UI/UITableView.h"
#include "Platform/UI/UIViewController.h"
#include "Platform/UI/UIWindow.h"

namespace {

constexpr int kRows = 200;

class BenchmarkRowCell : public UITableViewCell {
  UI_TYPE_NAME(BenchmarkRowCell)

 public:
  BenchmarkRowCell(CellStyle style, const std::string& identifier)
      : UITableViewCell(style, identifier) {
    avatar->setContentMode(UIView::ContentMode::scaleAspectFill);
    avatar->layer().setCornerRadius(20);
    avatar->setClipsToBounds(true);
    title->setFont(UIFont::systemFont(17, UIFont::Weight::semibold()));
    subtitle->setFont(UIFont::systemFont(15));
    subtitle->setTextColor(UIColor::secondaryLabel());
    const auto& content = contentView();
    for (const auto& view :
         {std::static_pointer_cast<UIView>(avatar), std::static_pointer_cast<UIView>(title),
          std::static_pointer_cast<UIView>(subtitle)}) {
      view->setTranslatesAutoresizingMaskIntoConstraints(false);
      content->addSubview(view);
    }
    NSLayoutConstraint::activate({
        avatar->leadingAnchor().constraintEqualTo(content->leadingAnchor(), 16),
        avatar->centerYAnchor().constraintEqualTo(content->centerYAnchor()),
        avatar->widthAnchor().constraintEqualToConstant(40),
        avatar->heightAnchor().constraintEqualToConstant(40),
        avatar->topAnchor().constraintGreaterThanOrEqualTo(content->topAnchor(), 8),
        title->leadingAnchor().constraintEqualTo(avatar->trailingAnchor(), 12),
        title->trailingAnchor().constraintEqualTo(content->trailingAnchor(), -16),
        title->topAnchor().constraintEqualTo(content->topAnchor(), 10),
        subtitle->leadingAnchor().constraintEqualTo(title->leadingAnchor()),
        subtitle->trailingAnchor().constraintEqualTo(title->trailingAnchor()),
        subtitle->topAnchor().constraintEqualTo(title->bottomAnchor(), 2),
        subtitle->bottomAnchor().constraintEqualTo(content->bottomAnchor(), -10),
    });
  }

  const std::shared_ptr<UIImageView> avatar = std::make_shared<UIImageView>();
  const std::shared_ptr<UILabel> title = std::make_shared<UILabel>();
  const std::shared_ptr<UILabel> subtitle = std::make_shared<UILabel>();
};

// An 80 x 80 pixel picture (40 points at 2x) in one of four colours.
std::shared_ptr<UIImage> benchmarkAvatar(int index) {
  static const std::uint32_t colours[] = {0xFF3B82F6, 0xFF10B981, 0xFFF59E0B, 0xFFEF4444};
  UIImage::Bitmap bitmap{80, 80, {}};
  bitmap.pixels.assign(80 * 80, colours[index % 4]);
  for (int y = 20; y < 60; ++y) {
    for (int x = 20; x < 60; ++x) bitmap.pixels[static_cast<std::size_t>(y) * 80 + x] = 0xFFFFFFFF;
  }
  return UIImage::fromBitmap(std::move(bitmap), 2);
}

class BenchmarkListController : public UIViewController,
                                public UITableViewDataSource,
                                public UITableViewDelegate {
 public:
  std::shared_ptr<UITableView> table;

  void viewDidLoad() override {
    UIViewController::viewDidLoad();
    setTitle("Candidates");
    table = std::make_shared<UITableView>();
    table->registerCell<BenchmarkRowCell>("Row");
    table->setEstimatedRowHeight(64);
    table->setTranslatesAutoresizingMaskIntoConstraints(false);
    view()->addSubview(table);
    NSLayoutConstraint::activate({
        table->topAnchor().constraintEqualTo(view()->topAnchor()),
        table->leadingAnchor().constraintEqualTo(view()->leadingAnchor()),
        table->trailingAnchor().constraintEqualTo(view()->trailingAnchor()),
        table->bottomAnchor().constraintEqualTo(view()->bottomAnchor()),
    });
    for (int i = 0; i < 4; ++i) avatars_[i] = benchmarkAvatar(i);
  }

  void connect(const std::shared_ptr<BenchmarkListController>& self) {
    table->setDataSource(self);
    table->setDelegate(self);
  }

  int numberOfRowsInSection(UITableView&, int) override { return kRows; }

  std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& tableView,
                                                const IndexPath& indexPath) override {
    auto cell = tableView.dequeueReusableCell<BenchmarkRowCell>("Row", indexPath);
    const int row = indexPath.row;
    cell->avatar->setImage(avatars_[row % 4]);
    cell->title->setText("Candidate " + std::to_string(row + 1) + " – Senior Developer");
    cell->subtitle->setText("Company " + std::to_string(row % 17 + 1) + " · Berlin, Germany");
    return cell;
  }

 private:
  std::shared_ptr<UIImage> avatars_[4];
};

// A list screen shown in a key window.
struct BenchmarkListScreen {
  BenchmarkListScreen() {
    controller = std::make_shared<BenchmarkListController>();
    window = std::make_shared<UIWindow>();
    window->setRootViewController(std::make_shared<UINavigationController>(controller));
    controller->connect(controller);
    window->makeKeyAndVisible();
    RunLoop::main().runUntilIdle();
  }

  ~BenchmarkListScreen() {
    window->setRootViewController(nullptr);
    RunLoop::main().runUntilIdle();
  }

  std::shared_ptr<BenchmarkListController> controller;
  std::shared_ptr<UIWindow> window;
};

void BM_TableScrollByOneScreen(benchmark::State& state) {
  BenchmarkListScreen screen;
  UITableView& table = *screen.controller->table;
  RunLoop::main().runUntilIdle();
  const CGFloat page = table.bounds().height();
  // Down the list a screen at a time, then back to the top; each frame is
  // drawn after a turn of the main loop, as the window host draws it.
  drawWindowFrames(state, *screen.window, [&] {
    CGFloat y = table.contentOffset().y + page;
    if (y > table.maximumContentOffset().y) y = table.minimumContentOffset().y;
    table.setContentOffset({0, y});
    RunLoop::main().runUntilIdle();
  });
  setFrameBudget(state);
}
BENCHMARK(BM_TableScrollByOneScreen)->Arg(2)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_TableSteadyFrame(benchmark::State& state) {
  BenchmarkListScreen screen;
  drawWindowFrames(state, *screen.window, [] { RunLoop::main().runUntilIdle(); });
  // Drawn whole every time, whether anything changed or not.
  setFrameBudget(state);
}
BENCHMARK(BM_TableSteadyFrame)->Arg(2)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_TableFirstFrame(benchmark::State& state) {
  const double scale = static_cast<double>(state.range(0));
  cairo_surface_t* target = makeWindowFrameSurface(scale);
  for (auto _ : state) {
    BenchmarkListScreen screen;
    drawWindowFrame(*screen.window, target, scale);
  }
  destroyWindowFrameSurface(target);
  setBudget(state, kFirstFrameBudget);
}
BENCHMARK(BM_TableFirstFrame)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return runWindowFrameBenchmarks(argc, argv);
}
