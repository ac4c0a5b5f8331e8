#pragma once

#include <memory>
#include <optional>
#include <string>

// The pasteboard that copy, cut and paste go through. `general()` is the
// system-wide one: an in-memory board until a host with a desktop clipboard
// puts its own in (`setGeneral`). Main thread only.
class UIPasteboard {
 public:
  virtual ~UIPasteboard() = default;

  static const std::shared_ptr<UIPasteboard>& general();
  // None restores the in-memory board.
  static void setGeneral(std::shared_ptr<UIPasteboard> pasteboard);

  // The text on the board; none when it holds no text.
  virtual std::optional<std::string> string() const { return string_; }
  // Puts the text on the board (none empties it).
  virtual void setString(std::optional<std::string> text) { string_ = std::move(text); }
  bool hasStrings() const { return string().has_value(); }

 private:
  std::optional<std::string> string_;
};
