/*
 * Turns a message and its call site into one text line and passes it to the registered writers.
 * The level methods build a LogInfo from the caller's source location, and log() strips
 * authorization headers, copies the writer list under the lock, then formats and writes with the
 * lock released. Function names come from plain text parsing of the compiler's signature, which
 * scans backwards because the parameter list and the name stand at its end. The file writer keeps
 * its own lock and opens its file on first use.
 */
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
  // Reached only by a value outside the enumerators, such as one cast from an integer.
  return "DBG";
}

LogInfo::LogInfo(LogLevel level, std::string file, int line, int column, std::string function)
    : level(level),
      file(std::move(file)),
      line(line),
      column(column),
      function(std::move(function)) {}

LogInfo LogInfo::at(LogLevel level, const SourceLocation& location) {
  return LogInfo(level, fileName(location.file_name()), static_cast<int>(location.line()),
                 static_cast<int>(location.column()), functionName(location.function_name()));
}

namespace {

// Where the bracketed group that ends just before `end` opens (its opening
// bracket), or npos when the brackets do not pair up.
std::size_t logInfoOpeningBracket(std::string_view text, std::size_t end, char opening,
                                  char closing) {
  int depth = 0;
  // The index is tested before it is decremented, so the unsigned counter stops at 0 instead of
  // wrapping. The character at `end` itself is not looked at.
  for (std::size_t at = end; at-- > 0;) {
    if (text[at] == closing) {
      // Going backwards, a closing bracket opens a level. In "f(g(int))" with end 9, depth is 1 at
      // index 8, 2 at 7, 1 again at 3 and 0 at 1, which is returned.
      ++depth;
    } else if (text[at] == opening && --depth == 0) {
      return at;
    }
  }
  return std::string_view::npos;
}

// The number of parameters in a parameter list's text ("" and "void": none).
int logInfoParameterCount(std::string_view parameters) {
  if (parameters.empty() || parameters == "void") return 0;
  // The first parameter has no comma before it, so the count starts at 1. Only commas outside
  // brackets add to it: "std::map<int, int>, int" gives 2.
  int count = 1;
  int depth = 0;
  for (char character : parameters) {
    if (character == '(' || character == '<' || character == '[') {
      ++depth;
    } else if (character == ')' || character == '>' || character == ']') {
      --depth;
    } else if (character == ',' && depth == 0) {
      ++count;
    }
  }
  return count;
}

}  // namespace

std::string LogInfo::functionName(std::string_view signature) {
  std::string_view text = signature;
  // Template arguments spelled out after the signature.
  if (const std::size_t with = text.rfind(" [with "); with != std::string_view::npos) {
    // Cut first, because a type in this tail may hold a ')', as in "[with T = int(char)]", which
    // the search below would take for the end of the parameter list.
    text = text.substr(0, with);
  }
  // A lambda logs as the function it is written in.
  for (std::size_t lambda; (lambda = text.rfind("::<lambda")) != std::string_view::npos;) {
    // Each pass cuts at the last marker, so nested lambdas unwind outwards: "void
    // A::run()::<lambda()>::<lambda()>" ends as "void A::run()".
    text = text.substr(0, lambda);
  }
  const std::size_t close = text.rfind(')');
  // Without a parameter list the text after the last colon is the name. With no colon, npos + 1
  // wraps to 0 and the whole text is kept.
  if (close == std::string_view::npos) return std::string(text.substr(text.rfind(':') + 1));
  const std::size_t open = logInfoOpeningBracket(text, close + 1, '(', ')');
  if (open == std::string_view::npos) return std::string(signature);
  // A function that returns a function pointer is written inside the
  // pointer's declarator: "void (* Table::handler(int))(double)".
  if (open > 0 && text[open - 1] == ')' && !text.substr(0, open).ends_with("operator()")) {
    // The ')' before the parameters closes the declarator here; the call operator is excluded
    // above because its own name ends in the same character.
    const std::size_t declarator = logInfoOpeningBracket(text, open, '(', ')');
    if (declarator == std::string_view::npos) return std::string(signature);
    // The length leaves out both declarator brackets, so the example above recurses on "*
    // Table::handler(int)" and gives "handler(_:)".
    return functionName(text.substr(declarator + 1, open - declarator - 2));
  }
  const int parameters = logInfoParameterCount(text.substr(open + 1, close - open - 1));

  // The name is the last part of the qualified name before the parameters;
  // an operator keeps its symbol.
  std::string_view name = text.substr(0, open);
  if (const std::size_t op = name.rfind("operator");
      op != std::string_view::npos && (op == 0 || name[op - 1] == ':' || name[op - 1] == ' ')) {
    // Taken before the bracket scan below, where the symbol of "operator<" or "operator>" would be
    // counted as a template bracket and upset the depth.
    name = name.substr(op);
  } else {
    std::size_t start = name.size();
    int depth = 0;
    while (start > 0) {
      const char character = name[start - 1];
      // Depth keeps the scan from stopping at a colon or space inside template arguments: "void
      // put<std::string>" yields "put<std::string>", not "string>".
      if (character == '>') ++depth;
      if (character == '<') --depth;
      if (depth == 0 && (character == ':' || character == ' ' || character == '*' ||
                         character == '&' || character == '(')) {
        break;
      }
      --start;
    }
    name = name.substr(start);
  }
  std::string result(name);
  result += '(';
  for (int parameter = 0; parameter < parameters; ++parameter) result += "_:";
  result += ')';
  return result;
}

std::string LogInfo::fileName(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string LogWriter::format(const LogInfo& info, const std::string& message) const {
  return "[" + stampDescription(info.stamp) + "] [" + description(info.level) + "] [" + info.file +
         ":" + std::to_string(info.line) + "@" + std::to_string(info.column) + "] [" +
         info.function + "] " + message;
}

std::string LogWriter::stampDescription(Date date) {
  // Floor keeps times before 1970 in the right second: -0.5 becomes -1 (23:59:59), where a bare
  // cast would give 0.
  auto seconds = static_cast<std::time_t>(std::floor(date.timeIntervalSince1970()));
  std::tm utc{};
  // Fills the caller's own struct, so threads that log at once do not share the static buffer of
  // gmtime.
  gmtime_r(&seconds, &utc);
  // A stamp with a four-digit year takes 25 characters and the terminator.
  char text[40];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S +0000", &utc);
  return text;
}

void NSLogger::write(const std::string& line) {
  // All lines go out at the same syslog priority; the message's level shows only in the tag inside
  // the line.
  syslog(LOG_NOTICE, "%s", line.c_str());
}

void ConsoleLogger::write(const std::string& line) {
  // std::endl flushes, so a line does not wait in the stream's buffer.
  std::cout << line << std::endl;
}

FileLogger::FileLogger(LogLevel level, std::string fileName)
    : level_(level), fileName_(std::move(fileName)) {}

FileLogger::~FileLogger() {
  if (fileHandle_ >= 0) close(fileHandle_);
}

std::string FileLogger::path() const {
  std::filesystem::path file(fileName_ + ".log");
  // An absolute name is used as it stands.
  if (file.is_relative()) file = FileManager::applicationDataDirectory() / file;
  return file.string();
}

void FileLogger::write(const std::string& line) {
  // Held through the open and the whole write loop, so the file is opened once and lines from
  // different threads do not mix.
  std::lock_guard lock(mutex_);
  if (fileHandle_ < 0) {
    // O_APPEND adds to what earlier runs left and moves each write to the current end of the file.
    // The mode counts only when the file is created.
    fileHandle_ = open(path().c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fileHandle_ < 0) return;  // the line is dropped; the next one tries again
  }
  std::string text = line + "\n";
  std::size_t written = 0;
  while (written < text.size()) {
    // The system call may take fewer bytes than offered, so the loop resumes at the offset: 60 of
    // 100 taken leaves 40 from offset 60. The `::` is needed because the member function hides the
    // global name.
    ssize_t result = ::write(fileHandle_, text.data() + written, text.size() - written);
    if (result < 0) {
      // A signal interrupted the call before any byte was written, so the same part is tried
      // again.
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
    // Copied so that no lock is held during output: a writer that logs or adds a writer would
    // otherwise block on this non-recursive mutex. The copied pointers also keep the writers alive
    // through the loop.
    loggers = loggers_;
  }
  for (const auto& logger : loggers) {
    // Compares the writer's level, not the message's: with logLevel at info, a debug writer is
    // skipped and a warn writer is used.
    if (logger->level() < logLevel.get()) continue;
    logger->write(logger->format(info, safeMessage));
  }
}
