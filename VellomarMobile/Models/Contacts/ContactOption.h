#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Platform/Foundation/Coding.h"

// The app the user prefers for calls, text messages and e-mail, or to be
// asked each time. Each option's raw value is its name.
enum class ContactOption { none, ask, phone, zoom, sms, gmail, outlook, apple };

std::string_view rawValue(ContactOption option);
// The option whose raw value is the text; none for any other text.
std::optional<ContactOption> contactOption(std::string_view rawValue);

// Coded as its raw value; an unknown text fails to decode.
template <>
struct Coding<ContactOption> {
  static void encode(Encoder& encoder, ContactOption value) {
    encoder.encode(std::string(rawValue(value)));
  }
  static ContactOption decode(const Decoder& decoder) {
    auto text = decoder.decode<std::string>();
    if (auto option = contactOption(text)) return *option;
    throw decoder.dataCorrupted("Cannot initialize ContactOption from an invalid value.");
  }
};
