#include "VellomarMobile/Samples/SecondaryScreensSample.h"

#include <optional>
#include <utility>

#include "Platform/Foundation/URLOpener.h"
#include "Platform/UI/UIButton.h"
#include "Platform/UI/UIGraphicsImageRenderer.h"
#include "Platform/UI/UIImageView.h"
#include "Platform/UI/UIStackView.h"
#include "Platform/UI/UIViewControllerTransitioning.h"
#include "VellomarMobile/Application/Shell/PreviewRoots.h"
#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Fonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controllers/SettingsController.h"
#include "VellomarMobile/Controls/Detail/DetailCells/DetailCustomFieldsCell.h"
#include "VellomarMobile/Controls/UIKit/Binding.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/FluentButton.h"
#include "VellomarMobile/Controls/UIKit/FluentImageView.h"
#include "VellomarMobile/Controls/UIKit/FluentStackView.h"
#include "VellomarMobile/Controls/UIKit/FormKitFactories.h"
#include "VellomarMobile/Controls/UIKit/PopAnimator.h"
#include "VellomarMobile/Models/Contacts/ContactOption.h"
#include "VellomarMobile/Models/Search/SearchRecordKeys.h"
#include "VellomarMobile/Networking/URLHelpers.h"
#include "VellomarMobile/Samples/SampleDelegates.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailCareerUpdate/DetailCareerUpdateViewController.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailCustomFields/DetailCustomFieldsViewController.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailEmail/DetailEmailViewController.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailFolder/DetailFolderViewController.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailPhoto/DetailPhotoViewController.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSkills/DetailSkillsViewController.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSuitability/DetailSuitabilityViewController.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSummary/DetailSummaryViewController.h"

namespace SecondaryScreensSample {
namespace {

using Report = SampleDelegates::Report;

// The script tells whether the page executes scripts: if it ran, the whole body would be replaced
// by "The script ran".
const std::string kSummaryHTML =
    "<h3>Ten years in logistics</h3>"
    "<p>Jordan has led <b>warehouse teams</b> of up to forty people and brought in the "
    "night shift that halved delivery times. See the "
    "<a href=\"https://example.com/jordan\">full profile</a>.</p>"
    "<ul><li>Forklift licence</li><li>First aid</li></ul>"
    "<script>document.body.innerHTML = 'The script ran';</script>";

// Every link counts as openable; opening one only tells it.
class SecondarySampleOpener : public URLOpener {
 public:
  explicit SecondarySampleOpener(Report report) : report_(std::move(report)) {}
  bool canOpenURL(const URL&) override { return true; }
  // The link is told before the completion runs, and the completion may be empty. It receives
  // true, so the caller goes on as if the link had opened.
  void open(const URL& url, Completion completion) override {
    report_("opened " + url.absoluteString());
    if (completion) completion(true);
  }

 private:
  Report report_;
};

// The record screen that opens the secondary screens: it tells each report
// of a closed screen and pops that screen, as a record's Details tab does.
class SecondarySampleViewModel : public PageViewModel {
 public:
  // The order matters: makeSecondarySample casts positions in kNames to these values. The first
  // four match names 1 to 4, the last three names 6 to 8.
  enum class Screen { summary, email, customFields, folder, skills, careerUpdate, suitability };

  // The base class is initialised first and takes a copy of root, so moving the parameter into the
  // member afterwards is in order.
  SecondarySampleViewModel(PreviewRoot root, Report report)
      : PageViewModel(root, nullptr), root(std::move(root)), report(std::move(report)) {
    floatingActionItems = {
        FloatingActionType{FloatingActionType::sendEmail{"Jordan Avery", "jordan@example.com"}},
        FloatingActionType{FloatingActionType::createTask{}},
        FloatingActionType{FloatingActionType::addDocument{}}};
  }

  const PreviewRoot root;
  const Report report;
  // The screen that is open, or nullopt for none. Writing it is the way to open or close a screen,
  // as the controller follows its changes in bind().
  Published<std::optional<Screen>> displayState{this, std::nullopt};

  std::optional<ViewModelColorType> viewModelColorType() const override {
    return ViewModelColorType::candidate;
  }

  // The table is indexed by the mode's numeric value, so its texts must stand in the order of the
  // enum and cover all its values. Clearing displayState afterwards is what makes the controller
  // take the closed screen away.
  void childViewModelDidDismiss(DismissMode mode) override {
    static const char* const modes[] = {"none", "auto", "manual", "swipedBack"};
    report("dismissed " + std::string(modes[static_cast<int>(mode)]));
    displayState = std::nullopt;
  }

  // Builds a new item for the same candidate on each call, so every secondary screen gets one of
  // its own.
  std::shared_ptr<SearchesItemViewModel> searchItem() {
    return root->createSearchesItemViewModel(SearchCandidate::make(2001, std::nullopt,
                                                                   {.firstName = "Jordan",
                                                                    .lastName = "Avery",
                                                                    .email = "jordan@example.com",
                                                                    .mobile = "+44 7700 900123"}));
  }
};

// Two groups of skills and one without; a category without groups.
std::vector<SkillCategory> sampleSkills() {
  // Skill ids derive from the group's: group 11 gives 1100 for "Forklift" and 1101 for "Reach
  // truck", which stay distinct as long as a group has at most a hundred skills.
  auto group = [](std::int64_t id, std::string name, std::vector<std::string> names) {
    SkillSubcategory subcategory{.id = id, .name = std::move(name)};
    // Without names the optional stays unset, which is not the same as an empty list. The loop
    // below then runs zero times, so the unset optional is never dereferenced.
    if (!names.empty()) subcategory.skills.emplace();
    for (std::size_t i = 0; i < names.size(); ++i) {
      subcategory.skills->push_back({id * 100 + static_cast<std::int64_t>(i), names[i]});
    }
    return subcategory;
  };
  return {
      {1, "Warehouse operations",
       std::vector<SkillSubcategory>{group(11, "Equipment", {"Forklift", "Reach truck"}),
                                     group(12, "Safety", {"First aid"}), group(13, "Systems", {})}},
      {2, "Languages", std::nullopt}};
}

// A status, keywords, a video and two courses, one without a date.
CareerUpdate sampleCareerUpdate() {
  // The dates are taken at the moment of the call, so the sample looks current whenever it is run.
  return {.skillTags = std::vector<std::string>{"Logistics", "Night shifts", "Team lead"},
          .videoUrl = "https://youtu.be/aqz-KE-bpKQ",
          .seekingStatus = "Actively looking",
          .lastInvitedAt = Date::now(),
          .courses = std::vector<Education>{
              {.institution = "Leeds College",
               .courseTitle = "Warehouse management",
               .completionDate = Date::now()},
              {.institution = "Red Cross", .courseTitle = "First aid at work"}}};
}

// A preference, and an exclusion without a comment.
Suitability sampleSuitability() {
  using Kind = VellomarAPI::SuitabilityEnum;
  return {{{.id = 1,
            .suitabilityEnum = Kind::preference,
            .comments = "Wants to stay near Leeds.",
            .createdByUserName = "Priya Nair",
            .createdAt = Date::now(),
            .company = ProjectedCompany{.id = 4001, .name = "Atlas Digital"}},
           {.id = 2,
            .suitabilityEnum = Kind::exclusion,
            .createdByUserName = "Sam Lee",
            .createdAt = Date::now(),
            .company = ProjectedCompany{.id = 4002, .name = "Northwind Logistics"}}}};
}

// The candidate's photo, drawn: a figure on a warm ground.
std::shared_ptr<UIImage> samplePhoto() {
  // The two ellipses share a colour and the centre line x = 150. The head spans y 70 to 210. The
  // body starts at 240 and would reach 240 + 260 = 500, but the image ends at 400, so its lower
  // part is cut off and shoulders remain. Filling a path also clears it, so each ellipse is added
  // and filled in turn.
  return UIGraphicsImageRenderer({300, 400}).image([](UIGraphicsImageRendererContext& drawing) {
    CGContext& context = drawing.cgContext();
    context.setFillColor(UIColor(0.93, 0.72, 0.45, 1));
    context.fill({0, 0, 300, 400});
    context.setFillColor(UIColor(0.25, 0.32, 0.52, 1));
    context.addEllipse({90, 70, 120, 140});
    context.fillPath();
    context.addEllipse({30, 240, 240, 260});
    context.fillPath();
  });
}

// Owns the avatar, its photo and the one transition object that serves both opening and closing
// the photo.
class SecondarySampleController : public BindableViewController<SecondarySampleViewModel>,
                                  public UIViewControllerTransitioningDelegate {
  UI_TYPE_NAME(SecondarySampleController)

 public:
  using BindableViewController::BindableViewController;

  std::optional<UIColor> navigationBarColor() const override {
    return viewModel->navigationBarColor();
  }
  // The screen to open on the first appearance. Used once and then emptied by viewDidAppear.
  std::optional<SecondarySampleViewModel::Screen> startScreen;
  bool startsWithPhoto = false;

  // The subscription would begin with the current value, nullopt, and dropFirst() leaves it out,
  // so that hiding a child is not the first thing to happen. The handler gets the controller as a
  // parameter and captures nothing, so it holds no reference of its own.
  void bind() override {
    follow(
        viewModel->displayState.publisher().dropFirst(), *this,
        [](SecondarySampleController& self,
           const std::optional<SecondarySampleViewModel::Screen>& screen) {
          if (!screen) {
            self.hideChildViewController();
          } else if (auto* navigation = self.navigationController()) {
            navigation->pushViewController(self.screen(*screen), true);
          }
        },
        nextTurn());
  }

  void viewDidLoad() override {
    BindableViewController::viewDidLoad();
    const auto& root = view();
    root->setBackgroundColor(Colors::backgroundSecondary());
    using Screen = SecondarySampleViewModel::Screen;
    // avatar() also sets avatar_, which showPhoto and both transition methods use without a null
    // check, so it has to run while the view loads.
    std::vector<std::shared_ptr<UIView>> rows{avatar()};
    for (const auto& entry :
         std::vector<std::pair<std::string, Screen>>{{"Summary", Screen::summary},
                                                     {"E-mail addresses", Screen::email},
                                                     {"Custom fields", Screen::customFields},
                                                     {"Folders", Screen::folder},
                                                     {"Skills", Screen::skills},
                                                     {"Career update", Screen::careerUpdate},
                                                     {"Suitability", Screen::suitability}}) {
      // The action holds the model weakly, so a button doesn't keep it alive. The chosen screen is
      // copied into the action because the list of entries is gone after the loop.
      std::weak_ptr<SecondarySampleViewModel> model = viewModel;
      rows.push_back(fluent(std::make_shared<UIButton>())
                         .withTitle(entry.first, UIControl::State::normal())
                         .withTitleColor(Colors::brandPrimary(), UIControl::State::normal())
                         .withTitleFont(Fonts::textTitle())
                         .withAction([model, chosen = entry.second](UIControl*) {
                           if (auto alive = model.lock()) alive->displayState = chosen;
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

  // The start settings are applied here because pushing and presenting need the navigation
  // controller that the screen has by now. The view appears again each time a pushed screen is
  // closed; std::exchange clears both settings on first use, so the start screen doesn't open a
  // second time.
  void viewDidAppear(bool animated) override {
    BindableViewController::viewDidAppear(animated);
    if (startScreen) viewModel->displayState = *std::exchange(startScreen, std::nullopt);
    if (std::exchange(startsWithPhoto, false)) showPhoto();
  }

  std::shared_ptr<UIViewControllerAnimatedTransitioning> animationControllerForPresented(
      UIViewController&, UIViewController&, UIViewController&) override {
    // The avatar's frame is in the coordinates of its superview, the stack, and is converted to
    // those of this controller's view. It is taken anew for each presentation, so a layout that
    // moved the avatar in between is respected.
    transition_->originFrame = avatar_->superview()->convertTo(avatar_->frame(), view().get());
    transition_->isPresenting = true;
    return transition_;
  }
  std::shared_ptr<UIViewControllerAnimatedTransitioning> animationControllerForDismissed(
      UIViewController&) override {
    transition_->isPresenting = false;
    // Undoes the alpha of 0 that showPhoto set, whatever the flag passed in says. The reference is
    // weak because the controller owns transition_, which keeps this closure; a strong one would
    // close a cycle.
    transition_->dismissCompletionAnimation = [weak = weakSelf()](bool) {
      if (auto self = weak.lock()) {
        self->avatar_->setAlpha(1);
        self->viewModel->report("photo closed");
      }
    };
    return transition_;
  }
  std::shared_ptr<UIPresentationController> presentationControllerForPresented(
      UIViewController& presented, UIViewController* presenting, UIViewController&) override {
    return std::make_shared<UIPresentationController>(
        std::static_pointer_cast<UIViewController>(presented.shared_from_this()), presenting);
  }

 private:
  // Needs a shared pointer that already owns the controller, so it can't be called from a
  // constructor.
  std::weak_ptr<SecondarySampleController> weakSelf() {
    return std::static_pointer_cast<SecondarySampleController>(shared_from_this());
  }

  std::shared_ptr<UIView> avatar() {
    auto image = fluent(std::make_shared<UIImageView>(photo_))
                     .withContentMode(UIView::ContentMode::scaleAspectFill)
                     .withWidthConstraint(Sizes::avatarM)
                     .withHeightConstraint(Sizes::avatarM)
                     .get();
    image->setClipsToBounds(true);
    // Half the side of a square view makes the clipped image a circle.
    image->layer().setCornerRadius(Sizes::avatarM / 2);
    // What is kept is the button around the image, not the image view. Frame, alpha and identifier
    // therefore refer to the button.
    avatar_ = actionTapOnView(image, UIAction::make([weak = weakSelf()](UIAction&) {
                                if (auto self = weak.lock()) self->showPhoto();
                              }));
    avatar_->setAccessibilityIdentifier("sample-avatar");
    return avatar_;
  }

  void showPhoto() {
    auto* navigation = navigationController();
    // Returning before the avatar is made transparent matters: its alpha is restored by a
    // dismissal alone, so without a presentation it would stay invisible.
    if (!navigation) return;
    auto photo = makeViewController<DetailPhotoViewController>(
        viewModel->root->createDetailPhotoViewModel("Jordan Avery", photo_, viewModel));
    // Style and delegate must be set before present(), which consults them to choose the animation
    // and the presentation controller.
    photo->setModalPresentationStyle(UIModalPresentationStyle::custom);
    photo->setTransitioningDelegate(
        std::static_pointer_cast<UIViewControllerTransitioningDelegate>(weakSelf().lock()));
    avatar_->setAlpha(0);
    navigation->present(photo, true);
    // Told as soon as the presentation has been asked for, without waiting for the animation to
    // end.
    viewModel->report("photo shown");
  }

  // Builds a new controller on each call. All of them get the same candidate data and floating
  // actions, and this screen's view model as the last argument, the one whose
  // childViewModelDidDismiss clears displayState.
  std::shared_ptr<UIViewController> screen(SecondarySampleViewModel::Screen screen) {
    auto& b = *viewModel->root;
    const auto item = viewModel->searchItem();
    const auto actions = viewModel->floatingActionItems.get();
    using Screen = SecondarySampleViewModel::Screen;
    switch (screen) {
      case Screen::summary:
        return makeViewController<DetailSummaryViewController>(
            b.createDetailSummaryViewModel(Translatable::localized("detailsummary-candidate-title"),
                                           "Jordan Avery", kSummaryHTML, item, actions, viewModel));
      case Screen::email:
        return makeViewController<DetailEmailViewController>(b.createDetailEmailViewModel(
            "Jordan Avery",
            Translatable::localized("candidatedetailview-section-personal-detail-title"),
            "jordan@example.com", {"j.avery@example.org", "jordan.avery@example.net"}, item,
            actions, viewModel));
      case Screen::customFields:
        return makeViewController<DetailCustomFieldsViewController>(
            b.createDetailCustomFieldsViewModel(
                "Jordan Avery", Translatable::localized("otherdetailview-section-title"),
                {b.createDetailCustomFieldViewModel("Visa", "Tier 2, until 2027"),
                 b.createDetailCustomFieldViewModel("Portfolio", "see https://example.com/work"),
                 b.createDetailCustomFieldViewModel("Shift", "Nights")},
                item, actions, viewModel));
      case Screen::folder:
        return makeViewController<DetailFolderViewController>(
            b.createDetailFolderViewModel("Jordan Avery", item, actions, viewModel));
      case Screen::skills:
        return makeViewController<DetailSkillsViewController>(b.createDetailSkillsViewModel(
            "Jordan Avery", sampleSkills(), item, actions, viewModel));
      case Screen::careerUpdate:
        return makeViewController<DetailCareerUpdateViewController>(
            b.createDetailCareerUpdateViewModel("Jordan Avery", sampleCareerUpdate(), item, actions,
                                                viewModel));
      case Screen::suitability:
        return makeViewController<DetailSuitabilityViewController>(
            b.createDetailSuitabilityViewModel("Jordan Avery", sampleSuitability(), item, actions,
                                               viewModel));
    }
    // Reached only by a value outside the enum, since each case returns.
    return nullptr;
  }

  // Drawn once per controller and shared by the avatar and the photo screen, so both show the same
  // image.
  std::shared_ptr<UIImage> photo_ = samplePhoto();
  std::shared_ptr<UIButton> avatar_;
  std::shared_ptr<PopAnimator> transition_ = std::make_shared<PopAnimator>();
};

// The position is the argument of makeSecondarySample: 0 is the bare record screen, 5 the photo,
// and the others map to Screen values. Inserting or moving a name means changing the arithmetic
// there too.
const std::vector<std::string> kNames{
    "secondary-screens",    "detail-summary",       "detail-email",
    "detail-custom-fields", "detail-folder",        "detail-photo",
    "detail-skills",        "detail-career-update", "detail-suitability"};

std::shared_ptr<UIViewController> makeSecondarySample(std::size_t which, const Report& report) {
  auto root = makePreviewRoot();
  // The Mail app is the mail app, so a tapped address goes straight to it.
  root->settingsController()->setValue(std::optional(ContactOption::apple),
                                       SettingsKey::emailPreferences);
  // Replaces the opener shared by the whole process, and does so before any screen exists that
  // could open a link.
  setSharedURLOpener(std::make_shared<SecondarySampleOpener>(report));
  auto model = makeViewModel<SecondarySampleViewModel>(root, report);
  auto screen = makeViewController<SecondarySampleController>(model);
  // Position 0 has no screen to open and position 5, the photo, has no Screen value, so the offset
  // grows by one after it. "detail-custom-fields" at 3 gives 2, customFields; "detail-skills" at 6
  // gives 4, skills; "detail-suitability" at 8 gives 6, suitability.
  if (which >= 1 && which <= 4) {
    screen->startScreen = static_cast<SecondarySampleViewModel::Screen>(which - 1);
  } else if (which >= 6) {
    screen->startScreen = static_cast<SecondarySampleViewModel::Screen>(which - 2);
  }
  screen->startsWithPhoto = which == 5;
  return SampleDelegates::reportingNavigation(screen, report);
}

}  // namespace

const std::vector<std::string>& names() {
  return kNames;
}

// Answers an empty string for a name not in kNames, which Samples::registerClasses takes as the
// sign to look further.
std::string registerClasses(const std::string& name) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] != name) continue;
    // The lambda keeps just the position. The preview root, the link opener and the screens are
    // made when the scene connects and asks for its root controller, not during registration.
    return SampleDelegates::registerSample(
        name, [i](const Report& report) { return makeSecondarySample(i, report); });
  }
  return "";
}

}  // namespace SecondaryScreensSample
