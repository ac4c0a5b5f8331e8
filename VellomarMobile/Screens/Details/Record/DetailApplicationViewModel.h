/*
 * Gives an application record its list row, with identity, equality and creation inherited from
 * DetailRowViewModel.
 */
#pragma once

#include <memory>
#include <string>

#include "VellomarMobile/Models/Candidates/CandidateListRows.h"
#include "VellomarMobile/Screens/Details/Record/DetailRowViewModel.h"

// A row of a candidate's applications list: `DetailApplicationViewModel{id, application}`.
struct DetailApplicationViewModel
    : DetailRowViewModel<DetailApplicationViewModel, &CandidateApplication::application> {
  // Not compared: two rows with id 7 are equal whatever this holds.
  const std::string application;
};

std::shared_ptr<DetailApplicationViewModel> viewModel(const CandidateApplication& record);
