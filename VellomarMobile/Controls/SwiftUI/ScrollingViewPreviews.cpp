/*
 * Builds sample screens that exercise the scrolling view. A button writes an offset request into
 * the state, the scrolling view moves its content and clears the request, and the offset and phase
 * it reports appear as text on top. The embedded sample nests five such lists in a paging
 * horizontal view. Each list and the outer view keep their own three states, so the two levels
 * report independently.
 */
#include "VellomarMobile/Controls/SwiftUI/ScrollingViewPreviews.h"

#include <string>

#include "Platform/Foundation/String.h"

namespace {

std::string offsetText(const ScrollingViewOffset& offset) {
  return stringWithFormat("Offset: %.1f, %.1f", {offset.x, offset.y});
}

}  // namespace

AnyView ScrollingViewTestView::body() const {
  const AnyView rows = VStack({ForEach(0, 100, [](int row) -> AnyView {
    return Text("Sample " + std::to_string(row)).padding(EdgeSet::vertical(), 4);
  })});
  const AnyView controls =
      VStack({HStack({Button(
                          [offset = offset_, request = offsetRequest_] {
                            // The position is read when the button is tapped, so the move starts
                            // from the latest report. Positions are negated content offsets: from
                            // 0 this asks for -100, which brings later rows into view.
                            request.set(
                                ScrollingViewOffsetRequest::offset(0, offset.get().y - 100, true));
                          },
                          Text("Up")),
                      Button(
                          [offset = offset_, request = offsetRequest_] {
                            // Adding moves the content back down: from -300 this asks for -200,
                            // without animation.
                            request.set(
                                ScrollingViewOffsetRequest::offset(0, offset.get().y + 100, false));
                          },
                          Text("Down"))}),
              Text(offsetText(offset_.get())), Text("Activity: " + description(status_.get()))})
          .padding()
          .background(Color::white().opacity(0.8));
  return AnyView(ScrollingView(
                     {}, offsetRequest_.binding(), offset_.binding(), status_.binding(),
                     [rows] { return rows; }, [] { return EmptyView(); }))
      .overlay(controls, Alignment::top());
}

AnyView ScrollingViewEmbeddedTestView::body() const {
  return GeometryReader([offset = offset_, request = offsetRequest_,
                         status = status_](const GeometryProxy& proxy) -> AnyView {
    const CGSize page = proxy.size();
    const AnyView pages =
        HStack({.spacing = 0}, {ForEach(0, 5, [page](int) -> AnyView {
                 // Paging stops at multiples of the viewport's width. With pages exactly that wide
                 // and no spacing, page 2 of a 390 point viewport starts at 780, right on a stop.
                 // Any gap would add up from page to page.
                 return AnyView(ScrollingViewTestView()).frame(page.width, page.height);
               })});
    return AnyView(ScrollingView(
                       {.axis = Axis::horizontal,
                        .bounces = false,
                        .paginated = true,
                        .directionalLock = true},
                       request.binding(), offset.binding(), status.binding(),
                       [pages] { return pages; }, [] { return EmptyView(); }))
        .overlay(Text(offsetText(offset.get())).padding(), Alignment::bottom());
  });
}

AnyView ScrollingView_Previews::previews() {
  return ScrollingViewEmbeddedTestView();
}
