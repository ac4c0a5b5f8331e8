#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "VellomarMobile/Models/Candidates/CandidateListRows.h"

// A row of a candidate's notes list, identified and compared by the record's
// id alone (its text takes no part).
class DetailNoteViewModel {
 public:
  DetailNoteViewModel(std::int64_t id, std::string note) : id(id), note(std::move(note)) {}

  const std::int64_t id;
  const std::string note;

  friend bool operator==(const DetailNoteViewModel& a, const DetailNoteViewModel& b) {
    return a.id == b.id;
  }
};

// A new row of the record.
inline std::shared_ptr<DetailNoteViewModel> viewModel(const CandidateNote& record) {
  return std::make_shared<DetailNoteViewModel>(record.id, record.note);
}
