/*
 * Draws a toast card in two steps. ToastView derives a symbol name and a tint from the toast's
 * type, and its body passes them with the message and the tap handler to Content. Content lays out
 * the row, puts it on the card and attaches the tap.
 */
#include "VellomarMobile/Controls/SwiftUI/ToastView.h"

#include <utility>

#include "VellomarMobile/Configuration/DeclarativeColors.h"
#include "VellomarMobile/Configuration/Fonts.h"
#include "VellomarMobile/Controls/SwiftUI/Line.h"

namespace {

constexpr CGFloat iconSize = 32;
constexpr CGFloat rowSpacing = 8;
constexpr CGFloat padding = 16;
constexpr CGFloat toastCornerRadius = 8;
// The padding leaves the row's contents at most 320 - 2 * 16 = 288 points; the symbol and the
// three gaps take 32 + 3 * 8 = 56 of them, so the message gets less than 232.
constexpr CGFloat maximumWidth = 320;
constexpr CGFloat toastShadowRadius = 12;
constexpr CGFloat toastShadowDrop = 8;

}  // namespace

ToastView::Content::Content(std::string icon, Color color, std::string message,
                            std::function<void()> onTapped)
    : icon(std::move(icon)),
      color(std::move(color)),
      message(std::move(message)),
      onTapped(std::move(onTapped)) {}

AnyView ToastView::Content::body() const {
  // The trailing spacer takes up the leftover width, which keeps the symbol, rule and message at
  // the leading edge when the message is short.
  const AnyView row = HStack({.alignment = VerticalAlignment::center, .spacing = rowSpacing},
                             {Image::systemName(icon)
                                  .resizable()
                                  .frame(iconSize, iconSize)
                                  .background(DeclarativeColors::backgroundPrimary())
                                  .foregroundColor(color),
                              LineV().outlineBorder().frame({.minHeight = iconSize}),
                              AnyView(Text::verbatim(message))
                                  .font(Font(Fonts::systemFont(16, 400)))
                                  .foregroundColor(DeclarativeColors::textPrimary()),
                              Spacer()})
                          .padding(padding)
                          .layoutPriority(100);

  // The first child of the stack lies at the back, so the filled shape and its shadow sit behind
  // the row. Fixing only the vertical size lets the message wrap within the width and keeps the
  // shape, which would fill any height offered, from stretching the card.
  return ZStack(
             {RoundedRectangle(toastCornerRadius)
                  .fill(DeclarativeColors::backgroundPrimary())
                  .shadow(DeclarativeColors::toastShadow(), toastShadowRadius, 0, toastShadowDrop),
              VStack({row})})
      .frame({.maxWidth = maximumWidth})
      .padding(EdgeSet::vertical(), padding)
      .fixedSize(false, true)
      .onTapGesture(1, [onTapped = onTapped] {
        // Calling an empty std::function throws, so a card without a handler ignores the tap.
        if (onTapped) onTapped();
      });
}

ToastView::ToastView(const ToastMessage& toast, std::function<void()> onTapped)
    : toastType(toast.toastType), message(toast.message), onTapped(std::move(onTapped)) {}

AnyView ToastView::body() const {
  return Content(icon(), color(), message, onTapped);
}

std::string ToastView::icon() const {
  switch (toastType) {
    case ToastType::info:
      return "questionmark.circle.fill";
    case ToastType::warn:
      return "exclamationmark.circle.fill";
    case ToastType::done:
      return "checkmark.circle.fill";
    case ToastType::fail:
      return "xmark.circle.fill";
  }
  // A value outside the enumerators looks like info, here and in color().
  return "questionmark.circle.fill";
}

Color ToastView::color() const {
  switch (toastType) {
    case ToastType::info:
      return DeclarativeColors::alertInfo();
    case ToastType::warn:
      return DeclarativeColors::alertWarning();
    case ToastType::done:
      return DeclarativeColors::alertSuccess();
    case ToastType::fail:
      return DeclarativeColors::alertError();
  }
  return DeclarativeColors::alertInfo();
}
