/*
 * Records monitoring events and errors in memory and, for the file agent, also as JSON lines in a
 * log. The static functions at the end forward to one installed agent, creating a file agent when
 * there is none. The file agent first calls its in-memory base, then builds a line and appends it.
 * Memory and file have separate mutexes that are never held together, and a third guards the
 * installed agent.
 */
#include "Platform/Services/MonitoringAgent.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "Platform/Foundation/FileManager.h"

namespace {

std::string utcTimestamp() {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  // The reentrant form fills a local struct, so threads recording at once don't share a result.
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

nlohmann::json jsonOf(const MonitoringAttributes& attributes) {
  // Starting from an explicit object makes empty attributes print as {} rather than null.
  nlohmann::json object = nlohmann::json::object();
  for (const auto& attribute : attributes) {
    // The visit stores the alternative held, so each value keeps its JSON type: true stays a
    // boolean and the string "3" stays quoted.
    std::visit([&](const auto& v) { object[attribute.first] = v; }, attribute.second);
  }
  return object;
}

}  // namespace

void InMemoryMonitoringAgent::start(const std::string& applicationToken) {
  std::lock_guard lock(mutex_);
  applicationToken_ = applicationToken;
}

void InMemoryMonitoringAgent::recordCustomEvent(const std::string& eventType,
                                                const MonitoringAttributes& attributes) {
  std::lock_guard lock(mutex_);
  events_.push_back({eventType, attributes});
}

void InMemoryMonitoringAgent::recordError(const MonitoringError& error) {
  std::lock_guard lock(mutex_);
  errors_.push_back(error);
}

std::string InMemoryMonitoringAgent::applicationToken() const {
  std::lock_guard lock(mutex_);
  return applicationToken_;
}

std::vector<InMemoryMonitoringAgent::Event> InMemoryMonitoringAgent::events() const {
  std::lock_guard lock(mutex_);
  return events_;
}

std::vector<MonitoringError> InMemoryMonitoringAgent::errors() const {
  std::lock_guard lock(mutex_);
  return errors_;
}

FileMonitoringAgent::FileMonitoringAgent(std::string path) : path_(std::move(path)) {}

std::string FileMonitoringAgent::defaultLogPath() {
  return (FileManager::applicationDataDirectory() / "monitoring.log").string();
}

void FileMonitoringAgent::start(const std::string& applicationToken) {
  InMemoryMonitoringAgent::start(applicationToken);
  // A braced list of pairs that each begin with a string becomes a JSON object, not an array.
  append(nlohmann::json{{"time", utcTimestamp()}, {"kind", "start"}}.dump());
}

void FileMonitoringAgent::recordCustomEvent(const std::string& eventType,
                                            const MonitoringAttributes& attributes) {
  InMemoryMonitoringAgent::recordCustomEvent(eventType, attributes);
  append(nlohmann::json{{"time", utcTimestamp()},
                        {"kind", "event"},
                        {"eventType", eventType},
                        {"attributes", jsonOf(attributes)}}
             .dump());
}

void FileMonitoringAgent::recordError(const MonitoringError& error) {
  InMemoryMonitoringAgent::recordError(error);
  append(nlohmann::json{{"time", utcTimestamp()},
                        {"kind", "error"},
                        {"domain", error.domain},
                        {"code", error.code},
                        {"description", error.localizedDescription}}
             .dump());
}

void FileMonitoringAgent::append(const std::string& line) {
  std::lock_guard lock(fileMutex_);
  std::error_code ignored;
  // A failure here is not reported, and the stream doesn't throw by default either, so logging
  // trouble never stops the caller; the entry is still in memory.
  std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ignored);
  // Declared after the lock, so the file is flushed and closed before another thread can append.
  std::ofstream file(path_, std::ios::app);
  file << line << '\n';
}

namespace {

std::mutex agentMutex;
std::shared_ptr<MonitoringAgent>& installedAgent() {
  static std::shared_ptr<MonitoringAgent> agent;
  return agent;
}

}  // namespace

std::shared_ptr<MonitoringAgent> NewRelic::agent() {
  std::lock_guard lock(agentMutex);
  auto& agent = installedAgent();
  // Made under the lock, so simultaneous first callers get the same agent.
  if (!agent) agent = std::make_shared<FileMonitoringAgent>(FileMonitoringAgent::defaultLogPath());
  return agent;
}

void NewRelic::setAgent(std::shared_ptr<MonitoringAgent> agent) {
  std::lock_guard lock(agentMutex);
  // Installing null makes the next agent() call create a default file agent.
  installedAgent() = std::move(agent);
}

void NewRelic::startWithApplicationToken(const std::string& applicationToken) {
  // The lock is released once agent() returns; the shared pointer keeps the agent alive through
  // the call even if another thread replaces it.
  agent()->start(applicationToken);
}

void NewRelic::recordCustomEvent(const std::string& eventType,
                                 const MonitoringAttributes& attributes) {
  agent()->recordCustomEvent(eventType, attributes);
}

void NewRelic::recordError(const MonitoringError& error) {
  agent()->recordError(error);
}
