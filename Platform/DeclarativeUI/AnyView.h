#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "Platform/DeclarativeUI/Font.h"
#include "Platform/DeclarativeUI/TextStyle.h"
#include "Platform/DeclarativeUI/ViewGeometry.h"
#include "Platform/DeclarativeUI/ViewID.h"

class AnyView;
class Animation;
class ButtonStyle;
class Color;
class Gesture;
class LabelStyle;
class ObservableObject;
class ShapeView;
class ToggleStyle;
class UIViewRepresentable;
class UIViewControllerRepresentable;
class View;
class ViewModifier;

namespace declarative {
class ViewDescription;
AnyView describeCustomView(std::shared_ptr<const View> view);
AnyView describeRepresentable(std::shared_ptr<const UIViewRepresentable> representable);
AnyView describeControllerRepresentable(
    std::shared_ptr<const UIViewControllerRepresentable> representable);
}  // namespace declarative

// The arguments of `frame`: fixed sizes (`width`, `height`) or limits
// (`minWidth`...`maxHeight`; `infinity` for "as large as offered").
struct FrameOptions {
  std::optional<CGFloat> width = std::nullopt;
  std::optional<CGFloat> height = std::nullopt;
  std::optional<CGFloat> minWidth = std::nullopt;
  std::optional<CGFloat> idealWidth = std::nullopt;
  std::optional<CGFloat> maxWidth = std::nullopt;
  std::optional<CGFloat> minHeight = std::nullopt;
  std::optional<CGFloat> idealHeight = std::nullopt;
  std::optional<CGFloat> maxHeight = std::nullopt;
  Alignment alignment = Alignment::center();
};

// Which parts of a view show as placeholders.
struct RedactionReasons {
  unsigned rawValue = 0;
  static constexpr RedactionReasons placeholder() { return {1}; }
  constexpr bool isEmpty() const { return rawValue == 0; }
  constexpr bool contains(RedactionReasons o) const {
    return (rawValue & o.rawValue) == o.rawValue;
  }
  bool operator==(const RedactionReasons&) const = default;
};

// A declarative view value: what a body returns, what stacks hold and what
// every modifier returns. Copies share one immutable description.
//
//   AnyView body() const override {
//     return VStack({.alignment = HorizontalAlignment::leading, .spacing = 8},
//                   {Text("dashboardview-title").font(Font::title()),
//                    Button("general-done", [this] { done(); })})
//         .padding()
//         .background(Color::named("Gray0"));
//   }
//
// A custom `View` subclass (or representable) converts to an AnyView where
// one is expected. Modifiers read as on the platform; Swift's argument labels
// become positional arguments or the fields of an options struct.
class AnyView {
 public:
  // An empty view: it takes no space and draws nothing.
  AnyView();
  explicit AnyView(std::shared_ptr<const declarative::ViewDescription> description);

  template <class V>
  requires std::is_base_of_v<View, V> AnyView(V view)  // NOLINT(google-explicit-constructor)
      : AnyView(declarative::describeCustomView(std::make_shared<const V>(std::move(view)))) {}
  template <class V>
  requires std::is_base_of_v<UIViewRepresentable, V> AnyView(
      V view)  // NOLINT(google-explicit-constructor)
      : AnyView(declarative::describeRepresentable(std::make_shared<const V>(std::move(view)))) {}
  template <class V>
  requires std::is_base_of_v<UIViewControllerRepresentable, V> AnyView(
      V view)  // NOLINT(google-explicit-constructor)
      : AnyView(declarative::describeControllerRepresentable(
            std::make_shared<const V>(std::move(view)))) {}

  const std::shared_ptr<const declarative::ViewDescription>& description() const {
    return description_;
  }

  // MARK: Size and position

  AnyView frame(const FrameOptions& options) const;
  AnyView frame(std::optional<CGFloat> width, std::optional<CGFloat> height,
                Alignment alignment = Alignment::center()) const;
  // The platform's default padding (16 points) on every edge.
  AnyView padding() const;
  AnyView padding(CGFloat length) const;
  // `length` on the given edges; without one, the default padding.
  AnyView padding(EdgeSet edges, std::optional<CGFloat> length = std::nullopt) const;
  AnyView padding(const EdgeInsets& insets) const;
  // Offers the view nothing in the given directions, so it takes its ideal size.
  AnyView fixedSize() const;
  AnyView fixedSize(bool horizontal, bool vertical) const;
  // Stacks offer room to higher priorities first (default 0).
  AnyView layoutPriority(double priority) const;
  // Keeps the ratio (width / height; none: the view's ideal ratio) within the
  // space offered: as large as fits, or as small as covers it.
  AnyView aspectRatio(std::optional<CGFloat> ratio, ContentMode mode) const;
  AnyView aspectRatio(CGSize ratio, ContentMode mode) const;
  AnyView scaledToFit() const;
  AnyView scaledToFill() const;
  // Draws the view moved; its place in the layout stays.
  AnyView offset(CGSize offset) const;
  AnyView offset(CGFloat x, CGFloat y) const;
  // Drawing order among siblings (higher on top; default 0).
  AnyView zIndex(double value) const;
  // Extends the view into the safe area on edges it touches.
  AnyView ignoresSafeArea(SafeAreaRegions regions = SafeAreaRegions::all(),
                          EdgeSet edges = EdgeSet::all()) const;
  // Names the view's frame for `GeometryProxy::frame(CoordinateSpace::named(...))`.
  AnyView coordinateSpace(std::string name) const;

  // MARK: Look

  AnyView background(const AnyView& view, Alignment alignment = Alignment::center()) const;
  AnyView overlay(const AnyView& view, Alignment alignment = Alignment::center()) const;
  // The colour of text, template images and unfilled shapes inside.
  AnyView foregroundColor(const Color& color) const;
  // The tint of controls inside (switches, the default button).
  AnyView tint(const Color& color) const;
  AnyView opacity(double opacity) const;
  // Keeps the view's place but draws nothing and takes no touches.
  AnyView hidden() const;
  AnyView shadow(const Color& color, CGFloat radius, CGFloat x = 0, CGFloat y = 0) const;
  AnyView clipShape(const ShapeView& shape) const;
  AnyView clipped() const;
  AnyView cornerRadius(CGFloat radius) const;
  AnyView border(const Color& color, CGFloat width = 1) const;
  AnyView redacted(RedactionReasons reasons) const;
  AnyView unredacted() const;

  // MARK: Text

  AnyView font(const Font& font) const;
  AnyView lineLimit(std::optional<int> lines) const;
  AnyView kerning(CGFloat kerning) const;
  AnyView textCase(std::optional<TextCase> textCase) const;
  AnyView multilineTextAlignment(TextAlignment alignment) const;
  AnyView truncationMode(TruncationMode mode) const;
  AnyView imageScale(ImageScale scale) const;

  // MARK: Interaction

  AnyView disabled(bool disabled) const;
  AnyView allowsHitTesting(bool enabled) const;
  // The shape that takes touches in place of what the view draws.
  AnyView contentShape(const ShapeView& shape) const;
  AnyView onTapGesture(std::function<void()> action) const;
  AnyView onTapGesture(int count, std::function<void()> action) const;
  AnyView gesture(const Gesture& gesture) const;
  // A gesture that takes precedence over the gestures of the view's content.
  AnyView highPriorityGesture(const Gesture& gesture) const;
  AnyView buttonStyle(std::shared_ptr<const ButtonStyle> style) const;
  AnyView toggleStyle(std::shared_ptr<const ToggleStyle> style) const;
  AnyView labelStyle(std::shared_ptr<const LabelStyle> style) const;

  // MARK: Life cycle and data flow

  // Runs when the view first shows, after the layout that placed it.
  AnyView onAppear(std::function<void()> action) const;
  AnyView onDisappear(std::function<void()> action) const;
  // Runs with the new value whenever `value` differs from the value of the
  // previous update (not for the first one).
  template <class T>
  AnyView onChange(T value, std::type_identity_t<std::function<void(const T&)>> action) const;
  // Gives the subtree a value of an environment key.
  template <class Key>
  AnyView environment(typename Key::Value value) const;
  // Puts an observable object into the environment of the subtree, for its
  // `EnvironmentObject` properties of that type.
  template <class Object>
  requires std::is_base_of_v<ObservableObject, Object> AnyView
  environmentObject(std::shared_ptr<Object> object)
  const;
  // Sets a preference value that ancestors can read.
  template <class Key>
  AnyView preference(typename Key::Value value) const;
  // Runs with the subtree's combined value of the key when it changes (and
  // after the first layout).
  template <class Key>
  AnyView onPreferenceChange(std::function<void(const typename Key::Value&)> action) const;
  // Animates the changes inside whenever `value` changes.
  template <class T>
  AnyView animation(std::optional<Animation> animation, T value) const;
  // Wraps the view in a custom modifier.
  template <class M>
  requires std::is_base_of_v<ViewModifier, M> AnyView modifier(M modifier)
  const;
  // A new identity: a new value starts the view afresh.
  AnyView id(ViewID identity) const;
  AnyView accessibilityIdentifier(std::string identifier) const;

 private:
  std::shared_ptr<const declarative::ViewDescription> description_;
};

// A view that takes no space and draws nothing (for absent content).
AnyView EmptyView();
