#pragma once

#include <memory>
#include <utility>

#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Screens/Details/Record/DetailSecondaryTitleBarView.h"

// The candidate matches screen's title bar: "Candidate Matches" above the job's title.
//
// Made with makeView<DetailCandidateMatchesTitleBarView>(viewModel).
class DetailCandidateMatchesTitleBarView : public DetailSecondaryTitleBarView {
  UI_TYPE_NAME(DetailCandidateMatchesTitleBarView)

 public:
  explicit DetailCandidateMatchesTitleBarView(std::shared_ptr<DetailTitleBarViewModel> viewModel)
      : DetailSecondaryTitleBarView(
            std::move(viewModel), Translatable::localized("candidate-matches-detailview-title")) {}
};
