#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/UI/NSAttributedString.h"
#include "Platform/UI/NSLayoutConstraint.h"
#include "Platform/UI/NSParagraphStyle.h"
#include "Platform/UI/UIActivityIndicatorView.h"
#include "Platform/UI/UIButton.h"
#include "Platform/UI/UIImage.h"
#include "Platform/UI/UIImageView.h"
#include "Platform/UI/UILabel.h"
#include "Platform/UI/UINavigationController.h"
#include "Platform/UI/UIPageViewController.h"
#include "Platform/UI/UIRefreshControl.h"
#include "Platform/UI/UIScrollView.h"
#include "Platform/UI/UISearchBar.h"
#include "Platform/UI/UIStackView.h"
#include "Platform/UI/UISwitch.h"
#include "Platform/UI/UITabBar.h"
#include "Platform/UI/UITableView.h"
#include "Platform/UI/UITextField.h"
#include "Platform/UI/UITextView.h"
#include "Platform/UI/UIView.h"
#include "Platform/UI/UIViewController.h"
#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Controls/UIKit/AttributedTextEdits.h"
#include "VellomarMobile/Controls/UIKit/ScrollableStackView.h"
#include "VellomarMobile/Controls/UIKit/SelfSizingTextView.h"
#include "VellomarMobile/Controls/UIKit/UIViewLayout.h"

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
template <class T>
class Fluent {
 public:
  explicit Fluent(std::shared_ptr<T> object) : object_(std::move(object)) {}

  const std::shared_ptr<T>& get() const { return object_; }
  template <class U>
  requires std::convertible_to<std::shared_ptr<T>, std::shared_ptr<U>>
  operator std::shared_ptr<U>() const {  // NOLINT(google-explicit-constructor)
    return object_;
  }
  T* operator->() const { return object_.get(); }

  // MARK: UIView, layout

  Fluent& prepareforConstraints() requires std::derived_from<T, UIView> {
    object_->setTranslatesAutoresizingMaskIntoConstraints(false);
    return *this;
  }
  Fluent& withWidthConstraint(
      CGFloat width, UILayoutPriority priority = UILayoutPriority::required(),
      const std::string& identifier = "") requires std::derived_from<T, UIView> {
    Fluent<NSLayoutConstraint>(object_->widthAnchor().constraintEqualToConstant(width))
        .withPriority(priority)
        .withIdentifier(identifier)
        ->setActive(true);
    return *this;
  }
  Fluent& withHeightConstraint(
      CGFloat height, UILayoutPriority priority = UILayoutPriority::required(),
      const std::string& identifier = "") requires std::derived_from<T, UIView> {
    Fluent<NSLayoutConstraint>(object_->heightAnchor().constraintEqualToConstant(height))
        .withPriority(priority)
        .withIdentifier(identifier)
        ->setActive(true);
    return *this;
  }
  // Adds the built view pinned to the four sides of this one with the insets.
  Fluent& withSubview(NSDirectionalEdgeInsets insets,
                      const std::function<std::shared_ptr<UIView>()>& builder) requires
      std::derived_from<T, UIView> {
    auto subview = builder();
    addConstrainedSubviews(*object_, {subview});
    NSLayoutConstraint::activate({
        subview->topAnchor().constraintEqualTo(object_->topAnchor(), insets.top),
        subview->leadingAnchor().constraintEqualTo(object_->leadingAnchor(), insets.leading),
        subview->trailingAnchor().constraintEqualTo(object_->trailingAnchor(), -insets.trailing),
        subview->bottomAnchor().constraintEqualTo(object_->bottomAnchor(), -insets.bottom),
    });
    return *this;
  }
  // Adds the built view and activates what the layout function (given this
  // view and the new one) answers.
  Fluent& withSubview(const std::function<std::shared_ptr<UIView>()>& builder,
                      const std::function<Constraints(UIView&, UIView&)>& withLayoutConstraints =
                          nullptr) requires std::derived_from<T, UIView> {
    auto subview = builder();
    addConstrainedSubviews(*object_, {subview});
    if (withLayoutConstraints) {
      NSLayoutConstraint::activate(withLayoutConstraints(*object_, *subview));
    }
    return *this;
  }
  Fluent& withSubviews(
      const std::function<std::vector<std::shared_ptr<UIView>>()>& builder,
      const std::function<Constraints(UIView&, const std::vector<std::shared_ptr<UIView>>&)>&
          withLayoutConstraints = nullptr) requires std::derived_from<T, UIView> {
    auto subviews = builder();
    addConstrainedSubviews(*object_, subviews);
    if (withLayoutConstraints) {
      NSLayoutConstraint::activate(withLayoutConstraints(*object_, subviews));
    }
    return *this;
  }
  Fluent& withDirectionalLayoutMargins(
      const NSDirectionalEdgeInsets& margins) requires std::derived_from<T, UIView> {
    object_->setDirectionalLayoutMargins(margins);
    return *this;
  }
  Fluent& withContentHugging(
      UILayoutPriority priority,
      const std::vector<NSLayoutConstraint::Axis>& axes) requires std::derived_from<T, UIView> {
    for (auto axis : axes) object_->setContentHuggingPriority(priority, axis);
    return *this;
  }
  Fluent& withCompressionResistance(
      UILayoutPriority priority,
      const std::vector<NSLayoutConstraint::Axis>& axes) requires std::derived_from<T, UIView> {
    for (auto axis : axes) object_->setContentCompressionResistancePriority(priority, axis);
    return *this;
  }

  // MARK: UIView, look

  // Colours the layer; the view's own backgroundColor stays as it is.
  Fluent& withBackgroundColor(std::optional<UIColor> color) requires std::derived_from<T, UIView> {
    object_->layer().setBackgroundColor(color);
    return *this;
  }
  Fluent& withBorderColor(std::optional<UIColor> color) requires std::derived_from<T, UIView> {
    object_->layer().setBorderColor(color);
    return *this;
  }
  Fluent& withBorderWidth(CGFloat width) requires std::derived_from<T, UIView> {
    object_->layer().setBorderWidth(width);
    return *this;
  }
  Fluent& withCornerRadius(CGFloat radius) requires std::derived_from<T, UIView> {
    object_->layer().setCornerRadius(radius);
    return *this;
  }
  Fluent& withCornerMasks(CACornerMask corners) requires std::derived_from<T, UIView> {
    object_->layer().setMaskedCorners(corners);
    return *this;
  }
  Fluent& withMaskToBounds(bool masks) requires std::derived_from<T, UIView> {
    object_->layer().setMasksToBounds(masks);
    return *this;
  }
  Fluent& withClipping(bool clips) requires std::derived_from<T, UIView> {
    object_->setClipsToBounds(clips);
    return *this;
  }
  Fluent& withShadow(CGFloat width, CGFloat height, CGFloat radius, const UIColor& color,
                     float alpha) requires std::derived_from<T, UIView> {
    auto& layer = object_->layer();
    layer.setShadowOffset({width, height});
    layer.setShadowRadius(radius);
    layer.setShadowColor(color);
    layer.setShadowOpacity(alpha);
    return *this;
  }
  Fluent& withTintColor(std::optional<UIColor> color) requires std::derived_from<T, UIView> &&
      (!std::derived_from<T, UITextField>)&&(!std::derived_from<T, UISearchBar>) {
    object_->setTintColor(color);
    return *this;
  }
  Fluent& withAlpha(CGFloat alpha) requires std::derived_from<T, UIView> {
    object_->setAlpha(alpha);
    return *this;
  }
  Fluent& withHidden(bool hidden) requires std::derived_from<T, UIView> {
    object_->setHidden(hidden);
    return *this;
  }
  Fluent& withUserInteraction(bool enabled) requires std::derived_from<T, UIView> {
    object_->setUserInteractionEnabled(enabled);
    return *this;
  }

  // MARK: NSLayoutConstraint

  // The priority plus the adjustment: required adjusted by -1 is 999.
  Fluent& withPriority(UILayoutPriority priority,
                       float adjustedBy = 0) requires std::same_as<T, NSLayoutConstraint> {
    object_->setPriority(priority + adjustedBy);
    return *this;
  }
  Fluent& withPriorityRawValue(float rawValue) requires std::same_as<T, NSLayoutConstraint> {
    return withPriority(UILayoutPriority(rawValue));
  }
  Fluent& withIdentifier(
      std::optional<std::string> identifier) requires std::same_as<T, NSLayoutConstraint> {
    object_->setIdentifier(std::move(identifier));
    return *this;
  }

  // MARK: UIStackView

  Fluent& withAxis(NSLayoutConstraint::Axis axis) requires std::derived_from<T, UIStackView> {
    object_->setAxis(axis);
    return *this;
  }
  Fluent& withAlignment(
      UIStackView::Alignment alignment) requires std::derived_from<T, UIStackView> {
    object_->setAlignment(alignment);
    return *this;
  }
  Fluent& withDistribution(
      UIStackView::Distribution distribution) requires std::derived_from<T, UIStackView> {
    object_->setDistribution(distribution);
    return *this;
  }
  Fluent& withSpacing(CGFloat spacing) requires std::derived_from<T, UIStackView> {
    object_->setSpacing(spacing);
    return *this;
  }
  Fluent& withLayoutMarginsRelativeArrangement(
      bool relative) requires std::derived_from<T, UIStackView> {
    object_->setLayoutMarginsRelativeArrangement(relative);
    return *this;
  }
  Fluent& withArrangedSubview(
      const std::shared_ptr<UIView>& view) requires std::derived_from<T, UIStackView> {
    object_->addArrangedSubview(view);
    return *this;
  }
  Fluent& withArrangedSubviews(const std::vector<std::shared_ptr<UIView>>& views) requires
      std::derived_from<T, UIStackView> {
    for (const auto& view : views) object_->addArrangedSubview(view);
    return *this;
  }

  // MARK: UIScrollView

  Fluent& withPaging(bool enabled) requires std::derived_from<T, UIScrollView> {
    object_->setPagingEnabled(enabled);
    return *this;
  }
  Fluent& withScrollBars(bool horizontal = true,
                         bool vertical = true) requires std::derived_from<T, UIScrollView> {
    object_->setShowsHorizontalScrollIndicator(horizontal);
    object_->setShowsVerticalScrollIndicator(vertical);
    return *this;
  }
  Fluent& withContentInset(const UIEdgeInsets& inset) requires std::derived_from<T, UIScrollView> {
    object_->setContentInset(inset);
    return *this;
  }
  Fluent& withDelegate(
      std::weak_ptr<UIScrollViewDelegate> delegate) requires std::derived_from<T, UIScrollView> {
    object_->setDelegate(std::move(delegate));
    return *this;
  }
  Fluent& withMinimumZoomScale(CGFloat scale) requires std::derived_from<T, UIScrollView> {
    object_->setMinimumZoomScale(scale);
    return *this;
  }
  Fluent& withMaximumZoomScale(CGFloat scale) requires std::derived_from<T, UIScrollView> {
    object_->setMaximumZoomScale(scale);
    return *this;
  }

  // MARK: UITableView, UITabBar, controllers

  Fluent& withEstimatedRowHeight(CGFloat height) requires std::derived_from<T, UITableView> {
    object_->setEstimatedRowHeight(height);
    return *this;
  }
  Fluent& withTableFooterView(
      std::shared_ptr<UIView> view) requires std::derived_from<T, UITableView> {
    object_->setTableFooterView(std::move(view));
    return *this;
  }
  Fluent& withBackgroundView(
      std::shared_ptr<UIView> view) requires std::derived_from<T, UITableView> {
    object_->setBackgroundView(std::move(view));
    return *this;
  }
  Fluent& withTableSeparatorInset(
      const UIEdgeInsets& insets) requires std::derived_from<T, UITableView> {
    object_->setSeparatorInset(insets);
    return *this;
  }
  Fluent& withKeyboardDismissMode(
      UIScrollView::KeyboardDismissMode mode) requires std::derived_from<T, UIScrollView> {
    object_->setKeyboardDismissMode(mode);
    return *this;
  }
  // One object as the table's delegate, data source and prefetch data source.
  template <class D>
  requires std::derived_from<T, UITableView> && std::derived_from<D, UITableViewDataSource> &&
      std::derived_from<D, UITableViewDataSourcePrefetching> &&
      std::derived_from<D, UITableViewDelegate>
          Fluent& withDataSourcePrefetchingDelegate(const std::shared_ptr<D>& object) {
    object_->setDelegate(std::static_pointer_cast<UITableViewDelegate>(object));
    object_->setDataSource(std::static_pointer_cast<UITableViewDataSource>(object));
    object_->setPrefetchDataSource(
        std::static_pointer_cast<UITableViewDataSourcePrefetching>(object));
    return *this;
  }
  Fluent& withAlwaysBounceVertical(bool bounces) requires std::derived_from<T, UIScrollView> {
    object_->setAlwaysBounceVertical(bounces);
    return *this;
  }
  Fluent& withRefreshControl(
      std::shared_ptr<UIRefreshControl> control) requires std::derived_from<T, UIScrollView> {
    object_->setRefreshControl(std::move(control));
    return *this;
  }
  Fluent& withUnselectedItemTintColor(
      std::optional<UIColor> color) requires std::derived_from<T, UITabBar> {
    object_->setUnselectedItemTintColor(color);
    return *this;
  }
  Fluent& withTabBarItem(
      std::shared_ptr<UITabBarItem> item) requires std::derived_from<T, UIViewController> {
    object_->setTabBarItem(std::move(item));
    return *this;
  }
  // The delegate of a tab bar, navigation controller, page view controller,
  // text field or search bar (scroll views take theirs above).
  template <class D>
  requires(!std::derived_from<T, UIScrollView>) &&
      requires(T& object, std::shared_ptr<D> delegate) {
    object.setDelegate(delegate);
  }
  Fluent& withDelegate(const std::shared_ptr<D>& delegate) {
    object_->setDelegate(delegate);
    return *this;
  }
  template <class D>
  requires std::derived_from<T, UIPageViewController> Fluent& withDataSource(
      const std::shared_ptr<D>& dataSource) {
    object_->setDataSource(dataSource);
    return *this;
  }
  // The paging delegate of a pager that takes one.
  template <class D>
  requires requires(T& object, std::shared_ptr<D> delegate) { object.setPagingDelegate(delegate); }
  Fluent& withPagingDelegate(const std::shared_ptr<D>& delegate) {
    object_->setPagingDelegate(delegate);
    return *this;
  }

  // MARK: Status pills

  // The pill's type (its text and background colours).
  template <class Type>
  requires requires(T& object, Type type) { object.setStatusViewType(type); }
  Fluent& withStatusViewType(Type type) {
    object_->setStatusViewType(type);
    return *this;
  }
  // The pill's text colour.
  Fluent& withStatusColor(const UIColor& color) requires requires(T& object) {
    object.setStatusColor(color);
  }
  {
    object_->setStatusColor(color);
    return *this;
  }

  // MARK: Text: labels, text views, text fields, search bars

  Fluent& withText(std::optional<std::string> text) requires requires(T& object) {
    object.setText(std::optional<std::string>{});
  }
  {
    object_->setText(std::move(text));
    return *this;
  }
  Fluent& withFont(const UIFont& font) requires requires(T& object, const UIFont& f) {
    object.setFont(f);
  }
  {
    object_->setFont(font);
    return *this;
  }
  Fluent& withTextColor(std::optional<UIColor> color) requires requires(T& object) {
    object.setTextColor(std::optional<UIColor>{});
  }
  {
    object_->setTextColor(color);
    return *this;
  }
  Fluent& withTextColor(std::optional<UIColor> color) requires std::derived_from<T, UISearchBar> {
    object_->searchTextField()->setTextColor(color);
    return *this;
  }
  Fluent& withTextAlignment(NSTextAlignment alignment) requires requires(T& object) {
    object.setTextAlignment(NSTextAlignment::natural);
  }
  {
    object_->setTextAlignment(alignment);
    return *this;
  }
  Fluent& withLineBreak(NSLineBreakMode mode) requires std::derived_from<T, UILabel> {
    object_->setLineBreakMode(mode);
    return *this;
  }
  Fluent& withMaxLines(int lines) requires std::derived_from<T, UILabel> {
    object_->setNumberOfLines(lines);
    return *this;
  }
  Fluent& withAdjustingFontSizeToFitWidth(bool adjusts) requires std::derived_from<T, UILabel> {
    object_->setAdjustsFontSizeToFitWidth(adjusts);
    return *this;
  }
  // New characters in the style of the first old one.
  Fluent& withAttributedText(const std::optional<std::string>& text) requires
      std::derived_from<T, UILabel> || std::derived_from<T, UITextView> {
    object_->setAttributedText(AttributedTextEdits::replacingText(object_->attributedText(), text));
    return *this;
  }
  Fluent& withAttributedText(
      std::optional<NSAttributedString> text) requires std::derived_from<T, UILabel> {
    object_->setAttributedText(std::move(text));
    return *this;
  }
  Fluent& withAttributedText(
      const std::vector<NSAttributedString>& parts) requires std::derived_from<T, UILabel> {
    NSMutableAttributedString text;
    for (const auto& part : parts) text.append(part);
    object_->setAttributedText(NSAttributedString(text));
    return *this;
  }
  Fluent& withAttributedText(
      const std::function<NSAttributedString()>& make) requires std::derived_from<T, UILabel> {
    object_->setAttributedText(make());
    return *this;
  }
  Fluent& withAttributedFont(const UIFont& font) requires std::derived_from<T, UILabel> ||
      std::derived_from<T, UITextView> {
    return withAttribute(NSAttributedString::Key::font, font);
  }
  Fluent& withAttributedTextColor(std::optional<UIColor> color) requires
      std::derived_from<T, UILabel> || std::derived_from<T, UITextView> {
    return withAttribute(NSAttributedString::Key::foregroundColor,
                         color ? std::optional<NSAttributedString::Value>(*color) : std::nullopt);
  }
  Fluent& withAttributedStrikethroughStyle(NSUnderlineStyle style) requires
      std::derived_from<T, UILabel> || std::derived_from<T, UITextView> {
    return withAttribute(NSAttributedString::Key::strikethroughStyle, style.rawValue);
  }
  // A new default paragraph style with the alignment; other paragraph
  // settings are dropped.
  Fluent& withAttributedTextAlignment(NSTextAlignment alignment) requires
      std::derived_from<T, UILabel> || std::derived_from<T, UITextView> {
    NSParagraphStyle style;
    style.alignment = alignment;
    return withAttribute(NSAttributedString::Key::paragraphStyle, style);
  }
  Fluent& withPlaceholder(std::string placeholder) requires std::derived_from<T, UITextField> ||
      std::derived_from<T, UISearchBar> || std::derived_from<T, SelfSizingTextView> {
    object_->setPlaceholder(std::move(placeholder));
    return *this;
  }
  // The current placeholder text in the colour.
  Fluent& withPlaceholderColor(const UIColor& color) requires std::derived_from<T, UITextField> ||
      std::derived_from<T, UISearchBar> {
    NSAttributedString placeholder(object_->placeholder().value_or(""),
                                   {{NSAttributedString::Key::foregroundColor, color}});
    textField().setAttributedPlaceholder(placeholder);
    return *this;
  }
  Fluent& withPlaceholderColor(
      const UIColor& color) requires std::derived_from<T, SelfSizingTextView> {
    object_->setAttributedPlaceholder(NSAttributedString(
        object_->placeholder().value_or(""), {{NSAttributedString::Key::foregroundColor, color}}));
    return *this;
  }
  Fluent& withInputAccessoryView(std::shared_ptr<UIView> view) requires
      std::derived_from<T, UITextView> || std::derived_from<T, UITextField> {
    object_->setInputAccessoryView(std::move(view));
    return *this;
  }
  Fluent& withEditable(bool editable) requires std::derived_from<T, UITextView> {
    object_->setEditable(editable);
    return *this;
  }
  Fluent& withTextBackgroundColor(const UIColor& color) requires std::derived_from<T, UITextField> {
    object_->setBackgroundColor(color);
    return *this;
  }
  Fluent& withSearchBackgroundColor(
      const UIColor& color) requires std::derived_from<T, UISearchBar> {
    object_->searchTextField()->setBackgroundColor(color);
    return *this;
  }
  // Tints the field's left and right views; the field's own tint stays.
  Fluent& withTintColor(const UIColor& color) requires std::derived_from<T, UITextField> ||
      std::derived_from<T, UISearchBar> {
    auto& field = textField();
    if (field.leftView()) field.leftView()->setTintColor(color);
    if (field.rightView()) field.rightView()->setTintColor(color);
    return *this;
  }
  Fluent& withAutoCapitalizationType(UITextAutocapitalizationType type) requires
      std::derived_from<T, UITextField> || std::derived_from<T, UISearchBar> {
    object_->setAutocapitalizationType(type);
    return *this;
  }
  Fluent& withAutoCorrectionType(UITextAutocorrectionType type) requires
      std::derived_from<T, UITextField> || std::derived_from<T, UISearchBar> {
    object_->setAutocorrectionType(type);
    return *this;
  }
  Fluent& withSpellCheckingType(UITextSpellCheckingType type) requires
      std::derived_from<T, UITextField> || std::derived_from<T, UISearchBar> {
    object_->setSpellCheckingType(type);
    return *this;
  }
  Fluent& withClearButtonMode(
      UITextField::ViewMode mode) requires std::derived_from<T, UITextField> {
    object_->setClearButtonMode(mode);
    return *this;
  }
  Fluent& withBarStyle(UISearchBar::Style style) requires std::derived_from<T, UISearchBar> {
    object_->setSearchBarStyle(style);
    return *this;
  }
  Fluent& withPrompt(std::string prompt) requires std::derived_from<T, UISearchBar> {
    object_->setPrompt(std::move(prompt));
    return *this;
  }

  // MARK: UIButton

  Fluent& withTitle(std::string title,
                    UIControl::State state) requires std::derived_from<T, UIButton> {
    object_->setTitle(std::move(title), state);
    return *this;
  }
  Fluent& withTitleFont(std::optional<UIFont> font) requires std::derived_from<T, UIButton> {
    if (font) object_->titleLabel()->setFont(*font);
    return *this;
  }
  Fluent& withTitleColor(std::optional<UIColor> color,
                         UIControl::State state) requires std::derived_from<T, UIButton> {
    object_->setTitleColor(color, state);
    return *this;
  }
  // A one-colour background image for the state.
  Fluent& withBackgroundColor(const UIColor& color,
                              UIControl::State state) requires std::derived_from<T, UIButton> {
    object_->setBackgroundImage(imageFromColor(color), state);
    return *this;
  }
  Fluent& withBackgroundImage(std::shared_ptr<UIImage> image,
                              UIControl::State state) requires std::derived_from<T, UIButton> {
    object_->setBackgroundImage(std::move(image), state);
    return *this;
  }
  Fluent& withImage(std::shared_ptr<UIImage> image,
                    UIControl::State state) requires std::derived_from<T, UIButton> {
    object_->setImage(std::move(image), state);
    return *this;
  }
  // The asset image of that name in the mode, or none when it is missing.
  Fluent& withImageNamed(const std::string& name, UIControl::State state,
                         UIImage::RenderingMode mode) requires std::derived_from<T, UIButton> {
    return withImage(rendered(UIImage::named(name), mode), state);
  }
  Fluent& withSystemImage(const std::string& name, UIControl::State state,
                          UIImage::RenderingMode mode) requires std::derived_from<T, UIButton> {
    return withImage(rendered(UIImage::systemNamed(name), mode), state);
  }
  Fluent& withImageTintColor(std::optional<UIColor> color) requires std::derived_from<T, UIButton> {
    object_->imageView()->setTintColor(color);
    return *this;
  }
  Fluent& withImageEdgeInsets(const UIEdgeInsets& insets) requires std::derived_from<T, UIButton> {
    object_->setImageEdgeInsets(insets);
    return *this;
  }
  Fluent& withInsets(UIEdgeInsets contentPadding,
                     CGFloat imageTitlePadding) requires std::derived_from<T, UIButton> {
    setInsets(*object_, contentPadding, imageTitlePadding);
    return *this;
  }
  Fluent& withImageTitleSpacing(CGFloat spacing) requires std::derived_from<T, UIButton> {
    return withInsets({}, spacing);
  }
  // Calls the handler with the control that sent the action.
  Fluent& withAction(std::function<void(UIControl* sender)> handler,
                     UIControl::Event events = UIControl::Event::touchUpInside()) requires
      std::derived_from<T, UIButton> {
    return withAction(UIAction::make([handler = std::move(handler)](UIAction& action) {
                        handler(action.sender());
                      }),
                      events);
  }
  Fluent& withAction(const std::shared_ptr<UIAction>& action,
                     UIControl::Event events = UIControl::Event::touchUpInside()) requires
      std::derived_from<T, UIButton> {
    if (action) object_->addAction(action, events);
    return *this;
  }
  Fluent& withContentHorizontalAlignment(
      UIControl::ContentHorizontalAlignment alignment) requires std::derived_from<T, UIButton> {
    object_->setContentHorizontalAlignment(alignment);
    return *this;
  }
  Fluent& withContentVerticalAlignment(
      UIControl::ContentVerticalAlignment alignment) requires std::derived_from<T, UIButton> {
    object_->setContentVerticalAlignment(alignment);
    return *this;
  }
  Fluent& withSelected(bool selected) requires std::derived_from<T, UIButton> {
    object_->setSelected(selected);
    return *this;
  }
  // Enabled buttons wear the brand colour, disabled ones the disabled one.
  Fluent& withEnabled(bool enabled) requires std::derived_from<T, UIButton> {
    object_->setEnabled(enabled);
    object_->setTintColor(enabled ? Colors::brandPrimary() : Colors::textDisabled());
    return *this;
  }

  // MARK: Activity indicators and switches

  Fluent& withColor(
      std::optional<UIColor> color) requires std::derived_from<T, UIActivityIndicatorView> {
    object_->setColor(color);
    return *this;
  }
  Fluent& withAnimation(bool animating) requires std::derived_from<T, UIActivityIndicatorView> {
    if (animating) {
      object_->startAnimating();
    } else {
      object_->stopAnimating();
    }
    return *this;
  }
  Fluent& withToggleAction(
      const std::shared_ptr<UIAction>& action) requires std::derived_from<T, UISwitch> {
    object_->addAction(action, UIControl::Event::valueChanged());
    return *this;
  }

  // MARK: UIImageView

  Fluent& withImage(std::shared_ptr<UIImage> image) requires std::derived_from<T, UIImageView> {
    object_->setImage(std::move(image));
    return *this;
  }
  // The asset image in the mode (none when missing), and the tint when given.
  Fluent& withImageNamed(
      const std::string& name, UIImage::RenderingMode mode = UIImage::RenderingMode::alwaysTemplate,
      std::optional<UIColor> tinted = std::nullopt) requires std::derived_from<T, UIImageView> {
    return withTintedImage(rendered(UIImage::named(name), mode), tinted);
  }
  Fluent& withSystemImage(
      const std::string& name, UIImage::RenderingMode mode = UIImage::RenderingMode::alwaysTemplate,
      std::optional<UIColor> tinted = std::nullopt) requires std::derived_from<T, UIImageView> {
    return withTintedImage(rendered(UIImage::systemNamed(name), mode), tinted);
  }
  Fluent& withTemplateImageNamed(const std::string& name, std::optional<UIColor> tinted) requires
      std::derived_from<T, UIImageView> {
    return withImageNamed(name, UIImage::RenderingMode::alwaysTemplate, tinted);
  }
  Fluent& withTemplateSystemImage(const std::string& name, std::optional<UIColor> tinted) requires
      std::derived_from<T, UIImageView> {
    return withSystemImage(name, UIImage::RenderingMode::alwaysTemplate, tinted);
  }
  Fluent& withOriginalImageNamed(const std::string& name, std::optional<UIColor> tinted) requires
      std::derived_from<T, UIImageView> {
    return withImageNamed(name, UIImage::RenderingMode::alwaysOriginal, tinted);
  }
  Fluent& withOriginalSystemImage(const std::string& name, std::optional<UIColor> tinted) requires
      std::derived_from<T, UIImageView> {
    return withSystemImage(name, UIImage::RenderingMode::alwaysOriginal, tinted);
  }
  Fluent& withContentMode(UIView::ContentMode mode) requires std::derived_from<T, UIView> {
    object_->setContentMode(mode);
    return *this;
  }

 private:
  static std::shared_ptr<UIImage> rendered(const std::shared_ptr<UIImage>& image,
                                           UIImage::RenderingMode mode) {
    return image ? image->withRenderingMode(mode) : nullptr;
  }
  Fluent& withTintedImage(std::shared_ptr<UIImage> image, std::optional<UIColor> tint) {
    object_->setImage(std::move(image));
    if (tint) object_->setTintColor(tint);
    return *this;
  }
  Fluent& withAttribute(NSAttributedString::Key key,
                        const std::optional<NSAttributedString::Value>& value) {
    object_->setAttributedText(
        AttributedTextEdits::settingAttribute(object_->attributedText(), key, value));
    return *this;
  }
  UITextField& textField() {
    if constexpr (std::derived_from<T, UISearchBar>) {
      return *object_->searchTextField();
    } else {
      return *object_;
    }
  }

  std::shared_ptr<T> object_;
};

// Starts a chain on the object.
template <class T>
Fluent<T> fluent(std::shared_ptr<T> object) {
  return Fluent<T>(std::move(object));
}
