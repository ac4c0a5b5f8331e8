#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <tuple>

#include "Platform/Foundation/CodingKey.h"
#include "Platform/Foundation/Date.h"
#include "VellomarMobile/Models/Shared/ServiceDate.h"

// What a record of the service must offer to be read as a course. The
// course selection set of the candidate detail query's career update offers
// it as it is; the completion date is the service's date-time text.
template <class Source>
concept EducationProtocol = requires(const Source& source) {
  { source.institution() } -> std::convertible_to<std::string>;
  { source.courseTitle() } -> std::convertible_to<std::string>;
  { source.completionDate() } -> std::convertible_to<std::optional<std::string>>;
  { source.dateType() } -> std::convertible_to<std::string>;
};

// One course a candidate took. Coded as {"institution", "courseTitle",
// "completionDate", "dateType"}; the date in the coder's date form, written
// only when present and read back as none when missing or null; the other
// keys are required.
struct Education {
  std::string institution{};
  std::string courseTitle{};
  // None when the service gave no date.
  std::optional<Date> completionDate{};
  // The service's word for what the date means, kept as it arrives.
  std::string dateType{};

  // The completion date is read with `optionalServiceDate`.
  template <EducationProtocol Source>
  static Education from(const Source& source) {
    Education education{.institution = source.institution(), .courseTitle = source.courseTitle()};
    education.completionDate =
        optionalServiceDate(std::optional<std::string>(source.completionDate()));
    education.dateType = source.dateType();
    return education;
  }
  template <EducationProtocol Source>
  static std::optional<Education> from(const std::optional<Source>& source) {
    if (!source) return std::nullopt;
    return from(*source);
  }

  // The completion date as a short date without time in the device's zone;
  // empty without a date.
  std::string dateOfIssue() const;

  static auto codingKeys() {
    return std::tuple{CodingKey{"institution", &Education::institution},
                      CodingKey{"courseTitle", &Education::courseTitle},
                      CodingKey{"completionDate", &Education::completionDate},
                      CodingKey{"dateType", &Education::dateType}};
  }
};
