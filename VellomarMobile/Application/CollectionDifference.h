#pragma once

#include <cstddef>
#include <functional>
#include <vector>

// The changes that turn one list into another: the removals, each at its
// offset in the old list, and the insertions, each at its offset in the new
// list, both in ascending order of offset. Elements that stay are not
// mentioned; moves are not detected (a moved element is a removal and an
// insertion).
template <class Element>
struct CollectionDifference {
  struct Change {
    std::size_t offset = 0;
    Element element;

    friend bool operator==(const Change&, const Change&) = default;
  };

  std::vector<Change> removals;
  std::vector<Change> insertions;

  bool isEmpty() const { return removals.empty() && insertions.empty(); }

  // The old list with the changes made: the removals from the highest offset
  // down, then the insertions from the lowest offset up.
  std::vector<Element> applied(std::vector<Element> old) const {
    for (auto removal = removals.rbegin(); removal != removals.rend(); ++removal) {
      old.erase(old.begin() + static_cast<std::ptrdiff_t>(removal->offset));
    }
    for (const Change& insertion : insertions) {
      old.insert(old.begin() + static_cast<std::ptrdiff_t>(insertion.offset), insertion.element);
    }
    return old;
  }

  friend bool operator==(const CollectionDifference&, const CollectionDifference&) = default;
};

namespace collection_difference {

// Myers' O((N+M)D) difference in linear space: the middle snake of each
// range splits it in two ranges that are solved the same way.
template <class Element, class Equal>
class MyersDiff {
 public:
  MyersDiff(const std::vector<Element>& from, const std::vector<Element>& to, Equal equal)
      : a_(from), b_(to), equal_(std::move(equal)) {}

  CollectionDifference<Element> run() {
    solve(0, a_.size(), 0, b_.size());
    return std::move(result_);
  }

 private:
  using Index = std::ptrdiff_t;

  struct Snake {
    Index x, y;  // where the matching run starts (relative to the range)
    Index u, v;  // where it ends
  };

  void solve(std::size_t aLow, std::size_t aHigh, std::size_t bLow, std::size_t bHigh) {
    while (aLow < aHigh && bLow < bHigh && equal_(a_[aLow], b_[bLow])) {
      ++aLow;
      ++bLow;
    }
    while (aLow < aHigh && bLow < bHigh && equal_(a_[aHigh - 1], b_[bHigh - 1])) {
      --aHigh;
      --bHigh;
    }
    if (aLow == aHigh) {
      for (std::size_t j = bLow; j < bHigh; ++j) result_.insertions.push_back({j, b_[j]});
      return;
    }
    if (bLow == bHigh) {
      for (std::size_t i = aLow; i < aHigh; ++i) result_.removals.push_back({i, a_[i]});
      return;
    }
    const Snake snake = middleSnake(aLow, aHigh, bLow, bHigh);
    solve(aLow, aLow + static_cast<std::size_t>(snake.x), bLow,
          bLow + static_cast<std::size_t>(snake.y));
    solve(aLow + static_cast<std::size_t>(snake.u), aHigh, bLow + static_cast<std::size_t>(snake.v),
          bHigh);
  }

  // The middle snake of a range whose first and last elements differ.
  Snake middleSnake(std::size_t aLow, std::size_t aHigh, std::size_t bLow, std::size_t bHigh) {
    const Index n = static_cast<Index>(aHigh - aLow);
    const Index m = static_cast<Index>(bHigh - bLow);
    const Index delta = n - m;
    const bool odd = (delta % 2) != 0;
    // The paths meet within (n + m + 1) / 2 steps, so d never exceeds it.
    const Index most = (n + m + 1) / 2 + 1;
    // Furthest x reached on each diagonal, forward from the start and
    // backward from the end (backward x counts from the end).
    std::vector<Index> forward(static_cast<std::size_t>(2 * most + 1), 0);
    std::vector<Index> backward(static_cast<std::size_t>(2 * most + 1), 0);
    auto at = [most](std::vector<Index>& v, Index k) -> Index& {
      return v[static_cast<std::size_t>(k + most)];
    };
    auto aAt = [&](Index x) -> const Element& { return a_[aLow + static_cast<std::size_t>(x)]; };
    auto bAt = [&](Index y) -> const Element& { return b_[bLow + static_cast<std::size_t>(y)]; };

    for (Index d = 0;; ++d) {
      for (Index k = -d; k <= d; k += 2) {
        Index x = (k == -d || (k != d && at(forward, k - 1) < at(forward, k + 1)))
                      ? at(forward, k + 1)
                      : at(forward, k - 1) + 1;
        Index y = x - k;
        const Index startX = x;
        const Index startY = y;
        while (x < n && y < m && equal_(aAt(x), bAt(y))) {
          ++x;
          ++y;
        }
        at(forward, k) = x;
        const Index backwardK = delta - k;
        if (odd && backwardK >= -(d - 1) && backwardK <= d - 1 &&
            x + at(backward, backwardK) >= n) {
          return {startX, startY, x, y};
        }
      }
      for (Index k = -d; k <= d; k += 2) {
        Index x = (k == -d || (k != d && at(backward, k - 1) < at(backward, k + 1)))
                      ? at(backward, k + 1)
                      : at(backward, k - 1) + 1;
        Index y = x - k;
        const Index startX = x;
        const Index startY = y;
        while (x < n && y < m && equal_(aAt(n - 1 - x), bAt(m - 1 - y))) {
          ++x;
          ++y;
        }
        at(backward, k) = x;
        const Index forwardK = delta - k;
        if (!odd && forwardK >= -d && forwardK <= d && at(forward, forwardK) + x >= n) {
          return {n - x, m - y, n - startX, m - startY};
        }
      }
    }
  }

  const std::vector<Element>& a_;
  const std::vector<Element>& b_;
  Equal equal_;
  CollectionDifference<Element> result_;
};

}  // namespace collection_difference

// A shortest edit script from `from` to `to`, comparing elements with
// `equal` (their == by default).
template <class Element, class Equal = std::equal_to<Element>>
CollectionDifference<Element> difference(const std::vector<Element>& from,
                                         const std::vector<Element>& to, Equal equal = {}) {
  return collection_difference::MyersDiff<Element, Equal>(from, to, std::move(equal)).run();
}
