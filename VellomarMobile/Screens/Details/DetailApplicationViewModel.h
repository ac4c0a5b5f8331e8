#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "VellomarMobile/Models/Candidates/CandidateListRows.h"

// A row of a candidate's applications list, identified and compared by the record's
// id alone (its text takes no part).
class DetailApplicationViewModel {
 public:
  DetailApplicationViewModel(std::int64_t id, std::string application)
      : id(id), application(std::move(application)) {}

  const std::int64_t id;
  const std::string application;

  friend bool operator==(const DetailApplicationViewModel& a, const DetailApplicationViewModel& b) {
    return a.id == b.id;
  }
};

// A new row of the record.
inline std::shared_ptr<DetailApplicationViewModel> viewModel(const CandidateApplication& record) {
  return std::make_shared<DetailApplicationViewModel>(record.id, record.application);
}
