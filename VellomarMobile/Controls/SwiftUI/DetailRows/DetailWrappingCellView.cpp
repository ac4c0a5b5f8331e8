/*
 * Shows a value beside its title and moves it below when three lines cannot hold it. The decision
 * takes two passes: the text is first laid out limited and, hidden behind it, unlimited; once both
 * sizes are known the comparison goes through a callback into the row's truncation state, and a
 * change there has the row's body evaluated again with the value in its other place.
 */
#include "VellomarMobile/Controls/SwiftUI/DetailRows/DetailWrappingCellView.h"

#include "VellomarMobile/Configuration/DeclarativeColors.h"
#include "VellomarMobile/Configuration/DeclarativeFonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Configuration/ViewStyling.h"
#include "VellomarMobile/Controls/SwiftUI/DetailRows/DetailItemCellView.h"
#include "VellomarMobile/Controls/SwiftUI/ViewExtensions.h"

AnyView TruncatingTextView::body() const {
  // The sizes are kept, not shown: the text is not evaluated again when
  // one comes in, only told.
  const std::shared_ptr<MeasuredSizes> sizes = sizes_.get();
  const auto report = [sizes, update = updateTruncated] {
    // Not before both are measured: one alone would tell a cut that the
    // other's size then takes back, and the row would be laid out twice.
    if (!sizes->intrinsic || !sizes->truncated) return;
    // A value of five lines measures three lines high in `truncated` and five in `intrinsic`, so
    // the heights differ and the owner gets true; a value of two lines gives equal sizes and
    // false.
    const CGSize a = *sizes->intrinsic, b = *sizes->truncated;
    if (update) update(a.width != b.width || a.height != b.height);
  };
  AnyView unlimited =
      readSize(text.fixedSize(false, true).hidden(), [sizes, report](const CGSize& size) {
        sizes->intrinsic = size;
        report();
      });
  // The unlimited copy goes in as a background because a background is offered the size of the
  // view before it, here the same width, and does not enlarge the row.
  return readSize(text.lineLimit(lineLimit),
                  [sizes, report](const CGSize& size) {
                    sizes->truncated = size;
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
  // Read once for the whole body, so the two places agree: a non-empty value shows either in
  // `side` or in `below`, not in both.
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
  // The frame stretches the text to the full width before the tap area is added, so a tap to the
  // right of a short last line counts too.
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
