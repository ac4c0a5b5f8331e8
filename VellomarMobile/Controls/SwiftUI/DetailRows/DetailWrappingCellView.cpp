#include "VellomarMobile/Controls/SwiftUI/DetailRows/DetailWrappingCellView.h"

#include "VellomarMobile/Configuration/DeclarativeColors.h"
#include "VellomarMobile/Configuration/DeclarativeFonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Configuration/ViewStyling.h"
#include "VellomarMobile/Controls/SwiftUI/DetailRows/DetailItemCellView.h"
#include "VellomarMobile/Controls/SwiftUI/ViewExtensions.h"

AnyView TruncatingTextView::body() const {
  const auto report = [intrinsic = intrinsicSize_, truncated = truncatedSize_,
                       update = updateTruncated] {
    const CGSize a = intrinsic.get(), b = truncated.get();
    // Not before both are measured: one alone would tell a cut that the
    // other's size then takes back, and the row would be laid out twice.
    if (a.width < 0 || b.width < 0) return;
    if (update) update(a.width != b.width || a.height != b.height);
  };
  AnyView unlimited = readSize(text.fixedSize(false, true).hidden(),
                               [intrinsic = intrinsicSize_, report](const CGSize& size) {
                                 intrinsic.set(size);
                                 report();
                               });
  return readSize(text.lineLimit(lineLimit),
                  [truncated = truncatedSize_, report](const CGSize& size) {
                    truncated.set(size);
                    report();
                  })
      .background(unlimited);
}

AnyView DetailWrappingCellView::textView() const {
  return AnyView(Text(content))
      .font(DeclarativeFonts::textEntry())
      .foregroundColor(isActiveText ? DeclarativeColors::textActionPrimary()
                                    : DeclarativeColors::textSecondary());
}

AnyView DetailWrappingCellView::body() const {
  const bool truncated = isTruncated_.get();
  AnyView side;
  if (!content.empty()) {
    side = removeWhen(
        DetailRowParts::tappable(
            AnyView(TruncatingTextView(textView(),
                                       [flag = isTruncated_](bool value) { flag.set(value); }))
                .multilineTextAlignment(TextAlignment::trailing),
            content, tapOpenDetail),
        truncated);
  } else {
    side = AnyView(Text(placeholder))
               .font(DeclarativeFonts::textEntry())
               .foregroundColor(DeclarativeColors::textSecondary())
               .lineLimit(2);
  }
  AnyView below =
      removeWhen(DetailRowParts::tappable(
                     textView().frame(
                         {.minWidth = 0, .maxWidth = infinity, .alignment = Alignment::leading()}),
                     content, tapOpenDetail),
                 !truncated);
  AnyView stack = VStack(
      {.spacing = truncated ? Sizes::spacingS : 0},
      {HStack(
           {.spacing = Sizes::spacingXS},
           {AnyView(Text(title)).font(DeclarativeFonts::cardTitle()).lineLimit(1), Spacer(), side}),
       below});
  return Group({DetailRowParts::padded(stack), DetailRowParts::bottomRule(isHideBottomLine)});
}
