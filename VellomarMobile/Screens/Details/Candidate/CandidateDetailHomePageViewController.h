#pragma once

#include <cstdint>
#include <memory>

#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageTitleView.h"
#include "VellomarMobile/Screens/Details/Candidate/CandidateDetailKind.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailKindHome.h"

// The Details tab's table source: the tab's list states of cards, one
// cell class per kind of card.
using CandidateDetailHomePageDataSource = RecordDetailHomePageDataSource;

// A section title of the Details tab, flush with the cards' leading edge.
class CandidateDetailHomePageTitleView : public DetailPageTitleView {
  UI_TYPE_NAME(CandidateDetailHomePageTitleView)

  explicit CandidateDetailHomePageTitleView(std::shared_ptr<DetailPageViewModel> viewModel,
                                            std::int64_t sectionIndex = 0,
                                            CGFloat leadingTitleSpacing = 0)
      : DetailPageTitleView(std::move(viewModel), sectionIndex, leadingTitleSpacing) {}
};

// The candidate's Details tab, CandidateDetailHomePageViewController (see
// RecordDetailKindHome), its section titles CandidateDetailHomePageTitleView:
// its cards open the summary, e-mail, other details, skills, career update,
// folder and suitability screens and the record screen of the contact the
// candidate also is.
