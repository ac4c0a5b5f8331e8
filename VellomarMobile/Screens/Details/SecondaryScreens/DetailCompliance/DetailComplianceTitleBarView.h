#pragma once

#include <memory>
#include <utility>

#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Screens/Details/Record/DetailSecondaryTitleBarView.h"

// The compliance screen's title bar: "Compliance" above the job's title.
//
// Made with makeView<DetailComplianceTitleBarView>(viewModel).
class DetailComplianceTitleBarView : public DetailSecondaryTitleBarView {
  UI_TYPE_NAME(DetailComplianceTitleBarView)

 public:
  explicit DetailComplianceTitleBarView(std::shared_ptr<DetailTitleBarViewModel> viewModel)
      : DetailSecondaryTitleBarView(std::move(viewModel),
                                    Translatable::localized("compliance-detailview-title")) {}
};
