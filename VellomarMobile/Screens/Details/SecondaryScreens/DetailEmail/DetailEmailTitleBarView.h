#pragma once

#include <memory>
#include <utility>

#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Screens/Details/Record/DetailSecondaryTitleBarView.h"

// The e-mail screen's title bar: "Email" above the record's name.
//
// Made with makeView<DetailEmailTitleBarView>(viewModel).
class DetailEmailTitleBarView : public DetailSecondaryTitleBarView {
  UI_TYPE_NAME(DetailEmailTitleBarView)

 public:
  explicit DetailEmailTitleBarView(std::shared_ptr<DetailTitleBarViewModel> viewModel)
      : DetailSecondaryTitleBarView(std::move(viewModel),
                                    Translatable::localized("emaildetailview-title")) {}
};
