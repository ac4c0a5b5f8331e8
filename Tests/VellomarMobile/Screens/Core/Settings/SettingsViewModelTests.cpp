/*
 * Drives the settings screen's view model, its app-settings model and the PIN settings model, and
 * checks what reaches the outside: opened links, toasts, sheets, stored values and dismissals. The
 * fixture's root supplies a fake configuration, fake biometrics and a recording URL opener, and
 * its models deliver on a scheduler that the test runs by hand. Picks from sheets and selectors,
 * and the biometrics switch, take effect at scheduler.run(), so the order is act, run, then check.
 * Toasts and the storing of a new PIN also need the main run loop to turn. The PIN tests extend
 * the same fixture with a presenter that records dismissals.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Dispatch/RunLoop.h"
#include "Tests/Support/TestSupport.h"
#include "Tests/VellomarMobile/Screens/Core/Settings/SettingsTesting.h"
#include "VellomarMobile/Controllers/KeyChainController.h"
#include "VellomarMobile/Controllers/Overlays/ActionSheetController.h"
#include "VellomarMobile/Controllers/Overlays/SelectorController.h"
#include "VellomarMobile/Controllers/SettingsController.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Screens/Login/PinPadViewModel.h"
#include "VellomarMobile/Screens/Settings/PIN/PinSettingsViewModel.h"
#include "VellomarMobile/Screens/Settings/SettingsViewModel.h"

namespace {

// The support mail's subject and body as query values: every blank, line
// feed, "&", "?", "#", ":" and "/" escaped, and the UTF-8 bytes of "ü".
const std::string kSettingsMailQuery =
    "subject=Vellomar%20Mobile%20App&body=Hi%20Vellomar%2C%0A%0A%0A%0A%0A%0A"
    "------------------------------------"
    "%0AApp%20Name%3A%20Vellomar%0AApp%20Version%3A%202.4.0"
    "%0AOS%20Version%3A%20Debian%20GNU%2FLinux%2012%0ADevice%20Model%3A%20ThinkPad%20X1"
    "%0AAccount%20Name%3A%20Smith%20%26%20Jones%3F%20%231%20Z%C3%BCrich"
    "%0AInstance%3A%20acme%0AUser%20Type%3A%20Admin";

class SettingsViewModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test.root->setViewModelQueue(scheduler);
    test.recordToasts();
  }
  // The main run loop outlives the fixture, so it is reset to keep work left by one test out of
  // the next.
  void TearDown() override { RunLoop::main().reset(); }

  std::shared_ptr<SettingsViewModel> make() {
    return test.root->createSettingsViewModel(
        test.user(), [this] { ++dismissals; }, nullptr);
  }
  // Writes straight to the store, past the selector. Tests call it before make(), so that the
  // model starts from a stored choice.
  void setEmailPreference(ContactOption option) {
    test.root->settingsController()->setValue(std::optional(option), SettingsKey::emailPreferences);
  }

  // Replaces the shared URL opener when built and puts the earlier one back when destroyed. Each
  // test has its own fixture, so its list of opened links starts empty.
  SettingsTestRoot test;
  TestScheduler scheduler;
  int dismissals = 0;
};

// The link is the whole URL expected, compared as one string, so a change in the escaping or order
// of any part of the mail fails the case.
struct SettingsMailCase {
  ContactOption option;
  std::string link;
};

class SettingsSupportMailTest : public SettingsViewModelTest,
                                public ::testing::WithParamInterface<SettingsMailCase> {};

TEST_P(SettingsSupportMailTest, OpensThePreferredMailAppWithTheMailAsItsQuery) {
  setEmailPreference(GetParam().option);
  auto settings = make();
  settings->openEmailSupport();
  // Comparing the complete list also rules out a second open, such as a fallback to another app
  // after the preferred one.
  EXPECT_EQ(test.opened(), std::vector<std::string>{GetParam().link});
  EXPECT_FALSE(test.root->actionSheetController()->actionSheetType.get());
}

// The mail text is the same in all three cases; what differs is where the address goes. Gmail and
// Outlook take it as a "to" parameter, so the shared query follows after "&". In a mailto link the
// address is the path, so the query starts with "?".
INSTANTIATE_TEST_SUITE_P(
    MailApps, SettingsSupportMailTest,
    ::testing::Values(
        SettingsMailCase{ContactOption::gmail,
                         "googlegmail:///co?to=support@vellomar.example&" + kSettingsMailQuery},
        SettingsMailCase{ContactOption::outlook,
                         "ms-outlook://compose?to=support@vellomar.example&" + kSettingsMailQuery},
        SettingsMailCase{ContactOption::apple,
                         "mailto:support@vellomar.example?" + kSettingsMailQuery}));

TEST_F(SettingsViewModelTest, AskingForTheMailAppActsOnlyOnThePickForThisScreen) {
  auto settings = make();  // nothing stored: ask
  settings->openEmailSupport();
  const auto& sheet = test.root->actionSheetController()->actionSheetType.get();
  ASSERT_TRUE(sheet);
  auto* email = std::get_if<ActionSheetOption::email>(&sheet->value);
  ASSERT_TRUE(email && email->item);
  // Copied out because sheet and email point into the controller's current value, which the second
  // request below may replace. The item is needed again after that.
  const auto item = email->item;
  EXPECT_EQ(item->contactEmail, "");
  // The sheet controller is shared by the root's screens, so the item carries the id of the screen
  // that asked.
  EXPECT_EQ(item->screenId, settings->screenId());

  // A pick made for another screen starts nothing.
  auto other = std::make_shared<EmailMethodItem>(EmailMethodItem{"", UUID()});
  // This item matches the real one except for its fresh UUID. Without a check of who asked, the
  // pick would open Gmail here.
  test.root->actionSheetController()->choose(
      {ActionSheetChoice::emailOption{ContactOption::gmail, other}});
  scheduler.run();
  EXPECT_TRUE(test.opened().empty());

  settings->openEmailSupport();
  // The item kept from the first sheet is answered after the second request and still counts. The
  // link equals the one a stored Apple preference gives, so both ways share one mail text.
  test.root->actionSheetController()->choose(
      {ActionSheetChoice::emailOption{ContactOption::apple, item}});
  scheduler.run();
  EXPECT_EQ(test.opened(),
            std::vector<std::string>{"mailto:support@vellomar.example?" + kSettingsMailQuery});
}

TEST_F(SettingsViewModelTest, WithoutAMailAppOnlyTheToastShows) {
  // Phone and web apps are present but none of the three mail schemes is, so the stored Gmail
  // choice has nothing to open and nothing to fall back on.
  test.installOnly({"tel", "https"});
  setEmailPreference(ContactOption::gmail);
  auto settings = make();
  settings->openEmailSupport();
  scheduler.run();
  // Both queues are drained before the checks, so a late link or sheet would be caught as well as
  // the toast.
  RunLoop::main().runUntilIdle();
  EXPECT_TRUE(test.opened().empty());
  EXPECT_FALSE(test.root->actionSheetController()->actionSheetType.get());
  EXPECT_EQ(test.toasts,
            std::vector<std::string>{Translatable::localized("settingsview-email-no-service")});
}

TEST_F(SettingsViewModelTest, TheMailWithoutUserOrSessionNamesAnOrdinaryUserOfNoInstance) {
  test.configuration->version = "DEBUG";
  // The model has to be made first: test.user() dereferences the current user, which the next line
  // clears. Clearing it afterwards also shows that the body reads user and session when asked for,
  // not when the screen opened.
  auto settings = make();
  test.api->registerCurrentUser(std::nullopt);
  test.root->keyChainController()->setDataAPI(std::optional<DataAPI>());
  EXPECT_EQ(settings->buildVersion.get(), "DEBUG");
  EXPECT_EQ(settings->supportEmailBody(),
            "Hi Vellomar,\n\n\n\n\n\n------------------------------------"
            "\nApp Name: Vellomar\nApp Version: DEBUG\nOS Version: Debian GNU/Linux 12"
            "\nDevice Model: ThinkPad X1\nAccount Name: \nInstance: \nUser Type: User");
}

TEST_F(SettingsViewModelTest, TheReviewLinkCarriesOnlyTheWriteReviewAction) {
  auto settings = make();
  // The store link's own query, "mt=8&ls=1", is replaced as a whole, while the fragment "#top"
  // stays behind the new one. The link is changed after make(), so it must be read at the tap.
  test.configuration->rating = "https://apps.example.com/app/id42?mt=8&ls=1#top";
  settings->writeReview();
  // Text that is no link opens nothing, so the list checked below still has its single entry.
  test.configuration->rating = "not a link";
  settings->writeReview();
  EXPECT_EQ(test.opened(),
            std::vector<std::string>{"https://apps.example.com/app/id42?action=write-review#top"});
}

TEST_F(SettingsViewModelTest, WithoutAStorePageNoReviewIsOffered) {
  auto settings = make();
  EXPECT_TRUE(settings->canWriteReview());
  test.configuration->rating = "";
  EXPECT_FALSE(settings->canWriteReview());
  // Called although the review is not offered: the method itself must cope with an empty link and
  // not rely on a hidden button.
  settings->writeReview();
  EXPECT_TRUE(test.opened().empty());
}

TEST_F(SettingsViewModelTest, OpensAndClosesThePinSettingsAndLeavesByTheBackButton) {
  auto settings = make();
  EXPECT_EQ(settings->displayState.get(), std::nullopt);
  settings->openPinView();
  settings->openPinView();
  EXPECT_EQ(settings->displayState.get(), SettingsViewModel::DisplayState::isShowingPinView);
  // However the child was left, the state must clear. The view is reopened on each pass, since
  // otherwise the later modes would start from a state that is already empty.
  for (DismissMode mode :
       {DismissMode::none, DismissMode::autoMode, DismissMode::manual, DismissMode::swipedBack}) {
    settings->openPinView();
    settings->childViewModelDidDismiss(mode);
    EXPECT_EQ(settings->displayState.get(), std::nullopt);
  }
  auto pinSettings = settings->createPinViewModel();
  EXPECT_EQ(pinSettings->presentingViewModel(), settings);
  settings->titleBarLeadingButtonTapped();
  EXPECT_EQ(dismissals, 1);
  // This model is made without a dismissal callback, so its back button must do nothing, and the
  // count stays at 1.
  test.root->createSettingsViewModel(test.user())->titleBarLeadingButtonTapped();
  EXPECT_EQ(dismissals, 1);
}

TEST_F(SettingsViewModelTest, TheUserCardShowsTheUserAsTheScreenOpened) {
  auto settings = make();
  const auto& card = settings->userViewModel.get();
  EXPECT_EQ(card->id(), 7);
  EXPECT_EQ(card->userName.get(), "Olivia Bennett");
  EXPECT_EQ(card->email.get(), "olivia@example.com");
  EXPECT_EQ(card->employer.get(), "Smith & Jones? #1 Z\u00fcrich");
  EXPECT_EQ(card->avatarViewModel.get()->initials.get(), "OB");
}

TEST_F(SettingsViewModelTest, TheDailyUpdateSwitchWritesHideDashboardInverted) {
  auto settingsStore = test.root->settingsController();
  settingsStore->setHideDashboard(true);
  // The settings model is not kept here; the test goes on with the app-settings model alone.
  auto appSettings = make()->appSettingsViewModel.get();
  EXPECT_FALSE(appSettings->dailyUpdate.get());
  appSettings->dailyUpdate = true;
  // Checked without running the scheduler: this switch writes on assignment, unlike the biometrics
  // switch, which waits for the queue.
  EXPECT_FALSE(settingsStore->hideDashboard());
  appSettings->dailyUpdate = false;
  EXPECT_TRUE(settingsStore->hideDashboard());
}

TEST_F(SettingsViewModelTest, ThePickedAppsAreStoredAndAnEarlierPickIsNot) {
  auto selectors = test.root->selectorController();
  // Made before the model exists. Running the scheduler afterwards gives a replayed pick its
  // chance to arrive, and both preferences must still read "ask".
  selectors->choose({SelectorChoice::callOption{ContactOption::phone}});
  auto appSettings = make()->appSettingsViewModel.get();
  scheduler.run();
  EXPECT_EQ(appSettings->callPreferences.get(), ContactOption::ask);
  EXPECT_EQ(appSettings->emailPreferences.get(), ContactOption::ask);
  EXPECT_TRUE(appSettings->dailyUpdate.get());

  appSettings->selectCallPreferences();
  const auto& message = selectors->selectorMessage.get();
  ASSERT_TRUE(message);
  EXPECT_EQ(message->title, Translatable::localized("selectorcontroller-select-call-preferences"));
  // Three picks are sent before the queue runs, so each must be delivered, not just the latest.
  // The email pick counts although the call selector was opened, and the task filter changes
  // neither preference.
  selectors->choose({SelectorChoice::callOption{ContactOption::zoom}});
  selectors->choose({SelectorChoice::emailOption{ContactOption::outlook}});
  selectors->choose({SelectorChoice::taskFilter{}});
  scheduler.run();
  EXPECT_EQ(appSettings->callPreferences.get(), ContactOption::zoom);
  EXPECT_EQ(appSettings->emailPreferences.get(), ContactOption::outlook);
  auto store = test.root->settingsController();
  EXPECT_EQ(store->value<ContactOption>(SettingsKey::callPreferences), ContactOption::zoom);
  EXPECT_EQ(store->value<ContactOption>(SettingsKey::emailPreferences), ContactOption::outlook);
}

TEST_F(SettingsViewModelTest, ADeviceWithoutMailAppsStoresNoneAndOffersNoChoice) {
  test.installOnly({"tel"});
  setEmailPreference(ContactOption::gmail);
  auto appSettings = make()->appSettingsViewModel.get();
  // Making the model is enough to replace the stored Gmail choice with "none", in the model and in
  // the store, because no mail app can be opened.
  EXPECT_EQ(appSettings->emailPreferences.get(), ContactOption::none);
  EXPECT_EQ(test.root->settingsController()->value<ContactOption>(SettingsKey::emailPreferences),
            ContactOption::none);
  appSettings->selectEmailPreferences();
  EXPECT_FALSE(test.root->selectorController()->selectorMessage.get());
}

// The PIN settings model under a presenter that records what it hears.
class PinSettingsViewModelTest : public SettingsViewModelTest {
 protected:
  class Presenter : public PresentingViewModel {
   public:
    std::vector<DismissMode> heard;
    void childViewModelDidDismiss(DismissMode mode) override { heard.push_back(mode); }
  };

  std::shared_ptr<PinSettingsViewModel> makePin() {
    return test.root->createPinSettingsViewModel(presenter);
  }

  std::shared_ptr<Presenter> presenter = makeViewModel<Presenter>();
};

TEST_F(PinSettingsViewModelTest, TheSwitchStartsFromTheDeviceAndTheStoredChoice) {
  auto store = test.root->settingsController();
  auto pin = makePin();
  EXPECT_TRUE(pin->biometrics.get());  // nothing stored: on
  EXPECT_EQ(pin->biometricsLabel.get(), Translatable::localized("pinview-settings-face-id-label"));
  // A change made directly in the store is picked up by checkBiometrics(), which reads the choice
  // again.
  store->setIsBiometricsEnabled(false);
  pin->checkBiometrics();
  EXPECT_FALSE(pin->biometrics.get());

  store->setIsBiometricsEnabled(true);
  // The switch needs both the stored choice and an enrolled device: stored on but not enrolled
  // starts as off.
  test.face->enrolled = false;
  EXPECT_FALSE(makePin()->biometrics.get());
  scheduler.run();
  EXPECT_TRUE(test.opened().empty());  // the starting value is not written again
}

TEST_F(PinSettingsViewModelTest, SwitchingOnWhereTheDeviceCannotStoresItAndOpensTheSystemSettings) {
  test.face->enrolled = false;
  auto store = test.root->settingsController();
  store->setIsBiometricsEnabled(false);
  auto pin = makePin();
  pin->biometrics = true;
  EXPECT_FALSE(store->isBiometricsEnabled());  // on the next turn of the queue
  scheduler.run();
  EXPECT_TRUE(store->isBiometricsEnabled());
  EXPECT_TRUE(pin->biometrics.get());
  EXPECT_EQ(test.opened(), std::vector<std::string>{"app-settings:"});

  pin->biometrics = false;
  scheduler.run();
  EXPECT_FALSE(store->isBiometricsEnabled());
  // Switching off needs nothing from the system, so the count stays at the one link opened by
  // switching on.
  EXPECT_EQ(test.opened().size(), 1u);
}

// A desktop has no biometrics and no system settings to enrol in: switching
// on says so and turns the switch back off, so nothing stays stored that the
// PIN pad would offer after a restart.
TEST_F(PinSettingsViewModelTest, WithoutSettingsToEnrolInTheSwitchSaysSoAndTurnsBackOff) {
  test.face->enrolled = false;
  test.face->type = LABiometryType::none;
  // The list leaves out "app-settings", the scheme that the test above opens for enrolling.
  test.installOnly({"tel", "https", "mailto"});
  auto store = test.root->settingsController();
  store->setIsBiometricsEnabled(false);
  auto pin = makePin();
  pin->biometrics = true;
  scheduler.run();
  RunLoop::main().runUntilIdle();
  EXPECT_FALSE(pin->biometrics.get());
  EXPECT_FALSE(store->isBiometricsEnabled());
  EXPECT_TRUE(test.opened().empty());
  EXPECT_EQ(test.toasts, std::vector<std::string>{"Biometrics are not available on this device."});
  // A fresh screen starts off too.
  EXPECT_FALSE(makePin()->biometrics.get());
}

TEST_F(PinSettingsViewModelTest, TheSwitchIsLabelledAlsoWhereTheDeviceHasNoBiometry) {
  const std::vector<std::pair<LABiometryType, std::string>> cases = {
      {LABiometryType::faceID, "Unlock with Face ID"},
      {LABiometryType::touchID, "Unlock with Touch ID"},
      {LABiometryType::none, "Unlock with biometrics"}};
  for (const auto& [type, label] : cases) {
    test.face->type = type;
    EXPECT_EQ(makePin()->biometricsLabel.get(), label);
  }
}

TEST_F(PinSettingsViewModelTest, ANewPinIsStoredAndTheSettingsScreenTold) {
  test.root->settingsController()->setIsBiometricsEnabled(false);
  auto pin = makePin();
  pin->openChangePinView();
  auto pad = pin->createChangePinViewModel();
  EXPECT_NE(pad, pin->createChangePinViewModel());
  EXPECT_EQ(pad->pinViewState(), PinViewState::changePin);
  EXPECT_EQ(pad->pinMode.get(), PinMode::set);
  // The PIN is entered twice, 1357 and then 1357 to confirm, which is why eight taps store four
  // digits. The queue runs after each tap, so the pad has dealt with the fourth digit before the
  // repeat begins.
  for (char digit : std::string("13571357")) {
    pad->tap(*pinPadDigitFromRawValue(std::string(1, digit)));
    scheduler.run();
  }
  // Stored on the API queue while the pad waits; told once kept.
  EXPECT_TRUE(pad->isBusy.get());
  // The store answers from another queue, so one run of the scheduler may come too early. The loop
  // turns both until the presenter has heard.
  testsupport::runMainLoopUntil([&] {
    scheduler.run();
    return !presenter->heard.empty();
  });
  EXPECT_FALSE(pad->isBusy.get());
  EXPECT_EQ(test.root->keyChainController()->pin(), "1357");
  EXPECT_EQ(presenter->heard, std::vector<DismissMode>{DismissMode::manual});
  // The PIN model leaves its own flag set after a success and tells its presenter instead; leaving
  // the pad without a new PIN, as below, clears the flag.
  EXPECT_TRUE(pin->isShowingChangePinView.get());
}

TEST_F(PinSettingsViewModelTest, LeavingThePadReturnsToThePinSettingsAndTellsNobody) {
  auto pin = makePin();
  pin->openChangePinView();
  pin->childViewModelDidDismiss(DismissMode::swipedBack);
  EXPECT_FALSE(pin->isShowingChangePinView.get());
  pin->openChangePinView();
  pin->createChangePinViewModel()->exit();  // the pad's own exit control
  EXPECT_FALSE(pin->isShowingChangePinView.get());
  EXPECT_TRUE(presenter->heard.empty());
  EXPECT_TRUE(test.api->currentUser.get());  // leaving a change of PIN signs nobody out

  pin->titleBarLeadingButtonTapped();
  EXPECT_EQ(presenter->heard, std::vector<DismissMode>{DismissMode::manual});
  // The fixture drops its presenter while the model lives on, so the next tap must cope with
  // having nobody to tell.
  presenter.reset();
  pin->titleBarLeadingButtonTapped();  // no presenter: nothing
}

}  // namespace
