#pragma once

#include <cstddef>
#include <memory>

#include "Platform/UI/UIImage.h"
#include "Platform/UI/UILabel.h"
#include "Platform/UI/UIScrollView.h"
#include "Platform/UI/UIStackView.h"
#include "Platform/UI/UIView.h"

// A horizontal row of views that scrolls sideways when it is longer than
// the view, inside 16-point side insets. Give it a fixed height.
class ScrollableStackView : public UIView {
  UI_TYPE_NAME(ScrollableStackView)

 public:
  using UIView::UIView;

  void add(const std::shared_ptr<UIView>& view);
  void insert(const std::shared_ptr<UIView>& view, std::size_t index);
  // Hides the view and takes it out of the row; it stays a subview.
  void remove(const std::shared_ptr<UIView>& view);

  void didMoveToSuperview() override;
  void updateConstraints() override;

 private:
  const std::shared_ptr<UIScrollView>& scrollView();
  const std::shared_ptr<UIStackView>& stackView();

  bool didSetupConstraints_ = false;
  std::shared_ptr<UIScrollView> scrollView_;
  std::shared_ptr<UIStackView> stackView_;
};

// A view whose own empty area lets touches through to what lies below; its
// subviews stay touchable.
class TouchTransparentView : public UIView {
  UI_TYPE_NAME(TouchTransparentView)

 public:
  using UIView::UIView;
  UIView* hitTest(CGPoint point, const UIEvent* event) override;
};

// A 1 by 1 image of one colour (a button state's background).
std::shared_ptr<UIImage> imageFromColor(const UIColor& color);

// Whether the label's text, laid out on one line, is wider than `maxLines`
// times the label's width.
bool isTruncated(const UILabel& label, CGFloat maxLines = 3);
