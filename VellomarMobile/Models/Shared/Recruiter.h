#pragma once

#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "Platform/Foundation/CodingKey.h"
#include "VellomarMobile/Models/Shared/ServicePerson.h"

// What a record of the service must offer to be read as a recruiter. The
// recruiter selection sets of the candidate, contact, company and job detail
// queries offer it as they are.
template <class Source>
concept RecruiterProtocol = ServicePersonProtocol<Source>;

// A user of the service linked to a record as one of its recruiters.
struct RecruiterRole;
using Recruiter = ServicePerson<RecruiterRole>;

// The sample recruiters ("PreviewRecruiters").
template <>
std::optional<std::vector<Recruiter>>& Recruiter::preview();

// A new `RecruiterViewModel` on every call, holding copies of the record's
// id, names and avatar address (defined with the view model).
template <>
std::shared_ptr<RecruiterViewModel> Recruiter::viewModel() const;

// A list of recruiters, coded as {"data": [...]}.
struct Recruiters {
  std::vector<Recruiter> data{};

  static auto codingKeys() { return std::tuple{CodingKey{"data", &Recruiters::data}}; }

  friend bool operator==(const Recruiters&, const Recruiters&) = default;
};
