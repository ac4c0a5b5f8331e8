#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Platform/DeclarativeUI/DeclarativeUI.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailCandidateMatches/DetailCandidateMatchesTitleBarView.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailCandidateMatches/DetailCandidateMatchesViewModel.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSecondaryPage.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSecondaryViewController.h"
#include "VellomarMobile/Screens/Shared/Openers/DetailCandidateMatchesOpener.h"

// The page of the candidate matches screen over its view model.
class DetailCandidateMatchesView : public DetailSecondaryPage<DetailCandidateMatchesViewModel> {
 public:
  using DetailSecondaryPage::DetailSecondaryPage;
  AnyView body() const override;

  // The page from the rows, by position: a tapped card calls
  // `tapOpenCandidateRecord` with its candidate, an appearing one
  // `loadMoreIfNeeded` with its position.
  struct Content : View {
    using LoadState = DetailCandidateMatchesViewModel::LoadState;
    Content(std::int64_t matchingCandidateCount,
            std::vector<std::shared_ptr<CandidateMatchViewModel>> candidateMatches,
            LoadState loadState, std::function<void(const CandidateItem&)> tapOpenCandidateRecord,
            std::function<void(std::size_t)> loadMoreIfNeeded)
        : matchingCandidateCount(matchingCandidateCount),
          candidateMatches(std::move(candidateMatches)),
          loadState(loadState),
          tapOpenCandidateRecord(std::move(tapOpenCandidateRecord)),
          loadMoreIfNeeded(std::move(loadMoreIfNeeded)) {}
    AnyView body() const override;

    std::int64_t matchingCandidateCount;
    std::vector<std::shared_ptr<CandidateMatchViewModel>> candidateMatches;
    LoadState loadState;
    std::function<void(const CandidateItem&)> tapOpenCandidateRecord;
    std::function<void(std::size_t)> loadMoreIfNeeded;

   private:
    AnyView emptyState() const;
  };
};

// The candidate matches screen of a job: under "<count> matching
// candidates" (the job's count), one card per candidate loaded so far,
// built as they scroll in; the next page is asked for as the fifth card
// from the end appears. A spinner shows while the first page is on its
// way; a first page without rows shows "No candidate matches", a failed one
// says so. A tapped card pushes the candidate's record screen.
//
// Made with makeViewController<DetailCandidateMatchesViewController>(
// viewModel) and pushed by the job's Details tab; the first page is asked
// for when the view loads.
class DetailCandidateMatchesViewController
    : public DetailSecondaryOpeningViewController<DetailCandidateMatchesViewModel,
                                                  DetailCandidateMatchesTitleBarView,
                                                  DetailCandidateMatchesView> {
  UI_TYPE_NAME(DetailCandidateMatchesViewController)

 public:
  using DetailSecondaryOpeningViewController::DetailSecondaryOpeningViewController;

  void viewDidLoad() override;
  std::shared_ptr<UIViewController> detailViewController(const CandidateItem& candidate) override;
};
