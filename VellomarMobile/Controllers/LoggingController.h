#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Foundation/Date.h"
#include "Platform/Reactive/Published.h"
#include "VellomarMobile/Foundation/SourceLocation.h"

// How important a message is, lowest first.
enum class LogLevel { verbose, debug, info, warn, fail };

// The three-letter tag written into every line: "VRB", "DBG", "INF", "WRN", "ERR".
std::string description(LogLevel level);

// Where a message comes from. The stamp is the moment the info is made.
struct LogInfo {
  LogLevel level = LogLevel::debug;
  Date stamp = Date::now();
  std::string file;
  int line = 0;
  int column = 0;
  std::string function;

  LogInfo(LogLevel level, std::string file, int line, int column, std::string function);
  // The caller's own position: its source file's name (no folders) and its
  // function's name.
  static LogInfo at(LogLevel level, const SourceLocation& location);

  // The name of the function a compiler's signature text names, with a "_:"
  // per parameter: "void Cache::store(const Key&, int) const" gives
  // "store(_:_:)". Inside a lambda it is the function the lambda is in.
  static std::string functionName(std::string_view signature);
  // The last component of a path.
  static std::string fileName(std::string_view path);
};

// One log output.
class LogWriter {
 public:
  virtual ~LogWriter() = default;

  virtual LogLevel level() const = 0;
  virtual void write(const std::string& line) = 0;

  // "[stamp] [tag] [file:line@column] [function] message", the stamp in UTC
  // ("2024-03-05 14:07:09 +0000"); no line break.
  std::string format(const LogInfo& info, const std::string& message) const;
  // The standard description of a date: UTC, to the second.
  static std::string stampDescription(Date date);
};

// The system log (syslog), which keeps format characters in a message as they are.
class NSLogger final : public LogWriter {
 public:
  explicit NSLogger(LogLevel level) : level_(level) {}
  LogLevel level() const override { return level_; }
  void write(const std::string& line) override;

 private:
  LogLevel level_;
};

// Standard output, one line per message.
class ConsoleLogger final : public LogWriter {
 public:
  explicit ConsoleLogger(LogLevel level) : level_(level) {}
  LogLevel level() const override { return level_; }
  void write(const std::string& line) override;

 private:
  LogLevel level_;
};

// Appends lines to the file named by `fileName` with ".log" appended; a
// relative name lies in the app's data folder. The file is created (readable
// by its owner only) and opened on the first line. The app registers none.
class FileLogger final : public LogWriter {
 public:
  FileLogger(LogLevel level, std::string fileName);
  ~FileLogger() override;

  LogLevel level() const override { return level_; }
  void write(const std::string& line) override;
  // The file written to.
  std::string path() const;

 private:
  LogLevel level_;
  std::string fileName_;
  std::mutex mutex_;
  int fileHandle_ = -1;
};

// The app's log: stamps every message with the time, its level and the
// caller's position and hands one line to each registered writer whose level
// is at or above the controller's. HTTP Authorization headers are taken out
// of every message first.
class LoggingController : public ObservableObject {
 public:
  Published<LogLevel> logLevel{this, LogLevel::debug};

  LoggingController() = default;
  LoggingController(const LoggingController&) = delete;
  LoggingController& operator=(const LoggingController&) = delete;

  // Appends a writer; there is no duplicate check and no removal.
  virtual void addLogger(std::shared_ptr<LogWriter> logger);
  // The writers, in the order they were added.
  std::vector<std::shared_ptr<LogWriter>> loggers();

  virtual void verbose(const std::string& message,
                       SourceLocation location = SourceLocation::current());
  virtual void debug(const std::string& message,
                     SourceLocation location = SourceLocation::current());
  virtual void info(const std::string& message,
                    SourceLocation location = SourceLocation::current());
  virtual void warning(const std::string& message,
                       SourceLocation location = SourceLocation::current());
  virtual void failure(const std::string& message,
                       SourceLocation location = SourceLocation::current());

  // Hands one message with its origin to the active writers.
  virtual void log(const LogInfo& info, const std::string& message);

 private:
  std::mutex mutex_;
  std::vector<std::shared_ptr<LogWriter>> loggers_;
};
