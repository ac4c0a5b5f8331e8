#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Platform/UI/UIBarAppearance.h"
#include "Platform/UI/UIView.h"

class UIBarButtonItem;
class UIButton;
class UIImageView;
class UILabel;
class UINavigationItem;

// The bar at the top of a navigation controller: the top item's title (or
// title view) in the middle, its buttons at the sides and, below the root,
// a back button titled after the item underneath. Its background reaches up
// under the status bar. The look comes from its appearances: the scroll-edge
// one while the content under it is scrolled to its top (or does not
// scroll), the standard one otherwise; bars made after a change of the
// appearance proxy (UINavigationBar::appearance()) start with its values.
class UINavigationBar : public UIView {
  UI_TYPE_NAME(UINavigationBar)

 public:
  static constexpr CGFloat defaultHeight = 44;
  // Added below the bar for a large title.
  static constexpr CGFloat largeTitleHeight = 52;

  // What bars made from now on start with.
  struct Appearance {
    std::shared_ptr<UINavigationBarAppearance> standardAppearance;
    std::shared_ptr<UINavigationBarAppearance> compactAppearance;
    std::shared_ptr<UINavigationBarAppearance> scrollEdgeAppearance;
    std::shared_ptr<UINavigationBarAppearance> compactScrollEdgeAppearance;
    std::optional<UIColor> tintColor;
    std::optional<bool> prefersLargeTitles;

    void setStandardAppearance(std::shared_ptr<UINavigationBarAppearance> a) {
      standardAppearance = std::move(a);
    }
    void setCompactAppearance(std::shared_ptr<UINavigationBarAppearance> a) {
      compactAppearance = std::move(a);
    }
    void setScrollEdgeAppearance(std::shared_ptr<UINavigationBarAppearance> a) {
      scrollEdgeAppearance = std::move(a);
    }
    void setCompactScrollEdgeAppearance(std::shared_ptr<UINavigationBarAppearance> a) {
      compactScrollEdgeAppearance = std::move(a);
    }
  };
  // The appearance proxy of all navigation bars.
  static Appearance& appearance();

  UINavigationBar();
  ~UINavigationBar() override;

  // MARK: Items

  const std::vector<std::shared_ptr<UINavigationItem>>& items() const { return items_; }
  void setItems(std::vector<std::shared_ptr<UINavigationItem>> items, bool animated = false);
  void pushItem(std::shared_ptr<UINavigationItem> item, bool animated = false);
  std::shared_ptr<UINavigationItem> popItem(bool animated = false);
  UINavigationItem* topItem() const { return items_.empty() ? nullptr : items_.back().get(); }
  UINavigationItem* backItem() const {
    return items_.size() < 2 ? nullptr : items_[items_.size() - 2].get();
  }
  // What the back button does (the navigation controller pops).
  void setBackAction(std::function<void()> action) { backAction_ = std::move(action); }

  // MARK: Look

  // Never none: a bar starts with a default appearance.
  const std::shared_ptr<UINavigationBarAppearance>& standardAppearance() const {
    return standardAppearance_;
  }
  void setStandardAppearance(std::shared_ptr<UINavigationBarAppearance> appearance);
  const std::shared_ptr<UINavigationBarAppearance>& compactAppearance() const {
    return compactAppearance_;
  }
  void setCompactAppearance(std::shared_ptr<UINavigationBarAppearance> appearance);
  const std::shared_ptr<UINavigationBarAppearance>& scrollEdgeAppearance() const {
    return scrollEdgeAppearance_;
  }
  void setScrollEdgeAppearance(std::shared_ptr<UINavigationBarAppearance> appearance);
  const std::shared_ptr<UINavigationBarAppearance>& compactScrollEdgeAppearance() const {
    return compactScrollEdgeAppearance_;
  }
  void setCompactScrollEdgeAppearance(std::shared_ptr<UINavigationBarAppearance> appearance);
  bool prefersLargeTitles() const { return prefersLargeTitles_; }
  void setPrefersLargeTitles(bool prefers);

  // Whether the content under the bar rests at its top (the navigation
  // controller tells).
  bool isAtScrollEdge() const { return atScrollEdge_; }
  void setAtScrollEdge(bool atEdge);
  // The appearance shown now.
  std::shared_ptr<UINavigationBarAppearance> currentAppearance() const;
  // Whether the top item shows a large title.
  bool showsLargeTitle() const;

  // The views showing the items (made by the bar), for tests and drawing.
  UILabel* titleLabel() const { return titleLabel_.get(); }
  UIButton* backButton() const { return backButton_.get(); }
  const std::vector<std::shared_ptr<UIView>>& leftItemViews() const { return leftViews_; }
  const std::vector<std::shared_ptr<UIView>>& rightItemViews() const { return rightViews_; }

  CGSize intrinsicContentSize() const override;
  CGSize sizeThatFits(CGSize size) const override;
  void layoutSubviews() override;
  void didInvalidateIntrinsicContentSizeOfSubview(UIView& subview) override;

 private:
  void watch(UINavigationItem& item);
  void rebuild();
  // Places the buttons, the title view and the title across the bar.
  void placeItems();
  void applyAppearance();

  std::vector<std::shared_ptr<UINavigationItem>> items_;
  std::function<void()> backAction_;
  std::shared_ptr<UINavigationBarAppearance> standardAppearance_;
  std::shared_ptr<UINavigationBarAppearance> compactAppearance_;
  std::shared_ptr<UINavigationBarAppearance> scrollEdgeAppearance_;
  std::shared_ptr<UINavigationBarAppearance> compactScrollEdgeAppearance_;
  bool prefersLargeTitles_ = false;
  bool atScrollEdge_ = true;

  std::shared_ptr<UIImageView> background_;
  std::shared_ptr<UIImageView> shadow_;
  std::shared_ptr<UILabel> titleLabel_;
  std::shared_ptr<UILabel> largeTitleLabel_;
  std::shared_ptr<UIButton> backButton_;
  std::shared_ptr<UIView> titleView_;
  std::vector<std::shared_ptr<UIView>> leftViews_;
  std::vector<std::shared_ptr<UIView>> rightViews_;
  std::vector<std::shared_ptr<UIBarButtonItem>> watchedButtons_;
};
