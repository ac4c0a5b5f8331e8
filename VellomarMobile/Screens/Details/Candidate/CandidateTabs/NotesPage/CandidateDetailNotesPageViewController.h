#pragma once

#include <memory>

#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageViewController.h"
#include "VellomarMobile/Controls/UIKit/EmptyViews.h"
#include "VellomarMobile/Screens/Details/Candidate/CandidateTabs/NotesPage/CandidateDetailNotesPageViewModel.h"

// The candidate's Notes tab: the coming-soon panel, centred a little above
// the page's middle and kept below the tallest header card seen so far. It
// has no table, does not refresh and reports no scrolling.
//
// Made with makeViewController<CandidateDetailNotesPageViewController>(viewModel).
class CandidateDetailNotesPageViewController
    : public DetailPageViewController<CandidateDetailNotesPageViewModel> {
  UI_TYPE_NAME(CandidateDetailNotesPageViewController)

 public:
  using DetailPageViewController::DetailPageViewController;

  const std::shared_ptr<EmptyComingSoonView>& emptyView();

  void bind() override;
  void viewDidLoad() override;

 private:
  std::shared_ptr<EmptyComingSoonView> emptyView_;
};

// The candidate's Resume tab: the same placeholder.
class CandidateDetailResumePageViewController : public CandidateDetailNotesPageViewController {
  UI_TYPE_NAME(CandidateDetailResumePageViewController)

 public:
  explicit CandidateDetailResumePageViewController(
      std::shared_ptr<CandidateDetailResumePageViewModel> viewModel)
      : CandidateDetailNotesPageViewController(std::move(viewModel)) {}
};
