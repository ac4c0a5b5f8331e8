/*
 * Makes a record screen's bars and menu button, and hands them back as plain views, in the one
 * place that includes their full classes. A screen can therefore create, place and hide them while
 * knowing only their forward declarations.
 */
#include "VellomarMobile/Screens/Details/Record/RecordDetailBarsOpener.h"

#include "VellomarMobile/Controls/UIKit/BindableView.h"
#include "VellomarMobile/Controls/UIKit/MenuActionButton.h"
#include "VellomarMobile/Screens/Details/Record/SearchRecordDetailCommandBarView.h"
#include "VellomarMobile/Screens/Details/Record/SearchRecordDetailTitleBarView.h"

std::shared_ptr<SearchRecordDetailTitleBarView> RecordDetailBarsOpener::makeTitleBar(
    const std::shared_ptr<DetailTitleBarViewModel>& viewModel) {
  return makeView<SearchRecordDetailTitleBarView>(viewModel);
}

std::shared_ptr<SearchRecordDetailCommandBarView> RecordDetailBarsOpener::makeCommandBar(
    const std::shared_ptr<DetailCommandBarViewModel>& viewModel) {
  return makeView<SearchRecordDetailCommandBarView>(viewModel);
}

std::shared_ptr<MenuActionButton> RecordDetailBarsOpener::makeMenuButton(
    const std::shared_ptr<MenuActionButtonViewModel>& viewModel) {
  return makeView<MenuActionButton>(viewModel);
}

// Converting to a UIView pointer needs the full class, to show that it derives from UIView. The
// result shares ownership of the same view, and a null bar gives a null view.
std::shared_ptr<UIView> RecordDetailBarsOpener::view(
    const std::shared_ptr<SearchRecordDetailTitleBarView>& bar) {
  return bar;
}

std::shared_ptr<UIView> RecordDetailBarsOpener::view(
    const std::shared_ptr<SearchRecordDetailCommandBarView>& bar) {
  return bar;
}

std::shared_ptr<UIView> RecordDetailBarsOpener::view(
    const std::shared_ptr<MenuActionButton>& button) {
  return button;
}

void RecordDetailBarsOpener::setHidden(SearchRecordDetailCommandBarView& bar, bool hidden) {
  bar.setHidden(hidden);
}
