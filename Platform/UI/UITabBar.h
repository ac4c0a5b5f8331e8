#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/UI/UIBarAppearance.h"
#include "Platform/UI/UIBarButtonItem.h"
#include "Platform/UI/UIView.h"

class UIImage;
class UIImageView;
class UITabBar;

// What a tab bar shows for one tab: a title, an image (drawn as a template
// in the bar's colours unless the image says otherwise) and a tag.
class UITabBarItem : public UIBarItem {
 public:
  UITabBarItem(std::optional<std::string> title, std::shared_ptr<UIImage> image, int tag);
  UITabBarItem(std::optional<std::string> title, std::shared_ptr<UIImage> image,
               std::shared_ptr<UIImage> selectedImage);
  ~UITabBarItem() override;

  // Shown while the item is selected; none: the image.
  const std::shared_ptr<UIImage>& selectedImage() const { return selectedImage_; }
  void setSelectedImage(std::shared_ptr<UIImage> image);

 private:
  std::shared_ptr<UIImage> selectedImage_;
};

// What a tab bar tells its delegate (held weakly).
class UITabBarDelegate {
 public:
  virtual ~UITabBarDelegate() = default;
  // The user tapped an item (also the one already selected); it is the
  // selected item now. Setting the selection from code tells nothing.
  virtual void didSelect(UITabBar&, UITabBarItem&) {}
};

// A bar of tab items along the bottom of the screen, side by side in equal
// widths; the selected one in the tint colour, the others in the unselected
// tint. Bars made after a change of the appearance proxy
// (UITabBar::appearance()) start with its values.
class UITabBar : public UIView {
  UI_TYPE_NAME(UITabBar)

 public:
  static constexpr CGFloat defaultHeight = 49;

  // What bars made from now on start with.
  struct Appearance {
    std::shared_ptr<UITabBarAppearance> standardAppearance;
    std::shared_ptr<UITabBarAppearance> scrollEdgeAppearance;
    std::optional<UIColor> tintColor;
    std::optional<UIColor> unselectedItemTintColor;

    void setStandardAppearance(std::shared_ptr<UITabBarAppearance> a) {
      standardAppearance = std::move(a);
    }
    void setScrollEdgeAppearance(std::shared_ptr<UITabBarAppearance> a) {
      scrollEdgeAppearance = std::move(a);
    }
  };
  static Appearance& appearance();

  UITabBar();
  explicit UITabBar(const CGRect& frame);
  ~UITabBar() override;

  const std::vector<std::shared_ptr<UITabBarItem>>& items() const { return items_; }
  void setItems(std::vector<std::shared_ptr<UITabBarItem>> items, bool animated = false);
  // The selected item, or none. Setting it tells the delegate nothing; an
  // item not in the bar selects nothing.
  UITabBarItem* selectedItem() const { return selected_.lock().get(); }
  void setSelectedItem(const std::shared_ptr<UITabBarItem>& item);
  void setSelectedItem(const UITabBarItem* item);

  const std::weak_ptr<UITabBarDelegate>& delegate() const { return delegate_; }
  void setDelegate(std::weak_ptr<UITabBarDelegate> delegate) { delegate_ = std::move(delegate); }

  // The colour of the items that are not selected (the selected one takes
  // the tint colour); none: grey.
  const std::optional<UIColor>& unselectedItemTintColor() const { return unselectedTint_; }
  void setUnselectedItemTintColor(std::optional<UIColor> color);

  // Never none: a bar starts with a default appearance.
  const std::shared_ptr<UITabBarAppearance>& standardAppearance() const { return standard_; }
  void setStandardAppearance(std::shared_ptr<UITabBarAppearance> appearance);
  const std::shared_ptr<UITabBarAppearance>& scrollEdgeAppearance() const { return scrollEdge_; }
  void setScrollEdgeAppearance(std::shared_ptr<UITabBarAppearance> appearance);
  // Whether the content above the bar rests at its bottom (or does not
  // scroll): the scroll-edge appearance shows then.
  bool isAtScrollEdge() const { return atScrollEdge_; }
  void setAtScrollEdge(bool atEdge);
  std::shared_ptr<UITabBarAppearance> currentAppearance() const;

  // The colour an item is drawn in now.
  UIColor colorOf(const UITabBarItem& item) const;
  // The views of the items, in order (for tests and drawing).
  const std::vector<std::shared_ptr<UIView>>& itemViews() const { return itemViews_; }

  CGSize intrinsicContentSize() const override;
  CGSize sizeThatFits(CGSize size) const override;
  void layoutSubviews() override;
  void tintColorDidChange() override;

  // A tap on an item's view: selects it and tells the delegate.
  void itemTapped(UITabBarItem& item);

 private:
  void rebuild();
  void refresh();

  std::vector<std::shared_ptr<UITabBarItem>> items_;
  std::weak_ptr<UITabBarItem> selected_;
  std::weak_ptr<UITabBarDelegate> delegate_;
  std::optional<UIColor> unselectedTint_;
  std::shared_ptr<UITabBarAppearance> standard_;
  std::shared_ptr<UITabBarAppearance> scrollEdge_;
  bool atScrollEdge_ = true;
  std::shared_ptr<UIImageView> background_;
  std::shared_ptr<UIImageView> shadow_;
  std::vector<std::shared_ptr<UIView>> itemViews_;
};
