/*
 * Runs RecentRecordsController over four small key types instead of the app's own records, with a
 * real settings file in a temporary folder. Records supplies the types and the functions that give
 * a record's id, kind and summary. A stored record goes to the front of its kind's list and of the
 * mixed list, then can be read back through the shared SettingsController, and the notification
 * ends up in posted. Controllers are made by makeRecents and released by TearDownRecents, strictly
 * in pairs, because the two share one capture of standard output.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <any>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "VellomarMobile/Controllers/RecentRecordsController.h"
#include "VellomarMobile/Controllers/SettingsControllerCoding.h"

namespace {

namespace fs = std::filesystem;

// The order of the kinds is also their index into kindNames; entityType and searchItem cast
// between the two.
enum class Kind { candidate, contact, company, job };

// A record key of one kind: an id and a name.
template <Kind kind>
struct Key {
  std::int64_t id = 0;
  std::string name;
  // Pairs the JSON member names with the fields they fill, which is what lets settings->list write
  // and read vectors of this type.
  static auto codingKeys() {
    return std::tuple{CodingKey{"id", &Key::id}, CodingKey{"name", &Key::name}};
  }
  friend bool operator==(const Key&, const Key&) = default;
};

// The entry of the mixed list. It carries its kind as text because one vector has to hold records
// of all four kinds.
struct Summary {
  std::string entityType;
  std::int64_t entityId = 0;
  std::string name;
  static auto codingKeys() {
    return std::tuple{CodingKey{"entityType", &Summary::entityType},
                      CodingKey{"entityId", &Summary::entityId}, CodingKey{"name", &Summary::name}};
  }
  friend bool operator==(const Summary&, const Summary&) = default;
};

// Must stay in the order of Kind: searchItem turns Kind::job, value 3, into "JOB" through this
// array.
const char* const kindNames[] = {"CANDIDATE", "CONTACT", "COMPANY", "JOB"};

// The template argument of RecentRecordsController, which stores whatever types are named here and
// asks these functions for ids, kinds and summaries.
struct Records {
  using RecordType = Kind;
  using Candidate = Key<Kind::candidate>;
  using Contact = Key<Kind::contact>;
  using Company = Key<Kind::company>;
  using Job = Key<Kind::job>;
  using Summary = ::Summary;

  template <Kind kind>
  static std::int64_t entityId(const Key<kind>& key) {
    return key.id;
  }
  // The kind comes from the key's type alone, so the argument needs no name.
  template <Kind kind>
  static Kind entityType(const Key<kind>&) {
    return kind;
  }
  static std::int64_t entityId(const Summary& summary) { return summary.entityId; }
  // Finds the kind by its text: "COMPANY" matches at i = 2 and becomes Kind::company. A text that
  // matches none of the four names counts as a candidate.
  static Kind entityType(const Summary& summary) {
    for (int i = 0; i < 4; ++i) {
      if (summary.entityType == kindNames[i]) return static_cast<Kind>(i);
    }
    return Kind::candidate;
  }
  // Builds the mixed-list entry of a key: Key<Kind::job>{9, "Chef"} becomes {"JOB", 9, "Chef"}.
  template <Kind kind>
  static Summary searchItem(const Key<kind>& key) {
    return {kindNames[static_cast<int>(kind)], key.id, key.name};
  }
};

using Recents = RecentRecordsController<Records>;
using Candidate = Records::Candidate;
using Contact = Records::Contact;
using Job = Records::Job;

class RecentRecordsControllerTest : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(folder);
    settings = std::make_shared<SettingsController>(
        std::make_shared<UserDefaults>("VellomarMobile", folder / "VellomarMobile.json"));
    center = NotificationCenter::make();
    // The observer is in place before a test makes its controller, so no notification is missed.
    // The any_cast throws if a notification carries anything but a Kind.
    observation = center->addObserver(updateRecentRecordsNotification,
                                      [this](const Notification& notification) {
                                        posted.push_back(std::any_cast<Kind>(notification.object));
                                      });
  }
  void TearDown() override { fs::remove_all(folder); }

  // GoogleTest allows one capture of standard output at a time, so a second controller can be made
  // only after TearDownRecents has ended the first one's capture.
  std::unique_ptr<Recents> makeRecents(std::int64_t maxRecords = 20) {
    testing::internal::CaptureStdout();  // the farewell line of a released controller
    return std::make_unique<Recents>(settings, maxRecords, center);
  }
  // The controller is released before the capture is read, since the expected line is printed by
  // its destruction.
  void TearDownRecents(std::unique_ptr<Recents>& recents) {
    recents.reset();
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Kill RecentRecordsController\n"),
              std::string::npos);
  }

  // An absent list gives an empty result, so use this where the difference between absent and
  // empty doesn't matter.
  static std::vector<std::int64_t> ids(const std::optional<std::vector<Summary>>& list) {
    std::vector<std::int64_t> result;
    for (const Summary& summary : list.value_or(std::vector<Summary>{}))
      result.push_back(summary.entityId);
    return result;
  }

  // The process id and test name keep test processes that run side by side out of each other's
  // settings file.
  fs::path folder =
      fs::temp_directory_path() / ("vellomar-recents-" + std::to_string(getpid()) + "-" +
                                   testing::UnitTest::GetInstance()->current_test_info()->name());
  std::shared_ptr<SettingsController> settings;
  std::shared_ptr<NotificationCenter> center;
  std::unique_ptr<NotificationObservation> observation;
  std::vector<Kind> posted;
};

TEST_F(RecentRecordsControllerTest, StoresTheFirstRecordInItsListAndTheListOfAllAndTellsTheApp) {
  auto recents = makeRecents();
  EXPECT_EQ(recents->candidates.get(), std::nullopt);
  EXPECT_EQ(recents->recentAll.get(), std::nullopt);

  std::vector<std::string> order;
  // dropFirst skips the value that arrives on subscribing, so order records the changes made by
  // the store below.
  auto watchAll =
      recents->recentAll.publisher().dropFirst().sink([&](const auto&) { order.push_back("all"); });
  auto watchCandidates = recents->candidates.publisher().dropFirst().sink(
      [&](const auto&) { order.push_back("candidates"); });
  recents->storeRecentRecord(Candidate{7, "Ann"});

  EXPECT_EQ(recents->candidates.get(), (std::vector<Candidate>{{7, "Ann"}}));
  EXPECT_EQ(recents->recentAll.get(), (std::vector<Summary>{{"CANDIDATE", 7, "Ann"}}));
  EXPECT_EQ(settings->list<Candidate>(SettingsKey::recentCandidates),
            (std::vector<Candidate>{{7, "Ann"}}));
  EXPECT_EQ(settings->list<Summary>(SettingsKey::recentAll),
            (std::vector<Summary>{{"CANDIDATE", 7, "Ann"}}));
  // The mixed list is published before the list of the kind.
  EXPECT_EQ(order, (std::vector<std::string>{"all", "candidates"}));
  EXPECT_EQ(posted, std::vector<Kind>{Kind::candidate});
  TearDownRecents(recents);
}

TEST_F(RecentRecordsControllerTest, OpeningARecordAgainMovesItToTheFrontWithItsNewContents) {
  auto recents = makeRecents();
  recents->storeRecentRecord(Candidate{7, "Ann"});
  recents->storeRecentRecord(Candidate{8, "Bob"});
  // Id 7 returns under another name. The old entry is found by id, not by equality, so the lists
  // become 7, 8 rather than 7, 8, 7.
  recents->storeRecentRecord(Candidate{7, "Ann Smith"});
  EXPECT_EQ(recents->candidates.get(), (std::vector<Candidate>{{7, "Ann Smith"}, {8, "Bob"}}));
  EXPECT_EQ(ids(recents->recentAll.get()), (std::vector<std::int64_t>{7, 8}));
  EXPECT_EQ(recents->recentAll.get()->front().name, "Ann Smith");
  TearDownRecents(recents);
}

TEST_F(RecentRecordsControllerTest, KeepsAtMostTheCapPerKindAndForAllKindsTogether) {
  auto recents = makeRecents();
  // Twenty-one jobs against a cap of 20 push out job 1 and leave 21 down to 2. The contact then
  // takes a place in the mixed list only, which drops job 2 and ends at job 3.
  for (std::int64_t id = 1; id <= 21; ++id) recents->storeRecentRecord(Job{id, "job"});
  recents->storeRecentRecord(Contact{100, "Cat"});
  ASSERT_EQ(recents->jobs.get()->size(), 20u);
  EXPECT_EQ(recents->jobs.get()->front().id, 21);
  EXPECT_EQ(recents->jobs.get()->back().id, 2);
  ASSERT_EQ(recents->recentAll.get()->size(), 20u);
  EXPECT_EQ(ids(recents->recentAll.get()).front(), 100);
  EXPECT_EQ(ids(recents->recentAll.get()).back(), 3);
  EXPECT_EQ(settings->list<Job>(SettingsKey::recentJobs)->size(), 20u);
  // 21 jobs and one contact: one notification per stored record, none for the records pushed out.
  EXPECT_EQ(posted.size(), 22u);
  TearDownRecents(recents);

  // With a cap of zero, storing leaves an empty list rather than an absent one, and replaces the
  // 20 jobs saved above.
  auto none = makeRecents(0);
  none->storeRecentRecord(Job{1, "job"});
  EXPECT_EQ(settings->list<Job>(SettingsKey::recentJobs), std::vector<Job>{});
  EXPECT_EQ(settings->list<Summary>(SettingsKey::recentAll), std::vector<Summary>{});
  TearDownRecents(none);
}

// In the mixed list a record is identified by kind and id together, so two entries with id 7 can
// stand side by side.
TEST_F(RecentRecordsControllerTest, AContactDoesNotEvictACandidateThatOnlySharesItsId) {
  auto recents = makeRecents();
  recents->storeRecentRecord(Candidate{7, "Ann"});
  recents->storeRecentRecord(Contact{7, "Cat"});
  EXPECT_EQ(recents->recentAll.get(),
            (std::vector<Summary>{{"CONTACT", 7, "Cat"}, {"CANDIDATE", 7, "Ann"}}));
  EXPECT_EQ(recents->candidates.get(), (std::vector<Candidate>{{7, "Ann"}}));
  EXPECT_EQ(recents->contacts.get(), (std::vector<Contact>{{7, "Cat"}}));
  EXPECT_EQ(posted, (std::vector<Kind>{Kind::candidate, Kind::contact}));
  TearDownRecents(recents);
}

TEST_F(RecentRecordsControllerTest, LoadsWhatTheSettingsHoldAndForgetsWhatNoLongerReads) {
  auto recents = makeRecents();
  recents->storeRecentRecord(Candidate{7, "Ann"});
  recents->storeRecentRecord(Job{9, "Chef"});
  TearDownRecents(recents);

  // Valid JSON, but its element has none of the members of Summary, so the list can't be decoded.
  // The new controller then drops the stored text as well, while the lists of candidates and jobs
  // load as usual.
  settings->setValue(std::optional<std::string>("[{\"broken\":true}]"), SettingsKey::recentAll);
  auto restarted = makeRecents();
  EXPECT_EQ(restarted->candidates.get(), (std::vector<Candidate>{{7, "Ann"}}));
  EXPECT_EQ(restarted->jobs.get(), (std::vector<Job>{{9, "Chef"}}));
  EXPECT_EQ(restarted->contacts.get(), std::nullopt);
  EXPECT_EQ(restarted->recentAll.get(), std::nullopt);
  EXPECT_EQ(settings->value<std::string>(SettingsKey::recentAll), std::nullopt);  // removed

  // Another user signs in: the store is cleared and the lists reloaded.
  settings->resetSettingsForNewUserIfNeeded(std::string_view("bob@example.com"));
  restarted->updateRecentRecords();
  EXPECT_EQ(restarted->candidates.get(), std::nullopt);
  EXPECT_EQ(restarted->jobs.get(), std::nullopt);
  TearDownRecents(restarted);
}

// Assigning to a list is enough to save it, without storeRecentRecord; assigning nullopt removes
// the key from the settings.
TEST_F(RecentRecordsControllerTest, EveryAssignmentIsWrittenToTheSettings) {
  auto recents = makeRecents();
  recents->jobs = std::vector<Job>{{1, "Chef"}};
  EXPECT_EQ(settings->list<Job>(SettingsKey::recentJobs), (std::vector<Job>{{1, "Chef"}}));
  recents->jobs = std::nullopt;
  EXPECT_EQ(settings->value<std::string>(SettingsKey::recentJobs), std::nullopt);
  TearDownRecents(recents);
}

}  // namespace
