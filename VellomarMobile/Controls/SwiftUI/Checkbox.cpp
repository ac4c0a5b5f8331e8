#include "VellomarMobile/Controls/SwiftUI/Checkbox.h"

#include <utility>

#include "VellomarMobile/Configuration/DeclarativeColors.h"
#include "VellomarMobile/Configuration/Sizes.h"

namespace {

constexpr CGFloat checkmarkInset = 6;

}  // namespace

Checkbox::Checkbox(bool isChecked, Action action)
    : Checkbox(isChecked, DeclarativeColors::brandPrimary(), std::nullopt, std::move(action)) {}

Checkbox::Checkbox(bool isChecked, Color color, std::optional<Color> border, Action action)
    : isChecked(isChecked),
      color(color),
      border(border.value_or(color)),
      action(std::move(action)) {}

AnyView Checkbox::body() const {
  AnyView label = isChecked
                      ? Image::systemName("checkmark")
                            .resizable()
                            .foregroundColor(DeclarativeColors::textInverse())
                            .padding(checkmarkInset)
                            .frame(Sizes::spacingL, Sizes::spacingL)
                            .background(RoundedRectangle(Sizes::radiusS).foregroundColor(color))
                      : RoundedRectangle(Sizes::radiusS)
                            .strokeBorder(border, 1)
                            .frame(Sizes::spacingL, Sizes::spacingL);
  return Button([action = action, wished = !isChecked] { action(wished); }, label);
}

AnyView Checkbox_Previews::previews() {
  const auto nothing = [](bool) {};
  const Color& alert = DeclarativeColors::alertError();
  return VStack({HStack({Checkbox(true, nothing), Checkbox(false, nothing)}),
                 HStack({Checkbox(true, alert, std::nullopt, nothing),
                         Checkbox(false, alert, std::nullopt, nothing)}),
                 Checkbox(false, alert, DeclarativeColors::brandPrimary(), nothing)});
}
