#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform/UI/UIStackView.h"
#include "VellomarMobile/Controls/Detail/DetailCommandBar/DetailCommandBarView.h"
#include "VellomarMobile/Controls/Detail/DetailTitleBar/DetailActionTitleBarView.h"

// The title bar of a record screen: the back chevron and the screen's
// title, read once from the view model when the bar is made.
//
// Made with makeView<SearchRecordDetailTitleBarView>(viewModel).
class SearchRecordDetailTitleBarView : public DetailActionTitleBarView {
  UI_TYPE_NAME(SearchRecordDetailTitleBarView)

 public:
  explicit SearchRecordDetailTitleBarView(std::shared_ptr<DetailTitleBarViewModel> viewModel);

  std::shared_ptr<UIView> trailingView() override { return nullptr; }
};
