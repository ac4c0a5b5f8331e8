#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Platform/DeclarativeUI/DeclarativeUI.h"

// The parts the settings screens are made of: a titled card of rows, each
// row inset 16 points at the sides and 10 above and below, led by an
// optional round icon badge; rows are parted by 1-point rules in the
// outline colour. Texts are shown as given (callers localise them).
namespace SettingsRows {

// The section title over the card of the rows, which take the primary text
// colour and the settings option font.
AnyView section(const std::string& title, std::vector<AnyView> rows);

// A rule between rows.
AnyView rule();

// A switch labelled `label`, tinted in the brand colour while on. A row is
// at least `minHeight` high when one is given.
AnyView switchRow(std::optional<std::string> icon, const std::string& label, Binding<bool> isOn,
                  std::optional<CGFloat> minHeight = std::nullopt);

// The label, then (after the blank space) the value in the secondary text
// colour and a disclosure chevron. With `tapInContent` a tap on the label,
// the blank space, the value or the chevron runs `action` (not the icon or
// the insets); otherwise a tap anywhere in the inset row does.
AnyView linkRow(std::optional<std::string> icon, const std::string& label,
                std::optional<std::string> value, std::function<void()> action,
                bool tapInContent = false, std::optional<CGFloat> minHeight = std::nullopt);

}  // namespace SettingsRows
