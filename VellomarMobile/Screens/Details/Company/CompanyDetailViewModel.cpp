/*
 * Rebuilds the company screen's header from a search result, through the view model builder.
 */
#include "VellomarMobile/Screens/Details/Company/CompanyDetailViewModel.h"

#include <utility>

#include "VellomarMobile/Application/ViewModelBuilder/ViewModelBuilder.h"
#include "VellomarMobile/Screens/Details/Company/CompanyTabs/DocumentsPage/CompanyDetailDocumentsPageViewModel.h"
#include "VellomarMobile/Screens/Details/Company/CompanyTabs/HomePage/CompanyDetailHomePageViewModel.h"
#include "VellomarMobile/Screens/Details/Company/CompanyTabs/NotesPage/CompanyDetailNotesPageViewModel.h"
#include "VellomarMobile/Screens/Details/RecordDetailHeaderCardViewModel.h"

void CompanyDetailViewModel::updateHeaderCardView(const SearchCompany& searchCompany) {
  // The header card and the search item are made from the same result and replaced in one call, so
  // the two don't come to describe different companies.
  replaceHeader(viewModelBuilder()->createCompanyDetailHeaderCardViewModel(searchCompany),
                viewModelBuilder()->createSearchesItemViewModel(searchCompany));
}
