/*
 * Loads a company, writes it into the cards of the Details tab and says how those cards are
 * grouped and where taps on them lead. fill() copies the company into the configuration's cards,
 * sections() lays the same cards out in order, and routes() pairs tap targets with display states.
 * The create methods build the screens behind those states from the loaded record, the search item
 * and locations_, which fill() prepares.
 */
#include "VellomarMobile/Screens/Details/Company/CompanyTabs/HomePage/CompanyDetailHomePageViewModel.h"

#include <algorithm>
#include <utility>

#include "VellomarMobile/Application/ViewModelBuilder/ViewModelBuilder.h"
#include "VellomarMobile/Controllers/API/APIController.h"
#include "VellomarMobile/Controllers/RecentRecordsController.h"
#include "VellomarMobile/Foundation/Formattable.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Networking/URLHelpers.h"
#include "VellomarMobile/Screens/Details/Company/CompanyDetailViewModel.h"
#include "VellomarMobile/Screens/Details/Contact/ContactDetailViewModel.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailCompanyTerms/DetailCompanyTermsViewModel.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailLocations/DetailLocationsViewModel.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailPhone/DetailPhoneViewModel.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSubsidiaries/DetailSubsidiariesViewModel.h"
#include "VellomarMobile/Screens/Shared/RecordSummary/SearchesItemViewModel.h"

CompanyDetailHomePageViewModel::CompanyDetailHomePageViewModel(
    PageDependencies pageDependencies, HomeDependencies dependencies,
    std::shared_ptr<SearchesItemViewModel> searchItem, Configuration configuration,
    std::int64_t pageIndex)
    : RecordDetailHome(std::move(pageDependencies), std::move(dependencies), std::move(searchItem),
                       std::move(configuration), pageIndex, sectionCount) {
  // Reads the member, not the parameter, because the parameter has been moved from by now. The
  // search item must not be null; its name serves as the title until fill() puts in the company's.
  name = searchItem_->selectorName();
}

void CompanyDetailHomePageViewModel::requestDetail(bool isRefresh) {
  // Passes the publisher for this record's id to the shared loader, with isRefresh handed on
  // unchanged to the API controller.
  loadDetail<CompanyDetailViewModel>(
      *this, dependencies_.get<HasAPIController>().apiController()->companyDetailHomePublisher(
                 id, isRefresh));
}

// MARK: Filling the cards

CompanyDetailHomeConfiguration CompanyDetailHomePageViewModel::emptyConfiguration() {
  return viewModelBuilder()->createCompanyDetailHomeConfiguration();
}

// Texts are written into cell view models that already exist, so each card pointer used here must
// be set before the call. Optional parts of the company fall back to an empty text or leave their
// card's text untouched.
void CompanyDetailHomePageViewModel::fill(const Company& company, Configuration& rows) {
  // One handler is made and copied into the four active cards: phone, e-mail, the contact's phone
  // and website.
  const auto activeTapped = activeTextHandler();
  name = company.name;
  rows.summaryViewModel->text = company.summary;
  rows.primaryAddressViewModel->text = company.address ? company.address->full() : "";
  // The address has its own handler, which ignores the item type and opens the tapped value as an
  // address. It captures nothing, so the cell does not hold on to the tab.
  rows.primaryAddressViewModel->activeTextTapped =
      [](DetailWrappingItemType, const std::string& value) { String::openAddress(value); };
  rows.phoneViewModel->text = company.phone;
  // Zero or one further number: an empty fax becomes an empty list, so the card gets no blank
  // entry.
  rows.phoneViewModel->other =
      company.fax.empty() ? std::vector<std::string>{} : std::vector<std::string>{company.fax};
  rows.phoneViewModel->activeTextTapped = activeTapped;
  // Other locations can only be told apart when both the list and the primary address are there,
  // since the filter below reads the primary address's id.
  if (company.locations && company.address) {
    // Cleared first because copy_if appends, and a refresh would otherwise list each address
    // twice.
    locations_.clear();
    // The comparison is by id. For ids 7, 8 and 9 with primary address 8, the result is 7 and 9
    // and the card counts 2.
    std::ranges::copy_if(*company.locations, std::back_inserter(locations_),
                         [&](const Address& address) { return address.id != company.address->id; });
    if (!locations_.empty()) {
      rows.otherLocationsViewModel->text = Translatable::localized(
          "detail-view-office-detail-format", static_cast<std::int64_t>(locations_.size()));
    }
  }
  // The three contact cards share this optional, and each falls back to an empty text without it,
  // which also clears what an earlier load wrote.
  const auto& contact = company.primaryContact;
  rows.nameViewModel->text = contact ? Formattable::fullName(*contact) : "";
  rows.emailViewModel->text = contact ? contact->email : "";
  rows.emailViewModel->activeTextTapped = activeTapped;
  rows.primaryPhoneViewModel->text = contact ? contact->phone : "";
  rows.primaryPhoneViewModel->activeTextTapped = activeTapped;
  rows.parentCompanyViewModel->text = company.parentCompany ? company.parentCompany->name : "";
  // Presence is tested before size, as the list is optional. Only the count goes on the card; the
  // companies themselves are read from the record when their screen is made.
  if (company.subsidiaries && !company.subsidiaries->empty()) {
    rows.subsidiariesViewModel->text =
        Translatable::localized("detail-view-company-detail-format",
                                static_cast<std::int64_t>(company.subsidiaries->size()));
  }
  rows.legalNameViewModel->text = company.legalName;
  rows.websiteViewModel->text = company.website;
  rows.websiteViewModel->activeTextTapped = activeTapped;
  rows.socialViewModel->updateSocialValue(company.social);
  rows.ownerViewModel->text = company.owner ? Formattable::fullName(*company.owner) : "";
  // A fixed label marks that there are terms to open; the attachment is not shown on the card.
  if (company.termsAttachment) {
    rows.companyTermsViewModel->text = Translatable::localized("detailcellview-view-title");
  }
}

// MARK: Sections

std::vector<RecordDetailHomePageViewModel::Section> CompanyDetailHomePageViewModel::sections()
    const {
  using Container = DetailCellViewModelContainer;
  // The sections share the configuration's cell view models, the same ones fill() writes to. Order
  // of the pushes is order on screen.
  const Configuration& rows = configuration_;
  std::vector<Section> all;
  all.push_back({"companydetailview-section-summary-title",
                 {Container::descriptionCell(rows.summaryViewModel)}});
  all.push_back({"companydetailview-section-addresses-title",
                 {Container::wrappingCell(rows.primaryAddressViewModel),
                  Container::activeItemCell(rows.phoneViewModel),
                  Container::textCell(rows.otherLocationsViewModel)}});
  all.push_back(
      {"companydetailview-section-primary-contact-title",
       {Container::textCell(rows.nameViewModel), Container::activeItemCell(rows.emailViewModel),
        Container::activeItemCell(rows.primaryPhoneViewModel)}});
  all.push_back({"companydetailview-section-corporate-title",
                 {Container::wrappingCell(rows.parentCompanyViewModel),
                  Container::textCell(rows.subsidiariesViewModel)}});
  // Kept as a local because its rows are not complete yet: the number of custom fields varies from
  // company to company.
  Section information{"detailview-section-other-information-title",
                      {Container::wrappingCell(rows.legalNameViewModel),
                       Container::activeItemCell(rows.websiteViewModel),
                       Container::socialMediaCell(rows.socialViewModel),
                       Container::textCell(rows.companyTermsViewModel)}};
  // Custom fields follow the four fixed rows. They must be added before the section is moved into
  // the list, as it is not to be used after that.
  appendRows(information.rows, rows.customFieldsViewModel, &Container::customFieldsCell);
  all.push_back(std::move(information));
  // Comes last so that folders and recruiters end up below the five sections pushed above.
  appendFoldersAndRecruiters(all, rows.foldersViewModel, rows.ownerViewModel,
                             rows.recruitersViewModel);
  return all;
}

// MARK: Taps

std::vector<CompanyDetailHomePageViewModel::Route> CompanyDetailHomePageViewModel::routes() const {
  using Kind = DetailHomeRowTarget::Kind;
  using State = DisplayState;
  using Target = DetailHomeRowTarget;
  // Text cards share one cell kind, so they are told apart by their item type, which must match
  // the one the card was given. A tap on the subsidiaries card, for example, matches
  // textOf(subsidiaries) and leads to isShowingDetailSubsidiaries.
  return {{Target::listOf(DetailActiveItemType::call), State::isShowingDetailPhone},
          {Target::of(Kind::company), State::isShowingDetailCompany},
          {Target::textOf(DetailTextItemType::locations), State::isShowingDetailLocations},
          {Target::textOf(DetailTextItemType::contact), State::isShowingDetailContact},
          {Target::textOf(DetailTextItemType::subsidiaries), State::isShowingDetailSubsidiaries},
          {Target::textOf(DetailTextItemType::companyterms), State::isShowingDetailCompanyTerms}};
}

// MARK: Secondary screens

RecordDetailHomePageViewModel::SharedCards CompanyDetailHomePageViewModel::sharedCards() const {
  // The values are matched by position: a title key and the summary card, a title key and the
  // e-mail card, then the custom fields. Swapping the two keys would still compile and put the
  // wrong title on each screen.
  return {"detailsummary-company-title", configuration_.summaryViewModel,
          "contactdetailview-section-details-title", configuration_.emailViewModel,
          configuration_.customFieldsViewModel};
}

std::shared_ptr<ContactDetailViewModel>
CompanyDetailHomePageViewModel::createDetailContactViewModel() {
  // A missing record and a missing primary contact both arrive as std::nullopt.
  return linkedContactScreen(record_ ? record_->primaryContact : std::nullopt);
}

std::shared_ptr<CompanyDetailViewModel>
CompanyDetailHomePageViewModel::createDetailCompanyViewModel() {
  return linkedCompanyScreen(record_ ? record_->parentCompany : std::nullopt);
}

std::shared_ptr<DetailPhoneViewModel> CompanyDetailHomePageViewModel::createDetailPhoneViewModel() {
  // The numbers are the company's own, not the primary contact's. The floating actions are read as
  // they stand at this call, and the tab passes itself along as the presenting view model.
  return viewModelBuilder()->createDetailPhoneViewModel(
      subtitle(), Translatable::localized("companydetailview-section-addresses-title"),
      record_ ? record_->phone : "", record_ ? record_->fax : "", searchItem_,
      floatingActionItems.get(), sharedAs<PresentingViewModel>());
}

std::shared_ptr<DetailLocationsViewModel>
CompanyDetailHomePageViewModel::createDetailLocationsViewModel() {
  // Uses the list fill() has already filtered, so the screen shows as many rows as the card
  // counted.
  return viewModelBuilder()->createDetailLocationsViewModel(subtitle(), locations_, searchItem_,
                                                            floatingActionItems.get(),
                                                            sharedAs<PresentingViewModel>());
}

std::shared_ptr<DetailSubsidiariesViewModel>
CompanyDetailHomePageViewModel::createDetailSubsidiariesViewModel() {
  // value_or covers a company without a list, the other branch covers no company at all; the
  // screen gets an empty vector either way.
  return viewModelBuilder()->createDetailSubsidiariesViewModel(
      subtitle(),
      record_ ? record_->subsidiaries.value_or(std::vector<ProjectedCompany>{})
              : std::vector<ProjectedCompany>{},
      searchItem_, floatingActionItems.get(), sharedAs<PresentingViewModel>());
}

std::shared_ptr<DetailCompanyTermsViewModel>
CompanyDetailHomePageViewModel::createDetailCompanyTermsViewModel() {
  // The attachment stays optional all the way to the builder, so having no terms is passed on as
  // std::nullopt and not as an empty attachment.
  return viewModelBuilder()->createDetailCompanyTermsViewModel(
      subtitle(), record_ ? record_->termsAttachment : std::nullopt, searchItem_,
      floatingActionItems.get(), sharedAs<PresentingViewModel>());
}
