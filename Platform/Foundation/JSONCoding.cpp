#include "Platform/Foundation/JSONCoding.h"

#include <optional>

std::string JSONEncoder::dump(const JSON& json) const {
  int indent = (outputFormatting & OutputFormatting::prettyPrinted) != 0 ? 2 : -1;
  auto errors = JSON::error_handler_t::replace;
  if ((outputFormatting & OutputFormatting::sortedKeys) != 0) {
    // nlohmann::json keeps its members sorted.
    return nlohmann::json::parse(json.dump(-1, ' ', false, errors))
        .dump(indent, ' ', false, errors);
  }
  return json.dump(indent, ' ', false, errors);
}

namespace {

// The byte at which arrays and objects in the text nest deeper than the cap
// (brackets inside strings do not count), if they do.
std::optional<std::size_t> jsonDecoderTooDeepAt(std::string_view text) {
  std::size_t depth = 0;
  for (std::size_t index = 0; index < text.size(); ++index) {
    const char character = text[index];
    if (character == '"') {
      // To the quote that ends the string: one not escaped by an odd run of
      // backslashes. Most of a JSON text is strings, skipped a quote at a time.
      for (;;) {
        const std::size_t quote = text.find('"', index + 1);
        if (quote == std::string_view::npos) return std::nullopt;
        std::size_t backslashes = 0;
        while (text[quote - 1 - backslashes] == '\\') ++backslashes;
        index = quote;
        if (backslashes % 2 == 0) break;
      }
    } else if (character == '[' || character == '{') {
      if (++depth > JSONDecoder::maximumDepth) return index;
    } else if ((character == ']' || character == '}') && depth > 0) {
      --depth;
    }
  }
  return std::nullopt;
}

// The library's message without the text it last read, which may be part of
// a secret (a token cut off inside its string).
std::string jsonDecoderDescribe(const nlohmann::json::parse_error& error) {
  std::string_view message = error.what();
  auto lastRead = message.find("; last read: ");
  if (lastRead != std::string_view::npos) message = message.substr(0, lastRead);
  return std::string(message);
}

template <class Value>
Value jsonDecoderParse(std::string_view text) {
  const std::string invalid = "The given data was not valid JSON. ";
  if (auto byte = jsonDecoderTooDeepAt(text)) {
    throw DecodingError::dataCorrupted({}, invalid + "Arrays and objects nest deeper than " +
                                               std::to_string(JSONDecoder::maximumDepth) +
                                               " levels at byte " + std::to_string(*byte + 1) +
                                               ".");
  }
  try {
    return Value::parse(text);
  } catch (const nlohmann::json::parse_error& error) {
    throw DecodingError::dataCorrupted({}, invalid + jsonDecoderDescribe(error));
  } catch (const nlohmann::json::out_of_range&) {
    throw DecodingError::dataCorrupted({}, invalid + "A number is out of range.");
  } catch (const nlohmann::json::exception&) {
    throw DecodingError::dataCorrupted({}, "The given data was not valid JSON.");
  }
}

}  // namespace

JSON JSONDecoder::parse(std::string_view text) {
  return jsonDecoderParse<JSON>(text);
}

nlohmann::json JSONDecoder::parseUnordered(std::string_view text) {
  return jsonDecoderParse<nlohmann::json>(text);
}
