/*
 * Runs SearchRecentRecordsController with the app's real search records, to check what survives a
 * trip through the settings file. A test stores records in one withRecents call and looks at them
 * in a second, whose new controller has just the stored lists to start from. Between the two,
 * editStored can damage the stored JSON. The settings, the notification center and posted belong
 * to the fixture and so outlive each controller.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <any>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "VellomarMobile/Controllers/RecentRecordsController.h"
#include "VellomarMobile/Controllers/SettingsControllerCoding.h"

namespace {

namespace fs = std::filesystem;
using VellomarAPI::SearchRecordType;
using Json = nlohmann::json;

// The app's recent records over a settings store in a folder of the test's
// own.
class SearchRecentRecordsTest : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(folder);
    settings = std::make_shared<SettingsController>(
        std::make_shared<UserDefaults>("VellomarMobile", folder / "VellomarMobile.json"));
    center = NotificationCenter::make();
    observation = center->addObserver(
        updateRecentRecordsNotification, [this](const Notification& notification) {
          // The notification's object must hold a SearchRecordType; any other type makes the
          // any_cast throw.
          posted.push_back(std::any_cast<SearchRecordType>(notification.object));
        });
  }
  void TearDown() override { fs::remove_all(folder); }

  // Runs `body` with a controller made now; the controller's farewell line
  // is kept off the test's output.
  template <class Body>
  void withRecents(Body body) {
    // The capture starts before the controller exists and ends after the inner block has destroyed
    // it, so the line printed on destruction falls inside. A failed ASSERT in body returns from
    // body alone, so the capture is still ended.
    testing::internal::CaptureStdout();
    {
      auto recents = std::make_unique<SearchRecentRecordsController>(settings, 20, center);
      body(*recents);
    }
    testing::internal::GetCapturedStdout();
  }

  // Rewrites the stored list of the key with `change` applied to its JSON.
  void editStored(SettingsKey key, const std::function<void(Json&)>& change) {
    // The key must already hold a list, since the optional is dereferenced unchecked and the text
    // is parsed as JSON.
    Json list = Json::parse(*settings->value<std::string>(key));
    change(list);
    // The list goes back as a string value, the same form in which the settings keep lists: a text
    // that contains the JSON of the array.
    settings->setValue(std::optional<std::string>(list.dump()), key);
  }

  fs::path folder =
      fs::temp_directory_path() / ("vellomar-search-recents-" + std::to_string(getpid()) + "-" +
                                   testing::UnitTest::GetInstance()->current_test_info()->name());
  std::shared_ptr<SettingsController> settings;
  std::shared_ptr<NotificationCenter> center;
  std::unique_ptr<NotificationObservation> observation;
  std::vector<SearchRecordType> posted;
};

TEST_F(SearchRecentRecordsTest, KeepsKeysOfEachKindAndTheirRecordsInTheListOfAll) {
  withRecents([&](SearchRecentRecordsController& recents) {
    // Three stores with id 7: candidate Ann, job Chef, candidate Anne. Anne replaces Ann and moves
    // to the front, which leaves Anne and Chef in the mixed list and one candidate in its own
    // list, but three notifications.
    recents.storeRecentRecord(
        SearchCandidate::make(7, Status{"Active", true}, {.firstName = "Ann"}));
    recents.storeRecentRecord(SearchJob::make(7, std::nullopt, {.jobTitle = "Chef"}));
    recents.storeRecentRecord(SearchCandidate::make(7, std::nullopt, {.firstName = "Anne"}));
  });
  EXPECT_EQ(posted,
            (std::vector<SearchRecordType>{SearchRecordType::candidate, SearchRecordType::job,
                                           SearchRecordType::candidate}));
  // A second controller on the same settings, so what it shows was loaded and not left over in
  // memory.
  withRecents([&](SearchRecentRecordsController& recents) {
    // A candidate and a job that share an id are two records.
    const std::vector<SearchRecord> all =
        recents.recentAll.get().value_or(std::vector<SearchRecord>{});
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].entityType, SearchRecordType::candidate);
    EXPECT_EQ(all[0].givenName, "Anne");
    EXPECT_EQ(all[1].entityType, SearchRecordType::job);
    ASSERT_TRUE(recents.candidates.get());
    EXPECT_EQ(recents.candidates.get()->size(), 1u);
    EXPECT_EQ(recents.jobs.get()->front().jobTitle, "Chef");
  });
  // Names, addresses and numbers: the settings file is the user's alone.
  EXPECT_EQ(fs::status(folder / "VellomarMobile.json").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(SearchRecentRecordsTest, AStoredListWithOneUnreadableElementReadsAsAbsent) {
  withRecents([&](SearchRecentRecordsController& recents) {
    recents.storeRecentRecord(SearchJob::make(1, std::nullopt, {.jobTitle = "Chef"}));
    recents.storeRecentRecord(SearchJob::make(2, std::nullopt, {.jobTitle = "Cook"}));
    recents.storeRecentRecord(SearchContact::make(3, std::nullopt, {.firstName = "Cat"}));
  });
  // Newest first, the mixed list is contact 3, job 2, job 1, so this damages job 2. The job was
  // made without a currency code, yet its key has to be present for the list to read.
  editStored(SettingsKey::recentAll, [](Json& list) { list[1].erase("currencyCode"); });
  // The id becomes a text where a number is expected; it isn't converted.
  editStored(SettingsKey::recentJobs, [](Json& list) { list[0]["id"] = "2"; });

  withRecents([&](SearchRecentRecordsController& recents) {
    // One bad element costs its whole list, including the intact job 1, but the contacts, kept
    // under another key, still load.
    EXPECT_EQ(recents.recentAll.get(), std::nullopt);
    EXPECT_EQ(recents.jobs.get(), std::nullopt);
    ASSERT_TRUE(recents.contacts.get());
    EXPECT_EQ(recents.contacts.get()->front().firstName, "Cat");
    // The next record starts the lists afresh.
    recents.storeRecentRecord(SearchJob::make(4, std::nullopt));
    // The intact elements of the unreadable lists don't come back: job 4 stands alone in both.
    EXPECT_EQ(recents.recentAll.get()->size(), 1u);
    EXPECT_EQ(recents.jobs.get()->size(), 1u);
  });
}

}  // namespace
