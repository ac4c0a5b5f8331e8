/*
 * Builds a bottom sheet whose position is a single number, its offset below the resting place. The
 * size reader publishes the sheet's height as a preference, body() stores it in menuHeight_, and a
 * change of that height or of the flag recomputes the offset through placedOffset(). A drag on the
 * title bar writes the same offset directly; on release it either clears the flag, which sends the
 * sheet down through the flag's observer, or sets the offset back to 0.
 */
#include "VellomarMobile/Screens/Home/PopupMenuView.h"

#include <algorithm>
#include <utility>

#include "VellomarMobile/Configuration/DeclarativeColors.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Configuration/ViewStyling.h"
#include "VellomarMobile/Controls/SwiftUI/CornerShapes.h"

PopupMenuView::PopupMenuView(Binding<bool> isShowing, std::function<AnyView()> title,
                             std::function<AnyView()> menu)
    : isShowing(std::move(isShowing)), title(std::move(title)), menu(std::move(menu)) {}

CGFloat PopupMenuView::measuredMenuHeight(const std::vector<SizeReaderData>& sizes) {
  const auto entry = std::find_if(sizes.begin(), sizes.end(), [](const SizeReaderData& size) {
    return size.tag == sizeReaderMenuHeight;
  });
  return entry == sizes.end() ? 0 : entry->size.height;
}

// The comparison is strict: with a height of 300 a release at 100 springs back and one at 101
// closes the sheet. An offset of 0 does not close it even at a height of 0.
bool PopupMenuView::dismissesAfterDrag(CGFloat offset, CGFloat menuHeight) {
  return offset > menuHeight / 3;
}

// A hidden sheet 300 points high over a bottom inset of 34 stands 334 points down, which takes it
// past the inset as well.
CGFloat PopupMenuView::placedOffset(bool showing, CGFloat bottomInset) const {
  return showing ? 0 : menuHeight_.get() + bottomInset;
}

AnyView PopupMenuView::titleBar() const {
  // The gesture handlers run after this call has returned, so they hold a copy of the view instead
  // of `this`.
  const auto self = *this;
  // The sheet follows the finger down, never up past its resting place.
  auto drag =
      DragGesture()
          .onChanged([offset = offset_](const DragGesture::Value& value) {
            offset.set(std::max<CGFloat>(0, value.translation.height));
          })
          .onEnded([self](const DragGesture::Value&) {
            if (dismissesAfterDrag(self.offset_.get(), self.menuHeight_.get())) {
              // Writes the flag and leaves the offset alone: the flag's observer in body() moves
              // the sheet the rest of the way.
              withAnimation(Animation::defaultAnimation(), [&] { self.isShowing.set(false); });
            } else {
              withAnimation(Animation::defaultAnimation(), [&] { self.offset_.set(0); });
            }
          });
  AnyView bar = (title ? title() : EmptyView())
                    .zIndex(1)
                    .frame(std::nullopt, titleBarHeight)
                    .background(DeclarativeColors::backgroundPrimary());
  return roundedCorners(bar, Sizes::radiusM, UIRectCorner::topLeft() | UIRectCorner::topRight())
      .shadow(DeclarativeColors::popupTitleShadow(), 4, 0, 2)
      .highPriorityGesture(drag);
}

AnyView PopupMenuView::body() const {
  const auto self = *this;
  AnyView dimming = visibleWhen(DeclarativeColors::backgroundOverlay().ignoresSafeArea(
                                    SafeAreaRegions::all(), EdgeSet::top()),
                                isShowing.get())
                        .onTapGesture([showing = isShowing] {
                          withAnimation(Animation::defaultAnimation(), [&] { showing.set(false); });
                        });
  // The reader wraps the title bar and the menu together, so a menu of 248 points is measured as
  // 300. An unset menu leaves the bar alone.
  AnyView sheet = sizeReader(VStack({.spacing = 0}, {titleBar(), menu ? menu() : EmptyView()}),
                             sizeReaderMenuHeight);
  AnyView column = VStack({GeometryReader([self, sheet](const GeometryProxy& proxy) {
                     const CGFloat bottomInset = proxy.safeAreaInsets().bottom;
                     return VStack({.spacing = 0}, {Spacer(), sheet})
                         .offset(0, self.offset_.get())
                         .onChange(self.isShowing.get(),
                                   [self, bottomInset](const bool& showing) {
                                     withAnimation(Animation::defaultAnimation(), [&] {
                                       self.offset_.set(self.placedOffset(showing, bottomInset));
                                     });
                                   })
                         .onChange(self.menuHeight_.get(), [self, bottomInset](const CGFloat&) {
                           // Not animated, so a new measurement puts the sheet in place at once. A
                           // hidden sheet that grows from 300 to 400 points moves down by 100 more
                           // and stays out of sight.
                           self.offset_.set(self.placedOffset(self.isShowing.get(), bottomInset));
                         });
                   })})
                       .onPreferenceChange<SizeReaderPreferenceKey>(
                           [height = menuHeight_](const std::vector<SizeReaderData>& sizes) {
                             height.set(measuredMenuHeight(sizes));
                           });
  return ZStack({.alignment = Alignment::bottom()}, {dimming, column});
}
