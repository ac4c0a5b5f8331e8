#pragma once

#include <optional>
#include <string_view>

#include "Platform/UI/UIColor.h"

// The colour of a "#RRGGBB" or "#RRGGBBAA" text, in either letter case; an
// opaque colour when the alpha is left out. Anything else (a colour name,
// three or four digits, no "#") gives none. Within the eight characters the
// leading hex digits count, so "#12345z" reads as 0x12345 and "#zzzzzz" as
// nothing.
std::optional<UIColor> colorFromHex(std::string_view text);
