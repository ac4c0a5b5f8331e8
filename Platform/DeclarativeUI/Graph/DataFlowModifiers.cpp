// The built-in modifiers of environment, life cycle, changes, preferences and
// implicit animation.

#include "Platform/DeclarativeUI/Controls.h"
#include "Platform/DeclarativeUI/Graph/ModifierNode.h"
#include "Platform/DeclarativeUI/Graph/ViewGraph.h"
#include "Platform/DeclarativeUI/Modifiers.h"

namespace declarative {

namespace {

// MARK: environment

struct EnvironmentChange {
  std::string name;
  // A function rather than a key and a value, so one node type serves every key and a change can
  // also read the value already there.
  std::function<void(EnvironmentValues&)> change;
};

class EnvironmentNode final : public ModifierNode<EnvironmentNode, EnvironmentChange> {
 public:
  static constexpr const char* kKind = "environment";
  using ModifierNode::ModifierNode;
  std::string summary() const override { return data().name; }

 protected:
  void adjustContext(EvalContext& context) const override { data().change(context.environment); }
};

// Overwrites the key whatever it held before. Modifiers that combine with the earlier value, such
// as disabled, pass their own function to describeEnvironment instead.
template <class Key>
AnyView setEnvironment(const AnyView& content, const char* name, typename Key::Value value) {
  return applyModifier<EnvironmentNode>(
      content, EnvironmentChange{name, [value = std::move(value)](EnvironmentValues& values) {
                                   // The captured value is const inside the lambda, so it is not
                                   // moved out and the change can run again at a later evaluation.
                                   values.set<Key>(value);
                                 }});
}

// MARK: life cycle

struct Lifecycle {
  // Either function may be empty: onAppear fills the first and onDisappear the second, each in a
  // node of its own.
  std::function<void()> appear;
  std::function<void()> disappear;
};

// Runs its actions when first drawn and when dropped from the graph.
class LifecycleNode final : public ModifierNode<LifecycleNode, Lifecycle> {
 public:
  static constexpr const char* kKind = "lifecycle";
  using ModifierNode::ModifierNode;
  ~LifecycleNode() override {
    // A node that was evaluated but not drawn, for example one under hidden(), has not appeared,
    // so it does not disappear either.
    if (!appeared_ || !data().disappear) return;
    // The action runs after the node has gone; the views whose members it
    // may use stay alive until then.
    graph_.enqueueAction([action = data().disappear, views = descriptionsUpToRoot()] { action(); });
  }
  std::string summary() const override { return data().appear ? "onAppear" : "onDisappear"; }

 protected:
  void render(RenderContext& context) override {
    if (!appeared_) {
      // This is not reset later, so redrawing the same node does not queue the action again; a new
      // node starts afresh.
      appeared_ = true;
      if (data().appear) graph_.enqueueAction(data().appear);
    }
    ModifierNode::render(context);
  }

 private:
  bool appeared_ = false;
};

// MARK: onChange

struct ChangeObserver {
  // The type of the value is erased. Only `equal` and `action` know it, so all three must be made
  // for the same type.
  std::shared_ptr<const void> value;
  ValueEquality equal;
  std::function<void(const void*)> action;
};

class OnChangeNode final : public ModifierNode<OnChangeNode, ChangeObserver> {
 public:
  static constexpr const char* kKind = "onChange";
  using ModifierNode::ModifierNode;

 protected:
  void evaluate() override {
    const ChangeObserver& observer = data();
    // The first evaluation has nothing to compare with and just remembers the value. Evaluations
    // with 1, 1 and 2 queue a single action, which receives 2.
    if (previous_ && !observer.equal(previous_.get(), observer.value.get())) {
      // The queued function shares ownership of the value, so the raw pointer it passes on is
      // still valid if the node has moved on or gone by then.
      graph_.enqueueAction(
          [action = observer.action, value = observer.value] { action(value.get()); });
    }
    previous_ = observer.value;
    ModifierNode::evaluate();
  }

 private:
  std::shared_ptr<const void> previous_;
};

// MARK: preferences

struct PreferenceSetting {
  std::type_index key;
  PreferenceValue value;
  PreferenceReducer reducer;
};

class PreferenceNode final : public ModifierNode<PreferenceNode, PreferenceSetting> {
 public:
  static constexpr const char* kKind = "preference";
  using ModifierNode::ModifierNode;

  // Collects the content's preferences apart from `values`, so that setting the key cannot touch
  // what siblings gathered earlier have put there. The merge then joins both.
  void gatherPreferences(PreferenceValues& values) override {
    PreferenceValues subtree;
    ModifierNode::gatherPreferences(subtree);
    subtree.set(data().key, data().value, data().reducer);
    values.merge(subtree);
  }
};

// The default stands in when nothing in the subtree sets the key, and it is delivered like any
// other value.
struct PreferenceReading {
  std::type_index key;
  PreferenceValue defaultValue;
  std::function<bool(const void*, const void*)> equal;
  std::function<void(const void*)> action;
};

// Delivers the subtree's value of the key after the first layout and after
// each layout that changes it.
class PreferenceReaderNode final : public ModifierNode<PreferenceReaderNode, PreferenceReading> {
 public:
  static constexpr const char* kKind = "onPreferenceChange";
  using ModifierNode::ModifierNode;

  void gatherPreferences(PreferenceValues& values) override {
    PreferenceValues subtree;
    ModifierNode::gatherPreferences(subtree);
    const PreferenceReading& reading = data();
    // Null when the subtree does not set the key.
    const PreferenceValue* found = subtree.find(reading.key);
    const PreferenceValue current = found ? *found : reading.defaultValue;
    // Nothing has been delivered at the first gathering, so the action is queued even for the
    // default. Gatherings that find 10, 10 and 12 deliver 10 and then 12.
    if (!delivered_ || !reading.equal(delivered_.get(), current.get())) {
      // Recorded when the action is queued, not when it runs, so a second gathering in between
      // does not queue the same value twice.
      delivered_ = current;
      graph_.enqueueAction([action = reading.action, current] { action(current.get()); });
    }
    // Reading does not use the preferences up: they go on to the readers further out.
    values.merge(subtree);
  }

 private:
  PreferenceValue delivered_;
};

// MARK: implicit animation

struct ImplicitAnimation {
  // Without an animation, a change of the value switches animations off for the subtree instead of
  // leaving them as they are.
  std::optional<Animation> animation;
  std::shared_ptr<const void> value;
  ValueEquality equal;
};

// Animates the changes of its subtree in an update where its value changed.
class AnimationNode final : public ModifierNode<AnimationNode, ImplicitAnimation> {
 public:
  static constexpr const char* kKind = "animation";
  using ModifierNode::ModifierNode;

 protected:
  void evaluate() override {
    // False at the first evaluation, so a subtree does not animate from nothing. It is settled
    // before the base class evaluates, because adjustContext reads it.
    changed_ = previous_ && !data().equal(previous_.get(), data().value.get());
    previous_ = data().value;
    ModifierNode::evaluate();
  }
  void adjustContext(EvalContext& context) const override {
    // With an unchanged value, the transaction from further out passes through untouched,
    // including an animation it carries.
    if (!changed_) return;
    context.transaction.animation = data().animation;
    // Written in both cases: an animation given here also lifts a ban set further out.
    context.transaction.disablesAnimations = !data().animation.has_value();
  }

 private:
  std::shared_ptr<const void> previous_;
  bool changed_ = false;
};

}  // namespace

// `equal` gets pointers to two values handed in at different updates, so the caller must keep
// their type the same.
AnyView describeOnChange(const AnyView& content, std::shared_ptr<const void> value,
                         ValueEquality equal, std::function<void(const void*)> action) {
  return applyModifier<OnChangeNode>(content,
                                     ChangeObserver{std::move(value), equal, std::move(action)});
}

AnyView describeEnvironment(const AnyView& content, std::string name,
                            std::function<void(EnvironmentValues&)> change) {
  return applyModifier<EnvironmentNode>(content,
                                        EnvironmentChange{std::move(name), std::move(change)});
}

AnyView describeAnimation(const AnyView& content, std::optional<Animation> animation,
                          std::shared_ptr<const void> value, ValueEquality equal) {
  return applyModifier<AnimationNode>(
      content, ImplicitAnimation{std::move(animation), std::move(value), equal});
}

AnyView describePreference(const AnyView& content, std::type_index key, PreferenceValue value,
                           PreferenceReducer reducer) {
  return applyModifier<PreferenceNode>(content, PreferenceSetting{key, std::move(value), reducer});
}

AnyView describePreferenceReader(const AnyView& content, std::type_index key,
                                 PreferenceValue defaultValue,
                                 std::function<bool(const void*, const void*)> equal,
                                 std::function<void(const void*)> action) {
  return applyModifier<PreferenceReaderNode>(
      content,
      PreferenceReading{key, std::move(defaultValue), std::move(equal), std::move(action)});
}

}  // namespace declarative

using namespace declarative;

AnyView AnyView::foregroundColor(const Color& color) const {
  return setEnvironment<ForegroundColorKey>(*this, "foregroundColor", color);
}

AnyView AnyView::tint(const Color& color) const {
  return setEnvironment<TintKey>(*this, "tint", color);
}

AnyView AnyView::font(const Font& font) const {
  return setEnvironment<FontKey>(*this, "font", font);
}

AnyView AnyView::lineLimit(std::optional<int> lines) const {
  return setEnvironment<LineLimitKey>(*this, "lineLimit", lines);
}

AnyView AnyView::kerning(CGFloat kerning) const {
  return setEnvironment<KerningKey>(*this, "kerning", kerning);
}

AnyView AnyView::textCase(std::optional<TextCase> textCase) const {
  return setEnvironment<TextCaseKey>(*this, "textCase", textCase);
}

AnyView AnyView::multilineTextAlignment(TextAlignment alignment) const {
  return setEnvironment<MultilineTextAlignmentKey>(*this, "multilineTextAlignment", alignment);
}

AnyView AnyView::truncationMode(TruncationMode mode) const {
  return setEnvironment<TruncationModeKey>(*this, "truncationMode", mode);
}

AnyView AnyView::imageScale(ImageScale scale) const {
  return setEnvironment<ImageScaleKey>(*this, "imageScale", scale);
}

AnyView AnyView::disabled(bool disabled) const {
  return describeEnvironment(*this, "disabled", [disabled](EnvironmentValues& values) {
    // Combines with the value from outside, so an inner disabled(false) cannot enable what an
    // outer disabled(true) turned off: false && true stays false.
    values.set<IsEnabledKey>(values.get<IsEnabledKey>() && !disabled);
  });
}

AnyView AnyView::redacted(RedactionReasons reasons) const {
  return describeEnvironment(*this, "redacted", [reasons](EnvironmentValues& values) {
    // Reasons add up through nested modifiers as bits: 1 outside and 2 here give 3.
    values.set<RedactionReasonsKey>(
        {values.get<RedactionReasonsKey>().rawValue | reasons.rawValue});
  });
}

AnyView AnyView::unredacted() const {
  // Replaces the reasons with a default set instead of combining, which drops those gathered from
  // outside. A redacted() further in can add some again.
  return setEnvironment<RedactionReasonsKey>(*this, "unredacted", RedactionReasons{});
}

AnyView AnyView::buttonStyle(std::shared_ptr<const ButtonStyle> style) const {
  return setEnvironment<ButtonStyleKey>(*this, "buttonStyle", std::move(style));
}

AnyView AnyView::toggleStyle(std::shared_ptr<const ToggleStyle> style) const {
  return setEnvironment<ToggleStyleKey>(*this, "toggleStyle", std::move(style));
}

AnyView AnyView::labelStyle(std::shared_ptr<const LabelStyle> style) const {
  return setEnvironment<LabelStyleKey>(*this, "labelStyle", std::move(style));
}

AnyView AnyView::onAppear(std::function<void()> action) const {
  // The empty second function makes the node's destructor return early.
  return applyModifier<LifecycleNode>(*this, Lifecycle{std::move(action), nullptr});
}

AnyView AnyView::onDisappear(std::function<void()> action) const {
  // The node still notes its first drawing although it has no appear action, since its destructor
  // depends on that.
  return applyModifier<LifecycleNode>(*this, Lifecycle{nullptr, std::move(action)});
}
