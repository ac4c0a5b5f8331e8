#pragma once

#include "Platform/DeclarativeUI/DeclarativeUI.h"
#include "VellomarMobile/Controls/SwiftUI/ScrollingView.h"

// Design-time samples of the scrolling view.

// A vertical list of 100 "Sample" rows with an "Up" button (an animated move
// of the content 100 points up), a "Down" button (an immediate move 100
// points down) and the reported offset and phase over it.
class ScrollingViewTestView : public View {
 public:
  AnyView body() const override;

 private:
  State<ScrollingViewOffset> offset_{this, ScrollingViewOffset::zero()};
  State<ScrollingViewOffsetRequest> offsetRequest_{this, ScrollingViewOffsetRequest::none()};
  State<ScrollingViewStatus> status_{this, ScrollingViewStatus::idle};
};

// Five test views side by side, each as large as the viewport, in a
// horizontal scrolling view that pages, locks to one direction and does not
// bounce, with its own offset over it: paging and nested scrolling both ways.
class ScrollingViewEmbeddedTestView : public View {
 public:
  AnyView body() const override;

 private:
  State<ScrollingViewOffset> offset_{this, ScrollingViewOffset::zero()};
  State<ScrollingViewOffsetRequest> offsetRequest_{this, ScrollingViewOffsetRequest::none()};
  State<ScrollingViewStatus> status_{this, ScrollingViewStatus::idle};
};

struct ScrollingView_Previews {
  static AnyView previews();
};
