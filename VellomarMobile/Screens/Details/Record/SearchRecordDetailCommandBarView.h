#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform/UI/UIStackView.h"
#include "VellomarMobile/Controls/Detail/DetailCommandBar/DetailCommandBarView.h"
#include "VellomarMobile/Controls/Detail/DetailTitleBar/DetailActionTitleBarView.h"

// The floating Call bar of the record screens and their secondary screens,
// hidden while the view model has no number to call. It reads the number
// when bound; owners whose number changes later show or hide it.
//
// Made with makeView<SearchRecordDetailCommandBarView>(viewModel).
class SearchRecordDetailCommandBarView : public DetailCommandBarView {
  UI_TYPE_NAME(SearchRecordDetailCommandBarView)

 public:
  explicit SearchRecordDetailCommandBarView(std::shared_ptr<DetailCommandBarViewModel> viewModel);

  void bind(std::shared_ptr<DetailCommandBarViewModel> model) override;
};
