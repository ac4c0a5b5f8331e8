/*
 * Checks small values and helpers of the app shell: notification names, the default navigation
 * map, and the handing over of calls and mails to other apps. The contact tests swap the shared
 * URL opener for a recording one, so that a call or mail ends as a URL in a list the test can
 * read.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Platform/Services/URLOpener.h"
#include "VellomarMobile/Application/AppNotifications.h"
#include "VellomarMobile/Application/NavigationMap.h"
#include "VellomarMobile/Application/ViewModel/ContactOptionHandOff.h"
#include "VellomarMobile/Networking/URLHelpers.h"

namespace {

TEST(AppNotifications, EachNameIsItsOwnText) {
  // Holds pointers to the names, so each accessor has to return a reference to an object that
  // outlives the call. The check after the loop confirms that repeated calls give the same object.
  const std::vector<std::pair<const Notification::Name*, std::string>> names = {
      {&AppNotifications::didSwipeBackToHome(), "didSwipeBackToHome"},
      {&AppNotifications::taskAdded(), "taskAdded"},
      {&AppNotifications::taskUpdated(), "taskUpdated"},
      {&AppNotifications::taskCompletion(), "taskCompletion"},
      {&AppNotifications::taskDeletion(), "taskDeletion"},
      {&AppNotifications::updateRecentRecords(), "updateRecentRecords"}};
  for (const auto& [name, text] : names) {
    SCOPED_TRACE(text);
    EXPECT_EQ(name->rawValue, text);
  }
  EXPECT_EQ(&AppNotifications::taskAdded(), &AppNotifications::taskAdded());
}

TEST(NavigationMap, TheDefaultMapHasNoDestination) {
  EXPECT_FALSE(NavigationMap::Key::defaultValue().destinationForEmailLinkRequest);
}

// The opener is shared by the whole process, so it is replaced before each test and an
// XdgURLOpener is put back afterwards; otherwise later tests would go on writing to this recorder.
class ContactHandOff : public testing::Test {
 protected:
  void SetUp() override { setSharedURLOpener(opener); }
  void TearDown() override { setSharedURLOpener(std::make_shared<XdgURLOpener>()); }
  // Installs a new recorder that knows only these schemes. URLs recorded before the call are no
  // longer returned by opened().
  void installOnly(std::set<std::string> schemes) {
    opener = std::make_shared<RecordingURLOpener>(std::move(schemes));
    setSharedURLOpener(opener);
  }
  std::vector<std::string> opened() const {
    std::vector<std::string> texts;
    for (const URL& url : opener->openedURLs()) texts.push_back(url.absoluteString());
    return texts;
  }
  std::shared_ptr<RecordingURLOpener> opener = std::make_shared<RecordingURLOpener>();
};

// One known scheme is enough for a service: "tel" makes calls available and "message" makes mail
// available, each without the other.
TEST_F(ContactHandOff, ServicesAreAvailableWhenOneOfTheirAppsIsInstalled) {
  installOnly({"tel"});
  EXPECT_TRUE(isCallServiceAvailable());
  EXPECT_FALSE(isEmailServiceAvailable());
  installOnly({"message"});
  EXPECT_FALSE(isCallServiceAvailable());
  EXPECT_TRUE(isEmailServiceAvailable());
}

// Only the spaces go, so "0400 123 456" becomes 0400123456, while the plus sign and the hyphens of
// the second number stay.
TEST_F(ContactHandOff, ACallDropsBlanksAndKeepsEveryOtherCharacter) {
  callNumber(ContactOption::sms, "0400 123 456");
  callNumber(ContactOption::zoom, "+61-2-9999-0000");
  EXPECT_EQ(opened(),
            (std::vector<std::string>{"sms://0400123456", "zoomphonecall://+61-2-9999-0000"}));
}

TEST_F(ContactHandOff, EachOptionIsNamedAsTheSheetOffersIt) {
  // The contact sheet lists the text-message app by what it does, not as a
  // settings heading.
  EXPECT_EQ(name(ContactOption::sms), "Text Message");
  EXPECT_EQ(name(ContactOption::phone), "Phone");
  EXPECT_EQ(name(ContactOption::apple), "Mail");
}

TEST_F(ContactHandOff, OnlyMailAppsOpenAMail) {
  openMail(ContactOption::apple, "ann@example.com", "Hi", "Call me");
  for (ContactOption option : {ContactOption::phone, ContactOption::zoom, ContactOption::sms,
                               ContactOption::ask, ContactOption::none}) {
    openMail(option, "ann@example.com");
  }
  // The single entry shows that the five other options opened nothing. The space in the body is
  // written as %20.
  EXPECT_EQ(opened(), std::vector<std::string>{"mailto:ann@example.com?subject=Hi&body=Call%20me"});
}

}  // namespace
