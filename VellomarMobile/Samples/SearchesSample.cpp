/*
 * Builds two screens over preview data and has each tell its visible texts once they settle. The
 * first fills the preview root's recent records and puts the Searches screen in a navigation
 * controller that owns both the root and the text reporter. The second is a plain controller that
 * stacks two empty-state views and owns its reporter itself. In both, the reporter refers back to
 * its owner weakly, and both are registered through SampleDelegates under their command-line
 * names.
 */
#include "VellomarMobile/Samples/SearchesSample.h"

#include <memory>
#include <utility>

#include "Platform/UI/UIWindow.h"
#include "VellomarMobile/Application/Shell/PreviewRoots.h"
#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controllers/RecentRecordsController.h"
#include "VellomarMobile/Controls/UIKit/BindableView.h"
#include "VellomarMobile/Controls/UIKit/UIViewLayout.h"
#include "VellomarMobile/Controls/UIKit/ViewController.h"
#include "VellomarMobile/Samples/SampleDelegates.h"
#include "VellomarMobile/Screens/Home/Searches/SearchesDetailPage/SearchesDetailPageEmptyView.h"
#include "VellomarMobile/Screens/Home/Searches/SearchesViewController.h"

namespace SearchesSample {
namespace {

// The navigation controller keeps what the screens only refer to: the
// root and the reporter of the visible texts.
class SearchesSampleNavigation : public NavigationController {
  UI_TYPE_NAME(SearchesSampleNavigation)

 public:
  using NavigationController::NavigationController;
  PreviewRoot root;
  // Goes with the navigation controller, which ends the polling.
  std::unique_ptr<SampleDelegates::SettledTextsReporter> texts;
};

// Tells the texts of the window that shows the controller.
std::unique_ptr<SampleDelegates::SettledTextsReporter> searchesSampleTexts(
    const std::shared_ptr<UIViewController>& controller, const SearchesSample::Report& report) {
  // The controller owns the reporter that owns this lambda, so a strong reference would form a
  // cycle and neither would ever be freed.
  std::weak_ptr<UIViewController> weak = controller;
  return std::make_unique<SampleDelegates::SettledTextsReporter>(
      [weak]() -> UIView* {
        auto self = weak.lock();
        // Asking a controller for its view loads it, so the check keeps a poll from loading the
        // view early. Until the view is in a window the answer is null and the poll does nothing.
        // Starting from the window rather than the view takes in the bars around the screen as
        // well.
        return self && self->isViewLoaded() ? self->view()->window() : nullptr;
      },
      report);
}

// The page's two empty states, one over the other, as a page shows them.
class SearchesEmptyStatesSampleController : public ViewController {
  UI_TYPE_NAME(SearchesEmptyStatesSampleController)

 public:
  explicit SearchesEmptyStatesSampleController(SearchesSample::Report report)
      : report_(std::move(report)) {}

  void viewDidLoad() override {
    ViewController::viewDidLoad();
    view()->setBackgroundColor(Colors::backgroundLists());
    auto recents = std::make_shared<SearchesDetailPageEmptyRecentRecordsView>();
    auto nothing = std::make_shared<SearchesDetailPageEmptySearchView>();
    nothing->setSearch("Zo\u00eb Wei\u00df");
    // The views have to be in the tree before the constraints below are activated, since a
    // constraint needs a common ancestor of its two items.
    addConstrainedSubviews(*view(), {recents, nothing});
    const auto& guide = view()->safeAreaLayoutGuide();
    // A chain from top to bottom: the first view hangs from the safe area and the second from the
    // bottom of the first, with the same padding, so a taller first view pushes the second down.
    NSLayoutConstraint::activate({
        recents->topAnchor().constraintEqualTo(guide->topAnchor(),
                                               Sizes::emptySearchViewPaddingTop),
        recents->centerXAnchor().constraintEqualTo(view()->centerXAnchor()),
        nothing->topAnchor().constraintEqualTo(recents->bottomAnchor(),
                                               Sizes::emptySearchViewPaddingTop),
        nothing->centerXAnchor().constraintEqualTo(view()->centerXAnchor()),
    });
    // Started here and not in the constructor, because shared_from_this() needs a shared pointer
    // that already owns the controller.
    texts_ = searchesSampleTexts(std::static_pointer_cast<UIViewController>(shared_from_this()),
                                 report_);
  }

 private:
  SearchesSample::Report report_;
  std::unique_ptr<SampleDelegates::SettledTextsReporter> texts_;
};

}  // namespace

std::shared_ptr<UIViewController> makeRootViewController(Report report) {
  auto root = makePreviewRoot();
  // Opened lately, most recent first: the first two sample records of
  // each kind.
  const auto& recents = root->recentRecordsController();
  // Counts down so that the first sample record of each kind is added last and ends up the most
  // recent. A kind with a single record is skipped at index 1 and added at index 0; a kind without
  // preview records adds nothing.
  for (int i = 1; i >= 0; --i) {
    const auto index = static_cast<std::size_t>(i);
    if (const auto& jobs = SearchJob::preview(); jobs && jobs->size() > index) {
      recents->addJob((*jobs)[index]);
    }
    if (const auto& companies = SearchCompany::preview(); companies && companies->size() > index) {
      recents->addCompany((*companies)[index]);
    }
    if (const auto& contacts = SearchContact::preview(); contacts && contacts->size() > index) {
      recents->addContact((*contacts)[index]);
    }
    if (const auto& candidates = SearchCandidate::preview();
        candidates && candidates->size() > index) {
      recents->addCandidate((*candidates)[index]);
    }
  }
  // Made after the loop, so the records are in place before the view model exists.
  auto screen = makeViewController<SearchesViewController>(root->createSearchesViewModel());
  auto navigation = std::make_shared<SearchesSampleNavigation>(screen);
  navigation->root = root;
  navigation->texts = searchesSampleTexts(navigation, report);
  return navigation;
}

std::shared_ptr<UIViewController> makeEmptyStatesViewController(Report report) {
  return std::make_shared<SearchesEmptyStatesSampleController>(std::move(report));
}

std::string registerClasses() {
  return SampleDelegates::registerSample("searches", makeRootViewController);
}

std::string registerEmptyStatesClasses() {
  return SampleDelegates::registerSample("searches-empty", makeEmptyStatesViewController);
}

}  // namespace SearchesSample
