/*
 * Matches a file to a type purely by its name: the text after the last dot, lower-cased, is looked
 * up in the type's extension list.
 */
#include "Platform/Foundation/UTType.h"

#include <algorithm>

#include "Platform/Foundation/String.h"

UTType UTType::data() {
  return {"public.data", {}};
}

UTType UTType::pdf() {
  return {"com.adobe.pdf", {"pdf"}};
}

UTType UTType::image() {
  return {"public.image", {"png", "jpg", "jpeg", "gif", "heic", "webp"}};
}

UTType UTType::plainText() {
  return {"public.plain-text", {"txt"}};
}

std::optional<UTType> UTType::fromFilenameExtension(std::string_view extension) {
  if (extension.empty()) return std::nullopt;
  const std::string lower = lowercased(extension);
  return UTType{"public.filename-extension." + lower, {lower}};
}

bool UTType::matchesFileName(std::string_view fileName) const {
  if (identifier == "public.data") return true;
  const std::size_t dot = fileName.rfind('.');
  // A name whose only dot comes first has no extension: ".png" matches no list, while "a.b.PNG" is
  // looked up as "png".
  if (dot == std::string_view::npos || dot == 0) return false;
  const std::string extension = lowercased(fileName.substr(dot + 1));
  return std::find(filenameExtensions.begin(), filenameExtensions.end(), extension) !=
         filenameExtensions.end();
}
