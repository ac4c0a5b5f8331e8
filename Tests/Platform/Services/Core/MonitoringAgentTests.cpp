/*
 * Checks that monitoring records reach a log file as JSON lines, and that the static NewRelic
 * calls pass to whichever agent is installed. The file test writes with one agent, lets it go out
 * of scope, appends with a second on the same path and then reads the file back, first as parsed
 * records and then as plain text.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/Services/MonitoringAgent.h"

namespace {

namespace fs = std::filesystem;

// Parses each line by itself, so a line that is not complete JSON throws and fails the test. A
// file that cannot be opened gives an empty list.
std::vector<nlohmann::json> lines(const fs::path& path) {
  std::vector<nlohmann::json> parsed;
  std::ifstream file(path);
  std::string line;
  while (std::getline(file, line)) parsed.push_back(nlohmann::json::parse(line));
  return parsed;
}

TEST(FileMonitoringAgent, AppendsOneJSONLinePerRecordAndNeverWritesTheToken) {
  fs::path folder = fs::temp_directory_path() / ("vellomar-monitoring-" + std::to_string(getpid()));
  // Neither folder exists yet, so the agent has to create them before it can write.
  fs::path path = folder / "nested" / "monitoring.log";
  {
    FileMonitoringAgent agent(path.string());
    agent.start("AA0123456789abcdef0123456789abcdef01234567-NRMA");
    agent.recordCustomEvent("login_success", {{"method", std::string("password")},
                                              {"debug", true},
                                              {"code", std::int64_t{401}},
                                              {"ratio", 0.5}});
    agent.recordError({"NetworkError", 3, "The request timed out."});
    EXPECT_EQ(agent.applicationToken(), "AA0123456789abcdef0123456789abcdef01234567-NRMA");
    // Only custom events are counted here; the start and the error are not among them.
    EXPECT_EQ(agent.events().size(), 1u);
  }
  FileMonitoringAgent reopened(path.string());
  reopened.recordCustomEvent("search", {});

  auto records = lines(path);
  // Start, event and error from the first agent plus one event from the second: reopening appends
  // and does not truncate.
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[0]["kind"], "start");
  EXPECT_EQ(records[1]["kind"], "event");
  EXPECT_EQ(records[1]["eventType"], "login_success");
  EXPECT_EQ(
      records[1]["attributes"],
      (nlohmann::json{{"method", "password"}, {"debug", true}, {"code", 401}, {"ratio", 0.5}}));
  EXPECT_EQ(records[2]["kind"], "error");
  EXPECT_EQ(records[2]["description"], "The request timed out.");
  // An event without attributes still carries an empty object, not null.
  EXPECT_EQ(records[3]["attributes"], nlohmann::json::object());
  for (const auto& record : records) EXPECT_TRUE(record.contains("time"));

  std::ifstream file(path);
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // Searches the raw text for the token's ending, so it would be found under any key of any
  // record.
  EXPECT_EQ(text.find("NRMA"), std::string::npos);
  fs::remove_all(folder);
}

TEST(NewRelic, ForwardsToTheInstalledAgent) {
  auto agent = std::make_shared<InMemoryMonitoringAgent>();
  NewRelic::setAgent(agent);
  NewRelic::startWithApplicationToken("token");
  NewRelic::recordCustomEvent("search", {{"method", std::string("all")}});
  NewRelic::recordError({"Domain", 1, "failed"});
  EXPECT_EQ(agent->applicationToken(), "token");
  EXPECT_EQ(
      agent->events(),
      (std::vector<InMemoryMonitoringAgent::Event>{{"search", {{"method", std::string("all")}}}}));
  EXPECT_EQ(agent->errors(), (std::vector<MonitoringError>{{"Domain", 1, "failed"}}));
  // The agent is held statically, so it is taken out again to keep later tests from recording into
  // it.
  NewRelic::setAgent(nullptr);
}

}  // namespace
