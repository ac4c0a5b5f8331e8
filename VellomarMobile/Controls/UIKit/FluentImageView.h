/*
 * Adds chain steps that set an image view's picture, its rendering mode and, when given, its tint.
 * The named variants share one path: look up the asset or system symbol, apply the mode in
 * rendered(), then store image and tint in withTintedImage(). The template and original variants
 * only fix the mode.
 */
#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Platform/UI/UIImage.h"
#include "Platform/UI/UIImageView.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"

// The chain steps of an image view (see Fluent.h).
template <class T, class Self>
class FluentImageViewSteps : public FluentViewSteps<T, Self> {
 public:
  // Sets the image as it is, with its own rendering mode and without touching the tint.
  Self& withImage(std::shared_ptr<UIImage> image) requires std::derived_from<T, UIImageView> {
    this->target().setImage(std::move(image));
    return this->self();
  }
  // The asset image in the mode (none when missing), and the tint when given.
  Self& withImageNamed(
      const std::string& name, UIImage::RenderingMode mode = UIImage::RenderingMode::alwaysTemplate,
      std::optional<UIColor> tinted = std::nullopt) requires std::derived_from<T, UIImageView> {
    return withTintedImage(rendered(UIImage::named(name), mode), tinted);
  }
  Self& withSystemImage(
      const std::string& name, UIImage::RenderingMode mode = UIImage::RenderingMode::alwaysTemplate,
      std::optional<UIColor> tinted = std::nullopt) requires std::derived_from<T, UIImageView> {
    return withTintedImage(rendered(UIImage::systemNamed(name), mode), tinted);
  }
  Self& withTemplateImageNamed(const std::string& name, std::optional<UIColor> tinted) requires
      std::derived_from<T, UIImageView> {
    return withImageNamed(name, UIImage::RenderingMode::alwaysTemplate, tinted);
  }
  Self& withTemplateSystemImage(const std::string& name, std::optional<UIColor> tinted) requires
      std::derived_from<T, UIImageView> {
    return withSystemImage(name, UIImage::RenderingMode::alwaysTemplate, tinted);
  }
  // With alwaysOriginal the image is drawn in its own colours, so a tint given here is stored on
  // the view but does not recolour this image.
  Self& withOriginalImageNamed(const std::string& name, std::optional<UIColor> tinted) requires
      std::derived_from<T, UIImageView> {
    return withImageNamed(name, UIImage::RenderingMode::alwaysOriginal, tinted);
  }
  Self& withOriginalSystemImage(const std::string& name, std::optional<UIColor> tinted) requires
      std::derived_from<T, UIImageView> {
    return withSystemImage(name, UIImage::RenderingMode::alwaysOriginal, tinted);
  }

 private:
  // Null stays null, so an unknown name replaces the view's image with none.
  static std::shared_ptr<UIImage> rendered(const std::shared_ptr<UIImage>& image,
                                           UIImage::RenderingMode mode) {
    return image ? image->withRenderingMode(mode) : nullptr;
  }
  Self& withTintedImage(std::shared_ptr<UIImage> image, std::optional<UIColor> tint) {
    this->target().setImage(std::move(image));
    // Without a tint the view keeps the one it has. The tint does not depend on the image, so it
    // is set even when the lookup found nothing.
    if (tint) this->target().setTintColor(tint);
    return this->self();
  }
};

template <std::derived_from<UIImageView> T>
FluentChain<T, FluentImageViewSteps> fluent(std::shared_ptr<T> object) {
  return FluentChain<T, FluentImageViewSteps>(std::move(object));
}
