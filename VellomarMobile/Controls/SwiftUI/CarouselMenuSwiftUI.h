#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Platform/DeclarativeUI/DeclarativeUI.h"
#include "VellomarMobile/Configuration/DeclarativeColors.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/SwiftUI/ScrollingView.h"
#include "VellomarMobile/Controls/SwiftUI/SizeReader.h"

// A horizontally scrolling bar of tabs, one per label builder. A tap on a
// tab selects it (writes `currentIndex`); the selected tab shows its label
// in `selectedColor` above a thin capsule along its bottom edge. When the
// index changes (by a tap or by the owner), the bar scrolls the selected tab
// into view: a tab whose right edge lies beyond the bar's width (counted
// from the start of the content) is brought to the bar's right edge, and a
// tab whose left edge is scrolled out to the left is brought to the bar's
// left edge. The bar measures itself and its labels for this with the size
// reader; it is `Sizes::carouselBarHeight` high and as wide as offered.
class CarouselMenuSwiftUI : public View {
 public:
  using LabelBuilder = std::function<AnyView()>;

  CarouselMenuSwiftUI(Binding<int> currentIndex, std::vector<LabelBuilder> contentFactory);
  CarouselMenuSwiftUI(Binding<int> currentIndex, Color color, Color selectedColor,
                      Color backgroundColor, std::vector<LabelBuilder> contentFactory);

  AnyView body() const override;

  // One tab: its label in the vertical middle and the selection capsule
  // along the bottom, as wide as the label needs.
  class CarouselMenuItem : public View {
   public:
    CarouselMenuItem(int index, Binding<int> currentIndex, Color color, Color selectedColor,
                     Color backgroundColor, LabelBuilder content);
    AnyView body() const override;

    int index;
    Binding<int> currentIndex;
    const Color color;
    const Color selectedColor;
    const Color backgroundColor;
    LabelBuilder content;
  };

  Binding<int> currentIndex;
  // Labels of the tabs that are not selected.
  Color color = DeclarativeColors::brandPrimary();
  // Label and capsule of the selected tab.
  Color selectedColor = DeclarativeColors::textSecondary();
  Color backgroundColor = DeclarativeColors::backgroundPrimary();
  // One builder per tab, in tab order.
  std::vector<LabelBuilder> contentFactory;

 private:
  static constexpr const char* carouselSizeTag = "CAROUSEL";
  static constexpr const char* tabSizeTag = "TAB";
  static constexpr CGFloat tabSpacing = 0;

  // Takes in a new list of measured sizes.
  static void receiveSizes(const std::vector<SizeReaderData>& sizes,
                           const State<std::vector<CGSize>>& tabSizes,
                           const State<CGSize>& viewSize);
  // Asks the scrolling view to bring tab `index` into view, if needed.
  static void scrollToTab(int index, const State<std::vector<CGSize>>& tabSizes,
                          const State<CGSize>& viewSize, const State<ScrollingViewOffset>& offset,
                          const State<ScrollingViewOffsetRequest>& offsetRequest);

  State<ScrollingViewOffsetRequest> offsetRequest_{this, ScrollingViewOffsetRequest::none()};
  State<ScrollingViewOffset> offset_{this, ScrollingViewOffset::zero()};
  State<ScrollingViewStatus> status_{this, ScrollingViewStatus::idle};
  State<std::vector<CGSize>> tabSizes_{this, {}};
  State<CGSize> viewSize_{this, {0, 0}};
  // The sizes measured inside the scrolling view's own hosting view, handed
  // out again beside the bar's own size.
  State<std::vector<SizeReaderData>> contentSizes_{this, {}};
};
