#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

// Keyed coding of records to and from JSON, in the platform's shape: a type
// writes itself to an `Encoder` and reads itself from a `Decoder` through
// keyed containers, and the JSON coders (JSONCoding.h) drive them.
//
// This header is what a record's header includes: it declares how a type
// takes part, without the coders or the JSON library. Sources that write or
// read records include Coding.h (or JSONCoding.h).
//
// A record takes part in one of three ways:
//
// 1. It lists its coding keys in field order; optional fields are written
//    only when present and read back as absent when missing or null, every
//    other key is required:
//
//      struct Status {
//        std::string name;
//        std::optional<bool> isActive;
//        static auto codingKeys() {
//          return std::tuple{CodingKey{"name", &Status::name},
//                            CodingKey{"isActive", &Status::isActive}};
//        }
//      };
//
// 2. It writes and reads itself (the record must then be built whole by
//    `decode`, so nothing half-filled ever exists), declared in its header
//    and defined in its source, which includes Coding.h:
//
//      void encode(Encoder& encoder) const;
//      static Status decode(const Decoder& decoder);
//
//      void Status::encode(Encoder& encoder) const {
//        auto container = encoder.container();
//        container.encode(name, "name");
//        container.encodeIfPresent(isActive, "isActive");
//      }
//      Status Status::decode(const Decoder& decoder) {
//        auto container = decoder.container();
//        return Status{container.decode<std::string>("name"),
//                      container.decodeIfPresent<bool>("isActive")};
//      }
//
// 3. Any type (an enum, a type of another library) gets a specialisation
//    `template <> struct Coding<T> { static void encode(Encoder&, const T&);
//    static T decode(const Decoder&); };`, its members likewise defined in
//    a source. A specialisation may also take
//    over how a value is written under a key and read from a key:
//    `static void encode(KeyedEncodingContainer&, std::string_view key,
//    const T&)` and `static T decode(const KeyedDecodingContainer&,
//    std::string_view key)`.
//
// Failures are thrown: DecodingError names the kind and the coding path of
// the first faulty value ("data[2].firstName") and what was expected, never
// the value itself (it may be a token or an address); EncodingError likewise.

using JSON = nlohmann::ordered_json;

class Encoder;
class Decoder;
class KeyedEncodingContainer;
class KeyedDecodingContainer;

// Specialise to code a type that cannot code itself (see above).
template <typename T, typename Enable = void>
struct Coding {};

// One coding key of a record: the key text and the field it codes.
template <typename Owner, typename Member>
struct CodingKey {
  std::string_view name;
  Member Owner::*member;

  constexpr CodingKey(std::string_view keyName, Member Owner::*field)
      : name(keyName), member(field) {}
};
