#pragma once

#include <string>

// A document category the user may give a document.
struct AttachmentCategory {
  std::string category{};

  friend bool operator==(const AttachmentCategory&, const AttachmentCategory&) = default;
};
