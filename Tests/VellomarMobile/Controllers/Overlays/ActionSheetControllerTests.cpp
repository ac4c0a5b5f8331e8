/*
 * Follows the two values ActionSheetController publishes, the sheet on show and the last choice,
 * in a single log, so that their order can be checked as well as their content. A sheet opens
 * through show and ends through choose or cancel. A missing mail or call service goes another way,
 * as a toast on the root's toast controller.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tests/Support/FakeRoot.h"
#include "VellomarMobile/Controllers/LoggingController.h"
#include "VellomarMobile/Controllers/Overlays/ActionSheetController.h"
#include "VellomarMobile/Controllers/Overlays/ToastController.h"
#include "VellomarMobile/Foundation/Translatable.h"

namespace {

class ActionSheetControllerTest : public testing::Test {
 protected:
  void SetUp() override {
    typeSubscription = sheets.actionSheetType.publisher().sink(
        [this](const std::optional<ActionSheetOption>& option) {
          log.push_back(option ? "sheet" : "no sheet");
        });
    choiceSubscription = sheets.actionSheetChoice.publisher().sink(
        [this](const std::optional<ActionSheetChoice>& choice) {
          log.push_back(choice ? "choice" : "no choice");
        });
    // Drops whatever subscribing itself logged, so each test sees only what it caused.
    log.clear();
  }

  // Every call makes a new item with the same screen id, so two sheets for one number are equal by
  // content, not by pointer.
  ActionSheetOption callSheet(const std::string& number) const {
    return {ActionSheetOption::call{
        std::make_shared<CallMethodItem>(CallMethodItem{number, screenId})}};
  }

  const UUID screenId;
  std::shared_ptr<FakeRoot> root = std::make_shared<FakeRoot>();
  ActionSheetController sheets{root};
  std::vector<std::string> log;
  // Declared after the log, the subscriptions are destroyed before it, so no late value is written
  // to a dead vector.
  AnyCancellable typeSubscription;
  AnyCancellable choiceSubscription;
};

TEST_F(ActionSheetControllerTest, ARequestWhileASheetIsShownIsDropped) {
  sheets.show(callSheet("0400 000 001"));
  sheets.show(callSheet("0400 000 002"));
  EXPECT_EQ(log, std::vector<std::string>{"sheet"});
  EXPECT_EQ(sheets.actionSheetType.get(), callSheet("0400 000 001"));
}

TEST_F(ActionSheetControllerTest, AChoiceIsPublishedBeforeTheSheetIsWithdrawn) {
  auto item = std::make_shared<CallMethodItem>(CallMethodItem{"0400 000 001"});
  sheets.show({ActionSheetOption::call{item}});
  sheets.choose({ActionSheetChoice::callOption{ContactOption::zoom, item}});
  // A listener told of the choice can still find the sheet it belongs to.
  EXPECT_EQ(log, (std::vector<std::string>{"sheet", "choice", "no sheet"}));
  auto choice = sheets.actionSheetChoice.get();
  ASSERT_TRUE(choice);
  const auto& call = std::get<ActionSheetChoice::callOption>(choice->value);
  EXPECT_EQ(call.option, ContactOption::zoom);
  // Compares pointers: the choice hands back the very item it was given.
  EXPECT_EQ(call.item, item);

  // The next sheet leaves the last choice stored.
  sheets.show(callSheet("0400 000 002"));
  EXPECT_TRUE(sheets.actionSheetChoice.get());
}

TEST_F(ActionSheetControllerTest, CancelClearsTheChoiceThenTheSheetEvenWithNoneShown) {
  sheets.cancel();
  EXPECT_EQ(log, (std::vector<std::string>{"no choice", "no sheet"}));
}

TEST_F(ActionSheetControllerTest, NoServiceShowsAFailToastAndLeavesTheSheetAlone) {
  sheets.show(callSheet("0400 000 001"));
  const std::vector<std::pair<NoServiceOption, std::string>> cases = {
      {NoServiceOption::email,
       "No mail app found. Install Gmail, Outlook or Mail to send an email."},
      {NoServiceOption::call, "No call app found. Install a phone or Zoom app to make a call."}};
  // The second pass shows that a new toast takes the place of one still on show.
  for (const auto& [option, text] : cases) {
    SCOPED_TRACE(text);
    sheets.showNoService(option);
    const ToastMessage expected{.toastType = ToastType::fail, .message = text};
    EXPECT_EQ(root->toasts->toastMessage.get(), expected);
    EXPECT_DOUBLE_EQ(root->toasts->timer()->timeInterval(), 5.0);
  }
  // Neither toast closed the open sheet or published a choice.
  EXPECT_EQ(log, std::vector<std::string>{"sheet"});
}

}  // namespace
