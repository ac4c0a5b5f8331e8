#pragma once

#include <concepts>
#include <optional>
#include <ranges>
#include <string>
#include <tuple>
#include <vector>

#include "Platform/Foundation/CodingKey.h"
#include "VellomarMobile/Models/Shared/SalaryRange.h"
#include "VellomarMobile/Models/User/WorkType.h"

// What a record of the service must offer to be read as an employment type
// and as an ideal employment. The ideal-employment selection sets of the
// candidate detail query offer them as they are.
template <class Source>
concept EmploymentProtocol = requires(const Source& source) {
  source.workType();
  source.salaryRange();
};

template <class Source>
concept IdealEmploymentProtocol = requires(const Source& source) {
  { source.role() } -> std::convertible_to<std::string>;
  source.employmentType();
  { *source.otherEmploymentTypes() } -> std::ranges::input_range;
};

// One kind of employment a candidate would take: the organisation's work
// type and the pay wanted. Coded as {"workType", "salaryRange"}, each
// written only when present and read back as none when missing or null.
struct EmploymentType {
  std::optional<WorkType> workType{};
  std::optional<SalaryRange> salaryRange{};

  // A type with neither part is still a type.
  template <EmploymentProtocol Source>
  static EmploymentType from(const Source& source) {
    return {WorkType::from(source.workType()), SalaryRange::from(source.salaryRange())};
  }
  template <EmploymentProtocol Source>
  static std::optional<EmploymentType> from(const std::optional<Source>& source) {
    if (!source) return std::nullopt;
    return from(*source);
  }

  static auto codingKeys() {
    return std::tuple{CodingKey{"workType", &EmploymentType::workType},
                      CodingKey{"salaryRange", &EmploymentType::salaryRange}};
  }
};

// The work a candidate is looking for: the role, the main kind of
// employment and further kinds the candidate would accept, in the service's
// order. Coded as {"role", "employmentType", "otherEmploymentTypes"}; "role"
// is required, the other two are written only when present (an empty list
// as []) and read back as none when missing or null.
struct IdealEmployment {
  std::string role{};
  std::optional<EmploymentType> employmentType{};
  std::optional<std::vector<EmploymentType>> otherEmploymentTypes{};

  template <IdealEmploymentProtocol Source>
  static IdealEmployment from(const Source& source) {
    IdealEmployment employment{source.role(), EmploymentType::from(source.employmentType()),
                               std::nullopt};
    if (const auto& others = source.otherEmploymentTypes()) {
      employment.otherEmploymentTypes.emplace();
      for (const auto& other : *others) {
        employment.otherEmploymentTypes->push_back(EmploymentType::from(other));
      }
    }
    return employment;
  }
  template <IdealEmploymentProtocol Source>
  static std::optional<IdealEmployment> from(const std::optional<Source>& source) {
    if (!source) return std::nullopt;
    return from(*source);
  }

  static auto codingKeys() {
    return std::tuple{CodingKey{"role", &IdealEmployment::role},
                      CodingKey{"employmentType", &IdealEmployment::employmentType},
                      CodingKey{"otherEmploymentTypes", &IdealEmployment::otherEmploymentTypes}};
  }
};
