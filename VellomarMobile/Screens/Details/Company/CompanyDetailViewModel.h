#pragma once

#include <memory>

#include "VellomarMobile/Models/Search/SearchRecordKeys.h"
#include "VellomarMobile/Screens/Details/RecordDetailScreenViewModel.h"

class CompanyDetailHomePageViewModel;
class CompanyDetailNotesPageViewModel;
class CompanyDetailDocumentsPageViewModel;

// The company screen: three tabs (details, notes, documents) under the record
// screen's header card, bars and floating actions (see
// RecordDetailScreenViewModel).
class CompanyDetailViewModel
    : public RecordDetailScreenViewModel<CompanyDetailViewModel, CompanyDetailHomePageViewModel,
                                         CompanyDetailNotesPageViewModel,
                                         CompanyDetailDocumentsPageViewModel> {
 public:
  static constexpr const char* titleKey = "companydetailview-nav-title";

  using RecordDetailScreenViewModel::RecordDetailScreenViewModel;

  // A new header card and summary for the loaded company.
  void updateHeaderCardView(const SearchCompany& searchCompany);
};
