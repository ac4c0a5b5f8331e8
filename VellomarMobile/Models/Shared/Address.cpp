/*
 * Joins an address into one line of text and hashes it field by field.
 */
#include "VellomarMobile/Models/Shared/Address.h"

#include <string_view>

std::string Address::full() const {
  // The views point into this address's own strings, so no text is copied until it is appended.
  std::vector<std::string_view> parts(lines.begin(), lines.end());
  parts.insert(parts.end(), {suburb(), state, country});
  std::string text;
  for (std::string_view part : parts) {
    if (part.empty()) continue;
    // Empty parts never get here, so `text` is empty only before the first one: "", "Unit 2",
    // "Leeds" gives "Unit 2, Leeds".
    if (!text.empty()) text += ", ";
    text += part;
  }
  return text;
}

bool Address::isOthersEmpty() const {
  return phone.empty() && fax.empty() && url.empty();
}

std::size_t std::hash<Address>::operator()(const Address& address) const noexcept {
  std::size_t hash = 0;
  auto combine = [&hash](std::string_view text) {
    // Multiplying by 31 first makes the order of the fields count.
    hash = hash * 31 + std::hash<std::string_view>()(text);
  };
  for (const std::string* field :
       {&address.id, &address.name, &address.phone, &address.fax, &address.url, &address.street}) {
    combine(*field);
  }
  hash = hash * 31 + address.lines.size();
  for (const std::string& line : address.lines) combine(line);
  for (const std::string* field :
       {&address.city, &address.state, &address.country, &address.countryCode}) {
    combine(*field);
  }
  return hash;
}
