/*
 * Turns buttons, toggles, labels and disclosure groups into views the graph can update. Buttons,
 * toggles and labels start as a description, which makes a node; the node's `evaluate` asks the
 * style in its environment, or a default one, for a body that becomes its only child. Touches go
 * the other way: nodes offer gesture candidates whose callbacks run an action or flip a binding.
 * The switch has no child and draws itself in a platform view, while the disclosure group is
 * composed from the other controls.
 */
#include "Platform/DeclarativeUI/Controls.h"

#include "Platform/DeclarativeUI/Graph/ControlDescriptions.h"
#include "Platform/DeclarativeUI/Graph/Gestures.h"
#include "Platform/DeclarativeUI/Graph/RenderViews.h"
#include "Platform/DeclarativeUI/Graph/ViewGraph.h"
#include "Platform/DeclarativeUI/Image.h"
#include "Platform/DeclarativeUI/Shape.h"
#include "Platform/DeclarativeUI/Stacks.h"
#include "Platform/DeclarativeUI/State.h"
#include "Platform/UI/CGContext.h"
#include "Platform/UI/UIBezierPath.h"

namespace declarative {

namespace {

// MARK: Button

// The default look: the label in the tint colour, grey while disabled.
class DefaultButtonLook final : public View {
 public:
  DefaultButtonLook(AnyView label, bool pressed) : label_(std::move(label)), pressed_(pressed) {}
  AnyView body() const override {
    // Disabled wins over the tint, and the tint over the accent colour, so a tinted button still
    // turns grey while disabled.
    const Color color = !enabled_.get() ? Color(UIColor::systemGray())
                        : tint_.get()   ? *tint_.get()
                                        : Color::accentColor();
    return label_.foregroundColor(color).opacity(pressed_ ? 0.2 : 1);
  }

 private:
  AnyView label_;
  bool pressed_;
  // `ButtonNode` hands its own context to its body, so `disabled` and `tint` set on or above the
  // button are found here.
  Environment<IsEnabledKey> enabled_{this};
  Environment<TintKey> tint_{this};
};

// A button: its style's body for the label and the pressed state; a tap
// runs the action while the button is enabled.
class ButtonNode final : public WrapperNode {
 public:
  using WrapperNode::WrapperNode;

  void collectGestures(std::vector<GestureCandidate>& candidates) override {
    // A disabled button adds no candidate and leaves those already collected as they are.
    if (!context().environment.get<IsEnabledKey>()) return;
    GestureCandidate candidate;
    candidate.kind = GestureCandidate::Kind::button;
    candidate.node = weak_from_this();
    candidate.action = desc().action();
    // The callback holds the node weakly: it does not keep a removed button alive, and it does
    // nothing once the node is gone. The static cast holds because the pointer comes from this
    // same node.
    candidate.setPressed = [weak = weak_from_this()](bool pressed) {
      if (auto self = std::static_pointer_cast<ButtonNode>(weak.lock())) self->setPressed(pressed);
    };
    candidates.push_back(std::move(candidate));
  }

 protected:
  const ButtonDescription& desc() const {
    // Relies on the graph giving this node only `ButtonDescription` values; the cast is unchecked.
    return static_cast<const ButtonDescription&>(*description());
  }
  void evaluate() override {
    auto style = context().environment.get<ButtonStyleKey>();
    // Fills in for a style missing from the environment, so `style` can be dereferenced below.
    if (!style) style = std::make_shared<DefaultButtonStyle>();
    // The label comes from the description but the pressed state from the node, so a new
    // description arriving during a touch does not reset it.
    updateOnlyChild(style->makeBody({desc().label(), pressed_}), context());
  }

 private:
  void setPressed(bool pressed) {
    // Repeated reports of the same state stop here; only a real change invalidates the node, so
    // that a new body is made with the new `pressed_`.
    if (pressed_ == pressed) return;
    pressed_ = pressed;
    invalidate();
  }
  bool pressed_ = false;
};

}  // namespace

std::shared_ptr<ViewNode> ButtonDescription::makeNode(ViewGraph& graph) const {
  return std::make_shared<ButtonNode>(graph);
}

namespace {

// MARK: Toggle and switch

class ToggleNode final : public WrapperNode {
 public:
  using WrapperNode::WrapperNode;
  std::string summary() const override {
    return std::string("Toggle isOn=") + (desc().isOn().get() ? "true" : "false");
  }

 protected:
  const ToggleDescription& desc() const {
    return static_cast<const ToggleDescription&>(*description());
  }
  void evaluate() override {
    auto style = context().environment.get<ToggleStyleKey>();
    if (!style) style = std::make_shared<SwitchToggleStyle>();
    // The style gets the binding itself, not its current value, so that a control in the body can
    // write back through it.
    updateOnlyChild(style->makeBody({desc().label(), desc().isOn()}), context());
  }
};

}  // namespace

std::shared_ptr<ViewNode> ToggleDescription::makeNode(ViewGraph& graph) const {
  return std::make_shared<ToggleNode>(graph);
}

namespace {

// Draws a switch: a track in the tint colour while on, a white knob.
class HostedSwitchView final : public UIView, public NodeBacked {
  UI_TYPE_NAME(HostedSwitchView)

 public:
  // `SwitchNode::render` writes these two fields and then asks for a redraw; setting them alone
  // does not repaint the view.
  bool isOn = false;
  UIColor onColor = UIColor::systemGreen();

  UIView* hitTest(CGPoint point, const UIEvent* event) override {
    return declarativeHitTest(*this, *this, point, event);
  }
  std::optional<std::string> accessibilityLabel() const override { return isOn ? "1" : "0"; }
  void draw(CGContext& context, const CGRect& rect) const override {
    // Half the height rounds the ends fully, which makes the track a capsule.
    const CGFloat radius = rect.size.height / 2;
    context.setFillColor(isOn ? onColor : UIColor(120.0 / 255, 120.0 / 255, 128.0 / 255, 0.16));
    context.beginPath();
    context.addPath(UIBezierPath::roundedRect(rect, radius));
    context.fillPath();
    const CGFloat inset = 2;
    const CGFloat knob = rect.size.height - 2 * inset;
    // The knob touches the inset on one side. In a 51 by 31 rect at the origin it is 31 - 2 * 2 =
    // 27 wide, with x = 2 while off and 51 - 2 - 27 = 22 while on.
    const CGFloat x = isOn ? rect.maxX() - inset - knob : rect.minX() + inset;
    // The knob is filled after the track, since later fills paint over earlier ones.
    context.setFillColor(UIColor::white());
    context.beginPath();
    context.addEllipse({x, rect.minY() + inset, knob, knob});
    context.fillPath();
  }
};

class SwitchNode final : public ViewNode {
 public:
  using ViewNode::ViewNode;
  std::string summary() const override {
    return std::string("Switch isOn=") + (desc().isOn().get() ? "true" : "false");
  }

  void collectGestures(std::vector<GestureCandidate>& candidates) override {
    if (!context().environment.get<IsEnabledKey>()) return;
    GestureCandidate candidate;
    candidate.kind = GestureCandidate::Kind::tap;
    candidate.node = weak_from_this();
    // Captures a copy of the binding, so the tap needs nothing from the node. `toggle` reads the
    // value when the tap happens, not when the candidate was collected.
    candidate.action = [isOn = desc().isOn()] { isOn.toggle(); };
    candidates.push_back(std::move(candidate));
  }

 protected:
  static constexpr CGSize kSize{51, 31};
  const SwitchDescription& desc() const {
    return static_cast<const SwitchDescription&>(*description());
  }
  // There is no child to update; `render` reads the binding, the tint and the enabled state
  // directly.
  void evaluate() override {}
  // The size offered is ignored: a switch measures 51 by 31 whatever the proposal.
  CGSize computeSize(const ProposedViewSize&) override { return kSize; }
  void render(RenderContext& context) override {
    // The platform view is made at the first render and kept for later ones.
    if (!view_) {
      view_ = std::make_shared<HostedSwitchView>();
      view_->node = weak_from_this();
      // The view stores this closure itself, so it captures a raw pointer; a shared one would form
      // a cycle and keep the view alive for ever.
      view_->takesTouch = [view = view_.get()](CGPoint p) { return view->bounds().contains(p); };
    }
    const EnvironmentValues& env = this->context().environment;
    // The switch's own tint comes first, then the one from the environment, then green.
    const auto tint = desc().tint() ? desc().tint() : env.get<TintKey>();
    const bool isOn = desc().isOn().get();
    const UIColor onColor = tint ? tint->uiColor() : UIColor::systemGreen();
    // Of the node's state, `draw` uses only these two values, so a render that changes neither
    // asks for no redraw.
    if (view_->isOn != isOn || view_->onColor != onColor) {
      view_->isOn = isOn;
      view_->onColor = onColor;
      view_->setNeedsDisplay();
    }
    // Dims a disabled switch by the same key that makes `collectGestures` withhold its tap.
    view_->setAlpha(env.get<IsEnabledKey>() ? 1 : 0.5);
    renderOwnView(context, view_, frame_);
  }

 private:
  std::shared_ptr<HostedSwitchView> view_;
};

}  // namespace

std::shared_ptr<ViewNode> SwitchDescription::makeNode(ViewGraph& graph) const {
  return std::make_shared<SwitchNode>(graph);
}

namespace {

// MARK: Label

class LabelDescription final : public ViewDescription {
 public:
  LabelDescription(AnyView title, AnyView icon)
      : title_(std::move(title)), icon_(std::move(icon)) {}
  std::string kindName() const override { return "Label"; }
  std::shared_ptr<ViewNode> makeNode(ViewGraph& graph) const override;
  const AnyView& title() const { return title_; }
  const AnyView& icon() const { return icon_; }

 private:
  AnyView title_;
  AnyView icon_;
};

class LabelNode final : public WrapperNode {
 public:
  using WrapperNode::WrapperNode;

 protected:
  void evaluate() override {
    const auto& desc = static_cast<const LabelDescription&>(*description());
    auto style = context().environment.get<LabelStyleKey>();
    // Without a style in the environment, a label shows its icon and title together.
    if (!style) style = LabelStyle::titleAndIcon();
    updateOnlyChild(style->makeBody({desc.title(), desc.icon()}), context());
  }
};

std::shared_ptr<ViewNode> LabelDescription::makeNode(ViewGraph& graph) const {
  return std::make_shared<LabelNode>(graph);
}

class TitleAndIconLabelStyle final : public LabelStyle {
 public:
  AnyView makeBody(const Configuration& configuration) const override {
    // The icon is listed first, which places it before the title.
    return HStack({configuration.icon, configuration.title});
  }
};

class IconOnlyLabelStyle final : public LabelStyle {
 public:
  AnyView makeBody(const Configuration& configuration) const override { return configuration.icon; }
};

class TitleOnlyLabelStyle final : public LabelStyle {
 public:
  AnyView makeBody(const Configuration& configuration) const override {
    return configuration.title;
  }
};

// MARK: DisclosureGroup

class DisclosureGroupView final : public View {
 public:
  DisclosureGroupView(std::optional<Binding<bool>> isExpanded, AnyView label, AnyView content)
      : binding_(std::move(isExpanded)), label_(std::move(label)), content_(std::move(content)) {}

  AnyView body() const override {
    // A binding given by the caller takes precedence; `expanded_` counts only without one.
    const bool expanded = binding_ ? binding_->get() : expanded_.get();
    // The action holds copies instead of `this`, so it does not depend on this view value still
    // existing when the tap comes. It writes the opposite of the state this body showed, not of
    // the value current at the tap.
    auto toggle = [binding = binding_, state = expanded_, expanded] {
      if (binding) {
        binding->set(!expanded);
      } else {
        state.set(!expanded);
      }
    };
    // The plain style spares the header the tint colour of the default button. While collapsed, an
    // empty view takes the content's place, so the stack has two entries in both states.
    return VStack(
        {.alignment = HorizontalAlignment::leading},
        {Button(toggle, HStack({label_, Spacer(),
                                Image::systemName(expanded ? "chevron.down" : "chevron.forward")}))
             .buttonStyle(std::make_shared<PlainButtonStyle>()),
         expanded ? content_ : EmptyView()});
  }

 private:
  std::optional<Binding<bool>> binding_;
  AnyView label_;
  AnyView content_;
  // Starts collapsed when the group keeps its own state.
  State<bool> expanded_{this, false};
};

}  // namespace

}  // namespace declarative

using namespace declarative;

AnyView DefaultButtonStyle::makeBody(const Configuration& configuration) const {
  // The look is a view of its own because its colour depends on the environment, which its body
  // can read but this method is not given.
  return DefaultButtonLook(configuration.label, configuration.isPressed);
}

AnyView PlainButtonStyle::makeBody(const Configuration& configuration) const {
  return configuration.label.opacity(configuration.isPressed ? 0.75 : 1);
}

AnyView Button(std::function<void()> action, const AnyView& label) {
  return AnyView(std::make_shared<const ButtonDescription>(std::move(action), label));
}

AnyView Button(const Text& title, std::function<void()> action) {
  return Button(std::move(action), title);
}

AnyView SwitchToggleStyle::makeBody(const Configuration& configuration) const {
  // The spacer takes up the free width between label and switch. With no `tint_`, the switch falls
  // back to the tint of its environment.
  return HStack({configuration.label, Spacer(), SwitchControl(configuration.isOn, tint_)});
}

AnyView Toggle(Binding<bool> isOn, const AnyView& label) {
  return AnyView(std::make_shared<const ToggleDescription>(std::move(isOn), label));
}

AnyView Toggle(const Text& title, Binding<bool> isOn) {
  return Toggle(std::move(isOn), title);
}

AnyView SwitchControl(Binding<bool> isOn, std::optional<Color> tint) {
  return AnyView(std::make_shared<const SwitchDescription>(std::move(isOn), std::move(tint)));
}

std::shared_ptr<const LabelStyle> LabelStyle::titleAndIcon() {
  // Built on the first call and shared by later ones, which works because the style holds no
  // state. The language makes this initialisation run once even with several threads.
  static const auto style = std::make_shared<const TitleAndIconLabelStyle>();
  return style;
}

std::shared_ptr<const LabelStyle> LabelStyle::iconOnly() {
  static const auto style = std::make_shared<const IconOnlyLabelStyle>();
  return style;
}

std::shared_ptr<const LabelStyle> LabelStyle::titleOnly() {
  static const auto style = std::make_shared<const TitleOnlyLabelStyle>();
  return style;
}

AnyView Label(const AnyView& title, const AnyView& icon) {
  return AnyView(std::make_shared<const LabelDescription>(title, icon));
}

AnyView DisclosureGroup(const AnyView& label, const AnyView& content) {
  // No binding, so the group keeps its expanded state itself.
  return DisclosureGroupView(std::nullopt, label, content);
}

AnyView DisclosureGroup(Binding<bool> isExpanded, const AnyView& label, const AnyView& content) {
  return DisclosureGroupView(std::move(isExpanded), label, content);
}
