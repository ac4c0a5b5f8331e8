#pragma once

#include <memory>
#include <utility>

#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Screens/Details/Record/DetailSecondaryTitleBarView.h"

// The career update screen's title bar: "Career Update" above the candidate's name.
//
// Made with makeView<DetailCareerUpdateTitleBarView>(viewModel).
class DetailCareerUpdateTitleBarView : public DetailSecondaryTitleBarView {
  UI_TYPE_NAME(DetailCareerUpdateTitleBarView)

 public:
  explicit DetailCareerUpdateTitleBarView(std::shared_ptr<DetailTitleBarViewModel> viewModel)
      : DetailSecondaryTitleBarView(std::move(viewModel),
                                    Translatable::localized("careerupdate-detailview-title")) {}
};
