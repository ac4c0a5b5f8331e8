#include "VellomarMobile/Controllers/LoggingController.h"

#include <fcntl.h>
#include <syslog.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <iostream>

#include "Platform/Foundation/FileManager.h"
#include "VellomarMobile/Controllers/LogRedaction.h"

std::string description(LogLevel level) {
  switch (level) {
    case LogLevel::verbose:
      return "VRB";
    case LogLevel::debug:
      return "DBG";
    case LogLevel::info:
      return "INF";
    case LogLevel::warn:
      return "WRN";
    case LogLevel::fail:
      return "ERR";
  }
  return "DBG";
}

LogInfo::LogInfo(LogLevel level, std::string file, int line, int column, std::string function)
    : level(level),
      file(std::move(file)),
      line(line),
      column(column),
      function(std::move(function)) {}

LogInfo LogInfo::at(LogLevel level, const SourceLocation& location) {
  return LogInfo(level, location.file_name(), static_cast<int>(location.line()),
                 static_cast<int>(location.column()), location.function_name());
}

std::string LogWriter::format(const LogInfo& info, const std::string& message) const {
  return "[" + stampDescription(info.stamp) + "] [" + description(info.level) + "] [" + info.file +
         ":" + std::to_string(info.line) + "@" + std::to_string(info.column) + "] [" +
         info.function + "] " + message;
}

std::string LogWriter::stampDescription(Date date) {
  auto seconds = static_cast<std::time_t>(std::floor(date.timeIntervalSince1970()));
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[40];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S +0000", &utc);
  return text;
}

void NSLogger::write(const std::string& line) {
  syslog(LOG_NOTICE, "%s", line.c_str());
}

void ConsoleLogger::write(const std::string& line) {
  std::cout << line << std::endl;
}

FileLogger::FileLogger(LogLevel level, std::string fileName)
    : level_(level), fileName_(std::move(fileName)) {}

FileLogger::~FileLogger() {
  if (fileHandle_ >= 0) close(fileHandle_);
}

std::string FileLogger::path() const {
  std::filesystem::path file(fileName_ + ".log");
  if (file.is_relative()) file = FileManager::applicationDataDirectory() / file;
  return file.string();
}

void FileLogger::write(const std::string& line) {
  std::lock_guard lock(mutex_);
  if (fileHandle_ < 0) {
    fileHandle_ = open(path().c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fileHandle_ < 0) return;  // the line is dropped; the next one tries again
  }
  std::string text = line + "\n";
  std::size_t written = 0;
  while (written < text.size()) {
    ssize_t result = ::write(fileHandle_, text.data() + written, text.size() - written);
    if (result < 0) {
      if (errno == EINTR) continue;
      return;
    }
    written += static_cast<std::size_t>(result);
  }
}

void LoggingController::addLogger(std::shared_ptr<LogWriter> logger) {
  std::lock_guard lock(mutex_);
  loggers_.push_back(std::move(logger));
}

std::vector<std::shared_ptr<LogWriter>> LoggingController::loggers() {
  std::lock_guard lock(mutex_);
  return loggers_;
}

void LoggingController::verbose(const std::string& message, SourceLocation location) {
  log(LogInfo::at(LogLevel::verbose, location), message);
}

void LoggingController::debug(const std::string& message, SourceLocation location) {
  log(LogInfo::at(LogLevel::debug, location), message);
}

void LoggingController::info(const std::string& message, SourceLocation location) {
  log(LogInfo::at(LogLevel::info, location), message);
}

void LoggingController::warning(const std::string& message, SourceLocation location) {
  log(LogInfo::at(LogLevel::warn, location), message);
}

void LoggingController::failure(const std::string& message, SourceLocation location) {
  log(LogInfo::at(LogLevel::fail, location), message);
}

void LoggingController::log(const LogInfo& info, const std::string& message) {
  const std::string safeMessage = removingAuthorizationHeaders(message);
  std::vector<std::shared_ptr<LogWriter>> loggers;
  {
    std::lock_guard lock(mutex_);
    loggers = loggers_;
  }
  for (const auto& logger : loggers) {
    if (logger->level() < logLevel.get()) continue;
    logger->write(logger->format(info, safeMessage));
  }
}
