#pragma once

#include <functional>

#include "Platform/DeclarativeUI/DeclarativeUI.h"
#include "VellomarMobile/Configuration/DeclarativeColors.h"
#include "VellomarMobile/Controls/SwiftUI/ScrollingView.h"

// One page (one tab) of a multi-page detail screen: a vertically scrolling
// list with pull to refresh under a title that scrolls up with the list
// until it has moved by `maxTitleOffset`, stays collapsed, and comes back
// down when the list returns to its top.
//
// The pages of a screen share the title's offset through `topOffset`: each
// page gets its own `tab` and all of them the same `currentTab`. The page on
// screen moves the title from its scroll position; every other page jumps,
// without animation, so that the top of its content never lies below the
// title, so switching tabs never shows a gap between title and list.
class DetailListView : public View {
 public:
  using RefreshAction = ScrollingView::RefreshAction;
  using ViewBuilder = std::function<AnyView()>;

  DetailListView(int tab, int currentTab, CGSize pageSize, CGFloat topPadding, CGFloat titleHeight,
                 CGFloat maxTitleOffset, CGFloat bottomPadding, Binding<CGFloat> topOffset,
                 RefreshAction refresh, ViewBuilder titleViewContent, ViewBuilder scrollViewContent,
                 ViewBuilder backgroundContent,
                 Color contentColor = DeclarativeColors::backgroundLists());

  AnyView body() const override;

  // The same page in another content colour.
  DetailListView contentColor(Color color) const;
  const Color& contentColor() const { return contentColor_; }

  // The page this value shows, and the page on screen.
  const int tab;
  int currentTab;
  CGSize pageSize;
  // Space above the title and above the list.
  CGFloat topPadding;
  // Space kept for the title at the top of the list.
  CGFloat titleHeight;
  // The lowest title offset this page sets (negative: the title collapses
  // upwards); exactly 0 turns collapsing off.
  CGFloat maxTitleOffset;
  // Space below the list, in the content colour.
  CGFloat bottomPadding;
  // The title's vertical offset, shared by the pages of a screen.
  Binding<CGFloat> topOffset;
  RefreshAction refresh;
  ViewBuilder titleViewContent;
  ViewBuilder scrollViewContent;
  ViewBuilder backgroundContent;

 private:
  // The page on screen moves the title as its list scrolls.
  static CGFloat collapsedTitleOffset(CGFloat titleOffset, CGFloat maxTitleOffset,
                                      const ScrollingViewOffset& offset);

  Color contentColor_;
  State<ScrollingViewOffset> scrollOffset_{this, ScrollingViewOffset::zero()};
  State<ScrollingViewOffsetRequest> scrollOffsetRequest_{this, ScrollingViewOffsetRequest::none()};
  State<ScrollingViewStatus> scrollStatus_{this, ScrollingViewStatus::idle};
};
