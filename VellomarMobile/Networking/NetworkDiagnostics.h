#pragma once

#include <string>
#include <string_view>

#include "Platform/Foundation/URL.h"
#include "Platform/Net/URLResponse.h"

// The transport's diagnostic lines: plain lines on standard output, not log
// entries. A URL in them is written by `diagnosticText`, with the value of
// every query parameter masked and any user name or password left out, so a
// line never shows the e-mail address of a sign-in link, a password or a
// token. Request bodies are never printed.

// Writes one line (thread-safe: lines never interleave).
void printNetworkDiagnostic(std::string_view line);

// The URL for a diagnostic line: scheme, host, port and path as they are,
// each query parameter as its name and "=***", no fragment.
std::string diagnosticText(const URL& url);

// The platform's debug description of a response (URL, status code and
// header fields) with its URL written by `diagnosticText`.
std::string diagnosticDescription(const URLResponse& response);
