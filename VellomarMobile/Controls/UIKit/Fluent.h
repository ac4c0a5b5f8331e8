#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/UI/NSLayoutConstraint.h"
#include "Platform/UI/NSParagraphStyle.h"
#include "Platform/UI/UIView.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/UIKit/UIViewLayout.h"

class UIFont;
class UIPageViewController;
class UIScrollView;
class UISearchBar;
class UITabBar;
class UITabBarItem;
class UITextField;
class UIViewController;

// Chainable configuration of a view or a constraint, so that an object is
// made and set up in one expression:
//
//   std::shared_ptr<UIStackView> stack = fluent(std::make_shared<UIStackView>())
//       .prepareforConstraints()
//       .withAxis(UIStackView::Axis::vertical)
//       .withSpacing(Sizes::spacingM)
//       .withHeightConstraint(64);
//
// Each step acts at once on the object and hands back the same chain; the
// steps of a class are open to its subclasses. The chain converts to the
// object it started with.
//
// This header has the steps of every view and constraint and those that
// only name their classes (delegates, tab bars, controllers, status
// pills, plain text). The steps of a control are in its own header beside
// this one (FluentStackView.h, FluentScrollView.h, FluentLabel.h,
// FluentTextInput.h, FluentButton.h, FluentImageView.h), whose fluent()
// starts the control's chain: a source reads the controls it configures.

// The chain: the object and its steps (Steps<T, the chain>).
template <class T, template <class, class> class Steps>
class FluentChain : public Steps<T, FluentChain<T, Steps>> {
 public:
  explicit FluentChain(std::shared_ptr<T> object) : object_(std::move(object)) {}

  const std::shared_ptr<T>& get() const { return object_; }
  template <class U>
  requires std::convertible_to<std::shared_ptr<T>, std::shared_ptr<U>>
  operator std::shared_ptr<U>() const {  // NOLINT(google-explicit-constructor)
    return object_;
  }
  T* operator->() const { return object_.get(); }

 private:
  std::shared_ptr<T> object_;
};

// The steps of every view and constraint; the controls' steps derive from
// them.
template <class T, class Self>
class FluentViewSteps {
 public:
  // MARK: UIView, layout

  Self& prepareforConstraints() requires std::derived_from<T, UIView> {
    target().setTranslatesAutoresizingMaskIntoConstraints(false);
    return self();
  }
  Self& withWidthConstraint(
      CGFloat width, UILayoutPriority priority = UILayoutPriority::required(),
      const std::string& identifier = "") requires std::derived_from<T, UIView> {
    activate(target().widthAnchor().constraintEqualToConstant(width), priority, identifier);
    return self();
  }
  Self& withHeightConstraint(
      CGFloat height, UILayoutPriority priority = UILayoutPriority::required(),
      const std::string& identifier = "") requires std::derived_from<T, UIView> {
    activate(target().heightAnchor().constraintEqualToConstant(height), priority, identifier);
    return self();
  }
  // Adds the built view pinned to the four sides of this one with the insets.
  Self& withSubview(NSDirectionalEdgeInsets insets,
                    const std::function<std::shared_ptr<UIView>()>& builder) requires
      std::derived_from<T, UIView> {
    auto subview = builder();
    auto& view = target();
    addConstrainedSubviews(view, {subview});
    NSLayoutConstraint::activate({
        subview->topAnchor().constraintEqualTo(view.topAnchor(), insets.top),
        subview->leadingAnchor().constraintEqualTo(view.leadingAnchor(), insets.leading),
        subview->trailingAnchor().constraintEqualTo(view.trailingAnchor(), -insets.trailing),
        subview->bottomAnchor().constraintEqualTo(view.bottomAnchor(), -insets.bottom),
    });
    return self();
  }
  // Adds the built view and activates what the layout function (given this
  // view and the new one) answers.
  Self& withSubview(const std::function<std::shared_ptr<UIView>()>& builder,
                    const std::function<Constraints(UIView&, UIView&)>& withLayoutConstraints =
                        nullptr) requires std::derived_from<T, UIView> {
    auto subview = builder();
    addConstrainedSubviews(target(), {subview});
    if (withLayoutConstraints) {
      NSLayoutConstraint::activate(withLayoutConstraints(target(), *subview));
    }
    return self();
  }
  Self& withSubviews(
      const std::function<std::vector<std::shared_ptr<UIView>>()>& builder,
      const std::function<Constraints(UIView&, const std::vector<std::shared_ptr<UIView>>&)>&
          withLayoutConstraints = nullptr) requires std::derived_from<T, UIView> {
    auto subviews = builder();
    addConstrainedSubviews(target(), subviews);
    if (withLayoutConstraints) {
      NSLayoutConstraint::activate(withLayoutConstraints(target(), subviews));
    }
    return self();
  }
  Self& withDirectionalLayoutMargins(
      const NSDirectionalEdgeInsets& margins) requires std::derived_from<T, UIView> {
    target().setDirectionalLayoutMargins(margins);
    return self();
  }
  Self& withContentHugging(
      UILayoutPriority priority,
      const std::vector<NSLayoutConstraint::Axis>& axes) requires std::derived_from<T, UIView> {
    for (auto axis : axes) target().setContentHuggingPriority(priority, axis);
    return self();
  }
  Self& withCompressionResistance(
      UILayoutPriority priority,
      const std::vector<NSLayoutConstraint::Axis>& axes) requires std::derived_from<T, UIView> {
    for (auto axis : axes) target().setContentCompressionResistancePriority(priority, axis);
    return self();
  }

  // MARK: UIView, look

  // Colours the layer; the view's own backgroundColor stays as it is.
  Self& withBackgroundColor(std::optional<UIColor> color) requires std::derived_from<T, UIView> {
    target().layer().setBackgroundColor(color);
    return self();
  }
  Self& withBorderColor(std::optional<UIColor> color) requires std::derived_from<T, UIView> {
    target().layer().setBorderColor(color);
    return self();
  }
  Self& withBorderWidth(CGFloat width) requires std::derived_from<T, UIView> {
    target().layer().setBorderWidth(width);
    return self();
  }
  Self& withCornerRadius(CGFloat radius) requires std::derived_from<T, UIView> {
    target().layer().setCornerRadius(radius);
    return self();
  }
  Self& withCornerMasks(CACornerMask corners) requires std::derived_from<T, UIView> {
    target().layer().setMaskedCorners(corners);
    return self();
  }
  Self& withMaskToBounds(bool masks) requires std::derived_from<T, UIView> {
    target().layer().setMasksToBounds(masks);
    return self();
  }
  Self& withClipping(bool clips) requires std::derived_from<T, UIView> {
    target().setClipsToBounds(clips);
    return self();
  }
  Self& withShadow(CGFloat width, CGFloat height, CGFloat radius, const UIColor& color,
                   float alpha) requires std::derived_from<T, UIView> {
    auto& layer = target().layer();
    layer.setShadowOffset({width, height});
    layer.setShadowRadius(radius);
    layer.setShadowColor(color);
    layer.setShadowOpacity(alpha);
    return self();
  }
  Self& withTintColor(std::optional<UIColor> color) requires std::derived_from<T, UIView> &&
      (!std::derived_from<T, UITextField>)&&(!std::derived_from<T, UISearchBar>) {
    target().setTintColor(color);
    return self();
  }
  Self& withAlpha(CGFloat alpha) requires std::derived_from<T, UIView> {
    target().setAlpha(alpha);
    return self();
  }
  Self& withHidden(bool hidden) requires std::derived_from<T, UIView> {
    target().setHidden(hidden);
    return self();
  }
  Self& withUserInteraction(bool enabled) requires std::derived_from<T, UIView> {
    target().setUserInteractionEnabled(enabled);
    return self();
  }
  Self& withContentMode(UIView::ContentMode mode) requires std::derived_from<T, UIView> {
    target().setContentMode(mode);
    return self();
  }

  // MARK: NSLayoutConstraint

  // The priority plus the adjustment: required adjusted by -1 is 999.
  Self& withPriority(UILayoutPriority priority,
                     float adjustedBy = 0) requires std::same_as<T, NSLayoutConstraint> {
    target().setPriority(priority + adjustedBy);
    return self();
  }
  Self& withPriorityRawValue(float rawValue) requires std::same_as<T, NSLayoutConstraint> {
    return withPriority(UILayoutPriority(rawValue));
  }
  Self& withIdentifier(
      std::optional<std::string> identifier) requires std::same_as<T, NSLayoutConstraint> {
    target().setIdentifier(std::move(identifier));
    return self();
  }

  // MARK: Tab bars, controllers, delegates

  Self& withUnselectedItemTintColor(
      std::optional<UIColor> color) requires std::derived_from<T, UITabBar> {
    target().setUnselectedItemTintColor(color);
    return self();
  }
  Self& withTabBarItem(
      std::shared_ptr<UITabBarItem> item) requires std::derived_from<T, UIViewController> {
    target().setTabBarItem(std::move(item));
    return self();
  }
  // The delegate of a tab bar, navigation controller, page view controller,
  // text field or search bar (scroll views take theirs in
  // FluentScrollView.h).
  template <class D>
  requires(!std::derived_from<T, UIScrollView>) &&
      requires(T& object, std::shared_ptr<D> delegate) {
    object.setDelegate(delegate);
  }
  Self& withDelegate(const std::shared_ptr<D>& delegate) {
    target().setDelegate(delegate);
    return self();
  }
  template <class D>
  requires std::derived_from<T, UIPageViewController> Self& withDataSource(
      const std::shared_ptr<D>& dataSource) {
    target().setDataSource(dataSource);
    return self();
  }
  // The paging delegate of a pager that takes one.
  template <class D>
  requires requires(T& object, std::shared_ptr<D> delegate) { object.setPagingDelegate(delegate); }
  Self& withPagingDelegate(const std::shared_ptr<D>& delegate) {
    target().setPagingDelegate(delegate);
    return self();
  }

  // MARK: Status pills

  // The pill's type (its text and background colours).
  template <class Type>
  requires requires(T& object, Type type) { object.setStatusViewType(type); }
  Self& withStatusViewType(Type type) {
    target().setStatusViewType(type);
    return self();
  }
  // The pill's text colour.
  Self& withStatusColor(const UIColor& color) requires requires(T& object) {
    object.setStatusColor(color);
  }
  {
    target().setStatusColor(color);
    return self();
  }

  // MARK: Text of any view that has one

  Self& withText(std::optional<std::string> text) requires requires(T& object) {
    object.setText(std::optional<std::string>{});
  }
  {
    target().setText(std::move(text));
    return self();
  }
  Self& withFont(const UIFont& font) requires requires(T& object, const UIFont& f) {
    object.setFont(f);
  }
  {
    target().setFont(font);
    return self();
  }
  Self& withTextColor(std::optional<UIColor> color) requires requires(T& object) {
    object.setTextColor(std::optional<UIColor>{});
  }
  {
    target().setTextColor(color);
    return self();
  }
  Self& withTextAlignment(NSTextAlignment alignment) requires requires(T& object) {
    object.setTextAlignment(NSTextAlignment::natural);
  }
  {
    target().setTextAlignment(alignment);
    return self();
  }

 protected:
  Self& self() { return static_cast<Self&>(*this); }
  T& target() { return *self().get(); }

 private:
  static void activate(const std::shared_ptr<NSLayoutConstraint>& constraint,
                       UILayoutPriority priority, const std::string& identifier) {
    constraint->setPriority(priority);
    constraint->setIdentifier(identifier);
    constraint->setActive(true);
  }
};

// The chain of a view or constraint with the steps above.
template <class T>
using Fluent = FluentChain<T, FluentViewSteps>;

// Starts a chain on the object; a control's header gives its own.
template <class T>
Fluent<T> fluent(std::shared_ptr<T> object) {
  return Fluent<T>(std::move(object));
}
