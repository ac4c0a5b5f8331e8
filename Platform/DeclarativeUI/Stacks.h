#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "Platform/DeclarativeUI/AnyView.h"

// Stacks, spacers, dividers, groups and repeated views.
//
//   VStack({.alignment = HorizontalAlignment::leading, .spacing = 0},
//          {Text("Title"), Spacer(), Text("Footer")})
//
// Without a spacing a stack puts the platform's default 8 points between
// neighbours. Groups and ForEach inside a stack add their members as
// children of the stack.

struct VStackOptions {
  HorizontalAlignment alignment = HorizontalAlignment::center;
  std::optional<CGFloat> spacing = std::nullopt;
};
struct HStackOptions {
  VerticalAlignment alignment = VerticalAlignment::center;
  std::optional<CGFloat> spacing = std::nullopt;
};
struct ZStackOptions {
  Alignment alignment = Alignment::center();
};

AnyView VStack(std::vector<AnyView> children);
AnyView VStack(const VStackOptions& options, std::vector<AnyView> children);
AnyView HStack(std::vector<AnyView> children);
AnyView HStack(const HStackOptions& options, std::vector<AnyView> children);
AnyView ZStack(std::vector<AnyView> children);
AnyView ZStack(const ZStackOptions& options, std::vector<AnyView> children);

// Flexible space along the axis of its stack (along both axes elsewhere),
// at least `minLength` (default: the default spacing, 8 points).
AnyView Spacer(std::optional<CGFloat> minLength = std::nullopt);
// A thin line across the axis of its stack (horizontal outside stacks).
AnyView Divider();
// Several views as one; in a stack they are the stack's children.
AnyView Group(std::vector<AnyView> children);

namespace declarative {
AnyView describeForEach(std::size_t count, std::function<ViewID(std::size_t)> identity,
                        std::function<AnyView(std::size_t)> content);
}

// One view per element, each identified by the element's id: `id` is a
// callable or member pointer giving something a ViewID is made from.
template <class T, class Identity, class Content>
AnyView ForEach(std::vector<T> data, Identity id, Content content) {
  auto shared = std::make_shared<const std::vector<T>>(std::move(data));
  return declarative::describeForEach(
      shared->size(), [shared, id](std::size_t i) { return ViewID(std::invoke(id, (*shared)[i])); },
      [shared, content](std::size_t i) { return AnyView(content((*shared)[i])); });
}
// One view per element of a type with an `id` member (the platform's
// `Identifiable`).
template <class T, class Content>
requires requires(const T& element) {
  ViewID(element.id);
}
AnyView ForEach(std::vector<T> data, Content content) {
  return ForEach(
      std::move(data), [](const T& element) { return ViewID(element.id); }, std::move(content));
}
// One view per number from `begin` up to (not including) `end`, identified
// by the number.
AnyView ForEach(int begin, int end, const std::function<AnyView(int)>& content);
