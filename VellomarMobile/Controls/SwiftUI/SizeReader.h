#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Platform/DeclarativeUI/DeclarativeUI.h"

// Readers that publish the laid-out size of the view they are applied to as
// a preference, for an ancestor to read with `onPreferenceChange`. Every
// reader publishes a one-element list; the keys append the lists of the
// views in a subtree in tree order, so an ancestor receives one entry per
// reader and tells them apart by tag:
//
//   HStack({sizeReader(Text("Jobs"), "TAB0"), sizeReader(Text("Tasks"), "TAB1")})
//       .onPreferenceChange<SizeReaderPreferenceKey>(
//           [](const std::vector<SizeReaderData>& sizes) { ... });
//
// The readers only measure: the measured view's layout is unchanged.

// One measured size and the tag of the view that measured it.
struct SizeReaderData {
  std::string tag;
  CGSize size;

  bool operator==(const SizeReaderData&) const = default;
};

struct SizeReaderPreferenceKey {
  using Value = std::vector<SizeReaderData>;
  static inline Value defaultValue{};
  // Appends the next entries; nothing is replaced, merged or sorted.
  static void reduce(Value& value, const std::function<Value()>& nextValue);
};

// Untagged sizes under keys of their own.
struct CalendarSizeReaderPreferenceKey {
  using Value = std::vector<CGSize>;
  static inline Value defaultValue{};
  static void reduce(Value& value, const std::function<Value()>& nextValue);
};

struct DashboardSizeReaderPreferenceKey {
  using Value = std::vector<CGSize>;
  static inline Value defaultValue{};
  static void reduce(Value& value, const std::function<Value()>& nextValue);
};

// Publishes the content's size under `tag`, from a transparent overlay that
// covers exactly the content.
class SizeReader : public ViewModifier {
 public:
  explicit SizeReader(std::string tag) : tag(std::move(tag)) {}
  AnyView body(const AnyView& content) const override;

  std::string tag;
};

class CalendarSizeReader : public ViewModifier {
 public:
  AnyView body(const AnyView& content) const override;
};

class DashboardSizeReader : public ViewModifier {
 public:
  AnyView body(const AnyView& content) const override;
};

AnyView sizeReader(const AnyView& view, std::string tag);
AnyView calendarSizeReader(const AnyView& view);
AnyView dashboardSizeReader(const AnyView& view);
