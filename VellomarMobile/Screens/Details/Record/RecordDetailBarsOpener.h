#pragma once

#include <memory>

class DetailCommandBarViewModel;
class DetailTitleBarViewModel;
class MenuActionButton;
class MenuActionButtonViewModel;
class SearchRecordDetailCommandBarView;
class SearchRecordDetailTitleBarView;
class UIView;

// How a record screen makes its bars without reading their views (the
// buttons, labels and stacks they are built of): the record title bar, the
// Call bar and the "+" menu button, each made with makeView over its view
// model. The source defines these.
struct RecordDetailBarsOpener {
  static std::shared_ptr<SearchRecordDetailTitleBarView> makeTitleBar(
      const std::shared_ptr<DetailTitleBarViewModel>& viewModel);
  static std::shared_ptr<SearchRecordDetailCommandBarView> makeCommandBar(
      const std::shared_ptr<DetailCommandBarViewModel>& viewModel);
  static std::shared_ptr<MenuActionButton> makeMenuButton(
      const std::shared_ptr<MenuActionButtonViewModel>& viewModel);

  static std::shared_ptr<UIView> view(const std::shared_ptr<SearchRecordDetailTitleBarView>& bar);
  static std::shared_ptr<UIView> view(const std::shared_ptr<SearchRecordDetailCommandBarView>& bar);
  static std::shared_ptr<UIView> view(const std::shared_ptr<MenuActionButton>& button);
  static void setHidden(SearchRecordDetailCommandBarView& bar, bool hidden);
};
