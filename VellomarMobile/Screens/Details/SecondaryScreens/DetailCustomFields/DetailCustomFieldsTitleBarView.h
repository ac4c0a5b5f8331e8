#pragma once

#include <memory>
#include <utility>

#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Screens/Details/Record/DetailSecondaryTitleBarView.h"

// The custom fields screen's title bar: "Other Information" above the
// record's name.
//
// Made with makeView<DetailCustomFieldsTitleBarView>(viewModel).
class DetailCustomFieldsTitleBarView : public DetailSecondaryTitleBarView {
  UI_TYPE_NAME(DetailCustomFieldsTitleBarView)

 public:
  explicit DetailCustomFieldsTitleBarView(std::shared_ptr<DetailTitleBarViewModel> viewModel)
      : DetailSecondaryTitleBarView(std::move(viewModel),
                                    Translatable::localized("otherdetailview-title")) {}
};
