#pragma once

#include <optional>
#include <string>

#include "Platform/UI/NSAttributedString.h"

// Whole-text edits of an attributed text, as the label and text view
// configurators apply them; none counts as the empty text.
namespace AttributedTextEdits {

// The characters replaced by `text`; they take the first old character's
// attributes.
NSAttributedString replacingText(const std::optional<NSAttributedString>& current,
                                 const std::optional<std::string>& text);

// The attribute removed, then (when given) set over the whole text.
NSAttributedString settingAttribute(const std::optional<NSAttributedString>& current,
                                    NSAttributedString::Key key,
                                    const std::optional<NSAttributedString::Value>& value);

}  // namespace AttributedTextEdits
