#include "VellomarMobile/Screens/Details/Contact/ContactDetailHomePageViewModel.h"

#include <utility>

#include "VellomarMobile/Application/ViewModelBuilder/ViewModelBuilder.h"
#include "VellomarMobile/Foundation/Formattable.h"
#include "VellomarMobile/Models/Search/LinkedRecordKeys.h"
#include "VellomarMobile/Screens/Details/Candidate/CandidateDetailKind.h"
#include "VellomarMobile/Screens/Details/Company/CompanyDetailKind.h"
#include "VellomarMobile/Screens/Details/Contact/ContactDetailKind.h"
#include "VellomarMobile/Screens/Shared/RecordSummary/SearchesItemViewModel.h"

// MARK: Cards

const ContactDetailHomePageViewModel::Cards& ContactDetailHomePageViewModel::cards() {
  enum Section : std::size_t { summary, details, information, folders, recruiters };
  static const Cards table = withSharedCards(
      {ownSection("summary"), ownSection("details"), commonSection("other-information"),
       commonSection("folders"), commonSection("recruiters")},
      {mobileCard(&Config::mobileViewModel, details), phoneCard(&Config::phoneViewModel, details),
       emailCard(&Config::emailViewModel, details), addressCard(&Config::addressViewModel, details),
       list(&Config::candidateViewModel, information,
            [](Tab& tab, const Contact& contact) {
              return tab.viewModelBuilder()->createDetailCandidateRecordViewModel(
                  contact.candidate);
            })
           .opens(DetailHomeRowTarget::textOf(DetailTextItemType::candidate),
                  State::isShowingDetailCandidate),
       card(&Config::companyViewModel, information,
            wrappingCard(common("company"), DetailWrappingItemType::company),
            [](const Contact& contact) { return contact.company ? contact.company->name : ""; })
           .opens(State::isShowingDetailCompany),
       card(&Config::positionViewModel, information,
            wrappingCard(own("position"), DetailWrappingItemType::none), &Contact::role),
       list(&Config::hiringManagerPortalViewModel, information,
            [](Tab& tab, const Contact& contact) {
              return tab.viewModelBuilder()->createDetailHiringManagerPortalViewModel(
                  contact.isInvitedToHiringManager);
            }),
       card(&Config::reportsToViewModel, information, itemCard(own("reports")),
            [](const Contact& contact) {
              return contact.reportsTo ? Formattable::fullName(*contact.reportsTo) : "";
            }),
       socialMediaCard(&Config::socialViewModel, information)},
      {&Contact::summary, summary, information, folders, recruiters});
  return table;
}

// MARK: Secondary screens

std::shared_ptr<CandidateDetailViewModel>
ContactDetailHomePageViewModel::createDetailCandidateViewModel() {
  if (!record_ || !record_->candidate) return nullptr;
  const ProjectedCandidate& candidate = *record_->candidate;
  return viewModelBuilder()->createCandidateDetailViewModel(
      linkedPersonKey<VellomarAPI::SearchRecordType::candidate>(candidate,
                                                                candidate.candidateStatus),
      sharedAs<PresentingViewModel>());
}

std::shared_ptr<CompanyDetailViewModel>
ContactDetailHomePageViewModel::createDetailCompanyViewModel() {
  return linkedCompanyScreen(record_ ? record_->company : std::nullopt);
}
