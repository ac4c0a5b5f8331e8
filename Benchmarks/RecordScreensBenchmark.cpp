// The record side as the desktop window draws it: the real record screens
// and their lists in a phone-sized window over the tests' scripted facade,
// whose answers come at once from data made here (hundreds of matches and
// search results with long names, a candidate with every section filled).
//   BM_CandidateFirstFrame      a candidate's screen pushed, its record
//                               answered, laid out and drawn once
//   BM_CandidateTabSwitch       the candidate's tabs selected in turn, each
//                               drawn once
//   BM_MatchesScrollByOneScreen a job's Candidate Matches moved down by one
//                               screen a frame (every row on screen new),
//                               paged in 50 at a time as the rows appear,
//                               from the top and from screen 40 in turn
//   BM_MatchesFrameAtScreen     the same over 1,200 matches already loaded,
//                               timed at screens 1, 10 and 50 in turn
//   BM_OtherContactsScroll, BM_SkillsScroll, BM_LocationsScroll
//                               the record's other lists scrolled the same way
//   BM_SearchKeystroke          a letter typed in the Searches bar to its
//                               results drawn (the debounce's wait is the
//                               virtual clock's, not counted)
//   BM_SearchResultsFrameAtScreen
//                               a term's results scrolled one screen a frame,
//                               timed at screens 0, 10, 50 and 260 (past
//                               1,000 rows) in turn, the last ten screens
//                               above each drawn on the way down
//   BM_SearchResultsFlick       flicks through the first 1,000 of a CRM's
//                               count of a term's results, each flick
//                               decelerating a step every display refresh,
//                               each step a frame the window host makes,
//                               the pages after the first answered 80 ms
//                               after they are asked for, as a service's;
//                               prints the median frame (`median_ms`) and
//                               the 99th percentile (`p99_ms`) beside the
//                               frame's budget, the worst frame
//                               (`worst_ms`), the frames over their budget
//                               (`over`), those a page arrived in
//                               (`over_paged`) and whether the worst was
//                               one (`worst_paged`)
//   BM_MatchesHeapOverPages, BM_SearchResultsHeapOverPages
//                               1,000 matches / search results paged in and
//                               scrolled through one screen a frame, out of
//                               a CRM's counts (a job's 1,200 matches, a
//                               term's 50,000 hits); prints the heap in use
//                               (MB) at the start, midway and at the end,
//                               and the images kept drawn at device size
//                               (`device_images_mb`), and the most rows one
//                               request asked for
//                               against the page size (`largest_request`,
//                               `page`), and what a row's object is before
//                               what it allocates (`row_object_bytes`): it
//                               fails when a request asks for more than a
//                               page
// Each prints its budget beside its figure (`budget_ms`): a first frame has
// 100 ms, a frame 8 ms at 2x and 12 ms at 3x.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Benchmarks/WindowFrames.h"
#include "Platform/Dispatch/RunLoop.h"
#include "Platform/Reactive/Reactive.h"
#include "Platform/UI/Render/ViewRenderer.h"
#include "Platform/UI/Testing/UITesting.h"
#include "Platform/UI/UIImage.h"
#include "Platform/UI/UIScreen.h"
#include "Platform/UI/UIScrollView.h"
#include "Platform/UI/UITableView.h"
#include "Platform/UI/UIWindow.h"
#include "Tests/VellomarMobile/Screens/Core/ScreensTestRoot.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageViewModel.h"
#include "VellomarMobile/Controls/UIKit/ViewController.h"
#include "VellomarMobile/Models/Candidates/Candidate.h"
#include "VellomarMobile/Models/Candidates/DocumentsData.h"
#include "VellomarMobile/Screens/Details/Candidate/CandidateDetailViewController.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailCandidateMatches/DetailCandidateMatchesViewController.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailLocations/DetailLocationsViewController.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailOtherContacts/DetailOtherContactsViewController.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSkills/DetailSkillsViewController.h"
#include "VellomarMobile/Screens/Home/Searches/SearchesDetailPage/SearchesDetailPageViewController.h"
#include "VellomarMobile/Screens/Home/Searches/SearchesViewController.h"
#include "VellomarMobile/Screens/Home/Searches/SearchesViewModel.h"

namespace {

constexpr int kMatches = 1200;
constexpr int kSearchResults = 1000;
// A term's hits in a recruitment CRM's candidates, for the heap's runs.
constexpr int kCrmSearchResults = 50000;
constexpr int kRowsPagedThrough = 1000;

const std::vector<std::string> kGivenNames = {
    "Alexandra-Josephine", "Bartholomew", "Christabel", "Maximilian",  "Oluwaseun",
    "Guinevere",           "Sebastián",   "Anneliese",  "Nkechinyere", "Thaddeus"};
const std::vector<std::string> kFamilyNames = {
    "Featherstonehaugh", "Montgomery-Smythe",    "Wojciechowski", "Papadopoulou",
    "Vanderbilt-Okafor", "Rodríguez de la Cruz", "Fitzwilliam",   "Nakamura-Sørensen"};
const std::vector<std::string> kRoles = {
    "Senior Platform Reliability Engineer", "Head of Infrastructure and Cloud Operations",
    "Principal Software Engineer, Payments", "Lead Site Reliability Engineer (Kubernetes)",
    "Staff Backend Engineer, Distributed Systems"};
const std::vector<std::string> kEmployers = {
    "Northern Territory Hospitality Group", "Consolidated Freight & Logistics plc",
    "Brightwater Financial Services", "Alpine Medical Devices International"};
const std::vector<Address> kPlaces = {
    {.city = "Kingston upon Thames", .state = "Greater London", .country = "United Kingdom"},
    {.city = "Saint-Jean-sur-Richelieu", .state = "Québec", .country = "Canada"},
    {.city = "Palmerston North", .state = "Manawatū-Whanganui", .country = "New Zealand"},
    {.city = "Rio Grande do Sul", .state = "Porto Alegre", .country = "Brazil"}};

template <class T>
const T& nth(const std::vector<T>& values, std::int64_t i) {
  return values[static_cast<std::size_t>(i) % values.size()];
}

// The i-th match; its family name carries `numberedFrom` + i.
CandidateItem matchAt(std::int64_t i, std::int64_t numberedFrom = 0) {
  return {.id = 100000 + i,
          .firstName = nth(kGivenNames, i),
          .lastName = nth(kFamilyNames, i / 3) + " " + std::to_string(numberedFrom + i),
          .role = nth(kRoles, i),
          .employerName = nth(kEmployers, i / 2),
          .address = nth(kPlaces, i / 5)};
}

// A candidate with every section of the Details tab filled.
Candidate richCandidate() {
  Candidate c;
  c.id = 2001;
  c.salutation = "Dr";
  c.firstName = "Alexandra-Josephine";
  c.lastName = "Featherstonehaugh-Wojciechowski";
  c.jobTitle = "Head of Infrastructure and Cloud Operations";
  c.employerName = "Consolidated Freight & Logistics plc";
  c.email = "alexandra.featherstonehaugh@example.com";
  c.otherEmails = std::vector<std::string>{"a.j.f@example.org", "ajfw@example.net",
                                           "alexandra@consolidated-freight.example"};
  c.mobile = "+44 7700 900123";
  c.phone = "+44 20 7946 0958";
  c.address = Address{.street = "Flat 12, The Old Mill Buildings",
                      .lines = {"140 Canal Side Industrial Estate Road"},
                      .city = "Kingston upon Thames",
                      .state = "Greater London",
                      .country = "United Kingdom",
                      .countryCode = "GB"};
  c.workType = "Permanent";
  c.currentSalary = 145000;
  c.currentSalaryFrequency = "Yearly";
  c.summary =
      "<p>Fifteen years running <b>cloud platforms</b> for logistics and payments, the last six "
      "leading teams of up to forty engineers across three continents.</p><ul><li>Kubernetes at "
      "scale</li><li>Cost and capacity planning</li><li>On-call culture</li></ul>";
  c.contact =
      ProjectedContact{.id = 3001, .firstName = "Alexandra", .lastName = "Featherstonehaugh"};
  std::vector<Folder> folders;
  for (int i = 0; i < 6; ++i)
    folders.push_back({.id = i + 1, .name = "Shortlist " + nth(kRoles, i)});
  c.folders = folders;
  std::vector<CustomField> fields;
  for (int i = 0; i < 12; ++i) {
    fields.push_back(
        {.id = i + 1,
         .name = "Custom field " + std::to_string(i + 1) + " of the agency",
         .value = {"Value " + std::to_string(i + 1) + " kept by " + nth(kEmployers, i)}});
  }
  c.customFields = fields;
  c.skillCategories =
      std::vector<SkillCategory>{{.id = 1, .name = "Engineering"}, {.id = 2, .name = "Leadership"}};
  c.careerUpdate.seekingStatus = "Open to offers";
  c.emergencyContact.name = "Samuel Featherstonehaugh";
  return c;
}

// The facade answering at once from the data above: matches 50 a page,
// a candidate's record, its documents (none) and every quick search.
class RecordsAPIController : public ScriptedAPIController {
 public:
  using ScriptedAPIController::ScriptedAPIController;

  // The search's hits in all; the most rows one request asked for, of
  // matches and of searches.
  int searchTotal = kSearchResults;
  // Where the matches' numbers start (matchAt).
  std::int64_t matchesNumberedFrom = 0;
  int largestMatchesRequest = 0;
  int largestSearchRequest = 0;
  // How far into the hits the searches' answers have come.
  std::size_t searchRowsServed = 0;
  // With a scheduler, the searches answer a `latency` later on it, as a
  // service does: the rows asked for show their placeholders meanwhile and
  // the page arrives in a later frame. Without one they answer at once.
  std::optional<AnyScheduler> searchScheduler;
  SchedulerStride searchLatency;
  // How many answers have arrived.
  std::size_t searchAnswers = 0;

  AnyPublisher<CandidatesByName, NetworkError> candidatesByKeywordPublisher(
      const std::vector<std::string>&, bool, std::int64_t, int offset, int limit) override {
    largestMatchesRequest = std::max(largestMatchesRequest, limit);
    CandidatesByName page{.offset = offset, .limit = limit, .total = kMatches};
    for (int i = offset; i < std::min(offset + limit, kMatches); ++i)
      page.items.push_back(matchAt(i, matchesNumberedFrom));
    return Just(page).setFailureType<NetworkError>();
  }
  AnyPublisher<Candidate, NetworkError> candidateDetailHomePublisher(std::int64_t, bool) override {
    return Just(richCandidate()).setFailureType<NetworkError>();
  }
  AnyPublisher<DocumentsData, NetworkError> candidateDetailDocumentsPublisher(std::int64_t, int,
                                                                              int, bool) override {
    return Just(DocumentsData{}).setFailureType<NetworkError>();
  }
  AnyPublisher<SearchRecordList, NetworkError> searchAllRecordsPublisher(const std::string& text,
                                                                         int offset, int limit,
                                                                         bool) override {
    return results(text, offset, limit);
  }
  AnyPublisher<SearchRecordList, NetworkError> searchCandidatesPublisher(const std::string& text,
                                                                         int offset, int limit,
                                                                         bool) override {
    return results(text, offset, limit);
  }
  AnyPublisher<SearchRecordList, NetworkError> searchContactsPublisher(const std::string& text,
                                                                       int offset, int limit,
                                                                       bool) override {
    return results(text, offset, limit);
  }
  AnyPublisher<SearchRecordList, NetworkError> searchCompaniesPublisher(const std::string& text,
                                                                        int offset, int limit,
                                                                        bool) override {
    return results(text, offset, limit);
  }
  AnyPublisher<SearchRecordList, NetworkError> searchJobsPublisher(const std::string& text,
                                                                   int offset, int limit,
                                                                   bool) override {
    return results(text, offset, limit);
  }

 private:
  // Candidates whose names start with the term, `limit` from `offset`.
  AnyPublisher<SearchRecordList, NetworkError> results(const std::string& text, int offset,
                                                       int limit) {
    largestSearchRequest = std::max(largestSearchRequest, limit);
    SearchRecordList list;
    list.offset = offset;
    list.limit = limit;
    list.total = searchTotal;
    searchRowsServed =
        std::max(searchRowsServed, static_cast<std::size_t>(std::min(offset + limit, searchTotal)));
    for (int i = offset; i < std::min(offset + limit, searchTotal); ++i) {
      SearchRecord record;
      record.entityType = GraphQLEnum<VellomarAPI::SearchRecordType>("CANDIDATE");
      record.entityId = 500000 + i;
      record.givenName = text + nth(kGivenNames, i);
      record.familyName = nth(kFamilyNames, i / 3) + " " + std::to_string(i);
      record.jobTitle = nth(kRoles, i);
      record.email = "candidate" + std::to_string(i) + "@example.com";
      record.mobile = "+44 7700 9" + std::to_string(10000 + i);
      list.items.push_back(std::move(record));
    }
    AnyPublisher<SearchRecordList, NetworkError> answer = Just(list).setFailureType<NetworkError>();
    if (searchScheduler) answer = answer.delay(searchLatency, *searchScheduler);
    return answer.handleEvents(
        {.receiveOutput = [this](const SearchRecordList&) { ++searchAnswers; }});
  }
};

// A phone-sized key window over a navigation controller, with the
// composition root and the facade above; debounces run on a virtual clock.
struct RecordWindow {
  ScreensTestRoot test;
  std::shared_ptr<RecordsAPIController> api =
      std::make_shared<RecordsAPIController>(test.root->unowned());
  TestScheduler debounce;
  std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
  std::shared_ptr<NavigationController> navigation =
      std::make_shared<NavigationController>(std::make_shared<UIViewController>());
  std::shared_ptr<PresentingViewModel> presenter = makeViewModel<PresentingViewModel>();

  RecordWindow() {
    test.root->setAPIController(api);
    test.root->setDebounceQueue(debounce);
    window->setSafeAreaInsets({47, 0, 34, 0});
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    settle();
  }
  ~RecordWindow() {
    window->setRootViewController(nullptr);
    RunLoop::main().runUntilIdle();
    RunLoop::main().reset();
  }
  RecordWindow(const RecordWindow&) = delete;
  RecordWindow& operator=(const RecordWindow&) = delete;

  void settle() {
    for (int i = 0; i < 2; ++i) {
      RunLoop::main().runUntilIdle();
      window->layoutIfNeeded();
    }
  }
  void push(const std::shared_ptr<UIViewController>& screen) {
    navigation->pushViewController(screen, false);
    settle();
  }
  static SearchCandidate candidate() {
    return SearchCandidate::make(
        2001, std::nullopt, {.firstName = "Alexandra-Josephine", .lastName = "Featherstonehaugh"});
  }
  std::shared_ptr<SearchesItemViewModel> candidateKey() {
    return test.root->createSearchesItemViewModel(candidate());
  }
  // The scroll view on screen with the tallest content.
  std::shared_ptr<UIScrollView> list() {
    std::shared_ptr<UIScrollView> best;
    for (const auto& scroll : UITesting::findViews<UIScrollView>(window)) {
      if (!scroll->window() || scroll->isHidden() || scroll->bounds().height() < 200) continue;
      if (!best || scroll->contentSize().height > best->contentSize().height) best = scroll;
    }
    return best;
  }
};

// The heap in use: what the allocator has handed out and not had back.
double heapMegabytes() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

// Moves `scroll` down one screen and lets the main loop lay it out; from
// the end back to the top.
void scrollOneScreen(RecordWindow& records, UIScrollView& scroll) {
  const CGFloat page = scroll.bounds().height();
  CGFloat y = scroll.contentOffset().y + page;
  if (y > scroll.maximumContentOffset().y) y = scroll.minimumContentOffset().y;
  scroll.setContentOffset({0, y});
  records.settle();
}

// Moves `scroll` down `screens` screens, each drawn as the window host
// draws a frame at `scale` pixels per point.
void scrollDrawn(RecordWindow& records, UIScrollView& scroll, double scale, std::int64_t screens) {
  if (screens <= 0) return;
  cairo_surface_t* target = makeWindowFrameSurface(scale);
  WindowFrameChanges changes;
  for (std::int64_t i = 0; i < screens; ++i) {
    scrollOneScreen(records, scroll);
    drawWindowFrameIfNeeded(*records.window, target, scale, changes);
  }
  destroyWindowFrameSurface(target);
}

// Frames of the list scrolled one screen each, after `before` screens.
void scrollFrames(benchmark::State& state, RecordWindow& records, std::int64_t before) {
  const auto scroll = records.list();
  if (!scroll) return state.SkipWithError("no list on screen");
  for (std::int64_t i = 0; i < before; ++i) scrollOneScreen(records, *scroll);
  const std::size_t masks = ViewRenderer::shadowMasksMade();
  hostWindowFrames(state, *records.window, [&] { scrollOneScreen(records, *scroll); });
  setBudget(state, frameBudget(state));
  setFlatOverDepths(state);
  // Shadows blurred anew per frame: cards of one shape share one.
  state.counters["shadows_blurred"] =
      static_cast<double>(ViewRenderer::shadowMasksMade() - masks) /
      static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
}

// The window's list scrolled to a screen, its frames drawn as the window
// host draws them, into a surface of the list's own.
struct ListFrames {
  RecordWindow& records;
  double scale;
  std::shared_ptr<UIScrollView> scroll = records.list();
  cairo_surface_t* target = makeWindowFrameSurface(scale);
  WindowFrameChanges changes;

  ListFrames(RecordWindow& records, double scale) : records(records), scale(scale) {}
  ~ListFrames() { destroyWindowFrameSurface(target); }
  ListFrames(const ListFrames&) = delete;
  ListFrames& operator=(const ListFrames&) = delete;

  // Down `screens` screens, the last `drawnLast` of them drawn on the way
  // down (in a surface apart), and the frame there drawn.
  void scrollTo(std::int64_t screens, std::int64_t drawnLast = 0) {
    const std::int64_t drawn = std::min(screens, drawnLast);
    for (std::int64_t i = 0; i < screens - drawn; ++i) scrollOneScreen(records, *scroll);
    scrollDrawn(records, *scroll, scale, drawn);
    drawWindowFrameIfNeeded(*records.window, target, scale, changes);
  }
  // One screen further, drawn as the window host draws a frame; true when
  // it drew.
  bool frame() {
    scrollOneScreen(records, *scroll);
    return drawWindowFrameIfNeeded(*records.window, target, scale, changes);
  }
};

// A screen of its own whose list is scrolled (`Screen::records` its
// window), and its frames.
template <class Screen>
struct ScreenFrames {
  std::unique_ptr<Screen> screen;
  ListFrames list;

  ScreenFrames(std::unique_ptr<Screen> shown, double scale)
      : screen(std::move(shown)), list(screen->records, scale) {}
  bool frame() { return list.frame(); }
};

// Frames of lists at each of `screens` drawn in turn, each list giving
// thirty before the next at its screen takes over (drawDepthsInTurn:
// `make(d)` makes a list at depth d), and the shadows blurred anew per
// frame: cards of one shape share one.
template <class Make>
void drawListsInTurn(benchmark::State& state, const std::vector<std::int64_t>& screens, Make make) {
  constexpr std::size_t kFramesPerList = 30;
  const std::size_t masks = ViewRenderer::shadowMasksMade();
  std::size_t masksMadeBefore = 0;  // by the lists on their way to their screens
  drawDepthsInTurn(state, screens, kFramesPerList, [&](std::size_t d) {
    const std::size_t before = ViewRenderer::shadowMasksMade();
    auto list = make(d);
    masksMadeBefore += ViewRenderer::shadowMasksMade() - before;
    return list;
  });
  state.counters["shadows_blurred"] =
      static_cast<double>(ViewRenderer::shadowMasksMade() - masks - masksMadeBefore) /
      static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1) *
                          static_cast<benchmark::IterationCount>(screens.size()));
}

// `screen`'s frames, its list scrolled down `screens` screens (the last
// `drawnLast` of them drawn on the way); none when it shows no list.
template <class Screen>
std::unique_ptr<ScreenFrames<Screen>> scrolledTo(benchmark::State& state,
                                                 std::unique_ptr<Screen> screen, double scale,
                                                 std::int64_t screens, std::int64_t drawnLast = 0) {
  auto frames = std::make_unique<ScreenFrames<Screen>>(std::move(screen), scale);
  if (!frames->list.scroll) {
    state.SkipWithError("no list on screen");
    return nullptr;
  }
  frames->list.scrollTo(screens, drawnLast);
  return frames;
}

std::shared_ptr<DetailCandidateMatchesViewModel> showMatches(RecordWindow& records) {
  auto model = records.test.root->createDetailCandidateMatchesViewModel(
      "Senior Platform Reliability Engineer", kMatches,
      JobSkillTags{.tags = {"Kubernetes", "Go", "Terraform"}, .matchAll = false}, 5005,
      records.candidateKey(), {}, records.presenter);
  records.push(makeViewController<DetailCandidateMatchesViewController>(model));
  return model;
}

void BM_CandidateFirstFrame(benchmark::State& state) {
  drawFirstFrames(
      state, [] { return std::make_unique<RecordWindow>(); },
      [](RecordWindow& records) -> UIWindow& {
        auto model = records.test.root->createCandidateDetailViewModel(RecordWindow::candidate(),
                                                                       records.presenter);
        records.push(makeViewController<CandidateDetailViewController>(model));
        return *records.window;
      });
  setBudget(state, kFirstFrameBudget);
}
BENCHMARK(BM_CandidateFirstFrame)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

void BM_CandidateTabSwitch(benchmark::State& state) {
  RecordWindow records;
  auto model = records.test.root->createCandidateDetailViewModel(RecordWindow::candidate(),
                                                                 records.presenter);
  auto screen = makeViewController<CandidateDetailViewController>(model);
  records.push(screen);
  const auto tabs = static_cast<std::int64_t>(screen->controllers().size());
  std::int64_t tab = 0;
  hostWindowFrames(state, *records.window, [&] {
    tab = (tab + 1) % tabs;
    model->currentPageIndex = tab;
    records.settle();
  });
  setBudget(state, kFirstFrameBudget);
}
BENCHMARK(BM_CandidateTabSwitch)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

// The matches' list in a window of its own, its first page loaded. Lists
// timed side by side are numbered apart (`list` 0: 10000 on, 1: 20000 on,
// ...), every name with as many digits: a list that met the same names
// a few screens after another would find their layouts among those the
// thread keeps of recent texts, and cost less for it.
struct LoadedMatches {
  explicit LoadedMatches(std::int64_t list = 0) {
    records.api->matchesNumberedFrom = 10000 * (list + 1);
    model = showMatches(records);
  }
  RecordWindow records;
  std::shared_ptr<DetailCandidateMatchesViewModel> model;

  bool load() {
    while (model->canLoadMorePages()) {
      model->loadMoreIfNeeded(model->candidateMatches.get().size() - 5);
      records.settle();
    }
    return model->candidateMatches.get().size() >= static_cast<std::size_t>(kMatches);
  }
};

// The matches' frames at screens 1, 10 and 50 of a list, every page
// loaded: lists at each screen, timed in turn (drawListsInTurn), each
// list's matches numbered apart. What the rows loaded take with no more
// of them in view (their data and view models) is printed per row.
void BM_MatchesFrameAtScreen(benchmark::State& state) {
  const double scale = static_cast<double>(state.range(0));
  const std::vector<std::int64_t> screens = {1, 10, 50};
  std::int64_t made = 0;
  drawListsInTurn(state, screens, [&](std::size_t d) {
    auto matches = std::make_unique<LoadedMatches>(made);
    const double before = heapMegabytes();
    const std::size_t first = matches->model->candidateMatches.get().size();
    if (!matches->load()) {
      state.SkipWithError("the matches did not load");
      return std::unique_ptr<ScreenFrames<LoadedMatches>>{};
    }
    const std::size_t rows = matches->model->candidateMatches.get().size();
    if (made++ == 0) {
      state.counters["loaded_row_kb"] = (heapMegabytes() - before) * 1024.0 /
                                        static_cast<double>(std::max<std::size_t>(rows - first, 1));
      state.counters["rows"] = static_cast<double>(rows);
    }
    return scrolledTo(state, std::move(matches), scale, screens[d]);
  });
}
BENCHMARK(BM_MatchesFrameAtScreen)
    ->Arg(2)
    ->Arg(3)
    // 150 frames a depth, from five lists (drawDepthsInTurn).
    ->Iterations(150)
    ->Unit(benchmark::kMillisecond);

// The matches paged in as their rows appear, from the top and from screen
// 40: lists at each, each paging its own in, timed in turn
// (drawListsInTurn).
void BM_MatchesScrollByOneScreen(benchmark::State& state) {
  const double scale = static_cast<double>(state.range(0));
  const std::vector<std::int64_t> screens = {0, 40};
  std::int64_t made = 0;
  drawListsInTurn(state, screens, [&](std::size_t d) {
    return scrolledTo(state, std::make_unique<LoadedMatches>(made++), scale, screens[d]);
  });
}
BENCHMARK(BM_MatchesScrollByOneScreen)
    ->Arg(2)
    ->Arg(3)
    ->Iterations(150)
    ->Unit(benchmark::kMillisecond);

void BM_OtherContactsScroll(benchmark::State& state) {
  RecordWindow records;
  std::vector<ProjectedContact> contacts;
  for (int i = 0; i < 300; ++i) {
    const CandidateItem person = matchAt(i);
    contacts.push_back({.id = 7000 + i,
                        .firstName = person.firstName,
                        .lastName = person.lastName,
                        .role = person.role,
                        .employerName = person.employerName,
                        .city = person.address->city,
                        .state = person.address->state});
  }
  records.push(makeViewController<DetailOtherContactsViewController>(
      records.test.root->createDetailOtherContactsViewModel("Consolidated Freight & Logistics plc",
                                                            contacts, records.candidateKey(), {},
                                                            records.presenter)));
  scrollFrames(state, records, state.range(1));
}
BENCHMARK(BM_OtherContactsScroll)
    ->Args({2, 0})
    ->Args({3, 0})
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

void BM_SkillsScroll(benchmark::State& state) {
  RecordWindow records;
  std::vector<SkillCategory> categories;
  for (int c = 0; c < 40; ++c) {
    std::vector<SkillSubcategory> subcategories;
    for (int s = 0; s < 4; ++s) {
      std::vector<Skill> skills;
      for (int k = 0; k < 6; ++k) {
        skills.push_back({.id = c * 100 + s * 10 + k, .name = nth(kRoles, c + s + k)});
      }
      subcategories.push_back({.id = c * 10 + s, .name = nth(kEmployers, c + s), .skills = skills});
    }
    categories.push_back(
        {.id = c, .name = "Category " + std::to_string(c + 1), .subcategories = subcategories});
  }
  records.push(
      makeViewController<DetailSkillsViewController>(records.test.root->createDetailSkillsViewModel(
          "Alexandra-Josephine Featherstonehaugh", categories, records.candidateKey(), {},
          records.presenter)));
  scrollFrames(state, records, state.range(1));
}
BENCHMARK(BM_SkillsScroll)
    ->Args({2, 0})
    ->Args({3, 0})
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

void BM_LocationsScroll(benchmark::State& state) {
  RecordWindow records;
  std::vector<Address> locations;
  for (int i = 0; i < 60; ++i) {
    Address location = nth(kPlaces, i);
    location.id = std::to_string(i);
    location.name = nth(kEmployers, i) + " office " + std::to_string(i + 1);
    location.street = std::to_string(i + 1) + " Canal Side Industrial Estate Road";
    location.phone = "+44 20 7946 " + std::to_string(1000 + i);
    location.fax = "+44 20 7946 " + std::to_string(2000 + i);
    location.url = "https://example.com/offices/" + std::to_string(i);
    locations.push_back(location);
  }
  records.push(makeViewController<DetailLocationsViewController>(
      records.test.root->createDetailLocationsViewModel("Consolidated Freight & Logistics plc",
                                                        locations, records.candidateKey(), {},
                                                        records.presenter)));
  scrollFrames(state, records, state.range(1));
}
BENCHMARK(BM_LocationsScroll)
    ->Args({2, 0})
    ->Args({3, 0})
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

// The Searches tab pushed and its bar's text typed letter by letter.
struct SearchesScreen {
  RecordWindow records;
  std::shared_ptr<SearchesViewModel> tab = records.test.root->createSearchesViewModel();

  SearchesScreen() { records.push(makeViewController<SearchesViewController>(tab)); }
  void type(const std::string& text) {
    tab->search(text);
    RunLoop::main().runUntilIdle();
    records.debounce.advance(SchedulerStride::seconds(1));
    records.settle();
  }
};

void BM_SearchKeystroke(benchmark::State& state) {
  SearchesScreen screen;
  const std::vector<std::string> terms = {"Al", "Ale", "Alex", "Alexa", "Alexan"};
  std::size_t next = 0;
  hostWindowFrames(state, *screen.records.window, [&] {
    screen.type(terms[next]);
    next = (next + 1) % terms.size();
  });
  setBudget(state, kFirstFrameBudget);
}
BENCHMARK(BM_SearchKeystroke)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

// Ten screens of a term's results drawn at the benchmark's scale in a
// window of their own, the first time the program draws results at that
// scale: what a process draws first at a scale (glyphs, images and
// shadows at that size, the heap's first growth) took the first ten or so
// frames to twice their time, which is the cold start's, not a frame's at
// any screen of the list.
void warmUpSearchResults(const benchmark::State& state) {
  static std::set<std::int64_t> warmed;
  if (!warmed.insert(state.range(0)).second) return;
  SearchesScreen warm;
  warm.type("Alex");
  if (const auto scroll = warm.records.list()) {
    scrollDrawn(warm.records, *scroll, static_cast<double>(state.range(0)), 10);
  }
}

// A term's results at screens 0, 10, 50 and 260, timed in turn
// (drawListsInTurn), each list in a window of its own; from screen 10 on, out
// of a CRM's count of hits, so that the rows go on past 1,000. The last
// ten screens above are drawn on the way down, as a scroll that came this
// far drew them: the drawing caches hold what those showed (what earlier
// screens left there is gone from them by then) and the heap has grown to
// what drawing them took, so the timed frames do the work of any further
// screen, not what an undrawn jump left to the first frames drawn.
void BM_SearchResultsFrameAtScreen(benchmark::State& state) {
  warmUpSearchResults(state);
  const double scale = static_cast<double>(state.range(0));
  const std::vector<std::int64_t> screens = {0, 10, 50, 260};
  std::shared_ptr<RecordsAPIController> deepest;
  drawListsInTurn(state, screens, [&](std::size_t d) {
    auto search = std::make_unique<SearchesScreen>();
    if (screens[d] > 0) search->records.api->searchTotal = kCrmSearchResults;
    if (d + 1 == screens.size()) deepest = search->records.api;
    search->type("Alex");
    return scrolledTo(state, std::move(search), scale, screens[d], 10);
  });
  if (deepest) state.counters["rows_served"] = static_cast<double>(deepest->searchRowsServed);
}
BENCHMARK(BM_SearchResultsFrameAtScreen)
    ->Arg(2)
    ->Arg(3)
    // 150 frames a depth, from five lists (drawDepthsInTurn).
    ->Iterations(150)
    ->Unit(benchmark::kMillisecond);

// Scrolls the list down one screen a frame until `shown()` rows have come
// (a page at a time, as the rows near the end of those loaded appear), and
// prints the heap as it was after the first screen,
// midway and at the end, and the largest request against `page`.
void heapOverPages(benchmark::State& state, RecordWindow& records,
                   const std::function<std::size_t()>& shown, const int& largestRequest, int page,
                   std::size_t rowObjectBytes) {
  const auto scroll = records.list();
  if (!scroll) return state.SkipWithError("no list on screen");
  const double scale = static_cast<double>(state.range(0));
  cairo_surface_t* target = makeWindowFrameSurface(scale);
  WindowFrameChanges changes;
  double start = 0, midway = 0, end = 0;
  for (auto _ : state) {
    drawWindowFrameIfNeeded(*records.window, target, scale, changes);
    start = heapMegabytes();
    bool halfway = false;
    // Rows come a page at a time as they appear: at most a screen a frame.
    for (int frame = 0; frame < 4 * kRowsPagedThrough; ++frame) {
      if (shown() >= static_cast<std::size_t>(kRowsPagedThrough)) break;
      scroll->setContentOffset({0, std::min(scroll->contentOffset().y + scroll->bounds().height(),
                                            scroll->maximumContentOffset().y)});
      records.settle();
      drawWindowFrameIfNeeded(*records.window, target, scale, changes);
      if (!halfway && shown() >= static_cast<std::size_t>(kRowsPagedThrough / 2)) {
        halfway = true;
        midway = heapMegabytes();
      }
    }
    end = heapMegabytes();
  }
  destroyWindowFrameSurface(target);
  state.counters["heap_start_mb"] = start;
  state.counters["heap_mid_mb"] = midway;
  state.counters["heap_end_mb"] = end;
  state.counters["rows"] = static_cast<double>(shown());
  state.counters["largest_request"] = largestRequest;
  state.counters["shadow_masks_mb"] =
      static_cast<double>(ViewRenderer::shadowMaskBytesKept()) / (1024.0 * 1024.0);
  state.counters["device_images_mb"] =
      static_cast<double>(UIImage::deviceDrawingBytesKept()) / (1024.0 * 1024.0);
  state.counters["page"] = page;
  state.counters["row_object_bytes"] = static_cast<double>(rowObjectBytes);
  // Flat: the heap at the end within a fifth of the start (as the app's
  // memory at a CRM's size, scripts/crm-memory.sh), and no request for
  // more than a page.
  if (start > 0) state.counters["heap_growth_pct"] = (end / start - 1) * 100;
  state.counters["heap_growth_pct_budget"] = 20;
  state.counters["largest_request_budget"] = page;
  if (shown() < static_cast<std::size_t>(kRowsPagedThrough)) {
    state.SkipWithError("the rows did not all come");
  } else if (largestRequest > page) {
    state.SkipWithError("a request asked for more than a page");
  }
}

// Flicks through a term's results, out of the count the stand-in's
// CRM-sized data finds for "Engineer" (15,041), as a finger releases the
// list at speed, one flick after another until the first 1,000 results
// have gone by. Each flick decelerates on the animation clock (virtual
// here, a step every refresh at 120 Hz), and each step is a frame as the
// window host makes it: the clock's step moves the list, the main loop's
// turn brings the rows coming on screen, asks for the pages they need and
// takes them in as they arrive, and the frame is recorded and handed to
// the rasterizer (the wait for it to take the frame counted). An
// iteration is one pass from the top of a list of its own; its time is the
// pass's, the figure the worst frame of all.
// The share of the screen the last frame painted: all of it for a frame
// drawn whole.
double paintedShareOf(const WindowFrameChanges& changes, double scale) {
  if (!changes.lastFrameWasPartial()) return 1;
  const CGRect screen = UIScreen::main().bounds();
  double area = 0;
  for (const CGRect& rect : changes.lastRegion()) area += rect.width() * rect.height();
  return area / (screen.width() * screen.height() * scale * scale);
}

void BM_SearchResultsFlick(benchmark::State& state) {
  constexpr int kFlickResults = 15041;
  constexpr std::size_t kThrough = 1000;
  // Points per second along the list: about eight screens a flick.
  constexpr CGFloat kFlickSpeed = 8000;
  // How long the service takes to answer a page.
  const SchedulerStride kAnswerLatency(0.08);
  warmUpSearchResults(state);
  const double scale = static_cast<double>(state.range(0));
  TestScheduler clock;
  const UITesting::ScopedAnimationScheduler animations(clock);
  const SchedulerStride refresh(1.0 / UIScreen::main().maximumFramesPerSecond());
  cairo_surface_t* target = makeWindowFrameSurface(scale);
  double worst = 0;
  std::vector<double> frameTimes;
  std::int64_t frames = 0, over = 0, overPaged = 0, flicks = 0, moved = 0;
  double paintedShare = 0;
  bool worstPaged = false;
  const double budget = frameBudget(state);
  for (auto _ : state) {
    state.PauseTiming();
    auto screen = std::make_unique<SearchesScreen>();
    screen->records.api->searchTotal = kFlickResults;
    screen->type("Engineer");
    // The later pages come as from the service, a while after they are
    // asked for, in a frame of their own.
    screen->records.api->searchScheduler = clock;
    screen->records.api->searchLatency = kAnswerLatency;
    const auto scroll = screen->records.list();
    WindowFrameChanges changes;
    drawWindowFrameIfNeeded(*screen->records.window, target, scale, changes);
    windowFrameRasterizer().finish();
    state.ResumeTiming();
    if (!scroll) {
      state.SkipWithError("no list on screen");
      break;
    }
    // Until the rows past the first 1,000 have come on screen.
    while (screen->records.api->searchRowsServed <= kThrough &&
           scroll->contentOffset().y < scroll->maximumContentOffset().y) {
      scroll->beginDragging();
      scroll->endDragging({0, kFlickSpeed});
      ++flicks;
      while (scroll->isDecelerating()) {
        const std::size_t answers = screen->records.api->searchAnswers;
        const auto start = std::chrono::steady_clock::now();
        clock.advance(refresh);
        RunLoop::main().runUntilIdle();
        drawWindowFrameIfNeeded(*screen->records.window, target, scale, changes);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        // Whether a page arrived within the frame.
        const bool paged = screen->records.api->searchAnswers != answers;
        if (ms > worst) {
          worst = ms;
          worstPaged = paged;
        }
        ++frames;
        frameTimes.push_back(ms);
        if (changes.lastMovedPixels()) ++moved;
        paintedShare += paintedShareOf(changes, scale);
        if (ms > budget) {
          ++over;
          if (paged) ++overPaged;
        }
      }
    }
    state.PauseTiming();
    if (screen->records.api->searchRowsServed <= kThrough) {
      state.SkipWithError("the list ended before 1,000 results");
    }
    windowFrameRasterizer().finish();
    screen.reset();
    state.ResumeTiming();
  }
  destroyWindowFrameSurface(target);
  // The frames' budget (8 ms at 2x, 12 at 3x, the app's) is held to the
  // median frame and to the 99th percentile of the pass's 12,690 frames: a
  // neighbour's moment on the processors lengthens a few frames, which the
  // worst one alone read (12.2 ms at 3x against its 12 in a slow spell of
  // an unchanged tree, 1.9-2.7 ms in others, 6.9 in one of three passes on
  // a busy pair of processors), where a frame that misses its budget in
  // every flick (a page's arrival redrawing every row, say) is more than
  // one in a hundred. Read on the tree of 9d972b3b: median 0.46 / 0.60 ms,
  // 99th percentile 1.3-1.4 / 2.4-2.6 ms at 2x / 3x; the worst is printed
  // beside them.
  std::sort(frameTimes.begin(), frameTimes.end());
  const auto quantile = [&](double q) {
    if (frameTimes.empty()) return 0.0;
    return frameTimes[static_cast<std::size_t>(q * static_cast<double>(frameTimes.size() - 1))];
  };
  state.counters["median_ms"] = quantile(0.5);
  state.counters["median_ms_budget"] = budget;
  state.counters["p99_ms"] = quantile(0.99);
  state.counters["p99_ms_budget"] = budget;
  state.counters["worst_ms"] = worst;
  state.counters["frames"] = static_cast<double>(frames);
  state.counters["flicks"] = static_cast<double>(flicks);
  state.counters["over"] = static_cast<double>(over);
  // Of those, the frames a page arrived in; and whether the worst was one.
  state.counters["over_paged"] = static_cast<double>(overPaged);
  state.counters["worst_paged"] = worstPaged ? 1 : 0;
  // The frames that moved the pixels of the one before (a scroll by whole
  // pixels) and the share of the screen a frame painted, on average.
  state.counters["frames_moved"] = static_cast<double>(moved);
  if (frames > 0) state.counters["painted_share"] = paintedShare / static_cast<double>(frames);
}
// Three flicks through, judged by their median.
BENCHMARK(BM_SearchResultsFlick)
    ->Arg(2)
    ->Arg(3)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

void BM_MatchesHeapOverPages(benchmark::State& state) {
  RecordWindow records;
  auto model = showMatches(records);
  heapOverPages(
      state, records, [&] { return model->candidateMatches.get().size(); },
      records.api->largestMatchesRequest, DetailCandidateMatchesViewModel::recordsPerPage,
      sizeof(CandidateMatchViewModel));
}
BENCHMARK(BM_MatchesHeapOverPages)->Arg(2)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SearchResultsHeapOverPages(benchmark::State& state) {
  SearchesScreen screen;
  screen.records.api->searchTotal = kCrmSearchResults;
  screen.type("Alex");
  // The rows answered so far (the table counts every hit, those not yet
  // loaded as placeholders).
  heapOverPages(
      state, screen.records, [&] { return screen.records.api->searchRowsServed; },
      screen.records.api->largestSearchRequest,
      static_cast<int>(DetailPageViewModel::recordsPerPage), sizeof(SearchesItemViewModel));
}
BENCHMARK(BM_SearchResultsHeapOverPages)->Arg(2)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return runWindowFrameBenchmarks(argc, argv);
}
