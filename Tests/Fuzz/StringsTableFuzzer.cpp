// Reads any text as a strings table of the app's bundle, then fills each
// text as a format the way translated texts are filled. A table read from
// valid UTF-8 holds valid UTF-8 keys and texts. The reader reports bad
// lines on standard error: run with -close_fd_mask=2 (scripts/fuzz.sh).

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "Platform/Foundation/Bundle.h"
#include "Platform/Foundation/String.h"
#include "Tests/Fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text = fuzzsupport::text(data, size);
  const bool validText = isValidUTF8(text);
  std::map<std::string, std::string> table = Bundle::parseStringsTable(text, "Fuzz.strings");
  for (const auto& [key, value] : table) {
    if (validText) {
      fuzzsupport::check(isValidUTF8(key) && isValidUTF8(value),
                         "a table read from valid UTF-8 holds invalid UTF-8");
    }
    (void)stringWithFormat(value, {key, 42, 2.5});
  }
  return 0;
}
