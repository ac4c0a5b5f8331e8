#pragma once

#include <memory>
#include <optional>

#include "Platform/Dispatch/NSObject.h"
#include "Platform/UI/NSAttributedString.h"
#include "Platform/UI/UIColor.h"

class UIImage;

// The look of a bar's background and its shadow line. A reference type (hold
// it in a std::shared_ptr): a bar keeps the object it is given, so one
// appearance can serve several states and bars; `copy()` makes an
// independent one.
class UIBarAppearance : public NSObject {
 public:
  UIBarAppearance();
  ~UIBarAppearance() override;

  // The presets: a translucent light background with a shadow line (the
  // default), an opaque system background with the line, or nothing at all.
  void configureWithDefaultBackground();
  void configureWithOpaqueBackground();
  void configureWithTransparentBackground();

  const std::optional<UIColor>& backgroundColor() const { return backgroundColor_; }
  void setBackgroundColor(std::optional<UIColor> color) { backgroundColor_ = color; }
  // Drawn over the background colour, stretched to the bar.
  const std::shared_ptr<UIImage>& backgroundImage() const { return backgroundImage_; }
  void setBackgroundImage(std::shared_ptr<UIImage> image) { backgroundImage_ = std::move(image); }
  // The line under a navigation bar or over a tab bar: the image if set,
  // else a line of this colour; neither: no line.
  const std::optional<UIColor>& shadowColor() const { return shadowColor_; }
  void setShadowColor(std::optional<UIColor> color) { shadowColor_ = color; }
  const std::shared_ptr<UIImage>& shadowImage() const { return shadowImage_; }
  void setShadowImage(std::shared_ptr<UIImage> image) { shadowImage_ = std::move(image); }

 protected:
  void copyBackground(const UIBarAppearance& other);

 private:
  std::optional<UIColor> backgroundColor_;
  std::shared_ptr<UIImage> backgroundImage_;
  std::optional<UIColor> shadowColor_;
  std::shared_ptr<UIImage> shadowImage_;
};

// The look of a navigation bar: background, shadow and the title's text.
class UINavigationBarAppearance : public UIBarAppearance {
 public:
  // A new appearance with the default background.
  UINavigationBarAppearance();

  std::shared_ptr<UINavigationBarAppearance> copy() const;

  // The attributes of the title (font, colour); runs without them use the
  // bar's semibold 17-point black.
  const NSAttributedString::Attributes& titleTextAttributes() const { return titleAttributes_; }
  void setTitleTextAttributes(NSAttributedString::Attributes attributes) {
    titleAttributes_ = std::move(attributes);
  }
  const NSAttributedString::Attributes& largeTitleTextAttributes() const {
    return largeTitleAttributes_;
  }
  void setLargeTitleTextAttributes(NSAttributedString::Attributes attributes) {
    largeTitleAttributes_ = std::move(attributes);
  }

 private:
  NSAttributedString::Attributes titleAttributes_;
  NSAttributedString::Attributes largeTitleAttributes_;
};

// The look of a tab bar: background, shadow and the item colours.
class UITabBarAppearance : public UIBarAppearance {
 public:
  // A new appearance with the default background.
  UITabBarAppearance();

  std::shared_ptr<UITabBarAppearance> copy() const;

  // The colours of the items' icons and titles; none leaves the bar's tints.
  const std::optional<UIColor>& normalItemColor() const { return normalItemColor_; }
  void setNormalItemColor(std::optional<UIColor> color) { normalItemColor_ = color; }
  const std::optional<UIColor>& selectedItemColor() const { return selectedItemColor_; }
  void setSelectedItemColor(std::optional<UIColor> color) { selectedItemColor_ = color; }

 private:
  std::optional<UIColor> normalItemColor_;
  std::optional<UIColor> selectedItemColor_;
};
