#pragma once

#include <memory>
#include <string>

#include "VellomarMobile/Models/Candidates/CandidateListRows.h"
#include "VellomarMobile/Screens/Details/Record/DetailRowViewModel.h"

// A row of a candidate's documents list: `DetailDocumentViewModel{id, document}`.
struct DetailDocumentViewModel
    : DetailRowViewModel<DetailDocumentViewModel, &CandidateDocument::document> {
  const std::string document;
};

std::shared_ptr<DetailDocumentViewModel> viewModel(const CandidateDocument& record);
