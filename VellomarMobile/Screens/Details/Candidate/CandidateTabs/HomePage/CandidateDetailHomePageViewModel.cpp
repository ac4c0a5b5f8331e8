/*
 * Turns a loaded candidate into the cards, sections and secondary screens of the Details tab. A
 * request's result reaches fill(), which writes the card view models; sections() then arranges
 * those same cards for the table. routes() ties tapped text cards to display states, and the
 * create methods build the matching screens' view models. Those methods draw on state kept from
 * loading: the name, the skill categories and record_.
 */
#include "VellomarMobile/Screens/Details/Candidate/CandidateTabs/HomePage/CandidateDetailHomePageViewModel.h"

#include <algorithm>
#include <utility>

#include "VellomarMobile/Application/ViewModelBuilder/ViewModelBuilder.h"
#include "VellomarMobile/Controllers/API/APIController.h"
#include "VellomarMobile/Controllers/RecentRecordsController.h"
#include "VellomarMobile/Foundation/Formatting.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Networking/URLHelpers.h"
#include "VellomarMobile/Screens/Details/Candidate/CandidateDetailViewModel.h"
#include "VellomarMobile/Screens/Details/Contact/ContactDetailViewModel.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailCareerUpdate/DetailCareerUpdateViewModel.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSkills/DetailSkillsViewModel.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSuitability/DetailSuitabilityViewModel.h"
#include "VellomarMobile/Screens/Shared/RecordSummary/SearchesItemViewModel.h"

namespace {

using Container = DetailCellViewModelContainer;

// Used for both the birthday and the available date, so the two read alike.
std::string candidateMediumDate(const Date& date) {
  return Formatting::mediumDateTimeDateOnlyFormatter()->string(date);
}

}  // namespace

CandidateDetailHomePageViewModel::CandidateDetailHomePageViewModel(
    PageDependencies pageDependencies, HomeDependencies dependencies,
    std::shared_ptr<SearchesItemViewModel> searchItem, Configuration configuration,
    std::int64_t pageIndex)
    : RecordDetailHome(std::move(pageDependencies), std::move(dependencies), std::move(searchItem),
                       std::move(configuration), pageIndex, sectionCount) {
  // Seeds the name from the search result, so fullName() has a value before the candidate loads.
  // It reads the member searchItem_, since the parameter was moved into the base and is empty by
  // now. The item must not be null.
  firstName = searchItem_->givenName;
  lastName = searchItem_->familyName;
}

// Follows the two name fields: the search result's name at first, the loaded candidate's after
// fill().
std::string CandidateDetailHomePageViewModel::fullName() const {
  return personName(firstName.get(), lastName.get());
}

// MARK: Loading

void CandidateDetailHomePageViewModel::requestDetail(bool isRefresh) {
  // The refresh flag goes straight to the API publisher for this record's id; loadDetail handles
  // what the publisher delivers.
  loadDetail<CandidateDetailViewModel>(
      *this, dependencies_.get<HasAPIController>().apiController()->candidateDetailHomePublisher(
                 id, isRefresh));
}

// MARK: Filling the cards

std::string CandidateDetailHomePageViewModel::currencyCode() const {
  // Reads the user at the time of the call, and gives an empty code when nobody is signed in.
  const auto user = dependencies_.get<HasAPIController>().apiController()->currentUser.get();
  return user ? user->user.currencyCode : "";
}

CandidateDetailHomeConfiguration CandidateDetailHomePageViewModel::emptyConfiguration() {
  return viewModelBuilder()->createCandidateDetailHomeConfiguration();
}

// Writes one candidate into the cards. Most texts are overwritten, with an empty string where an
// optional value is missing, but a few cards are touched only when there is something to show. The
// single cards must already exist, as they are dereferenced without a check.
void CandidateDetailHomePageViewModel::fill(const Candidate& candidate, Configuration& rows) {
  const auto builder = viewModelBuilder();
  const auto user = dependencies_.get<HasAPIController>().apiController()->currentUser.get();
  const auto activeTapped = activeTextHandler();
  const std::string viewTitle = Translatable::localized("detailcellview-view-title");

  firstName = candidate.firstName;
  lastName = candidate.lastName;
  rows.summaryViewModel->text = candidate.summary;
  rows.candidateContactViewModel =
      builder->createCandidateDetailContactRecordViewModel(candidate.contact);
  rows.ratingViewModel->text = candidate.rating;
  rows.mobileViewModel->text = candidate.mobile;
  rows.mobileViewModel->activeTextTapped = activeTapped;
  rows.phoneViewModel->text = candidate.phone;
  rows.phoneViewModel->activeTextTapped = activeTapped;
  rows.emailViewModel->text = candidate.email;
  // A missing list becomes an empty one, so addresses set earlier do not stay on the card.
  rows.emailViewModel->other = candidate.otherEmails.value_or(std::vector<std::string>{});
  rows.emailViewModel->activeTextTapped = activeTapped;
  rows.addressViewModel->text = candidate.address ? candidate.address->full() : "";
  // An address opens through its own handler instead of the shared activeTapped one, and the
  // handler captures nothing, so it does not depend on this object's lifetime.
  rows.addressViewModel->activeTextTapped = [](DetailWrappingItemType, const std::string& value) {
    String::openAddress(value);
  };
  rows.socialViewModel->updateSocialValue(candidate.social);
  // Without a birth date the card's text stays as it was; the available date below behaves the
  // same way.
  if (candidate.dateOfBirth)
    rows.birthdayViewModel->text = candidateMediumDate(*candidate.dateOfBirth);
  // The role needs no currency and is set for anyone, whereas the per-type cards are made only
  // with a signed-in user. Without one the list gets nothing from here, and sections() falls back
  // to the two single cards if it is empty.
  if (candidate.idealEmployment) {
    rows.idealPositionViewModel->text = candidate.idealEmployment->role;
    if (user) fillIdealEmployment(*candidate.idealEmployment);
  }
  // The card shows just a view label; the categories are kept aside for
  // createDetailSkillsViewModel(). A missing and an empty list are treated alike, and neither
  // changes the label or the kept categories.
  if (candidate.skillCategories && !candidate.skillCategories->empty()) {
    rows.skillsViewModel->text = viewTitle;
    skillCategories = *candidate.skillCategories;
  }
  // Only the label is set here, because the suitability screen reads its data from record_ when it
  // opens.
  if (!candidate.suitability.preferences.empty()) rows.suitabilityViewModel->text = viewTitle;
  rows.sourceViewModel->text = candidate.source;
  rows.noticeViewModel->text = candidate.availability ? candidate.availability->displayValue() : "";
  if (candidate.availableDate) {
    rows.availabilityViewModel->text = candidateMediumDate(*candidate.availableDate);
  }
  rows.workTypeViewModel->text = candidate.workType;
  // Without the signed-in user's currency a salary shows in its own.
  rows.salaryViewModel->text = candidate.salary ? candidate.salary->value(currencyCode()) : "";
  rows.careerUpdateViewModel =
      builder->createCandidateDetailCareerUpdateViewModel(candidate.careerUpdate);
  rows.emergencyNameViewModel->text = candidate.emergencyContact.name;
  rows.emergencyPhoneViewModel->text = candidate.emergencyContact.phone;
}

// Adds the main employment type's cards first, then those of the other types in their given order.
// It appends to configuration_ without clearing, so the list has to be empty beforehand. If the
// builder returns two cards per type, a main type and two others give six cards.
void CandidateDetailHomePageViewModel::fillIdealEmployment(const IdealEmployment& ideal) {
  const auto builder = viewModelBuilder();
  const std::string currency = currencyCode();
  auto add = [&](const EmploymentType& type) {
    auto pair = builder->createCandidateDetailListIdealViewModel(type, currency);
    configuration_.idealEmploymentViewModel.insert(configuration_.idealEmploymentViewModel.end(),
                                                   pair.begin(), pair.end());
  };
  if (ideal.employmentType) add(*ideal.employmentType);
  if (ideal.otherEmploymentTypes) {
    for (const auto& type : *ideal.otherEmploymentTypes) add(type);
  }
}

// MARK: Sections and list state

std::vector<CandidateDetailHomePageViewModel::Section> CandidateDetailHomePageViewModel::sections()
    const {
  // Lays the cards out in nine sections in screen order. A section is added even when its list is
  // empty, so the later ones keep their positions: folders is at index 5 and career update at
  // index 6, whatever the candidate holds.
  const Configuration& rows = configuration_;
  std::vector<Section> all;
  all.push_back({"candidatedetailview-section-summary-title",
                 {Container::descriptionCell(rows.summaryViewModel)}});

  Section personal{"candidatedetailview-section-personal-detail-title", {}};
  // Linked contact cards come before the five fixed rows, so one contact card gives six rows and
  // mobile moves to the second.
  appendRows(personal.rows, rows.candidateContactViewModel, &Container::textCell);
  personal.rows.emplace_back(Container::activeItemCell(rows.mobileViewModel));
  personal.rows.emplace_back(Container::activeItemCell(rows.phoneViewModel));
  personal.rows.emplace_back(Container::activeItemCell(rows.emailViewModel));
  personal.rows.emplace_back(Container::itemCell(rows.birthdayViewModel));
  personal.rows.emplace_back(Container::wrappingCell(rows.addressViewModel));
  all.push_back(std::move(personal));

  all.push_back(
      {"candidatedetailview-section-current-employment-title",
       {Container::itemCell(rows.workTypeViewModel), Container::itemCell(rows.salaryViewModel),
        Container::itemCell(rows.noticeViewModel),
        Container::itemCell(rows.availabilityViewModel)}});

  Section ideal{"candidatedetailview-section-ideal-employment-title",
                {Container::wrappingCell(rows.idealPositionViewModel)}};
  // The position card stays first either way. An empty list gives three rows, with the single work
  // type and salary cards; a list of four cards gives five rows.
  if (rows.idealEmploymentViewModel.empty()) {
    ideal.rows.emplace_back(Container::itemCell(rows.idealWorkTypeViewModel));
    ideal.rows.emplace_back(Container::itemCell(rows.desiredSalaryIdealViewModel));
  } else {
    appendRows(ideal.rows, rows.idealEmploymentViewModel, &Container::itemCell);
  }
  all.push_back(std::move(ideal));

  Section other{
      "detailview-section-other-information-title",
      {Container::wrappingCell(rows.ratingViewModel),
       Container::socialMediaCell(rows.socialViewModel), Container::textCell(rows.skillsViewModel),
       Container::textCell(rows.suitabilityViewModel), Container::itemCell(rows.sourceViewModel)}};
  // Custom fields follow the five fixed rows, one row per field card.
  appendRows(other.rows, rows.customFieldsViewModel, &Container::customFieldsCell);
  all.push_back(std::move(other));

  Section folders{"detailview-section-folders-title", {}};
  appendRows(folders.rows, rows.foldersViewModel, &Container::textCell);
  all.push_back(std::move(folders));
  Section career{"candidatedetailview-section-session-career-update-title", {}};
  appendRows(career.rows, rows.careerUpdateViewModel, &Container::textCell);
  all.push_back(std::move(career));

  all.push_back({"candidatedetailview-section-emergency-contact-details-title",
                 {Container::itemCell(rows.emergencyNameViewModel),
                  Container::itemCell(rows.emergencyPhoneViewModel)}});
  all.push_back({"detailview-section-recruiters-title",
                 {Container::recruitersCell(rows.recruitersViewModel)}});
  return all;
}

// MARK: Taps

std::vector<CandidateDetailHomePageViewModel::Route> CandidateDetailHomePageViewModel::routes()
    const {
  using State = DisplayState;
  using Target = DetailHomeRowTarget;
  // Matches on the kind of text card, not on its position, so reordering the sections does not
  // affect where a tap leads.
  return {{Target::textOf(DetailTextItemType::skills), State::isShowingDetailSkills},
          {Target::textOf(DetailTextItemType::career), State::isShowingDetailCareerUpdate},
          {Target::textOf(DetailTextItemType::contact), State::isShowingDetailContact},
          {Target::textOf(DetailTextItemType::suitability), State::isShowingDetailSuitability}};
}

// MARK: Secondary screens

RecordDetailHomePageViewModel::SharedCards CandidateDetailHomePageViewModel::sharedCards() const {
  // Hands the base the summary, email and custom field cards with their title keys. The pointers
  // are the ones sections() shows, and the email title is the personal details section's key.
  return {"detailsummary-candidate-title", configuration_.summaryViewModel,
          "candidatedetailview-section-personal-detail-title", configuration_.emailViewModel,
          configuration_.customFieldsViewModel};
}

std::shared_ptr<DetailSkillsViewModel>
CandidateDetailHomePageViewModel::createDetailSkillsViewModel() {
  // Needs no loaded record: before loading, skillCategories is still empty unless set from
  // outside, and the screen gets an empty list.
  return viewModelBuilder()->createDetailSkillsViewModel(fullName(), skillCategories, searchItem_,
                                                         floatingActionItems.get(),
                                                         sharedAs<PresentingViewModel>());
}

std::shared_ptr<DetailCareerUpdateViewModel>
CandidateDetailHomePageViewModel::createDetailCareerUpdateViewModel() {
  // record_ is dereferenced below, so a call before the candidate has loaded returns null.
  if (!record_) return nullptr;
  return viewModelBuilder()->createDetailCareerUpdateViewModel(
      fullName(), record_->careerUpdate, searchItem_, floatingActionItems.get(),
      sharedAs<PresentingViewModel>());
}

std::shared_ptr<DetailSuitabilityViewModel>
CandidateDetailHomePageViewModel::createDetailSuitabilityViewModel() {
  if (!record_) return nullptr;
  return viewModelBuilder()->createDetailSuitabilityViewModel(
      fullName(), record_->suitability, searchItem_, floatingActionItems.get(),
      sharedAs<PresentingViewModel>());
}

std::shared_ptr<ContactDetailViewModel>
CandidateDetailHomePageViewModel::createDetailContactViewModel() {
  // An unloaded record and a candidate without a linked contact both arrive as an empty optional,
  // so linkedContactScreen has one case to handle for the two.
  return linkedContactScreen(record_ ? record_->contact : std::nullopt);
}
