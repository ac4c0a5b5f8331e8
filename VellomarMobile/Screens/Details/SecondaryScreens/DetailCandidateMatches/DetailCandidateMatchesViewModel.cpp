#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailCandidateMatches/DetailCandidateMatchesViewModel.h"

#include <cstdio>

#include "VellomarMobile/Application/ViewModel/TrackedRequest.h"
#include "VellomarMobile/Application/ViewModelBuilder/ViewModelBuilder.h"
#include "VellomarMobile/Controllers/API/APIController.h"
#include "VellomarMobile/Foundation/Formattable.h"
#include "VellomarMobile/Models/Search/LinkedRecordKeys.h"
#include "VellomarMobile/Models/Shared/AvatarConfiguration.h"
#include "VellomarMobile/Screens/Details/Candidate/CandidateDetailViewModel.h"

DetailCandidateMatchesViewModel::DetailCandidateMatchesViewModel(
    PageDependencies pageDependencies, MatchesDependencies dependencies, std::string subtitle,
    std::int64_t matchingCandidateCount, const JobSkillTags& skillTags, std::int64_t jobId,
    std::shared_ptr<SearchesItemViewModel> searchItem,
    std::vector<FloatingActionType> floatingActionItems,
    const std::shared_ptr<PresentingViewModel>& presentingViewModel)
    : DetailSecondaryOpeningViewModel(std::move(pageDependencies), std::move(subtitle),
                                      std::move(searchItem), std::move(floatingActionItems),
                                      presentingViewModel),
      keywords(skillTags.tags),
      matchAll(skillTags.matchAll),
      jobId(jobId),
      matchingCandidateCount(matchingCandidateCount),
      dependencies_(std::move(dependencies)) {}

void DetailCandidateMatchesViewModel::getCandidateMatches(std::int64_t offset) {
  auto request =
      dependencies_.get<HasAPIController>().apiController()->candidatesByKeywordPublisher(
          keywords, matchAll, jobId, static_cast<int>(offset), recordsPerPage);
  trackRequest(
      *this, std::move(request),
      [](DetailCandidateMatchesViewModel& self, const CandidatesByName& page) {
        self.received(page);
      },
      [](DetailCandidateMatchesViewModel& self,
         const Subscribers::Completion<NetworkError>& completion) {
        if (!completion.isFailure()) return;
        // The rows shown and the paging stay: the same page is asked again.
        if (self.candidateMatches.get().empty()) self.loadState = LoadState::failed;
        self.reportAnyError(completion.error());
      });
}

void DetailCandidateMatchesViewModel::received(const CandidatesByName& page) {
  const auto received = static_cast<std::int64_t>(page.items.size());
  auto rows = candidateMatches.get();
  offset_ += received;
  canLoadMorePages_ = static_cast<std::int64_t>(rows.size()) + received < page.total;
  const auto builder = viewModelBuilder();
  rows.reserve(rows.size() + page.items.size());
  for (const auto& candidate : page.items) {
    auto avatar = builder->createAvatarViewModel(
        AvatarConfiguration{.url = candidate.avatarUrl,
                            .initials = Formattable::initials(candidate),
                            .style = AvatarStyle::person});
    rows.push_back(
        makeViewModel<CandidateMatchViewModel>(candidate.id, candidate, std::move(avatar)));
  }
  candidateMatches = std::move(rows);
  loadState = LoadState::loaded;
}

void DetailCandidateMatchesViewModel::loadMoreIfNeeded(std::size_t index) {
  const std::size_t count = candidateMatches.get().size();
  if (index >= count || count - index != minimumItemsRemaining) return;
  if (isBusy.get() || !canLoadMorePages_) return;
  std::puts("Load more");
  getCandidateMatches(offset_);
}

std::shared_ptr<CandidateDetailViewModel>
DetailCandidateMatchesViewModel::createDetailCandidateViewModel(const CandidateItem& candidate) {
  return viewModelBuilder()->createCandidateDetailViewModel(
      linkedPersonKey<VellomarAPI::SearchRecordType::candidate>(candidate,
                                                                candidate.candidateStatus),
      sharedAs<PresentingViewModel>());
}
