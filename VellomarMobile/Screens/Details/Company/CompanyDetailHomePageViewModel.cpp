/*
 * Describes the company's Details tab as one static table and builds the view models of the
 * screens its cards open. Each table entry ties a card of the configuration to its look, to the
 * part of the company that fills it and, where it can be tapped through, to a display state. The
 * create methods then read the loaded record, or the list of other locations that the table's own
 * filler left in the tab, so a card and its screen draw on the same data.
 */
#include "VellomarMobile/Screens/Details/Company/CompanyDetailHomePageViewModel.h"

#include <algorithm>
#include <utility>

#include "VellomarMobile/Application/ViewModelBuilderProtocols/DetailSecondaryViewModelBuilder.h"
#include "VellomarMobile/Controls/Detail/DetailCells/DetailCards.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Models/Companies/Company.h"
#include "VellomarMobile/Networking/NetworkError.h"
#include "VellomarMobile/Screens/Details/Company/CompanyDetailKind.h"
#include "VellomarMobile/Screens/Details/Contact/ContactDetailKind.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailCardFields.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailOpening.h"

// The name comes from the summary first, so the base set-up already finds a subtitle in place.
// take() later overwrites it with the company's own name.
void CompanyDetailHomePageViewModel::didInit() {
  name = summaryName();
  RecordDetailHome::didInit();
}

// MARK: Cards

void CompanyDetailHomePageViewModel::take(const Company& company) {
  name = company.name;
}

// Sections and cards stand in screen order, so moving an entry moves it on screen. A plain field
// is filled through a member pointer or fieldText; a lambda is used where the text is counted,
// conditional or made of several fields. A filler that takes Tab& may also store state in the tab,
// as the locations card does.
const CompanyDetailHomePageViewModel::Table CompanyDetailHomePageViewModel::table{
    summarySection(&Company::summary),
    {ownSection("addresses"),
     {card(&Config::primaryAddressViewModel,
           wrappingCard(own("primary-address"), DetailWrappingItemType::address),
           fieldText(&Company::address, &Address::full)),
      card(&Config::phoneViewModel, activeItemCard(common("phone"), DetailActiveItemType::call),
           [](const Company& company, DetailActiveItemCellViewModel& phone) {
             phone.text = company.phone;
             // The fax is the phone card's only further number. An empty fax must give an empty
             // list, not a list with one blank entry: fax "" gives no entries, fax "555-0101"
             // gives one.
             phone.other = company.fax.empty() ? std::vector<std::string>{}
                                               : std::vector<std::string>{company.fax};
           })
          .opens(State::isShowingDetailPhone),
      card(&Config::otherLocationsViewModel,
           textCard(own("other-locations"), DetailTextItemType::locations),
           [](Tab& tab, const Company& company, DetailTextCellViewModel& locations) {
             // Both parts are needed: the list itself and the primary address whose id is to be
             // left out of it. Without either, locations_ and the card stay as they are.
             if (!company.locations || !company.address) return;
             // copy_if appends, so without this a second load would add the same addresses again.
             tab.locations_.clear();
             // Addresses are compared by id, not by text. With ids 1, 2 and 3 and primary address
             // 2, locations_ becomes 1 and 3, in the company's order.
             std::ranges::copy_if(
                 *company.locations, std::back_inserter(tab.locations_),
                 [&](const Address& address) { return address.id != company.address->id; });
             // When the primary address is the only one, no text is set, which avoids a line that
             // counts zero offices.
             if (tab.locations_.empty()) return;
             // The count is that of the filtered list: three locations including the primary one
             // are shown as 2.
             locations.text =
                 Translatable::localized("detail-view-office-detail-format",
                                         static_cast<std::int64_t>(tab.locations_.size()));
           })
          .opens(State::isShowingDetailLocations)}},
    {ownSection("primary-contact"),
     {card(&Config::nameViewModel, textCard(own("name"), DetailTextItemType::contact),
           fieldText(&Company::primaryContact, personFullName))
          .opens(State::isShowingDetailContact),
      // The primary contact's e-mail address alone: no further addresses.
      card(&Config::emailViewModel, activeItemCard(common("email"), DetailActiveItemType::email),
           fieldText(&Company::primaryContact, &ProjectedContact::email)),
      card(&Config::primaryPhoneViewModel, activeItemCard(own("phone"), DetailActiveItemType::call),
           fieldText(&Company::primaryContact, &ProjectedContact::phone))}},
    {ownSection("corporate"),
     {card(&Config::parentCompanyViewModel,
           wrappingCard(own("parent-company"), DetailWrappingItemType::company),
           fieldText(&Company::parentCompany, &ProjectedCompany::name))
          .opens(State::isShowingDetailCompany),
      card(&Config::subsidiariesViewModel,
           textCard(own("subsidiaries"), DetailTextItemType::subsidiaries),
           [](const Company& company, DetailTextCellViewModel& subsidiaries) {
             // The list is optional, so its presence is tested before it is dereferenced. A
             // missing list and an empty one are treated alike: no text is set.
             if (!company.subsidiaries || company.subsidiaries->empty()) return;
             subsidiaries.text =
                 Translatable::localized("detail-view-company-detail-format",
                                         static_cast<std::int64_t>(company.subsidiaries->size()));
           })
          .opens(State::isShowingDetailSubsidiaries)}},
    otherInformationSection(
        {card(&Config::legalNameViewModel,
              wrappingCard(own("legal-name"), DetailWrappingItemType::none), &Company::legalName),
         card(&Config::websiteViewModel, activeItemCard(own("website"), DetailActiveItemType::link),
              &Company::website),
         socialMediaCard(&Config::socialViewModel),
         card(&Config::companyTermsViewModel,
              textCard(own("company-terms"), DetailTextItemType::companyterms),
              [](const Company& company, DetailTextCellViewModel& terms) {
                // The card shows a fixed label, not the attachment's name. The attachment itself
                // is read from the record when the terms screen is made.
                if (company.termsAttachment) {
                  terms.text = Translatable::localized("detailcellview-view-title");
                }
              })
             .opens(State::isShowingDetailCompanyTerms)}),
    foldersSection(),
    recruitersSection()};

// MARK: Secondary screens

std::shared_ptr<ContactDetailViewModel>
CompanyDetailHomePageViewModel::createDetailContactViewModel() {
  // std::nullopt stands both for no loaded company and for a company without a primary contact, so
  // linkedContactScreen has one absent case to handle.
  return linkedContactScreen(record_ ? record_->primaryContact : std::nullopt);
}

std::shared_ptr<CompanyDetailViewModel>
CompanyDetailHomePageViewModel::createDetailCompanyViewModel() {
  return linkedCompanyScreen(record_ ? record_->parentCompany : std::nullopt);
}

std::shared_ptr<DetailPhoneViewModel> CompanyDetailHomePageViewModel::createDetailPhoneViewModel() {
  // The screen borrows the title of the addresses section, where the phone card sits. Before a
  // company has loaded, both numbers are passed as empty strings.
  return secondaryScreen(&DetailSecondaryViewModelBuilder::createDetailPhoneViewModel,
                         Translatable::localized("companydetailview-section-addresses-title"),
                         record_ ? record_->phone : "", record_ ? record_->fax : "");
}

std::shared_ptr<DetailLocationsViewModel>
CompanyDetailHomePageViewModel::createDetailLocationsViewModel() {
  // Passes the list the card counted, already without the primary address, instead of filtering
  // the record again.
  return secondaryScreen(&DetailSecondaryViewModelBuilder::createDetailLocationsViewModel,
                         locations_);
}

std::shared_ptr<DetailSubsidiariesViewModel>
CompanyDetailHomePageViewModel::createDetailSubsidiariesViewModel() {
  // Two absences end in the same empty vector: no record yet, and a record whose optional list is
  // not set.
  return secondaryScreen(&DetailSecondaryViewModelBuilder::createDetailSubsidiariesViewModel,
                         record_ ? record_->subsidiaries.value_or(std::vector<ProjectedCompany>{})
                                 : std::vector<ProjectedCompany>{});
}

std::shared_ptr<DetailCompanyTermsViewModel>
CompanyDetailHomePageViewModel::createDetailCompanyTermsViewModel() {
  return secondaryScreen(&DetailSecondaryViewModelBuilder::createDetailCompanyTermsViewModel,
                         record_ ? record_->termsAttachment : std::nullopt);
}

// The tab's opener (RecordTabOpeners.h), where the tab is complete.
template struct RecordTabOpener<CompanyDetailKind::HomeController, CompanyDetailKind::Home>;
