/*
 * Bridges platform views and view controllers into the view graph. A description wraps the
 * representable and makes a node; the node's evaluation creates the platform object once and
 * updates it each time, layout asks it for a size, and rendering puts its view in a container
 * handed to the parent's view list. The view and controller variants share sizing and rendering
 * through one template base and differ in what they create and how they take it down. Sizing and
 * rendering use the platform object unchecked, so evaluation has to come first.
 */
#include "Platform/DeclarativeUI/Representable.h"

#include "Platform/DeclarativeUI/Graph/RenderViews.h"
#include "Platform/DeclarativeUI/Graph/ViewGraph.h"
#include "Platform/UI/UIViewController.h"

void UIViewRepresentable::dismantleUIView(UIView&, const std::shared_ptr<void>&) const {}

// No answer here makes the node's computeSize fall back to the intrinsic size and hugging
// priorities.
std::optional<CGSize> UIViewRepresentable::sizeThatFits(const ProposedViewSize&, UIView&,
                                                        Context&) const {
  return std::nullopt;
}

// The object is polymorphic, so typeid yields the concrete subclass rather than this base.
std::string UIViewRepresentable::typeName() const {
  return demangledTypeName(typeid(*this));
}

void UIViewControllerRepresentable::dismantleUIViewController(UIViewController&,
                                                              const std::shared_ptr<void>&) const {}

std::optional<CGSize> UIViewControllerRepresentable::sizeThatFits(const ProposedViewSize&,
                                                                  UIViewController&,
                                                                  Context&) const {
  return std::nullopt;
}

std::string UIViewControllerRepresentable::typeName() const {
  return demangledTypeName(typeid(*this));
}

namespace declarative {

namespace {

// A platform view's size for a proposal: the intrinsic size in the
// dimensions it hugs, the proposal in the others.
CGSize platformViewSize(const UIView& view, const ProposedViewSize& proposal) {
  const CGSize intrinsic = view.intrinsicContentSize();
  // With an own size of 20 and 100 offered, hugging 750 gives 20 and hugging 250 gives 100. With
  // nothing offered the own size is used whatever the hugging, and 10 when there is none.
  auto dimension = [](CGFloat own, UILayoutPriority hugging, std::optional<CGFloat> offered) {
    const bool hasOwn = own != UIView::noIntrinsicMetric;
    if (hasOwn && (hugging > 250 || !offered)) return own;
    return offered.value_or(hasOwn ? own : 10);
  };
  return {
      dimension(intrinsic.width, view.contentHuggingPriority(NSLayoutConstraint::Axis::horizontal),
                proposal.width),
      dimension(intrinsic.height, view.contentHuggingPriority(NSLayoutConstraint::Axis::vertical),
                proposal.height)};
}

// A property's slot is its position in dynamicProperties(), so the order in which the owner lists
// its properties decides which slot each one gets.
void attachRepresentableProperties(const DynamicPropertyOwner& owner, ViewNode& node) {
  const auto properties = owner.dynamicProperties();
  for (std::size_t slot = 0; slot < properties.size(); ++slot) {
    properties[slot]->attach(node, slot);
  }
}

// The controller whose view holds the hosting view, if any.
UIViewController* hostingController(UIView& hostView) {
  // Starts above the hosting view and climbs the responder chain, so the nearest enclosing
  // controller wins.
  for (UIResponder* r = hostView.next(); r; r = r->next()) {
    if (auto* controller = dynamic_cast<UIViewController*>(r)) return controller;
  }
  return nullptr;
}

template <class Representable>
class RepresentableDescription final : public ViewDescription {
 public:
  explicit RepresentableDescription(std::shared_ptr<const Representable> representable)
      : representable_(std::move(representable)) {}
  std::string kindName() const override { return representable_->typeName(); }
  // The dynamic type tells two representable subclasses apart although both are wrapped in the
  // same description class.
  std::type_index identityType() const override { return typeid(*representable_); }
  std::shared_ptr<ViewNode> makeNode(ViewGraph& graph) const override;
  const Representable& representable() const { return *representable_; }

 private:
  std::shared_ptr<const Representable> representable_;
};

// Shows the platform view (or the view of the platform controller) in a
// container of its own, sized to the node's frame.
template <class Representable>
class RepresentableNode : public ViewNode {
 public:
  using ViewNode::ViewNode;

 protected:
  // The unchecked cast relies on makeNode pairing each node class with the description of the same
  // Representable. The description is read on every call, so nothing here holds on to an earlier
  // one.
  const Representable& representable() const {
    return static_cast<const RepresentableDescription<Representable>&>(*description())
        .representable();
  }
  // Copies the coordinator as it is now, so a context for the make call has to be built after
  // makeCoordinator has run.
  RepresentableContext makeContext() const {
    return {coordinator_, context().environment, context().transaction};
  }
  virtual const std::shared_ptr<UIView>& platformView() = 0;

  // The representable's own answer wins over the intrinsic size, even when it differs from the
  // proposal.
  CGSize computeSize(const ProposedViewSize& proposal) override {
    RepresentableContext context = makeContext();
    if (auto size = askSize(proposal, context)) return *size;
    return platformViewSize(*platformView(), proposal);
  }
  virtual std::optional<CGSize> askSize(const ProposedViewSize& proposal,
                                        RepresentableContext& context) = 0;

  void render(RenderContext& context) override {
    // Made on first render because weak_from_this yields nothing inside a constructor. The link
    // back is weak, so the container doesn't keep its node alive.
    if (!container_) {
      container_ = std::make_shared<HostedContainerView>();
      container_->node = weak_from_this();
    }
    const std::shared_ptr<UIView>& view = platformView();
    if (view->superview() != container_.get()) container_->addSubview(view);
    // Frames are relative to the view being rendered into: a node at x = 120 with the context's
    // origin at x = 100 lands at 20. Unchanged frames aren't set again.
    const CGRect local = frame_.offsetBy(-context.origin.x, -context.origin.y);
    if (container_->frame() != local) container_->setFrame(local);
    const CGRect bounds{{0, 0}, frame_.size};
    if (view->frame() != bounds) view->setFrame(bounds);
    context.views->push_back(container_);
  }

  std::shared_ptr<void> coordinator_;
  std::shared_ptr<HostedContainerView> container_;
};

class ViewRepresentableNode final : public RepresentableNode<UIViewRepresentable> {
 public:
  using RepresentableNode::RepresentableNode;
  // Runs before the base members are destroyed, so the description and coordinator can still be
  // used. A node that was never evaluated has no view to dismantle, and while the whole graph is
  // tearing down both steps are skipped.
  ~ViewRepresentableNode() override {
    if (view_ && !graph_.isTearingDown()) {
      representable().dismantleUIView(*view_, coordinator_);
      view_->removeFromSuperview();
    }
  }

 protected:
  void evaluate() override {
    // Attached on every evaluation, because the description may carry a new representable, and
    // before make and update so that both can read the properties.
    attachRepresentableProperties(representable(), *this);
    if (!view_) {
      coordinator_ = representable().makeCoordinator();
      RepresentableContext context = makeContext();
      view_ = representable().makeUIView(context);
    }
    // A fresh context, so whatever makeUIView changed in its own copy doesn't reach the update.
    RepresentableContext context = makeContext();
    representable().updateUIView(*view_, context);
  }
  const std::shared_ptr<UIView>& platformView() override { return view_; }
  std::optional<CGSize> askSize(const ProposedViewSize& proposal,
                                RepresentableContext& context) override {
    return representable().sizeThatFits(proposal, *view_, context);
  }

 private:
  std::shared_ptr<UIView> view_;
};

class ControllerRepresentableNode final : public RepresentableNode<UIViewControllerRepresentable> {
 public:
  using RepresentableNode::RepresentableNode;
  ~ControllerRepresentableNode() override {
    if (!controller_ || graph_.isTearingDown()) return;
    representable().dismantleUIViewController(*controller_, coordinator_);
    // Containment order matters: the controller is told it will leave its parent, its view is
    // removed, then the parent lets go. Using viewIfLoaded avoids loading a view merely to remove
    // it.
    if (controller_->parent()) controller_->willMove(nullptr);
    if (const auto& view = controller_->viewIfLoaded()) view->removeFromSuperview();
    if (controller_->parent()) controller_->removeFromParent();
  }

 protected:
  void evaluate() override {
    attachRepresentableProperties(representable(), *this);
    if (!controller_) {
      coordinator_ = representable().makeCoordinator();
      RepresentableContext context = makeContext();
      controller_ = representable().makeUIViewController(context);
    }
    RepresentableContext context = makeContext();
    representable().updateUIViewController(*controller_, context);
  }
  const std::shared_ptr<UIView>& platformView() override { return controller_->view(); }
  std::optional<CGSize> askSize(const ProposedViewSize& proposal,
                                RepresentableContext& context) override {
    return representable().sizeThatFits(proposal, *controller_, context);
  }
  void render(RenderContext& context) override {
    // Retried on each render until a parent is found, since the hosting view may join a
    // controller's responder chain later. The parent adopts the controller before its view enters
    // the container and didMove follows; without a parent the view is still shown.
    if (!controller_->parent()) {
      if (UIViewController* parent = hostingController(graph_.host().hostView())) {
        parent->addChild(controller_);
        RepresentableNode::render(context);
        controller_->didMove(parent);
        return;
      }
    }
    RepresentableNode::render(context);
  }

 private:
  std::shared_ptr<UIViewController> controller_;
};

// The specializations must precede the describe functions below, whose make_shared would otherwise
// instantiate the undefined general makeNode.
template <>
std::shared_ptr<ViewNode> RepresentableDescription<UIViewRepresentable>::makeNode(
    ViewGraph& graph) const {
  return std::make_shared<ViewRepresentableNode>(graph);
}

template <>
std::shared_ptr<ViewNode> RepresentableDescription<UIViewControllerRepresentable>::makeNode(
    ViewGraph& graph) const {
  return std::make_shared<ControllerRepresentableNode>(graph);
}

}  // namespace

AnyView describeRepresentable(std::shared_ptr<const UIViewRepresentable> representable) {
  return AnyView(std::make_shared<const RepresentableDescription<UIViewRepresentable>>(
      std::move(representable)));
}

AnyView describeControllerRepresentable(
    std::shared_ptr<const UIViewControllerRepresentable> representable) {
  return AnyView(std::make_shared<const RepresentableDescription<UIViewControllerRepresentable>>(
      std::move(representable)));
}

}  // namespace declarative
