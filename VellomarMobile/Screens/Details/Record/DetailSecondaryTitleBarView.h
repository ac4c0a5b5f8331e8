#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform/UI/UIStackView.h"
#include "VellomarMobile/Controls/Detail/DetailCommandBar/DetailCommandBarView.h"
#include "VellomarMobile/Controls/Detail/DetailTitleBar/DetailActionTitleBarView.h"

// The title bar of a record's secondary screen: the back chevron and two
// centred lines, the screen's title above the record's name
// (`subtitleBar`), both read once when the bar is made.
//
// Made with makeView<DetailSecondaryTitleBarView>(viewModel, title).
class DetailSecondaryTitleBarView : public DetailActionTitleBarView {
  UI_TYPE_NAME(DetailSecondaryTitleBarView)

 public:
  DetailSecondaryTitleBarView(std::shared_ptr<DetailTitleBarViewModel> viewModel,
                              std::string title);

  std::shared_ptr<UIView> leadingView() override;
  std::shared_ptr<UIView> titleView() override { return titleStackView(); }
  std::shared_ptr<UIView> trailingView() override { return nullptr; }

  const std::shared_ptr<UIStackView>& titleStackView();
  const std::shared_ptr<UILabel>& subtitleLabel();

 private:
  std::shared_ptr<UIStackView> titleStackView_;
  std::shared_ptr<UILabel> subtitleLabel_;
};
