/*
 * Drives the PIN pad's view model through key presses and checks what it publishes, what it passes
 * to its two callbacks, and which toasts, API calls and events follow. The usual path builds a pad
 * through the fixture's root, types four digits and then moves a virtual clock, because an
 * accepted entry changes step or is handed over only once 0.25 seconds have passed. A wrong entry
 * is rejected at once, without that delay. The scripted API answers a token refresh in place, so
 * its outcome has to be set before the last digit is typed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Dispatch/RunLoop.h"
#include "Tests/VellomarMobile/Screens/Core/ScreensTestRoot.h"
#include "VellomarMobile/Controllers/API/NoSessionError.h"
#include "VellomarMobile/Controllers/SettingsController.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Screens/Login/PinPadViewModel.h"

namespace {

class PinPadViewModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // With the scheduler as the view-model queue, the pad's delay passes only when a test calls
    // advance() or run(), so no test waits in real time.
    test.root->setViewModelQueue(scheduler);
    test.recordToasts();
    // No biometrics unless a test asks for them.
    test.root->settingsController()->setIsBiometricsEnabled(false);
  }
  // The main run loop is shared by the whole process, so it is reset before the next test uses it.
  void TearDown() override { RunLoop::main().reset(); }

  // In enter mode initialPin is the stored PIN that the typed digits are compared with. Both
  // callbacks capture the fixture, so a pad must not be driven after its test has ended.
  std::shared_ptr<PinPadViewModel> make(PinViewState state, PinMode mode,
                                        const std::string& initialPin = "") {
    return test.root->createPinPadViewModel(
        state, mode, initialPin, [this](const std::string& pin) { matches.push_back(pin); },
        [this] { events.push_back("exit"); });
  }

  // The lookup is dereferenced unchecked, so every character must be the raw value of a key. "D"
  // or "B" would be accepted too and would press delete or biometrics.
  void type(PinPadViewModel& pad, const std::string& digits) {
    for (char digit : digits) pad.tap(*pinPadDigitFromRawValue(std::string(1, digit)));
  }

  ScreensTestRoot test;
  TestScheduler scheduler;
  std::vector<std::string> matches;
  // Exits and, where a test hooks it, logouts share this vector, so their relative order can be
  // compared.
  std::vector<std::string> events;
};

TEST_F(PinPadViewModelTest, SettingAndConfirmingAPinHandsItOverOnceAfterTheDelay) {
  auto pad = make(PinViewState::loggedIn, PinMode::set);
  type(*pad, "1234");
  EXPECT_TRUE(pad->isBusy.get());
  type(*pad, "5");  // ignored while busy
  // 0.24 and then 0.01 make up 0.25 seconds, so the two steps pin the delay from both sides: still
  // in set mode just before, in confirm mode right at it.
  scheduler.advance(0.24);
  EXPECT_EQ(pad->pinMode.get(), PinMode::set);
  scheduler.advance(0.01);
  EXPECT_EQ(pad->pinMode.get(), PinMode::confirm);
  EXPECT_EQ(pad->confirmPin.get(), "1234");
  EXPECT_EQ(pad->pin.get(), "");
  EXPECT_FALSE(pad->isBusy.get());

  type(*pad, "1234");
  scheduler.advance(0.24);
  EXPECT_TRUE(matches.empty());
  scheduler.advance(0.01);
  EXPECT_EQ(matches, std::vector<std::string>{"1234"});
  // Draining whatever is still queued shows that the handover is not repeated.
  scheduler.run();
  EXPECT_EQ(matches.size(), 1u);
  EXPECT_FALSE(pad->isBusy.get());
}

TEST_F(PinPadViewModelTest, AWrongConfirmationIsRetypedAgainstTheFirstEntry) {
  auto pad = make(PinViewState::loggedIn, PinMode::set);
  type(*pad, "1234");
  scheduler.run();
  type(*pad, "4321");
  // The clock has not moved since the fourth digit: a mismatch is reported immediately.
  EXPECT_EQ(test.toasts,
            std::vector<std::string>{Translatable::localized("pinpadview-error-incorrect-pin")});
  EXPECT_EQ(pad->pin.get(), "");
  // The pad stays in confirm mode with "1234" still remembered, so the retry needs only the second
  // entry and not both.
  EXPECT_EQ(pad->pinMode.get(), PinMode::confirm);
  type(*pad, "1234");
  scheduler.run();
  EXPECT_EQ(matches, std::vector<std::string>{"1234"});
}

TEST_F(PinPadViewModelTest, DeleteRemovesTheLastDigitAndAFifthDigitIsNeverAdded) {
  auto pad = make(PinViewState::loggedIn, PinMode::enter, "9999");
  // Delete on an empty entry is harmless and leaves it empty.
  pad->tap(PinPadDigit::deleteDigit);
  EXPECT_EQ(pad->pin.get(), "");
  type(*pad, "12");
  pad->tap(PinPadDigit::deleteDigit);
  EXPECT_EQ(pad->pin.get(), "1");
  // The entry goes from "1" to "1123", which differs from "9999", so it is cleared and no token
  // refresh is requested.
  type(*pad, "123");  // the fourth digit completes a wrong entry
  EXPECT_EQ(pad->pin.get(), "");
  EXPECT_EQ(test.api->refreshes, 0);
}

TEST_F(PinPadViewModelTest, TheRightPinRefreshesTheTokenBeforeHandingOverTheStoredPin) {
  auto pad = make(PinViewState::loggedIn, PinMode::enter, "2468");
  type(*pad, "2468");
  // The refresh starts with the fourth digit, before the clock moves; only the handover waits for
  // the delay.
  EXPECT_EQ(test.api->refreshes, 1);
  EXPECT_TRUE(pad->isBusy.get());
  scheduler.advance(0.25);
  EXPECT_EQ(matches, std::vector<std::string>{"2468"});
  EXPECT_EQ(test.eventTypes(), std::vector<std::string>{"login_success"});
}

TEST_F(PinPadViewModelTest, AFailedRefreshShowsTheNetworkToastAndClearsTheEntry) {
  test.api->failure = NetworkError::badNetwork();
  auto pad = make(PinViewState::loggedIn, PinMode::enter, "2468");
  type(*pad, "2468");
  scheduler.run();
  EXPECT_EQ(test.toasts,
            std::vector<std::string>{Translatable::localized("error-network-problem")});
  EXPECT_EQ(pad->pin.get(), "");
  // A network failure keeps the pad in enter mode and not busy, so the same PIN can be tried
  // again.
  EXPECT_EQ(pad->pinMode.get(), PinMode::enter);
  EXPECT_FALSE(pad->isBusy.get());
  EXPECT_TRUE(matches.empty());
}

// A refresh token the service refuses, or no stored session at all: the PIN
// can never unlock again, so the pad says the session ended and leaves.
TEST_F(PinPadViewModelTest, ASessionTheServiceRefusesEndsTheUnlockAndLeavesThePad) {
  test.api->setOnLogout([this] { events.push_back("logout"); });
  // Two refusals come from the service, with status 400 and 401, and the third stands for having
  // no stored session; all three must take the same way out.
  for (const NetworkError& refusal :
       {NetworkError::unauthorized(400, "invalid_grant"),
        NetworkError::unauthorized(401, "Unauthorized"), noSessionNetworkError()}) {
    SCOPED_TRACE(refusal.id());
    test.api->failure = refusal;
    // The recorders stay attached across rounds, so they are emptied to let each round be compared
    // on its own.
    events.clear();
    test.toasts.clear();
    auto pad = make(PinViewState::loggedIn, PinMode::enter, "2468");
    type(*pad, "2468");
    scheduler.run();
    EXPECT_EQ(test.toasts,
              std::vector<std::string>{Translatable::localized("pinpadview-error-session-ended")});
    EXPECT_EQ(events, (std::vector<std::string>{"logout", "exit"}));
    EXPECT_EQ(pad->pin.get(), "");
    EXPECT_TRUE(matches.empty());
  }
  // The agent is not emptied between rounds, so three refusals add up to three events.
  EXPECT_EQ(test.eventTypes().size(), 3u);  // each failure is still reported
}

TEST_F(PinPadViewModelTest, LeavingSignsOutFirstExceptWhenChangingThePin) {
  test.api->setOnLogout([this] { events.push_back("logout"); });
  // Nothing advances the clock here: both the logout and the exit callback have run by the time
  // exit() returns.
  make(PinViewState::loggedIn, PinMode::set)->exit();
  EXPECT_EQ(events, (std::vector<std::string>{"logout", "exit"}));

  events.clear();
  // With changePin only the exit callback runs, so leaving keeps the session.
  make(PinViewState::changePin, PinMode::set)->exit();
  EXPECT_EQ(events, std::vector<std::string>{"exit"});
}

TEST_F(PinPadViewModelTest, TheExitTitleFollowsTheStepAndWhereThePadWasOpened) {
  struct Case {
    PinViewState state;
    PinMode mode;
    std::string key;
  };
  // The set rows for loggedIn and changePin differ only in state and yet give different titles,
  // while set and confirm under changePin share one.
  const Case cases[] = {
      {PinViewState::loggedIn, PinMode::enter, "pinpadview-forgot-pin"},
      {PinViewState::changePin, PinMode::set, "pinpadview-back-to-pin-settings"},
      {PinViewState::changePin, PinMode::confirm, "pinpadview-back-to-pin-settings"},
      {PinViewState::loggedIn, PinMode::set, "pinpadview-back-to-sign-in"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(make(c.state, c.mode)->exitTitle(), Translatable::localized(c.key)) << c.key;
  }
}

TEST_F(PinPadViewModelTest, TheBiometricsKeyBeforeRegistrationAsksForThePin) {
  auto pad = make(PinViewState::loggedIn, PinMode::enter, "2468");
  EXPECT_EQ(pad->biometricsMode.get(), BiometricsMode::none);
  EXPECT_FALSE(pad->shouldShowBiometrics());
  // The key is not shown in this state, but the view model still answers a tap on it, with a
  // toast.
  pad->tap(PinPadDigit::biometrics);
  EXPECT_EQ(test.toasts,
            std::vector<std::string>{Translatable::localized("pinpadview-error-not-set-pin")});
}

TEST(PinPadDigit, RawValuesNameTheTwelveKeysAndNothingElse) {
  EXPECT_EQ(rawValue(PinPadDigit::digit7), "7");
  EXPECT_EQ(rawValue(PinPadDigit::deleteDigit), "D");
  EXPECT_EQ(pinPadDigitFromRawValue("B"), PinPadDigit::biometrics);
  // The whole string has to match, so "10" gives no key instead of falling back to digit 1.
  EXPECT_EQ(pinPadDigitFromRawValue("10"), std::nullopt);
  EXPECT_EQ(pinModeFromRawValue("confirm"), PinMode::confirm);
  // Matching is case-sensitive: "confirm" is a mode, "Set" is not.
  EXPECT_EQ(pinModeFromRawValue("Set"), std::nullopt);
}

}  // namespace
