/*
 * Draws a horizontal bar of tabs that scrolls the chosen tab into view. Sizes travel outwards:
 * each tab's label is measured under a numbered tag, the list is kept in state, and it is sent on
 * from outside the scrolling view along with the bar's own size. `receiveSizes` sorts that list
 * into tab sizes and bar size. A change of the current index, by a tap or by the owner of the
 * binding, then runs `scrollToTab`, which works from those stored sizes and so needs them to have
 * arrived first.
 */
#include "VellomarMobile/Controls/SwiftUI/CarouselMenuSwiftUI.h"

#include <iostream>
#include <sstream>

#include "VellomarMobile/Configuration/Sizes.h"

namespace {

// The list as one diagnostic line.
std::string describe(const std::vector<SizeReaderData>& sizes) {
  std::ostringstream line;
  line << "[";
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    // The separator goes before each entry but the first, so an empty list gives "[]".
    if (i > 0) line << ", ";
    line << "SizeReaderData(tag: \"" << sizes[i].tag << "\", size: (" << sizes[i].size.width << ", "
         << sizes[i].size.height << "))";
  }
  line << "]";
  return line.str();
}

}  // namespace

CarouselMenuSwiftUI::CarouselMenuSwiftUI(Binding<int> currentIndex,
                                         std::vector<LabelBuilder> contentFactory)
    : currentIndex(std::move(currentIndex)), contentFactory(std::move(contentFactory)) {}

CarouselMenuSwiftUI::CarouselMenuSwiftUI(Binding<int> currentIndex, Color color,
                                         Color selectedColor, Color backgroundColor,
                                         std::vector<LabelBuilder> contentFactory)
    : currentIndex(std::move(currentIndex)),
      color(std::move(color)),
      selectedColor(std::move(selectedColor)),
      backgroundColor(std::move(backgroundColor)),
      contentFactory(std::move(contentFactory)) {}

AnyView CarouselMenuSwiftUI::body() const {
  const int count = static_cast<int>(contentFactory.size());
  const AnyView tabs =
      HStack({.alignment = VerticalAlignment::center, .spacing = tabSpacing},
             {ForEach(0, count,
                      [self = *this](int index) -> AnyView {
                        // The closure holds a copy of the whole view, since the items may be built
                        // after this `body` has returned.
                        return CarouselMenuItem(
                            index, self.currentIndex, self.color, self.selectedColor,
                            self.backgroundColor, [label = self.contentFactory[index], index] {
                              // The shared prefix lets `receiveSizes` tell tabs from the bar, and
                              // the number keeps the tags apart.
                              return sizeReader(label(), tabSizeTag + std::to_string(index));
                            });
                      })})
          // The scrolling view hosts its content apart: what the tabs
          // measure is brought out through state.
          .onPreferenceChange<SizeReaderPreferenceKey>(
              [contentSizes = contentSizes_](const std::vector<SizeReaderData>& sizes) {
                contentSizes.set(sizes);
              });

  // The clear background draws nothing; it is there to carry the stored tab sizes as a preference
  // on the outer side of the scrolling view.
  const AnyView scrolling =
      AnyView(ScrollingView(
                  {.axis = Axis::horizontal,
                   .bounces = false,
                   .paginated = false,
                   .directionalLock = false,
                   .keyboardDismissMode = UIScrollView::KeyboardDismissMode::none,
                   .pullToRefresh = false},
                  offsetRequest_.binding(), offset_.binding(), status_.binding(),
                  [tabs] { return tabs; }, [] { return EmptyView(); }))
          .background(Color::clear().preference<SizeReaderPreferenceKey>(contentSizes_.get()));

  // The bar is measured under a tag of its own, and its size is handled by the same receiver as
  // the tabs' sizes.
  return sizeReader(scrolling, carouselSizeTag)
      .frame(std::nullopt, Sizes::carouselBarHeight)
      .onPreferenceChange<SizeReaderPreferenceKey>(
          [tabSizes = tabSizes_, viewSize = viewSize_](const std::vector<SizeReaderData>& sizes) {
            receiveSizes(sizes, tabSizes, viewSize);
          })
      .onChange(currentIndex.get(), [tabSizes = tabSizes_, viewSize = viewSize_, offset = offset_,
                                     offsetRequest = offsetRequest_](const int& index) {
        scrollToTab(index, tabSizes, viewSize, offset, offsetRequest);
      });
}

void CarouselMenuSwiftUI::receiveSizes(const std::vector<SizeReaderData>& sizes,
                                       const State<std::vector<CGSize>>& tabSizes,
                                       const State<CGSize>& viewSize) {
  std::cout << describe(sizes) << std::endl;
  std::vector<CGSize> tabs;
  std::optional<CGSize> carousel;
  // Tabs are stored in the order of the list, and the number in the tag is not read back.
  // `scrollToTab` looks sizes up by tab index, so the entries have to come in tab order. For the
  // bar the first matching entry counts.
  for (const auto& entry : sizes) {
    if (entry.tag.starts_with(tabSizeTag)) tabs.push_back(entry.size);
    if (!carousel && entry.tag == carouselSizeTag) carousel = entry.size;
  }
  // The whole list is replaced, so a tab that has gone leaves no old size behind.
  tabSizes.set(std::move(tabs));
  viewSize.set(carousel.value_or(CGSize{0, 0}));
}

void CarouselMenuSwiftUI::scrollToTab(int index, const State<std::vector<CGSize>>& tabSizes,
                                      const State<CGSize>& viewSize,
                                      const State<ScrollingViewOffset>& offset,
                                      const State<ScrollingViewOffsetRequest>& offsetRequest) {
  const std::vector<CGSize> sizes = tabSizes.get();
  // Without the selected tab's size nothing is known of where it lies.
  if (index < 0 || static_cast<std::size_t>(index) >= sizes.size()) return;
  // The widths up to and including the selected tab add up to its right edge, measured from the
  // start of the content.
  CGFloat right = 0;
  for (int i = 0; i <= index; ++i) right += sizes[static_cast<std::size_t>(i)].width;
  // Offsets are zero at the start and negative further along. With tabs 100, 120 and 90 wide in a
  // bar of 250, tab 2 ends at 310, so `room` is -60, and scrolling to -60 puts its right edge at
  // the bar's right edge.
  const CGFloat room = viewSize.get().width - right;
  if (room < 0) {
    offsetRequest.set(ScrollingViewOffsetRequest::offset(room, 0, true));
    return;
  }
  // Here the tab fits into the bar with the content at its start, so it can only be hidden on the
  // left. In the same example tab 1 begins at 100: at offset -60 it is in full view and nothing
  // happens, while at -150 its start is cut off and the bar scrolls back to -100.
  const CGFloat left = right - sizes[static_cast<std::size_t>(index)].width;
  if (offset.get().x < -left) {
    offsetRequest.set(ScrollingViewOffsetRequest::offset(-left, 0, true));
  }
}

// MARK: - CarouselMenuItem

CarouselMenuSwiftUI::CarouselMenuItem::CarouselMenuItem(int index, Binding<int> currentIndex,
                                                        Color color, Color selectedColor,
                                                        Color backgroundColor, LabelBuilder content)
    : index(index),
      currentIndex(std::move(currentIndex)),
      color(std::move(color)),
      selectedColor(std::move(selectedColor)),
      backgroundColor(std::move(backgroundColor)),
      content(std::move(content)) {}

AnyView CarouselMenuSwiftUI::CarouselMenuItem::body() const {
  // The state comes from the binding each time the item is drawn, so the item stores no selection
  // that could go stale.
  const bool selected = currentIndex.get() == index;
  // The spacers centre the label in the bar's height, and the bottom alignment sets the 2-point
  // line beneath it. Unselected tabs keep that line in a clear colour, so choosing a tab moves
  // nothing. `fixedSize` holds the item at its ideal width, so a long label is not squeezed.
  return ZStack({.alignment = Alignment::bottom()},
                {VStack({.alignment = HorizontalAlignment::center, .spacing = 0},
                        {Spacer(), content().foregroundColor(selected ? selectedColor : color),
                         Spacer()}),
                 Capsule(RoundedCornerStyle::circular)
                     .fill(selected ? selectedColor : Color::clear())
                     .frame(std::nullopt, 2)})
      .frame(std::nullopt, Sizes::carouselBarHeight)
      .fixedSize()
      .background(backgroundColor)
      .onTapGesture([currentIndex = currentIndex, index = index] { currentIndex.set(index); });
}
