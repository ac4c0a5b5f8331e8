// The built-in modifiers of size, position, look and identity.

#include <algorithm>

#include "Platform/DeclarativeUI/Graph/ModifierNode.h"
#include "Platform/DeclarativeUI/Graph/RenderViews.h"
#include "Platform/DeclarativeUI/Graph/StackLayout.h"
#include "Platform/DeclarativeUI/Graph/ViewGraph.h"
#include "Platform/DeclarativeUI/Shape.h"

namespace declarative {

namespace {

// Used by padding when no length is given.
constexpr CGFloat kDefaultPadding = 16;
// Slack, in points, for deciding whether a frame touches an edge of the safe area, so that small
// rounding differences do not matter.
constexpr CGFloat kSafeAreaEpsilon = 0.5;

// An unspecified length stays unspecified, and a length does not fall below zero: 20 less 32 gives
// 0.
std::optional<CGFloat> shrink(std::optional<CGFloat> length, CGFloat by) {
  if (!length) return std::nullopt;
  return std::max<CGFloat>(0, *length - by);
}

// Makes (once) the node's own container view.
std::shared_ptr<HostedContainerView>& containerOf(std::shared_ptr<HostedContainerView>& view,
                                                  ViewNode& node) {
  if (!view) {
    view = std::make_shared<HostedContainerView>();
    // The node owns the view, so the view points back weakly; a strong pointer would keep both
    // alive for good.
    view->node = node.weak_from_this();
  }
  return view;
}

// MARK: frame

class FrameNode final : public ModifierNode<FrameNode, FrameOptions> {
 public:
  static constexpr const char* kKind = "frame";
  using ModifierNode::ModifierNode;

 protected:
  struct AxisLimits {
    std::optional<CGFloat> min, ideal, max;
    // Also true for a fixed length, which limits() turns into an equal minimum and maximum.
    bool flexible() const { return min || max; }
  };
  AxisLimits limits(Axis axis) const {
    const FrameOptions& o = data();
    const auto fixed = axis == Axis::horizontal ? o.width : o.height;
    // A fixed length wins over the minimum, ideal and maximum of the same axis. Given as all
    // three, it comes out of the clamping unchanged: a width of 100 stays 100 whether 300 or
    // nothing is offered.
    if (fixed) return {fixed, fixed, fixed};
    if (axis == Axis::horizontal) return {o.minWidth, o.idealWidth, o.maxWidth};
    return {o.minHeight, o.idealHeight, o.maxHeight};
  }
  // What the content is offered: the frame's own offer, or else the ideal length, held within the
  // limits. With limits 50 and 200, an offer of 300 becomes 200 and one of 20 becomes 50; no offer
  // and no ideal stay unspecified.
  static std::optional<CGFloat> childProposal(const AxisLimits& l, std::optional<CGFloat> offered) {
    std::optional<CGFloat> p = offered ? offered : l.ideal;
    if (p && l.min) p = std::max(*l.min, *p);
    if (p && l.max) p = std::min(*l.max, *p);
    return p;
  }
  // The frame's own length. A missing limit is replaced by the content's length. With just a
  // maximum of 200 and content of 80, an offer of 300 gives 200 and an offer of 50 gives 80. With
  // just a minimum of 50, the same content gives 80 for an offer of 300.
  static CGFloat resolve(const AxisLimits& l, std::optional<CGFloat> offered, CGFloat child) {
    // Without a minimum or maximum the offer does not count.
    if (!l.flexible()) return l.ideal.value_or(child);
    const CGFloat p = offered.value_or(l.ideal.value_or(child));
    return std::max(l.min.value_or(child), std::min(l.max.value_or(child), p));
  }
  ProposedViewSize proposalFor(const ProposedViewSize& p) const {
    return {childProposal(limits(Axis::horizontal), p.width),
            childProposal(limits(Axis::vertical), p.height)};
  }
  // The content is measured with the clamped offer, but the frame's length is worked out from the
  // original one.
  CGSize computeSize(const ProposedViewSize& proposal) override {
    const CGSize child = content()->sizeThatFits(proposalFor(proposal));
    return {resolve(limits(Axis::horizontal), proposal.width, child.width),
            resolve(limits(Axis::vertical), proposal.height, child.height)};
  }
  // A fixed length or an ideal one without limits stands; with no limits
  // at all, the content's.
  bool isRigidAlong(Axis axis) const override {
    const AxisLimits l = limits(axis);
    // Equal limits leave no room to stretch, and this is the case a fixed length takes.
    if (l.flexible()) return l.min && l.max && *l.min == *l.max;
    return l.ideal || WrapperNode::isRigidAlong(axis);
  }
  void placeChildren() override {
    // Measures with the same clamping as computeSize, now from the final frame. The content keeps
    // its own size, so it may be smaller or larger than the frame and is aligned in it.
    const CGSize child = content()->sizeThatFits(proposalFor(ProposedViewSize::of(frame_.size)));
    content()->place({data().alignment.place(child, frame_), child});
  }
};

// MARK: padding

class PaddingNode final : public ModifierNode<PaddingNode, EdgeInsets> {
 public:
  static constexpr const char* kKind = "padding";
  using ModifierNode::ModifierNode;

 protected:
  ProposedViewSize inner(const ProposedViewSize& p) const {
    return {shrink(p.width, data().horizontal()), shrink(p.height, data().vertical())};
  }
  // With 16 on both sides and 100 offered, the content is offered 68; if it takes 50, the result
  // is 82.
  CGSize computeSize(const ProposedViewSize& proposal) override {
    const CGSize child = content()->sizeThatFits(inner(proposal));
    return {child.width + data().horizontal(), child.height + data().vertical()};
  }
  void placeChildren() override {
    const EdgeInsets& i = data();
    // A frame smaller than the insets leaves an area of zero size, not a negative one.
    const CGRect area{frame_.minX() + i.leading, frame_.minY() + i.top,
                      std::max<CGFloat>(0, frame_.size.width - i.horizontal()),
                      std::max<CGFloat>(0, frame_.size.height - i.vertical())};
    const CGSize child = content()->sizeThatFits(ProposedViewSize::of(area.size));
    content()->place({Alignment::center().place(child, area), child});
  }
};

// MARK: fixedSize

struct FixedAxes {
  bool horizontal = true;
  bool vertical = true;
};

class FixedSizeNode final : public ModifierNode<FixedSizeNode, FixedAxes> {
 public:
  static constexpr const char* kKind = "fixedSize";
  using ModifierNode::ModifierNode;

 protected:
  ProposedViewSize inner(const ProposedViewSize& p) const {
    // An unspecified length asks the content for its ideal one, so a fixed axis ignores the offer.
    return {data().horizontal ? std::nullopt : p.width, data().vertical ? std::nullopt : p.height};
  }
  CGSize computeSize(const ProposedViewSize& proposal) override {
    return content()->sizeThatFits(inner(proposal));
  }
  bool isRigidAlong(Axis axis) const override {
    const bool fixed = axis == Axis::horizontal ? data().horizontal : data().vertical;
    return fixed || WrapperNode::isRigidAlong(axis);
  }
  // Content wider than the frame is not cut: 300 in a frame of 200 is centred and sticks out by 50
  // on both sides.
  void placeChildren() override {
    const CGSize child = content()->sizeThatFits(inner(ProposedViewSize::of(frame_.size)));
    content()->place({Alignment::center().place(child, frame_), child});
  }
};

// MARK: layoutPriority, zIndex, coordinateSpace, id

class LayoutPriorityNode final : public ModifierNode<LayoutPriorityNode, double> {
 public:
  static constexpr const char* kKind = "layoutPriority";
  using ModifierNode::ModifierNode;
  // This node just reports the number; using it is up to the container that lays it out.
  double layoutPriority() const override { return data(); }
};

class ZIndexNode final : public ModifierNode<ZIndexNode, double> {
 public:
  static constexpr const char* kKind = "zIndex";
  using ModifierNode::ModifierNode;
  double zIndex() const override { return data(); }
};

class CoordinateSpaceNode final : public ModifierNode<CoordinateSpaceNode, std::string> {
 public:
  static constexpr const char* kKind = "coordinateSpace";
  using ModifierNode::ModifierNode;
  // Points into the node's own data, so it should not be kept beyond the node or its next update.
  const std::string* coordinateSpaceName() const override { return &data(); }
};

// An explicit identity: its key joins the element's.
class IdentityDescription final : public ModifierDescription {
 public:
  IdentityDescription(AnyView content, ViewID id)
      : ModifierDescription(std::move(content)), id_(std::move(id)) {}
  std::string kindName() const override { return "id"; }
  std::shared_ptr<ViewNode> makeNode(ViewGraph& graph) const override;
  void collectElements(const std::shared_ptr<const ViewDescription>& self, const std::string& key,
                       std::vector<Element>& out) const override {
    // Puts itself in as a single element, without asking the content for its elements. An element
    // key of 0 and an id key of a give 0|a, so another id gives another key.
    out.push_back({self, key + "|" + id_.key()});
  }

 private:
  ViewID id_;
};

// The identity lives in the element's key alone, so the node has nothing to add: it shows the
// content in an unchanged context.
class PassThroughNode final : public WrapperNode {
 public:
  using WrapperNode::WrapperNode;

 protected:
  void evaluate() override {
    updateOnlyChild(static_cast<const ModifierDescription&>(*description()).content(), context());
  }
};

std::shared_ptr<ViewNode> IdentityDescription::makeNode(ViewGraph& graph) const {
  return std::make_shared<PassThroughNode>(graph);
}

// MARK: aspectRatio

struct AspectRatio {
  // When empty, zero or negative, the ratio of the content's ideal size is used.
  std::optional<CGFloat> ratio;
  ContentMode mode = ContentMode::fit;
};

class AspectRatioNode final : public ModifierNode<AspectRatioNode, AspectRatio> {
 public:
  static constexpr const char* kKind = "aspectRatio";
  using ModifierNode::ModifierNode;
  // Its lengths follow each other: along one axis it follows the other's.
  bool isRigidAlong(Axis) const override { return false; }

 protected:
  // Works out the box of the wanted ratio that the content is offered.
  ProposedViewSize inner(const ProposedViewSize& p) {
    // Remains when there is neither a positive ratio nor an ideal size with two positive lengths,
    // which also keeps the divisions below away from zero.
    CGFloat ratio = 1;
    const CGSize ideal = content()->sizeThatFits(ProposedViewSize::unspecified());
    if (data().ratio && *data().ratio > 0) {
      ratio = *data().ratio;
    } else if (ideal.height > 0 && ideal.width > 0) {
      ratio = ideal.width / ideal.height;
    }
    CGFloat width, height;
    if (p.width && p.height) {
      const CGFloat byHeight = *p.height * ratio;
      // With a ratio of 2 and 100 by 100 offered, the height allows a width of 200. Fit takes the
      // smaller width and gives 100 by 50; fill takes the larger and gives 200 by 100.
      width = data().mode == ContentMode::fit ? std::min(*p.width, byHeight)
                                              : std::max(*p.width, byHeight);
      height = width / ratio;
    } else if (p.width) {
      width = *p.width;
      height = width / ratio;
    } else if (p.height) {
      height = *p.height;
      width = height * ratio;
    } else {
      // With nothing offered, the ideal width stands and the height follows from the ratio.
      width = ideal.width;
      height = width / ratio;
    }
    return {width, height};
  }
  CGSize computeSize(const ProposedViewSize& proposal) override {
    // The answer is the content's, so content that does not follow the offer can end up with
    // another ratio.
    return content()->sizeThatFits(inner(proposal));
  }
  void placeChildren() override {
    const CGSize child = content()->sizeThatFits(inner(ProposedViewSize::of(frame_.size)));
    content()->place({Alignment::center().place(child, frame_), child});
  }
};

// MARK: offset and opacity (animated)

class OffsetNode final : public ModifierNode<OffsetNode, CGSize> {
 public:
  static constexpr const char* kKind = "offset";
  using ModifierNode::ModifierNode;
  // The graph knows the animation by this pointer, so it is cancelled before the pointer becomes
  // stale.
  ~OffsetNode() override { graph_.cancelAnimations(this); }

 protected:
  void evaluate() override {
    const CGSize target = data();
    // The first offset is shown at once, as there is no earlier one to move from.
    if (!presented_) {
      presented_ = target;
    } else if (target != target_) {
      if (const auto animation = context().transaction.effectiveAnimation()) {
        // Starts from what is shown now, not from the old target, so a change in mid-flight does
        // not jump. If a move from 0 to 100 has reached 40 when the target returns to 0, the new
        // one runs from 40 and is at 20 halfway.
        const CGSize from = *presented_;
        // The weak pointer lets the node go while the graph still holds this function.
        graph_.animate(this, 0, *animation, [weak = weak_from_this(), from, target](double t) {
          if (auto self = std::static_pointer_cast<OffsetNode>(weak.lock())) {
            self->presented_ = CGSize{from.width + (target.width - from.width) * t,
                                      from.height + (target.height - from.height) * t};
            // Frames need drawing but no layout, because the content is already placed at the
            // target.
            self->graph_.setNeedsRender();
          }
        });
      } else {
        graph_.cancelAnimations(this);
        presented_ = target;
      }
    }
    // Updated in every case, so an evaluation with the same offset counts as no change and leaves
    // a running animation alone.
    target_ = target;
    ModifierNode::evaluate();
  }
  // Shifts the content and not the node's own frame, so the neighbours stay where they are. The
  // content goes to the target at once; just the drawing lags behind during an animation.
  void placeChildren() override {
    content()->place(frame_.offsetBy(target_.width, target_.height));
  }
  void render(RenderContext& context) override {
    // The container moves while the content stays put inside it. With a frame at 10, a target of
    // 100 and 40 shown, the container is at 50 and the origin passed below is 110, which is where
    // the content was placed.
    const CGRect shown = frame_.offsetBy(presented_->width, presented_->height);
    renderOwnView(context, containerOf(view_, *this), shown,
                  CGPoint{frame_.minX() + target_.width, frame_.minY() + target_.height});
  }

 private:
  std::optional<CGSize> presented_;
  CGSize target_;
  std::shared_ptr<HostedContainerView> view_;
};

class OpacityNode final : public ModifierNode<OpacityNode, double> {
 public:
  static constexpr const char* kKind = "opacity";
  using ModifierNode::ModifierNode;
  ~OpacityNode() override { graph_.cancelAnimations(this); }

 protected:
  void evaluate() override {
    // Clamped before the comparison, so a change from 1.4 to 2 counts as none.
    const double target = std::clamp(data(), 0.0, 1.0);
    if (!presented_) {
      presented_ = target;
    } else if (target != target_) {
      if (const auto animation = context().transaction.effectiveAnimation()) {
        // As with the offset, a new animation sets out from the opacity shown at this moment.
        const double from = *presented_;
        graph_.animate(this, 0, *animation, [weak = weak_from_this(), from, target](double t) {
          if (auto self = std::static_pointer_cast<OpacityNode>(weak.lock())) {
            self->presented_ = from + (target - from) * t;
            self->graph_.setNeedsRender();
          }
        });
      } else {
        graph_.cancelAnimations(this);
        presented_ = target;
      }
    }
    target_ = target;
    ModifierNode::evaluate();
  }
  void render(RenderContext& context) override {
    auto& view = containerOf(view_, *this);
    // Set on the container, so the content fades as a whole. The comparison skips the setter in
    // redraws where the opacity has not changed.
    if (view->alpha() != *presented_) view->setAlpha(*presented_);
    renderOwnView(context, view, frame_);
  }

 private:
  std::optional<double> presented_;
  double target_ = 1;
  std::shared_ptr<HostedContainerView> view_;
};

// MARK: hidden

class HiddenNode final : public ModifierNode<HiddenNode, bool> {
 public:
  static constexpr const char* kKind = "hidden";
  using ModifierNode::ModifierNode;

 protected:
  // Just the drawing is left out; layout is inherited, so the content keeps its space. Nodes below
  // are not drawn from here either, so an onAppear inside does not run.
  void render(RenderContext&) override {}
};

// MARK: ignoresSafeArea

struct SafeAreaIgnoring {
  SafeAreaRegions regions;
  EdgeSet edges;
};

class IgnoresSafeAreaNode final : public ModifierNode<IgnoresSafeAreaNode, SafeAreaIgnoring> {
 public:
  static constexpr const char* kKind = "ignoresSafeArea";
  using ModifierNode::ModifierNode;

 protected:
  // Widens the area given to the content, not the node's own frame, so the layout around it does
  // not change.
  void placeChildren() override {
    CGRect area = frame_;
    // The safe area is known in the host's coordinates once a layout has been done. Before that,
    // or under a coordinate root of its own, the frame is used as it is.
    if (!coordinateRoot() && data().regions.contains(SafeAreaRegions::container()) &&
        graph_.hasLaidOut()) {
      const CGRect safe = graph_.safeRect();
      const CGSize host = graph_.size();
      CGFloat minX = area.minX(), minY = area.minY(), maxX = area.maxX(), maxY = area.maxY();
      const EdgeSet edges = data().edges;
      // An edge moves out when the frame reaches the safe area's edge. With a safe top of 47, a
      // frame starting at 47.3 is extended to 0, while one starting at 60 stays.
      if (edges.contains(Edge::top) && minY <= safe.minY() + kSafeAreaEpsilon) minY = 0;
      if (edges.contains(Edge::leading) && minX <= safe.minX() + kSafeAreaEpsilon) minX = 0;
      if (edges.contains(Edge::bottom) && maxY >= safe.maxY() - kSafeAreaEpsilon) {
        // The maximum keeps a frame that already reaches past the host from being pulled back.
        maxY = std::max(maxY, host.height);
      }
      if (edges.contains(Edge::trailing) && maxX >= safe.maxX() - kSafeAreaEpsilon) {
        maxX = std::max(maxX, host.width);
      }
      area = {minX, minY, maxX - minX, maxY - minY};
    }
    // Content that does not fill the widened area is centred in it, so it can shift compared with
    // its place in the plain frame.
    const CGSize child = content()->sizeThatFits(ProposedViewSize::of(area.size));
    content()->place({Alignment::center().place(child, area), child});
  }
};

// MARK: background and overlay

struct Layer {
  AnyView view;
  Alignment alignment;
  // True draws the view over the content, false behind it.
  bool inFront = false;
};

class LayerNode final : public ModifierNode<LayerNode, Layer> {
 public:
  static constexpr const char* kKind = "layer";
  using ModifierNode::ModifierNode;
  std::string summary() const override { return data().inFront ? "overlay" : "background"; }

 protected:
  // The content becomes child 0 and the layer child 1. Placing, drawing and gathering below rely
  // on this order and on both being there.
  void evaluate() override {
    const auto& kids = children();
    // At the first evaluation there are no children yet, so null is passed as the existing child.
    auto content = updateChild(kids.empty() ? nullptr : kids[0], modifiedContent().description(),
                               context(), "content");
    EvalContext layerContext = context();
    // The layer is not a member of the surrounding stack, so it must not take on the stack's axis;
    // the content still does.
    layerContext.stackAxis.reset();
    auto layer = updateChild(kids.size() < 2 ? nullptr : kids[1], data().view.description(),
                             layerContext, "layer");
    setChildren({std::move(content), std::move(layer)});
  }
  void placeChildren() override {
    children()[0]->place(frame_);
    // The layer is offered the final size of the content but keeps the size it answers with, so it
    // may stick out. The alignment decides on which side.
    const CGSize layer = children()[1]->sizeThatFits(ProposedViewSize::of(frame_.size));
    children()[1]->place({data().alignment.place(layer, frame_), layer});
  }
  void render(RenderContext& context) override {
    // What is drawn later lies on top, so the order of the two calls is what separates an overlay
    // from a background.
    if (data().inFront) {
      children()[0]->render(context);
      children()[1]->render(context);
    } else {
      children()[1]->render(context);
      children()[0]->render(context);
    }
  }
  void gatherPreferences(PreferenceValues& values) override {
    // Content first in both cases: preferences do not follow the drawing order.
    children()[0]->gatherPreferences(values);
    children()[1]->gatherPreferences(values);
  }
};

// MARK: shadow, clipping, hit testing, identifiers

struct ShadowData {
  UIColor color;
  CGFloat radius = 0;
  CGSize offset;
};

class ShadowNode final : public ModifierNode<ShadowNode, ShadowData> {
 public:
  static constexpr const char* kKind = "shadow";
  using ModifierNode::ModifierNode;

 protected:
  void render(RenderContext& context) override {
    auto& view = containerOf(view_, *this);
    CALayer& layer = view->layer();
    const ShadowData& d = data();
    // The colour's alpha goes into the opacity alone; left in the colour as well, it would count
    // twice. Black at 0.3 becomes opaque black with an opacity of 0.3.
    layer.setShadowColor(d.color.withAlphaComponent(1));
    layer.setShadowOpacity(static_cast<float>(d.color.alphaComponent()));
    layer.setShadowRadius(d.radius);
    layer.setShadowOffset(d.offset);
    // A card's filled shape becomes this view's background: the renderer
    // then finds the shadow's blur by the outline's numbers.
    const auto fill = children().empty() || children()[0]->frame() != frame_
                          ? std::nullopt
                          : children()[0]->handOverOpaqueFill();
    // Without a fill, the colour and the corners are reset, because the view is reused between
    // renders and may still carry those of an earlier one.
    view->setBackgroundColor(fill ? std::optional<UIColor>(fill->color) : std::nullopt);
    layer.setCornerRadius(fill ? fill->radius : 0);
    layer.setMaskedCorners(fill ? CACornerMask{fill->corners} : CACornerMask{});
    renderOwnView(context, view, frame_);
  }

 private:
  std::shared_ptr<HostedContainerView> view_;
};

class ClipNode final : public ModifierNode<ClipNode, std::shared_ptr<const Shape>> {
 public:
  static constexpr const char* kKind = "clipShape";
  using ModifierNode::ModifierNode;

 protected:
  void render(RenderContext& context) override {
    auto& view = containerOf(view_, *this);
    const Shape& shape = *data();
    // The view covers the shape's bounding rectangle, which need not be the whole frame.
    const CGRect clip = shape.boundingRect(frame_);
    const auto outline = shape.roundedOutline(clip);
    CALayer& layer = view->layer();
    layer.setMasksToBounds(true);
    // Clipping is done with the layer's corners, so a shape without a rounded outline clips to its
    // bounding rectangle.
    layer.setCornerRadius(outline ? outline->radius : 0);
    layer.setMaskedCorners(outline ? CACornerMask{outline->corners.rawValue} : CACornerMask{});
    renderOwnView(context, view, clip);
  }

 private:
  std::shared_ptr<HostedContainerView> view_;
};

class ContentShapeNode final : public ModifierNode<ContentShapeNode, std::shared_ptr<const Shape>> {
 public:
  static constexpr const char* kKind = "contentShape";
  using ModifierNode::ModifierNode;

 protected:
  void render(RenderContext& context) override {
    auto& view = containerOf(view_, *this);
    // The function is stored in the view itself, so it captures a plain pointer; a shared one
    // would keep the view alive through itself. The bounds are read at the time of the touch and
    // so follow later size changes.
    view->takesTouch = [shape = data(), view = view.get()](CGPoint point) {
      return shape->contains(point, view->bounds());
    };
    renderOwnView(context, view, frame_);
  }

 private:
  std::shared_ptr<HostedContainerView> view_;
};

class HitTestingNode final : public ModifierNode<HitTestingNode, bool> {
 public:
  static constexpr const char* kKind = "allowsHitTesting";
  using ModifierNode::ModifierNode;

 protected:
  void render(RenderContext& context) override {
    auto& view = containerOf(view_, *this);
    // Switching a view's interaction off also takes its subviews out of hit testing, which is why
    // the container is enough.
    view->setUserInteractionEnabled(data());
    renderOwnView(context, view, frame_);
  }

 private:
  std::shared_ptr<HostedContainerView> view_;
};

class IdentifierNode final : public ModifierNode<IdentifierNode, std::string> {
 public:
  static constexpr const char* kKind = "accessibilityIdentifier";
  using ModifierNode::ModifierNode;
  std::string summary() const override { return "accessibilityIdentifier \"" + data() + "\""; }
  const std::string* accessibilityIdentifier() const override { return &data(); }

 protected:
  void render(RenderContext& context) override {
    auto& view = containerOf(view_, *this);
    view->setAccessibilityIdentifier(data());
    renderOwnView(context, view, frame_);
  }

 private:
  std::shared_ptr<HostedContainerView> view_;
};

}  // namespace

}  // namespace declarative

using namespace declarative;

AnyView AnyView::frame(const FrameOptions& options) const {
  return applyModifier<FrameNode>(*this, options);
}

AnyView AnyView::frame(std::optional<CGFloat> width, std::optional<CGFloat> height,
                       Alignment alignment) const {
  FrameOptions options;
  options.width = width;
  options.height = height;
  options.alignment = alignment;
  // The minimum, ideal and maximum lengths keep their defaults. A length left empty here falls
  // back on them.
  return frame(options);
}

AnyView AnyView::padding() const {
  return padding(EdgeSet::all(), std::nullopt);
}

AnyView AnyView::padding(CGFloat length) const {
  return padding(EdgeSet::all(), length);
}

AnyView AnyView::padding(EdgeSet edges, std::optional<CGFloat> length) const {
  return padding(EdgeInsets::on(edges, length.value_or(kDefaultPadding)));
}

AnyView AnyView::padding(const EdgeInsets& insets) const {
  return applyModifier<PaddingNode>(*this, insets);
}

AnyView AnyView::fixedSize() const {
  return fixedSize(true, true);
}

AnyView AnyView::fixedSize(bool horizontal, bool vertical) const {
  return applyModifier<FixedSizeNode>(*this, FixedAxes{horizontal, vertical});
}

AnyView AnyView::layoutPriority(double priority) const {
  return applyModifier<LayoutPriorityNode>(*this, priority);
}

AnyView AnyView::aspectRatio(std::optional<CGFloat> ratio, ContentMode mode) const {
  return applyModifier<AspectRatioNode>(*this, AspectRatio{ratio, mode});
}

AnyView AnyView::aspectRatio(CGSize ratio, ContentMode mode) const {
  // A size of 16 by 9 gives about 1.78. A height of zero gives no ratio instead of a division by
  // zero, so the content's own ratio is used.
  return aspectRatio(
      ratio.height > 0 ? std::optional<CGFloat>(ratio.width / ratio.height) : std::nullopt, mode);
}

AnyView AnyView::scaledToFit() const {
  return aspectRatio(std::nullopt, ContentMode::fit);
}

AnyView AnyView::scaledToFill() const {
  // Filling can make the content larger than the space offered, and nothing here cuts it off;
  // clipped() does that.
  return aspectRatio(std::nullopt, ContentMode::fill);
}

AnyView AnyView::offset(CGSize offset) const {
  return applyModifier<OffsetNode>(*this, offset);
}

AnyView AnyView::offset(CGFloat x, CGFloat y) const {
  return offset(CGSize{x, y});
}

AnyView AnyView::zIndex(double value) const {
  return applyModifier<ZIndexNode>(*this, value);
}

AnyView AnyView::ignoresSafeArea(SafeAreaRegions regions, EdgeSet edges) const {
  return applyModifier<IgnoresSafeAreaNode>(*this, SafeAreaIgnoring{regions, edges});
}

AnyView AnyView::coordinateSpace(std::string name) const {
  return applyModifier<CoordinateSpaceNode>(*this, std::move(name));
}

AnyView AnyView::background(const AnyView& view, Alignment alignment) const {
  return applyModifier<LayerNode>(*this, Layer{view, alignment, false});
}

AnyView AnyView::overlay(const AnyView& view, Alignment alignment) const {
  return applyModifier<LayerNode>(*this, Layer{view, alignment, true});
}

AnyView AnyView::opacity(double opacity) const {
  return applyModifier<OpacityNode>(*this, opacity);
}

AnyView AnyView::hidden() const {
  // HiddenNode does not read the value; it is there because a modifier node carries data.
  return applyModifier<HiddenNode>(*this, true);
}

AnyView AnyView::shadow(const Color& color, CGFloat radius, CGFloat x, CGFloat y) const {
  // The colour is resolved here, when the modifier is made, and not at each drawing.
  return applyModifier<ShadowNode>(*this, ShadowData{color.uiColor(), radius, {x, y}});
}

AnyView AnyView::clipShape(const ShapeView& shape) const {
  return applyModifier<ClipNode>(*this, shape.shape());
}

AnyView AnyView::clipped() const {
  return clipShape(Rectangle());
}

AnyView AnyView::cornerRadius(CGFloat radius) const {
  return clipShape(RoundedRectangle(radius));
}

AnyView AnyView::border(const Color& color, CGFloat width) const {
  // Being an overlay, the border is drawn over the content and adds nothing to its size.
  return overlay(Rectangle().strokeBorder(color, width));
}

AnyView AnyView::allowsHitTesting(bool enabled) const {
  return applyModifier<HitTestingNode>(*this, enabled);
}

AnyView AnyView::contentShape(const ShapeView& shape) const {
  return applyModifier<ContentShapeNode>(*this, shape.shape());
}

AnyView AnyView::id(ViewID identity) const {
  // Does not go through applyModifier, because the id needs a description of its own that changes
  // the element's key.
  return AnyView(std::make_shared<const IdentityDescription>(*this, std::move(identity)));
}

AnyView AnyView::accessibilityIdentifier(std::string identifier) const {
  return applyModifier<IdentifierNode>(*this, std::move(identifier));
}
