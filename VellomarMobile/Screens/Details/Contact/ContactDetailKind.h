#pragma once

#include <cstdint>

#include "Platform/Reactive/Publisher.h"
#include "VellomarMobile/Models/Search/SearchRecordKeyNames.h"
#include "VellomarMobile/Screens/Details/RecordDetailKind.h"

class APIController;
class NetworkError;
struct DocumentsData;
struct Contact;
struct ContactDetailHomeConfiguration;
class ContactDetailViewModel;
class ContactDetailHomePageViewModel;
class ContactDetailHomePageViewController;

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
// ContactDetailViewController.cpp.
struct ContactDetailKind {
  using Record = Contact;
  using Summary = SearchContact;
  using Screen = ContactDetailViewModel;
  using Home = ContactDetailHomePageViewModel;
  using HomeController = ContactDetailHomePageViewController;
  using DisplayState = ContactDetailHomeDisplayState;
  using Configuration = ContactDetailHomeConfiguration;

  static constexpr ViewModelColorType color = ViewModelColorType::contact;
  static constexpr RecordTabName keyName{"contact"};
  // The facade's contactDetailHomePublisher and contactDetailDocumentsPublisher
  // (RecordDetailKindCalls.cpp).
  static AnyPublisher<Contact, NetworkError> detailPublisher(APIController& api, std::int64_t id,
                                                             bool isRefresh);
  static AnyPublisher<DocumentsData, NetworkError> documentsPublisher(APIController& api,
                                                                      std::int64_t id, int offset,
                                                                      int limit, bool isRefresh);
  static constexpr RecordHeaderCardCall<SearchContact> headerCard =
      &DetailHeaderViewModelBuilder::createRecordDetailHeaderCardViewModel;
  static constexpr const char* emailSectionTitleKey = "contactdetailview-section-details-title";
  // One summary for the screen and its tabs until the Details tab loads.
  static constexpr bool sharesSummary = true;
};
