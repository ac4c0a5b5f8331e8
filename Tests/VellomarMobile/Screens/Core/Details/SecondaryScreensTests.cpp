// The secondary screens of a record (summary, e-mail addresses, custom
// fields, folders, and a candidate's skills, career update, suitability),
// the photo, the profile video and the resume sheet, each pushed or presented over a stand-in
// record screen in a phone-sized window, the main loop drained after every
// step.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/DeclarativeUI/HostingView.h"
#include "Platform/DeclarativeUI/Testing/ViewInspection.h"
#include "Platform/Dispatch/RunLoop.h"
#include "Platform/Services/URLOpener.h"
#include "Platform/UI/UIGraphicsImageRenderer.h"
#include "Platform/UI/UIWindow.h"
#include "Tests/Support/TestSupport.h"
#include "Tests/VellomarMobile/Screens/Core/ScreensTestRoot.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Configuration/WebViewText.h"
#include "VellomarMobile/Controllers/API/DocumentController.h"
#include "VellomarMobile/Controllers/SettingsController.h"
#include "VellomarMobile/Controls/Detail/DetailCells/DetailCustomFieldsCell.h"
#include "VellomarMobile/Controls/UIKit/EmptyViews.h"
#include "VellomarMobile/Controls/UIKit/PopAnimator.h"
#include "VellomarMobile/Controls/UIKit/UIViewLayout.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Models/Search/SearchRecordKeys.h"
#include "VellomarMobile/Networking/URLHelpers.h"
#include "VellomarMobile/Screens/Details/Company/CompanyDetailViewController.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailCareerUpdate/DetailCareerUpdateViewController.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailCustomFields/DetailCustomFieldsViewController.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailEmail/DetailEmailViewController.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailFolder/DetailFolderViewController.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailPhoto/DetailPhotoViewController.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailResume/DetailResumeViewController.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSkills/DetailSkillsViewController.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSuitability/DetailSuitabilityViewController.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSummary/DetailSummaryViewController.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailVideo/DetailVideoViewController.h"
#include "VellomarMobile/Screens/Home/TaskEntry/TaskEntryViewController.h"

namespace {

using ::testing::ElementsAre;
using PanPhase = UIGestureRecognizer::State;

// The record screen that opened the secondary screen: it keeps the modes
// it is told and pops the screen, as a record's Details tab does.
class RecordingPresenter : public PageViewModel {
 public:
  using PageViewModel::PageViewModel;
  std::vector<DismissMode> dismissals;
  std::function<void()> onDismiss;
  void childViewModelDidDismiss(DismissMode mode) override {
    dismissals.push_back(mode);
    if (onDismiss) onDismiss();
  }
};

class SecondaryScreensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WKWebViewConfiguration::setDefaultHTMLRenderer(WebViewText::renderedHTML);
    previousOpener = sharedURLOpener();
    setSharedURLOpener(opener);
    test.root->settingsController()->setValue(std::optional(ContactOption::apple),
                                              SettingsKey::emailPreferences);
    navigation = std::make_shared<NavigationController>(std::make_shared<ViewController>());
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    presenter->onDismiss = [this] { navigation->popViewController(false); };
    settle();
  }
  void TearDown() override {
    setSharedURLOpener(previousOpener);
    window.reset();
    navigation.reset();
    RunLoop::main().reset();
  }

  void settle() {
    RunLoop::main().runUntilIdle();
    window->layoutIfNeeded();
    RunLoop::main().runUntilIdle();
    window->layoutIfNeeded();
  }
  void push(const std::shared_ptr<UIViewController>& screen) {
    navigation->pushViewController(screen, false);
    settle();
  }
  UIViewController* top() const { return navigation->topViewController(); }
  static HostingView& host(UIViewController& controller) {
    return *subviewsOf<HostingView>(*controller.view()).front();
  }
  bool tap(UIViewController& controller, const std::string& identifier) {
    auto& hosting = host(controller);
    const bool tapped =
        DeclarativeTesting::tap(hosting, DeclarativeTesting::findIdentifier(hosting, identifier));
    settle();
    return tapped;
  }
  std::vector<std::string> opened() const {
    std::vector<std::string> urls;
    for (const auto& url : opener->openedURLs()) urls.push_back(url.absoluteString());
    return urls;
  }

  std::shared_ptr<SearchesItemViewModel> item(std::string mobile = "+44 7700 900123") {
    return test.root->createSearchesItemViewModel(
        SearchCandidate::make(2001, std::nullopt,
                              {.firstName = "Jordan",
                               .lastName = "Avery",
                               .email = "jordan@example.com",
                               .mobile = std::move(mobile)}));
  }
  std::shared_ptr<DetailEmailViewModel> emailModel() {
    return test.root->createDetailEmailViewModel(
        "Jordan Avery", "Personal Details", "jordan@example.com",
        {"j.avery@example.org", "jordan.avery@example.net"}, item(),
        {FloatingActionType{FloatingActionType::createTask{}}}, presenter);
  }
  std::shared_ptr<DetailSummaryViewController> summaryScreen(const std::string& html) {
    auto screen =
        makeViewController<DetailSummaryViewController>(test.root->createDetailSummaryViewModel(
            "Candidate Summary", "Jordan Avery", html, item(), {}, presenter));
    push(screen);
    EXPECT_TRUE(testsupport::runMainLoopUntil([&] { return !screen->webView()->isLoading(); }));
    settle();
    return screen;
  }

  ScreensTestRoot test;
  std::shared_ptr<RecordingPresenter> presenter =
      makeViewModel<RecordingPresenter>(test.root, std::shared_ptr<PresentingViewModel>());
  std::shared_ptr<RecordingURLOpener> opener = std::make_shared<RecordingURLOpener>();
  std::shared_ptr<URLOpener> previousOpener;
  std::shared_ptr<NavigationController> navigation;
  std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
};

TEST_F(SecondaryScreensTest, TheEmailScreenMailsTheTappedAddressAndItsBackButtonReportsManual) {
  auto screen = makeViewController<DetailEmailViewController>(emailModel());
  push(screen);
  auto& page = host(*screen);
  for (const char* shown : {"jordan@example.com", "j.avery@example.org", "jordan.avery@example.net",
                            "PERSONAL DETAILS"}) {
    EXPECT_TRUE(DeclarativeTesting::findText(page, shown)) << shown;
  }
  EXPECT_EQ(screen->titleBar()->titleLabel()->text(),
            Translatable::localized("emaildetailview-title"));
  EXPECT_EQ(screen->titleBar()->subtitleLabel()->text(), "Jordan Avery");
  EXPECT_FALSE(screen->commandBar()->isHidden());

  // A row of another address takes a tap anywhere in its width.
  ASSERT_TRUE(tap(*screen, "detail-email-other-1"));
  EXPECT_THAT(opened(), ElementsAre("mailto:jordan.avery@example.net?subject=&body="));

  // The task editor comes and goes with the display state.
  screen->viewModel->floatingActionButtonTapped({FloatingActionType::createTask{}});
  settle();
  ASSERT_TRUE(dynamic_cast<TaskEntryViewController*>(top()));
  screen->viewModel->childViewModelDidDismiss(DismissMode::manual);
  settle();
  EXPECT_EQ(top(), screen.get());

  // The screen never pops itself: the presenter hears `manual` and pops it.
  screen->titleBar()->backButton()->sendActions(UIControl::Event::touchUpInside());
  settle();
  EXPECT_THAT(presenter->dismissals, ElementsAre(DismissMode::manual));
  EXPECT_NE(top(), screen.get());
}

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
  std::vector<bool> ruled;
  for (const auto& row : DeclarativeTesting::findNodes(page, "DetailCustomFieldCellView")) {
    const auto rule = DeclarativeTesting::descendant(row, "Line");
    ruled.push_back(rule && !DeclarativeTesting::ancestor(rule, "hidden"));
  }
  EXPECT_THAT(ruled, ElementsAre(true, true, false));
  // No number to call: no Call bar.
  EXPECT_TRUE(screen->commandBar()->isHidden());

  ASSERT_TRUE(
      DeclarativeTesting::tap(page, DeclarativeTesting::findText(page, "javascript:alert(1)")));
  ASSERT_TRUE(DeclarativeTesting::tap(
      page, DeclarativeTesting::findText(page, "see https://example.com/work")));
  settle();
  EXPECT_THAT(opened(), ElementsAre("https://example.com/work"));
}

TEST_F(SecondaryScreensTest, TheSummaryDrawsItsHtmlWithoutScriptsAndMakesRoomOnlyForALongPage) {
  std::string longHTML;
  for (int i = 0; i < 80; ++i) longHTML += "<p>Led a team of twelve on a busy ward.</p>";
  struct Case {
    std::string html;
    CGFloat bottomInset;
  };
  for (const auto& c : std::vector<Case>{{"", 0},
                                         {"<p>Ten years in logistics</p>"
                                          "<script>document.body.innerHTML='ran'</script>",
                                          0},
                                         {longHTML, Sizes::scrollInsetBottom}}) {
    SCOPED_TRACE(c.html.substr(0, 40));
    auto screen = summaryScreen(c.html);
    const auto& scroll = screen->webView()->scrollView();
    EXPECT_EQ(scroll->contentInset().top, Sizes::spacingM);
    EXPECT_EQ(scroll->contentInset().bottom, c.bottomInset);
    EXPECT_FALSE(scroll->showsVerticalScrollIndicator());
    EXPECT_EQ(screen->titleBar()->titleLabel()->text(), "Candidate Summary");
    // The container keeps filling the area below the title bar.
    EXPECT_GT(screen->containerView()->frame().height(), 700);
    navigation->popToRootViewController(false);
    settle();
  }
  auto screen = summaryScreen("<p>Ten years in logistics</p><script>alert('ran')</script>");
  EXPECT_EQ(screen->webView()->renderedText().string(), "Ten years in logistics");
}

TEST_F(SecondaryScreensTest, ALinkInTheSummaryOpensOutsideAndOnlyAWebAddress) {
  auto screen = summaryScreen("<p>x</p>");
  std::vector<WKNavigationActionPolicy> decisions;
  for (const char* link : {"javascript:alert(1)", "file:///etc/passwd", "https://example.com/a"}) {
    WKNavigationAction action{URLRequest(*URL::fromString(link)), WKNavigationType::linkActivated};
    screen->decidePolicyFor(*screen->webView(), action,
                            [&](WKNavigationActionPolicy policy) { decisions.push_back(policy); });
  }
  settle();
  EXPECT_THAT(decisions,
              ElementsAre(WKNavigationActionPolicy::cancel, WKNavigationActionPolicy::cancel,
                          WKNavigationActionPolicy::cancel));
  EXPECT_THAT(opened(), ElementsAre("https://example.com/a"));
}

TEST_F(SecondaryScreensTest, TheTitleBarsShowTheirTitlesAndTheNameTheyWereMadeWith) {
  DetailSecondaryViewModelBuilder& builder = *test.root;
  auto folder = builder.createDetailFolderViewModel("Jordan Avery", item(), {});
  auto untitled = builder.createDetailSummaryViewModel("", "", "", item(), {});
  struct Case {
    std::shared_ptr<DetailSecondaryTitleBarView> bar;
    std::string title;
    std::string subtitle;
  };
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
  EXPECT_TRUE(presenter->dismissals.empty());
}

TEST_F(SecondaryScreensTest, TheFolderScreenShowsOnlyTheComingSoonPanel) {
  auto screen = makeViewController<DetailFolderViewController>(
      test.root->createDetailFolderViewModel("Jordan Avery", item(), {}, presenter));
  push(screen);
  const auto& panel = screen->emptyView();
  ASSERT_TRUE(std::dynamic_pointer_cast<EmptyComingSoonView>(panel));
  const CGRect frame = panel->convertTo(panel->bounds(), screen->view().get());
  EXPECT_EQ(frame.minY(), screen->view()->safeAreaInsets().top + Sizes::carouselBarHeight);
  EXPECT_EQ(frame.height(), Sizes::emptyViewHeight);
  EXPECT_EQ(frame.width(), 390);
}

TEST(DetailPhotoDrag, ScaleAndPlaceFollowTheFingerAndALongReleaseCloses) {
  const CGPoint rest{195, 422};
  struct Case {
    CGPoint start, finger;
    CGFloat scale;
    CGPoint center;
  };
  for (const auto& c : std::vector<Case>{{{200, 400}, {200, 500}, 0.8, {195, 522}},
                                         {{200, 500}, {200, 400}, 0.8, {195, 322}},
                                         {{200, 400}, {200, 50}, 0.6, {195, 72}},
                                         {{100, 400}, {250, 400}, 1, {345, 422}}}) {
    const auto drag = DetailPhotoDrag::at(c.start, c.finger, rest);
    EXPECT_NEAR(drag.scale, c.scale, 1e-9);
    EXPECT_EQ(drag.center.x, c.center.x);
    EXPECT_EQ(drag.center.y, c.center.y);
  }
  EXPECT_FALSE(DetailPhotoDrag::closes({0, 400}, {0, 470}));
  EXPECT_FALSE(DetailPhotoDrag::closes({0, 400}, {0, 330}));
  EXPECT_TRUE(DetailPhotoDrag::closes({0, 400}, {0, 471}));
  EXPECT_TRUE(DetailPhotoDrag::closes({0, 400}, {300, 329}));
}

TEST_F(SecondaryScreensTest, ThePhotoSpringsBackFromAShortDragAndClosesFloatingForTheZoom) {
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
  EXPECT_EQ(pan->tag(), PopAnimator::photoTag);
  EXPECT_EQ(pan->frame().width(), 390);
  EXPECT_EQ(pan->frame().height(), 520);

  photo->panImageView(PanPhase::began, {200, 400});
  photo->panImageView(PanPhase::changed, {200, 500});
  EXPECT_EQ(pan->superview(), photo->view().get());
  EXPECT_TRUE(photo->scrollView()->isHidden());
  EXPECT_NEAR(photo->backgroundView()->alpha(), 0.8, 1e-6);
  photo->panImageView(PanPhase::ended, {200, 470});
  settle();
  EXPECT_EQ(pan->superview(), nullptr);
  EXPECT_FALSE(photo->scrollView()->isHidden());
  EXPECT_EQ(photo->backgroundView()->alpha(), 1);

  photo->leadingButton()->sendActions(UIControl::Event::touchUpInside());
  EXPECT_EQ(photo->view()->viewWithTag(PopAnimator::photoTag), pan.get());
  EXPECT_TRUE(photo->scrollView()->isHidden());
  EXPECT_EQ(photo->backgroundView()->alpha(), 0);
  settle();
  EXPECT_EQ(navigation->presentedViewController(), nullptr);
}

}  // namespace

namespace {

SkillSubcategory skillGroup(std::int64_t id, std::string name, std::vector<std::string> skills) {
  SkillSubcategory group{.id = id, .name = std::move(name)};
  if (!skills.empty()) {
    group.skills.emplace();
    for (std::size_t i = 0; i < skills.size(); ++i) {
      group.skills->push_back({id * 100 + static_cast<std::int64_t>(i), skills[i]});
    }
  }
  return group;
}

std::vector<SkillCategory> sampleSkills() {
  return {{1, "Engineering",
           std::vector<SkillSubcategory>{skillGroup(11, "Backend", {"Go", "TypeScript"}),
                                         skillGroup(12, "Mobile", {})}},
          {2, "Languages", std::nullopt}};
}

}  // namespace

TEST_F(SecondaryScreensTest, TheSkillsScreenOpensAndClosesItsCardsAndFollowsThemInItsLabel) {
  const std::string showLess = Translatable::localized("detailskills-button-collapse-title");
  const std::string showAll = Translatable::localized("detailskills-button-expand-title");
  auto screen =
      makeViewController<DetailSkillsViewController>(test.root->createDetailSkillsViewModel(
          "Jordan Avery", sampleSkills(), item(),
          {FloatingActionType{FloatingActionType::createTask{}}}, presenter));
  push(screen);
  auto& page = host(*screen);
  for (const char* shown : {"ENGINEERING", "Backend", "Go", "TypeScript", "Mobile", "LANGUAGES"}) {
    EXPECT_TRUE(DeclarativeTesting::findText(page, shown)) << shown;
  }
  EXPECT_TRUE(DeclarativeTesting::findText(page, showLess));
  // The mobile group and the category without groups say so.
  EXPECT_EQ(
      DeclarativeTesting::findTexts(page, Translatable::localized("detailskills-no-skills-listed"))
          .size(),
      2u);

  ASSERT_TRUE(tap(*screen, "detail-skills-toggle-all"));
  EXPECT_FALSE(DeclarativeTesting::findText(page, "Go"));
  EXPECT_TRUE(DeclarativeTesting::findText(page, showAll));
  testsupport::runMainLoopFor(0.4);  // not a double tap
  ASSERT_TRUE(tap(*screen, "detail-skills-toggle-all"));
  EXPECT_TRUE(DeclarativeTesting::findText(page, "Go"));
  EXPECT_TRUE(DeclarativeTesting::findText(page, showLess));

  // Closing the only card with skills flips the label; opening it flips it back.
  ASSERT_TRUE(DeclarativeTesting::tap(page, DeclarativeTesting::findText(page, "Backend")));
  settle();
  EXPECT_FALSE(DeclarativeTesting::findText(page, "Go"));
  EXPECT_TRUE(DeclarativeTesting::findText(page, showAll));
  testsupport::runMainLoopFor(0.4);
  ASSERT_TRUE(DeclarativeTesting::tap(page, DeclarativeTesting::findText(page, "Backend")));
  settle();
  EXPECT_TRUE(DeclarativeTesting::findText(page, showLess));

  // The shell: the task editor comes and goes, back tells the presenter.
  EXPECT_FALSE(screen->commandBar()->isHidden());
  screen->viewModel->floatingActionButtonTapped({FloatingActionType::createTask{}});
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

TEST_F(SecondaryScreensTest, ARecordWithoutNumbersHasNoCallBarAndNoSkillsMeansNoLabel) {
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
  CareerUpdate update{.skillTags = std::vector<std::string>{"Go", "AWS"}, .seekingStatus = "Open"};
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

  update.videoUrl = "https://youtu.be/aqz-KE-bpKQ";
  update.courses = std::vector<Education>{{.institution = "Leeds", .courseTitle = "BSc"}};
  auto withVideo = rows(update);
  auto& videoPage = host(*withVideo);
  EXPECT_TRUE(DeclarativeTesting::findText(videoPage, "BSc"));
  EXPECT_TRUE(DeclarativeTesting::findText(
      videoPage, localized("careerupdateview-detail-date-of-issue-placeholder")));
  ASSERT_TRUE(tap(*withVideo, "detail-career-video"));
  auto* video = dynamic_cast<DetailVideoViewController*>(navigation->presentedViewController());
  ASSERT_TRUE(video);
  EXPECT_EQ(video->mainTitleLabel()->text(), localized("careerupdateview-videodetailview-title"));
  EXPECT_TRUE(testsupport::runMainLoopUntil([&] { return !opened().empty(); }));
  EXPECT_THAT(opened(), ElementsAre("https://www.youtube.com/embed/aqz-KE-bpKQ?rel=0"));
  EXPECT_FALSE(withVideo->viewModel->displayState.get());
  video->dismissView();
  settle();
  EXPECT_EQ(navigation->presentedViewController(), nullptr);
}

TEST_F(SecondaryScreensTest, ASuitabilityCompanyPushesItsScreenOnceUntilThatScreenCloses) {
  using Kind = VellomarAPI::SuitabilityEnum;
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
  EXPECT_EQ(navigation->viewControllers().size(), 3u);
  screen->viewModel->tapOpenCompanyDetail(4002);
  settle();
  EXPECT_EQ(navigation->viewControllers().size(), 3u);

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
  settle();
  EXPECT_EQ(sheet->subtitleLabel()->text(), "Jordan Avery");
  EXPECT_TRUE(sheet->progressView()->isAnimating());
  EXPECT_TRUE(testsupport::runMainLoopUntil([&] { return !sheet->progressView()->isAnimating(); }));
  EXPECT_FALSE(sheet->failureLabel()->isHidden());

  sheet->leadingButton()->sendActions(UIControl::Event::touchUpInside());
  EXPECT_TRUE(testsupport::runMainLoopUntil([&] { return !presenter->dismissals.empty(); }));
  settle();
  EXPECT_THAT(presenter->dismissals, ElementsAre(DismissMode::manual));
}
