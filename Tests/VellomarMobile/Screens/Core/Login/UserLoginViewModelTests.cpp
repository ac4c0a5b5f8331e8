/*
 * Checks how the sign-in view model turns the typed user id and password into an API call, a
 * toast, an analytics event and the authenticated callback. One login() serves two modes: with a
 * password it signs in, without one it requests an email link. These tests install no virtual
 * scheduler, so they call login(), may look at isBusy, and then drain the main run loop before
 * reading results. The scripted API answers from fields that must be set before login() is called.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Platform/Dispatch/RunLoop.h"
#include "Tests/VellomarMobile/Screens/Core/ScreensTestRoot.h"
#include "VellomarMobile/Controllers/API/SessionNotKeptError.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Screens/Login/UserLoginViewModel.h"

namespace {

class UserLoginViewModelTest : public ::testing::Test {
 protected:
  void SetUp() override { test.recordToasts(); }
  void TearDown() override { RunLoop::main().reset(); }

  // The callback reads the model member, not the object returned here, so a test that expects a
  // successful sign-in must assign the result to model before calling login().
  std::shared_ptr<UserLoginViewModel> make(bool withPassword) {
    return test.root->createUserLoginViewModel(withPassword, [this] {
      ++authenticated;
      // The flag is sampled inside the callback because it has already dropped by the time the run
      // loop is idle.
      busyWhenAuthenticated = model->isBusy.get();
    });
  }

  ScreensTestRoot test;
  std::shared_ptr<UserLoginViewModel> model;
  int authenticated = 0;
  bool busyWhenAuthenticated = false;
};

TEST_F(UserLoginViewModelTest, MissingEntriesShowOneFailToastAndSendNothing) {
  struct Case {
    bool withPassword;
    std::string userId;
    std::string password;
    std::string toastKey;
  };
  // The user id is checked first: in link mode with both entries empty only the missing email is
  // reported, and the password is never asked for.
  const Case cases[] = {
      {true, "", "secret", "userloginview-error-need-email"},
      {false, "", "", "userloginview-error-need-email"},
      {true, "ann@example.com", "", "userloginview-error-need-password"},
  };
  for (const Case& c : cases) {
    // Two rows share a toast key, so the mode is added to tell them apart when one fails.
    SCOPED_TRACE(c.toastKey + (c.withPassword ? " password" : " link"));
    // The toast recorder stays subscribed for the whole test, so earlier rows have to be cleared.
    test.toasts.clear();
    model = make(c.withPassword);
    model->userId = c.userId;
    model->password = c.password;
    model->login();
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(test.toasts, std::vector<std::string>{Translatable::localized(c.toastKey)});
    EXPECT_EQ(test.root->toastController()->toastMessage.get()->toastType, ToastType::fail);
  }
  EXPECT_TRUE(test.api->passwordSignIns.empty());
  EXPECT_TRUE(test.api->linkRequests.empty());
}

TEST_F(UserLoginViewModelTest, PasswordSignInSendsTheUserIdLowerCasedAndReportsSuccess) {
  model = make(true);
  model->userId = " Ann.Lee@Example.COM";
  model->password = "Pass Word";
  model->login();
  // The flag is up as soon as login() returns, before the run loop has delivered the answer.
  EXPECT_TRUE(model->isBusy.get());
  RunLoop::main().runUntilIdle();

  ASSERT_EQ(test.api->passwordSignIns.size(), 1u);
  EXPECT_EQ(test.api->passwordSignIns[0].first, " ann.lee@example.com");  // not trimmed
  // Only the user id is lower-cased; the password goes out exactly as typed.
  EXPECT_EQ(test.api->passwordSignIns[0].second, "Pass Word");
  EXPECT_EQ(authenticated, 1);
  // The model is still busy while the callback runs and becomes idle only afterwards.
  EXPECT_TRUE(busyWhenAuthenticated);
  EXPECT_FALSE(model->isBusy.get());
  ASSERT_EQ(test.agent->events().size(), 1u);
  EXPECT_EQ(test.agent->events()[0].eventType, "login_success");
  EXPECT_TRUE(test.toasts.empty());
}

TEST_F(UserLoginViewModelTest, AFailedSignInShowsTheNetworkToastAndKeepsTheEntries) {
  test.api->failure = NetworkError::unauthorized(401, "invalid_client");
  model = make(true);
  model->userId = "ann@example.com";
  model->password = "wrong";
  model->login();
  RunLoop::main().runUntilIdle();

  EXPECT_EQ(test.toasts, std::vector<std::string>{Translatable::localized("error-unauthorized")});
  EXPECT_EQ(authenticated, 0);
  EXPECT_FALSE(model->isBusy.get());
  // A rejected sign-in is reported too, under its own event type in place of "login_success".
  EXPECT_EQ(test.eventTypes(), std::vector<std::string>{"login_unauthorized"});
  EXPECT_EQ(model->userId.get(), "ann@example.com");
  EXPECT_EQ(model->password.get(), "wrong");
}

// A session the keyring did not keep ends the sign-in with a toast that
// says why, not with the generic server-problem one.
TEST_F(UserLoginViewModelTest, ASessionTheKeyringDidNotKeepEndsTheSignInSayingWhy) {
  // Each keychain status has its own text: dismissed by the user, locked, or unavailable.
  const std::pair<OSStatus, const char*> cases[] = {
      {errSecUserCanceled, "userloginview-error-keychain-dismissed"},
      {errSecInteractionNotAllowed, "userloginview-error-keychain-locked"},
      {errSecNotAvailable, "userloginview-error-keychain-unavailable"},
  };
  for (const auto& [status, key] : cases) {
    SCOPED_TRACE(key);
    test.toasts.clear();
    // The status is wrapped as a NetworkError, so it reaches the model by the same failure path as
    // a server error.
    test.api->failure = sessionNotKeptNetworkError(status);
    model = make(true);
    model->userId = "ann@example.com";
    model->password = "secret";
    model->login();
    EXPECT_TRUE(model->isBusy.get());
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(test.toasts, std::vector<std::string>{Translatable::localized(key)});
    // The check above would also pass if the lookup just returned the key on both sides, so this
    // one requires a real translation.
    EXPECT_NE(Translatable::localized(key), key);
    EXPECT_EQ(authenticated, 0);
    EXPECT_FALSE(model->isBusy.get());
  }
}

TEST_F(UserLoginViewModelTest, ALinkRequestSendsTheIdAsTypedAndOnlyRaisesTheWaitingFlag) {
  model = make(false);
  EXPECT_FALSE(model->withPassword.get());
  model->userId = "Ann@Example.com";
  model->login();
  RunLoop::main().runUntilIdle();
  // Unlike the password sign-in, the link request keeps the capitals of the id.
  EXPECT_EQ(test.api->linkRequests, std::vector<std::string>{"Ann@Example.com"});
  EXPECT_EQ(model->isAwaitingEmailLink.get(), 1);
  EXPECT_EQ(authenticated, 0);

  // A refused request shows nothing; a failed one only the network toast.
  auto refused = make(false);
  // The scripted API reads this at the time of the call, so it also applies to a model made
  // earlier.
  test.api->linkAccepted = false;
  refused->userId = "x";
  refused->login();
  RunLoop::main().runUntilIdle();
  EXPECT_FALSE(refused->isAwaitingEmailLink.get());
  // A set failure takes precedence over linkAccepted, so the second login() fails instead of being
  // refused.
  test.api->failure = NetworkError::badNetwork();
  refused->login();
  RunLoop::main().runUntilIdle();
  EXPECT_EQ(test.toasts,
            std::vector<std::string>{Translatable::localized("error-network-problem")});
  // Link requests report no analytics event, whether accepted, refused or failed.
  EXPECT_TRUE(test.agent->events().empty());
}

// Both flags start false here, and switching modes midway must not lose the user id already typed.
TEST_F(UserLoginViewModelTest, TogglesFlipOneFlagAndKeepTheEntries) {
  model = make(false);
  model->userId = "a";
  model->toggleLoginMode();
  model->toggleShowPassword();
  EXPECT_TRUE(model->withPassword.get());
  EXPECT_TRUE(model->showPassword.get());
  EXPECT_EQ(model->userId.get(), "a");
}

}  // namespace
