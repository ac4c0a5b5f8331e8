#pragma once

#include <string>
#include <string_view>

// The text with every HTTP Authorization header taken out, so that error
// descriptions that carry a request's headers never put a token into a log
// or a monitoring event. Both forms are found, the name in any letter case:
//   a header line, "Authorization: Bearer abc" (to the end of its line), and
//   a quoted entry of a header list, "Authorization": "Bearer abc" (with its
//   comma), as a printed dictionary or JSON shows it.
// Other mentions of the word stay.
std::string removingAuthorizationHeaders(std::string_view text);
