#pragma once

#include "VellomarMobile/Screens/Details/Job/JobDetailHomePageViewModel.h"
#include "VellomarMobile/Screens/Details/RecordDetailHomePageViewController.h"

// The job's Details tab (see RecordDetailHomePageViewController): its rows
// open the description, the other details, a folder, and the company's and
// the contacts' record screens; the candidate matches, the other contacts
// and the compliance screens once they exist.
class JobDetailHomePageViewController
    : public RecordDetailHomePageViewController<JobDetailHomePageViewModel> {
  UI_TYPE_NAME(JobDetailHomePageViewController)

  using RecordDetailHomePageViewController::RecordDetailHomePageViewController;

  Screens childScreens() const override;
};
