#pragma once

// How the look-up-as-you-type fields wait for the user: a typed text is used
// once it has rested for `defaultInterval` seconds, and it only counts as a
// search term when it has more than `defaultMinSearchLength` characters.
namespace Debounce {

inline constexpr double defaultInterval = 0.5;
inline constexpr long defaultMinSearchLength = 2;

}  // namespace Debounce
