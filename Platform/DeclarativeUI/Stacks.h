#pragma once

#include <concepts>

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
// `contentOf`, when given, gives what element i's view is made from alone,
// which `sameContent` compares with another's (see `Element::content`).
AnyView describeForEach(std::size_t count, std::function<ViewID(std::size_t)> identity,
                        std::function<AnyView(std::size_t)> content,
                        std::function<std::shared_ptr<const void>(std::size_t)> contentOf = nullptr,
                        bool (*sameContent)(const void*, const void*) = nullptr);

template <class T, class Identity, class Content>
AnyView describeForEachOf(std::vector<T> data, Identity id, Content content, bool equatable) {
  auto shared = std::make_shared<const std::vector<T>>(std::move(data));
  std::function<std::shared_ptr<const void>(std::size_t)> contentOf = nullptr;
  bool (*sameContent)(const void*, const void*) = nullptr;
  if constexpr (std::equality_comparable<T>) {
    if (equatable) {
      contentOf = [shared](std::size_t i) {
        return std::shared_ptr<const void>(shared, &(*shared)[i]);
      };
      sameContent = [](const void* a, const void* b) {
        return *static_cast<const T*>(a) == *static_cast<const T*>(b);
      };
    }
  }
  return describeForEach(
      shared->size(), [shared, id](std::size_t i) { return ViewID(std::invoke(id, (*shared)[i])); },
      [shared, content](std::size_t i) { return AnyView(content((*shared)[i])); },
      std::move(contentOf), sameContent);
}
}  // namespace declarative

// One view per element, each identified by the element's id: `id` is a
// callable or member pointer giving something a ViewID is made from.
template <class T, class Identity, class Content>
AnyView ForEach(std::vector<T> data, Identity id, Content content) {
  return declarative::describeForEachOf(std::move(data), id, std::move(content), false);
}
// The same for views made from their element alone (the platform's
// equatable views): a lazy stack keeps an element's view as it was built,
// not evaluated again, while the element stays equal to the one it was
// built from and the environment around the stack stays as it was.
template <class T, class Identity, class Content>
requires std::equality_comparable<T> AnyView EquatableForEach(std::vector<T> data, Identity id,
                                                              Content content) {
  return declarative::describeForEachOf(std::move(data), id, std::move(content), true);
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
