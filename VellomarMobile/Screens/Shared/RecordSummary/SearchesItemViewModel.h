#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Foundation/UUID.h"
#include "VellomarAPI/Sources/Schema/Enums/SearchRecordType.h"
#include "VellomarMobile/Application/ViewModelBuilderProtocols/SearchesViewModelBuilder.h"
#include "VellomarMobile/Controllers/Overlays/CardMenuActionsViewModel.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageItemViewModel.h"
#include "VellomarMobile/Controls/UIKit/TableViewCellConfiguration.h"
#include "VellomarMobile/Models/Contacts/ContactMethodItem.h"
#include "VellomarMobile/Models/Search/SearchRecord.h"
#include "VellomarMobile/Models/Search/SearchRecordKeys.h"
#include "VellomarMobile/Models/Shared/CardMenuAction.h"
#include "VellomarMobile/Models/Tasks/TaskCandidate.h"
#include "VellomarMobile/Models/Tasks/TaskCompany.h"
#include "VellomarMobile/Models/Tasks/TaskContact.h"
#include "VellomarMobile/Models/Tasks/TaskJob.h"

// The summary of one candidate, contact, company or job: the result card
// of the search pages and of the recent records, and the summary a record
// screen is opened with. It turns back into the record's key, its search
// record and its task records.
//
// The card texts are composed once, when the card is made:
//   candidate, contact  initials, full name, job title • company, place
//   company             none, company name, contact's name • job title, place
//   job                 none, job title, company • contact's name, place
// Later writes to the record fields change the computed members but not
// these texts.
//
// A card is its own identity: two cards made from one record are two
// cards (equal and hashed by identity), though their `id` texts agree.
// Made with std::make_shared (see searchesItemViewModel below); main
// thread only.
class SearchesItemViewModel : public DetailPageItemAvatarViewModel,
                              public CardMenuActionsViewModel,
                              public TableViewCellConfiguring {
 public:
  // `record` gives the record fields; its kind is `entityType`.
  SearchesItemViewModel(ItemDependencies dependencies, VellomarAPI::SearchRecordType entityType,
                        const SearchRecord& record, bool isSearchAll = false,
                        SearchesCardAction cardAction = nullptr);

  Published<std::optional<std::string>> cardInitials{this, std::nullopt};
  Published<std::optional<std::string>> cardTitle{this, std::nullopt};
  Published<std::optional<std::string>> cardSubtitle{this, std::nullopt};
  Published<std::optional<std::string>> cardDetail{this, std::nullopt};
  Published<bool> showDetailRequested{this, false};
  Published<bool> isShowingDetail{this, false};
  // A card of the all-records page (it shows its kind).
  Published<bool> isSearchAll{this, false};

  // Replaced by the page that shows the card.
  SearchesCardAction cardAction;

  const VellomarAPI::SearchRecordType entityType;
  const std::int64_t entityId;
  std::string givenName;
  std::string familyName;
  std::string salutation;
  std::string jobTitle;
  std::string companyName;
  std::string email;
  std::string mobile;
  std::string phone;
  std::string city;
  std::string state;
  std::string country;
  std::string avatarUrl;
  std::string resumeUrl;
  bool isStatusActive;
  std::string status;
  std::int64_t applicationCount;
  std::int64_t newApplicationCount;
  double estimatedFee;
  std::string currencyCode;

  // The card's avatar: the picture at `avatarUrl` (its initials are the
  // card's, given by the view that shows it).
  AvatarConfiguration avatarConfiguration() const override;
  // The card cell of the record's kind.
  TableViewCellConfiguration configuration() const override;

  // A button of the card was tapped: hands it to `cardAction`.
  void tapCardAction(CardMenuActionIndex index);

  // "candidate-42": the kind in lower case and the id.
  std::string id() const override;
  // Every kind offers create-task under its third button, nothing else.
  CardMenuActions searchMenuActions() const override;

  std::string fullName() const;
  // The status, with the number of applications in parentheses when
  // there are any: "Open (3)".
  std::string jobStatus() const;
  // Company • contact's full name.
  std::string companyContact() const;
  // The mobile number, else the phone number.
  std::string contactNumber() const;
  const std::string& smsNumber() const { return mobile; }
  // Whether there is a number or an address to reach; never for a job.
  bool isContactAvailable() const;
  // The record's name in a menu: a person's full name, a company's name, a
  // job's title.
  std::string selectorName() const;

  // The card as a search record, every field carried back.
  SearchRecord all() const;
  // The card as a record key of each kind (the kind is the key's, whatever
  // the card's).
  SearchCandidate candidate() const;
  SearchContact contact() const;
  SearchCompany company() const;
  SearchJob job() const;
  TaskCandidate taskCandidate() const;
  TaskContact taskContact() const;
  TaskCompany taskCompany() const;
  TaskJob taskJob() const;

  // Whom to call, text or write to, for the screen with the id.
  ContactMethodItem getContactMethodItem(const UUID& screenId, ContactOption callPreferences,
                                         ContactOption emailPreferences) const;

 private:
  Status cardStatus() const { return Status{status, isStatusActive}; }
  SearchRecordKeyFields keyFields() const;
};

// The card of a quick-search hit or of a recent record of any kind; none
// for a kind this app does not know.
std::shared_ptr<SearchesItemViewModel> searchesItemViewModel(
    SearchesItemViewModel::ItemDependencies dependencies, const SearchRecord& record,
    bool isSearchAll, SearchesCardAction cardAction);

// The card of a record key: not an all-records card, with no action.
template <VellomarAPI::SearchRecordType Kind>
std::shared_ptr<SearchesItemViewModel> searchesItemViewModel(
    SearchesItemViewModel::ItemDependencies dependencies, const SearchRecordKey<Kind>& key) {
  return std::make_shared<SearchesItemViewModel>(std::move(dependencies), Kind, key.searchItem());
}
