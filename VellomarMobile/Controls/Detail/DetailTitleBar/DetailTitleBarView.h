#pragma once

#include <memory>

#include "VellomarMobile/Controls/Detail/DetailTitleBar/DetailTitleBarViewModel.h"
#include "VellomarMobile/Controls/UIKit/BindableView.h"

// The base of every custom title bar, shown as a navigation item's title
// view and stretched over the whole title area. It has no content of its
// own: subclasses give a leading view (typically a back button), a title
// view and a trailing view, each the same object on every call, and the
// bar lays out those it gets: the leading view at the leading edge and the
// trailing one at the trailing edge, each at least as wide as the bar is
// high and as high as the bar; the title centred, 16 points clear of the
// leading view and reaching at most 16 points into the trailing one. A
// leading button's image is moved 24 points towards the leading edge.
//
// Made with makeView<Bar>(viewModel), which binds the view model before
// the bar asks for its views. Main thread only.
class DetailTitleBarView : public BindableView<DetailTitleBarViewModel> {
  UI_TYPE_NAME(DetailTitleBarView)

 public:
  explicit DetailTitleBarView(std::shared_ptr<DetailTitleBarViewModel> viewModel = nullptr)
      : BindableView(std::move(viewModel)) {}

  virtual std::shared_ptr<UIView> leadingView() { return nullptr; }
  virtual std::shared_ptr<UIView> titleView() { return nullptr; }
  virtual std::shared_ptr<UIView> trailingView() { return nullptr; }

  CGSize intrinsicContentSize() const override { return UIView::layoutFittingExpandedSize(); }

  // Binds the view model, then lays out the subclass's views.
  void didInit();
};
