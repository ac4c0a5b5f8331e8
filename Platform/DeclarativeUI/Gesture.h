/*
 * Holds taps and drags as plain values: a count or a distance, plus the functions to run. onEnded
 * and onChanged are const, so they leave the gesture they are called on as it was and return
 * another, whose result must be used. Gesture wraps either kind in a variant, so code that takes a
 * gesture can find out which one it holds.
 */
#pragma once

#include <functional>
#include <memory>
#include <variant>

#include "Platform/DeclarativeUI/ViewGeometry.h"

// A tap of `count` taps in a row.
class TapGesture {
 public:
  explicit TapGesture(int count = 1) : count_(count) {}
  TapGesture onEnded(std::function<void()> action) const;

  int count() const { return count_; }
  const std::function<void()>& action() const { return action_; }

 private:
  int count_;
  // Empty until an action is given, and calling an empty std::function throws, so readers test it
  // first.
  std::function<void()> action_;
};

// A finger moved at least `minimumDistance` points; reports the movement
// while it lasts and when the finger lifts.
class DragGesture {
 public:
  struct Value {
    CGPoint startLocation;
    CGPoint location;
    CGSize translation;
    CGPoint predictedEndLocation;
    CGSize predictedEndTranslation;
    double time = 0;
  };

  explicit DragGesture(CGFloat minimumDistance = 10,
                       CoordinateSpace coordinateSpace = CoordinateSpace::local())
      : minimumDistance_(minimumDistance), coordinateSpace_(std::move(coordinateSpace)) {}
  DragGesture onChanged(std::function<void(const Value&)> action) const;
  DragGesture onEnded(std::function<void(const Value&)> action) const;

  CGFloat minimumDistance() const { return minimumDistance_; }
  const CoordinateSpace& coordinateSpace() const { return coordinateSpace_; }
  const std::function<void(const Value&)>& changedAction() const { return changed_; }
  const std::function<void(const Value&)>& endedAction() const { return ended_; }

 private:
  CGFloat minimumDistance_;
  CoordinateSpace coordinateSpace_;
  std::function<void(const Value&)> changed_;
  std::function<void(const Value&)> ended_;
};

// Any gesture, for `gesture` and `highPriorityGesture`.
class Gesture {
 public:
  // These constructors are implicit, so a tap or drag can be passed directly where a Gesture is
  // expected.
  Gesture(TapGesture tap) : gesture_(std::move(tap)) {}     // NOLINT(google-explicit-constructor)
  Gesture(DragGesture drag) : gesture_(std::move(drag)) {}  // NOLINT(google-explicit-constructor)

  const std::variant<TapGesture, DragGesture>& value() const { return gesture_; }

 private:
  std::variant<TapGesture, DragGesture> gesture_;
};
