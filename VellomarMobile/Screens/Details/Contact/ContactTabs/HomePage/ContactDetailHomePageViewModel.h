#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "VellomarMobile/Models/Contacts/Contact.h"
#include "VellomarMobile/Screens/Details/Contact/ContactTabs/HomePage/ContactDetailHomeConfiguration.h"
#include "VellomarMobile/Screens/Details/RecordDetailHome.h"

class SearchesItemViewModel;
class CandidateDetailViewModel;
class CompanyDetailViewModel;

using ContactDetailHomePageFilter = DetailHomePageFilter;

// The secondary screens the contact's Details tab opens.
enum class ContactDetailHomeDisplayState {
  isShowingDetailSummary,
  isShowingDetailEmail,
  isShowingDetailOther,
  isShowingDetailFolder,
  isShowingDetailCandidate,
  isShowingDetailCompany,
};

// The Details tab of the contact screen (see RecordDetailHomePageViewModel):
// the contact's cards in five titled sections (summary, details, other
// information, folders, recruiters). Its cards open the summary, the
// e-mail list, the other details, a folder, and the record screens of the
// linked candidate and of the contact's company.
class ContactDetailHomePageViewModel
    : public RecordDetailPersonHome<ContactDetailHomePageViewModel, ContactDetailHomeDisplayState,
                                    Contact, ContactDetailHomeConfiguration,
                                    ViewModelColorType::contact> {
 public:
  using RecordDetailPersonHome::RecordDetailPersonHome;

  // The cards in screen order, with their sections.
  static const Cards& cards();

  const std::optional<Contact>& contact() const { return record_; }
  // The record screens of the linked candidate and of the contact's
  // company; none before a contact with one has loaded.
  std::shared_ptr<CandidateDetailViewModel> createDetailCandidateViewModel();
  std::shared_ptr<CompanyDetailViewModel> createDetailCompanyViewModel();

 private:
  Configuration emptyConfiguration() override;
  SharedCards sharedCards() const override;
  void requestDetail(bool isRefresh) override;
};
