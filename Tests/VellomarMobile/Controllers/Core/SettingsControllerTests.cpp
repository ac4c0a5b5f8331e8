/*
 * Checks how SettingsController keeps typed values in a UserDefaults suite: as JSON texts, with a
 * default returned for what is absent or unreadable. The tests write through the controller and
 * look at the raw entries through stored, or plant raw entries in the suite and read them through
 * the controller. To prove that something reached the file, they open a second suite on the same
 * path. The last tests cover a sign-in by another user, a controller without a suite, and the
 * names of the keys.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "VellomarMobile/Controllers/SettingsController.h"
#include "VellomarMobile/Controllers/SettingsControllerCoding.h"

namespace {

namespace fs = std::filesystem;

// A list element with a date, to show the date format in the stored text. A default Date is the
// start of 2001, as the expected text in the list test shows.
struct Visit {
  std::string name;
  Date at;
  static auto codingKeys() {
    return std::tuple{CodingKey{"name", &Visit::name}, CodingKey{"at", &Visit::at}};
  }
  friend bool operator==(const Visit&, const Visit&) = default;
};

// A value that can never be written.
struct Unwritable {
  void encode(Encoder& encoder) const {
    throw EncodingError(encoder.codingPath(), "cannot be written");
  }
  static Unwritable decode(const Decoder&) { return {}; }
};

// With SignedInUser, gives resetSettingsForNewUserIfNeeded the nested user.email from which it
// takes the identity of the user.
struct User {
  std::string email;
};
struct SignedInUser {
  User user;
};

class SettingsControllerTest : public testing::Test {
 protected:
  // The suite is shared with the controller, so a test sees the controller's writes at once and
  // can put entries beneath it.
  void SetUp() override {
    fs::create_directories(folder);
    suite = openSuite();
    settings = std::make_unique<SettingsController>(suite);
  }
  void TearDown() override { fs::remove_all(folder); }

  // The suite as a new process finds it.
  std::shared_ptr<UserDefaults> openSuite() {
    return std::make_shared<UserDefaults>("VellomarMobile", folder / "VellomarMobile.json");
  }
  // Reads the entry as it lies in the suite, before the controller decodes it; nullopt means the
  // key is absent.
  std::optional<JSON> stored(SettingsKey key) { return suite->object(rawValue(key)); }

  fs::path folder =
      fs::temp_directory_path() / ("vellomar-settings-" + std::to_string(getpid()) + "-" +
                                   testing::UnitTest::GetInstance()->current_test_info()->name());
  std::shared_ptr<UserDefaults> suite;
  std::unique_ptr<SettingsController> settings;
};

// The first three settings tell "not set" apart from false by nullopt. The flags after them have
// fixed defaults, and biometrics is the one that starts as true.
TEST_F(SettingsControllerTest, AFreshInstallReadsEveryDefault) {
  EXPECT_EQ(settings->isFirstRun(), std::nullopt);
  EXPECT_EQ(settings->isCorporate(), std::nullopt);
  EXPECT_EQ(settings->lastLoggedInUserId(), std::nullopt);
  EXPECT_FALSE(settings->isBiometricsRegistered());
  EXPECT_TRUE(settings->isBiometricsEnabled());
  EXPECT_FALSE(settings->hideDashboard());
  EXPECT_EQ(settings->list<Visit>(SettingsKey::recentJobs), std::nullopt);
  EXPECT_EQ(settings->value<std::string>(SettingsKey::callPreferences, "ask"), "ask");
}

TEST_F(SettingsControllerTest, StoresValuesAsJSONTextsAndReadsUnreadableOnesAsTheDefault) {
  settings->setHideDashboard(true);
  settings->setLastLoggedInUserId("ann@example.com");
  settings->setValue(std::optional<std::string>("gmail"), SettingsKey::emailPreferences);
  // The entry is the text "true", not a JSON boolean.
  EXPECT_EQ(stored(SettingsKey::hideDashboard), JSON("true"));
  // A string is encoded as well, so its quotation marks are part of the stored text.
  EXPECT_EQ(stored(SettingsKey::lastLoggedInUserId), JSON("\"ann@example.com\""));
  EXPECT_EQ(settings->value<std::string>(SettingsKey::emailPreferences), "gmail");

  // Not JSON, JSON of another shape, not a text at all, a number out of
  // range, and nesting deep enough to exhaust the stack.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  // Each bad entry goes under two flags with opposite defaults, which shows that the default comes
  // back and not simply false.
  for (const JSON& unreadable :
       {JSON("yes"), JSON("\"true\""), JSON(true), JSON("1e400"), JSON(deep)}) {
    suite->set(unreadable, "hideDashboard");
    suite->set(unreadable, "isBiometricsEnabled");
    // The deep text is 200000 characters long, so the failure message shows just the first 20.
    EXPECT_FALSE(settings->hideDashboard()) << unreadable.dump().substr(0, 20);
    EXPECT_TRUE(settings->isBiometricsEnabled()) << unreadable.dump().substr(0, 20);
    // Reading doesn't repair or remove a bad entry.
    EXPECT_EQ(stored(SettingsKey::hideDashboard), unreadable);  // left as it was
  }
}

TEST_F(SettingsControllerTest, TheTaskFilterRoundTripsAndAnUnreadableOneIsTheDefault) {
  EXPECT_EQ(settings->taskFilter(), TaskFilter::defaultValue());
  for (bool viewOverdue : {false, true}) {
    for (bool viewCompleted : {false, true}) {
      for (auto sortOrder :
           {VellomarAPI::UserTaskSort::dueDate, VellomarAPI::UserTaskSort::priority}) {
        SCOPED_TRACE(testing::Message()
                     << "overdue " << viewOverdue << ", completed " << viewCompleted << ", order "
                     << static_cast<int>(sortOrder));
        const TaskFilter filter{viewOverdue, viewCompleted, sortOrder};
        settings->setTaskFilter(filter);
        // A new suite on the same file has to find the filter, so setTaskFilter must have written
        // it out by the time it returns. The loops cover all 2 x 2 x 2 = 8 combinations.
        EXPECT_EQ(SettingsController(openSuite()).taskFilter(), filter);
      }
    }
  }
  // The entry left by the last round of the loops, with both flags true and the order by priority.
  EXPECT_EQ(stored(SettingsKey::taskFilter),
            JSON(R"({"viewOverdue":true,"viewCompleted":true,"sortOrder":"PRIORITY"})"));

  // No sort order, a sort order in lower case, a flag as a text, not JSON.
  for (const char* unreadable :
       {R"({"viewOverdue":false,"viewCompleted":true})",
        R"({"viewOverdue":false,"viewCompleted":true,"sortOrder":"priority"})",
        R"({"viewOverdue":"true","viewCompleted":true,"sortOrder":"PRIORITY"})", "{"}) {
    suite->set(std::string_view(unreadable), "taskFilter");
    // One bad member discards the whole filter; the readable flags aren't kept.
    EXPECT_EQ(settings->taskFilter(), TaskFilter::defaultValue()) << unreadable;
  }
  // A key of a later version is ignored.
  suite->set(std::string_view(
                 R"({"viewOverdue":false,"viewCompleted":true,"sortOrder":"PRIORITY","group":1})"),
             "taskFilter");
  EXPECT_EQ(settings->taskFilter(), (TaskFilter{false, true, VellomarAPI::UserTaskSort::priority}));
}

TEST_F(SettingsControllerTest, StoresListsAsTheJSONTextOfTheirArrayText) {
  // The second name contains quotation marks to test the double encoding. They are escaped once in
  // the array's JSON and again when that text becomes a JSON string, hence the \\\" in the
  // expected entry.
  std::vector<Visit> visits = {{"Ann", Date::fromTimeIntervalSince1970(1709285400)},
                               {"Bob \"B\"", Date()}};
  settings->setList(std::optional(visits), SettingsKey::recentAll);
  EXPECT_EQ(stored(SettingsKey::recentAll),
            JSON(R"("[{\"name\":\"Ann\",\"at\":\"2024-03-01T09:30:00Z\"},)"
                 R"({\"name\":\"Bob \\\"B\\\"\",\"at\":\"2001-01-01T00:00:00Z\"}]")"));
  EXPECT_EQ(settings->list<Visit>(SettingsKey::recentAll), visits);

  // An empty list is stored as the text [] and reads back as empty, while nullopt below removes
  // the key and reads back as absent.
  settings->setList(std::optional(std::vector<Visit>{}), SettingsKey::recentJobs);
  EXPECT_EQ(stored(SettingsKey::recentJobs), JSON(R"("[]")"));
  EXPECT_EQ(settings->list<Visit>(SettingsKey::recentJobs), std::vector<Visit>{});

  settings->setList(std::optional<std::vector<Visit>>(), SettingsKey::recentJobs);
  EXPECT_EQ(stored(SettingsKey::recentJobs), std::nullopt);
  EXPECT_EQ(settings->list<Visit>(SettingsKey::recentJobs), std::nullopt);
}

TEST_F(SettingsControllerTest, AValueThatCannotBeWrittenKeepsTheOldValueButAListIsRemoved) {
  settings->setValue(std::optional<std::string>("phone"), SettingsKey::callPreferences);
  // The encoding fails before anything is stored, so "phone" stays.
  settings->setValue(std::optional(Unwritable{}), SettingsKey::callPreferences);
  EXPECT_EQ(settings->value<std::string>(SettingsKey::callPreferences), "phone");

  settings->setList(std::optional(std::vector<Visit>{{"Ann", Date()}}),
                    SettingsKey::recentContacts);
  // For a list the same failure acts like storing nullopt: the old list goes too.
  settings->setList(std::optional(std::vector<Unwritable>{{}}), SettingsKey::recentContacts);
  EXPECT_EQ(stored(SettingsKey::recentContacts), std::nullopt);
}

TEST_F(SettingsControllerTest, SettingsSurviveARestart) {
  settings->setIsFirstRun(false);
  settings->setHideDashboard(true);
  settings->setList(std::optional(std::vector<Visit>{{"Ann", Date()}}),
                    SettingsKey::recentCandidates);
  // Both of the test's handles are released first, so the values below come from a suite opened
  // afresh on the file.
  settings.reset();
  suite.reset();

  SettingsController restarted(openSuite());
  // Compared with false itself, because nullopt would mean that the setting was lost.
  EXPECT_EQ(restarted.isFirstRun(), false);
  EXPECT_TRUE(restarted.hideDashboard());
  EXPECT_EQ(restarted.list<Visit>(SettingsKey::recentCandidates),
            (std::vector<Visit>{{"Ann", Date()}}));
}

TEST_F(SettingsControllerTest, ASignInOfAnotherUserClearsExactlyTheUserKeys) {
  // Writes 14 keys: five flags, the recent searches, five lists and three values.
  // lastLoggedInUserId, the fifteenth key, is left to the sign-in.
  auto fill = [&] {
    settings->setIsCorporate(true);
    settings->setIsFirstRun(false);
    settings->setIsBiometricsRegistered(true);
    settings->setIsBiometricsEnabled(false);
    settings->setHideDashboard(true);
    // Written straight to the suite, as a raw entry.
    suite->set(JSON("[]"), "recentSearches");
    for (SettingsKey key :
         {SettingsKey::recentCandidates, SettingsKey::recentContacts, SettingsKey::recentCompanies,
          SettingsKey::recentJobs, SettingsKey::recentAll}) {
      settings->setList(std::optional(std::vector<Visit>{{"Ann", Date()}}), key);
    }
    for (SettingsKey key :
         {SettingsKey::taskFilter, SettingsKey::callPreferences, SettingsKey::emailPreferences}) {
      // "set" isn't a readable task filter, but here it matters only whether the key is present.
      settings->setValue(std::optional<std::string>("set"), key);
    }
  };
  // The names come in the order in which the suite lists them; the comparison with four names
  // below relies on that order being alphabetical.
  auto storedKeys = [&] {
    std::vector<std::string> keys;
    for (const auto& [key, value] : suite->dictionaryRepresentation()) keys.push_back(key);
    return keys;
  };

  fill();
  settings->resetSettingsForNewUserIfNeeded(std::optional<SignedInUser>());  // no user: nothing
  EXPECT_EQ(storedKeys().size(), 14u);

  // The first sign-in on the device counts as a change of user.
  settings->resetSettingsForNewUserIfNeeded(std::optional(SignedInUser{{"Ann@Example.com"}}));
  // The address is stored in lower case, which is what lets the next sign-in, in other capitals,
  // count as the same user.
  EXPECT_EQ(settings->lastLoggedInUserId(), "ann@example.com");
  // The first sign-in cleared the user's keys, so they are written again before the next step.
  fill();
  settings->resetSettingsForNewUserIfNeeded(std::optional(SignedInUser{{"ANN@example.COM"}}));
  // The 14 filled keys and the remembered user: nothing was cleared.
  EXPECT_EQ(storedKeys().size(), 15u);

  settings->resetSettingsForNewUserIfNeeded(std::optional(SignedInUser{{"Bob@Example.com"}}));
  // Eleven of the 15 keys are gone; the four that stay describe the device or the last sign-in.
  EXPECT_EQ(storedKeys(), (std::vector<std::string>{"isBiometricsRegistered", "isCorporate",
                                                    "isFirstRun", "lastLoggedInUserId"}));
  EXPECT_EQ(settings->lastLoggedInUserId(), "bob@example.com");
  // fill stored false, so true shows that the key was cleared and the default applies again.
  // Registration, checked next, is kept.
  EXPECT_TRUE(settings->isBiometricsEnabled());
  EXPECT_TRUE(settings->isBiometricsRegistered());

  settings->clearSettings();  // nothing left to remove
  EXPECT_EQ(storedKeys().size(), 4u);
}

// A null suite is allowed: writes do nothing and reads give the defaults, so callers need no check
// of their own.
TEST(SettingsControllerWithoutSuite, ReadsDefaultsAndWritesNothing) {
  SettingsController settings(nullptr);
  settings.setHideDashboard(true);
  settings.setIsFirstRun(false);
  settings.setList(std::optional(std::vector<Visit>{}), SettingsKey::recentAll);
  settings.clearSettings();
  EXPECT_FALSE(settings.hideDashboard());
  EXPECT_EQ(settings.isFirstRun(), std::nullopt);
  EXPECT_EQ(settings.list<Visit>(SettingsKey::recentAll), std::nullopt);
}

TEST(SettingsKey, NamesEachKeyByItsCaseName) {
  // A new key has to be counted here, and the loop then checks that its name leads back to it.
  ASSERT_EQ(allSettingsKeys().size(), 15u);
  for (SettingsKey key : allSettingsKeys()) {
    SCOPED_TRACE(rawValue(key));
    EXPECT_EQ(settingsKey(rawValue(key)), key);
  }
  EXPECT_EQ(rawValue(SettingsKey::recentAll), "recentAll");
  // The lookup is case-sensitive.
  EXPECT_EQ(settingsKey("HideDashboard"), std::nullopt);
  EXPECT_EQ(settingsKey(""), std::nullopt);
}

}  // namespace
