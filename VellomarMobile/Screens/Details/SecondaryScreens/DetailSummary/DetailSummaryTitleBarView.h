#pragma once

#include <memory>
#include <utility>

#include "VellomarMobile/Screens/Details/Record/DetailSecondaryTitleBarView.h"

// The summary screen's title bar: the view model's title ("Candidate
// Summary", "Job Description"...) above the record's name, both read once
// when the bar is made; an absent title leaves the first line empty.
//
// Made with makeView<DetailSummaryTitleBarView>(viewModel).
class DetailSummaryTitleBarView : public DetailSecondaryTitleBarView {
  UI_TYPE_NAME(DetailSummaryTitleBarView)

 public:
  explicit DetailSummaryTitleBarView(const std::shared_ptr<DetailTitleBarViewModel>& viewModel)
      : DetailSecondaryTitleBarView(viewModel,
                                    viewModel ? viewModel->titleBar().value_or("") : "") {}
};
