#pragma once

#include <utility>

// The values from a lower to an upper bound, both included. The upper bound
// never lies before the lower one: asked for an upper bound before the lower
// bound, the range holds the lower bound alone.
template <class Bound>
class ClosedRange {
 public:
  ClosedRange(Bound lowerBound, Bound upperBound)
      : lowerBound_(std::move(lowerBound)), upperBound_(std::move(upperBound)) {
    if (upperBound_ < lowerBound_) upperBound_ = lowerBound_;
  }

  const Bound& lowerBound() const { return lowerBound_; }
  const Bound& upperBound() const { return upperBound_; }

  bool contains(const Bound& value) const {
    return !(value < lowerBound_) && !(upperBound_ < value);
  }

  friend bool operator==(const ClosedRange&, const ClosedRange&) = default;

 private:
  Bound lowerBound_;
  Bound upperBound_;
};
