#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "VellomarAPI/Sources/Schema/Enums/SearchRecordType.h"
#include "VellomarMobile/Application/ViewModelBuilderProtocols/RecordDetailViewModelBuilder.h"

struct ProjectedCandidate;
class DetailTextCellViewModel;

// The contact screen: its view model with the header card and the three tabs
// (details, notes, documents: pages 1 to 3), and the cards of its Details
// tab.
class ContactDetailViewModelBuilder {
 public:
  virtual ~ContactDetailViewModelBuilder() = default;

  // createContactDetailViewModel and the contact's tabs (see RecordDetailViewModelBuilder.h).
  VELLOMAR_RECORD_KIND_BUILDER(Contact, contact);
  // The linked candidate's "View" card; none without a candidate.
  virtual std::vector<std::shared_ptr<DetailTextCellViewModel>>
  createDetailCandidateRecordViewModel(const std::optional<ProjectedCandidate>& candidate) = 0;
};
