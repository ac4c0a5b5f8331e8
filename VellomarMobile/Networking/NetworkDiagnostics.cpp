/*
 * Writes the transport's diagnostic lines one at a time and builds the masked URL text that goes
 * into them, alone or within a response's description.
 */
#include "VellomarMobile/Networking/NetworkDiagnostics.h"

#include <iostream>
#include <mutex>
#include <optional>
#include <vector>

#include "Platform/Foundation/URLComponents.h"

void printNetworkDiagnostic(std::string_view line) {
  static std::mutex mutex;
  std::lock_guard lock(mutex);
  std::cout << line << std::endl;
}

std::string diagnosticText(const URL& url) {
  URLComponents components = URLComponents::fromURL(url);
  components.setUser(std::nullopt);
  components.setPassword(std::nullopt);
  components.setPercentEncodedFragment(std::nullopt);
  if (auto items = components.percentEncodedQueryItems()) {
    std::string query;
    for (const URLQueryItem& item : *items) {
      if (!query.empty()) query += "&";
      query += item.name + "=***";
    }
    components.setPercentEncodedQuery(query);
  }
  return components.string().value_or("(unprintable URL)");
}

std::string diagnosticDescription(const URLResponse& response) {
  // Works on a copy of the platform's text, in which the first occurrence of the URL exactly as
  // written is swapped for its masked form.
  std::string text = response.debugDescription();
  if (const std::optional<URL>& url = response.url()) {
    const std::string& written = url->absoluteString();
    if (auto at = text.find(written); at != std::string::npos) {
      text.replace(at, written.size(), diagnosticText(*url));
    }
  }
  return text;
}
