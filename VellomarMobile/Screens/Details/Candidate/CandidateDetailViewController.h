#pragma once

#include <cstdint>
#include <memory>

#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageTitleView.h"
#include "VellomarMobile/Screens/Details/Candidate/CandidateDetailViewModel.h"
#include "VellomarMobile/Screens/Details/RecordDetailHomePageViewController.h"
#include "VellomarMobile/Screens/Details/RecordDetailScreenViewController.h"

// The Details tab's table source: the tab's list states of cards, one
// cell class per kind of card.
using CandidateDetailHomePageDataSource = RecordDetailHomePageDataSource;

// A section title of the Details tab, flush with the cards' leading edge.
class CandidateDetailHomePageTitleView : public DetailPageTitleView {
  UI_TYPE_NAME(CandidateDetailHomePageTitleView)

 public:
  explicit CandidateDetailHomePageTitleView(std::shared_ptr<DetailPageViewModel> viewModel,
                                            std::int64_t sectionIndex = 0,
                                            CGFloat leadingTitleSpacing = 0)
      : DetailPageTitleView(std::move(viewModel), sectionIndex, leadingTitleSpacing) {}
};

// The candidate's Details tab (see RecordDetailHomePageViewController): its
// cards open the summary, e-mail, other details, skills, career update,
// folder and suitability screens and the record screen of the contact the
// candidate also is.
class CandidateDetailHomePageViewController
    : public RecordDetailHomePageViewController<CandidateDetailHomePageViewModel,
                                                CandidateDetailHomePageTitleView> {
  UI_TYPE_NAME(CandidateDetailHomePageViewController)

 public:
  using RecordDetailHomePageViewController::RecordDetailHomePageViewController;

  Screens childScreens() const override;
};

using CandidateDetailNotesPageViewController = RecordNotesTabController<CandidateDetailKind>;
using CandidateDetailDocumentsPageViewController =
    RecordDocumentsTabController<CandidateDetailKind>;
// The candidate's Resume tab: the same placeholder as the Notes tab.
using CandidateDetailResumePageViewController =
    RecordTabViewController<RecordDetailNotesPageViewController, CandidateDetailResumePageViewModel,
                            "CandidateDetailResumePageViewController">;

// The candidate screen: the candidate's header card over the tabs Details,
// Notes, Documents and Resume, with the record screen's bars, menu and
// photo (see RecordDetailScreenViewController).
//
// Made with makeViewController<CandidateDetailViewController>(viewModel) and
// pushed by the screen that opens the candidate. Main thread only.
class CandidateDetailViewController
    : public RecordDetailKindViewController<CandidateDetailKind,
                                            CandidateDetailNotesPageViewController,
                                            CandidateDetailDocumentsPageViewController> {
  UI_TYPE_NAME(CandidateDetailViewController)

 public:
  using RecordDetailKindViewController::RecordDetailKindViewController;

  Controllers controllers() override;
  const std::shared_ptr<CandidateDetailResumePageViewController>& applicationsController();

 private:
  std::shared_ptr<CandidateDetailResumePageViewController> applicationsController_;
};
