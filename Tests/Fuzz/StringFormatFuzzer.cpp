// Fills any format with any values, as a translated text is filled: the
// format's placeholders may be any the substitution understands, and each
// value a text, an integer or a floating-point number, whatever placeholder
// takes it (the substitution documents every pairing as safe: a value of
// another kind is converted). Valid UTF-8 in gives valid UTF-8 out.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Foundation/String.h"
#include "Tests/Fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  std::vector<FormatArgument> arguments;
  bool validText = true;
  const std::size_t count = input.ConsumeIntegralInRange<std::size_t>(0, 6);
  for (std::size_t i = 0; i < count; ++i) {
    switch (input.ConsumeIntegralInRange<int>(0, 2)) {
      case 0: {
        std::string text = input.ConsumeRandomLengthString(64);
        validText = validText && isValidUTF8(text);
        arguments.emplace_back(text);
        break;
      }
      case 1:
        arguments.emplace_back(input.ConsumeIntegral<std::int64_t>());
        break;
      default:
        arguments.emplace_back(input.ConsumeFloatingPoint<double>());
        break;
    }
  }
  const std::string format = input.ConsumeRemainingBytesAsString();
  validText = validText && isValidUTF8(format);
  std::string result = stringWithFormat(format, arguments);
  if (validText) {
    fuzzsupport::check(isValidUTF8(result), "valid text formats to invalid UTF-8");
  }
  return 0;
}
