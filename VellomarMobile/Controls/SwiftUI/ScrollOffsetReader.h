#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Platform/DeclarativeUI/DeclarativeUI.h"

// Publishes where a view lies in a named coordinate space, usually that of
// an enclosing scroll view, so that an ancestor can follow the scroll
// position. The reader only measures: the client names the space
// (`coordinateSpace(name)` on the scroll container) and reads the key:
//
//   ScrollView(VStack({scrollOffsetReader(header), rows}))
//       .coordinateSpace(ScrollOffsetReader::defaultCoordinateSpace)
//       .onPreferenceChange<ScrollOffsetReaderPreferenceKey>(...)

// One report: the origin of the measured frame in the space named `tag`.
struct ScrollOffsetData {
  std::string tag;
  CGPoint offset = {0, 0};

  bool operator==(const ScrollOffsetData&) const = default;
};

// One report per reader in the subtree, in tree order.
struct ScrollOffsetReaderPreferenceKey {
  using Value = std::vector<ScrollOffsetData>;
  static inline Value defaultValue{};
  static void reduce(Value& value, const std::function<Value()>& nextValue);
};

class ScrollOffsetReader : public ViewModifier {
 public:
  static constexpr const char* defaultCoordinateSpace = "scrollView";

  explicit ScrollOffsetReader(std::string coordinateSpace = defaultCoordinateSpace)
      : coordinateSpace(std::move(coordinateSpace)) {}
  // The content, under a zero-sized clear view that publishes the report
  // each time the reader is laid out.
  AnyView body(const AnyView& content) const override;

  std::string coordinateSpace;
};

AnyView scrollOffsetReader(
    const AnyView& view, std::string coordinateSpace = ScrollOffsetReader::defaultCoordinateSpace);
