/*
 * Builds a paged screen about one sample person, with three lists of made-up rows under a header
 * card, and tells what happens through one shared Report. makeRootViewController makes the page
 * models, then the screen's model and controller, which wraps each page model in a list
 * controller. A page model asks for its first rows in didInit; load() waits on the main queue,
 * arrive() makes the rows and replaces the state, and the list controller passes that state to the
 * table's data source. Prefetching leads back to searchNext() until all rows are in.
 */
#include "VellomarMobile/Samples/PagedScreenSample.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Dispatch/DispatchQueue.h"
#include "Platform/UI/UILabel.h"
#include "Platform/UI/UINavigationController.h"
#include "Platform/UI/UIWindow.h"
#include "VellomarMobile/Application/Shell/PreviewRoots.h"
#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Fonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/Detail/DetailCommandBar/DetailCommandBarView.h"
#include "VellomarMobile/Controls/Detail/DetailHeaderCard/DetailHeaderCardView.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageDataSource.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageTableView.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageTitleView.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageViewController.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPagesViewController.h"
#include "VellomarMobile/Controls/Detail/DetailTitleBar/DetailTitleBarView.h"
#include "VellomarMobile/Controls/UIKit/Binding.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/FluentLabel.h"
#include "VellomarMobile/Controls/UIKit/FluentScrollView.h"
#include "VellomarMobile/Controls/UIKit/FluentStackView.h"
#include "VellomarMobile/Controls/UIKit/TableViewCell.h"
#include "VellomarMobile/Samples/SampleDelegates.h"

namespace PagedScreenSample {
namespace {

using Report = PagedScreenSample::Report;

// How long a page of rows takes to arrive, and a refresh.
constexpr double kSamplePageDelay = 0.4;
// Both are in seconds. The refresh has to be the slower one: a page already on its way then lands
// before the refresh replaces the list, and not on top of it afterwards.
constexpr double kSampleRefreshDelay = 0.8;

// MARK: Rows

class SampleRowItem : public DetailPageItemViewModel, public TableViewCellConfiguring {
 public:
  SampleRowItem(ItemDependencies dependencies, std::string title, std::string subtitle,
                bool placeholder)
      : DetailPageItemViewModel(std::move(dependencies)),
        title(std::move(title)),
        subtitle(std::move(subtitle)) {
    setIsPlaceholder(placeholder);
  }
  // Defined below SampleRowCell, because it needs that class complete, while the cell is itself
  // built on this one.
  TableViewCellConfiguration configuration() const override;

  const std::string title;
  const std::string subtitle;
};

// A row: a card with the row's title over its subtitle.
class SampleRowCell : public TableViewCell<SampleRowItem> {
  UI_TYPE_NAME(SampleRowCell)

 public:
  SampleRowCell(CellStyle style, const std::string& identifier) : TableViewCell(style, identifier) {
    setSelectionStyle(SelectionStyle::none);
    const auto& content = contentView();
    content->setBackgroundColor(Colors::backgroundLists());
    auto card = createCardView();
    auto stack = fluent(std::make_shared<UIStackView>())
                     .withAxis(NSLayoutConstraint::Axis::vertical)
                     .withSpacing(Sizes::spacingXXS)
                     .withArrangedSubviews({titleLabel_, subtitleLabel_})
                     .get();
    addConstrainedSubviews(*content, {card});
    addConstrainedSubviews(*card, {stack});
    // The constraints run unbroken from the content's top through card and labels to its bottom,
    // which lets the labels decide the row's height. Trailing and bottom insets are negative
    // because they are measured inwards from the far edge.
    NSLayoutConstraint::activate({
        card->topAnchor().constraintEqualTo(content->topAnchor(), Sizes::spacingXXS),
        card->leadingAnchor().constraintEqualTo(content->leadingAnchor(), Sizes::spacingXS),
        card->trailingAnchor().constraintEqualTo(content->trailingAnchor(), -Sizes::spacingXS),
        card->bottomAnchor().constraintEqualTo(content->bottomAnchor(), -Sizes::spacingXXS),
        stack->topAnchor().constraintEqualTo(card->topAnchor(), Sizes::spacingS),
        stack->leadingAnchor().constraintEqualTo(card->leadingAnchor(), Sizes::spacingM),
        stack->trailingAnchor().constraintEqualTo(card->trailingAnchor(), -Sizes::spacingM),
        stack->bottomAnchor().constraintEqualTo(card->bottomAnchor(), -Sizes::spacingS),
    });
  }

  void bind(std::shared_ptr<SampleRowItem> model, HeightChanged heightChanged) override {
    TableViewCell::bind(model, std::move(heightChanged));
    titleLabel_->setText(model->title);
    subtitleLabel_->setText(model->subtitle);
  }
  std::vector<Redactable> redactables() const override { return {titleLabel_, subtitleLabel_}; }

 private:
  std::shared_ptr<UILabel> titleLabel_ = fluent(std::make_shared<UILabel>())
                                             .withFont(Fonts::textTitle())
                                             .withTextColor(Colors::textPrimary());
  std::shared_ptr<UILabel> subtitleLabel_ = fluent(std::make_shared<UILabel>())
                                                .withFont(Fonts::cardSubtitle())
                                                .withTextColor(Colors::textSecondary());
};

TableViewCellConfiguration SampleRowItem::configuration() const {
  return TableViewCellConfiguration::of<SampleRowCell>();
}

using SampleState = SearchState<int, ListItemRef<SampleRowItem>, std::string>;
using SampleDataSource = DetailPageDataSource<SampleRowItem, std::string, int>;

// MARK: A list page

// One page of sample rows: `total` of them, as the service would count
// them, arriving ten at a time.
class SampleListPageViewModel : public DetailPageViewModel,
                                public DetailPageDataSourceDelegate<SampleRowItem> {
 public:
  SampleListPageViewModel(const PreviewRoot& root, std::int64_t pageIndex, std::string name,
                          std::int64_t total, Report report)
      : DetailPageViewModel(root, pageIndex),
        root_(root),
        name_(std::move(name)),
        total_(total),
        report_(std::move(report)) {}

  DetailPageListState<SampleState> state{this, SampleState::searching{}};

  std::vector<std::string> resultsTitles() const override { return {name_}; }
  std::function<void()> prefetcher() override { return searchNextAction(); }
  DetailPagePlaceholderCreator placeholderItemCreator() override { return placeholderItemAction(); }
  std::function<void(const std::shared_ptr<SampleRowItem>&)> itemSelector() override {
    return itemSelectedAction<SampleRowItem>();
  }

  std::shared_ptr<DetailPageItemViewModel> createPlaceholderItem(std::int64_t) const override {
    return std::make_shared<SampleRowItem>(root_, "Loading the row", "Its details", true);
  }

  // The next offset is the number of rows already held: with 45 rows and ten at a time it goes 0,
  // 10, 20, 30, 40, and then nothing more is asked for.
  void searchNext() override {
    const auto& current = state.get();
    // The busy test stops prefetches that come in while a load is running, which would otherwise
    // ask for the same offset twice. The count test lets the first load through whatever
    // finishedLoading() says of an empty state.
    if (isBusy.get() || (current.count() > 0 && current.finishedLoading())) return;
    load(current.count(), false, kSamplePageDelay);
  }
  void searchRefresh() override { load(0, true, kSampleRefreshDelay); }

  void didInit() override {
    DetailPageViewModel::didInit();
    // A shared pointer to the model can be had here but not in the constructor, where nothing owns
    // it yet. The sinks are stored in the model, so a strong capture would be a cycle.
    std::weak_ptr<SampleListPageViewModel> weak = sharedAs<SampleListPageViewModel>();
    // The starting value is dropped, so the first line comes with the first real change: on the
    // first page, true gives "refreshing 0" and the false after it "refreshed 0".
    isRefreshing.publisher()
        .removeDuplicates()
        .dropFirst()
        .sink([weak](bool refreshing) {
          if (auto self = weak.lock()) {
            self->report_((refreshing ? "refreshing " : "refreshed ") +
                          std::to_string(self->pageIndex));
          }
        })
        .store(notifierSubscriptions);
    // Nothing is dropped here, so the starting offset is told too. Duplicates are removed before
    // rounding: 10.2 followed by 10.4 tells 10 twice.
    adjustedScrollOffset.publisher()
        .removeDuplicates()
        .sink([weak](CGFloat offset) {
          if (auto self = weak.lock()) {
            self->report_("scrolled " + std::to_string(self->pageIndex) + " " +
                          std::to_string(std::lround(offset)));
          }
        })
        .store(notifierSubscriptions);
    searchNext();
  }

 private:
  // A page of rows from `offset`, a moment later; busy meanwhile.
  void load(std::int64_t offset, bool isRefresh, double delay) {
    // The cancellable does nothing when cancelled; it is a token whose presence in
    // dataSubscriptions marks the page as busy until the rows arrive.
    auto request = AnyCancellable([] {});
    dataSubscriptions.insert(request);
    std::weak_ptr<SampleListPageViewModel> weak = sharedAs<SampleListPageViewModel>();
    DispatchQueue::main().asyncAfter(DispatchQueue::main().now() + SchedulerStride::seconds(delay),
                                     [weak, offset, isRefresh, request] {
                                       auto self = weak.lock();
                                       if (!self) return;
                                       self->arrive(offset, isRefresh);
                                       // Removed after arrive(), so that a searchNext() set off by
                                       // the new state still finds the page busy.
                                       self->dataSubscriptions.erase(request);
                                     });
  }

  void arrive(std::int64_t offset, bool isRefresh) {
    std::vector<ListItemRef<SampleRowItem>> rows;
    // Capped at the total: offset 40 of 45 gives min(50, 45) = 45 and so five rows; an offset at
    // or past the total gives none.
    const std::int64_t end = std::min(offset + recordsPerPage, total_);
    // Counted before the rows are made, so refreshed rows already say "refreshed 1×"; pages loaded
    // later say so too, as the count is kept.
    if (isRefresh) ++refreshes_;
    for (std::int64_t i = offset; i < end; ++i) {
      std::string subtitle = "Row " + std::to_string(i + 1) + " of " + std::to_string(total_);
      if (refreshes_ > 0) subtitle += ", refreshed " + std::to_string(refreshes_) + "×";
      rows.push_back(std::make_shared<SampleRowItem>(root_, name_ + " " + std::to_string(i + 1),
                                                     subtitle, false));
    }
    // A refresh appends to an empty state, which drops all the old rows at once; otherwise the
    // rows go after those already held.
    const SampleState base = isRefresh ? SampleState() : state.get();
    auto next = base.append({.records = std::move(rows),
                             .isRefresh = isRefresh,
                             .title = name_,
                             .filter = "",
                             .offset = offset,
                             .limit = recordsPerPage,
                             .total = total_});
    // Has to read next before it is moved into state; for the same reason the report below takes
    // its count from state.
    updateLeadingTitleText(next.titleText(0, name_));
    state = std::move(next);
    // Tells the rows held so far, not those just arrived: the second load of the first list gives
    // "loaded 0 20".
    report_("loaded " + std::to_string(pageIndex) + " " + std::to_string(state.get().count()));
  }

  PreviewRoot root_;
  std::string name_;
  std::int64_t total_;
  Report report_;
  int refreshes_ = 0;
};

class SampleListPageController : public DetailPageViewController<SampleListPageViewModel> {
  UI_TYPE_NAME(SampleListPageController)

 public:
  using DetailPageViewController::DetailPageViewController;

  bool isRefreshable() const override { return true; }
  std::shared_ptr<UIScrollView> scrollView() override { return table(); }
  std::shared_ptr<UITableView> tableView() override { return table(); }
  void setScrollViewDelegate(std::weak_ptr<DetailPagesScrollViewDelegate> delegate) override {
    dataSource()->scrollViewDelegate = std::move(delegate);
  }

  // nextTurn() puts the table's update off until after the change, so it doesn't run inside
  // arrive(). The shown rows are reported once the table has its new state.
  void bind() override {
    follow(
        viewModel->state.publisher(), *this,
        [](SampleListPageController& self, const SampleState& state) {
          self.dataSource()->tableView(*self.table(), state);
          self.reportShownRows();
        },
        nextTurn());
  }

  // Made on first use and then kept, so scrollView(), tableView() and bind() share one table
  // whichever is called first.
  const std::shared_ptr<DetailPageTableView>& table() {
    if (!table_) {
      table_ = fluent(std::make_shared<DetailPageTableView>())
                   .withDataSourcePrefetchingDelegate(dataSource());
      table_->setAccessibilityIdentifier("list");
    }
    return table_;
  }

 private:
  // Needs the controller to be owned by a shared pointer, so dataSource(), and table() through it,
  // can't be called from the constructor.
  std::weak_ptr<SampleListPageController> weakSelf() {
    return std::static_pointer_cast<SampleListPageController>(shared_from_this());
  }
  const std::shared_ptr<SampleDataSource>& dataSource() {
    if (!dataSource_) {
      // Weak, as the controller owns the data source that keeps this function; a section has no
      // title view once the controller is gone.
      dataSource_ = std::make_shared<SampleDataSource>(
          [weak = weakSelf()](std::int64_t section) -> std::shared_ptr<UIView> {
            auto self = weak.lock();
            return self ? self->sectionTitleView(section) : nullptr;
          },
          *viewModel);
    }
    return dataSource_;
  }

  std::shared_ptr<DetailPageTableView> table_;
  std::shared_ptr<SampleDataSource> dataSource_;
};

// MARK: The paged screen

// Hears that the screen's children closed; there is nothing above it.
class SamplePresenter : public PresentingViewModel {};

class SamplePagesViewModel : public DetailPagesViewModel {
 public:
  SamplePagesViewModel(const PreviewRoot& root,
                       std::vector<std::shared_ptr<DetailPageViewModel>> pages,
                       const std::shared_ptr<PresentingViewModel>& presenter)
      : DetailPagesViewModel(root, std::move(pages), presenter),
        headerCard(makeViewModel<DetailHeaderCardViewModel>(
            root, std::nullopt, AvatarStyle::person, "AL", "Ann Lee",
            "Registered Nurse at Bay Clinic", "Leeds, West Yorkshire, England", true,
            "Available")) {
    title = "Ann Lee";
    contactNumber = "0113 496 0000";
  }

  const std::shared_ptr<DetailHeaderCardViewModel> headerCard;
};

class SampleTitleBar : public DetailTitleBarView {
  UI_TYPE_NAME(SampleTitleBar)

 public:
  using DetailTitleBarView::DetailTitleBarView;
  // The label is made once and takes its text then; a later change of the model's title isn't
  // followed. Without a model it has no text.
  std::shared_ptr<UIView> titleView() override {
    if (!title_) {
      title_ = fluent(std::make_shared<UILabel>())
                   .withFont(Fonts::textTitle())
                   .withTextColor(Colors::textInverse())
                   .withText(viewModel ? viewModel->titleBar() : std::nullopt);
    }
    return title_;
  }

 private:
  std::shared_ptr<UILabel> title_;
};

class SampleDetailController : public UIViewController {
  UI_TYPE_NAME(SampleDetailController)

 public:
  explicit SampleDetailController(const std::string& title) { setTitle(title); }
  void viewDidLoad() override {
    UIViewController::viewDidLoad();
    view()->setBackgroundColor(Colors::backgroundPrimary());
    auto label = fluent(std::make_shared<UILabel>())
                     .withFont(Fonts::textTitle())
                     .withTextColor(Colors::textPrimary())
                     .withText(title())
                     .get();
    addConstrainedSubviews(*view(), {label});
    NSLayoutConstraint::activate(center(*label, *view()));
  }
};

using SampleCard = DetailHeaderCardView<DetailHeaderCardViewModel>;

class SamplePagesViewController : public DetailPagesViewController<SamplePagesViewModel> {
  UI_TYPE_NAME(SamplePagesViewController)

 public:
  // The parameter hides the member and is empty after the move to the base, hence this->viewModel
  // in the body.
  SamplePagesViewController(std::shared_ptr<SamplePagesViewModel> viewModel, Report report)
      : DetailPagesViewController(std::move(viewModel)), report_(std::move(report)) {
    for (const auto& page : this->viewModel->pageViewModels()) {
      // The cast is unchecked: it holds because makeRootViewController puts nothing but
      // SampleListPageViewModel into the pages.
      pages_.push_back(makeViewController<SampleListPageController>(
          std::static_pointer_cast<SampleListPageViewModel>(page)));
    }
    header_ = makeView<SampleCard>(this->viewModel->headerCard);
  }

  // One title per page, in the order of makeRootViewController's lists; reportPlaces() counts on
  // three as well.
  std::vector<DetailCarouselBarViewCellConfiguration> carouselBarTitles() const override {
    return {{DetailCarouselBarViewCellConfiguration::title{"Tasks"}},
            {DetailCarouselBarViewCellConfiguration::title{"Interviews"}},
            {DetailCarouselBarViewCellConfiguration::title{"Documents"}}};
  }
  UIColor carouselBarColor() const override { return Colors::headerCardBackground(); }
  UIColor carouselSelectedColor() const override { return Colors::brandPrimary(); }
  UIColor carouselUnselectedColor() const override { return Colors::textSecondary(); }
  std::shared_ptr<UIView> headerView() override { return header_; }
  Controllers controllers() override { return pages_; }
  // The row's title becomes the detail's, so tapping the third task shows "Task 3"; an item that
  // is null or of another type gives "Detail".
  std::shared_ptr<UIViewController> viewController(const DetailPageSelectedItem& item) override {
    auto row = std::dynamic_pointer_cast<SampleRowItem>(item.item);
    return std::make_shared<SampleDetailController>(row ? row->title : "Detail");
  }
  std::shared_ptr<UIView> titleBarView() override {
    if (!titleBar_) titleBar_ = makeView<SampleTitleBar>(viewModel);
    return titleBar_;
  }
  std::shared_ptr<UIView> commandBarView() override {
    if (!commandBar_) {
      commandBar_ =
          makeView<DetailCommandBarView>(viewModel, "Call", "icon_phone", "Note", "icon_note");
    }
    return commandBar_;
  }

  void bind() override {
    DetailPagesViewController::bind();
    // The starting page is dropped, so the first line comes with the first move, "page 1" for
    // Interviews. ImmediateScheduler tells it within the change, which keeps it in order with the
    // other lines.
    follow(
        viewModel->currentPageIndex.publisher().removeDuplicates().dropFirst(), *this,
        [](SamplePagesViewController& self, std::int64_t index) {
          self.report_("page " + std::to_string(index));
        },
        ImmediateScheduler::shared());
  }

  void viewDidLayoutSubviews() override {
    DetailPagesViewController::viewDidLayoutSubviews();
    // The views below are placed later in the same pass.
    DispatchQueue::main().async([weak = weak_from_this()] {
      if (auto self = std::static_pointer_cast<SamplePagesViewController>(weak.lock())) {
        self->reportPlaces();
      }
    });
  }

 private:
  void reportPlaces() {
    UIWindow* window = view()->window();
    if (!window) return;
    std::vector<std::pair<std::string, UIView*>> places;
    const auto& bar = carouselBarView()->bar();
    for (int i = 0; i < 3; ++i) {
      // The bar has no cell for a tab that is scrolled out of sight, so that tab gets no line.
      if (auto cell = bar->cellForItem({0, i}))
        places.emplace_back("tab" + std::to_string(i), cell.get());
    }
    places.emplace_back("list", pagesController()->view().get());
    std::string lines;
    for (const auto& [name, view] : places) {
      const CGRect b = view->bounds();
      // The bounds are in the view's own coordinates: a view of 100 by 40 with its corner at (20,
      // 60) in the window has its centre at (50, 20), which becomes (70, 80).
      const CGPoint centre = view->convertTo(CGPoint{b.midX(), b.midY()}, window);
      lines += "at " + name + " " + std::to_string(std::lround(centre.x)) + " " +
               std::to_string(std::lround(centre.y)) + "\n";
    }
    // Layout passes are frequent; nothing is told unless a place has changed, and then all of them
    // are told again.
    if (lines == reportedPlaces_) return;
    reportedPlaces_ = lines;
    std::size_t start = 0;
    // Each line ends in a newline, the last too, so nothing is left over: for "at tab0 70 80" end
    // is 13 and the next line starts at 14.
    for (std::size_t end; (end = lines.find('\n', start)) != std::string::npos; start = end + 1) {
      report_(lines.substr(start, end - start));
    }
  }

  Report report_;
  Controllers pages_;
  std::shared_ptr<UIView> header_;
  std::shared_ptr<UIView> titleBar_;
  std::shared_ptr<UIView> commandBar_;
  std::string reportedPlaces_;
};

class SampleNavigationDelegate : public UINavigationControllerDelegate {
 public:
  explicit SampleNavigationDelegate(Report report) : report_(std::move(report)) {}
  // Runs after a push and also when a pop uncovers a screen; a controller without a title is told
  // as "showing " with nothing after it.
  void didShow(UINavigationController&, UIViewController& controller, bool) override {
    report_("showing " + controller.title().value_or(""));
  }

 private:
  Report report_;
};

// Besides navigating, it owns what would otherwise be let go: a navigation controller holds its
// delegate weakly, so without navigationDelegate the delegate would be gone once
// makeRootViewController returns.
class SampleNavigationController : public NavigationController {
  UI_TYPE_NAME(SampleNavigationController)

 public:
  using NavigationController::NavigationController;
  std::shared_ptr<SampleNavigationDelegate> navigationDelegate;
  PreviewRoot root;
  std::shared_ptr<SamplePresenter> presenter;
};

}  // namespace

std::shared_ptr<UIViewController> makeRootViewController(Report report) {
  auto root = makePreviewRoot();
  auto presenter = makeViewModel<SamplePresenter>();
  std::vector<std::shared_ptr<DetailPageViewModel>> pages;
  // The name, numbered, makes each row's title, hence the singular; the position in the array
  // becomes the page index used in the reports.
  const std::pair<const char*, std::int64_t> lists[] = {
      {"Task", 45}, {"Interview", 25}, {"Document", 60}};
  for (std::size_t i = 0; i < std::size(lists); ++i) {
    pages.push_back(makeViewModel<SampleListPageViewModel>(
        root, static_cast<std::int64_t>(i), lists[i].first, lists[i].second, report));
  }
  auto model = makeViewModel<SamplePagesViewModel>(root, std::move(pages), presenter);
  auto screen = makeViewController<SamplePagesViewController>(model, report);
  // This is the title the navigation delegate reads, set apart from the model's own title.
  screen->setTitle("Ann Lee");
  auto navigation = std::make_shared<SampleNavigationController>(screen);
  navigation->navigationDelegate = std::make_shared<SampleNavigationDelegate>(report);
  navigation->setDelegate(navigation->navigationDelegate);
  navigation->root = root;
  navigation->presenter = presenter;
  return navigation;
}

std::string registerClasses() {
  return SampleDelegates::registerSample("paged-screen", makeRootViewController);
}

}  // namespace PagedScreenSample
