// Puts a file (or a folder) of any name, text or not, in a folder of its
// own and takes it as the document picker lists it and the add-document
// form checks it: its URL keeps the path's bytes and gives back its name,
// the name to show is UTF-8, the picker's type filter and the form's size
// and type checks answer as the name and size say, and none of it ends the
// app.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "Platform/Foundation/String.h"
#include "Platform/Foundation/URL.h"
#include "Platform/Foundation/UTType.h"
#include "Tests/Fuzz/FuzzSupport.h"
#include "VellomarMobile/Controllers/AppConfiguration.h"
#include "VellomarMobile/Screens/Details/Documents/AddDocumentViewModel.h"

namespace {

// The text after the name's last ".", as the form reads a type.
std::string extensionOf(const std::string& name) {
  const std::size_t dot = name.rfind('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == name.size()) return {};
  return name.substr(dot + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const bool folder = input.ConsumeBool();
  const auto bytes = input.ConsumeIntegralInRange<std::size_t>(0, 64);
  std::string name = input.ConsumeRemainingBytesAsString();
  // A file system's name: no separator, no NUL, not empty, not "." or "..",
  // and short enough for one.
  std::replace(name.begin(), name.end(), '/', '_');
  std::replace(name.begin(), name.end(), '\0', '_');
  if (name.size() > 200) name.resize(200);
  if (name.empty() || name == "." || name == "..") return 0;

  const std::filesystem::path place = fuzzsupport::scratchFolder() / "picked";
  std::error_code ignored;
  std::filesystem::remove_all(place, ignored);
  std::filesystem::create_directories(place);
  const std::string path = (place / name).string();
  if (folder) {
    std::filesystem::create_directory(path, ignored);
  } else {
    std::ofstream(path, std::ios::binary) << std::string(bytes, 'x');
  }

  const URL url = URL::fileURLWithPath(path, folder);
  fuzzsupport::check(url.isFileURL(), "a file's URL is not a file URL");
  fuzzsupport::check(url.path() == path, "a file's URL has another path");
  fuzzsupport::check(url.lastPathComponent() == name, "a file's URL has another name");
  fuzzsupport::check(isValidUTF8(url.absoluteString()), "a file's URL text is not UTF-8");
  const auto reread = URL::fromString(url.absoluteString());
  fuzzsupport::check(reread && reread->path() == path, "a file's URL text reads another path");
  fuzzsupport::check(isValidUTF8(stringDecodingUTF8(url.lastPathComponent())),
                     "a file's name to show is not UTF-8");

  (void)UTType::data().matchesFileName(name);
  (void)UTType::pdf().matchesFileName(name);
  (void)UTType::image().matchesFileName(name);

  std::string failure;
  const bool validSize = AddDocumentViewModel::validSizeForLocalFilePath(url, &failure);
  fuzzsupport::check(validSize == !folder, "a file's size check answers for another file");
  const auto& supported = AppConfiguration::listSupportedFileTypes();
  const std::string extension = extensionOf(name);
  const bool expectedType = !extension.empty() && std::find(supported.begin(), supported.end(),
                                                            extension) != supported.end();
  fuzzsupport::check(AddDocumentViewModel::validTypeForLocalFilePath(url) == expectedType,
                     "a file's type check answers for another name");
  std::filesystem::remove_all(place, ignored);
  return 0;
}
