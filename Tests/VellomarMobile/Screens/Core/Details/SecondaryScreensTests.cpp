// The secondary screens of a record (summary, e-mail addresses, custom
// fields, folders; a candidate's skills, career update and suitability; a
// company's phone numbers, locations, subsidiaries and terms; a job's
// candidate matches, compliance and other contacts), the photo, the profile
// video and the resume sheet, each pushed or presented over a stand-in
// record screen in a phone-sized window, the main loop drained after every
// step.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/asan_interface.h>
// The nested checks are needed because a preprocessor without `__has_feature` can't parse the
// inner condition. Where the macro stays undefined, `#if` reads it as 0 and AvatarMemoryTest takes
// its skip branch.
#define VELLOMAR_TESTS_SEE_FREED_MEMORY 1
#endif
#endif

#include "Platform/DeclarativeUI/HostingView.h"
#include "Platform/DeclarativeUI/Testing/ViewInspection.h"
#include "Platform/Dispatch/RunLoop.h"
#include "Platform/Reactive/Subjects.h"
#include "Platform/Services/URLOpener.h"
#include "Platform/UI/Testing/UITesting.h"
#include "Platform/UI/UIGestureRecognizer.h"
#include "Platform/UI/UIGraphicsImageRenderer.h"
#include "Platform/UI/UIScrollView.h"
#include "Platform/UI/UIWindow.h"
#include "Tests/Support/TestSupport.h"
#include "Tests/VellomarMobile/Screens/Core/Details/RecordsTestAPI.h"
#include "Tests/VellomarMobile/Screens/Core/ScreensTestRoot.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Configuration/WebViewText.h"
#include "VellomarMobile/Controllers/API/DocumentController.h"
#include "VellomarMobile/Controllers/SettingsController.h"
#include "VellomarMobile/Controls/Detail/DetailCells/DetailCustomFieldsCell.h"
#include "VellomarMobile/Controls/UIKit/AvatarViewModel.h"
#include "VellomarMobile/Controls/UIKit/EmptyViews.h"
#include "VellomarMobile/Controls/UIKit/PopAnimator.h"
#include "VellomarMobile/Controls/UIKit/UIViewLayout.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Models/Search/SearchRecordKeys.h"
#include "VellomarMobile/Networking/DocumentRequest.h"
#include "VellomarMobile/Networking/URLHelpers.h"
#include "VellomarMobile/Screens/Details/Candidate/CandidateDetailHomePageViewController.h"
#include "VellomarMobile/Screens/Details/Candidate/CandidateDetailViewController.h"
#include "VellomarMobile/Screens/Details/Company/CompanyDetailHomePageViewController.h"
#include "VellomarMobile/Screens/Details/Company/CompanyDetailViewController.h"
#include "VellomarMobile/Screens/Details/Contact/ContactDetailHomePageViewController.h"
#include "VellomarMobile/Screens/Details/Contact/ContactDetailViewController.h"
#include "VellomarMobile/Screens/Details/Record/DetailSecondaryTitleBarView.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailHeaderCardView.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailCandidateMatches/DetailCandidateMatchesViewController.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailCareerUpdate/DetailCareerUpdateViewController.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailCompanyTerms/DetailCompanyTermsViewController.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailCompliance/DetailComplianceViewController.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailCustomFields/DetailCustomFieldsViewController.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailEmail/DetailEmailViewController.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailFolder/DetailFolderViewController.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailLocations/DetailLocationsViewController.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailOtherContacts/DetailOtherContactsViewController.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailPhone/DetailPhoneViewController.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailPhoto/DetailPhotoViewController.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailResume/DetailResumeViewController.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSkills/DetailSkillsViewController.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSubsidiaries/DetailSubsidiariesViewController.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSuitability/DetailSuitabilityViewController.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSummary/DetailSummaryViewController.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailVideo/DetailVideoViewController.h"
#include "VellomarMobile/Screens/Home/TaskEntry/TaskEntryViewController.h"
#include "VellomarMobile/Screens/Shared/RecordSummary/SearchesItemViewModel.h"

namespace {

using ::testing::ElementsAre;
using PanPhase = UIGestureRecognizer::State;

// The record screen that opened the secondary screen: it keeps the modes
// it is told and pops the screen, as a record's Details tab does.
class RecordingPresenter : public PageViewModel {
 public:
  using PageViewModel::PageViewModel;
  // Modes are kept in the order they arrive, one entry per call, so a comparison with a single
  // `manual` also proves that the presenter was told exactly once.
  std::vector<DismissMode> dismissals;
  // Empty until the fixture's SetUp fills it, hence the check before the call. The function
  // captures the fixture and is therefore only usable while the fixture lives.
  std::function<void()> onDismiss;
  void childViewModelDidDismiss(DismissMode mode) override {
    dismissals.push_back(mode);
    if (onDismiss) onDismiss();
  }
};

class SecondaryScreensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set on the configuration class, not on one web view, so that it reaches the web views the
    // screens create for themselves. The summary tests read the result back through
    // `renderedText()`.
    WKWebViewConfiguration::setDefaultHTMLRenderer(WebViewText::renderedHTML);
    // The old opener has to be read before the recording one is installed, otherwise TearDown
    // would have nothing but the recorder to put back.
    previousOpener = sharedURLOpener();
    setSharedURLOpener(opener);
    // With this preference a tapped address comes out as a `mailto:` URL, the form the e-mail test
    // compares against.
    test.root->settingsController()->setValue(std::optional(ContactOption::apple),
                                              SettingsKey::emailPreferences);
    // A plain controller takes the bottom of the stack, so a pushed screen is number two and a
    // record screen opened from it number three. The stack sizes the tests expect count this root.
    navigation = std::make_shared<NavigationController>(std::make_shared<ViewController>());
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    // The pop isn't animated, and `navigation` is looked up through the fixture when the callback
    // runs, not when it is set.
    presenter->onDismiss = [this] { navigation->popViewController(false); };
    settle();
  }
  void TearDown() override {
    // The opener is shared by the whole process, so it must be put back for the tests that follow.
    // The window and the navigation controller are then let go before the main loop is reset.
    setSharedURLOpener(previousOpener);
    window.reset();
    navigation.reset();
    RunLoop::main().reset();
  }

  // One pass isn't enough: queued work can change views that then need layout, and layout can
  // queue more work. The second round picks that up, and the last layout makes the frames current
  // for the checks that follow.
  void settle() {
    RunLoop::main().runUntilIdle();
    window->layoutIfNeeded();
    RunLoop::main().runUntilIdle();
    window->layoutIfNeeded();
  }
  // Pushed without animation and then settled, so that on return the view is laid out and `top()`
  // gives this screen.
  void push(const std::shared_ptr<UIViewController>& screen) {
    navigation->pushViewController(screen, false);
    settle();
  }
  // The pointer is borrowed from the navigation stack, which owns the controller. Tests compare it
  // with `screen.get()` for identity, or cast it to find out which kind of screen was opened.
  UIViewController* top() const { return navigation->topViewController(); }
  // Asks for the controller's view and takes the first HostingView below it. There must be one,
  // since `front()` on an empty list is undefined. The reference belongs to the view, so the
  // caller has to keep the controller alive while using it.
  static HostingView& host(UIViewController& controller) {
    return *subviewsOf<HostingView>(*controller.view()).front();
  }
  // The result says whether the tap landed on something. Callers wrap it in ASSERT_TRUE where
  // later lines depend on it, so that a missing control ends the test there and not at a confusing
  // later check.
  bool tap(UIViewController& controller, const std::string& identifier) {
    auto& hosting = host(controller);
    // The identifier is looked up afresh on each call, because the content may have been rebuilt
    // since the previous tap.
    const bool tapped =
        DeclarativeTesting::tap(hosting, DeclarativeTesting::findIdentifier(hosting, identifier));
    // Settled before returning, so the effects of the tap, such as a pushed screen, can be checked
    // on the next line.
    settle();
    return tapped;
  }
  // Everything opened since the test began, in order. The list isn't cleared between taps: a test
  // that taps a refused link and then a good one expects just the good one here.
  std::vector<std::string> opened() const {
    std::vector<std::string> urls;
    for (const auto& url : opener->openedURLs()) urls.push_back(url.absoluteString());
    return urls;
  }

  // A candidate key with id 2001. Passing an empty `mobile` gives a record without a number to
  // call, which is how the tests get a screen with its command bar hidden.
  std::shared_ptr<SearchesItemViewModel> item(std::string mobile = "+44 7700 900123") {
    return test.root->createSearchesItemViewModel(
        SearchCandidate::make(2001, std::nullopt,
                              {.firstName = "Jordan",
                               .lastName = "Avery",
                               .email = "jordan@example.com",
                               .mobile = std::move(mobile)}));
  }
  // One main address and two others. The others are numbered from 0 on the screen, so
  // `detail-email-other-1` is the second entry of this list, the example.net address.
  std::shared_ptr<DetailEmailViewModel> emailModel() {
    return test.root->createDetailEmailViewModel(
        "Jordan Avery", "Personal Details", "jordan@example.com",
        {"j.avery@example.org", "jordan.avery@example.net"}, item(),
        {FloatingActionType{FloatingActionType::createTask{}}}, presenter);
  }
  // Pushes a summary and returns it once its page is loaded. Insets and rendered text depend on
  // the loaded page, so reading them earlier would give the values of an unfinished one.
  std::shared_ptr<DetailSummaryViewController> summaryScreen(const std::string& html) {
    auto screen =
        makeViewController<DetailSummaryViewController>(test.root->createDetailSummaryViewModel(
            "Candidate Summary", "Jordan Avery", html, item(), {}, presenter));
    push(screen);
    // Loading ends on the main loop, so the loop is turned until the web view says it is done. If
    // that doesn't happen the expectation fails, but the screen is still returned.
    EXPECT_TRUE(testsupport::runMainLoopUntil([&] { return !screen->webView()->isLoading(); }));
    settle();
    return screen;
  }

  // Must stay the first member: the presenter below is built from `test.root`, and members are
  // initialised in the order they are declared. Being first also means it is destroyed last, after
  // the objects made from it.
  ScreensTestRoot test;
  // Made without a presenting view model of its own, so it is the end of the dismissal chain in
  // these tests.
  std::shared_ptr<RecordingPresenter> presenter =
      makeViewModel<RecordingPresenter>(test.root, std::shared_ptr<PresentingViewModel>());
  // Google Test builds a new fixture for each test, so the record of opened addresses starts empty
  // every time.
  std::shared_ptr<RecordingURLOpener> opener = std::make_shared<RecordingURLOpener>();
  std::shared_ptr<URLOpener> previousOpener;
  std::shared_ptr<NavigationController> navigation;
  // The width of 390 is what the tests count on when they check frames, such as the photo's 390 by
  // 520 and the folder panel's full width.
  std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
};

TEST_F(SecondaryScreensTest, TheEmailScreenMailsTheTappedAddressAndItsBackButtonReportsManual) {
  auto screen = makeViewController<DetailEmailViewController>(emailModel());
  push(screen);
  auto& page = host(*screen);
  // The section is passed in as "Personal Details" but expected in capitals: the screen changes
  // the case of its heading, while the addresses are shown as given.
  for (const char* shown : {"jordan@example.com", "j.avery@example.org", "jordan.avery@example.net",
                            "PERSONAL DETAILS"}) {
    EXPECT_TRUE(DeclarativeTesting::findText(page, shown)) << shown;
  }
  EXPECT_EQ(screen->titleBar()->titleLabel()->text(),
            Translatable::localized("emaildetailview-title"));
  EXPECT_EQ(screen->titleBar()->subtitleLabel()->text(), "Jordan Avery");
  // The record from `item()` has a mobile number, so there is something to call and the bar is
  // visible.
  EXPECT_FALSE(screen->commandBar()->isHidden());

  // A row of another address takes a tap anywhere in its width.
  ASSERT_TRUE(tap(*screen, "detail-email-other-1"));
  // Subject and body are present but empty. A single entry also shows that the tap wasn't taken by
  // the row next to it.
  EXPECT_THAT(opened(), ElementsAre("mailto:jordan.avery@example.net?subject=&body="));

  // The task editor comes and goes with the display state.
  screen->viewModel->floatingActionButtonTapped({FloatingActionType::createTask{}});
  settle();
  ASSERT_TRUE(dynamic_cast<TaskEntryViewController*>(top()));
  // Plays the part of the closing editor. The message goes to the screen's own view model, which
  // clears its display state, and the editor leaves the stack.
  screen->viewModel->childViewModelDidDismiss(DismissMode::manual);
  settle();
  EXPECT_EQ(top(), screen.get());

  // The screen never pops itself: the presenter hears `manual` and pops it.
  screen->titleBar()->backButton()->sendActions(UIControl::Event::touchUpInside());
  settle();
  // One entry, from the back button. The editor's dismissal above stopped at the screen's view
  // model and wasn't passed on to the presenter.
  EXPECT_THAT(presenter->dismissals, ElementsAre(DismissMode::manual));
  EXPECT_NE(top(), screen.get());
}

// Three fields cover the cases for a value: plain text, a web address inside a sentence, and a
// `javascript:` address that must be shown but not opened.
TEST_F(SecondaryScreensTest, TheCustomFieldsScreenRulesOffAllButTheLastRowAndOpensWebLinksOnly) {
  auto& b = *test.root;
  auto screen =
      makeViewController<DetailCustomFieldsViewController>(b.createDetailCustomFieldsViewModel(
          "Jordan Avery", "Other Information",
          {b.createDetailCustomFieldViewModel("Visa", "Tier 2"),
           b.createDetailCustomFieldViewModel("Portfolio", "see https://example.com/work"),
           b.createDetailCustomFieldViewModel("Script", "javascript:alert(1)")},
          item(""), {}, presenter));
  push(screen);
  auto& page = host(*screen);
  for (const char* shown : {"Visa", "Tier 2", "Portfolio", "Script"}) {
    EXPECT_TRUE(DeclarativeTesting::findText(page, shown)) << shown;
  }
  // One flag per row in the order found, true where the row's rule can be seen.
  std::vector<bool> ruled;
  for (const auto& row : DeclarativeTesting::findNodes(page, "DetailCustomFieldCellView")) {
    const auto rule = DeclarativeTesting::descendant(row, "Line");
    // Finding the `Line` node isn't proof that it is drawn, since a hidden view can still be in
    // the tree. A rule counts only if no node above it is marked "hidden".
    ruled.push_back(rule && !DeclarativeTesting::ancestor(rule, "hidden"));
  }
  EXPECT_THAT(ruled, ElementsAre(true, true, false));
  // No number to call: no Call bar.
  EXPECT_TRUE(screen->commandBar()->isHidden());

  // The assertion says that the tap itself is taken; whether anything was opened is checked
  // further down. Tapping the refused value first means its address would show up at the front of
  // the list.
  ASSERT_TRUE(
      DeclarativeTesting::tap(page, DeclarativeTesting::findText(page, "javascript:alert(1)")));
  ASSERT_TRUE(DeclarativeTesting::tap(
      page, DeclarativeTesting::findText(page, "see https://example.com/work")));
  settle();
  // The opened address is the link alone, without the word "see" in front of it, and the
  // `javascript:` value has left no entry.
  EXPECT_THAT(opened(), ElementsAre("https://example.com/work"));
}

TEST_F(SecondaryScreensTest, TheSummaryDrawsItsHtmlWithoutScriptsAndMakesRoomOnlyForALongPage) {
  // Eighty paragraphs make a page taller than the screen, the one case in which room is expected
  // at the bottom.
  std::string longHTML;
  for (int i = 0; i < 80; ++i) longHTML += "<p>Led a team of twelve on a busy ward.</p>";
  struct Case {
    std::string html;
    CGFloat bottomInset;
  };
  // An empty page, a short one with a script, and a long one. The first two fit the screen and get
  // no bottom inset; the long one gets `Sizes::scrollInsetBottom`, so that its end can be scrolled
  // clear.
  for (const auto& c : std::vector<Case>{{"", 0},
                                         {"<p>Ten years in logistics</p>"
                                          "<script>document.body.innerHTML='ran'</script>",
                                          0},
                                         {longHTML, Sizes::scrollInsetBottom}}) {
    // Names the failing case by the start of its HTML. An empty string is fine here, because
    // `substr` accepts a start equal to the length.
    SCOPED_TRACE(c.html.substr(0, 40));
    auto screen = summaryScreen(c.html);
    const auto& scroll = screen->webView()->scrollView();
    EXPECT_EQ(scroll->contentInset().top, Sizes::spacingM);
    EXPECT_EQ(scroll->contentInset().bottom, c.bottomInset);
    EXPECT_FALSE(scroll->showsVerticalScrollIndicator());
    EXPECT_EQ(screen->titleBar()->titleLabel()->text(), "Candidate Summary");
    // The container keeps filling the area below the title bar.
    EXPECT_GT(screen->containerView()->frame().height(), 700);
    // Each case pushes a screen of its own, so the stack is taken back to the root before the next
    // one.
    navigation->popToRootViewController(false);
    settle();
  }
  auto screen = summaryScreen("<p>Ten years in logistics</p><script>alert('ran')</script>");
  // An exact match, so neither the script's effect nor its source text may turn up among the
  // page's words.
  EXPECT_EQ(screen->webView()->renderedText().string(), "Ten years in logistics");
}

// The delegate method is called directly with made-up link taps, so the test doesn't depend on
// hitting a link inside a rendered page.
TEST_F(SecondaryScreensTest, ALinkInTheSummaryOpensOutsideAndOnlyAWebAddress) {
  auto screen = summaryScreen("<p>x</p>");
  std::vector<WKNavigationActionPolicy> decisions;
  for (const char* link : {"javascript:alert(1)", "file:///etc/passwd", "https://example.com/a"}) {
    // `URL::fromString` returns something that can be empty. It is dereferenced unchecked because
    // all three literals are expected to parse, odd schemes included.
    WKNavigationAction action{URLRequest(*URL::fromString(link)), WKNavigationType::linkActivated};
    screen->decidePolicyFor(*screen->webView(), action,
                            [&](WKNavigationActionPolicy policy) { decisions.push_back(policy); });
  }
  settle();
  // Three answers for three links, so the handler is called once per action. Even the https link
  // is cancelled: the web view stays on the summary, and the address goes to the opener instead.
  EXPECT_THAT(decisions,
              ElementsAre(WKNavigationActionPolicy::cancel, WKNavigationActionPolicy::cancel,
                          WKNavigationActionPolicy::cancel));
  EXPECT_THAT(opened(), ElementsAre("https://example.com/a"));
}

TEST_F(SecondaryScreensTest, TheTitleBarsShowTheirTitlesAndTheNameTheyWereMadeWith) {
  // Held by its builder type, through which the create methods can be called without the last
  // argument, the presenting view model.
  DetailSecondaryViewModelBuilder& builder = *test.root;
  auto folder = builder.createDetailFolderViewModel("Jordan Avery", item(), {});
  auto untitled = builder.createDetailSummaryViewModel("", "", "", item(), {});
  struct Case {
    std::shared_ptr<DetailSecondaryTitleBarView> bar;
    std::string title;
    std::string subtitle;
  };
  // The same folder view model feeds three kinds of bar. Their titles differ because each kind of
  // bar brings its own, while the subtitle is the name from the view model. The summary bar takes
  // its title from the view model as well, so empty strings give an empty bar.
  for (const auto& c :
       std::vector<Case>{{makeView<DetailFolderTitleBarView>(folder),
                          Translatable::localized("folders-detailview-title"), "Jordan Avery"},
                         {makeView<DetailCustomFieldsTitleBarView>(folder),
                          Translatable::localized("otherdetailview-title"), "Jordan Avery"},
                         {makeView<DetailEmailTitleBarView>(folder),
                          Translatable::localized("emaildetailview-title"), "Jordan Avery"},
                         {makeView<DetailSummaryTitleBarView>(untitled), "", ""}}) {
    EXPECT_EQ(c.bar->titleLabel()->text(), c.title);
    EXPECT_EQ(c.bar->subtitleLabel()->text(), c.subtitle);
  }
  // The shorter builders give no presenting view model: the back button
  // then does nothing.
  EXPECT_EQ(folder->presentingViewModel(), nullptr);
  makeView<DetailFolderTitleBarView>(folder)->backButton()->sendActions(
      UIControl::Event::touchUpInside());
  // The folder view model has no link to the fixture's presenter, so the press above can't reach
  // it.
  EXPECT_TRUE(presenter->dismissals.empty());
}

TEST_F(SecondaryScreensTest, TheFolderScreenShowsOnlyTheComingSoonPanel) {
  auto screen = makeViewController<DetailFolderViewController>(
      test.root->createDetailFolderViewModel("Jordan Avery", item(), {}, presenter));
  push(screen);
  const auto& panel = screen->emptyView();
  ASSERT_TRUE(std::dynamic_pointer_cast<EmptyComingSoonView>(panel));
  // The panel's frame is relative to its own superview, so its bounds are converted to the
  // screen's view before they are compared with the safe area.
  const CGRect frame = panel->convertTo(panel->bounds(), screen->view().get());
  // The inset is read from the view and not written as a number, so the check holds whatever
  // insets the window has. The panel starts right below the bar under that inset.
  EXPECT_EQ(frame.minY(), screen->view()->safeAreaInsets().top + Sizes::carouselBarHeight);
  EXPECT_EQ(frame.height(), Sizes::emptyViewHeight);
  EXPECT_EQ(frame.width(), 390);
}

// `at` turns the start of a drag and the finger's present place into a scale and a centre,
// `closes` decides on release. Both take plain points, so no window or gesture is needed.
TEST(DetailPhotoDrag, ScaleAndPlaceFollowTheFingerAndALongReleaseCloses) {
  const CGPoint rest{195, 422};
  struct Case {
    CGPoint start, finger;
    CGFloat scale;
    CGPoint center;
  };
  // A move of 100 points up or down gives 0.8 and shifts the centre by the same 100, from 422 to
  // 522 or 322. A move of 350 up gives 422 - 350 = 72 but a scale of 0.6, so the shrinking isn't
  // proportional over long drags. Moving 150 sideways shifts x from 195 to 345 and leaves the
  // scale at 1.
  for (const auto& c : std::vector<Case>{{{200, 400}, {200, 500}, 0.8, {195, 522}},
                                         {{200, 500}, {200, 400}, 0.8, {195, 322}},
                                         {{200, 400}, {200, 50}, 0.6, {195, 72}},
                                         {{100, 400}, {250, 400}, 1, {345, 422}}}) {
    const auto drag = DetailPhotoDrag::at(c.start, c.finger, rest);
    // The scale is a computed fraction and needs a tolerance. The centres are sums of small whole
    // numbers, which floating point holds exactly.
    EXPECT_NEAR(drag.scale, c.scale, 1e-9);
    EXPECT_EQ(drag.center.x, c.center.x);
    EXPECT_EQ(drag.center.y, c.center.y);
  }
  // The limit is 70 points either way and must be exceeded: 470 - 400 = 70 stays open, 71 closes.
  // In the last case the 71 points upward close the photo although the finger also moved 300
  // sideways.
  EXPECT_FALSE(DetailPhotoDrag::closes({0, 400}, {0, 470}));
  EXPECT_FALSE(DetailPhotoDrag::closes({0, 400}, {0, 330}));
  EXPECT_TRUE(DetailPhotoDrag::closes({0, 400}, {0, 471}));
  EXPECT_TRUE(DetailPhotoDrag::closes({0, 400}, {300, 329}));
}

TEST_F(SecondaryScreensTest, ThePhotoSpringsBackFromAShortDragAndClosesFloatingForTheZoom) {
  // The proportions matter, not the drawing: 300 by 400 fitted to a width of 390 gives a height of
  // 390 * 400 / 300 = 520, the frame checked below.
  auto image = UIGraphicsImageRenderer({300, 400}).image([](UIGraphicsImageRendererContext&) {});
  DetailSecondaryViewModelBuilder& builder = *test.root;
  auto model = builder.createDetailPhotoViewModel(std::nullopt, image);
  EXPECT_EQ(model->title, Translatable::localized("photodetailview-title"));
  auto photo = makeViewController<DetailPhotoViewController>(model);
  navigation->present(photo, false);
  settle();
  ASSERT_EQ(navigation->presentedViewController(), photo.get());
  EXPECT_EQ(photo->mainTitleLabel()->text(), model->title);
  const auto& pan = photo->panImageView();
  // The tag is how the floating image can be found in the view tree; `viewWithTag` looks it up the
  // same way once the photo starts to close.
  EXPECT_EQ(pan->tag(), PopAnimator::photoTag);
  EXPECT_EQ(pan->frame().width(), 390);
  EXPECT_EQ(pan->frame().height(), 520);

  // The handler is given phase and position directly, so each stage of the drag can be inspected
  // without a real touch sequence.
  photo->panImageView(PanPhase::began, {200, 400});
  photo->panImageView(PanPhase::changed, {200, 500});
  // During the drag the image floats directly on the screen's view and the scroll view is hidden,
  // so the photo isn't seen twice.
  EXPECT_EQ(pan->superview(), photo->view().get());
  EXPECT_TRUE(photo->scrollView()->isHidden());
  // The backdrop fades with the photo's scale: a drag of 100 points gives 0.8 for both.
  EXPECT_NEAR(photo->backgroundView()->alpha(), 0.8, 1e-6);
  // Released 470 - 400 = 70 points from the start, the longest distance that still springs back.
  // One point more would close the photo.
  photo->panImageView(PanPhase::ended, {200, 470});
  settle();
  // Once the spring has ended the floating image is taken off and the scroll view shows the photo
  // again, with the backdrop fully opaque.
  EXPECT_EQ(pan->superview(), nullptr);
  EXPECT_FALSE(photo->scrollView()->isHidden());
  EXPECT_EQ(photo->backgroundView()->alpha(), 1);

  photo->leadingButton()->sendActions(UIControl::Event::touchUpInside());
  // Checked before `settle()` on purpose. The floating image must already be in place, with the
  // scroll view hidden and the backdrop clear, when the dismissal begins, because by the time the
  // loop has run the photo is gone.
  EXPECT_EQ(photo->view()->viewWithTag(PopAnimator::photoTag), pan.get());
  EXPECT_TRUE(photo->scrollView()->isHidden());
  EXPECT_EQ(photo->backgroundView()->alpha(), 0);
  settle();
  EXPECT_EQ(navigation->presentedViewController(), nullptr);
}

}  // namespace

namespace {

// Builds a group whose skills get ids from the group's own: group 11 with two skills yields 1100
// and 1101. The ids stay distinct between groups as long as a group has at most 100 skills.
SkillSubcategory skillGroup(std::int64_t id, std::string name, std::vector<std::string> skills) {
  SkillSubcategory group{.id = id, .name = std::move(name)};
  // An empty list leaves `group.skills` unset rather than holding an empty vector, so "Mobile" in
  // the sample stands for a group that came without skills.
  if (!skills.empty()) {
    group.skills.emplace();
    for (std::size_t i = 0; i < skills.size(); ++i) {
      group.skills->push_back({id * 100 + static_cast<std::int64_t>(i), skills[i]});
    }
  }
  return group;
}

// Covers the three shapes the screen has to show: a group with skills, a group without them, and a
// category that has no groups at all. The last two each produce one "no skills" text, the two
// counted in the test.
std::vector<SkillCategory> sampleSkills() {
  return {{1, "Engineering",
           std::vector<SkillSubcategory>{skillGroup(11, "Backend", {"Go", "TypeScript"}),
                                         skillGroup(12, "Mobile", {})}},
          {2, "Languages", std::nullopt}};
}

}  // namespace

TEST_F(SecondaryScreensTest, TheSkillsScreenOpensAndClosesItsCardsAndFollowsThemInItsLabel) {
  // Two taps in a row make a series by the run loop's clock: a virtual one
  // moves past a series' end between taps that are meant apart.
  RunLoop::main().useVirtualClock();
  // The label names what a tap will do, not the present state: "show less" while cards are open,
  // "show all" once they are closed.
  const std::string showLess = Translatable::localized("detailskills-button-collapse-title");
  const std::string showAll = Translatable::localized("detailskills-button-expand-title");
  auto screen =
      makeViewController<DetailSkillsViewController>(test.root->createDetailSkillsViewModel(
          "Jordan Avery", sampleSkills(), item(),
          {FloatingActionType{FloatingActionType::createTask{}}}, presenter));
  push(screen);
  auto& page = host(*screen);
  // Category names are expected in capitals, group and skill names as they were given.
  for (const char* shown : {"ENGINEERING", "Backend", "Go", "TypeScript", "Mobile", "LANGUAGES"}) {
    EXPECT_TRUE(DeclarativeTesting::findText(page, shown)) << shown;
  }
  // Cards start open, so the first label offers to close them.
  EXPECT_TRUE(DeclarativeTesting::findText(page, showLess));
  // The mobile group and the category without groups say so.
  EXPECT_EQ(
      DeclarativeTesting::findTexts(page, Translatable::localized("detailskills-no-skills-listed"))
          .size(),
      2u);

  ASSERT_TRUE(tap(*screen, "detail-skills-toggle-all"));
  // A closed card's skills are gone from the view tree, not just covered, which is why searching
  // for the text is enough to tell the state.
  EXPECT_FALSE(DeclarativeTesting::findText(page, "Go"));
  EXPECT_TRUE(DeclarativeTesting::findText(page, showAll));
  // With the virtual clock time moves only when told to. Without this step the next tap would
  // follow at the same instant and count as the second of a series.
  RunLoop::main().advance(0.4);  // not a double tap
  ASSERT_TRUE(tap(*screen, "detail-skills-toggle-all"));
  EXPECT_TRUE(DeclarativeTesting::findText(page, "Go"));
  EXPECT_TRUE(DeclarativeTesting::findText(page, showLess));

  // Closing the only card with skills flips the label; opening it flips it back.
  ASSERT_TRUE(DeclarativeTesting::tap(page, DeclarativeTesting::findText(page, "Backend")));
  settle();
  EXPECT_FALSE(DeclarativeTesting::findText(page, "Go"));
  EXPECT_TRUE(DeclarativeTesting::findText(page, showAll));
  // Same pause as before, here between two taps on the card's own title.
  RunLoop::main().advance(0.4);
  ASSERT_TRUE(DeclarativeTesting::tap(page, DeclarativeTesting::findText(page, "Backend")));
  settle();
  EXPECT_TRUE(DeclarativeTesting::findText(page, showLess));

  // The shell: the task editor comes and goes, back tells the presenter.
  EXPECT_FALSE(screen->commandBar()->isHidden());
  // Opens the floating menu. The state is asserted right after, since the check that it closes
  // would mean nothing if it had not been open.
  screen->viewModel->menuActionButtonTapped();
  ASSERT_TRUE(screen->viewModel->displayFloatingState.get());
  screen->viewModel->floatingActionButtonTapped({FloatingActionType::createTask{}});
  EXPECT_FALSE(screen->viewModel->displayFloatingState.get());  // the menu closes
  settle();
  ASSERT_TRUE(dynamic_cast<TaskEntryViewController*>(top()));
  screen->viewModel->childViewModelDidDismiss(DismissMode::manual);
  settle();
  EXPECT_EQ(top(), screen.get());
  EXPECT_EQ(screen->titleBar()->titleLabel()->text(),
            Translatable::localized("skills-detailview-title"));
  screen->titleBar()->backButton()->sendActions(UIControl::Event::touchUpInside());
  settle();
  EXPECT_THAT(presenter->dismissals, ElementsAre(DismissMode::manual));
  EXPECT_NE(top(), screen.get());
}

TEST(DetailSkillsArrows, TheToggleShowsTheAppsOwnTrianglesInItsColour) {
  // Both states are tried, as each has its own image: pointing down while expanded, up while
  // collapsed.
  for (const bool expanded : {true, false}) {
    const Image arrow = CollapsibleButtonView::arrowImage(expanded);
    const std::string name = expanded ? "arrowtriangle.down" : "arrowtriangle.up";
    ASSERT_TRUE(arrow.uiImage()) << name;
    // Distinguishes an image from the app's assets from a system symbol that could be found under
    // the same name.
    EXPECT_FALSE(arrow.uiImage()->isSymbolImage()) << name;
    EXPECT_EQ(arrow.uiImage(), UIImage::named(name));
    // A template image is drawn in the surrounding tint colour and its own colours are ignored, so
    // the triangle follows the button.
    EXPECT_EQ(arrow.templateRenderingMode(), Image::TemplateRenderingMode::templateMode);
  }
}

TEST_F(SecondaryScreensTest, ARecordWithoutNumbersHasNoCallBarAndNoSkillsMeansNoLabel) {
  // Here the category has an empty list of groups, where the sample above has none set. The
  // heading appears either way, but with no skills to fold there is nothing for the toggle to do
  // and it is left out.
  auto screen =
      makeViewController<DetailSkillsViewController>(test.root->createDetailSkillsViewModel(
          "Jordan Avery", {{2, "Languages", std::vector<SkillSubcategory>{}}}, item(""), {},
          presenter));
  push(screen);
  EXPECT_TRUE(screen->commandBar()->isHidden());
  auto& page = host(*screen);
  EXPECT_TRUE(DeclarativeTesting::findText(page, "LANGUAGES"));
  EXPECT_FALSE(DeclarativeTesting::findIdentifier(page, "detail-skills-toggle-all"));
}

TEST_F(SecondaryScreensTest, TheCareerUpdateShowsItsVideoRowOnlyWithALinkAndHandsThePlayerOut) {
  // Starts with tags and status alone. The fields left unset are the ones expected to show their
  // placeholders; a section without data, such as education, isn't shown at all.
  CareerUpdate update{.skillTags = std::vector<std::string>{"Go", "AWS"}, .seekingStatus = "Open"};
  // Makes a screen for the given update and pushes it. The second call puts its screen above the
  // first, and the returned pointer keeps each one alive for the references taken into its page.
  auto rows = [&](const CareerUpdate& shown) {
    auto screen = makeViewController<DetailCareerUpdateViewController>(
        test.root->createDetailCareerUpdateViewModel("Jordan Avery", shown, item(), {}, presenter));
    push(screen);
    return screen;
  };
  auto plain = rows(update);
  auto& page = host(*plain);
  using Translatable::localized;
  for (const std::string& shown :
       {localized("careerupdateview-detail-invite-status-placeholder"), std::string("Open"),
        localized("careerupdateview-detail-last-updated-placeholder"), std::string("Go, AWS")}) {
    EXPECT_TRUE(DeclarativeTesting::findText(page, shown)) << shown;
  }
  EXPECT_FALSE(DeclarativeTesting::findIdentifier(page, "detail-career-video"));
  EXPECT_FALSE(
      DeclarativeTesting::findText(page, localized("careerupdateview-section-education-title")));

  // A short share link. The player has to take the id from its last part and build an embed
  // address from it, which is the form expected in `opened()`.
  update.videoUrl = "https://youtu.be/aqz-KE-bpKQ";
  // The course has no date of issue, so its section appears together with the placeholder for that
  // date.
  update.courses = std::vector<Education>{{.institution = "Leeds", .courseTitle = "BSc"}};
  auto withVideo = rows(update);
  auto& videoPage = host(*withVideo);
  EXPECT_TRUE(DeclarativeTesting::findText(videoPage, "BSc"));
  EXPECT_TRUE(DeclarativeTesting::findText(
      videoPage, localized("careerupdateview-detail-date-of-issue-placeholder")));
  ASSERT_TRUE(tap(*withVideo, "detail-career-video"));
  // The presented controller is owned by the navigation controller. The cast gives null both when
  // nothing is presented and when it is some other screen, and the assertion catches either.
  auto* video = dynamic_cast<DetailVideoViewController*>(navigation->presentedViewController());
  ASSERT_TRUE(video);
  EXPECT_EQ(video->mainTitleLabel()->text(), localized("careerupdateview-videodetailview-title"));
  // The address reaches the opener at some later turn of the main loop, so the test waits for it
  // instead of settling a fixed number of times.
  EXPECT_TRUE(testsupport::runMainLoopUntil([&] { return !opened().empty(); }));
  EXPECT_THAT(opened(), ElementsAre("https://www.youtube.com/embed/aqz-KE-bpKQ?rel=0"));
  // The frame stays dark while the browser plays the video: it says so.
  EXPECT_EQ(video->playbackLabel()->text(), localized("detailvideo-playing-in-browser"));
  EXPECT_FALSE(video->playbackLabel()->isHidden());
  // The label must share the web view's container to appear in the player's frame.
  EXPECT_EQ(video->playbackLabel()->superview(), video->webView()->superview());
  // The state is already empty while the player is still on screen: the career screen hands the
  // player out and doesn't track it. The player is then closed through its own `dismissView()`.
  EXPECT_FALSE(withVideo->viewModel->displayState.get());
  video->dismissView();
  settle();
  EXPECT_EQ(navigation->presentedViewController(), nullptr);
}

TEST_F(SecondaryScreensTest, ASuitabilityCompanyPushesItsScreenOnceUntilThatScreenCloses) {
  using Kind = VellomarAPI::SuitabilityEnum;
  // The first entry has a company and a comment. The second has neither, so it brings up the
  // comments placeholder and offers no company to tap.
  Suitability suitability{
      {{.id = 1,
        .suitabilityEnum = Kind::exclusion,
        .comments = "Former employer.",
        .createdByUserName = "Priya",
        .company = ProjectedCompany{.id = 4002, .name = "Brightwell"}},
       {.id = 2, .suitabilityEnum = Kind::preference, .createdByUserName = "Sam"}}};
  auto screen = makeViewController<DetailSuitabilityViewController>(
      test.root->createDetailSuitabilityViewModel("Jordan Avery", suitability, item(), {},
                                                  presenter));
  push(screen);
  auto& page = host(*screen);
  EXPECT_TRUE(DeclarativeTesting::findText(page, "Former employer."));
  EXPECT_TRUE(DeclarativeTesting::findText(
      page, Translatable::localized("detailview-detail-suitability-comments-placeholder")));

  ASSERT_TRUE(DeclarativeTesting::tap(page, DeclarativeTesting::findText(page, "Brightwell")));
  settle();
  auto* company = dynamic_cast<CompanyDetailViewController*>(top());
  ASSERT_TRUE(company);
  // The root, the suitability screen and the company screen.
  EXPECT_EQ(navigation->viewControllers().size(), 3u);
  // Called on the view model because the company screen now covers the row. While that screen is
  // open the same id must not push a second one, so the stack stays at three.
  screen->viewModel->tapOpenCompanyDetail(4002);
  settle();
  EXPECT_EQ(navigation->viewControllers().size(), 3u);

  // Reports the company screen as closed, which clears the state that blocked the repeat. The same
  // id then opens a screen again, so the block lasts only as long as the screen does.
  screen->viewModel->childViewModelDidDismiss(DismissMode::manual);
  settle();
  EXPECT_EQ(top(), screen.get());
  screen->viewModel->tapOpenCompanyDetail(4002);
  settle();
  EXPECT_TRUE(dynamic_cast<CompanyDetailViewController*>(top()));
}

TEST_F(SecondaryScreensTest, AResumeThatCannotBeLoadedStopsTheSpinnerAndSaysSo) {
  test.root->documentController()->registerDataAPI(DataAPI::preview());
  auto sheet =
      makeViewController<DetailResumeViewController>(test.root->createDetailResumeViewModel(
          "Jordan Avery", "http://127.0.0.1:1/v1/cv", presenter));
  sheet->setModalPresentationStyle(UIModalPresentationStyle::overFullScreen);
  navigation->present(sheet, false);
  // The load starts with the view; its refusal may come back at the first
  // turn of the main loop.
  sheet->loadViewIfNeeded();
  // Has to come before the main loop turns. After `settle()` the refusal may already be in and the
  // spinner stopped, which would make this check depend on timing.
  EXPECT_TRUE(sheet->progressView()->isAnimating());
  settle();
  EXPECT_EQ(sheet->subtitleLabel()->text(), "Jordan Avery");
  EXPECT_TRUE(testsupport::runMainLoopUntil([&] { return !sheet->progressView()->isAnimating(); }));
  EXPECT_FALSE(sheet->failureLabel()->isHidden());
  // The failure reaches the monitoring agent with the web view's reason.
  const auto errors = test.agent->errors();
  // An assertion and not an expectation, because the next line reads `errors[0]`. It also shows
  // that one failed load is reported once.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].localizedDescription, "Could not connect to the server.");

  sheet->leadingButton()->sendActions(UIControl::Event::touchUpInside());
  // The dismissal may take more than a few turns of the loop to reach the presenter, so the loop
  // is run until it does.
  EXPECT_TRUE(testsupport::runMainLoopUntil([&] { return !presenter->dismissals.empty(); }));
  settle();
  EXPECT_THAT(presenter->dismissals, ElementsAre(DismissMode::manual));
}

// MARK: Company and job secondary screens

class JobSecondaryScreensTest : public SecondaryScreensTest {
 protected:
  // The base SetUp comes first to build the window and the stack. The facade is replaced before
  // any test makes a screen, so every keyword search of these tests goes to the scripted one.
  void SetUp() override {
    SecondaryScreensTest::SetUp();
    test.root->setAPIController(api);
    // Needed for the check on the failed page: it makes the toasts countable through
    // `test.toasts`.
    test.recordToasts();
  }
  // A new view model on each call, with its own rows and paging, for job 5005. All of them ask the
  // same `api`, so its list of requests runs across them.
  std::shared_ptr<DetailCandidateMatchesViewModel> matches() {
    return test.root->createDetailCandidateMatchesViewModel(
        "Platform Engineer", 120, JobSkillTags{.tags = {"Kubernetes", "Go"}, .matchAll = true},
        5005, item(), {}, presenter);
  }
  // One offset per request in the order asked, failed and repeated ones included. This shows
  // whether a call to `loadMoreIfNeeded` led to a request or was ignored.
  std::vector<int> offsets() const {
    std::vector<int> all;
    for (const auto& request : api->matches.requests) all.push_back(request.offset);
    return all;
  }
  // Answers the last keyword search with `count` candidates numbered from
  // `first`.
  void answerMatches(int first, int count, std::int64_t total) {
    // The page describes itself by these numbers, and `limit` stays 50 even when fewer rows are
    // added, as on the last page. `total` is what tells the model whether more can follow.
    CandidatesByName page{.offset = first, .limit = 50, .total = total};
    for (int i = 0; i < count; ++i) {
      // Ids follow from the position: row 1 of the first page is 2101, and a page starting at 49
      // begins with 2149, the same id that ends a first page of 50.
      page.items.push_back({.id = 2100 + first + i,
                            .firstName = "Casey",
                            .lastName = "Match " + std::to_string(first + i),
                            .role = "Platform Engineer"});
    }
    // Goes to the subject of the newest request and finishes it, so a search must have been asked
    // for beforehand.
    api->matches.send(page);
  }
  // Ends the newest request with an error instead of a page. A retry then gets a fresh subject,
  // and a later `answerMatches` goes to that one.
  void failMatches() { api->matches.fail(NetworkError::serverError(500, "down")); }

  // The keyword search of candidates answered by the test, each request
  // with its own subject.
  std::shared_ptr<RecordsAPIController> api = [this] {
    // Runs while the fixture is being built. That works because `test` belongs to the base class,
    // which is complete before this member is initialised.
    auto api = std::make_shared<RecordsAPIController>(test.root->unowned());
    // Set before the facade is handed to the root, so that the very first search is held as well
    // and doesn't run the facade's own call.
    api->matches.holds = true;
    return api;
  }();
};

// The rows of long lists hold their avatars weakly (AvatarHandle): such a
// hold keeps nothing of an avatar that is gone, its memory goes with it.
TEST(AvatarMemoryTest, AWeakHoldKeepsNoMemoryOfAnAvatarThatIsGone) {
#if VELLOMAR_TESTS_SEE_FREED_MEMORY
  ScreensTestRoot test;
  auto avatar = test.root->createAvatarViewModel(
      AvatarConfiguration{.url = "https://images.example.com/a.png"});
  // Once the last owner is gone the weak pointer can no longer give an address, so the raw one is
  // noted separately below.
  const std::weak_ptr<AvatarViewModel> held = avatar;
  const void* memory = avatar.get();
  avatar.reset();
  EXPECT_TRUE(held.expired());
  // An expired weak pointer proves only that the destructor ran. An object made with
  // `std::make_shared` shares one block with its reference counts, and a weak pointer keeps that
  // whole block allocated. This check therefore holds only if the view model is allocated apart
  // from its counts.
  EXPECT_TRUE(__asan_address_is_poisoned(memory));  // freed, not only taken apart
#else
  GTEST_SKIP() << "freed memory is seen in the address-sanitized build only";
#endif
}

// Works on the view model alone, without a screen, so each request can be traced to the call that
// caused it.
TEST_F(JobSecondaryScreensTest, MatchesArePagedFromTheFifthRowFromTheEndUntilTheTotal) {
  auto model = matches();
  model->getCandidateMatches();
  ASSERT_EQ(api->matches.requests.size(), 1u);
  // Refers to an element of a vector that grows with every search. It is used here before the next
  // request, which may move the elements and leave the reference dangling.
  const auto& first = api->matches.requests.front();
  EXPECT_THAT(first.keywords, ElementsAre("Kubernetes", "Go"));
  EXPECT_TRUE(first.matchAll);
  EXPECT_EQ(first.excludingJobId, 5005);
  EXPECT_EQ(first.limit, 50);
  EXPECT_TRUE(model->isBusy.get());

  answerMatches(0, 50, 120);
  settle();
  // Fifty rows put the trigger at 50 - 5 = 45, which is why its neighbours 44 and 46 are tried
  // first.
  ASSERT_EQ(model->candidateMatches.get().size(), 50u);
  // Only the row five from the end asks, and not while a page is on its way.
  model->loadMoreIfNeeded(44);
  model->loadMoreIfNeeded(46);
  EXPECT_THAT(offsets(), ElementsAre(0));
  model->loadMoreIfNeeded(45);
  // The second call for the same row finds the page still on its way and adds no request.
  model->loadMoreIfNeeded(45);
  EXPECT_THAT(offsets(), ElementsAre(0, 50));

  // A failed page keeps the rows, shows the toast and asks the same offset
  // again the next time.
  failMatches();
  // The failure also ends the loading state, otherwise the next call for row 45 would be ignored
  // like the repeated one above.
  settle();
  EXPECT_EQ(model->candidateMatches.get().size(), 50u);
  EXPECT_EQ(test.toasts.size(), 1u);
  model->loadMoreIfNeeded(45);
  EXPECT_THAT(offsets(), ElementsAre(0, 50, 50));

  // The same candidate on two pages is two rows.
  answerMatches(49, 50, 120);
  settle();
  const auto rows = model->candidateMatches.get();
  ASSERT_EQ(rows.size(), 100u);
  // Equal candidates in neighbouring rows: pages are appended as they come, without dropping
  // duplicates, so the row count stays in step with the offsets.
  EXPECT_EQ(rows[49]->candidate, rows[50]->candidate);
  // With 100 rows the trigger has moved to 100 - 5 = 95, and the next offset is 100. The last page
  // has the remaining 20 of 120.
  model->loadMoreIfNeeded(95);
  answerMatches(100, 20, 120);
  settle();
  EXPECT_EQ(model->candidateMatches.get().size(), 120u);
  EXPECT_FALSE(model->canLoadMorePages());
  // Row 115 is again five from the end of 120 and would ask for more if the total weren't reached.
  // The offsets below show that it doesn't.
  model->loadMoreIfNeeded(115);
  EXPECT_THAT(offsets(), ElementsAre(0, 50, 50, 100));
}

TEST_F(JobSecondaryScreensTest,
       TheMatchesScreenShowsTheJobsCountAndEndsItsSpinnerOnAnEmptyOrFailedFirstPage) {
  auto screen = makeViewController<DetailCandidateMatchesViewController>(matches());
  push(screen);
  ASSERT_EQ(api->matches.requests.size(), 1u);  // asked when the view loaded
  auto& page = host(*screen);
  // The request is held by the script, so the screen is reliably seen in its loading state here.
  EXPECT_TRUE(DeclarativeTesting::findIdentifier(page, "candidate-matches-progress"));
  EXPECT_EQ(screen->titleBar()->titleLabel()->text(),
            Translatable::localized("candidate-matches-detailview-title"));
  EXPECT_EQ(screen->titleBar()->subtitleLabel()->text(), "Platform Engineer");

  answerMatches(0, 50, 120);
  settle();
  EXPECT_FALSE(DeclarativeTesting::findIdentifier(page, "candidate-matches-progress"));
  EXPECT_TRUE(DeclarativeTesting::findText(page, "120 MATCHING CANDIDATES"));
  EXPECT_TRUE(DeclarativeTesting::findText(page, "Casey Match 0"));

  // A tapped card pushes the candidate's screen, from the candidate's key.
  ASSERT_TRUE(tap(*screen, "candidate-match-1"));
  auto* candidate = dynamic_cast<CandidateDetailViewController*>(top());
  ASSERT_TRUE(candidate);
  // Cards are numbered from 0, so `candidate-match-1` is the second candidate of the page, 2100 +
  // 0 + 1 = 2101.
  EXPECT_EQ(candidate->viewModel->searchItem()->entityId, 2101);
  screen->viewModel->childViewModelDidDismiss(DismissMode::manual);
  settle();
  EXPECT_EQ(top(), screen.get());

  // Each round pushes a new screen with a first request of its own, and the answer goes to that
  // newest request. An empty page and a failed one both end the spinner but explain themselves
  // with different texts.
  for (bool failed : {false, true}) {
    auto empty = makeViewController<DetailCandidateMatchesViewController>(matches());
    push(empty);
    if (failed) {
      failMatches();
    } else {
      answerMatches(0, 0, 0);
    }
    settle();
    auto& emptyPage = host(*empty);
    EXPECT_FALSE(DeclarativeTesting::findIdentifier(emptyPage, "candidate-matches-progress"));
    EXPECT_TRUE(DeclarativeTesting::findText(
        emptyPage,
        Translatable::localized(failed ? "candidate-matches-detailview-error"
                                       : "jobdetailview-detail-candidate-matches-placeholder")));
  }
}

TEST_F(SecondaryScreensTest,
       ComplianceShowsMandatoryNamesAndRequiredValuesAndNothingWithoutRequirements) {
  // The mandatory custom field is marked with an asterisk and its required values are joined with
  // a comma. The attachment's name is expected as it is.
  JobQualifier compliance{
      .attachmentQualifiers = std::vector<JobAttachmentQualifier>{{.name = "Passport"}},
      .customFieldQualifiers = std::vector<JobCustomFieldQualifier>{
          {.id = 1, .name = "name", .isMandatory = true, .requiredValues = {{"a", "b"}}}}};
  auto screen =
      makeViewController<DetailComplianceViewController>(test.root->createDetailComplianceViewModel(
          "Platform Engineer", compliance, item(), {}, presenter));
  push(screen);
  auto& page = host(*screen);
  for (const char* shown : {"Passport", "name*", "a, b"}) {
    EXPECT_TRUE(DeclarativeTesting::findText(page, shown)) << shown;
  }

  // The attachment list is there but empty, and the custom fields aren't set at all. Both have to
  // leave out their section, heading included.
  auto empty =
      makeViewController<DetailComplianceViewController>(test.root->createDetailComplianceViewModel(
          "Platform Engineer",
          JobQualifier{.attachmentQualifiers = std::vector<JobAttachmentQualifier>{}}, item(), {},
          presenter));
  push(empty);
  auto& emptyPage = host(*empty);
  EXPECT_TRUE(DeclarativeTesting::findNodes(emptyPage, "SectionTitleView").empty());
  EXPECT_TRUE(DeclarativeTesting::findNodes(emptyPage, "DetailCustomFieldCellView").empty());
}

TEST_F(SecondaryScreensTest, TheSecondOtherContactOpensItsOwnScreenEvenWhenTwoShareAnId) {
  // The first two share id 3001 but differ in name, so choosing a contact by id alone would find
  // Hannah for Hal's row.
  std::vector<ProjectedContact> contacts{
      {.id = 3001, .firstName = "Hannah", .lastName = "Clarke", .email = "h@example.com"},
      {.id = 3001, .firstName = "Hal", .lastName = "Clarke", .role = "Buyer"},
      {.id = 3004, .firstName = "Ravi", .lastName = "Patel"}};
  auto screen = makeViewController<DetailOtherContactsViewController>(
      test.root->createDetailOtherContactsViewModel("Platform Engineer", contacts, item(), {},
                                                    presenter));
  push(screen);
  ASSERT_EQ(screen->viewModel->otherContacts().size(), 3u);
  ASSERT_TRUE(tap(*screen, "detail-other-contact-1"));
  auto* contact = dynamic_cast<ContactDetailViewController*>(top());
  ASSERT_TRUE(contact);
  // The name is what proves the right row was opened, as the id checked below is the same for both
  // contacts.
  EXPECT_EQ(screen->viewModel->detailState.get()->firstName, "Hal");
  const auto& key = contact->viewModel->searchItem();
  EXPECT_EQ(key->entityId, 3001);
}

// MARK: Company secondary screens

TEST_F(SecondaryScreensTest, ALocationShowsTheRowsItsValuesCallFor) {
  // A location with every value filled in. The other cases are made by emptying this one or by
  // starting from little more than an id.
  const Address full{.id = "A-1",
                     .name = "Leeds office",
                     .phone = "0113 496 0000",
                     .fax = "0113 496 0001",
                     .url = "https://example.com/leeds",
                     .lines = {"1 Park Row"},
                     .city = "Leeds"};
  struct Case {
    const char* name;
    Address location;
    std::vector<std::string> shown;
    bool hasAddressRow, hasPlaceholder, hasCombinedRow;
    int rules;  // visible rules in the card
  };
  // `phoneOnly` is a copy that keeps its id, name and phone while the lines below empty the rest.
  Address phoneOnly = full, nothing{.id = "A-3"}, linkOnly{.id = "A-4", .url = "https://x.example"};
  phoneOnly.fax = "";
  phoneOnly.url = "";
  phoneOnly.lines = {};
  phoneOnly.city = "";
  // Going through the cases: a full location has two rules between its rows, a lone phone row has
  // none, an empty location shows just the placeholder, and a lone link still has one rule.
  for (const auto& c :
       std::vector<Case>{{"all",
                          full,
                          {"LEEDS OFFICE", "1 Park Row, Leeds", "0113 496 0000"},
                          true,
                          false,
                          true,
                          2},
                         {"phone only", phoneOnly, {"0113 496 0000"}, false, false, false, 0},
                         {"nothing",
                          nothing,
                          {Translatable::localized("detailview-detail-address-placeholder")},
                          false,
                          true,
                          false,
                          0},
                         {"link only", linkOnly, {"https://x.example"}, false, false, false, 1}}) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> calls;
    std::vector<std::string> lists;
    // The content is hosted directly, with callbacks that note what they are given. They refer to
    // the two lists of this round, so the view must not outlive it.
    auto hosting = std::make_shared<HostingView>(DetailLocationsView::Content(
        {c.location}, [&](const std::string& n) { calls.push_back(n); },
        [&](const Address& a) { lists.push_back(a.id); }));
    hosting->setFrame({0, 0, 390, 700});
    window->addSubview(hosting);
    settle();
    for (const auto& text : c.shown)
      EXPECT_TRUE(DeclarativeTesting::findText(*hosting, text)) << text;
    EXPECT_EQ(static_cast<bool>(DeclarativeTesting::findNode(*hosting, "AddressCellView")),
              c.hasAddressRow);
    EXPECT_EQ(static_cast<bool>(DeclarativeTesting::findNode(*hosting, "EmptyAddressCellView")),
              c.hasPlaceholder);
    EXPECT_EQ(
        static_cast<bool>(DeclarativeTesting::findIdentifier(*hosting, "location-phone-list")),
        c.hasCombinedRow);
    int rules = 0;
    for (const auto& rule : DeclarativeTesting::findNodes(*hosting, "Line")) {
      // As with the custom fields, a `Line` node may be in the tree without being drawn. Those
      // below a "hidden" or "removed" node are left out of the count.
      if (!DeclarativeTesting::ancestor(rule, "hidden") &&
          !DeclarativeTesting::ancestor(rule, "removed"))
        ++rules;
    }
    EXPECT_EQ(rules, c.rules);
    if (c.hasCombinedRow) {
      // The number calls; elsewhere on the row opens the office's numbers.
      ASSERT_TRUE(DeclarativeTesting::tap(
          *hosting, DeclarativeTesting::findIdentifier(*hosting, "location-phone-number")));
      ASSERT_TRUE(DeclarativeTesting::tap(
          *hosting, DeclarativeTesting::findText(
                        *hosting, Translatable::localized("detailcellview-phone-title"))));
      // One entry in each list shows that the two tap areas are separate: tapping the number
      // doesn't open the list, and tapping the row's title doesn't call.
      EXPECT_THAT(calls, ElementsAre("0113 496 0000"));
      EXPECT_THAT(lists, ElementsAre("A-1"));
    }
    // The window holds on to its subviews, so the view has to be taken out before the next round,
    // and before the lists its callbacks refer to go away.
    hosting->removeFromSuperview();
  }
}

TEST_F(SecondaryScreensTest, ACompanysManyLocationsAreBuiltAsTheyComeIntoView) {
  // Sixty offices: the sections near the part in view are built, the rest
  // come as the list scrolls, down to the last one, followed by its room.
  std::vector<Address> offices;
  // Names count from 1 and ids from 0: the last office is `A-59`, "Office 60", at 60 Park Row.
  for (int i = 0; i < 60; ++i) {
    offices.push_back({.id = "A-" + std::to_string(i),
                       .name = "Office " + std::to_string(i + 1),
                       .phone = "0113 496 " + std::to_string(1000 + i),
                       .lines = {std::to_string(i + 1) + " Park Row"},
                       .city = "Leeds"});
  }
  auto hosting = std::make_shared<HostingView>(DetailLocationsView::Content(
      offices, [](const std::string&) {}, [](const Address&) {}));
  hosting->setFrame({0, 0, 390, 700});
  window->addSubview(hosting);
  settle();
  // Searches the tree again on every use, so it gives the number of sections built at that moment.
  const auto built = [&] { return DeclarativeTesting::findNodes(*hosting, "SectionContentView"); };
  EXPECT_TRUE(DeclarativeTesting::findText(*hosting, "OFFICE 1"));
  EXPECT_LT(built().size(), 20u);
  auto scroll = UITesting::findViews<UIScrollView>(hosting).front();
  // The content's height may change as further sections are built, so a jump to the end may turn
  // out not to be the end. It is repeated until the offset has reached the maximum, with 100
  // rounds as a stop in case it never does.
  for (int i = 0; i < 100 && scroll->contentOffset().y < scroll->maximumContentOffset().y; ++i) {
    scroll->setContentOffset({0, scroll->maximumContentOffset().y});
    settle();
  }
  EXPECT_TRUE(DeclarativeTesting::findText(*hosting, "OFFICE 60"));
  // Sections that scroll out of view are taken down again. The number built stays below 20 at the
  // end of the list as it did at the start.
  EXPECT_FALSE(DeclarativeTesting::findText(*hosting, "OFFICE 1"));
  EXPECT_LT(built().size(), 20u);
  EXPECT_TRUE(DeclarativeTesting::findText(*hosting, "60 Park Row, Leeds"));
  hosting->removeFromSuperview();
}

TEST_F(SecondaryScreensTest, ALocationsWebAddressOpensOnlyOverHttpOrHttps) {
  // Both addresses are shown and take the tap, but the check after the loop expects the https one
  // alone among those opened.
  for (const char* url : {"javascript:alert(1)", "https://example.com/leeds"}) {
    auto hosting = std::make_shared<HostingView>(DetailLocationsView::Content(
        {Address{.id = "A-5", .name = "Leeds", .url = url}}, [](const std::string&) {},
        [](const Address&) {}));
    hosting->setFrame({0, 0, 390, 700});
    window->addSubview(hosting);
    settle();
    ASSERT_TRUE(DeclarativeTesting::tap(*hosting, DeclarativeTesting::findText(*hosting, url)));
    settle();
    hosting->removeFromSuperview();
  }
  EXPECT_THAT(opened(), ElementsAre("https://example.com/leeds"));
}

TEST_F(SecondaryScreensTest, TheLocationsScreenPushesAnOfficesPhoneScreenWhichCallsOnlyThePhone) {
  // The counterpart of the e-mail preference set in SetUp, here for numbers, so that a call goes
  // through the recording opener.
  test.root->settingsController()->setValue(std::optional(ContactOption::apple),
                                            SettingsKey::callPreferences);
  const Address office{.id = "A-2",
                       .name = "Manchester studio",
                       .phone = "0161 496 0400",
                       .fax = "0161 496 0401",
                       .city = "Manchester"};
  auto screen = makeViewController<DetailLocationsViewController>(
      test.root->createDetailLocationsViewModel("Atlas Digital", {office}, item(), {}, presenter));
  push(screen);
  EXPECT_EQ(screen->titleBar()->subtitleLabel()->text(), "Atlas Digital");
  ASSERT_TRUE(tap(*screen, "location-phone-list"));
  auto* phone = dynamic_cast<DetailPhoneViewController*>(top());
  ASSERT_TRUE(phone);
  auto& page = host(*phone);
  for (const char* shown : {"MANCHESTER STUDIO", "0161 496 0400", "0161 496 0401"}) {
    EXPECT_TRUE(DeclarativeTesting::findText(page, shown)) << shown;
  }
  EXPECT_EQ(phone->titleBar()->subtitleLabel()->text(), "Atlas Digital");
  // The fax row is tapped first and must accept the tap without opening anything. The single
  // address counted below therefore comes from the phone row.
  ASSERT_TRUE(DeclarativeTesting::tap(page, DeclarativeTesting::findText(page, "0161 496 0401")));
  ASSERT_TRUE(DeclarativeTesting::tap(page, DeclarativeTesting::findText(page, "0161 496 0400")));
  settle();
  ASSERT_EQ(opened().size(), 1u);
  EXPECT_NE(opened().front().find("0161"), std::string::npos);

  // Its back button tells the locations screen, which pops it.
  phone->titleBar()->backButton()->sendActions(UIControl::Event::touchUpInside());
  settle();
  EXPECT_EQ(top(), screen.get());
  // The screen's record of the office it opened is cleared with the pop.
  EXPECT_FALSE(screen->viewModel->detailState.get());
}

TEST_F(SecondaryScreensTest, TwoQuickTapsOnOneSubsidiaryPushOneCompanyScreen) {
  const ProjectedCompany labs{.id = 4004, .name = "Atlas Digital Labs"};
  auto screen = makeViewController<DetailSubsidiariesViewController>(
      test.root->createDetailSubsidiariesViewModel("Atlas Digital", {labs}, item(), {}, presenter));
  push(screen);
  EXPECT_EQ(screen->titleBar()->titleLabel()->text(),
            Translatable::localized("subsidiaries-detailview-title"));
  EXPECT_EQ(screen->titleBar()->subtitleLabel()->text(), "Atlas Digital");
  const auto before = navigation->viewControllers().size();
  // Both calls come before the main loop turns, as two fast taps would. The second must be ignored
  // on the strength of the first, before its screen has appeared on the stack.
  screen->viewModel->tapOpenSubsidiaryDetail(labs);
  screen->viewModel->tapOpenSubsidiaryDetail(labs);
  settle();
  EXPECT_EQ(navigation->viewControllers().size(), before + 1);
  ASSERT_TRUE(dynamic_cast<CompanyDetailViewController*>(top()));
  EXPECT_EQ(dynamic_cast<CompanyDetailViewController*>(top())->viewModel->searchItem()->entityId,
            4004);
}

TEST_F(SecondaryScreensTest, TermsWithoutAnAttachmentAskNothingAndShowNoSpinner) {
  test.root->documentController()->registerDataAPI(DataAPI::preview());
  auto none = makeViewController<DetailCompanyTermsViewController>(
      test.root->createDetailCompanyTermsViewModel("Atlas Digital", std::nullopt, item(), {},
                                                   presenter));
  push(none);
  // Without an attachment there is no request at all, so neither the web view nor the spinner has
  // anything to start for.
  EXPECT_EQ(none->viewModel->documentRequest(), nullptr);
  EXPECT_FALSE(none->progressView()->isAnimating());
  EXPECT_FALSE(none->webView()->isLoading());
  EXPECT_EQ(none->titleBar()->titleLabel()->text(),
            Translatable::localized("companyterms-detailview-title"));

  // A word document is asked for as a PDF.
  const CompanyAttachment terms{.id = 10101,
                                .fileName = "Terms.docx",
                                .fileType = "docx",
                                .fileUrl = "https://127.0.0.1:9/v2/documents/10101/Terms.docx"};
  auto model =
      test.root->createDetailCompanyTermsViewModel("Atlas Digital", terms, item(), {}, presenter);
  // Asserted first because the next line dereferences the request. The wanted format travels in
  // the request's address, where the test looks for it.
  ASSERT_TRUE(model->documentRequest());
  EXPECT_NE(model->documentRequest()->request().url->absoluteString().find("accept=pdf"),
            std::string::npos);
  // The spinner runs while the document loads and stops when the load
  // fails, also before anything arrived (nothing listens on the port).
  auto screen = makeViewController<DetailCompanyTermsViewController>(model);
  // The `push()` helper isn't used here, since it runs the main loop, and the load could fail
  // there before the spinner was ever seen. Laying out the window is enough to load the view and
  // start the request.
  navigation->pushViewController(screen, false);
  window->layoutIfNeeded();
  EXPECT_TRUE(screen->progressView()->isAnimating());
  EXPECT_TRUE(
      testsupport::runMainLoopUntil([&] { return !screen->progressView()->isAnimating(); }));
}
