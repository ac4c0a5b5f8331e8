/*
 * Drives AlertController through its two buttons: cancel runs the cancel handler and dismiss runs
 * the action handler. Handlers append to a list and a Recorder collects every published alert, so
 * the tests can tell what was shown from what was run. One alert is shown at a time, and it is
 * withdrawn before its handler runs.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Recorder.h"
#include "VellomarMobile/Controllers/Overlays/AlertController.h"

namespace {

class AlertControllerTest : public testing::Test {
 protected:
  // An alert whose handlers note their name in `ran`.
  AlertMessage alertNamed(const std::string& name) {
    return AlertMessage{.title = name,
                        .message = "Delete the task?",
                        .cancelTitle = "Keep",
                        .cancel = [this, name] { ran.push_back(name + " cancel"); },
                        .actionTitle = "Delete",
                        .action = [this, name] { ran.push_back(name + " action"); }};
  }

  AlertController alerts;
  // Must stay below the controller, whose publisher it subscribes to while the fixture is being
  // built.
  Recorder<std::optional<AlertMessage>> published{alerts.alertMessage.publisher()};
  std::vector<std::string> ran;
};

TEST_F(AlertControllerTest, ASecondAlertIsDroppedWhileOneIsShown) {
  alerts.alert(alertNamed("first"));
  alerts.alert(alertNamed("second"));
  // One value is the empty state received on subscribing, the other the first alert; the dropped
  // alert publishes nothing.
  EXPECT_EQ(published.values.size(), 2u);
  EXPECT_EQ(alerts.alertMessage.get()->title, "first");

  alerts.dismiss();
  EXPECT_EQ(ran, std::vector<std::string>{"first action"});
}

TEST_F(AlertControllerTest, EachButtonRunsOnlyItsOwnHandlerAfterTheAlertIsWithdrawn) {
  std::vector<bool> shownWhileRunning;
  auto message = alertNamed("a");
  message.cancel = [&] { shownWhileRunning.push_back(alerts.alertMessage.get().has_value()); };
  message.action = [&] { ran.push_back("action"); };
  alerts.alert(message);
  alerts.cancel();
  // The single false shows that the handler ran once and found no alert on show.
  EXPECT_EQ(shownWhileRunning, std::vector<bool>{false});
  EXPECT_TRUE(ran.empty());

  alerts.alert(alertNamed("b"));
  alerts.dismiss();
  EXPECT_EQ(ran, std::vector<std::string>{"b action"});
}

TEST_F(AlertControllerTest, AHandlerCanRaiseTheNextAlert) {
  auto message = alertNamed("first");
  // This works only because the first alert is already gone; otherwise the follow-up would be
  // dropped as a second alert.
  message.action = [&] { alerts.alert(alertNamed("follow-up")); };
  alerts.alert(message);
  alerts.dismiss();
  ASSERT_TRUE(alerts.alertMessage.get());
  EXPECT_EQ(alerts.alertMessage.get()->title, "follow-up");
}

TEST_F(AlertControllerTest, ButtonsWithNoAlertShownPublishNoneAndRunNothing) {
  alerts.cancel();
  alerts.dismiss();
  // Three empty values: one from subscribing and one from each button.
  EXPECT_EQ(published.values, (std::vector<std::optional<AlertMessage>>(3, std::nullopt)));
  EXPECT_TRUE(ran.empty());
}

TEST_F(AlertControllerTest, TheSevenArgumentFormFillsEveryField) {
  alerts.alert(
      "Hide dashboard?", "You can show it again in settings.", "settings", "Cancel",
      [&] { ran.push_back("cancel"); }, "Hide", [&] { ran.push_back("hide"); });
  auto shown = alerts.alertMessage.get();
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->title, "Hide dashboard?");
  EXPECT_EQ(shown->message, "You can show it again in settings.");
  EXPECT_EQ(shown->highlight, "settings");
  EXPECT_EQ(shown->cancelTitle, "Cancel");
  EXPECT_EQ(shown->actionTitle, "Hide");
  alerts.cancel();
  EXPECT_EQ(ran, std::vector<std::string>{"cancel"});
}

}  // namespace
