/*
 * Builds the Notes page from one lazily made panel and a set of layout constraints. Loading the
 * view places the panel, and binding then pushes it down as the view model publishes header
 * heights. The explicit instantiations emit the tab openers for the view models that use this
 * page.
 */
#include "VellomarMobile/Screens/Details/Record/RecordDetailNotesPageViewController.h"

#include "Platform/Reactive/PublisherFiltering.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageEmptyState.h"
#include "VellomarMobile/Controls/UIKit/Binding.h"
#include "VellomarMobile/Controls/UIKit/EmptyViews.h"
#include "VellomarMobile/Screens/Details/Candidate/CandidateDetailKind.h"
#include "VellomarMobile/Screens/Details/Candidate/CandidateDetailResumePageViewModel.h"
#include "VellomarMobile/Screens/Details/Company/CompanyDetailKind.h"
#include "VellomarMobile/Screens/Details/Contact/ContactDetailKind.h"
#include "VellomarMobile/Screens/Details/Job/JobDetailKind.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailOpening.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailTabs.h"

// Every kind's Notes tab, and the candidate's Resume tab, are this page.
template struct RecordTabOpener<CandidateDetailNotesPageViewController,
                                CandidateDetailNotesPageViewModel>;
template struct RecordTabOpener<CompanyDetailNotesPageViewController,
                                CompanyDetailNotesPageViewModel>;
template struct RecordTabOpener<ContactDetailNotesPageViewController,
                                ContactDetailNotesPageViewModel>;
template struct RecordTabOpener<JobDetailNotesPageViewController, JobDetailNotesPageViewModel>;
template struct RecordTabOpener<
    RecordTabViewController<RecordDetailNotesPageViewController, CandidateDetailResumePageViewModel,
                            "CandidateDetailResumePageViewController">,
    CandidateDetailResumePageViewModel>;

const std::shared_ptr<EmptyComingSoonView>& RecordDetailNotesPageViewController::emptyView() {
  // Loading and binding both come through here, so whichever asks first makes the panel and both
  // work on the same one.
  if (!emptyView_) emptyView_ = std::make_shared<EmptyComingSoonView>();
  return emptyView_;
}

void RecordDetailNotesPageViewController::viewDidLoad() {
  DetailPageViewController::viewDidLoad();
  placeDetailPageEmptyState(*emptyView(), *view(), -Sizes::spacingXL);
}

// The first height sent is skipped, and a height equal to the one before it adds no second
// constraint.
void RecordDetailNotesPageViewController::bind() {
  // Each new header height adds a floor; the earlier ones stay, so the
  // panel keeps below the tallest header card seen.
  follow(
      viewModel->headerViewHeight.publisher().dropFirst().removeDuplicates(), *this,
      [](RecordDetailNotesPageViewController& self, CGFloat height) {
        // With heights 120, 200 and then 150, three floors are active and the one from 200
        // decides.
        const auto& root = self.view();
        const auto floor = self.emptyView()->topAnchor().constraintGreaterThanOrEqualTo(
            root->topAnchor(), height + Sizes::emptyViewTopOffset);
        // Below required priority, so layout may break a floor where it conflicts with a required
        // constraint.
        floor->setPriority(UILayoutPriority::defaultHigh());
        floor->setActive(true);
      },
      nextTurn());
}
