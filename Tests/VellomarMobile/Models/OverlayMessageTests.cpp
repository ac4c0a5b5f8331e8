#include <gtest/gtest.h>

#include <memory>
#include <unordered_set>

#include "Tests/VellomarMobile/Models/TranslationTable.h"
#include "VellomarMobile/Models/Shared/ActionSheetOption.h"
#include "VellomarMobile/Models/Shared/AlertMessage.h"
#include "VellomarMobile/Models/Shared/CardMenuAction.h"
#include "VellomarMobile/Models/Shared/FloatingActionType.h"
#include "VellomarMobile/Models/Shared/ToastMessage.h"

namespace {

TEST(ToastMessageTest, EqualityCoversEveryField) {
  const ToastMessage saved{ToastType::done, "Task saved"};
  EXPECT_EQ(saved, (ToastMessage{ToastType::done, "Task saved"}));
  EXPECT_EQ(saved.extendedMessage, "");
  EXPECT_FALSE(saved.isTestUser);

  ToastMessage extended = saved;
  extended.extendedMessage = "HTTP 500";
  EXPECT_NE(saved, extended);
  ToastMessage testUser = saved;
  testUser.isTestUser = true;
  EXPECT_NE(saved, testUser);
  EXPECT_NE((ToastMessage{ToastType::warn, "Offline"}), (ToastMessage{ToastType::fail, "Offline"}));
}

TEST(AlertMessageTest, ButtonsAndCancelTitleTakeNoPartInEquality) {
  int deleted = 0;
  int kept = 0;
  const AlertMessage alert{.title = "Delete task",
                           .message = "Delete Call Ada?",
                           .highlight = "Call Ada",
                           .cancelTitle = "Keep",
                           .cancel = [&] { ++kept; },
                           .actionTitle = "Delete",
                           .action = [&] { ++deleted; }};
  AlertMessage other = alert;
  other.cancelTitle = "";
  other.cancel = [] {};
  other.action = [] {};
  EXPECT_EQ(alert, other);

  other.highlight = "Ada";
  EXPECT_NE(alert, other);

  alert.action();
  alert.cancel();
  EXPECT_EQ(deleted, 1);
  EXPECT_EQ(kept, 1);
}

TEST(AlertMessageTest, WithoutCancelDetailsHasNoCancelButtonAndAQuietCancel) {
  bool acted = false;
  const AlertMessage alert{
      .title = "Logout", .message = "Log out now?", .actionTitle = "Logout", .action = [&] {
        acted = true;
      }};
  EXPECT_EQ(alert.highlight, "");
  EXPECT_EQ(alert.cancelTitle, "");
  alert.cancel();
  EXPECT_FALSE(acted);
}

TEST(ActionSheetOptionTest, ItemsCompareByWhatTheyHold) {
  const UUID screen;
  auto mail = std::make_shared<EmailMethodItem>(EmailMethodItem{"ada@example.com", screen});
  auto sameMail = std::make_shared<EmailMethodItem>(EmailMethodItem{"ada@example.com", screen});
  auto otherScreen = std::make_shared<EmailMethodItem>(EmailMethodItem{"ada@example.com", UUID()});
  auto call = std::make_shared<CallMethodItem>(CallMethodItem{"ada@example.com", screen});

  EXPECT_EQ((ActionSheetOption{ActionSheetOption::email{mail}}),
            (ActionSheetOption{ActionSheetOption::email{sameMail}}));
  EXPECT_NE((ActionSheetOption{ActionSheetOption::email{mail}}),
            (ActionSheetOption{ActionSheetOption::email{otherScreen}}));
  EXPECT_NE((ActionSheetOption{ActionSheetOption::email{mail}}),
            (ActionSheetOption{ActionSheetOption::call{call}}));
  EXPECT_EQ((ActionSheetOption{ActionSheetOption::support{}}),
            (ActionSheetOption{ActionSheetOption::support{}}));

  auto person =
      std::make_shared<ContactMethodItem>(ContactMethodItem{.name = "Ada", .screenId = screen});
  auto samePerson = std::make_shared<ContactMethodItem>(*person);
  samePerson->callPreferences = ContactOption::zoom;
  EXPECT_NE((ActionSheetOption{ActionSheetOption::contactMethod{person}}),
            (ActionSheetOption{ActionSheetOption::contactMethod{samePerson}}));
}

TEST(ActionSheetOptionTest, MissingServicesAreDistinctKeys) {
  const std::unordered_set<NoServiceOption> missing{NoServiceOption::email, NoServiceOption::call,
                                                    NoServiceOption::email};
  EXPECT_EQ(missing.size(), 2u);
}

TEST(FloatingActionTypeTest, TextsIconsAndEquality) {
  TranslationTable table(R"(
"floatingactiontype-email-contact" = "Write to %@";
"floatingactiontype-create-task" = "New task";
"floatingactiontype-add-document" = "New document";
)");
  const FloatingActionType email{FloatingActionType::sendEmail{"Ada Lovelace", "ada@example.com"}};
  const FloatingActionType task{FloatingActionType::createTask{}};
  const FloatingActionType document{FloatingActionType::addDocument{}};

  EXPECT_EQ(email.text(), "Write to Ada Lovelace");
  EXPECT_EQ((FloatingActionType{FloatingActionType::sendEmail{"", "ada@example.com"}}.text()),
            "Write to ");
  EXPECT_EQ(task.text(), "New task");
  EXPECT_EQ(document.text(), "New document");

  EXPECT_EQ(email.icon(), "envelope.fill");
  EXPECT_EQ(task.icon(), "calendar.badge.plus");
  EXPECT_EQ(document.icon(), "doc.text.fill");
  for (const auto& action : {email, task, document}) EXPECT_TRUE(action.isEnabled());

  EXPECT_NE(
      email,
      (FloatingActionType{FloatingActionType::sendEmail{"Ada Lovelace", "ada@work.example.com"}}));
  EXPECT_EQ(task, FloatingActionType{FloatingActionType::createTask{}});
  EXPECT_NE(task, document);
}

TEST(CardMenuActionTest, NamesAndPickedActions) {
  TranslationTable table(R"(
"card-menu-action-create-task" = "Task";
"card-menu-action-add-note" = "Note";
"card-menu-action-add-document" = "Document";
)");
  EXPECT_EQ(name(CardMenuAction::createTask), "Task");
  EXPECT_EQ(name(CardMenuAction::addNote), "Note");
  EXPECT_EQ(name(CardMenuAction::addDocument), "Document");

  const UUID screen;
  const SelectedCardMenuAction picked{"card-1", CardMenuAction::createTask, screen};
  EXPECT_EQ(picked, (SelectedCardMenuAction{"card-1", CardMenuAction::createTask, screen}));
  EXPECT_NE(picked, (SelectedCardMenuAction{"card-1", CardMenuAction::createTask, UUID()}));
}

}  // namespace
