#pragma once

#include "VellomarMobile/Screens/Details/RecordDetailKind.h"

// The secondary screens the contact's Details tab opens.
enum class ContactDetailHomeDisplayState {
  isShowingDetailSummary,
  isShowingDetailEmail,
  isShowingDetailOther,
  isShowingDetailFolder,
  isShowingDetailCandidate,
  isShowingDetailCompany,
};

// The contact as a record kind (see RecordDetailKind.h): its screen has
// the tabs Details, Notes and Documents; the Details tab's cards are in
// ContactDetailHomePageViewModel.cpp, the screens they open in
// ContactDetailHomePageViewController.cpp.
struct ContactDetailKind {
  using Screen = class ContactDetailViewModel;
  using Home = class ContactDetailHomePageViewModel;
  using HomeController = class ContactDetailHomePageViewController;
  using DisplayState = ContactDetailHomeDisplayState;
  using Configuration = struct ContactDetailHomeConfiguration;

  static constexpr ViewModelColorType color = ViewModelColorType::contact;
  static constexpr RecordTabName keyName{"contact"};
  // The facade's contactDetailHomePublisher and contactDetailDocumentsPublisher.
  static const RecordCalls<struct Contact> calls;
  static constexpr RecordHeaderCardCall<SearchContact> headerCard =
      &DetailHeaderViewModelBuilder::createRecordDetailHeaderCardViewModel;
  static constexpr const char* emailSectionTitleKey = "contactdetailview-section-details-title";
  // One summary for the screen and its tabs until the Details tab loads.
  static constexpr bool sharesSummary = true;
};

// The controllers of the contact's Notes and Documents tabs.
using ContactDetailNotesPageViewController = RecordNotesTabController<ContactDetailKind>;
using ContactDetailDocumentsPageViewController = RecordDocumentsTabController<ContactDetailKind>;
