#pragma once

#include <memory>
#include <utility>

#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Screens/Details/Record/DetailSecondaryTitleBarView.h"

// The phone numbers screen's title bar: "Phone Numbers" above the company's name.
//
// Made with makeView<DetailPhoneTitleBarView>(viewModel).
class DetailPhoneTitleBarView : public DetailSecondaryTitleBarView {
  UI_TYPE_NAME(DetailPhoneTitleBarView)

 public:
  explicit DetailPhoneTitleBarView(std::shared_ptr<DetailTitleBarViewModel> viewModel)
      : DetailSecondaryTitleBarView(std::move(viewModel),
                                    Translatable::localized("phone-detailview-title")) {}
};
