/*
 * Fetches the matches in pages and keeps the offset, the rows and the has-more flag in step. An
 * appearing row may start a request at the current offset, and its answer is what moves all three
 * on.
 */
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailCandidateMatches/DetailCandidateMatchesViewModel.h"

#include <cstdio>

#include "VellomarMobile/Application/ViewModel/TrackedRequest.h"
#include "VellomarMobile/Application/ViewModelBuilderProtocols/AvatarViewModelBuilder.h"
#include "VellomarMobile/Application/ViewModelBuilderProtocols/CandidateDetailViewModelBuilder.h"
#include "VellomarMobile/Controllers/API/APIController.h"
#include "VellomarMobile/Models/Search/LinkedRecordKeys.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailPersonRows.h"

void DetailCandidateMatchesViewModel::getCandidateMatches(std::int64_t offset) {
  // The offset counts rows, not pages: with 50 a page, the third request starts at 100.
  auto request = needed().get<HasAPIController>().apiController()->candidatesByKeywordPublisher(
      data.keywords, data.matchAll, data.jobId, static_cast<int>(offset), recordsPerPage);
  trackRequest(
      *this, std::move(request),
      [](DetailCandidateMatchesViewModel& self, const CandidatesByName& page) {
        self.received(page);
      },
      [](DetailCandidateMatchesViewModel& self,
         const Subscribers::Completion<NetworkError>& completion) {
        // This handler also runs when a request ends well, where the rows were already taken in by
        // the handler above.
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
  // The rows are counted before the append, so the new ones are added here. With 50 shown, 30
  // received and a total of 80, 80 < 80 is false and paging ends.
  canLoadMorePages_ = static_cast<std::int64_t>(rows.size()) + received < page.total;
  DetailSecondaryScreens::appendPersonRows(viewModelBuilderAs<AvatarViewModelBuilder>(), page.items,
                                           rows);
  // Assigned once per page, after the whole append on a copy.
  candidateMatches = std::move(rows);
  loadState = LoadState::loaded;
}

void DetailCandidateMatchesViewModel::loadMoreIfNeeded(std::size_t index) {
  // The rows so far, which the offset counts (pages are only appended):
  // reading the property would copy them all for each row that appears.
  const auto count = static_cast<std::size_t>(offset_);
  // The range test comes first because the subtraction is unsigned and would wrap for a larger
  // index. With 50 rows, index 45 gives 5 and passes; 44 and 46 do not.
  if (index >= count || count - index != minimumItemsRemaining) return;
  // The same row can appear again as the user scrolls back and forth; without the busy test its
  // page could be requested and appended twice.
  if (isBusy.get() || !canLoadMorePages_) return;
  std::puts("Load more");
  getCandidateMatches(offset_);
}

std::shared_ptr<CandidateDetailViewModel>
DetailCandidateMatchesViewModel::createDetailCandidateViewModel(const CandidateItem& candidate) {
  return viewModelBuilderAs<CandidateDetailViewModelBuilder>()->createCandidateDetailViewModel(
      linkedPersonKey<VellomarAPI::SearchRecordType::candidate>(candidate,
                                                                candidate.candidateStatus),
      sharedAs<PresentingViewModel>());
}
