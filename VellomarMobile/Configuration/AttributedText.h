#pragma once

#include "Platform/DeclarativeUI/Text.h"
#include "Platform/UI/NSAttributedString.h"

// Attributed text (from the attributed-string builder or the HTML converter)
// as a declarative text: one styled run per attribute run, keeping colours,
// fonts, kerning, strikethrough, underline and baseline offset. Lines are
// always single; paragraph styles, links, background colours and the other
// attributes are left out. Values of an unexpected type are skipped.
Text attributedText(const NSAttributedString& text);
