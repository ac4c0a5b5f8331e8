#include "VellomarMobile/Models/Contacts/ContactOption.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<ContactOption, std::string_view>, 8> rawValues = {{
    {ContactOption::none, "none"},
    {ContactOption::ask, "ask"},
    {ContactOption::phone, "phone"},
    {ContactOption::zoom, "zoom"},
    {ContactOption::sms, "sms"},
    {ContactOption::gmail, "gmail"},
    {ContactOption::outlook, "outlook"},
    {ContactOption::apple, "apple"},
}};

}  // namespace

std::string_view rawValue(ContactOption option) {
  for (const auto& [candidate, text] : rawValues) {
    if (candidate == option) return text;
  }
  return {};
}

std::optional<ContactOption> contactOption(std::string_view rawValue) {
  for (const auto& [option, text] : rawValues) {
    if (text == rawValue) return option;
  }
  return std::nullopt;
}
