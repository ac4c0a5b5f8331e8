/*
 * Measures a view's origin in a named coordinate space and passes it up the tree as a preference,
 * joining the reports of several readers into one list.
 */
#include "VellomarMobile/Controls/SwiftUI/ScrollOffsetReader.h"

void ScrollOffsetReaderPreferenceKey::reduce(Value& value,
                                             const std::function<Value()>& nextValue) {
  // Appending keeps the reports already gathered; assigning would leave just the last reader's.
  const Value next = nextValue();
  value.insert(value.end(), next.begin(), next.end());
}

AnyView ScrollOffsetReader::body(const AnyView& content) const {
  return ZStack({.alignment = Alignment::top()},
                {GeometryReader([space = coordinateSpace](const GeometryProxy& proxy) {
                   // For a view at the top of the scrolled content, scrolling down by 120 points
                   // gives a `minY` of -120.
                   const CGRect frame = proxy.frame(CoordinateSpace::named(space));
                   return Color::clear().frame(0, 0).preference<ScrollOffsetReaderPreferenceKey>(
                       {ScrollOffsetData{space, {frame.minX(), frame.minY()}}});
                 }),
                 content});
}

AnyView scrollOffsetReader(const AnyView& view, std::string coordinateSpace) {
  return view.modifier(ScrollOffsetReader(std::move(coordinateSpace)));
}
