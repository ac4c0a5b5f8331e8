#include "VellomarMobile/Screens/Details/Candidate/CandidateDetailHomePageViewModel.h"

#include <algorithm>
#include <utility>

#include "VellomarMobile/Application/ViewModelBuilder/ViewModelBuilder.h"
#include "VellomarMobile/Controllers/API/APIController.h"
#include "VellomarMobile/Controllers/RecentRecordsController.h"
#include "VellomarMobile/Foundation/Formatting.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Screens/Details/Candidate/CandidateDetailKind.h"
#include "VellomarMobile/Screens/Details/Contact/ContactDetailKind.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailCareerUpdate/DetailCareerUpdateViewModel.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSkills/DetailSkillsViewModel.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSuitability/DetailSuitabilityViewModel.h"
#include "VellomarMobile/Screens/Shared/RecordSummary/SearchesItemViewModel.h"

CandidateDetailViewModel::CandidateDetailViewModel(
    PageDependencies dependencies, std::shared_ptr<SearchesItemViewModel> searchItem,
    std::shared_ptr<RecordDetailHeaderCardViewModel> headerCardViewModel,
    std::shared_ptr<CandidateDetailHomePageViewModel> homeViewModel,
    std::shared_ptr<CandidateDetailNotesPageViewModel> notesViewModel,
    std::shared_ptr<CandidateDetailDocumentsPageViewModel> documentsViewModel,
    std::shared_ptr<CandidateDetailResumePageViewModel> applicationsViewModel,
    const std::shared_ptr<PresentingViewModel>& presentingViewModel)
    : RecordDetailKindViewModel(std::move(dependencies), std::move(searchItem),
                                std::move(headerCardViewModel), std::move(homeViewModel),
                                std::move(notesViewModel), std::move(documentsViewModel),
                                presentingViewModel, {applicationsViewModel}),
      applicationsViewModel(std::move(applicationsViewModel)) {}

// MARK: Cards

std::string CandidateDetailHomePageViewModel::currencyCode() const {
  const auto user = dependencies_.get<HasAPIController>().apiController()->currentUser.get();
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
  using Config = Configuration;
  using State = DisplayState;
  using Tab = CandidateDetailHomePageViewModel;
  using Text = DetailTextItemType;
  static const Cards table{
      {"candidatedetailview-section-summary-title",
       "candidatedetailview-section-personal-detail-title",
       "candidatedetailview-section-current-employment-title",
       "candidatedetailview-section-ideal-employment-title",
       "detailview-section-other-information-title", "detailview-section-folders-title",
       "candidatedetailview-section-session-career-update-title",
       "candidatedetailview-section-emergency-contact-details-title",
       "detailview-section-recruiters-title"},
      {card(&Config::summaryViewModel, summary,
            descriptionCard("candidatedetailview-detail-summary-placeholder",
                            DetailDescriptionItemType::summary),
            &Candidate::summary),
       list(&Config::candidateContactViewModel, personal,
            [](Tab& tab, const Candidate& candidate) {
              return tab.viewModelBuilder()->createCandidateDetailContactRecordViewModel(
                  candidate.contact);
            })
           .opens(DetailHomeRowTarget::textOf(Text::contact), State::isShowingDetailContact),
       mobileCard(&Config::mobileViewModel, personal), phoneCard(&Config::phoneViewModel, personal),
       emailCard(&Config::emailViewModel, personal),
       card(&Config::birthdayViewModel, personal,
            itemCard("detailview-detail-birthday-title", "detailview-detail-birthday-placeholder"),
            [](const Candidate& candidate) { return candidateMediumDate(candidate.dateOfBirth); }),
       addressCard(&Config::addressViewModel, personal),
       card(
           &Config::workTypeViewModel, current,
           itemCard("detailview-detail-work-type-title", "detailview-detail-work-type-placeholder"),
           &Candidate::workType),
       // Without the signed-in user's currency a salary shows in its own.
       card(&Config::salaryViewModel, current,
            itemCard("candidatedetailview-detail-salary-title",
                     "candidatedetailview-detail-salary-placeholder"),
            [](Tab& tab, const Candidate& candidate, DetailItemCellViewModel& salary) {
              salary.text = candidate.salary ? candidate.salary->value(tab.currencyCode()) : "";
            }),
       card(&Config::noticeViewModel, current,
            itemCard("candidatedetailview-detail-notice-title",
                     "candidatedetailview-detail-notice-placeholder"),
            [](const Candidate& candidate) {
              return candidate.availability ? candidate.availability->displayValue() : "";
            }),
       card(
           &Config::availabilityViewModel, current,
           itemCard("candidatedetailview-detail-availability-title",
                    "candidatedetailview-detail-availability-placeholder"),
           [](const Candidate& candidate) { return candidateMediumDate(candidate.availableDate); }),
       card(&Config::idealPositionViewModel, ideal,
            wrappingCard("candidatedetailview-detail-position-ideal-title",
                         "candidatedetailview-detail-position-ideal-placeholder",
                         DetailWrappingItemType::none),
            [](const Candidate& candidate, DetailWrappingCellViewModel& position) {
              if (candidate.idealEmployment) position.text = candidate.idealEmployment->role;
            }),
       // The two cards of a candidate without ideal employment types.
       card(
           &Config::idealWorkTypeViewModel, ideal,
           itemCard("detailview-detail-work-type-title", "detailview-detail-work-type-placeholder"),
           [](const Candidate&, DetailItemCellViewModel&) {})
           .shownWhen([](const Config& rows) { return rows.idealEmploymentViewModel.empty(); }),
       card(&Config::desiredSalaryIdealViewModel, ideal,
            itemCard("candidatedetailview-detail-desired-salary-ideal-title",
                     "candidatedetailview-detail-desired-salary-ideal-placeholder"),
            [](const Candidate&, DetailItemCellViewModel&) {})
           .shownWhen([](const Config& rows) { return rows.idealEmploymentViewModel.empty(); }),
       // Two cards an ideal employment type, named once the user is known.
       list(&Config::idealEmploymentViewModel, ideal,
            [](Tab& tab, const Candidate& candidate) {
              const bool signedIn = tab.dependencies_.get<HasAPIController>()
                                        .apiController()
                                        ->currentUser.get()
                                        .has_value();
              return candidate.idealEmployment && signedIn
                         ? tab.idealEmploymentCards(*candidate.idealEmployment)
                         : std::vector<std::shared_ptr<DetailItemCellViewModel>>{};
            }),
       card(&Config::ratingViewModel, information,
            wrappingCard("candidatedetailview-detail-rating-title",
                         "candidatedetailview-detail-rating-placeholder",
                         DetailWrappingItemType::none),
            &Candidate::rating),
       socialMediaCard(&Config::socialViewModel, information),
       card(&Config::skillsViewModel, information,
            textCard("detailview-detail-skills-title", "detailview-detail-skills-placeholder",
                     Text::skills),
            [](const Candidate& candidate, DetailTextCellViewModel& skills) {
              viewWhen(candidate.skillCategories && !candidate.skillCategories->empty(), skills);
            })
           .opens(State::isShowingDetailSkills),
       card(&Config::suitabilityViewModel, information,
            textCard("candidatedetailview-detail-suitability-title",
                     "candidatedetailview-detail-suitability-placeholder", Text::suitability),
            [](const Candidate& candidate, DetailTextCellViewModel& suitability) {
              viewWhen(!candidate.suitability.preferences.empty(), suitability);
            })
           .opens(State::isShowingDetailSuitability),
       card(&Config::sourceViewModel, information,
            itemCard("detailview-detail-source-title", "detailview-detail-source-placeholder"),
            &Candidate::source),
       customFieldsCard(&Config::customFieldsViewModel, information),
       folderCards(&Config::foldersViewModel, folders),
       list(&Config::careerUpdateViewModel, career,
            [](Tab& tab, const Candidate& candidate) {
              return tab.viewModelBuilder()->createCandidateDetailCareerUpdateViewModel(
                  candidate.careerUpdate);
            })
           .opens(DetailHomeRowTarget::textOf(Text::career), State::isShowingDetailCareerUpdate),
       card(&Config::emergencyNameViewModel, emergency,
            itemCard("candidatedetailview-detail-name-emergency-title",
                     "candidatedetailview-detail-name-emergency-placeholder"),
            [](const Candidate& candidate) { return candidate.emergencyContact.name; }),
       card(&Config::emergencyPhoneViewModel, emergency,
            itemCard("candidatedetailview-detail-phone-emergency-title",
                     "candidatedetailview-detail-phone-emergency-placeholder"),
            [](const Candidate& candidate) { return candidate.emergencyContact.phone; }),
       recruitersCard(&Config::recruitersViewModel, recruiters)}};
  return table;
}

// MARK: Secondary screens

std::shared_ptr<DetailSkillsViewModel>
CandidateDetailHomePageViewModel::createDetailSkillsViewModel() {
  return viewModelBuilder()->createDetailSkillsViewModel(fullName(), skillCategories, searchItem_,
                                                         floatingActionItems.get(),
                                                         sharedAs<PresentingViewModel>());
}

std::shared_ptr<DetailCareerUpdateViewModel>
CandidateDetailHomePageViewModel::createDetailCareerUpdateViewModel() {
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
  return linkedContactScreen(record_ ? record_->contact : std::nullopt);
}
