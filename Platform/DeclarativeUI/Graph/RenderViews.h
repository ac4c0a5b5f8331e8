#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "Platform/DeclarativeUI/Shape.h"
#include "Platform/UI/UIImageView.h"
#include "Platform/UI/UILabel.h"
#include "Platform/UI/UIScrollView.h"
#include "Platform/UI/UIView.h"

// The UIViews that hosted declarative views draw through. Each belongs to
// the node that made it; touches that reach one find their node through it.
// Hit testing follows declarative rules: a view takes a touch where it draws
// (or where its content shape lies), never where it only groups others.
namespace declarative {

class ViewNode;

class NodeBacked {
 public:
  virtual ~NodeBacked() = default;
  std::weak_ptr<ViewNode> node;
  // Whether the view itself takes touches at a point (in its bounds).
  std::function<bool(CGPoint)> takesTouch;
};

// A view that groups others (and carries alpha, clipping, shadows or an
// identifier for them).
class HostedContainerView : public UIView, public NodeBacked {
  UI_TYPE_NAME(HostedContainerView)

 public:
  UIView* hitTest(CGPoint point, const UIEvent* event) override;
};

class HostedTextView : public UILabel, public NodeBacked {
  UI_TYPE_NAME(HostedTextView)

 public:
  UIView* hitTest(CGPoint point, const UIEvent* event) override;
  // Placeholder bars instead of the text (redaction).
  bool redacted = false;
  void draw(CGContext& context, const CGRect& rect) const override;
};

class HostedImageView : public UIImageView, public NodeBacked {
  UI_TYPE_NAME(HostedImageView)

 public:
  UIView* hitTest(CGPoint point, const UIEvent* event) override;
};

// Fills or strokes a shape.
class HostedShapeView : public UIView, public NodeBacked {
  UI_TYPE_NAME(HostedShapeView)

 public:
  std::shared_ptr<const Shape> shape;
  ShapeStyle style;
  UIColor color;
  // The rectangle of the view's bounds the shape is drawn in.
  CGRect shapeRect;
  // False while the view around it draws the shape as its background.
  bool drawsShape = true;

  UIView* hitTest(CGPoint point, const UIEvent* event) override;
  void draw(CGContext& context, const CGRect& rect) const override;
  std::string debugDescription() const override;
};

// The scroll view of a declarative scroll view. It also passes touches on,
// so that taps reach the declarative gestures of its content, and cancels
// them once it scrolls.
class HostedScrollView : public UIScrollView, public NodeBacked {
  UI_TYPE_NAME(HostedScrollView)

 public:
  HostedScrollView();
  // The view holding the content's views.
  const std::shared_ptr<UIView>& contentView() const { return contentView_; }
  std::function<void()> onScroll;

  UIView* hitTest(CGPoint point, const UIEvent* event) override;
  void setBounds(const CGRect& bounds) override;
  void touchesBegan(const UITouchSet& touches, const UIEvent& event) override;
  void touchesMoved(const UITouchSet& touches, const UIEvent& event) override;
  void touchesEnded(const UITouchSet& touches, const UIEvent& event) override;
  void touchesCancelled(const UITouchSet& touches, const UIEvent& event) override;

 private:
  std::shared_ptr<UIView> contentView_;
  CGPoint touchStart_;
  bool forwardedCancel_ = false;
};

// Declarative hit testing: children first (top-most first, also outside the
// view's bounds), then the view itself where `takesTouch` says so.
UIView* declarativeHitTest(UIView& view, const NodeBacked& backing, CGPoint point,
                           const UIEvent* event);

}  // namespace declarative
