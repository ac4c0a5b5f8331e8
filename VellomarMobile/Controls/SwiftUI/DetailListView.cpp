#include "VellomarMobile/Controls/SwiftUI/DetailListView.h"

#include <algorithm>
#include <utility>

DetailListView::DetailListView(int tab, int currentTab, CGSize pageSize, CGFloat topPadding,
                               CGFloat titleHeight, CGFloat maxTitleOffset, CGFloat bottomPadding,
                               Binding<CGFloat> topOffset, RefreshAction refresh,
                               ViewBuilder titleViewContent, ViewBuilder scrollViewContent,
                               ViewBuilder backgroundContent, Color contentColor)
    : tab(tab),
      currentTab(currentTab),
      pageSize(pageSize),
      topPadding(topPadding),
      titleHeight(titleHeight),
      maxTitleOffset(maxTitleOffset),
      bottomPadding(bottomPadding),
      topOffset(std::move(topOffset)),
      refresh(std::move(refresh)),
      titleViewContent(std::move(titleViewContent)),
      scrollViewContent(std::move(scrollViewContent)),
      backgroundContent(std::move(backgroundContent)),
      contentColor_(std::move(contentColor)) {}

DetailListView DetailListView::contentColor(Color color) const {
  DetailListView copy = *this;
  copy.contentColor_ = std::move(color);
  return copy;
}

CGFloat DetailListView::collapsedTitleOffset(CGFloat titleOffset, CGFloat maxTitleOffset,
                                             const ScrollingViewOffset& offset) {
  CGFloat next = titleOffset;
  if (titleOffset > maxTitleOffset && offset.dY < 0) {
    // The content moves up and the title is not fully collapsed yet.
    next = titleOffset + offset.dY;
  } else if (titleOffset < 0) {
    // Collapsed: the title comes back once the content's top has come
    // below it and moves down.
    if (titleOffset < offset.y && offset.dY > 0) next = titleOffset + offset.dY;
  } else {
    // At rest or pulled down: the title follows the top of the content.
    next = offset.y;
  }
  return std::max(next, maxTitleOffset);
}

AnyView DetailListView::body() const {
  const AnyView scrollContent =
      ZStack({.alignment = Alignment::bottom()},
             {ZStack({.alignment = Alignment::top()},
                     {contentColor_.opacity(0.5).frame(pageSize.width, pageSize.height),
                      VStack({scrollViewContent()
                                  .frame(pageSize.width, std::nullopt)
                                  .padding(EdgeSet::top(), titleHeight)})
                          .padding(EdgeSet::bottom(), bottomPadding)
                          .frame({.maxWidth = infinity})}),
              contentColor_.frame(std::nullopt, bottomPadding)})
          .padding(EdgeSet::top(), topPadding);

  return ZStack({.alignment = Alignment::top()},
                {ScrollingView(
                     {.pullToRefresh = true, .refresh = refresh}, scrollOffsetRequest_.binding(),
                     scrollOffset_.binding(), scrollStatus_.binding(),
                     [scrollContent] { return scrollContent; }, backgroundContent),
                 titleViewContent().padding(EdgeSet::top(), topPadding).offset(0, topOffset.get())})
      .frame(pageSize.width, std::nullopt)
      .ignoresSafeArea(SafeAreaRegions::all(), EdgeSet::bottom())
      .onChange(scrollOffset_.get(),
                [onScreen = tab == currentTab, maxTitleOffset = maxTitleOffset,
                 topOffset = topOffset](const ScrollingViewOffset& offset) {
                  if (!onScreen || maxTitleOffset == 0) return;
                  topOffset.set(collapsedTitleOffset(topOffset.get(), maxTitleOffset, offset));
                })
      .onChange(topOffset.get(), [onScreen = tab == currentTab, scrollOffset = scrollOffset_,
                                  scrollOffsetRequest =
                                      scrollOffsetRequest_](const CGFloat& titleOffset) {
        if (onScreen) return;
        if (scrollOffset.get().y > titleOffset || titleOffset > 0) {
          scrollOffsetRequest.set(ScrollingViewOffsetRequest::offset(0, titleOffset, false));
        }
      });
}
