#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

// One attribute value of a monitoring event.
using MonitoringAttributeValue = std::variant<bool, std::int64_t, double, std::string>;
using MonitoringAttributes = std::map<std::string, MonitoringAttributeValue>;

// An error as the monitoring service records it.
struct MonitoringError {
  std::string domain;
  std::int64_t code = 0;
  std::string localizedDescription;

  friend bool operator==(const MonitoringError&, const MonitoringError&) = default;
};

// The application-performance-monitoring agent: started once with the
// application token of the running environment, it records custom events
// and errors.
class MonitoringAgent {
 public:
  virtual ~MonitoringAgent() = default;
  virtual void start(const std::string& applicationToken) = 0;
  virtual void recordCustomEvent(const std::string& eventType,
                                 const MonitoringAttributes& attributes) = 0;
  virtual void recordError(const MonitoringError& error) = 0;
};

// Keeps everything recorded in memory, for tests.
class InMemoryMonitoringAgent : public MonitoringAgent {
 public:
  struct Event {
    std::string eventType;
    MonitoringAttributes attributes;
    friend bool operator==(const Event&, const Event&) = default;
  };

  void start(const std::string& applicationToken) override;
  void recordCustomEvent(const std::string& eventType,
                         const MonitoringAttributes& attributes) override;
  void recordError(const MonitoringError& error) override;

  // The token of the latest start; empty before any.
  std::string applicationToken() const;
  std::vector<Event> events() const;
  std::vector<MonitoringError> errors() const;

 private:
  mutable std::mutex mutex_;
  std::string applicationToken_;
  std::vector<Event> events_;
  std::vector<MonitoringError> errors_;
};

// Appends one JSON line per start, event and error to a log file (creating
// its folder), and keeps them in memory as well. The application token is
// never written to the file.
class FileMonitoringAgent final : public InMemoryMonitoringAgent {
 public:
  explicit FileMonitoringAgent(std::string path);

  // "monitoring.log" in the app's data folder.
  static std::string defaultLogPath();

  const std::string& path() const { return path_; }

  void start(const std::string& applicationToken) override;
  void recordCustomEvent(const std::string& eventType,
                         const MonitoringAttributes& attributes) override;
  void recordError(const MonitoringError& error) override;

 private:
  void append(const std::string& line);

  std::string path_;
  std::mutex fileMutex_;
};

// The app's access to the agent, in the agent library's own terms. The agent
// behind it is a FileMonitoringAgent at the default path unless replaced.
class NewRelic {
 public:
  static void startWithApplicationToken(const std::string& applicationToken);
  static void recordCustomEvent(const std::string& eventType,
                                const MonitoringAttributes& attributes);
  static void recordError(const MonitoringError& error);

  static std::shared_ptr<MonitoringAgent> agent();
  static void setAgent(std::shared_ptr<MonitoringAgent> agent);
};
