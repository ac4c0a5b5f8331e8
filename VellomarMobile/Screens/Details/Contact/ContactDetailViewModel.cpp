/*
 * Refreshes the contact screen's header from a search contact, using view models made by the
 * shared builder.
 */
#include "VellomarMobile/Screens/Details/Contact/ContactDetailViewModel.h"

#include <utility>

#include "VellomarMobile/Application/ViewModelBuilder/ViewModelBuilder.h"
#include "VellomarMobile/Screens/Details/Contact/ContactTabs/DocumentsPage/ContactDetailDocumentsPageViewModel.h"
#include "VellomarMobile/Screens/Details/Contact/ContactTabs/HomePage/ContactDetailHomePageViewModel.h"
#include "VellomarMobile/Screens/Details/Contact/ContactTabs/NotesPage/ContactDetailNotesPageViewModel.h"
#include "VellomarMobile/Screens/Details/RecordDetailHeaderCardViewModel.h"

void ContactDetailViewModel::updateHeaderCardView(const SearchContact& searchContact) {
  // The header card and the searches item are built from the same contact and replaced in one
  // call, so they describe the same person.
  replaceHeader(viewModelBuilder()->createRecordDetailHeaderCardViewModel(searchContact),
                viewModelBuilder()->createSearchesItemViewModel(searchContact));
}
