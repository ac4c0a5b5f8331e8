#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Foundation/Bundle.h"
#include "Platform/Foundation/DateFormatter.h"
#include "Platform/Foundation/JSONCoding.h"
#include "VellomarMobile/Foundation/DateHelpers.h"
#include "VellomarMobile/Models/Shared/Recruiter.h"
#include "VellomarMobile/Models/User/CurrentUser.h"
#include "VellomarMobile/Models/User/PreviewData.h"
#include "VellomarMobile/Models/User/UserDashboard.h"

namespace {

TEST(PreviewDataTest, TheAppsSamplesLoad) {
  const std::optional<CurrentUser>& currentUser = CurrentUser::preview();
  ASSERT_TRUE(currentUser);
  EXPECT_EQ(currentUser->user.firstName, "Olivia");
  EXPECT_EQ(currentUser->user.organizationRole, VellomarAPI::OrganizationRole::agency);
  EXPECT_EQ(currentUser->supportCenters.size(), 3u);
  EXPECT_FALSE(currentUser->getAttachmentCategories(VellomarAPI::SearchRecordType::job).empty());

  const std::optional<UserDashboard>& dashboard = UserDashboard::preview();
  ASSERT_TRUE(dashboard);
  EXPECT_EQ(dashboard->openJobs.quantity, 12);
  EXPECT_EQ(dashboard->revenueByDateRange.amount, 48250.5);

  const auto recruiters = loadPreviewData<Recruiters>("PreviewRecruiters", datedPreviewDecoder());
  ASSERT_TRUE(recruiters);
  EXPECT_FALSE(recruiters->data.empty());
}

TEST(PreviewDataTest, AssigningReplacesTheSample) {
  const std::optional<UserDashboard> sample = UserDashboard::preview();
  UserDashboard::preview() = UserDashboard::empty();
  EXPECT_EQ(UserDashboard::preview()->openJobs.quantity, 0);
  UserDashboard::preview() = std::nullopt;
  EXPECT_FALSE(UserDashboard::preview());
  UserDashboard::preview() = sample;
}

// A bundle of the test's own, with sample resources written by the test.
class PreviewBundleTest : public testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(folder_ / "SampleData");
    bundle_ = Bundle::atPath(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  void write(const std::string& name, const std::string& text) {
    std::ofstream(folder_ / "SampleData" / (name + ".json")) << text;
  }

  // What loading printed, and the result.
  template <class Wrapper>
  std::pair<std::string, std::optional<Wrapper>> load(const std::string& name) {
    testing::internal::CaptureStdout();
    std::optional<Wrapper> value = loadPreviewData<Wrapper>(name, JSONDecoder(), *bundle_);
    return {testing::internal::GetCapturedStdout(), std::move(value)};
  }

  std::filesystem::path folder_ =
      std::filesystem::temp_directory_path() / ("preview-data-" + std::to_string(::getpid()));
  std::shared_ptr<Bundle> bundle_;
};

TEST_F(PreviewBundleTest, AMissingResourceGivesNoneQuietly) {
  auto [printed, value] = load<Recruiters>("PreviewJobs");
  EXPECT_FALSE(value);
  EXPECT_EQ(printed, "");
}

TEST_F(PreviewBundleTest, AnUnreadableResourceGivesNoneAndSaysWhyOnOneLine) {
  write("PreviewRecruiters", "not JSON");
  write("PreviewUserDashboard", R"({"data": {"revenueByDateRange": {"amount": 1}}})");
  write("PreviewCurrentUser", R"({"data": {"currentUser": {"user": {}}}})");

  // One line, naming what went wrong.
  auto expectOneLineAbout = [](const std::string& printed, const std::string& subject) {
    EXPECT_NE(printed.find(subject), std::string::npos) << printed;
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
    EXPECT_TRUE(printed.ends_with('\n')) << printed;
  };

  auto [notJSON, recruiters] = load<Recruiters>("PreviewRecruiters");
  EXPECT_FALSE(recruiters);
  expectOneLineAbout(notJSON, "not valid JSON");

  auto [missingLevel, dashboards] = load<UserDashboards>("PreviewUserDashboard");
  EXPECT_FALSE(dashboards);
  expectOneLineAbout(missingLevel, "data.dashboard");

  auto [incomplete, response] = load<CurrentUserResponse>("PreviewCurrentUser");
  EXPECT_FALSE(response);
  expectOneLineAbout(incomplete, "data.currentUser.user");
}

TEST_F(PreviewBundleTest, AnEmptyListIsAList) {
  write("PreviewRecruiters", R"({"data": []})");
  auto [printed, recruiters] = load<Recruiters>("PreviewRecruiters");
  ASSERT_TRUE(recruiters);
  EXPECT_TRUE(recruiters->data.empty());
  EXPECT_EQ(printed, "");
}

// The sample lists feed the design-time search results, recent records and
// record screens, each through its own record form.
nlohmann::json sampleList(const std::string& name) {
  std::optional<URL> url = Bundle::main()->url(name, "json", previewDataFolder);
  if (!url) return nullptr;
  return nlohmann::json::parse(std::ifstream(url->path())).at("data");
}

bool hasKind(const nlohmann::json& record, const std::string& key, nlohmann::json::value_t kind) {
  auto value = record.find(key);
  if (value == record.end()) return false;
  if (kind == nlohmann::json::value_t::number_float) return value->is_number();
  return value->type() == kind;
}

TEST(SampleResourcesTest, ListsHoldTheRecordFormsTheirReadersNeed) {
  using Kind = nlohmann::json::value_t;
  const std::vector<std::pair<std::string, Kind>> searchForm = {
      {"id", Kind::number_unsigned},     {"firstname", Kind::string},
      {"lastname", Kind::string},        {"salutation", Kind::string},
      {"jobtitle", Kind::string},        {"companyname", Kind::string},
      {"emailaddress", Kind::string},    {"mobile", Kind::string},
      {"phone", Kind::string},           {"avatarurl", Kind::string},
      {"resumeUrl", Kind::string},       {"city", Kind::string},
      {"state", Kind::string},           {"country", Kind::string},
      {"isStatusActive", Kind::boolean}, {"status", Kind::string}};
  const std::vector<std::pair<std::string, Kind>> candidateForm = {
      {"firstName", Kind::string},
      {"lastName", Kind::string},
      {"jobTitle", Kind::string},
      {"employerName", Kind::string},
      {"email", Kind::string},
      {"avatarUrl", Kind::string},
      {"rating", Kind::string},
      {"emergencyContact", Kind::object},
      {"workType", Kind::string},
      {"currentSalary", Kind::number_float},
      {"currentSalaryFrequency", Kind::string},
      {"summary", Kind::string},
      {"source", Kind::string},
      {"isContact", Kind::boolean},
      {"suitability", Kind::object},
      {"careerUpdate", Kind::object}};

  // The design-time recent records read fixed positions up to these.
  const std::pair<const char*, std::size_t> lists[] = {{"PreviewCandidates", 101},
                                                       {"PreviewContacts", 181},
                                                       {"PreviewCompanies", 101},
                                                       {"PreviewJobs", 1}};
  for (const auto& [name, least] : lists) {
    const nlohmann::json records = sampleList(name);
    ASSERT_TRUE(records.is_array()) << name;
    EXPECT_GE(records.size(), least) << name;
    for (const nlohmann::json& record : records) {
      for (const auto& [key, kind] : searchForm) {
        EXPECT_TRUE(hasKind(record, key, kind)) << name << " " << record["id"] << " " << key;
      }
    }
  }

  for (const nlohmann::json& candidate : sampleList("PreviewCandidates")) {
    for (const auto& [key, kind] : candidateForm) {
      EXPECT_TRUE(hasKind(candidate, key, kind)) << candidate["id"] << " " << key;
    }
    EXPECT_TRUE(candidate["careerUpdate"].contains("seekingStatus"));
    EXPECT_TRUE(candidate["suitability"]["preferences"].is_array());
    if (candidate.contains("dateOfBirth")) {
      EXPECT_TRUE(iso8601WithTimezoneFormatter()->date(candidate["dateOfBirth"].get<std::string>()))
          << candidate["dateOfBirth"];
    }
  }
}

}  // namespace
