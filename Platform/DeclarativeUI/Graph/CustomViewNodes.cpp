// Nodes of custom views and custom modifiers: they attach the dynamic
// properties of their view to the node's storage and show its body.

#include <iostream>
#include <utility>

#include "Platform/DeclarativeUI/Graph/ViewGraph.h"
#include "Platform/DeclarativeUI/Graph/ViewNode.h"
#include "Platform/DeclarativeUI/Modifiers.h"
#include "Platform/DeclarativeUI/View.h"

namespace declarative {

namespace {

void attachCustomViewProperties(const DynamicPropertyOwner& owner, ViewNode& node) {
  const auto properties = owner.dynamicProperties();
  for (std::size_t slot = 0; slot < properties.size(); ++slot) {
    properties[slot]->attach(node, slot);
  }
}

// Evaluates a body; a body that throws shows nothing, and the error is told.
template <class Body>
AnyView evaluateBody(const std::string& owner, Body body) {
  try {
    return body();
  } catch (const std::exception& error) {
    std::cerr << "The body of " << owner << " failed and shows nothing: " << error.what() << "\n";
  }
  return EmptyView();
}

class CustomViewDescription final : public ViewDescription {
 public:
  explicit CustomViewDescription(std::shared_ptr<const View> view) : view_(std::move(view)) {}
  std::string kindName() const override { return view_->typeName(); }
  std::type_index identityType() const override {
    const View& view = *view_;
    return typeid(view);
  }
  std::shared_ptr<ViewNode> makeNode(ViewGraph& graph) const override;
  const std::shared_ptr<const View>& view() const { return view_; }

 private:
  std::shared_ptr<const View> view_;
};

class CustomViewNode final : public WrapperNode {
 public:
  using WrapperNode::WrapperNode;
  bool isEmpty() const override { return !content() || content()->isEmpty(); }

 protected:
  void evaluate() override {
    const auto& view = static_cast<const CustomViewDescription&>(*description()).view();
    attachCustomViewProperties(*view, *this);
    updateOnlyChild(evaluateBody(view->typeName(), [&] { return view->body(); }), context());
  }
};

std::shared_ptr<ViewNode> CustomViewDescription::makeNode(ViewGraph& graph) const {
  return std::make_shared<CustomViewNode>(graph);
}

class CustomModifierDescription final : public ModifierDescription {
 public:
  CustomModifierDescription(AnyView content, std::shared_ptr<const ViewModifier> modifier,
                            ModifierCloner clone)
      : ModifierDescription(std::move(content)), modifier_(std::move(modifier)), clone_(clone) {}
  std::string kindName() const override { return modifier_->typeName(); }
  std::type_index identityType() const override {
    const ViewModifier& modifier = *modifier_;
    return typeid(modifier);
  }
  std::shared_ptr<ViewNode> makeNode(ViewGraph& graph) const override;
  const std::shared_ptr<const ViewModifier>& modifier() const { return modifier_; }
  ModifierCloner clone() const { return clone_; }

 private:
  std::shared_ptr<const ViewModifier> modifier_;
  ModifierCloner clone_;
};

// Shows a custom modifier's body. An animatable modifier whose quantity
// changes in an animated transaction shows, frame by frame, copies of the new
// modifier with the intermediate values written in.
class CustomModifierNode final : public WrapperNode {
 public:
  using WrapperNode::WrapperNode;
  ~CustomModifierNode() override { graph_.cancelAnimations(this); }
  bool isEmpty() const override { return !content() || content()->isEmpty(); }

 protected:
  void evaluate() override {
    const auto& desc = static_cast<const CustomModifierDescription&>(*description());
    const auto& incoming = desc.modifier();
    if (incoming != latest_) {
      const auto previous = std::exchange(latest_, incoming);
      clone_ = desc.clone();
      receive(*incoming, previous);
    }
    const ViewModifier& modifier = shown_ ? *shown_ : *incoming;
    attachCustomViewProperties(modifier, *this);
    const AnyView& content = desc.content();
    updateOnlyChild(evaluateBody(modifier.typeName(), [&] { return modifier.body(content); }),
                    context());
  }

 private:
  void receive(const ViewModifier& incoming, const std::shared_ptr<const ViewModifier>& previous) {
    const auto* animatable = dynamic_cast<const AnimatableModifierBase*>(&incoming);
    if (!animatable) {
      shown_.reset();
      return;
    }
    const std::vector<double> target = animatable->animatableComponents();
    if (!presented_ || *presented_ == target || (animating_ && target_ == target)) {
      // New inputs, same quantity (shown now, or the one a running animation
      // heads for): a running animation goes on towards it.
      if (!animating_) {
        presented_ = target;
        shown_.reset();
      }
      target_ = target;
      return;
    }
    target_ = target;
    const auto animation = context().transaction.effectiveAnimation();
    if (!animation) {
      graph_.cancelAnimations(this);
      animating_ = false;
      presented_ = target;
      shown_.reset();
      return;
    }
    const std::vector<double> from = *presented_;
    animating_ = true;
    // Until the first frame the modifier shown so far stays.
    if (!shown_) shown_ = previous;
    graph_.animate(this, 0, *animation, [weak = weak_from_this(), from, target](double progress) {
      auto self = std::static_pointer_cast<CustomModifierNode>(weak.lock());
      if (self) self->showFrame(from, target, progress);
    });
  }

  void showFrame(const std::vector<double>& from, const std::vector<double>& to, double progress) {
    std::vector<double> value = to;
    if (progress < 1) {
      for (std::size_t i = 0; i < value.size() && i < from.size(); ++i) {
        value[i] = from[i] + (to[i] - from[i]) * progress;
      }
    }
    // The target is written once, by the animation's last frame: the first
    // frame whose values reach it ends the animation, also one just short of
    // the end whose values round to it.
    if (value == to) {
      animating_ = false;
      graph_.cancelAnimations(this);
    }
    auto copy = clone_(*latest_);
    static_cast<AnimatableModifierBase&>(*copy).setAnimatableComponents(value);
    presented_ = value;
    shown_ = std::move(copy);
    invalidate();
  }

  std::shared_ptr<const ViewModifier> latest_;
  ModifierCloner clone_ = nullptr;
  // The copy shown while an animation writes its quantity.
  std::shared_ptr<const ViewModifier> shown_;
  std::optional<std::vector<double>> presented_;
  // The quantity of the latest modifier: where a running animation heads.
  std::optional<std::vector<double>> target_;
  bool animating_ = false;
};

std::shared_ptr<ViewNode> CustomModifierDescription::makeNode(ViewGraph& graph) const {
  return std::make_shared<CustomModifierNode>(graph);
}

}  // namespace

AnyView describeCustomView(std::shared_ptr<const View> view) {
  return AnyView(std::make_shared<const CustomViewDescription>(std::move(view)));
}

AnyView describeModifier(const AnyView& content, std::shared_ptr<const ViewModifier> modifier,
                         ModifierCloner clone) {
  return AnyView(
      std::make_shared<const CustomModifierDescription>(content, std::move(modifier), clone));
}

}  // namespace declarative
