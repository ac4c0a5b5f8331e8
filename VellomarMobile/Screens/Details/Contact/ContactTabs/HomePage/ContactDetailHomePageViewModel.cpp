/*
 * Turns a loaded contact into the cards, sections and tap routes of the Details tab. The
 * constructor seeds the name from the search item, so a subtitle exists before loading;
 * requestDetail then starts the load, and fill writes the contact into the cards made by
 * emptyConfiguration. sections arranges those same cards into titled groups, and routes says which
 * taps open a linked record. The create methods build these screens from record_, so they depend
 * on a loaded contact, while the cards live in configuration_.
 */
#include "VellomarMobile/Screens/Details/Contact/ContactTabs/HomePage/ContactDetailHomePageViewModel.h"

#include <utility>

#include "VellomarMobile/Application/ViewModelBuilder/ViewModelBuilder.h"
#include "VellomarMobile/Controllers/API/APIController.h"
#include "VellomarMobile/Controllers/RecentRecordsController.h"
#include "VellomarMobile/Foundation/Formattable.h"
#include "VellomarMobile/Networking/URLHelpers.h"
#include "VellomarMobile/Screens/Details/Candidate/CandidateDetailViewModel.h"
#include "VellomarMobile/Screens/Details/Company/CompanyDetailViewModel.h"
#include "VellomarMobile/Screens/Details/Contact/ContactDetailViewModel.h"
#include "VellomarMobile/Screens/Shared/RecordSummary/SearchesItemViewModel.h"

ContactDetailHomePageViewModel::ContactDetailHomePageViewModel(
    PageDependencies pageDependencies, HomeDependencies dependencies,
    std::shared_ptr<SearchesItemViewModel> searchItem, Configuration configuration,
    std::int64_t pageIndex)
    : RecordDetailHome(std::move(pageDependencies), std::move(dependencies), std::move(searchItem),
                       std::move(configuration), pageIndex, sectionCount) {
  // Read through the member searchItem_, since the parameter was handed to the base with std::move
  // and may be null by now. The search item itself must not be null.
  firstName = searchItem_->givenName;
  lastName = searchItem_->familyName;
}

// Follows the current name: the search item's at first, the loaded contact's once fill has run.
std::string ContactDetailHomePageViewModel::subtitle() const {
  return personName(firstName.get(), lastName.get());
}

void ContactDetailHomePageViewModel::requestDetail(bool isRefresh) {
  // The isRefresh flag goes unchanged to the API call, and loadDetail receives this view model
  // along with the resulting publisher.
  loadDetail<ContactDetailViewModel>(
      *this, dependencies_.get<HasAPIController>().apiController()->contactDetailHomePublisher(
                 id, isRefresh));
}

// MARK: Filling the cards

ContactDetailHomeConfiguration ContactDetailHomePageViewModel::emptyConfiguration() {
  return viewModelBuilder()->createContactDetailHomeConfiguration();
}

// Writes into card objects that must already exist, as the single cards are dereferenced without a
// test. The candidate and portal lists are replaced whole instead, so those may start empty.
void ContactDetailHomePageViewModel::fill(const Contact& contact, Configuration& rows) {
  const auto builder = viewModelBuilder();
  const auto activeTapped = activeTextHandler();
  firstName = contact.firstName;
  lastName = contact.lastName;
  rows.summaryViewModel->text = contact.summary;
  rows.mobileViewModel->text = contact.mobile;
  rows.mobileViewModel->activeTextTapped = activeTapped;
  rows.phoneViewModel->text = contact.phone;
  rows.phoneViewModel->activeTextTapped = activeTapped;
  rows.emailViewModel->text = contact.email;
  // A contact without other addresses gives an empty list, which also clears addresses left from
  // an earlier fill.
  rows.emailViewModel->other = contact.otherEmails.value_or(std::vector<std::string>{});
  rows.emailViewModel->activeTextTapped = activeTapped;
  // An absent address becomes empty text, so the card keeps nothing from an earlier contact;
  // company, reports-to and owner below work the same way.
  rows.addressViewModel->text = contact.address ? contact.address->full() : "";
  // Captures nothing, so the card does not keep this view model alive. The item type is ignored:
  // the tapped text itself is opened as an address.
  rows.addressViewModel->activeTextTapped = [](DetailWrappingItemType, const std::string& value) {
    String::openAddress(value);
  };
  rows.socialViewModel->updateSocialValue(contact.social);
  rows.companyViewModel->text = contact.company ? contact.company->name : "";
  rows.positionViewModel->text = contact.role;
  rows.candidateViewModel = builder->createDetailCandidateRecordViewModel(contact.candidate);
  rows.hiringManagerPortalViewModel =
      builder->createDetailHiringManagerPortalViewModel(contact.isInvitedToHiringManager);
  rows.reportsToViewModel->text =
      contact.reportsTo ? Formattable::fullName(*contact.reportsTo) : "";
  rows.ownerViewModel->text = contact.owner ? Formattable::fullName(*contact.owner) : "";
}

// MARK: Sections

std::vector<RecordDetailHomePageViewModel::Section> ContactDetailHomePageViewModel::sections()
    const {
  using Container = DetailCellViewModelContainer;
  // A reference, so the sections share the card objects that fill writes to.
  const Configuration& rows = configuration_;
  std::vector<Section> all;
  all.push_back({"contactdetailview-section-summary-title",
                 {Container::descriptionCell(rows.summaryViewModel)}});
  all.push_back({"contactdetailview-section-details-title",
                 {Container::activeItemCell(rows.mobileViewModel),
                  Container::activeItemCell(rows.phoneViewModel),
                  Container::activeItemCell(rows.emailViewModel),
                  Container::wrappingCell(rows.addressViewModel)}});
  Section information{"detailview-section-other-information-title", {}};
  // Rows follow screen order. Company, position, reports-to and social media get a row even when
  // their text is empty; the candidate, portal and custom field lists contribute rows from their
  // elements, so row positions in this section vary by contact.
  appendRows(information.rows, rows.candidateViewModel, &Container::textCell);
  information.rows.emplace_back(Container::wrappingCell(rows.companyViewModel));
  information.rows.emplace_back(Container::wrappingCell(rows.positionViewModel));
  appendRows(information.rows, rows.hiringManagerPortalViewModel, &Container::itemCell);
  information.rows.emplace_back(Container::itemCell(rows.reportsToViewModel));
  information.rows.emplace_back(Container::socialMediaCell(rows.socialViewModel));
  appendRows(information.rows, rows.customFieldsViewModel, &Container::customFieldsCell);
  // Moved only after its last row is appended, since information must not be used afterwards.
  all.push_back(std::move(information));
  appendFoldersAndRecruiters(all, rows.foldersViewModel, rows.ownerViewModel,
                             rows.recruitersViewModel);
  return all;
}

// MARK: Taps

std::vector<ContactDetailHomePageViewModel::Route> ContactDetailHomePageViewModel::routes() const {
  using Kind = DetailHomeRowTarget::Kind;
  using State = DisplayState;
  using Target = DetailHomeRowTarget;
  // The company card is matched by its kind, but the candidate is a text cell and is matched by
  // its text item type.
  return {{Target::of(Kind::company), State::isShowingDetailCompany},
          {Target::textOf(DetailTextItemType::candidate), State::isShowingDetailCandidate}};
}

// MARK: Secondary screens

RecordDetailHomePageViewModel::SharedCards ContactDetailHomePageViewModel::sharedCards() const {
  // The e-mail title uses the same key as the details section in sections(), so a changed key has
  // to be changed in both places.
  return {"detailsummary-contact-title", configuration_.summaryViewModel,
          "contactdetailview-section-details-title", configuration_.emailViewModel,
          configuration_.customFieldsViewModel};
}

std::shared_ptr<CandidateDetailViewModel>
ContactDetailHomePageViewModel::createDetailCandidateViewModel() {
  // The order matters: record_ must hold a contact before its candidate can be read. Either one
  // being empty yields null, and the reference below is bound only after both tests pass.
  if (!record_ || !record_->candidate) return nullptr;
  const ProjectedCandidate& candidate = *record_->candidate;
  return viewModelBuilder()->createCandidateDetailViewModel(
      linkedPersonKey<VellomarAPI::SearchRecordType::candidate>(candidate,
                                                                candidate.candidateStatus),
      sharedAs<PresentingViewModel>());
}

std::shared_ptr<CompanyDetailViewModel>
ContactDetailHomePageViewModel::createDetailCompanyViewModel() {
  // An empty optional stands for both no loaded contact and a contact without a company.
  return linkedCompanyScreen(record_ ? record_->company : std::nullopt);
}
