#pragma once

#include <concepts>
#include <optional>
#include <ranges>
#include <string>
#include <tuple>
#include <vector>

#include "Platform/Foundation/CodingKey.h"
#include "Platform/Foundation/Date.h"
#include "VellomarMobile/Models/Candidates/Education.h"
#include "VellomarMobile/Models/Shared/ServiceDate.h"

// What a record of the service must offer to be read as a career update.
// The career-update selection set of the candidate detail query offers it
// as it is; the two dates are the service's date-time texts.
template <class Source>
concept CareerUpdateProtocol = requires(const Source& source) {
  { source.skillTags() } -> std::convertible_to<std::optional<std::vector<std::string>>>;
  { source.videoUrl() } -> std::convertible_to<std::string>;
  { source.seekingStatus() } -> std::convertible_to<std::string>;
  { source.lastInvitedAt() } -> std::convertible_to<std::optional<std::string>>;
  { source.seekingUpdatedAt() } -> std::convertible_to<std::optional<std::string>>;
  { *source.courses() } -> std::ranges::input_range;
  requires EducationProtocol<std::ranges::range_value_t<decltype(*source.courses())>>;
};

// What a candidate keeps up to date about their own career: skill keywords,
// a profile video, the job-search status and when it changed, when they
// were last invited, and their courses. Absent lists stay absent, empty ones
// empty.
//
// Coded with the field names as keys; "videoUrl" and "seekingStatus" are
// required, the others are written only when present and read back as none
// when missing or null, the dates in the coder's date form.
struct CareerUpdate {
  std::optional<std::vector<std::string>> skillTags{};
  // Empty when there is no video.
  std::string videoUrl{};
  std::string seekingStatus{};
  std::optional<Date> lastInvitedAt{};
  std::optional<Date> seekingUpdatedAt{};
  std::optional<std::vector<Education>> courses{};

  // The dates are read with `optionalServiceDate`.
  template <CareerUpdateProtocol Source>
  static CareerUpdate from(const Source& source) {
    CareerUpdate update{.skillTags = source.skillTags(),
                        .videoUrl = source.videoUrl(),
                        .seekingStatus = source.seekingStatus()};
    update.lastInvitedAt = optionalServiceDate(std::optional<std::string>(source.lastInvitedAt()));
    update.seekingUpdatedAt =
        optionalServiceDate(std::optional<std::string>(source.seekingUpdatedAt()));
    if (const auto& courses = source.courses()) {
      update.courses.emplace();
      for (const auto& course : *courses) update.courses->push_back(Education::from(course));
    }
    return update;
  }
  template <CareerUpdateProtocol Source>
  static std::optional<CareerUpdate> from(const std::optional<Source>& source) {
    if (!source) return std::nullopt;
    return from(*source);
  }

  // Whether there is anything to show: a tag, a video, a status, either
  // date or a course (a text of blanks counts).
  bool isHaveData() const;
  // The dates as short dates without time; empty without a date.
  std::string lastInvited() const;
  std::string lastUpdated() const;
  // The tags joined by ", ", in order; empty without tags.
  std::string keywords() const;

  static auto codingKeys() {
    return std::tuple{CodingKey{"skillTags", &CareerUpdate::skillTags},
                      CodingKey{"videoUrl", &CareerUpdate::videoUrl},
                      CodingKey{"seekingStatus", &CareerUpdate::seekingStatus},
                      CodingKey{"lastInvitedAt", &CareerUpdate::lastInvitedAt},
                      CodingKey{"seekingUpdatedAt", &CareerUpdate::seekingUpdatedAt},
                      CodingKey{"courses", &CareerUpdate::courses}};
  }
};
