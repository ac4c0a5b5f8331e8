#pragma once

#include <optional>
#include <vector>

#include "Platform/DeclarativeUI/AnyView.h"

// Stacks that build their children only once they come into view (of the
// enclosing scroll view, or of the hosting view). Children not built yet
// count with the average height of those that are.

struct LazyVStackOptions {
  HorizontalAlignment alignment = HorizontalAlignment::center;
  std::optional<CGFloat> spacing = std::nullopt;
};

AnyView LazyVStack(std::vector<AnyView> children);
AnyView LazyVStack(const LazyVStackOptions& options, std::vector<AnyView> children);

// A column of a vertical grid: a fixed width, a flexible share of what is
// left (between a minimum and a maximum), or as many columns of at least the
// minimum as the share holds.
struct GridItem {
  enum class Kind { fixed, flexible, adaptive };
  Kind kind = Kind::flexible;
  CGFloat minimum = 10;
  CGFloat maximum = infinity;
  // The space after this column (default 8 points).
  std::optional<CGFloat> spacing = std::nullopt;
  // How cells sit in their column (default: centred).
  std::optional<Alignment> alignment = std::nullopt;

  static GridItem fixed(CGFloat size, std::optional<CGFloat> spacing = std::nullopt,
                        std::optional<Alignment> alignment = std::nullopt) {
    return {Kind::fixed, size, size, spacing, alignment};
  }
  static GridItem flexible(CGFloat minimum = 10, CGFloat maximum = infinity,
                           std::optional<CGFloat> spacing = std::nullopt,
                           std::optional<Alignment> alignment = std::nullopt) {
    return {Kind::flexible, minimum, maximum, spacing, alignment};
  }
  static GridItem adaptive(CGFloat minimum, CGFloat maximum = infinity,
                           std::optional<CGFloat> spacing = std::nullopt,
                           std::optional<Alignment> alignment = std::nullopt) {
    return {Kind::adaptive, minimum, maximum, spacing, alignment};
  }
};

struct LazyVGridOptions {
  HorizontalAlignment alignment = HorizontalAlignment::center;
  // The space between rows (default 8 points).
  std::optional<CGFloat> spacing = std::nullopt;
};

// Children in rows of the columns' count, left to right.
AnyView LazyVGrid(std::vector<GridItem> columns, std::vector<AnyView> children);
AnyView LazyVGrid(std::vector<GridItem> columns, const LazyVGridOptions& options,
                  std::vector<AnyView> children);
