/*
 * Puts a root screen with three buttons on a navigation stack over preview data; a tap pushes one
 * of the job's secondary screens. makeJobSample wires it up: the preview root, then the API
 * controller that answers the candidate search, then the view model, root controller and
 * navigation controller. The view model is the hub: it holds the preview root from which the
 * pushed screens' models are made, is handed to those models to hear that they closed, and pops
 * them through a weak link to the navigation controller.
 */
#include "VellomarMobile/Samples/JobSecondaryScreensSample.h"

#include <algorithm>
#include <utility>

#include "Platform/Reactive/PublisherTransforming.h"
#include "Platform/UI/UIButton.h"
#include "Platform/UI/UIStackView.h"
#include "VellomarMobile/Application/Shell/PreviewRoots.h"
#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Fonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controllers/PreviewControllers/PreviewAPIController.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/FluentButton.h"
#include "VellomarMobile/Controls/UIKit/FluentStackView.h"
#include "VellomarMobile/Controls/UIKit/UIViewLayout.h"
#include "VellomarMobile/Models/Search/SearchRecordKeys.h"
#include "VellomarMobile/Samples/SampleDelegates.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailCandidateMatches/DetailCandidateMatchesViewController.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailCompliance/DetailComplianceViewController.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailOtherContacts/DetailOtherContactsViewController.h"

namespace JobSecondaryScreensSample {
namespace {

using Report = SampleDelegates::Report;
constexpr int kMatchCount = 120;

// The preview facade with a keyword search of 120 candidates, a page at a
// time, each request told.
class JobSampleAPIController : public PreviewAPIController {
 public:
  JobSampleAPIController(ControllerDependencies dependencies, Report report)
      : PreviewAPIController(std::move(dependencies), PreviewAccount{}),
        report_(std::move(report)) {}

  // Keywords and the other filters are ignored; offset and limit alone pick the rows. The page is
  // built and the request told when this is called, not when the publisher is subscribed to.
  AnyPublisher<CandidatesByName, NetworkError> candidatesByKeywordPublisher(
      const std::vector<std::string>&, bool, std::int64_t, int offset, int limit) override {
    report_("asked offset " + std::to_string(offset));
    static const char* const firstNames[] = {"Aisha", "Ben", "Chloe", "Dev", "Elena", "Femi"};
    CandidatesByName page{.offset = offset, .limit = limit, .total = kMatchCount};
    // The end is capped at the total: with a limit of 50, offset 100 runs n from 100 to 119 and
    // gives 20 rows, and offset 120 gives none.
    for (int n = offset; n < std::min(offset + limit, kMatchCount); ++n) {
      // Everything follows from n, so a row is the same however the pages are cut, and ids don't
      // repeat: n = 50 gives id 2151, Chloe (50 % 6 = 2) and "Match 51".
      page.items.push_back({.id = 2101 + n,
                            .firstName = firstNames[n % 6],
                            .lastName = "Match " + std::to_string(n + 1),
                            .role = "Platform Engineer",
                            .employerName = "Harbour Cloud",
                            .address = Address{.city = "Leeds", .country = "United Kingdom"}});
    }
    return Just(page).setFailureType<NetworkError>();
  }

 private:
  Report report_;
};

// The job screen that opens the secondary screens and pops each when it
// reports that it closed.
class JobSampleViewModel : public PageViewModel {
 public:
  // The base is initialised before the members, so it gets root before the parameter is moved into
  // the member of the same name.
  JobSampleViewModel(PreviewRoot root, Report report)
      : PageViewModel(root, nullptr), root(std::move(root)), report(std::move(report)) {
    floatingActionItems = {FloatingActionType{FloatingActionType::createTask{}},
                           FloatingActionType{FloatingActionType::addDocument{}}};
  }

  const PreviewRoot root;
  const Report report;
  // Weak, because the navigation controller holds the root controller, which holds this model; a
  // strong link would close a cycle. While it is empty, childViewModelDidDismiss reports without
  // popping.
  std::weak_ptr<UINavigationController> navigation;

  std::optional<ViewModelColorType> viewModelColorType() const override {
    return ViewModelColorType::job;
  }
  // Tells the mode first, then pops. After a swipe back the screen has already left the stack, so
  // another pop would be aimed at the wrong screen.
  void childViewModelDidDismiss(DismissMode mode) override {
    // Indexed by the enum's numeric value, so the names must keep the order and number of
    // DismissMode's cases.
    static const char* const modes[] = {"none", "auto", "manual", "swipedBack"};
    report("dismissed " + std::string(modes[static_cast<int>(mode)]));
    if (auto stack = navigation.lock(); stack && mode != DismissMode::swipedBack)
      stack->popViewController(true);
  }
  // Called by screen() for each push. The id 5005 is also passed there to the candidate matches
  // model, so both have to change together.
  std::shared_ptr<SearchesItemViewModel> searchItem() {
    return root->createSearchesItemViewModel(SearchJob::make(5005, std::nullopt,
                                                             {.firstName = "Hannah",
                                                              .lastName = "Clarke",
                                                              .jobTitle = "Platform Engineer",
                                                              .companyName = "Atlas Digital",
                                                              .phone = "+44 20 7946 0400"}));
  }
};

class JobSampleController : public BindableViewController<JobSampleViewModel> {
  UI_TYPE_NAME(JobSampleController)

 public:
  using BindableViewController::BindableViewController;

  std::optional<UIColor> navigationBarColor() const override {
    return viewModel->navigationBarColor();
  }

  void viewDidLoad() override {
    BindableViewController::viewDidLoad();
    const auto& root = view();
    root->setBackgroundColor(Colors::backgroundSecondary());
    std::vector<std::shared_ptr<UIView>> rows;
    // The index picks the title here and the case in screen(), so the titles and the cases must
    // stay in the same order.
    for (int which = 0; which < 3; ++which) {
      static const char* const titles[] = {"Candidate matches", "Compliance", "Other contacts"};
      // The controller owns its view and so the button with its action; capturing a strong pointer
      // would keep the controller alive for good.
      std::weak_ptr<JobSampleController> weak =
          std::static_pointer_cast<JobSampleController>(shared_from_this());
      rows.push_back(fluent(std::make_shared<UIButton>())
                         .withTitle(titles[which], UIControl::State::normal())
                         .withTitleColor(Colors::brandPrimary(), UIControl::State::normal())
                         .withTitleFont(Fonts::textTitle())
                         .withAction([weak, which](UIControl*) {
                           // A tap does nothing if the controller is gone or isn't in a navigation
                           // controller.
                           auto self = weak.lock();
                           auto* navigation = self ? self->navigationController() : nullptr;
                           if (navigation)
                             navigation->pushViewController(self->screen(which), true);
                         })
                         .get());
    }
    auto stack = fluent(std::make_shared<UIStackView>(rows))
                     .withAxis(NSLayoutConstraint::Axis::vertical)
                     .withAlignment(UIStackView::Alignment::center)
                     .withSpacing(Sizes::spacingM)
                     .get();
    addConstrainedSubviews(*root, {stack});
    NSLayoutConstraint::activate(center(*stack, *root));
  }

 private:
  // Makes the controller for a button's index, anew at each tap. The last argument of the create
  // calls, viewModel, is where the screen's closing is reported, through childViewModelDidDismiss.
  std::shared_ptr<UIViewController> screen(int which) {
    auto& b = *viewModel->root;
    const auto item = viewModel->searchItem();
    const auto actions = viewModel->floatingActionItems.get();
    const std::string title = "Platform Engineer";
    switch (which) {
      case 0:
        return makeViewController<DetailCandidateMatchesViewController>(
            b.createDetailCandidateMatchesViewModel(
                title, kMatchCount, JobSkillTags{.tags = {"Kubernetes"}, .matchAll = false}, 5005,
                item, actions, viewModel));
      case 1:
        return makeViewController<DetailComplianceViewController>(b.createDetailComplianceViewModel(
            title,
            JobQualifier{.attachmentQualifiers =
                             std::vector<JobAttachmentQualifier>{{"Right to work", true},
                                                                 {"Security clearance", false}},
                         .customFieldQualifiers =
                             std::vector<JobCustomFieldQualifier>{
                                 {.id = 12021,
                                  .name = "On-call rota",
                                  .isMandatory = true,
                                  .requiredValues = {{"Weekdays", "Weekends"}}}}},
            item, actions, viewModel));
      // Index 2 lands here; a default rather than a case means every path returns a controller.
      // The first contact has a country but no salutation, the second the reverse.
      default:
        return makeViewController<DetailOtherContactsViewController>(
            b.createDetailOtherContactsViewModel(title,
                                                 {ProjectedContact{.id = 3004,
                                                                   .firstName = "Owen",
                                                                   .lastName = "Price",
                                                                   .role = "Engineering Manager",
                                                                   .employerName = "Atlas Digital",
                                                                   .city = "London",
                                                                   .country = "United Kingdom"},
                                                  ProjectedContact{.id = 3005,
                                                                   .salutation = "Ms",
                                                                   .firstName = "Leah",
                                                                   .lastName = "Morgan",
                                                                   .role = "Talent Partner",
                                                                   .employerName = "Atlas Digital",
                                                                   .city = "Manchester"}},
                                                 item, actions, viewModel));
    }
  }
};

// The API controller goes in before any view model is made from root. It gets unowned
// dependencies, as root holds it in turn and a strong link back would be a cycle.
std::shared_ptr<UIViewController> makeJobSample(const Report& report) {
  auto root = makePreviewRoot();
  root->setAPIController(std::make_shared<JobSampleAPIController>(root->unowned(), report));
  auto model = makeViewModel<JobSampleViewModel>(root, report);
  auto navigation =
      SampleDelegates::reportingNavigation(makeViewController<JobSampleController>(model), report);
  // Can't be done earlier: the navigation controller needs the root controller, which needs the
  // model. The returned pointer to navigation keeps the whole chain alive.
  model->navigation = navigation;
  return navigation;
}

}  // namespace

std::string registerClasses() {
  return SampleDelegates::registerSample("job-secondary-screens", makeJobSample);
}

}  // namespace JobSecondaryScreensSample
