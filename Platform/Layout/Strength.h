#pragma once

#include <algorithm>

// How strongly the solver holds a constraint.
//
// A strength is a number from 0 to `required`. Required constraints must hold; every other
// constraint is satisfied as well as possible, stronger ones first. The solver treats each
// distinct strength as its own level: it never trades any amount of error at a stronger level
// for less error at weaker levels, however many constraints those hold. Errors of constraints
// that share a strength add up and are minimised together.
//
// `create(a, b, c, w)` mixes the classic strong/medium/weak levels into one number the way
// the usual Cassowary interfaces do (each component clipped to 0...1000), so `strong` beats
// `medium` beats `weak`, and create(2, 0, 0) beats create(1, 0, 0).
namespace cassowary::strength {

constexpr double create(double a, double b, double c, double w = 1.0) {
  return std::clamp(a * w, 0.0, 1000.0) * 1000000.0 + std::clamp(b * w, 0.0, 1000.0) * 1000.0 +
         std::clamp(c * w, 0.0, 1000.0);
}

inline constexpr double required = create(1000.0, 1000.0, 1000.0);
inline constexpr double strong = create(1.0, 0.0, 0.0);
inline constexpr double medium = create(0.0, 1.0, 0.0);
inline constexpr double weak = create(0.0, 0.0, 1.0);

// Limits a strength to 0...required.
constexpr double clip(double value) {
  return std::clamp(value, 0.0, required);
}

// Maps a layout priority (1...1000) to a strength: 1000 is `required`, and any priority p
// below it becomes p * strong, so that 999 beats 750 beats 250 and 751 beats 750, each over
// any number of constraints at a lower priority. Priorities outside 1...1000 (or NaN) are
// clamped into that range. create(1000, 0, 0) sits above every priority below 1000 and below
// `required`: the strength for an edit variable that must win over all of them, such as the
// size of a window.
double fromLayoutPriority(float priority);

}  // namespace cassowary::strength
