/*
 * Builds rows by wrapping: a row function assembles its content, `settingsRowInset` adds badge,
 * insets and minimum height, and `section` stacks the finished rows in a card. No state is held;
 * taps and switch changes go to the closure or binding the caller gave. Rules are not added
 * between rows, so callers place them in the list themselves.
 */
#include "VellomarMobile/Screens/Settings/SettingsRows.h"

#include <utility>

#include "VellomarMobile/Configuration/DeclarativeColors.h"
#include "VellomarMobile/Configuration/DeclarativeFonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Configuration/ViewStyling.h"
#include "VellomarMobile/Controls/SwiftUI/CircleIconView.h"
#include "VellomarMobile/Controls/SwiftUI/Line.h"
#include "VellomarMobile/Controls/SwiftUI/SectionTitleView.h"

namespace {

// The badge (if any) before the content, inset as every row is.
AnyView settingsRowInset(const std::optional<std::string>& icon, AnyView content,
                         std::optional<CGFloat> minHeight) {
  std::vector<AnyView> items;
  // No gap is reserved for a missing badge, so such a row's label starts at the inset.
  if (icon) items.push_back(CircleIconView(*icon));
  items.push_back(std::move(content));
  AnyView row = HStack({.spacing = Sizes::spacingXS}, std::move(items))
                    .padding(EdgeSet::horizontal(), Sizes::spacingM)
                    .padding(EdgeSet::vertical(), Sizes::spacingSS);
  // The frame goes around the padding, so the height includes the insets: with 10 above and below,
  // a minimum of 44 leaves 24 for the content.
  return minHeight ? row.frame({.minHeight = minHeight}) : row;
}

AnyView settingsRowTappable(const AnyView& view, std::function<void()> action) {
  // The shape makes the blank space of the `Spacer` take taps too, which it would not do by
  // itself.
  return view.contentShape(Rectangle()).onTapGesture(1, std::move(action));
}

}  // namespace

namespace SettingsRows {

// Colour and font set on the stack are only defaults for the rows; a colour set nearer, as on a
// link row's value and chevron, wins.
AnyView section(const std::string& title, std::vector<AnyView> rows) {
  AnyView card = cardView(VStack({.spacing = 0}, std::move(rows))
                              .foregroundColor(DeclarativeColors::textPrimary())
                              .font(DeclarativeFonts::settingsOptionTitle()));
  return VStack({.spacing = 0}, {SectionTitleView(title), card});
}

AnyView rule() {
  return Line().outlineBorder();
}

AnyView switchRow(std::optional<std::string> icon, const std::string& label, Binding<bool> isOn,
                  std::optional<CGFloat> minHeight) {
  return settingsRowInset(
      icon, Toggle(std::move(isOn), Text(label)).tint(DeclarativeColors::brandPrimary()),
      minHeight);
}

AnyView linkRow(std::optional<std::string> icon, const std::string& label,
                std::optional<std::string> value, std::function<void()> action, bool tapInContent,
                std::optional<CGFloat> minHeight) {
  std::vector<AnyView> items{Text(label), Spacer()};
  if (value) items.push_back(Text(*value).foregroundColor(DeclarativeColors::textSecondary()));
  items.push_back(AnyView(Image::systemName("chevron.forward"))
                      .foregroundColor(DeclarativeColors::disclosureIcon()));
  AnyView content = HStack(std::move(items));
  // The order of wrapping sets the tap area: the gesture goes on before the inset here, and after
  // it below.
  if (tapInContent) {
    return settingsRowInset(icon, settingsRowTappable(content, std::move(action)), minHeight);
  }
  return settingsRowTappable(settingsRowInset(icon, content, minHeight), std::move(action));
}

}  // namespace SettingsRows
