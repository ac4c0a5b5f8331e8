#pragma once

#include <memory>
#include <utility>

#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Screens/Details/Record/DetailSecondaryTitleBarView.h"

// The locations screen's title bar: "Locations" above the company's name.
//
// Made with makeView<DetailLocationsTitleBarView>(viewModel).
class DetailLocationsTitleBarView : public DetailSecondaryTitleBarView {
  UI_TYPE_NAME(DetailLocationsTitleBarView)

 public:
  explicit DetailLocationsTitleBarView(std::shared_ptr<DetailTitleBarViewModel> viewModel)
      : DetailSecondaryTitleBarView(std::move(viewModel),
                                    Translatable::localized("locations-detailview-title")) {}
};
