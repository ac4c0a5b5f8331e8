/*
 * Describes positions and sizes of layout items as small values, and offers typed methods that
 * relate two of them as a constraint. Each anchor pairs a shared handle with an attribute; the
 * shared base stores them and forwards to one protected factory. The subclasses exist for type
 * checking: each method accepts only an anchor of its own kind, so relating a horizontal edge to a
 * vertical one or to a width does not compile.
 */
#pragma once

#include <memory>

#include "Platform/UI/CGGeometry.h"
#include "Platform/UI/LayoutItem.h"

// A forward declaration is enough, since the header only names the type inside shared_ptr return
// types.
class NSLayoutConstraint;

enum class NSLayoutAttribute {
  left,
  right,
  top,
  bottom,
  leading,
  trailing,
  width,
  height,
  centerX,
  centerY,
  firstBaseline,
  lastBaseline,
  notAnAttribute,
};

// Read from the anchor the method is called on: this anchor, the relation, then the other side.
enum class NSLayoutRelation { lessThanOrEqual, equal, greaterThanOrEqual };

// One edge, centre line, baseline or dimension of a view or layout guide, from
// which constraints are made. A value type naming the item and attribute; the
// constraints it makes are inactive until activated.
class NSLayoutAnchor {
 public:
  // The item, or null once it is gone.
  LayoutItem* item() const { return handle_->item; }
  // Holding the handle keeps the handle alive, not the item, so check item() for null before using
  // it.
  const std::shared_ptr<LayoutItem::Handle>& handle() const { return handle_; }
  NSLayoutAttribute attribute() const { return attribute_; }

  // Compares handles rather than items, so anchors of two different items that are both gone do
  // not become equal through their null pointers.
  bool isSameAs(const NSLayoutAnchor& other) const {
    return handle_ == other.handle_ && attribute_ == other.attribute_;
  }

 protected:
  // Protected, so an anchor is made through one of the typed subclasses. The handle must not be
  // null, because item() dereferences it unchecked.
  NSLayoutAnchor(std::shared_ptr<LayoutItem::Handle> handle, NSLayoutAttribute attribute)
      : handle_(std::move(handle)), attribute_(attribute) {}

  // `other` is null when the relation is to a constant alone.
  std::shared_ptr<NSLayoutConstraint> make(NSLayoutRelation relation, const NSLayoutAnchor* other,
                                           CGFloat multiplier, CGFloat constant) const;

 private:
  std::shared_ptr<LayoutItem::Handle> handle_;
  NSLayoutAttribute attribute_;
};

// Leading, trailing, left, right and centre X.
class NSLayoutXAxisAnchor : public NSLayoutAnchor {
 public:
  // The attribute is not checked against the axis, so the creator must pass a horizontal one; the
  // compile-time separation depends on it.
  NSLayoutXAxisAnchor(std::shared_ptr<LayoutItem::Handle> handle, NSLayoutAttribute attribute)
      : NSLayoutAnchor(std::move(handle), attribute) {}

  // this = anchor + constant (and the inequalities).
  std::shared_ptr<NSLayoutConstraint> constraintEqualTo(const NSLayoutXAxisAnchor& anchor,
                                                        CGFloat constant = 0) const;
  std::shared_ptr<NSLayoutConstraint> constraintGreaterThanOrEqualTo(
      const NSLayoutXAxisAnchor& anchor, CGFloat constant = 0) const;
  std::shared_ptr<NSLayoutConstraint> constraintLessThanOrEqualTo(const NSLayoutXAxisAnchor& anchor,
                                                                  CGFloat constant = 0) const;
};

// Top, bottom, centre Y and the baselines.
class NSLayoutYAxisAnchor : public NSLayoutAnchor {
 public:
  // Must be given a vertical attribute, for the same reason as on the X axis.
  NSLayoutYAxisAnchor(std::shared_ptr<LayoutItem::Handle> handle, NSLayoutAttribute attribute)
      : NSLayoutAnchor(std::move(handle), attribute) {}

  std::shared_ptr<NSLayoutConstraint> constraintEqualTo(const NSLayoutYAxisAnchor& anchor,
                                                        CGFloat constant = 0) const;
  std::shared_ptr<NSLayoutConstraint> constraintGreaterThanOrEqualTo(
      const NSLayoutYAxisAnchor& anchor, CGFloat constant = 0) const;
  std::shared_ptr<NSLayoutConstraint> constraintLessThanOrEqualTo(const NSLayoutYAxisAnchor& anchor,
                                                                  CGFloat constant = 0) const;
};

// Width and height.
class NSLayoutDimension : public NSLayoutAnchor {
 public:
  // Must be given width or height; either may then be related to the other, as both share this
  // type.
  NSLayoutDimension(std::shared_ptr<LayoutItem::Handle> handle, NSLayoutAttribute attribute)
      : NSLayoutAnchor(std::move(handle), attribute) {}

  // Sizes can be fixed without a second anchor, which the position anchors do not offer.
  std::shared_ptr<NSLayoutConstraint> constraintEqualToConstant(CGFloat constant) const;
  std::shared_ptr<NSLayoutConstraint> constraintGreaterThanOrEqualToConstant(
      CGFloat constant) const;
  std::shared_ptr<NSLayoutConstraint> constraintLessThanOrEqualToConstant(CGFloat constant) const;

  // this = anchor × multiplier + constant (and the inequalities).
  std::shared_ptr<NSLayoutConstraint> constraintEqualTo(const NSLayoutDimension& anchor,
                                                        CGFloat multiplier = 1,
                                                        CGFloat constant = 0) const;
  // The multiplier comes before the constant, unlike on the position anchors, where the second
  // argument is the constant. A lone 8 here means eight times the other dimension; adding 8 points
  // takes (anchor, 1, 8).
  std::shared_ptr<NSLayoutConstraint> constraintGreaterThanOrEqualTo(
      const NSLayoutDimension& anchor, CGFloat multiplier = 1, CGFloat constant = 0) const;
  std::shared_ptr<NSLayoutConstraint> constraintLessThanOrEqualTo(const NSLayoutDimension& anchor,
                                                                  CGFloat multiplier = 1,
                                                                  CGFloat constant = 0) const;
};
