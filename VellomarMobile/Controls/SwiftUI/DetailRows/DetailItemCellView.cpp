/*
 * Builds four kinds of labelled rows from shared pieces. A body makes its title and value, insets
 * their stack and returns it in a group beside the rule, which stays outside the padding and so
 * spans the full width. Taps go through one helper that ignores empty values; where it sits in the
 * chain decides how much of the row reacts. The rows hold no state, so what they show follows from
 * their fields.
 */
#include "VellomarMobile/Controls/SwiftUI/DetailRows/DetailItemCellView.h"

#include "VellomarMobile/Configuration/DeclarativeColors.h"
#include "VellomarMobile/Configuration/DeclarativeFonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Configuration/ViewStyling.h"
#include "VellomarMobile/Controls/SwiftUI/Line.h"
#include "VellomarMobile/Foundation/Translatable.h"

namespace DetailRowParts {

AnyView bottomRule(bool isHideBottomLine) {
  return removeWhen(AnyView(Line()).foregroundColor(DeclarativeColors::borderOutline()),
                    isHideBottomLine);
}

AnyView padded(const AnyView& row) {
  return row.padding(EdgeSet::horizontal(), Sizes::spacingM)
      .padding(EdgeSet::vertical(), Sizes::spacingS);
}

AnyView tappable(const AnyView& view, const std::string& content,
                 const std::function<void()>& action) {
  // The content shape makes gaps such as a spacer react too; without it a tap would count just on
  // the drawn parts. Text and action are captured by value because the closure runs after this
  // call, when the references may be gone. An empty action is skipped, since calling an empty
  // std::function throws.
  return view.contentShape(Rectangle()).onTapGesture(1, [content, action] {
    if (!content.empty() && action) action();
  });
}

}  // namespace DetailRowParts

namespace {

// The value, or the placeholder when it is empty, in the entry font.
AnyView detailRowValue(const std::string& content, const std::string& placeholder,
                       const Color& valueColor) {
  const bool hasValue = !content.empty();
  // The placeholder keeps the secondary colour whatever `valueColor` is, so in an active row it
  // does not look like something to tap.
  return AnyView(Text(hasValue ? content : placeholder))
      .font(DeclarativeFonts::textEntry())
      .foregroundColor(hasValue ? valueColor : DeclarativeColors::textSecondary())
      .lineLimit(hasValue ? 3 : 2);
}

AnyView detailRowTitle(const std::string& title, int lines) {
  return AnyView(Text(title)).lineLimit(lines).font(DeclarativeFonts::cardTitle());
}

}  // namespace

AnyView DetailItemCellView::body() const {
  return Group({DetailRowParts::padded(HStack(
                    {.spacing = Sizes::spacingXS},
                    {detailRowTitle(title, 1), Spacer(),
                     detailRowValue(content, placeholder, DeclarativeColors::textSecondary())})),
                DetailRowParts::bottomRule(isHideBottomLine)});
}

AnyView DetailTextCellView::body() const {
  // The match is on the localised text, so the caller has to pass the string of this same key, in
  // the same language, for the title to get three lines.
  const bool isViewLink = content == Translatable::localized("detailcellview-view-title");
  std::vector<AnyView> row{
      detailRowTitle(title, isViewLink ? 3 : 1), Spacer(),
      detailRowValue(content, placeholder, DeclarativeColors::textSecondary())};
  if (!content.empty()) {
    row.push_back(AnyView(Image::systemName("chevron.forward"))
                      .foregroundColor(DeclarativeColors::disclosureIcon()));
  }
  // Padding goes on before the tap area, so the insets react as well; the other way round they
  // would not.
  return Group({DetailRowParts::tappable(
                    DetailRowParts::padded(HStack({.spacing = Sizes::spacingXS}, std::move(row))),
                    content, tapOpenDetail),
                DetailRowParts::bottomRule(isHideBottomLine)});
}

AnyView DetailActiveCellView::body() const {
  AnyView value = detailRowValue(content, placeholder, DeclarativeColors::textActionPrimary());
  // The gesture wraps the value alone: the title, the spacer and the insets do not react in this
  // row.
  if (!content.empty()) value = DetailRowParts::tappable(value, content, tapOpenDetail);
  return Group({DetailRowParts::padded(HStack({.spacing = Sizes::spacingXS},
                                              {detailRowTitle(title, 1), Spacer(), value})),
                DetailRowParts::bottomRule(isHideBottomLine)});
}

AnyView DetailCustomFieldCellView::body() const {
  // The vertical fixed size gives the text its full height at the offered width, so a long value
  // wraps instead of being cut.
  AnyView value = DetailRowParts::tappable(
      removeWhen(AnyView(Text(content))
                     .font(DeclarativeFonts::textEntry())
                     .foregroundColor(isURL ? DeclarativeColors::textActionPrimary()
                                            : DeclarativeColors::textSecondary())
                     .fixedSize(false, true),
                 content.empty()),
      content, tapOpenDetail);
  // With an empty value the title stands alone, so the spacing goes to 0 and leaves no gap under
  // it.
  AnyView texts = VStack({.alignment = HorizontalAlignment::leading,
                          .spacing = content.empty() ? 0 : Sizes::spacingXS},
                         {AnyView(Text(title))
                              .font(DeclarativeFonts::cardTitle())
                              .foregroundColor(DeclarativeColors::textPrimary())
                              .fixedSize(false, true),
                          value});
  // The texts keep to the leading edge of the full width.
  return Group({DetailRowParts::padded(
                    texts.frame({.maxWidth = infinity, .alignment = Alignment::leading()})),
                DetailRowParts::bottomRule(isHideBottomLine)});
}
