#include "VellomarMobile/Application/ViewModelBuilderProtocols/ContactDetailViewModelBuilder.h"

#include "VellomarMobile/Application/Shell/StateControllerRecordBuilders.h"
#include "VellomarMobile/Controls/Detail/DetailCells/DetailTextCellViewModel.h"
#include "VellomarMobile/Models/Candidates/ProjectedCandidate.h"

// The card of the contact's Details tab that only the contact has; the
// contact screen and its tabs are in RecordDetailViewModelBuilder.cpp.

std::vector<std::shared_ptr<DetailTextCellViewModel>>
StateController::createDetailCandidateRecordViewModel(
    const std::optional<ProjectedCandidate>& candidate) {
  if (!candidate) return {};
  return {createDetailViewRecordCellViewModel(
      "contactdetailview-detail-candidate-record-title",
      "contactdetailview-detail-candidate-record-placeholder", DetailTextItemType::candidate)};
}
