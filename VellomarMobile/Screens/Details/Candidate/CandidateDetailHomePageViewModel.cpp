/*
 * Describes the candidate's Details tab as one static table and supplies what its cards and
 * secondary screens need from a loaded Candidate. A table entry names a configuration member, how
 * its card is made where that is needed, and how it is filled. Entries that open a screen also
 * name a State, which CandidateDetailHomePageViewController::childScreens pairs with one of the
 * create methods at the end. Those methods read record_ or the skill categories kept by take(), so
 * their result depends on what has been loaded before.
 */
#include "VellomarMobile/Screens/Details/Candidate/CandidateDetailHomePageViewModel.h"

#include <algorithm>
#include <utility>

#include "VellomarMobile/Application/ViewModelBuilderProtocols/CandidateDetailViewModelBuilder.h"
#include "VellomarMobile/Application/ViewModelBuilderProtocols/DetailSecondaryViewModelBuilder.h"
#include "VellomarMobile/Controls/Detail/DetailCells/DetailCards.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Models/Candidates/Candidate.h"
#include "VellomarMobile/Networking/NetworkError.h"
#include "VellomarMobile/Screens/Details/Candidate/CandidateDetailKind.h"
#include "VellomarMobile/Screens/Details/Contact/ContactDetailKind.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailCardFields.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailOpening.h"

// MARK: Cards

std::string CandidateDetailHomePageViewModel::currencyCode() const {
  // An unknown currency becomes an empty string for the salary card, which is filled all the same;
  // idealEmploymentCards asks signedInCurrencyCode itself, because it makes no cards without one.
  return signedInCurrencyCode().value_or("");
}

void CandidateDetailHomePageViewModel::take(const Candidate& candidate) {
  RecordDetailPersonHome::take(candidate);
  // Only a list with entries replaces skillCategories. An absent or empty one leaves what the tab
  // already holds, and createDetailSkillsViewModel passes that on.
  if (candidate.skillCategories && !candidate.skillCategories->empty()) {
    skillCategories = *candidate.skillCategories;
  }
}

// Makes the cards type by type, the main employment type first and the others in their given
// order: a main type and two others call add three times, which at two cards a type gives six.
// When the result leaves idealEmploymentViewModel empty, the table shows its plain work-type and
// desired-salary cards instead.
std::vector<std::shared_ptr<DetailItemCellViewModel>>
CandidateDetailHomePageViewModel::idealEmploymentCards(const Candidate& candidate) {
  const auto signedInCurrency = signedInCurrencyCode();
  if (!candidate.idealEmployment || !signedInCurrency) return {};
  const IdealEmployment& ideal = *candidate.idealEmployment;
  const auto builder = viewModelBuilderAs<CandidateDetailViewModelBuilder>();
  // This refers into signedInCurrency, and add captures it by reference, so that local must stay
  // in scope until the last card is made.
  const std::string& currency = *signedInCurrency;
  std::vector<std::shared_ptr<DetailItemCellViewModel>> cards;
  auto add = [&](const EmploymentType& type) {
    auto pair = builder->createCandidateDetailListIdealViewModel(type, currency);
    cards.insert(cards.end(), pair.begin(), pair.end());
  };
  if (ideal.employmentType) add(*ideal.employmentType);
  if (ideal.otherEmploymentTypes) {
    for (const auto& type : *ideal.otherEmploymentTypes) add(type);
  }
  return cards;
}

// "View" on a card whose screen has something to show.
static void viewWhen(bool shows, DetailTextCellViewModel& card) {
  // When there is nothing to show the text is left as it is, so a card made empty stays empty.
  if (shows) card.text = Translatable::localized("detailcellview-view-title");
}

// One constant table serves every tab object, so it holds no candidate data: its entries are
// member pointers and lambdas without captures, which get the tab, the candidate, the card or the
// rows as arguments. A new card needs its member in CandidateDetailHomeConfiguration as well as an
// entry here.
const CandidateDetailHomePageViewModel::Table CandidateDetailHomePageViewModel::table{
    summarySection(&Candidate::summary),
    {ownSection("personal-detail"),
     {list(&Config::candidateContactViewModel,
           builtFrom(&CandidateDetailViewModelBuilder::createCandidateDetailContactRecordViewModel,
                     &Candidate::contact))
          .opens(DetailHomeRowTarget::textOf(DetailTextItemType::contact),
                 State::isShowingDetailContact),
      mobileCard(&Config::mobileViewModel), phoneCard(&Config::phoneViewModel),
      emailCard(&Config::emailViewModel),
      card(&Config::birthdayViewModel, itemCard(common("birthday")),
           fieldText(&Candidate::dateOfBirth, detailCardDate)),
      addressCard(&Config::addressViewModel)}},
    {ownSection("current-employment"),
     {card(&Config::workTypeViewModel, itemCard(common("work-type")), &Candidate::workType),
      // Without the signed-in user's currency a salary shows in its own.
      card(&Config::salaryViewModel, itemCard(own("salary")),
           [](Tab& tab, const Candidate& candidate, DetailItemCellViewModel& salary) {
             // The currency belongs to the tab and not to the candidate, hence the form of filler
             // that also takes the tab. A candidate without a salary sets the text to empty, so no
             // earlier amount remains.
             salary.text = candidate.salary ? candidate.salary->value(tab.currencyCode()) : "";
           }),
      card(&Config::noticeViewModel, itemCard(own("notice")),
           fieldText(&Candidate::availability, &Availability::displayValue)),
      card(&Config::availabilityViewModel, itemCard(own("availability")),
           fieldText(&Candidate::availableDate, detailCardDate))}},
    {ownSection("ideal-employment"),
     {card(&Config::idealPositionViewModel,
           wrappingCard(own("position-ideal"), DetailWrappingItemType::none),
           fieldText(&Candidate::idealEmployment, &IdealEmployment::role)),
      // The two cards of a candidate without ideal employment types.
      card(&Config::idealWorkTypeViewModel, itemCard(common("work-type")),
           [](const Candidate&, DetailItemCellViewModel&) {})
          .shownWhen([](const Config& rows) { return rows.idealEmploymentViewModel.empty(); }),
      card(&Config::desiredSalaryIdealViewModel, itemCard(own("desired-salary-ideal")),
           [](const Candidate&, DetailItemCellViewModel&) {})
          .shownWhen([](const Config& rows) { return rows.idealEmploymentViewModel.empty(); }),
      // Two cards an ideal employment type, named once the user is known.
      list(&Config::idealEmploymentViewModel, &Tab::idealEmploymentCards)}},
    otherInformationSection(
        {card(&Config::ratingViewModel, wrappingCard(own("rating"), DetailWrappingItemType::none),
              &Candidate::rating),
         socialMediaCard(&Config::socialViewModel),
         card(&Config::skillsViewModel, textCard(common("skills"), DetailTextItemType::skills),
              [](const Candidate& candidate, DetailTextCellViewModel& skills) {
                // This is the same test as in take(), so the card gets its "View" text just when
                // the candidate brought categories for the skills screen.
                viewWhen(candidate.skillCategories && !candidate.skillCategories->empty(), skills);
              })
             .opens(State::isShowingDetailSkills),
         card(&Config::suitabilityViewModel,
              textCard(own("suitability"), DetailTextItemType::suitability),
              [](const Candidate& candidate, DetailTextCellViewModel& suitability) {
                // The suitability value is always present in a candidate, so its list of
                // preferences decides whether there is something to view.
                viewWhen(!candidate.suitability.preferences.empty(), suitability);
              })
             .opens(State::isShowingDetailSuitability),
         card(&Config::sourceViewModel, itemCard(common("source")), &Candidate::source)}),
    foldersSection(),
    {ownSection("session-career-update"),
     {list(&Config::careerUpdateViewModel,
           builtFrom(&CandidateDetailViewModelBuilder::createCandidateDetailCareerUpdateViewModel,
                     &Candidate::careerUpdate))
          .opens(DetailHomeRowTarget::textOf(DetailTextItemType::career),
                 State::isShowingDetailCareerUpdate)}},
    {ownSection("emergency-contact-details"),
     {card(&Config::emergencyNameViewModel, itemCard(own("name-emergency")),
           [](const Candidate& candidate) { return candidate.emergencyContact.name; }),
      card(&Config::emergencyPhoneViewModel, itemCard(own("phone-emergency")),
           [](const Candidate& candidate) { return candidate.emergencyContact.phone; })}},
    recruitersSection()};

// MARK: Secondary screens

std::shared_ptr<DetailSkillsViewModel>
CandidateDetailHomePageViewModel::createDetailSkillsViewModel() {
  // No check of record_ is needed, since skillCategories belongs to the tab and is simply empty
  // before a candidate has filled it.
  return secondaryScreen(&DetailSecondaryViewModelBuilder::createDetailSkillsViewModel,
                         skillCategories);
}

std::shared_ptr<DetailCareerUpdateViewModel>
CandidateDetailHomePageViewModel::createDetailCareerUpdateViewModel() {
  // The next statement reads through record_, so without a loaded candidate the method has to stop
  // here; the caller gets null.
  if (!record_) return nullptr;
  return secondaryScreen(&DetailSecondaryViewModelBuilder::createDetailCareerUpdateViewModel,
                         record_->careerUpdate);
}

std::shared_ptr<DetailSuitabilityViewModel>
CandidateDetailHomePageViewModel::createDetailSuitabilityViewModel() {
  // As for the career update, null stands for no candidate. A loaded candidate without preferences
  // still gets a screen view model, because only record_ is tested.
  if (!record_) return nullptr;
  return secondaryScreen(&DetailSecondaryViewModelBuilder::createDetailSuitabilityViewModel,
                         record_->suitability);
}

std::shared_ptr<ContactDetailViewModel>
CandidateDetailHomePageViewModel::createDetailContactViewModel() {
  // No candidate and a candidate without a linked contact both become an empty optional, so
  // linkedContactScreen has a single case to handle.
  return linkedContactScreen(record_ ? record_->contact : std::nullopt);
}

// The tab's opener (RecordTabOpeners.h), where the tab is complete.
template struct RecordTabOpener<CandidateDetailKind::HomeController, CandidateDetailKind::Home>;
