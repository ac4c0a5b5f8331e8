#pragma once

#include <string>

#include "Platform/Foundation/Coding.h"
#include "Platform/GraphQL/GraphQLEnum.h"

// The coded form of a schema enum held in a record: its wire value as a JSON
// string ("CORPORATE"). Reading compares exactly, so any other text, the
// wire value in another letter case included, fails with dataCorrupted.
//
// A schema enum takes this form with
//   template <> struct Coding<VellomarAPI::OrganizationRole>
//       : WireValueCoding<VellomarAPI::OrganizationRole> {};
template <EnumType E>
struct WireValueCoding {
  static void encode(Encoder& encoder, E value) { encoder.encode(std::string(rawValue(value))); }
  static E decode(const Decoder& decoder) {
    auto text = decoder.decode<std::string>();
    if (auto value = fromRawValue<E>(text)) return *value;
    throw decoder.dataCorrupted("Cannot initialize " + std::string(EnumTraits<E>::name) +
                                " from an invalid value.");
  }
};
