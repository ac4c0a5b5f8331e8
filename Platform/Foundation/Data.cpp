/*
 * Converts byte buffers to and from base64, reads them as UTF-8 text, and loads and stores them as
 * files. Base64 goes in groups of four characters for three bytes; the decoder's character values
 * are the encoder's alphabet positions, so the two must change together. Both file calls first
 * turn the URL into a local path, and one that is not a file URL throws before the disk is
 * touched.
 */
#include "Platform/Foundation/Data.h"

#include <cerrno>
#include <fstream>
#include <system_error>

#include "Platform/Foundation/FileManager.h"
#include "Platform/Foundation/String.h"
#include "Platform/Foundation/URL.h"

namespace {

constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The inverse of the alphabet: 'a' gives 26 and '/' gives 63. Any other character, '=' and line
// breaks included, gives -1, which fails the whole decode.
int base64Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

std::filesystem::path filePath(const URL& url, const char* what) {
  if (!url.isFileURL()) {
    throw std::filesystem::filesystem_error(what, std::filesystem::path(url.absoluteString()),
                                            std::make_error_code(std::errc::invalid_argument));
  }
  return std::filesystem::path(url.path());
}

}  // namespace

std::optional<Data> Data::fromBase64(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::vector<std::uint8_t> bytes;
  bytes.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    int values[4];
    int padding = 0;
    for (int j = 0; j < 4; ++j) {
      char c = text[i + static_cast<std::size_t>(j)];
      // Padding counts only in the last two places of the final group; elsewhere '=' goes on to be
      // refused.
      if (c == '=' && i + 4 == text.size() && j >= 2) {
        values[j] = 0;
        ++padding;
        continue;
      }
      if (padding > 0) return std::nullopt;  // data after padding
      values[j] = base64Value(c);
      if (values[j] < 0) return std::nullopt;
    }
    // "TWE=" gives 19, 22, 4, 0, so the group is 0x4D6100; with one padding character only 0x4D
    // and 0x61 are kept.
    std::uint32_t group =
        static_cast<std::uint32_t>(values[0] << 18 | values[1] << 12 | values[2] << 6 | values[3]);
    bytes.push_back(static_cast<std::uint8_t>(group >> 16));
    if (padding < 2) bytes.push_back(static_cast<std::uint8_t>(group >> 8));
    if (padding < 1) bytes.push_back(static_cast<std::uint8_t>(group));
  }
  return Data(std::move(bytes));
}

std::string Data::base64EncodedString() const {
  std::string text;
  text.reserve((bytes_.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes_.size(); i += 3) {
    std::size_t left = bytes_.size() - i;
    // Missing bytes stay zero in the group: a lone 0x4D gives indices 19 and 16, then padding,
    // "TQ==".
    std::uint32_t group = static_cast<std::uint32_t>(bytes_[i]) << 16;
    if (left > 1) group |= static_cast<std::uint32_t>(bytes_[i + 1]) << 8;
    if (left > 2) group |= bytes_[i + 2];
    text += alphabet[group >> 18 & 63];
    text += alphabet[group >> 12 & 63];
    text += left > 1 ? alphabet[group >> 6 & 63] : '=';
    text += left > 2 ? alphabet[group & 63] : '=';
  }
  return text;
}

std::optional<std::string> Data::utf8String() const {
  std::string text = stringValue();
  if (!isValidUTF8(text)) return std::nullopt;
  return text;
}

Data Data::contentsOf(const URL& url) {
  auto path = filePath(url, "Cannot read the file");
  std::error_code error;
  auto data = FileManager::readData(path, &error);
  if (!data) throw std::filesystem::filesystem_error("Cannot read the file", path, error);
  return std::move(*data);
}

void Data::write(const URL& url, WritingOptions options) const {
  auto path = filePath(url, "Cannot write the file");
  if (options == WritingOptions::atomic) {
    FileManager::writeAtomically(path, bytes_);
    return;
  }
  // Opening truncates the target, so the old bytes are gone before the new ones are written.
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes_.data()),
             static_cast<std::streamsize>(bytes_.size()));
  if (!file) {
    throw std::filesystem::filesystem_error("Cannot write the file", path,
                                            std::error_code(errno, std::generic_category()));
  }
}
