/*
 * Drives PageViewModel, the base of the screens, through a small subclass and a fake composition
 * root that records what reaches it. Taps on an email or a number lead to an opened address, an
 * action sheet or a toast, and the tests read these back from the recording opener and the root's
 * controllers. An answer to an action sheet is handled later on the main queue, so the tests drain
 * the main loop before they check what it did. Busy state, error reports, bar colours and the
 * floating menu are covered as well.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Net/URLError.h"
#include "Platform/Services/URLOpener.h"
#include "Tests/Support/FakeRoot.h"
#include "Tests/Support/TestSupport.h"
#include "VellomarMobile/Application/ViewModel/MultiPageViewModel.h"
#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Networking/URLHelpers.h"

namespace {

// A screen whose own colour a test can set at any time; nullopt means that it has none.
class ScreenViewModel : public PageViewModel {
 public:
  using PageViewModel::PageViewModel;
  std::optional<ViewModelColorType> colorType;
  std::optional<ViewModelColorType> viewModelColorType() const override { return colorType; }
};

class PageViewModelTest : public testing::Test {
 protected:
  // The URL opener is shared by the whole process. It is replaced before each test so that nothing
  // is really opened, and TearDown puts a real one back so that later tests do not write into this
  // recorder.
  void SetUp() override { setSharedURLOpener(opener); }
  void TearDown() override { setSharedURLOpener(std::make_shared<XdgURLOpener>()); }

  std::shared_ptr<ScreenViewModel> makeScreen(
      const std::shared_ptr<PresentingViewModel>& presenting = nullptr) {
    return makeViewModel<ScreenViewModel>(root, presenting);
  }
  void prefer(SettingsKey key, ContactOption option) {
    root->settingsController()->setValue(std::optional(option), key);
  }
  std::vector<std::string> opened() const {
    std::vector<std::string> texts;
    for (const URL& url : opener->openedURLs()) texts.push_back(url.absoluteString());
    return texts;
  }
  // Gives nullopt both when the root has no toast controller and when the controller shows no
  // message.
  std::optional<std::string> toastText() const {
    if (!root->toasts) return std::nullopt;
    auto toast = root->toasts->toastMessage.get();
    return toast ? std::optional(toast->message) : std::nullopt;
  }

  // Each root is named after the running test, so no two tests in this fixture share a name.
  std::shared_ptr<FakeRoot> root =
      std::make_shared<FakeRoot>(testing::UnitTest::GetInstance()->current_test_info()->name());
  std::shared_ptr<RecordingURLOpener> opener = std::make_shared<RecordingURLOpener>();
};

TEST_F(PageViewModelTest, BusyFollowsWhetherRequestsAreInFlight) {
  auto screen = makeScreen();
  // The sink gets the current value as soon as it subscribes, which is the first false in the
  // expected list.
  std::vector<bool> busy;
  auto subscription = screen->isBusy.publisher().sink([&](bool value) { busy.push_back(value); });
  AnyCancellable first([] {});
  AnyCancellable second([] {});

  // Only the first request in and the last one out change the state. The second insert and the
  // first erase leave it busy, the notifier subscription does not count, and clearing a set that
  // is already empty sends nothing, so the sink sees false, true, false.
  screen->dataSubscriptions.insert(first);
  screen->dataSubscriptions.insert(second);
  screen->dataSubscriptions.erase(first);
  screen->notifierSubscriptions.insert(AnyCancellable([] {}));
  screen->dataSubscriptions.erase(second);
  screen->dataSubscriptions = CancellableSet{};
  EXPECT_EQ(busy, (std::vector<bool>{false, true, false}));

  // Just completes at once, but its subscription stays in the set. Busy follows what the set
  // holds, not whether the work is done, so it ends only with removeAll.
  Just<int>(1).sink([](int) {}).store(screen->dataSubscriptions);
  EXPECT_TRUE(screen->isBusy.get());
  screen->dataSubscriptions.removeAll();
  EXPECT_FALSE(screen->isBusy.get());
}

// One error and the translation key of its toast; no key means the error must not show one.
struct ReportCase {
  const char* name;
  Error error;
  std::optional<std::string> toastKey;
};

TEST_F(PageViewModelTest, ReportedErrorsAreLoggedAndToastedByTheirCase) {
  const std::vector<ReportCase> cases = {
      {"timeout", std::make_exception_ptr(NetworkError::timeout()), "error-network-problem"},
      {"ignored", std::make_exception_ptr(NetworkError::ignored()), std::nullopt},
      {"foreign", std::make_exception_ptr(std::runtime_error("disk full")), "error-server-problem"},
      // A transfer's own errors read as every service call reads them.
      {"cancelled transfer", std::make_exception_ptr(URLError(URLError::Code::cancelled)),
       std::nullopt},
      {"timed-out transfer", std::make_exception_ptr(URLError(URLError::Code::timedOut)),
       "error-network-problem"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new root per case hides the fixture's, so the log, the recorded errors and the toast of
    // one case cannot count towards the next.
    auto root = std::make_shared<FakeRoot>(std::string("report-") + c.name);
    auto screen = makeViewModel<ScreenViewModel>(root, nullptr);
    screen->reportAnyError(c.error);
    EXPECT_EQ(root->agent->errors().size(), 1u);
    // The error takes one log line and a shown toast adds another: two lines for the timeout, one
    // for the ignored error.
    ASSERT_EQ(root->log->lines.size(), 1u + (c.toastKey ? 1u : 0u));
    EXPECT_NE(root->log->lines[0].find("[DBG]"), std::string::npos);
    if (c.toastKey) {
      ASSERT_TRUE(root->toasts && root->toasts->toastMessage.get());
      EXPECT_EQ(root->toasts->toastMessage.get()->message, Translatable::localized(*c.toastKey));
      EXPECT_EQ(root->toasts->toastMessage.get()->toastType, ToastType::fail);
    } else {
      EXPECT_FALSE(root->toasts && root->toasts->toastMessage.get());
    }
  }
}

TEST_F(PageViewModelTest, AnErrorIsLoggedWithItsDescription) {
  auto screen = makeScreen();
  screen->logAnyError(std::make_exception_ptr(std::runtime_error("disk full")));
  ASSERT_EQ(root->log->lines.size(), 1u);
  // Only the end of the line is compared, which leaves the prefix before the message out of the
  // test.
  EXPECT_TRUE(root->log->lines[0].ends_with("] ERROR: disk full"));
  ASSERT_EQ(root->agent->errors().size(), 1u);
  EXPECT_EQ(root->agent->errors()[0].localizedDescription, "disk full");
  // Logging alone shows no toast; that is left to reportAnyError.
  EXPECT_EQ(root->toasts, nullptr);
}

TEST_F(PageViewModelTest, EmptyTextsAreNotHandedOn) {
  auto screen = makeScreen();
  screen->tapItemEmail("");
  screen->tapItemCall("");
  EXPECT_FALSE(root->actionSheets->actionSheetType.get());
  EXPECT_EQ(root->toasts, nullptr);
  EXPECT_TRUE(opened().empty());
}

TEST_F(PageViewModelTest, WithoutAnAppOfTheKindATapShowsTheNoServiceToast) {
  // This opener handles only https, so neither calls nor emails have an app. SetUp has already
  // installed another opener, so the new one must be installed here too.
  opener = std::make_shared<RecordingURLOpener>(std::set<std::string>{"https"});
  setSharedURLOpener(opener);
  prefer(SettingsKey::callPreferences, ContactOption::phone);
  auto screen = makeScreen();
  screen->tapItemCall("0400 123 456");
  EXPECT_EQ(toastText(), Translatable::localized("settingsview-call-no-service"));
  // No email preference is set, yet the missing app is noticed before any action sheet is offered.
  // The toast now shown is the email's, not the call's.
  screen->tapItemEmail("ann@example.com");
  EXPECT_EQ(toastText(), Translatable::localized("settingsview-email-no-service"));
  EXPECT_FALSE(root->actionSheets->actionSheetType.get());
  EXPECT_TRUE(opened().empty());
}

TEST_F(PageViewModelTest, APreferredAppIsOpenedDirectly) {
  prefer(SettingsKey::callPreferences, ContactOption::phone);
  prefer(SettingsKey::emailPreferences, ContactOption::outlook);
  auto screen = makeScreen();
  screen->tapItemCall("0400 123 456");
  screen->tapItemEmail("ann@example.com");
  // Spaces are taken out of the number for the tel address, and the mail address carries an empty
  // subject and body.
  EXPECT_EQ(opened(),
            (std::vector<std::string>{"tel://0400123456",
                                      "ms-outlook://compose?to=ann@example.com&subject=&body="}));
  EXPECT_FALSE(root->actionSheets && root->actionSheets->actionSheetType.get());
}

TEST_F(PageViewModelTest, AskingRoutesTheChosenAppToTheAskingScreenOnly) {
  auto asking = makeScreen();
  auto other = makeScreen();
  // With no email preference stored, the tap puts up an action sheet to ask which app to use.
  asking->tapItemEmail("ann@example.com");

  auto shown = root->actionSheets->actionSheetType.get();
  ASSERT_TRUE(shown);
  const auto& email = std::get<ActionSheetOption::email>(shown->value);
  EXPECT_EQ(email.item->contactEmail, "ann@example.com");
  // The item carries the id of the screen that asked. Both screens hear every choice, and this id
  // is how each one knows whether the answer is its own.
  EXPECT_EQ(email.item->screenId, asking->screenId());
  EXPECT_NE(asking->screenId(), other->screenId());

  root->actionSheets->choose({ActionSheetChoice::emailOption{ContactOption::gmail, email.item}});
  EXPECT_TRUE(opened().empty());  // handled on a later turn of the main queue
  testsupport::drainMainLoop();
  EXPECT_EQ(opened(),
            std::vector<std::string>{"googlegmail:///co?to=ann@example.com&subject=&body="});

  // An answer to another screen, or to a released one, is ignored.
  auto foreign = std::make_shared<CallMethodItem>(CallMethodItem{"0400 000 001", UUID()});
  root->actionSheets->choose({ActionSheetChoice::callOption{ContactOption::phone, foreign}});
  // The item is built before the screen is released because it needs the screen's id. The id is
  // right, but no screen is left to act on it.
  auto item = std::make_shared<CallMethodItem>(CallMethodItem{"0400 000 002", asking->screenId()});
  asking.reset();
  root->actionSheets->choose({ActionSheetChoice::callOption{ContactOption::phone, item}});
  testsupport::drainMainLoop();
  // Still only the earlier mail address: neither call was opened.
  EXPECT_EQ(opened().size(), 1u);
}

TEST_F(PageViewModelTest, ChoicesForOtherScreensPassSilently) {
  auto first = makeScreen();
  auto second = makeScreen();
  // Output is captured before the choices are made, so a screen that printed something about an
  // answer not meant for it would fail the test.
  testing::internal::CaptureStdout();
  root->actionSheets->choose({ActionSheetChoice::supportCenter{}});
  // This choice comes without an item, so screens must let it pass without reading one.
  root->actionSheets->choose({ActionSheetChoice::contactMethodOption{ContactOption::sms, nullptr}});
  testsupport::drainMainLoop();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_TRUE(opened().empty());
}

TEST_F(PageViewModelTest, AChoiceMadeBeforeTheScreenExistedIsNotActedOn) {
  auto item = std::make_shared<CallMethodItem>(CallMethodItem{"0400 000 001", UUID()});
  root->actionSheetController()->choose(
      {ActionSheetChoice::callOption{ContactOption::phone, item}});
  auto screen = makeScreen();
  // The choice shares this item, so it now carries the new screen's id. A mismatch can no longer
  // explain why nothing opens; only the order of events can.
  item->screenId = screen->screenId();
  testsupport::drainMainLoop();
  EXPECT_TRUE(opened().empty());
}

TEST_F(PageViewModelTest, TheNavigationBarWearsItsOwnColourElseItsPresentersOnly) {
  auto grandparent = makeScreen();
  grandparent->colorType = ViewModelColorType::job;
  auto parent = makeScreen(grandparent);
  auto child = makeScreen(parent);
  // The presenter has no colour of its own and the search goes no further up, so the grandparent's
  // job colour is not used.
  EXPECT_EQ(child->navigationBarColor(), std::nullopt);

  parent->colorType = ViewModelColorType::company;
  EXPECT_EQ(child->navigationBarColor(), Colors::companyPrimary());
  child->colorType = ViewModelColorType::candidate;
  // The screen's own colour comes before its presenter's.
  EXPECT_EQ(child->navigationBarColor(), Colors::candidatePrimary());

  parent.reset();  // held weakly
  // With its own colour cleared the child has to ask its presenter, which is gone because the
  // child did not keep it alive.
  child->colorType = std::nullopt;
  EXPECT_EQ(child->presentingViewModel(), nullptr);
  EXPECT_EQ(child->navigationBarColor(), std::nullopt);
}

TEST_F(PageViewModelTest, TheMenuButtonTogglesTheFloatingMenu) {
  auto screen = makeScreen();
  std::vector<bool> states;
  auto subscription =
      screen->displayFloatingState.publisher().sink([&](bool value) { states.push_back(value); });
  screen->menuActionButtonTapped();
  screen->menuActionButtonTapped();
  screen->hideFloatingActionView();
  // The leading false is the value at subscription. Hiding a menu that is already hidden sends
  // false again, so here a repeated value is not filtered out.
  EXPECT_EQ(states, (std::vector<bool>{false, true, false, false}));
}

TEST_F(PageViewModelTest, HideKeyboardAsksTheKeyboardControllerAndMultiPagesAreScreens) {
  auto pages = makeViewModel<MultiPageViewModel>(root, nullptr);
  pages->hideKeyboard();
  // The fake root counts the requests, so this checks for exactly one.
  EXPECT_EQ(root->resignedFirstResponder, 1);
}

TEST(ViewModelColorType, OpportunityWearsTheBrandColour) {
  // An opportunity has the brand's primary colour, while placements and applications each have
  // their own.
  EXPECT_EQ(viewModelColor(ViewModelColorType::opportunity), Colors::brandPrimary());
  EXPECT_EQ(viewModelColor(ViewModelColorType::placement), Colors::placementPrimary());
  EXPECT_EQ(viewModelColor(ViewModelColorType::application), Colors::jobApplicationPrimary());
}

}  // namespace
