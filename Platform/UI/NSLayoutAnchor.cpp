/*
 * Turns each named anchor method into a relation, an optional second anchor, a multiplier and a
 * constant, and passes them through NSLayoutAnchor::make to NSLayoutConstraint::make. The full
 * constraint type is needed only here, as the header just declares its name. Position anchors fix
 * the multiplier at 1, while dimensions may scale.
 */
#include "Platform/UI/NSLayoutAnchor.h"

#include "Platform/UI/NSLayoutConstraint.h"

// The one place where anchors reach the constraint class. `*this` is the left side of the
// relation, so swapping the anchors reverses an inequality.
std::shared_ptr<NSLayoutConstraint> NSLayoutAnchor::make(NSLayoutRelation relation,
                                                         const NSLayoutAnchor* other,
                                                         CGFloat multiplier,
                                                         CGFloat constant) const {
  return NSLayoutConstraint::make(*this, relation, other, multiplier, constant);
}

std::shared_ptr<NSLayoutConstraint> NSLayoutXAxisAnchor::constraintEqualTo(
    const NSLayoutXAxisAnchor& anchor, CGFloat constant) const {
  return make(NSLayoutRelation::equal, &anchor, 1, constant);
}

// This anchor is at least the other plus constant: with the other at 100 and constant 8, it may be
// at 108 or more.
std::shared_ptr<NSLayoutConstraint> NSLayoutXAxisAnchor::constraintGreaterThanOrEqualTo(
    const NSLayoutXAxisAnchor& anchor, CGFloat constant) const {
  return make(NSLayoutRelation::greaterThanOrEqual, &anchor, 1, constant);
}

std::shared_ptr<NSLayoutConstraint> NSLayoutXAxisAnchor::constraintLessThanOrEqualTo(
    const NSLayoutXAxisAnchor& anchor, CGFloat constant) const {
  return make(NSLayoutRelation::lessThanOrEqual, &anchor, 1, constant);
}

std::shared_ptr<NSLayoutConstraint> NSLayoutYAxisAnchor::constraintEqualTo(
    const NSLayoutYAxisAnchor& anchor, CGFloat constant) const {
  return make(NSLayoutRelation::equal, &anchor, 1, constant);
}

std::shared_ptr<NSLayoutConstraint> NSLayoutYAxisAnchor::constraintGreaterThanOrEqualTo(
    const NSLayoutYAxisAnchor& anchor, CGFloat constant) const {
  return make(NSLayoutRelation::greaterThanOrEqual, &anchor, 1, constant);
}

// The constant is added, not subtracted, so staying 16 above another anchor takes -16: with that
// anchor at 300, the limit is 284.
std::shared_ptr<NSLayoutConstraint> NSLayoutYAxisAnchor::constraintLessThanOrEqualTo(
    const NSLayoutYAxisAnchor& anchor, CGFloat constant) const {
  return make(NSLayoutRelation::lessThanOrEqual, &anchor, 1, constant);
}

// The null second anchor marks a size measured against no other item; the multiplier of 1 is then
// only a filler.
std::shared_ptr<NSLayoutConstraint> NSLayoutDimension::constraintEqualToConstant(
    CGFloat constant) const {
  return make(NSLayoutRelation::equal, nullptr, 1, constant);
}

std::shared_ptr<NSLayoutConstraint> NSLayoutDimension::constraintGreaterThanOrEqualToConstant(
    CGFloat constant) const {
  return make(NSLayoutRelation::greaterThanOrEqual, nullptr, 1, constant);
}

std::shared_ptr<NSLayoutConstraint> NSLayoutDimension::constraintLessThanOrEqualToConstant(
    CGFloat constant) const {
  return make(NSLayoutRelation::lessThanOrEqual, nullptr, 1, constant);
}

// The multiplier applies before the constant: half of a width of 200 plus 10 gives 110.
std::shared_ptr<NSLayoutConstraint> NSLayoutDimension::constraintEqualTo(
    const NSLayoutDimension& anchor, CGFloat multiplier, CGFloat constant) const {
  return make(NSLayoutRelation::equal, &anchor, multiplier, constant);
}

std::shared_ptr<NSLayoutConstraint> NSLayoutDimension::constraintGreaterThanOrEqualTo(
    const NSLayoutDimension& anchor, CGFloat multiplier, CGFloat constant) const {
  return make(NSLayoutRelation::greaterThanOrEqual, &anchor, multiplier, constant);
}

// An upper limit relative to another dimension: with multiplier 0.5 and constant -10, a width of
// 200 allows at most 90.
std::shared_ptr<NSLayoutConstraint> NSLayoutDimension::constraintLessThanOrEqualTo(
    const NSLayoutDimension& anchor, CGFloat multiplier, CGFloat constant) const {
  return make(NSLayoutRelation::lessThanOrEqual, &anchor, multiplier, constant);
}
