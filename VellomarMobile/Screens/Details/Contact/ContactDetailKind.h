#pragma once

#include <memory>

#include "VellomarMobile/Application/ViewModelBuilderProtocols/ContactDetailViewModelBuilder.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailKind.h"

// The secondary screens the contact's Details tab opens.
enum class ContactDetailHomeDisplayState {
  isShowingDetailSummary,
  isShowingDetailOther,
  isShowingDetailFolder,
  isShowingDetailEmail,
  isShowingDetailCandidate,
  isShowingDetailCompany,
};

// The contact as a record kind (see RecordDetailKind.h): its screen has
// the tabs Details, Notes and Documents; the Details tab's cards are in
// ContactDetailHomePageViewModel.cpp, the screens they open in
// ContactDetailHomeScreens.cpp.
struct ContactDetailKind
    : RecordKind<ContactDetailKind, ContactDetailViewModel, ContactDetailHomePageViewModel,
                 ContactDetailHomeDisplayState, ContactDetailHomeConfiguration, SearchContact,
                 ViewModelColorType::contact, "contact"> {
  static const OpenHome openHome;
  static const HomeScreens homeScreens;
  static const RecordCalls<struct Contact> calls;
  static constexpr const char* emailSectionTitleKey = "contactdetailview-section-details-title";
  // One summary for the screen and its tabs until the Details tab loads.
  static constexpr bool sharesSummary = true;
};

// The contact's tabs' controllers, and the filter of its Details tab's list
// states.
using ContactDetailHomePageViewController = ContactDetailKind::HomeController;
using ContactDetailNotesPageViewController = RecordNotesTabController<ContactDetailKind>;
using ContactDetailDocumentsPageViewController = RecordDocumentsTabController<ContactDetailKind>;
using ContactDetailHomePageFilter = DetailHomePageFilter;

// The tabs' openers, made in the tabs' sources (ContactDetailHomePageViewModel.cpp,
// RecordDetailNotesPageViewController.cpp, DetailDocumentsPageOpener.cpp).
extern template struct RecordTabOpener<ContactDetailHomePageViewController,
                                       ContactDetailHomePageViewModel>;
extern template struct RecordTabOpener<ContactDetailNotesPageViewController,
                                       ContactDetailNotesPageViewModel>;
extern template struct RecordTabOpener<ContactDetailDocumentsPageViewController,
                                       ContactDetailDocumentsPageViewModel>;
