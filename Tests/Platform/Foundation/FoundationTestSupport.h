#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "Platform/Foundation/Calendar.h"
#include "Platform/Foundation/DateComponents.h"
#include "Platform/Foundation/TimeZone.h"

// A calendar pinned to a zone and a locale, whatever the machine's.
inline Calendar pinnedCalendar(const char* zone, const char* locale) {
  Calendar calendar(Calendar::Identifier::gregorian);
  calendar.setTimeZone(*TimeZone::fromIdentifier(zone));
  calendar.setLocale(Locale(locale));
  return calendar;
}

// The instant of a wall-clock time in the calendar's zone.
inline Date wallClock(const Calendar& calendar, int year, int month, int day, int hour = 0,
                      int minute = 0, int second = 0) {
  return *calendar.dateFrom(DateComponents{
      .year = year, .month = month, .day = day, .hour = hour, .minute = minute, .second = second});
}

// A fresh folder that is removed again with the object; optionally set as
// an environment variable for the object's lifetime.
class ScratchFolder {
 public:
  explicit ScratchFolder(const char* variable = nullptr) : variable_(variable) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "foundation-test-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
    if (variable_ != nullptr) {
      if (const char* old = std::getenv(variable_)) previous_ = old;
      setenv(variable_, path_.c_str(), 1);
    }
  }
  ~ScratchFolder() {
    if (variable_ != nullptr) {
      if (previous_) {
        setenv(variable_, previous_->c_str(), 1);
      } else {
        unsetenv(variable_);
      }
    }
    std::error_code error;
    std::filesystem::remove_all(path_, error);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  const char* variable_;
  std::optional<std::string> previous_;
  std::filesystem::path path_;
};
