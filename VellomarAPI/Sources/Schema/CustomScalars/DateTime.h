#pragma once

#include <string>

namespace VellomarAPI {

// The schema's date-time scalar: text, passed through unchanged both ways.
// The app writes it as ISO-8601 in UTC with fractional seconds.
using DateTime = std::string;

}  // namespace VellomarAPI
