#pragma once

#include <string_view>

#include "Platform/Foundation/URL.h"

// Opening what a record's data holds, for the cards. Links from record data
// open only over http or https: anything else (a script, a file, another
// app's scheme) is ignored, and nothing is reported either way.
namespace DetailLinks {

// The last web link the text holds, when it is an http or https address.
void openLink(std::string_view text);
// The URL, when it is an http or https address.
void openWebURL(const URL& url);

}  // namespace DetailLinks
