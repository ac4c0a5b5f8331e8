#pragma once

#include <optional>
#include <string_view>

#include "Platform/Foundation/JSONCoding.h"

// A field kept out of a record's coded form: never written (not even its
// key), and absent after reading whatever the coded form holds under its key.
// A record lists it among its coding keys like any other field.
template <typename Value>
struct CodableIgnore {
  std::optional<Value> wrappedValue;

  friend bool operator==(const CodableIgnore&, const CodableIgnore&) = default;
};

template <typename Value>
struct Coding<CodableIgnore<Value>> {
  // On its own: writes nothing, reads nothing.
  static void encode(Encoder&, const CodableIgnore<Value>&) {}
  static CodableIgnore<Value> decode(const Decoder&) { return {}; }
  // Under a key: no key is written, and the key is never looked up.
  static void encode(KeyedEncodingContainer&, std::string_view, const CodableIgnore<Value>&) {}
  static CodableIgnore<Value> decode(const KeyedDecodingContainer&, std::string_view) { return {}; }
};

// A new JSON encoder that writes dates as ISO 8601 internet date-times in
// UTC without fractions ("2024-03-01T09:30:00Z"); every other setting is the
// default. Each call gives an independent encoder.
JSONEncoder standardJSONEncoder();
