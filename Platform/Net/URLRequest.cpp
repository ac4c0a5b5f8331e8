/*
 * Reads and edits a request's header list. Changes go through setValue, which looks for an entry
 * of the same name in any case before it adds one, so the list does not hold a field twice.
 */
#include "Platform/Net/URLRequest.h"

#include <algorithm>
#include <cctype>

namespace {

bool sameName(std::string_view a, std::string_view b) {
  // The sizes are compared first because std::equal reads a.size() characters from b.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

std::optional<std::string> URLRequest::value(std::string_view forHTTPHeaderField) const {
  for (const auto& [name, value] : headerFields_) {
    if (sameName(name, forHTTPHeaderField)) return value;
  }
  return std::nullopt;
}

void URLRequest::setValue(std::optional<std::string> value, std::string_view forHTTPHeaderField) {
  auto field = std::find_if(headerFields_.begin(), headerFields_.end(), [&](const auto& entry) {
    return sameName(entry.first, forHTTPHeaderField);
  });
  // An empty string still counts as a value: it keeps the field, with empty content.
  if (!value) {
    if (field != headerFields_.end()) headerFields_.erase(field);
    return;
  }
  if (field != headerFields_.end()) {
    field->second = std::move(*value);
  } else {
    headerFields_.emplace_back(std::string(forHTTPHeaderField), std::move(*value));
  }
}

void URLRequest::addValue(std::string_view value, std::string_view toHTTPHeaderField) {
  // The parameter hides the method's name, hence this->. Adding "b" to "a" stores "a, b".
  auto existing = this->value(toHTTPHeaderField);
  setValue(existing ? *existing + ", " + std::string(value) : std::string(value),
           toHTTPHeaderField);
}
