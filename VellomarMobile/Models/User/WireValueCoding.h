#pragma once

#include <string>
#include <string_view>

#include "Platform/Foundation/CodingKey.h"
#include "Platform/GraphQL/GraphQLEnum.h"

namespace wire_value_coding {
void encode(Encoder& encoder, std::string_view wireValue);
std::string decode(const Decoder& decoder);
[[noreturn]] void failInvalid(const Decoder& decoder, std::string_view typeName);
}  // namespace wire_value_coding

// The coded form of a schema enum held in a record: its wire value as a JSON
// string ("CORPORATE"). Reading compares exactly, so any other text, the
// wire value in another letter case included, fails with dataCorrupted.
//
// A schema enum takes this form with
//   template <> struct Coding<VellomarAPI::OrganizationRole>
//       : WireValueCoding<VellomarAPI::OrganizationRole> {};
template <EnumType E>
struct WireValueCoding {
  static void encode(Encoder& encoder, E value) {
    wire_value_coding::encode(encoder, rawValue(value));
  }
  static E decode(const Decoder& decoder) {
    if (auto value = fromRawValue<E>(wire_value_coding::decode(decoder))) return *value;
    wire_value_coding::failInvalid(decoder, EnumTraits<E>::name);
  }
};
