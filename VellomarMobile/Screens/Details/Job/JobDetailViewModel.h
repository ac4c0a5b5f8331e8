#pragma once

#include <memory>

#include "VellomarMobile/Models/Search/SearchRecordKeys.h"
#include "VellomarMobile/Screens/Details/RecordDetailScreenViewModel.h"

class JobDetailHomePageViewModel;
class JobDetailNotesPageViewModel;
class JobDetailDocumentsPageViewModel;

// The job screen: three tabs (details, notes, documents) under the record
// screen's header card, bars and floating actions (see
// RecordDetailScreenViewModel). The job's contact person gives the Call number
// and the e-mail action.
class JobDetailViewModel
    : public RecordDetailScreenViewModel<JobDetailViewModel, JobDetailHomePageViewModel,
                                         JobDetailNotesPageViewModel,
                                         JobDetailDocumentsPageViewModel> {
 public:
  static constexpr const char* titleKey = "jobdetailview-nav-title";

  using RecordDetailScreenViewModel::RecordDetailScreenViewModel;

  // A new header card and summary for the loaded job.
  void updateHeaderCardView(const SearchJob& searchJob);
};
