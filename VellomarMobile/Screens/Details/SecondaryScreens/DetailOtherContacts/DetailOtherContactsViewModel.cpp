/*
 * Turns the job's contacts into rows with avatar handles, and a chosen contact into the view model
 * of its record screen.
 */
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailOtherContacts/DetailOtherContactsViewModel.h"

#include "VellomarMobile/Application/ViewModelBuilderProtocols/AvatarViewModelBuilder.h"
#include "VellomarMobile/Application/ViewModelBuilderProtocols/ContactDetailViewModelBuilder.h"
#include "VellomarMobile/Models/Search/LinkedRecordKeys.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailPersonRows.h"

// Runs from the initializer of `otherContacts_`, during construction, so it may use only what the
// base classes have already set up, such as `data`; sharedAs must wait until a shared_ptr owns the
// object.
std::vector<std::shared_ptr<ProjectedContactViewModel>> DetailOtherContactsViewModel::makeRows()
    const {
  std::vector<std::shared_ptr<ProjectedContactViewModel>> rows;
  DetailSecondaryScreens::appendPersonRows(viewModelBuilderAs<AvatarViewModelBuilder>(),
                                           data.otherContacts, rows);
  return rows;
}

std::shared_ptr<ContactDetailViewModel> DetailOtherContactsViewModel::createDetailContactViewModel(
    const ProjectedContact& contact) {
  return viewModelBuilderAs<ContactDetailViewModelBuilder>()->createContactDetailViewModel(
      linkedPersonKey<VellomarAPI::SearchRecordType::contact>(contact, contact.contactStatus),
      sharedAs<PresentingViewModel>());
}
