#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Platform/UI/UIColor.h"

class UIImage;

// The app's named colours and images, looked up by name by `UIColor::named`
// and `UIImage::named`.
//
// Colours come from a JSON object of names to "#RRGGBB" or "#RRGGBBAA" texts;
// images are PNG or JPEG files named after the asset ("icon_dismiss.png") in
// the image directories, searched in the order they were added. A resource
// folder holds both: `loadResources(dir)` reads `dir/Colors.json` and adds
// `dir/Images`.
class AssetCatalog {
 public:
  // The app's catalogue, filled from the main bundle's folder on first use.
  static AssetCatalog& shared();

  // Reads the colour table and adds the image directory of a resource folder.
  // Returns false (with a reason in `error`) when the colour table is missing
  // or not valid; the image directory is added either way.
  bool loadResources(const std::string& directory, std::string* error = nullptr);
  // Adds or replaces colours from a JSON text. On a malformed text nothing
  // changes, false is returned and `error` says why.
  bool loadColors(const std::string& jsonText, std::string* error = nullptr);
  bool loadColorsFromFile(const std::string& path, std::string* error = nullptr);
  void setColor(const std::string& name, const UIColor& color);
  std::optional<UIColor> color(const std::string& name) const;

  void addImageDirectory(const std::string& path);
  // Registers an image made in code under an asset name.
  void setImage(const std::string& name, std::shared_ptr<UIImage> image);
  // The image of that name (decoded once, then shared), or none.
  std::shared_ptr<UIImage> image(const std::string& name) const;

  // Forgets every colour, image and directory.
  void reset();

 private:
  mutable std::mutex mutex_;
  std::map<std::string, UIColor> colors_;
  std::vector<std::string> imageDirectories_;
  mutable std::map<std::string, std::shared_ptr<UIImage>> images_;
};
