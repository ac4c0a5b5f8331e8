#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "OverlayTesting.h"
#include "Platform/Services/URLOpener.h"
#include "VellomarMobile/Controls/SwiftUI/ActionSheetView.h"
#include "VellomarMobile/Networking/URLHelpers.h"

namespace {

constexpr UIEdgeInsets phoneSafeArea{47, 0, 34, 0};

// A sheet on a device with the given apps, recording what it reports.
class ActionSheetViewTest : public ::testing::Test {
 protected:
  ~ActionSheetViewTest() override { setSharedURLOpener(previousOpener_); }

  void installApps(std::set<std::string> schemes) {
    setSharedURLOpener(std::make_shared<RecordingURLOpener>(std::move(schemes)));
  }

  std::unique_ptr<HostedScreen> show(const ActionSheetOption& option,
                                     std::vector<SupportCenter> centers = {}) {
    return std::make_unique<HostedScreen>(ActionSheetView(
                                              option, std::move(centers),
                                              [this](const ActionSheetChoice& choice) {
                                                choices.push_back(choice);
                                                events.push_back("selected");
                                              },
                                              [this] { events.push_back("cancel"); }),
                                          phoneSafeArea);
  }

  // The texts of the sheet from top to bottom.
  static std::vector<std::string> textsTopDown(HostedScreen& screen) {
    auto texts = DeclarativeTesting::findNodes(*screen.host, "Text");
    std::sort(texts.begin(), texts.end(), [](const auto& a, const auto& b) {
      return a->globalFrame().minY() < b->globalFrame().minY();
    });
    std::vector<std::string> shown;
    for (const auto& text : texts) shown.push_back(DeclarativeTesting::text(text));
    return shown;
  }

  std::vector<ActionSheetChoice> choices;
  std::vector<std::string> events;

 private:
  std::shared_ptr<URLOpener> previousOpener_ = sharedURLOpener();
};

TEST_F(ActionSheetViewTest, OffersTheMailOrCallAppsTheDeviceCanOpenAndReportsTheOneTapped) {
  installApps({"message", "tel"});
  auto email = std::make_shared<EmailMethodItem>(EmailMethodItem{"ann@example.com", UUID()});
  auto screen = show({ActionSheetOption::email{email}});
  EXPECT_EQ(textsTopDown(*screen), (std::vector<std::string>{"Email with", "Mail", "Cancel"}));

  screen->tap(screen->text("Mail"));
  EXPECT_EQ(events, (std::vector<std::string>{"selected", "cancel"}));
  ASSERT_EQ(choices.size(), 1u);
  const auto* chosen = std::get_if<ActionSheetChoice::emailOption>(&choices[0].value);
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->option, ContactOption::apple);
  EXPECT_EQ(chosen->item, email);  // the very item, for its screen id
  EXPECT_FALSE(screen->text("Email with"));

  auto call = std::make_shared<CallMethodItem>(CallMethodItem{"0400 123 456", UUID()});
  auto callScreen = show({ActionSheetOption::call{call}});
  EXPECT_EQ(textsTopDown(*callScreen), (std::vector<std::string>{"Call with", "Phone", "Cancel"}));
  callScreen->tap(callScreen->text("Phone"));
  const auto* called = std::get_if<ActionSheetChoice::callOption>(&choices.back().value);
  ASSERT_TRUE(called);
  EXPECT_EQ(called->option, ContactOption::phone);
  EXPECT_EQ(called->item, call);
}

TEST_F(ActionSheetViewTest, ContactOptionsAreCallsThenSmsThenMailForWhatTheItemHolds) {
  struct Case {
    const char* name;
    std::set<std::string> apps;
    ContactMethodItem item;
    std::vector<ContactOption> expected;
  };
  using enum ContactOption;
  const Case cases[] = {
      {"everything, asking for calls",
       {"tel", "zoomphonecall", "googlegmail"},
       {"Ann", "0400", "0400", "ann@example.com", ask, gmail},
       {phone, zoom, sms, gmail}},
      {"a preferred app is offered even when missing",
       {"tel"},
       {"Ann", "", "0400", "", zoom, ask},
       {zoom}},
      {"asking for mail offers the mail apps in order",
       {"message", "ms-outlook", "googlegmail"},
       {"Ann", "", "", "ann@example.com", ask, ask},
       {gmail, outlook, apple}},
      {"no app found before: what the device opens now, never a None row",
       {"tel"},
       {"Ann", "", "0400", "ann@example.com", none, none},
       {phone}},
      {"nothing to contact", {"tel", "googlegmail"}, {"Ann", "", "", "", ask, ask}, {}},
      {"only a text number", {"tel"}, {"Ann", "0400", "", "", ask, ask}, {sms}},
      {"blanks count as a number", {}, {"Ann", "", " ", "", phone, ask}, {phone}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    installApps(c.apps);
    EXPECT_EQ(ActionSheetView::getAvailableContactOptions(c.item), c.expected);
  }
}

TEST_F(ActionSheetViewTest, TheContactSheetNamesThePersonAndReportsTheWayChosen) {
  installApps({"tel", "zoomphonecall", "message"});
  auto item = std::make_shared<ContactMethodItem>(
      ContactMethodItem{"Ann Example", "0400 111 222", "0400 111 222", "ann@example.com",
                        ContactOption::ask, ContactOption::gmail, UUID()});
  auto screen = show({ActionSheetOption::contactMethod{item}});
  EXPECT_EQ(textsTopDown(*screen), (std::vector<std::string>{"Contact Ann Example", "Phone", "Zoom",
                                                             "Text Message", "Gmail", "Cancel"}));

  screen->tap(screen->text("Text Message"));
  const auto* chosen = std::get_if<ActionSheetChoice::contactMethodOption>(&choices.at(0).value);
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->option, ContactOption::sms);
  EXPECT_EQ(chosen->item, item);
  EXPECT_EQ(events, (std::vector<std::string>{"selected", "cancel"}));
}

TEST_F(ActionSheetViewTest, CancelAndATapBesideTheSheetOnlyReportACancel) {
  installApps({"tel"});
  auto call = std::make_shared<CallMethodItem>(CallMethodItem{"0400", UUID()});
  auto cancelled = show({ActionSheetOption::call{call}});
  cancelled->tap(cancelled->text("Cancel"));
  EXPECT_EQ(events, (std::vector<std::string>{"cancel"}));

  events.clear();
  auto beside = show({ActionSheetOption::call{call}});
  UITesting::tap(*beside->window, {195, 200});
  beside->settle();
  EXPECT_EQ(events, (std::vector<std::string>{"cancel"}));
  EXPECT_TRUE(choices.empty());
  EXPECT_FALSE(beside->text("Call with"));
}

TEST_F(ActionSheetViewTest, TheSupportSheetListsTheOfficesInOrder) {
  const SupportCenter london{"United Kingdom", "🇬🇧", "+44 20 7946 0958"};
  const SupportCenter sydney{"Australia", "🇦🇺", "+61 2 9999 0000"};
  auto screen = show({ActionSheetOption::support{}}, {london, sydney});
  EXPECT_EQ(
      textsTopDown(*screen),
      (std::vector<std::string>{"Select a Vellomar office", "🇬🇧 United Kingdom: +44 20 7946 0958",
                                "🇦🇺 Australia: +61 2 9999 0000", "Cancel"}));
  screen->tap(screen->text(sydney.menuText()));
  const auto* chosen = std::get_if<ActionSheetChoice::supportCenter>(&choices.at(0).value);
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->center, sydney);

  // Without offices: the title and Cancel only.
  auto empty = show({ActionSheetOption::support{}});
  EXPECT_EQ(textsTopDown(*empty), (std::vector<std::string>{"Select a Vellomar office", "Cancel"}));
}

}  // namespace
