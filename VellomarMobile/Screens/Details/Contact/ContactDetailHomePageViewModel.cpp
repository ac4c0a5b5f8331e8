/*
 * Lays out the Details tab as one constant table and makes the view models of the linked record
 * screens. A table entry such as the company card ties a configuration member to a card recipe and
 * to the contact field it shows, all through member pointers, so a new field is added by a table
 * entry. Entries with an opens call also name the display state a tap leads to. The two create
 * methods then build those screens from record_, the contact last loaded.
 */
#include "VellomarMobile/Screens/Details/Contact/ContactDetailHomePageViewModel.h"

#include <utility>

#include "VellomarMobile/Application/ViewModelBuilderProtocols/ContactDetailViewModelBuilder.h"
#include "VellomarMobile/Application/ViewModelBuilderProtocols/DetailCellViewModelBuilder.h"
#include "VellomarMobile/Controls/Detail/DetailCells/DetailCards.h"
#include "VellomarMobile/Models/Contacts/Contact.h"
#include "VellomarMobile/Screens/Details/Candidate/CandidateDetailKind.h"
#include "VellomarMobile/Screens/Details/Company/CompanyDetailKind.h"
#include "VellomarMobile/Screens/Details/Contact/ContactDetailKind.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailCardFields.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailOpening.h"

// MARK: Cards

const ContactDetailHomePageViewModel::Table ContactDetailHomePageViewModel::table{
    summarySection(&Contact::summary),
    {ownSection("details"),
     {mobileCard(&Config::mobileViewModel), phoneCard(&Config::phoneViewModel),
      emailCard(&Config::emailViewModel), addressCard(&Config::addressViewModel)}},
    otherInformationSection(
        {list(&Config::candidateViewModel,
              builtFrom(&ContactDetailViewModelBuilder::createDetailCandidateRecordViewModel,
                        &Contact::candidate))
             .opens(DetailHomeRowTarget::textOf(DetailTextItemType::candidate),
                    State::isShowingDetailCandidate),
         card(&Config::companyViewModel,
              wrappingCard(common("company"), DetailWrappingItemType::company),
              fieldText(&Contact::company, &ProjectedCompany::name))
             .opens(State::isShowingDetailCompany),
         card(&Config::positionViewModel,
              wrappingCard(own("position"), DetailWrappingItemType::none), &Contact::role),
         list(&Config::hiringManagerPortalViewModel,
              builtFrom(&DetailCellViewModelBuilder::createDetailHiringManagerPortalViewModel,
                        &Contact::isInvitedToHiringManager)),
         card(&Config::reportsToViewModel, itemCard(own("reports")),
              fieldText(&Contact::reportsTo, personFullName)),
         socialMediaCard(&Config::socialViewModel)}),
    foldersSection(),
    recruitersSection()};

// MARK: Secondary screens

std::shared_ptr<CandidateDetailViewModel>
ContactDetailHomePageViewModel::createDetailCandidateViewModel() {
  // record_ is tested before its candidate is read. No contact loaded and a contact without a
  // candidate both pass on an empty optional, so linkedCandidateScreen has a single empty case.
  return linkedCandidateScreen(record_ ? record_->candidate : std::nullopt);
}

std::shared_ptr<CompanyDetailViewModel>
ContactDetailHomePageViewModel::createDetailCompanyViewModel() {
  // An empty optional goes on both before loading and for a contact without a company.
  return linkedCompanyScreen(record_ ? record_->company : std::nullopt);
}

// The tab's opener (RecordTabOpeners.h), where the tab is complete.
template struct RecordTabOpener<ContactDetailKind::HomeController, ContactDetailKind::Home>;
