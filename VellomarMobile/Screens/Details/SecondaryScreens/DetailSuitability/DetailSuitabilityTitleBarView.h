#pragma once

#include <memory>
#include <utility>

#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Screens/Details/Record/DetailSecondaryTitleBarView.h"

// The suitability screen's title bar: "Suitability" above the candidate's name.
//
// Made with makeView<DetailSuitabilityTitleBarView>(viewModel).
class DetailSuitabilityTitleBarView : public DetailSecondaryTitleBarView {
  UI_TYPE_NAME(DetailSuitabilityTitleBarView)

 public:
  explicit DetailSuitabilityTitleBarView(std::shared_ptr<DetailTitleBarViewModel> viewModel)
      : DetailSecondaryTitleBarView(std::move(viewModel),
                                    Translatable::localized("suitability-detailview-title")) {}
};
