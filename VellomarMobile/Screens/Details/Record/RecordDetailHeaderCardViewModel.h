#pragma once

#include <memory>
#include <string>

#include "VellomarMobile/Controls/Detail/DetailHeaderCard/DetailHeaderCardViewModel.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Models/Search/SearchRecordKeys.h"

// The header card of a record screen, filled from the record's card
// summary (any record key): its avatar address, style and initials, title,
// subtitle, detail and status. A record without a status shows "No
// status".
class RecordDetailHeaderCardViewModel : public DetailHeaderCardViewModel {
 public:
  template <class Root, CardViewModel Card>
  RecordDetailHeaderCardViewModel(const std::shared_ptr<Root>& dependencies,
                                  const Card& searchRecord)
      : DetailHeaderCardViewModel(dependencies, std::optional<std::string>(searchRecord.avatarUrl),
                                  searchRecord.avatarStyle(), searchRecord.initials(),
                                  searchRecord.title(), searchRecord.subtitle(),
                                  searchRecord.detail(), searchRecord.isStatusActive,
                                  statusText(searchRecord.status)) {}

  // The status as shown: "No status" in place of none.
  static std::string statusText(const std::string& status) {
    return status.empty() ? Translatable::localized("detailheadercardview-no-status") : status;
  }
};
