/*
 * Shows content of free length along one axis through a platform scroll view. Layout measures the
 * content without a limit on that axis and places it in content coordinates starting at zero;
 * rendering copies size and frame to the platform view and draws the children inside its content
 * view. The scroll offset is shared state with two sources: the user's scrolling is read back from
 * the platform view, while shiftContent changes it in the node and leaves the platform view to
 * follow at the next render. Both request a new layout.
 */
#include "Platform/DeclarativeUI/ScrollView.h"

#include <algorithm>
#include <utility>

#include "Platform/DeclarativeUI/Graph/RenderViews.h"
#include "Platform/DeclarativeUI/Graph/StackLayout.h"
#include "Platform/DeclarativeUI/Graph/ViewGraph.h"

namespace declarative {

namespace {

class ScrollViewDescription final : public ViewDescription {
 public:
  ScrollViewDescription(Axis axis, bool showsIndicators, AnyView content)
      : axis_(axis), showsIndicators_(showsIndicators), content_(std::move(content)) {}
  std::string kindName() const override { return "ScrollView"; }
  std::shared_ptr<ViewNode> makeNode(ViewGraph& graph) const override;
  Axis axis() const { return axis_; }
  bool showsIndicators() const { return showsIndicators_; }
  const AnyView& content() const { return content_; }

 private:
  Axis axis_;
  bool showsIndicators_;
  AnyView content_;
};

// Lays its content out in a space of its own (content coordinates) and
// shows it through a platform scroll view.
class ScrollViewNode final : public ViewNode {
 public:
  using ViewNode::ViewNode;

  // Where content zero lies outside: a frame at y = 100 scrolled by 30 puts it at 70.
  CGPoint contentOrigin() const override {
    return {frame_.minX() - offset_.x, frame_.minY() - offset_.y};
  }
  std::optional<CGRect> visibleContentRect() const override { return CGRect{offset_, frame_.size}; }
  // Moves along the scroll axis and stops at zero: offset 20 shifted by -50 becomes 0. An
  // unchanged offset returns early and so causes no further layout.
  void shiftContent(CGFloat distance) override {
    CGPoint offset = offset_;
    if (desc().axis() == Axis::vertical) {
      offset.y = std::max<CGFloat>(0, offset.y + distance);
    } else {
      offset.x = std::max<CGFloat>(0, offset.x + distance);
    }
    if (offset == offset_) return;
    offset_ = offset;
    shifted_ = true;
    graph_.setNeedsLayout();
  }

 protected:
  const ScrollViewDescription& desc() const {
    return static_cast<const ScrollViewDescription&>(*description());
  }
  const ViewNode* childCoordinateRoot() const override { return this; }

  void evaluate() override {
    EvalContext context = this->context();
    // The content must not take over the axis of a stack around the scroll view.
    context.stackAxis.reset();
    updateOnlyChild(desc().content(), context);
  }
  // No length is proposed along the scroll axis, so the content picks its own; across it, the
  // offer passes through.
  ProposedViewSize contentProposal(const ProposedViewSize& proposal) const {
    return proposalOf(std::nullopt, minorOf(proposal, desc().axis()), desc().axis());
  }
  CGSize computeSize(const ProposedViewSize& proposal) override {
    const CGSize content = children().front()->sizeThatFits(contentProposal(proposal));
    // Takes what is offered and uses the content only where nothing is: 300 wide with no height,
    // around content of 280 by 900, gives 300 by 900.
    return {proposal.width.value_or(content.width), proposal.height.value_or(content.height)};
  }
  void placeChildren() override {
    const Axis axis = desc().axis();
    ViewNode& content = *children().front();
    contentSize_ = content.sizeThatFits(contentProposal(ProposedViewSize::of(frame_.size)));
    // Centres narrower content: 200 in a frame of 300 starts at 50. Wider content starts at 0
    // instead of a negative position.
    const CGFloat across =
        std::max<CGFloat>(0, (minorOf(frame_.size, axis) - minorOf(contentSize_, axis)) / 2);
    content.place({axis == Axis::vertical ? CGPoint{across, 0} : CGPoint{0, across}, contentSize_});
  }
  void render(RenderContext& context) override {
    if (!view_) {
      view_ = std::make_shared<HostedScrollView>();
      view_->node = weak_from_this();
      view_->setContentInsetAdjustmentBehavior(UIScrollView::ContentInsetAdjustmentBehavior::never);
      // The node owns the view and the view owns this callback, so a strong capture would form a
      // cycle that keeps both alive.
      view_->onScroll = [weak = weak_from_this()] {
        if (auto self = std::static_pointer_cast<ScrollViewNode>(weak.lock())) {
          self->offset_ = self->view_->contentOffset();
          self->graph_.setNeedsLayout();
        }
      };
    }
    const bool indicators = desc().showsIndicators();
    view_->setShowsVerticalScrollIndicator(indicators && desc().axis() == Axis::vertical);
    view_->setShowsHorizontalScrollIndicator(indicators && desc().axis() == Axis::horizontal);
    const CGRect local = frame_.offsetBy(-context.origin.x, -context.origin.y);
    if (view_->frame() != local) view_->setFrame(local);
    if (view_->contentSize() != contentSize_) view_->setContentSize(contentSize_);
    const CGRect contentFrame{{0, 0}, contentSize_};
    if (view_->contentView()->frame() != contentFrame) view_->contentView()->setFrame(contentFrame);
    // Only a shift made by the node is pushed to the platform view, and the flag is cleared
    // whether or not the offsets differ. It comes after the content size is set, since the new
    // offset may lie in content that has just grown.
    if (std::exchange(shifted_, false) && view_->contentOffset() != offset_) {
      view_->setContentOffset(offset_);
    }
    context.views->push_back(view_);
    std::vector<std::shared_ptr<UIView>> inner;
    // The origin is zero because the children are already placed in content coordinates; the
    // scroll view moves them as a whole.
    RenderContext innerContext{view_->contentView().get(), {0, 0}, &inner};
    renderChildren(innerContext);
    syncSubviews(*view_->contentView(), inner);
  }

 private:
  std::shared_ptr<HostedScrollView> view_;
  CGSize contentSize_;
  CGPoint offset_;
  // The offset moved by `shiftContent`, for the platform view to follow.
  bool shifted_ = false;
};

std::shared_ptr<ViewNode> ScrollViewDescription::makeNode(ViewGraph& graph) const {
  return std::make_shared<ScrollViewNode>(graph);
}

}  // namespace

}  // namespace declarative

AnyView ScrollView(const AnyView& content) {
  return ScrollView(Axis::vertical, true, content);
}

AnyView ScrollView(Axis axis, bool showsIndicators, const AnyView& content) {
  return AnyView(
      std::make_shared<const declarative::ScrollViewDescription>(axis, showsIndicators, content));
}
