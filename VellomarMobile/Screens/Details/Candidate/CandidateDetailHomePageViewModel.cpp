#include "VellomarMobile/Screens/Details/Candidate/CandidateDetailHomePageViewModel.h"

#include <algorithm>
#include <utility>

#include "VellomarMobile/Application/ViewModelBuilder/ViewModelBuilder.h"
#include "VellomarMobile/Foundation/Formatting.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Models/User/CurrentUser.h"
#include "VellomarMobile/Screens/Details/Candidate/CandidateDetailKind.h"
#include "VellomarMobile/Screens/Details/Contact/ContactDetailKind.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailCareerUpdate/DetailCareerUpdateViewModel.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSkills/DetailSkillsViewModel.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSuitability/DetailSuitabilityViewModel.h"
#include "VellomarMobile/Screens/Shared/RecordSummary/SearchesItemViewModel.h"

// MARK: Cards

std::string CandidateDetailHomePageViewModel::currencyCode() const {
  const auto user = signedInUser();
  return user ? user->user.currencyCode : "";
}

void CandidateDetailHomePageViewModel::take(const Candidate& candidate) {
  RecordDetailPersonHome::take(candidate);
  if (candidate.skillCategories && !candidate.skillCategories->empty()) {
    skillCategories = *candidate.skillCategories;
  }
}

std::vector<std::shared_ptr<DetailItemCellViewModel>>
CandidateDetailHomePageViewModel::idealEmploymentCards(const IdealEmployment& ideal) {
  const auto builder = viewModelBuilder();
  const std::string currency = currencyCode();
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

namespace {

std::string candidateMediumDate(const std::optional<Date>& date) {
  return date ? Formatting::mediumDateTimeDateOnlyFormatter()->string(*date) : "";
}

// "View" on a card whose screen has something to show.
void viewWhen(bool shows, DetailTextCellViewModel& card) {
  if (shows) card.text = Translatable::localized("detailcellview-view-title");
}

}  // namespace

const CandidateDetailHomePageViewModel::Cards& CandidateDetailHomePageViewModel::cards() {
  enum Section : std::size_t {
    summary,
    personal,
    current,
    ideal,
    information,
    folders,
    career,
    emergency,
    recruiters
  };
  using Text = DetailTextItemType;
  static const Cards table = withSharedCards(
      {ownSection("summary"), ownSection("personal-detail"), ownSection("current-employment"),
       ownSection("ideal-employment"), commonSection("other-information"), commonSection("folders"),
       ownSection("session-career-update"), ownSection("emergency-contact-details"),
       commonSection("recruiters")},
      {list(&Config::candidateContactViewModel, personal,
            [](Tab& tab, const Candidate& candidate) {
              return tab.viewModelBuilder()->createCandidateDetailContactRecordViewModel(
                  candidate.contact);
            })
           .opens(DetailHomeRowTarget::textOf(Text::contact), State::isShowingDetailContact),
       mobileCard(&Config::mobileViewModel, personal), phoneCard(&Config::phoneViewModel, personal),
       emailCard(&Config::emailViewModel, personal),
       card(&Config::birthdayViewModel, personal, itemCard(common("birthday")),
            [](const Candidate& candidate) { return candidateMediumDate(candidate.dateOfBirth); }),
       addressCard(&Config::addressViewModel, personal),
       card(&Config::workTypeViewModel, current, itemCard(common("work-type")),
            &Candidate::workType),
       // Without the signed-in user's currency a salary shows in its own.
       card(&Config::salaryViewModel, current, itemCard(own("salary")),
            [](Tab& tab, const Candidate& candidate, DetailItemCellViewModel& salary) {
              salary.text = candidate.salary ? candidate.salary->value(tab.currencyCode()) : "";
            }),
       card(&Config::noticeViewModel, current, itemCard(own("notice")),
            [](const Candidate& candidate) {
              return candidate.availability ? candidate.availability->displayValue() : "";
            }),
       card(
           &Config::availabilityViewModel, current, itemCard(own("availability")),
           [](const Candidate& candidate) { return candidateMediumDate(candidate.availableDate); }),
       card(&Config::idealPositionViewModel, ideal,
            wrappingCard(own("position-ideal"), DetailWrappingItemType::none),
            [](const Candidate& candidate, DetailWrappingCellViewModel& position) {
              if (candidate.idealEmployment) position.text = candidate.idealEmployment->role;
            }),
       // The two cards of a candidate without ideal employment types.
       card(&Config::idealWorkTypeViewModel, ideal, itemCard(common("work-type")),
            [](const Candidate&, DetailItemCellViewModel&) {})
           .shownWhen([](const Config& rows) { return rows.idealEmploymentViewModel.empty(); }),
       card(&Config::desiredSalaryIdealViewModel, ideal, itemCard(own("desired-salary-ideal")),
            [](const Candidate&, DetailItemCellViewModel&) {})
           .shownWhen([](const Config& rows) { return rows.idealEmploymentViewModel.empty(); }),
       // Two cards an ideal employment type, named once the user is known.
       list(&Config::idealEmploymentViewModel, ideal,
            [](Tab& tab, const Candidate& candidate) {
              const bool signedIn = tab.signedInUser().has_value();
              return candidate.idealEmployment && signedIn
                         ? tab.idealEmploymentCards(*candidate.idealEmployment)
                         : std::vector<std::shared_ptr<DetailItemCellViewModel>>{};
            }),
       card(&Config::ratingViewModel, information,
            wrappingCard(own("rating"), DetailWrappingItemType::none), &Candidate::rating),
       socialMediaCard(&Config::socialViewModel, information),
       card(&Config::skillsViewModel, information, textCard(common("skills"), Text::skills),
            [](const Candidate& candidate, DetailTextCellViewModel& skills) {
              viewWhen(candidate.skillCategories && !candidate.skillCategories->empty(), skills);
            })
           .opens(State::isShowingDetailSkills),
       card(&Config::suitabilityViewModel, information,
            textCard(own("suitability"), Text::suitability),
            [](const Candidate& candidate, DetailTextCellViewModel& suitability) {
              viewWhen(!candidate.suitability.preferences.empty(), suitability);
            })
           .opens(State::isShowingDetailSuitability),
       card(&Config::sourceViewModel, information, itemCard(common("source")), &Candidate::source),
       list(&Config::careerUpdateViewModel, career,
            [](Tab& tab, const Candidate& candidate) {
              return tab.viewModelBuilder()->createCandidateDetailCareerUpdateViewModel(
                  candidate.careerUpdate);
            })
           .opens(DetailHomeRowTarget::textOf(Text::career), State::isShowingDetailCareerUpdate),
       card(&Config::emergencyNameViewModel, emergency, itemCard(own("name-emergency")),
            [](const Candidate& candidate) { return candidate.emergencyContact.name; }),
       card(&Config::emergencyPhoneViewModel, emergency, itemCard(own("phone-emergency")),
            [](const Candidate& candidate) { return candidate.emergencyContact.phone; })},
      {&Candidate::summary, summary, information, folders, recruiters});
  return table;
}

// MARK: Secondary screens

std::shared_ptr<DetailSkillsViewModel>
CandidateDetailHomePageViewModel::createDetailSkillsViewModel() {
  return secondaryScreen(&DetailSecondaryViewModelBuilder::createDetailSkillsViewModel,
                         skillCategories);
}

std::shared_ptr<DetailCareerUpdateViewModel>
CandidateDetailHomePageViewModel::createDetailCareerUpdateViewModel() {
  if (!record_) return nullptr;
  return secondaryScreen(&DetailSecondaryViewModelBuilder::createDetailCareerUpdateViewModel,
                         record_->careerUpdate);
}

std::shared_ptr<DetailSuitabilityViewModel>
CandidateDetailHomePageViewModel::createDetailSuitabilityViewModel() {
  if (!record_) return nullptr;
  return secondaryScreen(&DetailSecondaryViewModelBuilder::createDetailSuitabilityViewModel,
                         record_->suitability);
}

std::shared_ptr<ContactDetailViewModel>
CandidateDetailHomePageViewModel::createDetailContactViewModel() {
  return linkedContactScreen(record_ ? record_->contact : std::nullopt);
}
