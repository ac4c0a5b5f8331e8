#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Platform/DeclarativeUI/View.h"
#include "Platform/UI/CGGeometry.h"

// How a change moves from its old to its new value over time.
class Animation {
 public:
  enum class Curve { linear, easeIn, easeOut, easeInOut };

  // Ease in and out over 0.35 seconds (the platform's `.default`).
  static Animation defaultAnimation() { return easeInOut(0.35); }
  static Animation linear(double duration = 0.35) { return {Curve::linear, duration}; }
  static Animation easeIn(double duration = 0.35) { return {Curve::easeIn, duration}; }
  static Animation easeOut(double duration = 0.35) { return {Curve::easeOut, duration}; }
  static Animation easeInOut(double duration = 0.35) { return {Curve::easeInOut, duration}; }
  // A spring settling in about `response` seconds, drawn as an ease-out.
  static Animation spring(double response = 0.55) { return {Curve::easeOut, response}; }

  Animation delay(double seconds) const;
  Animation speed(double factor) const;

  double duration() const { return duration_; }
  double delaySeconds() const { return delay_; }
  Curve curve() const { return curve_; }
  // The share of the change done after `elapsed` seconds (0 to 1).
  double progress(double elapsed) const;

  bool operator==(const Animation&) const = default;

 private:
  Animation(Curve curve, double duration) : curve_(curve), duration_(duration) {}
  Curve curve_;
  double duration_;
  double delay_ = 0;
};

// The context of one change of state: whether and how it animates.
struct Transaction {
  std::optional<Animation> animation;
  bool disablesAnimations = false;

  // The animation changes in this transaction use, if any.
  std::optional<Animation> effectiveAnimation() const {
    return disablesAnimations ? std::nullopt : animation;
  }
};

// Runs `body`; the state changes it makes animate with `animation` (none:
// without animation).
void withAnimation(std::optional<Animation> animation, const std::function<void()>& body);
inline void withAnimation(const std::function<void()>& body) {
  withAnimation(Animation::defaultAnimation(), body);
}
// The transaction of the change being made now (inside `withAnimation`).
const Transaction& currentTransaction();

// Values that animations interpolate: their components as numbers.
template <class T>
struct VectorArithmetic;
template <>
struct VectorArithmetic<double> {
  static std::vector<double> components(double v) { return {v}; }
  static double fromComponents(const std::vector<double>& c) { return c.at(0); }
};
template <>
struct VectorArithmetic<CGPoint> {
  static std::vector<double> components(CGPoint v) { return {v.x, v.y}; }
  static CGPoint fromComponents(const std::vector<double>& c) { return {c.at(0), c.at(1)}; }
};
template <>
struct VectorArithmetic<CGSize> {
  static std::vector<double> components(CGSize v) { return {v.width, v.height}; }
  static CGSize fromComponents(const std::vector<double>& c) { return {c.at(0), c.at(1)}; }
};

// The part of an animatable modifier the view graph drives.
class AnimatableModifierBase : public ViewModifier {
 public:
  virtual std::vector<double> animatableComponents() const = 0;
  virtual void setAnimatableComponents(const std::vector<double>& components) = 0;
};

// A modifier with an animated quantity. When a new modifier value with
// another `animatableData` comes in an animated change, the graph writes
// each intermediate value into a copy of the new modifier (through
// `setAnimatableData`) and shows that copy's body, ending with the target
// value itself: the first frame that reaches it (however close to the end
// the frames fall) is the last, so one animation writes it once. A change
// without animation writes nothing.
template <class Value>
class AnimatableModifier : public AnimatableModifierBase {
 public:
  virtual Value animatableData() const = 0;
  virtual void setAnimatableData(Value value) = 0;

  std::vector<double> animatableComponents() const final {
    return VectorArithmetic<Value>::components(animatableData());
  }
  void setAnimatableComponents(const std::vector<double>& components) final {
    setAnimatableData(VectorArithmetic<Value>::fromComponents(components));
  }
};
