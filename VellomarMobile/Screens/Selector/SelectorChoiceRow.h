#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Platform/DeclarativeUI/DeclarativeUI.h"

// The look the choice lists of the selector sheet share (reminders, call and
// mail apps, document types, priorities): one row per value, the value's
// text on the left, a mark on the right, a rule under every row.
namespace SelectorChoiceRow {

// The mark of the current value: the check icon in the inverse text colour
// on a brand-coloured square with rounded corners, at the icon's own size.
AnyView checkMark();
// The mark of every other value: a 24-point circle outlined in the outline
// colour.
AnyView emptyMark();

// One row, a button that runs `action`: `leading` (an icon, when given),
// the text (shown as it stands, 16 points above and below it), a spacer and
// the mark, 16 points in from both sides, over a full-width rule.
AnyView row(const std::optional<AnyView>& leading, const std::string& text, const AnyView& mark,
            std::function<void()> action);

}  // namespace SelectorChoiceRow
