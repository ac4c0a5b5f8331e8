#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A kind of file, as the platform's uniform type identifiers name them,
// known here by file-name extension.
struct UTType {
  std::string identifier;
  // Lower-case extensions without the dot; empty for `data`, which every
  // file is.
  std::vector<std::string> filenameExtensions;

  static UTType data();       // any file ("public.data")
  static UTType pdf();        // "com.adobe.pdf"
  static UTType image();      // "public.image": png, jpg, jpeg, gif, heic, webp
  static UTType plainText();  // "public.plain-text": txt
  // The type of one extension (compared without regard to case); none for
  // an empty text.
  static std::optional<UTType> fromFilenameExtension(std::string_view extension);

  // Whether a file of this name is of the type (its extension compared
  // without regard to case).
  bool matchesFileName(std::string_view fileName) const;

  bool operator==(const UTType&) const = default;
};
