#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Platform/Foundation/Coding.h"
#include "Platform/Foundation/Data.h"

// Writes a codable value as JSON text (see Coding.h for how a record takes
// part). A plain value type: copies are independent encoders.
//
// Object members come out in the order they were written (field order for
// records); slashes are never escaped; invalid UTF-8 in a text is replaced.
class JSONEncoder {
 public:
  using DateEncodingStrategy = ::DateEncodingStrategy;
  struct OutputFormatting {
    static constexpr std::uint32_t prettyPrinted = 1u << 0;
    static constexpr std::uint32_t sortedKeys = 1u << 1;
    static constexpr std::uint32_t withoutEscapingSlashes = 1u << 2;
  };

  DateEncodingStrategy dateEncodingStrategy = DateEncodingStrategy::deferredToDate();
  std::uint32_t outputFormatting = 0;

  template <typename T>
  JSON encodeToJSON(const T& value) const {
    JSON root;
    Encoder encoder(root, dateEncodingStrategy);
    encoder.encode(value);
    return root;
  }
  template <typename T>
  std::string encodeToString(const T& value) const {
    return dump(encodeToJSON(value));
  }
  // Throws EncodingError.
  template <typename T>
  Data encode(const T& value) const {
    return Data::fromString(encodeToString(value));
  }

 private:
  std::string dump(const JSON& json) const;
};

// Reads a codable value from JSON text. A plain value type.
//
// Text that is not JSON fails with dataCorrupted ("The given data was not
// valid JSON."); keys that the type does not read are ignored.
class JSONDecoder {
 public:
  using DateDecodingStrategy = ::DateDecodingStrategy;

  DateDecodingStrategy dateDecodingStrategy = DateDecodingStrategy::deferredToDate();

  // Throws DecodingError.
  template <typename T>
  T decode(const Data& data) const {
    return decodeFromJSON<T>(
        parse(std::string_view(reinterpret_cast<const char*>(data.data()), data.count())));
  }
  template <typename T>
  T decode(std::string_view text) const {
    return decodeFromJSON<T>(parse(text));
  }
  template <typename T>
  T decodeFromJSON(const JSON& json) const {
    Decoder decoder(json, dateDecodingStrategy);
    return decoder.decode<T>();
  }

  // The JSON value of the text; throws DecodingError (dataCorrupted) for
  // text that is not JSON, a number out of range or arrays and objects
  // nested deeper than `maximumDepth`. The error names where the text went
  // wrong, never what it holds. Every reader of JSON text goes through here,
  // so that nothing else walks a value deeper than the cap.
  static JSON parse(std::string_view text);
  // The same for the library's unordered value (GraphQL answers).
  static nlohmann::json parseUnordered(std::string_view text);

  static constexpr std::size_t maximumDepth = maximumJSONDepth;
};
