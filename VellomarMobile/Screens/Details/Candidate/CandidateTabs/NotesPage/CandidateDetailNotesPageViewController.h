/*
 * Binds one notes page controller to two candidate view models, so the Notes and Resume tabs share
 * their page code and differ in type name and view model type. Neither class adds behaviour:
 * construction goes straight through the inherited RecordTabViewController constructors.
 */
#pragma once

#include "VellomarMobile/Screens/Details/Candidate/CandidateTabs/NotesPage/CandidateDetailNotesPageViewModel.h"
#include "VellomarMobile/Screens/Details/RecordDetailNotesPageViewController.h"

// The candidate's Notes tab: the coming-soon panel.
//
// Made with makeViewController<CandidateDetailNotesPageViewController>(viewModel).
class CandidateDetailNotesPageViewController
    : public RecordTabViewController<RecordDetailNotesPageViewController,
                                     CandidateDetailNotesPageViewModel> {
  UI_TYPE_NAME(CandidateDetailNotesPageViewController)
  using RecordTabViewController::RecordTabViewController;
};

// The candidate's Resume tab: the same placeholder.
class CandidateDetailResumePageViewController
    : public RecordTabViewController<RecordDetailNotesPageViewController,
                                     CandidateDetailResumePageViewModel> {
  // The name is this class's own, although the page controller underneath is the one Notes uses.
  UI_TYPE_NAME(CandidateDetailResumePageViewController)
  using RecordTabViewController::RecordTabViewController;
};
