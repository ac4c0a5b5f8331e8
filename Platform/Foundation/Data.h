#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class URL;

// A byte buffer. A value type.
class Data {
 public:
  Data() = default;
  explicit Data(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}
  Data(const void* bytes, std::size_t count)
      : bytes_(static_cast<const std::uint8_t*>(bytes),
               static_cast<const std::uint8_t*>(bytes) + count) {}
  // The UTF-8 bytes of a text (the platform's `Data(text.utf8)`).
  static Data fromString(std::string_view text) { return Data(text.data(), text.size()); }
  // None when the text is not base64.
  static std::optional<Data> fromBase64(std::string_view text);
  // The file's bytes; throws std::filesystem::filesystem_error.
  static Data contentsOf(const URL& url);

  std::size_t count() const { return bytes_.size(); }
  bool isEmpty() const { return bytes_.empty(); }
  const std::uint8_t* data() const { return bytes_.data(); }
  std::span<const std::uint8_t> bytes() const { return bytes_; }
  const std::vector<std::uint8_t>& vector() const { return bytes_; }
  void append(const Data& other) {
    bytes_.insert(bytes_.end(), other.bytes_.begin(), other.bytes_.end());
  }
  void append(std::string_view text) { bytes_.insert(bytes_.end(), text.begin(), text.end()); }

  // The bytes read as UTF-8 (the platform's `String(data:encoding: .utf8)`);
  // none when they are not valid UTF-8.
  std::optional<std::string> utf8String() const;
  // The bytes as they are, in a std::string.
  std::string stringValue() const { return std::string(bytes_.begin(), bytes_.end()); }
  std::string base64EncodedString() const;

  enum class WritingOptions { none, atomic };
  // Writes the bytes to a file URL; `atomic` writes a temporary file in the
  // same folder, flushes it to disk and renames it over the target, so that
  // a crash leaves either the old or the new file. Throws
  // std::filesystem::filesystem_error.
  void write(const URL& url, WritingOptions options = WritingOptions::atomic) const;

  friend bool operator==(const Data&, const Data&) = default;

 private:
  std::vector<std::uint8_t> bytes_;
};
