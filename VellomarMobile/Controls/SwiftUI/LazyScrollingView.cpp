/*
 * Shows sample rows 0 to 99 in a lazy stack over a grey backdrop, inside a vertical scroll view.
 */
#include "VellomarMobile/Controls/SwiftUI/LazyScrollingView.h"

#include <cstdint>
#include <iostream>

namespace {

AnyView sampleRow(int index) {
  // The index is widened to 64 bits because `%lld` expects an argument of that size.
  return ZStack({Color::pink().cornerRadius(8),
                 VStack({Text(LocalizedStringKey("Sample %lld", {std::int64_t{index}})).padding()})
                     .padding()})
      .onAppear([index] { std::cout << index << std::endl; })
      .background(Color::gray().cornerRadius(8));
}

}  // namespace

AnyView LazyScrollingView::body() const {
  return GeometryReader([](const GeometryProxy&) -> AnyView {
    return ScrollView(
        ZStack({.alignment = Alignment::top()},
               {Color::gray(),
                LazyVStack({ForEach(0, 100, sampleRow)}).padding(EdgeSet::horizontal(), 8)}));
  });
}

AnyView LazyScrollingView_Previews::previews() {
  return LazyScrollingView();
}
