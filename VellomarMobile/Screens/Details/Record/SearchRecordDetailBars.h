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
