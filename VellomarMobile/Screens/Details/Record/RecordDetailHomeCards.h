#pragma once

#include <memory>
#include <vector>

class DetailCustomFieldsCellViewModel;
class DetailDescriptionCellViewModel;
class DetailItemCellViewModel;
class DetailRecruitersCellViewModel;
class DetailTextCellViewModel;

// The cards every record's Details tab has: its summary, its custom fields
// (one card), a card a folder and its recruiters' avatars; and, for a
// record that has an owner (every kind but the candidate), the owner. A
// kind's configuration adds its own cards to these (see RecordDetailHome's
// `withSharedCards`).
struct RecordDetailHomeCards {
  std::shared_ptr<DetailDescriptionCellViewModel> summaryViewModel;
  std::vector<std::shared_ptr<DetailCustomFieldsCellViewModel>> customFieldsViewModel;
  std::vector<std::shared_ptr<DetailTextCellViewModel>> foldersViewModel;
  std::shared_ptr<DetailRecruitersCellViewModel> recruitersViewModel;
};
struct RecordDetailOwnedHomeCards : RecordDetailHomeCards {
  std::shared_ptr<DetailItemCellViewModel> ownerViewModel;
};
