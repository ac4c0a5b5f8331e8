#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

// The median of the figures of a benchmark's rounds (0 with none): the
// figure of programs or screens timed in turn, which one slow round moves
// less than a mean.
inline double medianOf(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}
