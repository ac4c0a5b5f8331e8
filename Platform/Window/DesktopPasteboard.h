#pragma once

#include "Platform/UI/UIPasteboard.h"

// The general pasteboard on the desktop's clipboard (SDL's; the video
// subsystem must be up while it is used).
class DesktopPasteboard : public UIPasteboard {
 public:
  std::optional<std::string> string() const override;
  void setString(std::optional<std::string> text) override;
};
