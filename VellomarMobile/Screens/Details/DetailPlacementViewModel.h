#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "VellomarMobile/Models/Candidates/CandidateListRows.h"

// A row of a candidate's placements list, identified and compared by the record's
// id alone (its text takes no part).
class DetailPlacementViewModel {
 public:
  DetailPlacementViewModel(std::int64_t id, std::string placement)
      : id(id), placement(std::move(placement)) {}

  const std::int64_t id;
  const std::string placement;

  friend bool operator==(const DetailPlacementViewModel& a, const DetailPlacementViewModel& b) {
    return a.id == b.id;
  }
};

// A new row of the record.
inline std::shared_ptr<DetailPlacementViewModel> viewModel(const CandidatePlacement& record) {
  return std::make_shared<DetailPlacementViewModel>(record.id, record.placement);
}
