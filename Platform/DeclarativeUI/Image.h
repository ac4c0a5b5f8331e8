#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform/DeclarativeUI/AnyView.h"

class UIImage;

// An image view: an asset of the app's catalogue, a system symbol or a
// platform image. It takes the image's size unless made resizable; symbols
// are sized by the font (and `imageScale`) and, like template images, drawn
// in the foreground colour.
class Image : public AnyView {
 public:
  enum class TemplateRenderingMode { templateMode, original };
  enum class ResizingMode { stretch, tile };

  // An asset of the app's catalogue; an empty view when there is none.
  explicit Image(const std::string& name);
  // A platform image (the platform's `Image(uiImage:)`).
  explicit Image(std::shared_ptr<UIImage> image);
  static Image systemName(const std::string& name);

  // Scales to the space offered (the cap insets are not kept).
  Image resizable(EdgeInsets capInsets = {}, ResizingMode mode = ResizingMode::stretch) const;
  Image renderingMode(TemplateRenderingMode mode) const;

  const std::shared_ptr<UIImage>& uiImage() const { return image_; }
  bool isResizable() const { return resizable_; }
  bool isSymbol() const { return symbol_; }
  const std::optional<TemplateRenderingMode>& templateRenderingMode() const { return mode_; }

 private:
  Image(std::shared_ptr<UIImage> image, bool symbol, bool resizable,
        std::optional<TemplateRenderingMode> mode);
  std::shared_ptr<UIImage> image_;
  bool symbol_ = false;
  bool resizable_ = false;
  std::optional<TemplateRenderingMode> mode_;
};
