#pragma once

#include <memory>
#include <string>

#include "VellomarMobile/Models/Candidates/CandidateListRows.h"
#include "VellomarMobile/Screens/Details/Record/DetailRowViewModel.h"

// A row of a candidate's notes list: `DetailNoteViewModel{id, note}`.
struct DetailNoteViewModel : DetailRowViewModel<DetailNoteViewModel, &CandidateNote::note> {
  const std::string note;
};

std::shared_ptr<DetailNoteViewModel> viewModel(const CandidateNote& record);
