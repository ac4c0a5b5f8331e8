#pragma once

#include <memory>
#include <utility>

#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Screens/Details/Record/DetailSecondaryTitleBarView.h"

// The subsidiaries screen's title bar: "Subsidiaries" above the company's name.
//
// Made with makeView<DetailSubsidiariesTitleBarView>(viewModel).
class DetailSubsidiariesTitleBarView : public DetailSecondaryTitleBarView {
  UI_TYPE_NAME(DetailSubsidiariesTitleBarView)

 public:
  explicit DetailSubsidiariesTitleBarView(std::shared_ptr<DetailTitleBarViewModel> viewModel)
      : DetailSecondaryTitleBarView(std::move(viewModel),
                                    Translatable::localized("subsidiaries-detailview-title")) {}
};
