/*
 * These tests drive a ToastController over a FakeRoot and read its results in three places: the
 * current toastMessage, the timer and the lines in the root's log. The Recorder subscribes when
 * the fixture is built, so it sees the starting nullopt before any toast, and each expected list
 * begins with it. Most tests fire the timer by hand or read its interval; one lets a short timer
 * run on the main loop. The parameterized suite maps each NetworkError to its toast, or to none.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Recorder.h"
#include "Tests/Support/FakeRoot.h"
#include "Tests/Support/TestSupport.h"
#include "VellomarMobile/Controllers/LoggingController.h"
#include "VellomarMobile/Controllers/Overlays/ToastController.h"
#include "VellomarMobile/Foundation/Translatable.h"

namespace {

class ToastControllerTest : public testing::Test {
 protected:
  std::shared_ptr<FakeRoot> root = std::make_shared<FakeRoot>();
  std::shared_ptr<ToastController> toasts = std::make_shared<ToastController>(root);
  // Members are initialised in the order they are declared, so this must come after toasts, and
  // toasts after root.
  Recorder<std::optional<ToastMessage>> published{toasts->toastMessage.publisher()};
};

const ToastMessage saved{.toastType = ToastType::done, .message = "Saved", .extendedMessage = "#7"};

TEST_F(ToastControllerTest, AToastByTypeAndTextStaysFiveSecondsThenGoes) {
  toasts->showToast(ToastType::fail, "Could not save");
  const ToastMessage expected{.toastType = ToastType::fail, .message = "Could not save"};
  EXPECT_EQ(toasts->toastMessage.get(), expected);
  ASSERT_TRUE(toasts->timer());
  EXPECT_DOUBLE_EQ(toasts->timer()->timeInterval(), 5.0);
  EXPECT_FALSE(toasts->timer()->repeats());

  // Firing by hand stands for the five seconds passing, so the test needs no run loop and no
  // waiting.
  toasts->timer()->fire();
  EXPECT_EQ(toasts->toastMessage.get(), std::nullopt);
  EXPECT_EQ(toasts->timer(), nullptr);
  EXPECT_EQ(published.values,
            (std::vector<std::optional<ToastMessage>>{std::nullopt, expected, std::nullopt}));
}

TEST_F(ToastControllerTest, APreparedToastStaysForItsOwnDuration) {
  toasts->showToast(saved);
  EXPECT_DOUBLE_EQ(toasts->timer()->timeInterval(), 3.5);
  // The last argument is in milliseconds while the timer counts seconds: 1500 becomes 1.5. Without
  // it the prepared toast gets 3.5 seconds, not the 5 of a toast given by type and text.
  toasts->showToast(saved, true, 1500);
  EXPECT_DOUBLE_EQ(toasts->timer()->timeInterval(), 1.5);
}

TEST_F(ToastControllerTest, TheTimerTakesTheToastAwayOnTheMainRunLoop) {
  toasts->showToast(saved, true, 20);
  EXPECT_TRUE(testsupport::runMainLoopUntil([&] { return !toasts->toastMessage.get(); }));
}

TEST_F(ToastControllerTest, WithoutAutoDismissTheToastStaysUntilHidden) {
  toasts->showToast(saved, false);
  // With no timer, only a tap or a call to hide can clear the message.
  EXPECT_EQ(toasts->timer(), nullptr);
  toasts->toastTapped();
  EXPECT_EQ(toasts->toastMessage.get(), std::nullopt);
}

TEST_F(ToastControllerTest, ANewToastReplacesTheShownOneAndItsTimer) {
  toasts->showToast(saved);
  // Held here so that the old timer can still be checked after the controller has replaced it.
  auto firstTimer = toasts->timer();
  const ToastMessage second{.toastType = ToastType::warn, .message = "Offline"};
  toasts->showToast(second);

  // The old toast is cleared before the new one is set, so subscribers see a nullopt between saved
  // and second, not a direct change.
  EXPECT_EQ(published.values,
            (std::vector<std::optional<ToastMessage>>{std::nullopt, saved, std::nullopt, second}));
  EXPECT_FALSE(firstTimer->isValid());
  ASSERT_TRUE(toasts->timer());
  EXPECT_NE(toasts->timer(), firstTimer);
  EXPECT_EQ(toasts->toastMessage.get(), second);
}

TEST_F(ToastControllerTest, HidingWithNothingShownPublishesNoneAgain) {
  toasts->hideToast();
  toasts->toastTapped();
  // Three entries: the starting value, one from hideToast and one from toastTapped. Hiding
  // publishes even when the value stays nullopt.
  EXPECT_EQ(published.values, (std::vector<std::optional<ToastMessage>>(3, std::nullopt)));
  EXPECT_EQ(toasts->timer(), nullptr);
}

TEST_F(ToastControllerTest, EveryToastShownWritesOneInfoLine) {
  toasts->showToast(saved);
  toasts->showToast(ToastType::info, "Hello");
  ASSERT_EQ(root->log->lines.size(), 2u);
  EXPECT_NE(root->log->lines[0].find("[INF]"), std::string::npos);
  EXPECT_TRUE(root->log->lines[0].ends_with("] TOAST Saved #7"));
  // The space before the extended message is written even when that message is empty, so the line
  // ends in a blank.
  EXPECT_TRUE(root->log->lines[1].ends_with("] TOAST Hello "));
  for (const std::string& line : root->log->lines) {
    EXPECT_NE(line.find("[ToastController.cpp:"), std::string::npos) << line;
    EXPECT_NE(line.find("] [showToast(message:autoDismiss:dismissMilliseconds:)] TOAST "),
              std::string::npos)
        << line;
  }
}

TEST_F(ToastControllerTest, ATimerFiringAfterTheControllerIsGoneDoesNothing) {
  toasts->showToast(saved);
  auto timer = toasts->timer();
  // The test keeps the timer while the fixture lets go of the controller, so the timer's callback
  // must cope with a controller that no longer exists.
  toasts.reset();
  timer->fire();
  EXPECT_FALSE(timer->isValid());
}

struct NetworkErrorCase {
  NetworkError error;
  std::optional<std::string> key;  // none: no toast
};

class ToastNetworkError : public testing::TestWithParam<NetworkErrorCase> {};

TEST_P(ToastNetworkError, ShowsTheFailToastOfTheErrorsCase) {
  auto root = std::make_shared<FakeRoot>();
  auto toasts = std::make_shared<ToastController>(root);
  // A toast is already up, so the cases without a key can show that it and its timer were left
  // alone, not merely that nothing new came.
  toasts->showToast(saved);
  auto timer = toasts->timer();

  toasts->showNetworkError(GetParam().error);

  if (!GetParam().key) {
    EXPECT_EQ(toasts->toastMessage.get(), saved);
    EXPECT_TRUE(timer->isValid());
    return;
  }
  // The expected text goes through the same localisation as the controller's, so the check depends
  // on the key and not on the wording of a language.
  const ToastMessage expected{.toastType = ToastType::fail,
                              .message = Translatable::localized(*GetParam().key)};
  EXPECT_EQ(toasts->toastMessage.get(), expected);
  EXPECT_DOUBLE_EQ(toasts->timer()->timeInterval(), 5.0);
}

// Three groups: redirect and ignored show nothing, unauthorized has a text of its own, and the
// rest share either the network or the server text. An unreachable address counts as a network
// problem although it carries a 404.
INSTANTIATE_TEST_SUITE_P(
    EveryCase, ToastNetworkError,
    testing::Values(
        NetworkErrorCase{NetworkError::redirect(302, "https://elsewhere"), std::nullopt},
        NetworkErrorCase{NetworkError::ignored(), std::nullopt},
        NetworkErrorCase{NetworkError::unauthorized(401, "no"), "error-unauthorized"},
        NetworkErrorCase{NetworkError::addressUnreachable(404, "gone"), "error-network-problem"},
        NetworkErrorCase{NetworkError::badNetwork(), "error-network-problem"},
        NetworkErrorCase{NetworkError::timeout(), "error-network-problem"},
        NetworkErrorCase{NetworkError::badRequest(400, "bad"), "error-server-problem"},
        NetworkErrorCase{NetworkError::serverError(500, "down"), "error-server-problem"},
        NetworkErrorCase{NetworkError::invalidRequest(422, "x"), "error-server-problem"},
        NetworkErrorCase{NetworkError::invalidResponse(12), "error-server-problem"},
        NetworkErrorCase{NetworkError::unparseable(200, "x"), "error-server-problem"},
        NetworkErrorCase{NetworkError::unknown(999, "x"), "error-server-problem"},
        NetworkErrorCase{NetworkError::other(std::make_exception_ptr(std::runtime_error("x"))),
                         "error-server-problem"},
        NetworkErrorCase{NetworkError::invalidImage(), "error-server-problem"}));

}  // namespace
