#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "VellomarMobile/Controllers/Overlays/DependencyProtocols.h"
#include "VellomarMobile/Controls/UIKit/AvatarHandle.h"
#include "VellomarMobile/Models/Jobs/JobSkillTags.h"
#include "VellomarMobile/Models/Lookup/CandidatesByName.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSecondaryViewModel.h"

class CandidateDetailViewModel;

// One row of the candidate matches screen: the candidate and its avatar.
class CandidateMatchViewModel {
 public:
  CandidateMatchViewModel(std::int64_t id, CandidateItem candidate, AvatarHandle avatar)
      : id(id), candidate(std::move(candidate)), avatar(std::move(avatar)) {}

  const std::int64_t id;
  const CandidateItem candidate;
  const AvatarHandle avatar;
};

// What the candidate matches screen asks for: the candidates whose skills
// match the job's skill tags (`keywords`, all of them or any), leaving out
// the job's own (`jobId`), under the job's own count of them.
struct DetailCandidateMatches {
  // Shown in the section title; paging never changes it.
  std::int64_t matchingCandidateCount = 0;
  std::vector<std::string> keywords;
  bool matchAll = false;
  std::int64_t jobId = 0;
};

// The candidate matches screen of a job: the matches asked of the service
// 50 at a time and appended page by page as the rows scroll in. A tapped
// row opens the candidate's record screen (`detailState`).
//
// Rows are told apart by their position: two pages may hold one candidate,
// and each is a row of its own. The next page is asked for when the fifth
// row from the end appears, unless a request is in flight or the service
// has no more. A failed page shows the network-error toast and changes
// nothing, so the same offset is asked again the next time. Main thread
// only.
class DetailCandidateMatchesViewModel
    : public DetailSecondaryListViewModel<CandidateItem, DetailCandidateMatches, HasAPIController> {
 public:
  static constexpr int recordsPerPage = 50;
  static constexpr std::size_t minimumItemsRemaining = 5;

  // Where the list is: the first page on its way, rows shown (or an empty
  // list once the service had none), or a first page that failed.
  enum class LoadState { loading, loaded, failed };

  using DetailSecondaryDataViewModel::DetailSecondaryDataViewModel;

  // Appended one page at a time, never removed.
  Published<std::vector<std::shared_ptr<CandidateMatchViewModel>>> candidateMatches{this, {}};
  Published<LoadState> loadState{this, LoadState::loading};

  // Asks for the page at the offset; the screen asks for the first one
  // (offset 0) when its view loads.
  void getCandidateMatches(std::int64_t offset = 0);
  // The row at the position has appeared: the next page when it is the
  // fifth from the end.
  void loadMoreIfNeeded(std::size_t index);
  void tapOpenCandidateRecord(const CandidateItem& candidate) { detailState = candidate; }
  // A new candidate screen from the candidate's key, with this screen as
  // its presenting view model.
  std::shared_ptr<CandidateDetailViewModel> createDetailCandidateViewModel(
      const CandidateItem& candidate);

  std::int64_t offset() const { return offset_; }
  bool canLoadMorePages() const { return canLoadMorePages_; }

 private:
  void received(const CandidatesByName& page);

  std::int64_t offset_ = 0;
  bool canLoadMorePages_ = true;
};
