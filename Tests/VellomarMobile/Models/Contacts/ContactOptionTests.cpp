/*
 * Checks which calling and mail apps are offered on a device, which URL a chosen option produces,
 * and when the contact method items are equal. Offers depend on a URLOpener, replaced here by
 * FakeOpener with a fixed set of schemes, so the results do not depend on the machine running the
 * tests. The URL builders take just the option and the texts and never ask whether the app is
 * installed.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Platform/Foundation/JSONCoding.h"
#include "Platform/Foundation/URLOpener.h"
#include "Platform/Foundation/UUID.h"
#include "VellomarMobile/Models/Contacts/ContactMethodItem.h"
#include "VellomarMobile/Models/Contacts/ContactOption.h"

namespace {

using Options = std::vector<ContactOption>;

// A device with the apps of the given schemes installed.
class FakeOpener final : public URLOpener {
 public:
  explicit FakeOpener(std::set<std::string> schemes) : schemes_(std::move(schemes)) {}
  bool canOpenURL(const URL& url) override {
    // A URL without a scheme counts as one that cannot be opened. The set holds bare schemes such
    // as "tel", without the colon and slashes.
    auto scheme = schemeOf(url);
    return scheme && schemes_.count(*scheme) > 0;
  }
  // Nothing is opened and the completion is not called, so code that waits for it cannot be tested
  // with this class.
  void open(const URL&, Completion) override {}

 private:
  std::set<std::string> schemes_;
};

// Gives an absent URL a readable text, so a comparison can fail with a message instead of
// dereferencing an empty optional.
std::string text(const std::optional<URL>& url) {
  return url ? url->absoluteString() : "(none)";
}

TEST(ContactOptionTest, TheDeviceDecidesWhichAppsAreOffered) {
  FakeOpener phoneOnly({"tel"});
  EXPECT_EQ(ContactOptions::callServices(phoneOnly), Options{ContactOption::phone});
  // The ask entry comes first and is added even when there is only one app to choose.
  EXPECT_EQ(ContactOptions::askCallItems(phoneOnly),
            (Options{ContactOption::ask, ContactOption::phone}));
  EXPECT_TRUE(ContactOptions::emailServices(phoneOnly).empty());

  // No app of the kind: nothing to ask about either.
  FakeOpener none({});
  EXPECT_TRUE(ContactOptions::callServices(none).empty());
  EXPECT_TRUE(ContactOptions::askCallItems(none).empty());
  EXPECT_TRUE(ContactOptions::askItems(ContactOptionType::email, none).empty());

  // The Mail app is found by "message", not by "mailto"; the list order is
  // fixed whatever the device.
  FakeOpener everything({"message", "ms-outlook", "googlegmail", "zoomphonecall", "tel", "mailto"});
  // std::set sorts its schemes, with "message" before "ms-outlook", so the expected order, Apple's
  // app last, cannot come from the device's set.
  EXPECT_EQ(ContactOptions::emailServices(everything),
            (Options{ContactOption::gmail, ContactOption::outlook, ContactOption::apple}));
  EXPECT_EQ(ContactOptions::askItems(ContactOptionType::call, everything),
            (Options{ContactOption::ask, ContactOption::phone, ContactOption::zoom}));
  FakeOpener mailtoOnly({"mailto"});
  EXPECT_TRUE(ContactOptions::emailServices(mailtoOnly).empty());
}

TEST(ContactOptionTest, CasesListsRawValuesAndSchemes) {
  const Options& all = ContactOptions::allCases();
  ASSERT_EQ(all.size(), 8u);
  EXPECT_EQ(all.front(), ContactOption::none);
  EXPECT_EQ(all.back(), ContactOption::apple);
  // sms is missing from this list although callURL can build a link for it.
  EXPECT_EQ(ContactOptions::callOptions(), (Options{ContactOption::phone, ContactOption::zoom}));
  EXPECT_EQ(ContactOptions::emailOptions(),
            (Options{ContactOption::gmail, ContactOption::outlook, ContactOption::apple}));
  EXPECT_EQ(contactOption("phone"), ContactOption::phone);
  // Raw values are matched by case. An unknown text gives an empty optional here, while the
  // decoder below throws for it.
  EXPECT_FALSE(contactOption("Phone"));
  EXPECT_FALSE(contactOption("email"));
  EXPECT_EQ(ContactOptions::scheme(ContactOption::none), "");
  EXPECT_EQ(ContactOptions::scheme(ContactOption::ask), "");
  EXPECT_EQ(ContactOptions::scheme(ContactOption::apple), "message://");
  EXPECT_EQ(JSONEncoder().encodeToString(ContactOption::gmail), R"("gmail")");
  EXPECT_EQ(JSONDecoder().decode<ContactOption>(R"("outlook")"), ContactOption::outlook);
  EXPECT_THROW(JSONDecoder().decode<ContactOption>(R"("Gmail")"), DecodingError);
}

TEST(ContactOptionTest, ACallDropsBlanksAndCannotLeaveTheNumber) {
  struct Case {
    ContactOption option;
    std::string number;
    std::string url;
  };
  // Only the blanks are removed; plus signs, hyphens and parentheses stay. Characters with a
  // meaning in a URL are percent-encoded, for example ? as %3F, # as %23 and @ as %40.
  const Case cases[] = {
      {ContactOption::phone, "0412 345 678", "tel://0412345678"},
      {ContactOption::sms, "0412 345 678", "sms://0412345678"},
      {ContactOption::zoom, "+61-2-9999-0000", "zoomphonecall://+61-2-9999-0000"},
      {ContactOption::phone, "(02) 5550 1000", "tel://(02)55501000"},
      // What would start a query, a fragment or a user part stays in the number.
      {ContactOption::sms, "0412?body=pay#now", "sms://0412%3Fbody%3Dpay%23now"},
      {ContactOption::phone, "evil@host/x", "tel://evil%40host%2Fx"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(text(ContactOptions::callURL(c.option, c.number)), c.url) << c.number;
  }
  // These two options name no app and have no scheme, so there is no URL to build even for a good
  // number.
  EXPECT_FALSE(ContactOptions::callURL(ContactOption::ask, "0412 345 678"));
  EXPECT_FALSE(ContactOptions::callURL(ContactOption::none, "0412 345 678"));
}

TEST(ContactOptionTest, EveryComposeLinkEncodesItsPartsAsAQueryMust) {
  const std::string address = "ann&bob+x@example.com";
  const std::string subject = "Q&A? #1 ok";
  const std::string body = "Grüße, 東京\nsee you";
  // A bare & would end the parameter and a bare + can be read as a space, so both are encoded; the
  // @ may stay.
  const std::string to = "ann%26bob%2Bx@example.com";
  // Encoding works on UTF-8 bytes: ü becomes the two escapes %C3%BC, the line break %0A and a
  // blank %20, not a plus sign.
  const std::string rest =
      "subject=Q%26A%3F%20%231%20ok&body=Gr%C3%BC%C3%9Fe%2C%20%E6%9D%B1%E4%BA%AC%0Asee%20you";
  EXPECT_EQ(text(ContactOptions::mailURL(ContactOption::gmail, address, subject, body)),
            "googlegmail:///co?to=" + to + "&" + rest);
  EXPECT_EQ(text(ContactOptions::mailURL(ContactOption::outlook, address, subject, body)),
            "ms-outlook://compose?to=" + to + "&" + rest);
  // Here the address stands before the query instead of in a "to" parameter, so the shared rest
  // follows a question mark and not an ampersand.
  EXPECT_EQ(text(ContactOptions::mailURL(ContactOption::apple, address, subject, body)),
            "mailto:" + to + "?" + rest);

  // Record screens pass the address alone.
  EXPECT_EQ(text(ContactOptions::mailURL(ContactOption::outlook, "ann@example.com")),
            "ms-outlook://compose?to=ann@example.com&subject=&body=");
  // Options that are not mail apps give no link, whatever the address.
  for (ContactOption option : {ContactOption::phone, ContactOption::zoom, ContactOption::sms,
                               ContactOption::ask, ContactOption::none}) {
    EXPECT_FALSE(ContactOptions::mailURL(option, "ann@example.com"));
  }
}

TEST(ContactMethodItemTest, EqualWhenEveryFieldIs) {
  const UUID screen = UUID();
  EXPECT_EQ((CallMethodItem{"0412 345 678", screen}), (CallMethodItem{"0412 345 678", screen}));
  // Each UUID() is a new value, so the same number on another screen is a different item.
  EXPECT_NE((CallMethodItem{"0412 345 678", screen}), (CallMethodItem{"0412 345 678", UUID()}));
  ContactMethodItem item{.name = "Ann Lee",
                         .contactNumber = "0412 345 678",
                         .contactEmail = "ann@example.com",
                         .screenId = screen};
  ContactMethodItem other = item;
  // Only this one field is changed after the copy, so it alone must make the two unequal.
  other.emailPreferences = ContactOption::gmail;
  EXPECT_NE(item, other);
  EXPECT_EQ((EmailMethodItem{"", screen}).contactEmail, "");
}

}  // namespace
