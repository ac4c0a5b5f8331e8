#include "VellomarMobile/Screens/Details/Candidate/CandidateTabs/HomePage/CandidateDetailHomePageViewModel.h"

#include <algorithm>
#include <utility>

#include "Platform/UI/UIApplication.h"
#include "VellomarMobile/Application/ViewModel/TrackedRequest.h"
#include "VellomarMobile/Application/ViewModelBuilder/ViewModelBuilder.h"
#include "VellomarMobile/Controllers/API/APIController.h"
#include "VellomarMobile/Controllers/RecentRecordsController.h"
#include "VellomarMobile/Foundation/Formattable.h"
#include "VellomarMobile/Foundation/Formatting.h"
#include "VellomarMobile/Foundation/StringHelpers.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Screens/Details/Candidate/CandidateDetailViewModel.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSecondaryViewModel.h"
#include "VellomarMobile/Screens/Home/Searches/SearchesDetailPage/SearchesItemViewModel.h"

namespace {

using Container = DetailCellViewModelContainer;
using Row = ListItemRef<DetailCellViewModelContainer>;

// A candidate's given and family name, to format as a person.
struct CandidatePersonName {
  std::string given;
  std::string family;
  std::string givenName() const { return given; }
  std::string familyName() const { return family; }
};

std::string candidateMediumDate(const Date& date) {
  return Formatting::mediumDateTimeDateOnlyFormatter()->string(date);
}

// Opens an address in the maps app.
void openCandidateAddress(const std::string& address) {
  if (address.empty()) return;
  if (auto url = URL::fromString(String::addressDirection(address))) {
    UIApplication::shared()->open(*url);
  }
}

template <class Card>
void appendRows(std::vector<Row>& rows, const std::vector<std::shared_ptr<Card>>& cards,
                std::shared_ptr<Container> (*wrap)(std::shared_ptr<Card>)) {
  for (const auto& card : cards) rows.emplace_back(wrap(card));
}

}  // namespace

CandidateDetailHomePageViewModel::CandidateDetailHomePageViewModel(
    PageDependencies pageDependencies, HomeDependencies dependencies,
    std::shared_ptr<SearchesItemViewModel> searchItem, Configuration configuration,
    std::int64_t pageIndex)
    : DetailPageViewModel(std::move(pageDependencies), pageIndex),
      id(searchItem->entityId),
      dependencies_(std::move(dependencies)),
      configuration_(std::move(configuration)),
      searchItem_(std::move(searchItem)) {
  firstName = searchItem_->givenName;
  lastName = searchItem_->familyName;
}

void CandidateDetailHomePageViewModel::didInit() {
  DetailPageViewModel::didInit();
  auto leading = leadingTitleTexts.get();
  auto trailing = trailingTitleTexts.get();
  leading.resize(leading.size() + sectionCount);
  trailing.resize(trailing.size() + sectionCount);
  leadingTitleTexts = leading;
  trailingTitleTexts = trailing;
  bindSelectedItem();
  updateState(createState());
}

std::optional<ViewModelColorType> CandidateDetailHomePageViewModel::viewModelColorType() const {
  return ViewModelColorType::candidate;
}

std::string CandidateDetailHomePageViewModel::fullName() const {
  return Formattable::fullName(CandidatePersonName{firstName.get(), lastName.get()});
}

// MARK: Loading

void CandidateDetailHomePageViewModel::search(bool isRefresh) {
  cancelSearch();
  getHomeDetailData(isRefresh);
}

void CandidateDetailHomePageViewModel::searchRefresh() {
  search(true);
}

void CandidateDetailHomePageViewModel::cancelSearch() {
  if (searchesInProgress_.empty()) return;
  dataSubscriptions.removeAll();
  searchesInProgress_.clear();
}

void CandidateDetailHomePageViewModel::getHomeDetailData(bool isRefresh) {
  const SearchParameters parameters{id};
  if (std::ranges::find(searchesInProgress_, parameters) != searchesInProgress_.end()) return;
  searchesInProgress_.push_back(parameters);
  trackRequest(
      *this,
      dependencies_.get<HasAPIController>().apiController()->candidateDetailHomePublisher(
          id, isRefresh),
      [](CandidateDetailHomePageViewModel& self, const Candidate& candidate) {
        self.processResult(candidate);
      },
      [parameters](CandidateDetailHomePageViewModel& self,
                   const Subscribers::Completion<NetworkError>& completion) {
        if (completion.isFailure()) self.reportAnyError(completion.error());
        std::erase(self.searchesInProgress_, parameters);
      });
}

void CandidateDetailHomePageViewModel::processResult(const Candidate& candidate) {
  const SearchCandidate key = candidate.searchRecord();
  searchItem_ = viewModelBuilder()->createSearchesItemViewModel(key);
  updateHeaderInfoAndStoreRecentRecord(key);
  update(candidate);
}

void CandidateDetailHomePageViewModel::updateHeaderInfoAndStoreRecentRecord(
    const SearchCandidate& searchRecord) {
  dependencies_.get<HasRecentRecordsController>().recentRecordsController()->storeRecentRecord(
      searchRecord);
  if (auto parent = std::dynamic_pointer_cast<CandidateDetailViewModel>(parentViewModel())) {
    parent->updateHeaderCardView(searchRecord);
  }
}

void CandidateDetailHomePageViewModel::childViewModelDidDismiss(DismissMode /*mode*/) {
  displayState = std::nullopt;
}

// MARK: Filling the cards

std::string CandidateDetailHomePageViewModel::currencyCode() const {
  const auto user = dependencies_.get<HasAPIController>().apiController()->currentUser.get();
  return user ? user->user.currencyCode : "";
}

void CandidateDetailHomePageViewModel::update(const Candidate& candidate) {
  const auto builder = viewModelBuilder();
  const auto user = dependencies_.get<HasAPIController>().apiController()->currentUser.get();
  std::weak_ptr<CandidateDetailHomePageViewModel> weak =
      sharedAs<CandidateDetailHomePageViewModel>();
  const auto activeTapped = [weak](DetailActiveItemType type, const std::string& value) {
    if (auto self = weak.lock()) self->handleActionTapItem(type, value);
  };
  const std::string viewTitle = Translatable::localized("detailcellview-view-title");

  // Cards are filled once: a candidate loaded again (a refresh) fills a new
  // set, so a refresh that fails keeps the cards shown and what the
  // secondary screens read from them.
  if (candidate_) configuration_ = builder->createCandidateDetailHomeConfiguration();
  candidate_ = candidate;
  Configuration& rows = configuration_;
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
  rows.emailViewModel->other = candidate.otherEmails.value_or(std::vector<std::string>{});
  rows.emailViewModel->activeTextTapped = activeTapped;
  rows.addressViewModel->text = candidate.address ? candidate.address->full() : "";
  rows.addressViewModel->activeTextTapped = [](DetailWrappingItemType, const std::string& value) {
    openCandidateAddress(value);
  };
  rows.socialViewModel->updateSocialValue(candidate.social);
  if (candidate.dateOfBirth)
    rows.birthdayViewModel->text = candidateMediumDate(*candidate.dateOfBirth);
  if (candidate.idealEmployment) {
    rows.idealPositionViewModel->text = candidate.idealEmployment->role;
    if (user) fillIdealEmployment(*candidate.idealEmployment);
  }
  auto folders = builder->createDetailFoldersViewModel(candidate.folders);
  rows.foldersViewModel.insert(rows.foldersViewModel.end(), folders.begin(), folders.end());
  if (candidate.skillCategories && !candidate.skillCategories->empty()) {
    rows.skillsViewModel->text = viewTitle;
    skillCategories = *candidate.skillCategories;
  }
  if (!candidate.suitability.preferences.empty()) rows.suitabilityViewModel->text = viewTitle;
  if (candidate.recruiters) fillRecruiters(*candidate.recruiters);
  rows.sourceViewModel->text = candidate.source;
  rows.customFieldsViewModel = builder->createDetailCustomFieldsViewModel(candidate.customFields);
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
  updateState(createState());
}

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

void CandidateDetailHomePageViewModel::fillRecruiters(const std::vector<Recruiter>& recruiters) {
  std::vector<AvatarConfiguration> configurations;
  for (const auto& recruiter : recruiters) {
    configurations.push_back(AvatarConfiguration{.url = recruiter.avatarUrl,
                                                 .initials = Formattable::initials(recruiter)});
  }
  configuration_.recruitersViewModel->recruiters =
      viewModelBuilder()->createMultiAvatarViewModel(configurations);
}

// MARK: Sections and list state

std::vector<CandidateDetailHomePageViewModel::Section> CandidateDetailHomePageViewModel::sections()
    const {
  const Configuration& rows = configuration_;
  std::vector<Section> all;
  all.push_back({"candidatedetailview-section-summary-title",
                 {Container::descriptionCell(rows.summaryViewModel)}});

  Section personal{"candidatedetailview-section-personal-detail-title", {}};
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

CandidateDetailHomeSearchState CandidateDetailHomePageViewModel::createState() {
  using State = CandidateDetailHomeSearchState;
  std::vector<State::SearchResultSection> shown;
  std::int64_t sectionIndex = 0;
  for (auto& section : sections()) {
    if (section.rows.empty()) continue;
    const std::string title = Translatable::localized(section.titleKey);
    const auto total = static_cast<std::int64_t>(section.rows.size());
    shown.push_back(
        State::SearchResultSection{title, std::move(section.rows), title, false, total});
    updateLeadingTitleText(title, sectionIndex);
    ++sectionIndex;
  }
  return State::found{State::SearchResult{std::move(shown), CandidateDetailHomePageFilter{}, 0, 0}};
}

void CandidateDetailHomePageViewModel::updateState(CandidateDetailHomeSearchState state) {
  searchState = std::move(state);
}

// MARK: Taps

std::function<void(const std::shared_ptr<DetailCellViewModelContainer>&)>
CandidateDetailHomePageViewModel::itemSelector() {
  return itemSelectedAction<DetailCellViewModelContainer>();
}

void CandidateDetailHomePageViewModel::bindSelectedItem() {
  std::weak_ptr<CandidateDetailHomePageViewModel> weak =
      sharedAs<CandidateDetailHomePageViewModel>();
  selectedItem.publisher()
      .receive(viewModelQueue())
      .sink([weak](const DetailPageSelectedItem& selection) {
        auto self = weak.lock();
        if (!self || !selection.item) return;
        self->selected(*selection.item);
      })
      .store(notifierSubscriptions);
}

void CandidateDetailHomePageViewModel::selected(const DetailPageItemViewModel& item) {
  const auto* container = dynamic_cast<const DetailCellViewModelContainer*>(&item);
  if (!container) return;
  std::visit(
      [this](const auto& card) {
        using Card = typename std::decay_t<decltype(card)>::element_type;
        if constexpr (std::is_same_v<Card, DetailDescriptionCellViewModel>) {
          if (!card->text.get().empty() && card->type.get() == DetailDescriptionItemType::summary)
            displayState = DisplayState::isShowingDetailSummary;
        } else if constexpr (std::is_same_v<Card, DetailActiveItemCellViewModel>) {
          if (!card->text.get().empty() && !card->other.get().empty() &&
              card->type.get() == DetailActiveItemType::email)
            displayState = DisplayState::isShowingDetailEmail;
        } else if constexpr (std::is_same_v<Card, DetailTextCellViewModel>) {
          if (card->text.get().empty()) return;
          switch (card->type.get()) {
            case DetailTextItemType::skills:
              displayState = DisplayState::isShowingDetailSkills;
              break;
            case DetailTextItemType::career:
              displayState = DisplayState::isShowingDetailCareerUpdate;
              break;
            case DetailTextItemType::folder:
              displayState = DisplayState::isShowingDetailFolder;
              break;
            case DetailTextItemType::contact:
              displayState = DisplayState::isShowingDetailContact;
              break;
            case DetailTextItemType::suitability:
              displayState = DisplayState::isShowingDetailSuitability;
              break;
            default:
              break;
          }
        } else if constexpr (std::is_same_v<Card, DetailCustomFieldsCellViewModel>) {
          if (!card->fields.get().empty()) displayState = DisplayState::isShowingDetailOther;
        }
      },
      container->cellType);
}

void CandidateDetailHomePageViewModel::handleActionTapItem(DetailActiveItemType type,
                                                           const std::string& value) {
  switch (type) {
    case DetailActiveItemType::call:
      tapItemCall(value);
      break;
    case DetailActiveItemType::email:
      tapItemEmail(value);
      break;
    case DetailActiveItemType::link:
      break;
  }
}

// MARK: Secondary screens

std::shared_ptr<DetailSummaryViewModel>
CandidateDetailHomePageViewModel::createDetailSummaryViewModel() {
  return viewModelBuilder()->createDetailSummaryViewModel(
      Translatable::localized("detailsummary-candidate-title"), fullName(),
      configuration_.summaryViewModel->text.get(), searchItem_, floatingActionItems.get(),
      sharedAs<PresentingViewModel>());
}

std::shared_ptr<DetailEmailViewModel>
CandidateDetailHomePageViewModel::createDetailEmailViewModel() {
  return viewModelBuilder()->createDetailEmailViewModel(
      fullName(), Translatable::localized("candidatedetailview-section-personal-detail-title"),
      configuration_.emailViewModel->text.get(), configuration_.emailViewModel->other.get(),
      searchItem_, floatingActionItems.get(), sharedAs<PresentingViewModel>());
}

std::shared_ptr<DetailCustomFieldsViewModel>
CandidateDetailHomePageViewModel::createDetailOtherViewModel() {
  std::vector<std::shared_ptr<DetailCustomFieldViewModel>> fields;
  if (!configuration_.customFieldsViewModel.empty()) {
    fields = configuration_.customFieldsViewModel.front()->fields.get();
  }
  return viewModelBuilder()->createDetailCustomFieldsViewModel(
      fullName(), Translatable::localized("otherdetailview-section-title"), std::move(fields),
      searchItem_, floatingActionItems.get(), sharedAs<PresentingViewModel>());
}

std::shared_ptr<DetailFolderViewModel>
CandidateDetailHomePageViewModel::createDetailFolderViewModel() {
  return viewModelBuilder()->createDetailFolderViewModel(
      fullName(), searchItem_, floatingActionItems.get(), sharedAs<PresentingViewModel>());
}
