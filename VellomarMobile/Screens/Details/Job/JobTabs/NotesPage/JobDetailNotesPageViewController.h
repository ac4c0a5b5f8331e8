/*
 * Ties the shared notes screen to the job's view model through RecordTabViewController, adding no
 * behaviour of its own.
 */
#pragma once

#include "VellomarMobile/Screens/Details/Job/JobTabs/NotesPage/JobDetailNotesPageViewModel.h"
#include "VellomarMobile/Screens/Details/RecordDetailNotesPageViewController.h"

// The job's Notes tab: the coming-soon panel.
//
// Made with makeViewController<JobDetailNotesPageViewController>(viewModel).
class JobDetailNotesPageViewController
    : public RecordTabViewController<RecordDetailNotesPageViewController,
                                     JobDetailNotesPageViewModel> {
  // The inherited constructors are the only ones declared here.
  UI_TYPE_NAME(JobDetailNotesPageViewController)
  using RecordTabViewController::RecordTabViewController;
};
