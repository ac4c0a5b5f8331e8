/*
 * Keeps colours and images by name behind one mutex. Colours are parsed in full and then merged
 * into their table, whereas images are found and decoded when first asked for and then kept. A
 * lookup goes to the image table before the directories, so registered and already decoded images
 * take precedence over files. The methods that touch the tables lock for themselves, and the
 * loading methods reach the tables through them.
 */
#include "Platform/UI/AssetCatalog.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "Platform/Foundation/Bundle.h"
#include "Platform/Foundation/JSONCoding.h"
#include "Platform/UI/UIImage.h"

namespace {

// Alpha starts at 255, so a six-digit text is opaque: "#FF8000" gives 1, about 0.502, 0 and 1.
std::optional<UIColor> parseHexColor(const std::string& text) {
  if (text.size() != 7 && text.size() != 9) return std::nullopt;
  if (text[0] != '#') return std::nullopt;
  unsigned components[4] = {0, 0, 0, 255};
  for (std::size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
    unsigned value = 0;
    for (std::size_t k = i; k < i + 2; ++k) {
      const char ch = static_cast<char>(std::tolower(static_cast<unsigned char>(text[k])));
      if (ch >= '0' && ch <= '9') {
        value = value * 16 + static_cast<unsigned>(ch - '0');
      } else if (ch >= 'a' && ch <= 'f') {
        value = value * 16 + static_cast<unsigned>(ch - 'a' + 10);
      } else {
        return std::nullopt;
      }
    }
    components[c] = value;
  }
  return UIColor(components[0] / 255.0, components[1] / 255.0, components[2] / 255.0,
                 components[3] / 255.0);
}

}  // namespace

// The static initialiser runs once even when several threads arrive together. A failed load is not
// reported here or tried again.
AssetCatalog& AssetCatalog::shared() {
  static AssetCatalog& catalog = []() -> AssetCatalog& {
    static AssetCatalog instance;
    if (const auto bundle = Bundle::main()) instance.loadResources(bundle->bundlePath().string());
    return instance;
  }();
  return catalog;
}

// Holds no lock of its own: both calls below take the mutex, which is not recursive.
bool AssetCatalog::loadResources(const std::string& directory, std::string* error) {
  addImageDirectory((std::filesystem::path(directory) / "Images").string());
  return loadColorsFromFile((std::filesystem::path(directory) / "Colors.json").string(), error);
}

bool AssetCatalog::loadColors(const std::string& jsonText, std::string* error) {
  auto fail = [error](std::string reason) {
    if (error) *error = std::move(reason);
    return false;
  };
  nlohmann::json json;
  try {
    json = JSONDecoder::parseUnordered(jsonText);
  } catch (const DecodingError& refused) {
    return fail("the colour table cannot be read as JSON: " + refused.debugDescription());
  }
  if (!json.is_object()) return fail("the colour table is not a JSON object");
  // Entries gather here and reach colors_ only after the last one has parsed, so a bad fifth
  // colour does not leave the first four behind. Parsing also stays outside the lock.
  std::map<std::string, UIColor> parsed;
  for (const auto& [name, value] : json.items()) {
    if (!value.is_string()) return fail("colour \"" + name + "\" is not a text");
    const auto color = parseHexColor(value.get<std::string>());
    if (!color) return fail("colour \"" + name + "\" is not #RRGGBB or #RRGGBBAA");
    parsed.emplace(name, *color);
  }
  std::lock_guard lock(mutex_);
  for (auto& [name, color] : parsed) colors_[name] = color;
  return true;
}

bool AssetCatalog::loadColorsFromFile(const std::string& path, std::string* error) {
  std::ifstream file(path);
  if (!file) {
    if (error) *error = "cannot read " + path;
    return false;
  }
  std::stringstream text;
  text << file.rdbuf();
  return loadColors(text.str(), error);
}

void AssetCatalog::setColor(const std::string& name, const UIColor& color) {
  std::lock_guard lock(mutex_);
  colors_[name] = color;
}

std::optional<UIColor> AssetCatalog::color(const std::string& name) const {
  std::lock_guard lock(mutex_);
  const auto it = colors_.find(name);
  if (it == colors_.end()) return std::nullopt;
  return it->second;
}

// A name already in images_ is not searched again, so a new directory affects only names not yet
// resolved.
void AssetCatalog::addImageDirectory(const std::string& path) {
  std::lock_guard lock(mutex_);
  imageDirectories_.push_back(path);
}

void AssetCatalog::setImage(const std::string& name, std::shared_ptr<UIImage> image) {
  std::lock_guard lock(mutex_);
  images_[name] = std::move(image);
}

// The lock is held through the file search and decoding, so two threads asking for one name decode
// it once; other catalogue calls wait meanwhile.
std::shared_ptr<UIImage> AssetCatalog::image(const std::string& name) const {
  std::lock_guard lock(mutex_);
  // Comes before the name check, so an image registered under a name with a slash is still found.
  // A registered null is returned too and hides a file of that name.
  if (const auto it = images_.find(name); it != images_.end()) return it->second;
  // Asset names are plain names; anything that could leave the directory is not one.
  if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos) {
    return nullptr;
  }
  for (const std::string& directory : imageDirectories_) {
    // Directory order outranks the extension: a .jpeg in the first directory wins over a .png in
    // the second.
    for (const char* extension : {".png", ".jpg", ".jpeg"}) {
      const std::filesystem::path path = std::filesystem::path(directory) / (name + extension);
      // With an error code, a missing or unreadable path counts as no file instead of throwing.
      std::error_code ec;
      if (!std::filesystem::is_regular_file(path, ec)) continue;
      if (auto image = UIImage::fromFile(path.string())) {
        images_[name] = image;
        return image;
      }
    }
  }
  // A miss is not remembered, so a file that appears later can still be found.
  return nullptr;
}

// Images already handed out live on through their shared pointers. The shared catalogue is not
// refilled from the bundle afterwards.
void AssetCatalog::reset() {
  std::lock_guard lock(mutex_);
  colors_.clear();
  imageDirectories_.clear();
  images_.clear();
}
