#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Dispatch/NSObject.h"
#include "Platform/UI/NSLayoutAnchor.h"

// How much a constraint matters: 1000 (required) must hold; lower ones hold
// as well as they can, higher first.
struct UILayoutPriority {
  float rawValue = 1000;

  constexpr UILayoutPriority(float value = 1000) : rawValue(value) {}
  static constexpr UILayoutPriority required() { return 1000; }
  static constexpr UILayoutPriority defaultHigh() { return 750; }
  static constexpr UILayoutPriority defaultLow() { return 250; }
  static constexpr UILayoutPriority fittingSizeLevel() { return 50; }

  constexpr UILayoutPriority operator+(float delta) const { return rawValue + delta; }
  constexpr UILayoutPriority operator-(float delta) const { return rawValue - delta; }
  constexpr auto operator<=>(const UILayoutPriority&) const = default;
};

// A linear relation between two anchors:
//   first (relation) second × multiplier + constant
// or, without a second anchor, first (relation) constant.
//
// Active constraints are held by the nearest common ancestor of their items'
// views and take part in every layout of that view tree. A constraint that
// cannot be activated (items without a common ancestor) or that contradicts
// required constraints at layout time is reported through the diagnostics
// handler, naming its identifier, and left out; nothing stops the program.
class NSLayoutConstraint : public NSObject {
 public:
  using Attribute = NSLayoutAttribute;
  using Relation = NSLayoutRelation;
  enum class Axis { horizontal, vertical };

  // The platform's constraint(item:attribute:relatedBy:toItem:attribute:
  // multiplier:constant:), with anchors naming item and attribute.
  static std::shared_ptr<NSLayoutConstraint> make(const NSLayoutAnchor& first, Relation relation,
                                                  const NSLayoutAnchor* second, CGFloat multiplier,
                                                  CGFloat constant);

  const NSLayoutAnchor& firstAnchor() const { return first_; }
  const std::optional<NSLayoutAnchor>& secondAnchor() const { return second_; }
  LayoutItem* firstItem() const { return first_.item(); }
  LayoutItem* secondItem() const { return second_ ? second_->item() : nullptr; }
  Attribute firstAttribute() const { return first_.attribute(); }
  Attribute secondAttribute() const {
    return second_ ? second_->attribute() : Attribute::notAnAttribute;
  }
  Relation relation() const { return relation_; }
  CGFloat multiplier() const { return multiplier_; }

  CGFloat constant() const { return constant_; }
  // Takes effect at the next layout, also while active.
  void setConstant(CGFloat constant);
  UILayoutPriority priority() const { return priority_; }
  void setPriority(UILayoutPriority priority);
  const std::optional<std::string>& identifier() const { return identifier_; }
  void setIdentifier(std::optional<std::string> identifier) { identifier_ = std::move(identifier); }

  bool isActive() const { return container_ != nullptr; }
  void setActive(bool active);
  static void activate(const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints);
  static void deactivate(const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints);

  // The view holding the constraint while it is active.
  UIView* container() const { return container_; }

  // "<NSLayoutConstraint 'identifier' UILabel.top == UIView.top + 8 @750>"
  std::string description() const;

  // Where layout problems are reported; the default writes them to standard
  // error. Tests install their own to look at them.
  using DiagnosticsHandler = std::function<void(const std::string& message)>;
  static void setDiagnosticsHandler(DiagnosticsHandler handler);
  static void report(const std::string& message);

  NSLayoutConstraint(NSLayoutAnchor first, Relation relation, std::optional<NSLayoutAnchor> second,
                     CGFloat multiplier, CGFloat constant);

 private:
  friend class UIView;

  NSLayoutAnchor first_;
  Relation relation_;
  std::optional<NSLayoutAnchor> second_;
  CGFloat multiplier_;
  CGFloat constant_;
  UILayoutPriority priority_;
  std::optional<std::string> identifier_;
  UIView* container_ = nullptr;
};

using NSLayoutConstraints = std::vector<std::shared_ptr<NSLayoutConstraint>>;
