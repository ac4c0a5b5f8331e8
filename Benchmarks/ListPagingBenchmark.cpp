// A page of results arriving on a list page that already holds many rows,
// as a search's results page in a CRM of tens of thousands of candidates
// takes it: the page's state takes the ten rows, its section title and its
// table's data source follow (the data source a turn of the main loop
// later, as the page's controller binds it), and the page asks for its
// next page from the state shown.
//   BM_ListPageArrives/<rows held>  a page added to 1,000, 10,000 or
//                                   50,000 rows held (of 100,000 found)
// A page's arrival costs the same at any depth, well within a frame.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Benchmarks/WindowFrames.h"
#include "Platform/Dispatch/RunLoop.h"
#include "Platform/Reactive/PublisherTransforming.h"
#include "Platform/Reactive/Scheduler.h"
#include "VellomarMobile/Application/Shell/PreviewRoots.h"
#include "VellomarMobile/Application/ViewModel/BaseViewModel.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageDataSource.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageTableView.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageViewModel.h"
#include "VellomarMobile/Controls/UIKit/FluentScrollView.h"

namespace {

constexpr std::int64_t kFound = 100000;
constexpr std::int64_t kPage = DetailPageViewModel::recordsPerPage;
// Pages added before the list is made again at its depth.
constexpr std::int64_t kPagesPerDepth = 200;

class PagingRowItem : public DetailPageItemViewModel, public TableViewCellConfiguring {
 public:
  using DetailPageItemViewModel::DetailPageItemViewModel;
  TableViewCellConfiguration configuration() const override {
    return TableViewCellConfiguration::of<UITableViewCell>();
  }
};

using PagingState = SearchState<int, ListItemRef<PagingRowItem>, std::string>;
using PagingDataSource = DetailPageDataSource<PagingRowItem, std::string, int>;

// A list page whose searchNext pages on from the state shown.
class PagingListPageViewModel : public DetailPageViewModel {
 public:
  using DetailPageViewModel::DetailPageViewModel;

  DetailPageListState<PagingState> state{this, PagingState::searching{}};
  std::int64_t asked = 0;

  std::vector<std::string> resultsTitles() const override { return {"Candidates"}; }
  void searchNext() override {
    const auto& shown = state.get();
    if (shown.finishedLoading() || !shown.filter()) return;
    asked = shown.nextOffset();
  }
  void didInit() override {
    DetailPageViewModel::didInit();
    followLeadingTitle(state);
  }
};

// The page, its table and data source, with `held` rows shown.
struct PagingList {
  explicit PagingList(std::int64_t held) {
    for (std::int64_t i = 0; i < kPage; ++i)
      items.emplace_back(std::make_shared<PagingRowItem>(root));
    fluent(table).withDataSourcePrefetchingDelegate(source);
    page->state.publisher()
        .removeDuplicates()
        .receive(AnyScheduler::main())
        .sink([this](const PagingState& shown) { source->tableView(*table, shown); })
        .store(subscriptions);
    fill(held);
  }

  // The list made again with `held` rows, the first page then the rest.
  void fill(std::int64_t held) {
    page->state = PagingState::searching{};
    page->state = page->state.get().append(pageAt(0));
    std::vector<ListItemRef<PagingRowItem>> rest;
    for (std::int64_t i = kPage; i < held; ++i)
      rest.push_back(items[static_cast<std::size_t>(i % kPage)]);
    page->state = page->state.get().append({.records = std::move(rest),
                                            .filter = "ann",
                                            .offset = kPage,
                                            .limit = held - kPage,
                                            .total = kFound});
    RunLoop::main().runUntilIdle();
  }

  PagingState::Page pageAt(std::int64_t offset) const {
    return {.records = items, .filter = "ann", .offset = offset, .limit = kPage, .total = kFound};
  }

  // A page arrives after the rows held, and the page asks for the next;
  // one call, for an instruction count of it alone (valgrind --tool=callgrind
  // --toggle-collect='*pageArrives*').
  [[gnu::noinline]] void pageArrives() {
    page->state = page->state.get().append(pageAt(page->state.get().nextOffset()));
    RunLoop::main().runUntilIdle();
    page->searchNext();
  }

  PreviewRoot root = makePreviewRoot();
  std::shared_ptr<PagingListPageViewModel> page = makeViewModel<PagingListPageViewModel>(root, 0);
  std::shared_ptr<DetailPageTableView> table =
      std::make_shared<DetailPageTableView>(CGRect{0, 0, 390, 844});
  std::shared_ptr<PagingDataSource> source =
      std::make_shared<PagingDataSource>(nullptr, nullptr, nullptr, nullptr);
  std::vector<ListItemRef<PagingRowItem>> items;
  CancellableSet subscriptions;
};

void BM_ListPageArrives(benchmark::State& state) {
  const std::int64_t held = state.range(0);
  PagingList list(held);
  std::int64_t pages = 0;
  for (auto _ : state) {
    if (pages++ == kPagesPerDepth) {
      state.PauseTiming();
      list.fill(held);
      pages = 1;
      state.ResumeTiming();
    }
    list.pageArrives();
  }
  benchmark::DoNotOptimize(list.page->asked);
  // A page costs its own rows, whatever the list holds: 50 µs at every
  // depth, where copying 1,000 rows held took a page to about 60 µs and
  // 50,000 to 1.6-3.4 ms. No flat group: at about 10 µs a page the
  // figures' run-to-run noise is more than a fifth of them.
  setBudget(state, 0.05);
}
BENCHMARK(BM_ListPageArrives)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return runWindowFrameBenchmarks(argc, argv);
}
