#include "Platform/Foundation/JSONCoding.h"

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

JSON JSONDecoder::parse(std::string_view text) {
  try {
    return JSON::parse(text);
  } catch (const JSON::parse_error& error) {
    throw DecodingError(DecodingError::Kind::dataCorrupted, {},
                        std::string("The given data was not valid JSON. ") + error.what());
  }
}
