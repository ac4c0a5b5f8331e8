#pragma once

#include <memory>
#include <string>

#include "VellomarMobile/Models/Candidates/CandidateListRows.h"
#include "VellomarMobile/Screens/Details/Record/DetailRowViewModel.h"

// A row of a candidate's placements list: `DetailPlacementViewModel{id, placement}`.
struct DetailPlacementViewModel
    : DetailRowViewModel<DetailPlacementViewModel, &CandidatePlacement::placement> {
  const std::string placement;
};

std::shared_ptr<DetailPlacementViewModel> viewModel(const CandidatePlacement& record);
