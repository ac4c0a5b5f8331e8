#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "VellomarMobile/Models/Candidates/CandidateListRows.h"

// A row of a candidate's documents list, identified and compared by the record's
// id alone (its text takes no part).
class DetailDocumentViewModel {
 public:
  DetailDocumentViewModel(std::int64_t id, std::string document)
      : id(id), document(std::move(document)) {}

  const std::int64_t id;
  const std::string document;

  friend bool operator==(const DetailDocumentViewModel& a, const DetailDocumentViewModel& b) {
    return a.id == b.id;
  }
};

// A new row of the record.
inline std::shared_ptr<DetailDocumentViewModel> viewModel(const CandidateDocument& record) {
  return std::make_shared<DetailDocumentViewModel>(record.id, record.document);
}
