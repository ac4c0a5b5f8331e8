#include "VellomarMobile/Models/User/WireValueCoding.h"

#include "Platform/Foundation/Coding.h"

namespace wire_value_coding {

void encode(Encoder& encoder, std::string_view wireValue) {
  encoder.encode(std::string(wireValue));
}

std::string decode(const Decoder& decoder) {
  return decoder.decode<std::string>();
}

void failInvalid(const Decoder& decoder, std::string_view typeName) {
  throw decoder.dataCorrupted("Cannot initialize " + std::string(typeName) +
                              " from an invalid value.");
}

}  // namespace wire_value_coding
