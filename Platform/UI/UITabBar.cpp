#include "Platform/UI/UITabBar.h"

#include <algorithm>

#include "Platform/UI/UIControl.h"
#include "Platform/UI/UIImage.h"
#include "Platform/UI/UIImageView.h"
#include "Platform/UI/UILabel.h"
#include "Platform/UI/UIScreen.h"

namespace {

constexpr CGFloat kIconSize = 25;

// One item of the bar: its icon over its title; a tap selects it.
class UITabBarButton : public UIControl {
  UI_TYPE_NAME(UITabBarButton)

 public:
  UITabBarButton(UITabBar& bar, const std::shared_ptr<UITabBarItem>& item)
      : bar_(bar.weak_from_this()), item_(item) {
    title_->setFont(UIFont::systemFont(10, UIFont::Weight::medium()));
    title_->setTextAlignment(NSTextAlignment::center);
    icon_->setContentMode(ContentMode::scaleAspectFit);
    addSubview(icon_);
    addSubview(title_);
    addAction(UIAction::make([this](UIAction&) {
                const auto item = item_.lock();
                if (UITabBar* bar = this->bar(); bar && item) bar->itemTapped(*item);
              }),
              Event::touchUpInside());
  }

  void refresh() {
    const auto item = item_.lock();
    const UITabBar* tabBar = bar();
    if (!item || !tabBar) return;
    const bool selected = tabBar->selectedItem() == item.get();
    const UIColor color = tabBar->colorOf(*item);
    auto image = selected && item->selectedImage() ? item->selectedImage() : item->image();
    icon_->setImage(image);
    icon_->setTintColor(color);
    title_->setText(item->title());
    title_->setTextColor(color);
    setSelected(selected);
    setEnabled(item->isEnabled());
    setAccessibilityIdentifier(item->accessibilityIdentifier());
    setNeedsLayout();
  }

  std::optional<std::string> accessibilityLabel() const override { return title_->text(); }

  void layoutSubviews() override {
    UIControl::layoutSubviews();
    const CGSize size = bounds().size;
    icon_->setFrame({(size.width - kIconSize) / 2, 6, kIconSize, kIconSize});
    title_->setFrame({0, 6 + kIconSize + 2, size.width, 12});
  }

 private:
  UITabBar* bar() const {
    const auto object = bar_.lock();
    return static_cast<UITabBar*>(static_cast<UIResponder*>(object.get()));
  }

  std::weak_ptr<NSObject> bar_;
  std::weak_ptr<UITabBarItem> item_;
  std::shared_ptr<UIImageView> icon_ = std::make_shared<UIImageView>();
  std::shared_ptr<UILabel> title_ = std::make_shared<UILabel>();
};

}  // namespace

// MARK: Items

UITabBarItem::UITabBarItem(std::optional<std::string> title, std::shared_ptr<UIImage> image,
                           int tag) {
  setTitle(std::move(title));
  setImage(std::move(image));
  setTag(tag);
}

UITabBarItem::UITabBarItem(std::optional<std::string> title, std::shared_ptr<UIImage> image,
                           std::shared_ptr<UIImage> selectedImage)
    : selectedImage_(std::move(selectedImage)) {
  setTitle(std::move(title));
  setImage(std::move(image));
}

UITabBarItem::~UITabBarItem() = default;

void UITabBarItem::setSelectedImage(std::shared_ptr<UIImage> image) {
  selectedImage_ = std::move(image);
  changed();
}

// MARK: Bar

UITabBar::Appearance& UITabBar::appearance() {
  static Appearance proxy;
  return proxy;
}

UITabBar::UITabBar() : UITabBar(CGRect(0, 0, UIScreen::main().bounds().width(), defaultHeight)) {}

UITabBar::UITabBar(const CGRect& frame)
    : UIView(frame),
      background_(std::make_shared<UIImageView>()),
      shadow_(std::make_shared<UIImageView>()) {
  const Appearance& proxy = appearance();
  standard_ =
      proxy.standardAppearance ? proxy.standardAppearance : std::make_shared<UITabBarAppearance>();
  scrollEdge_ = proxy.scrollEdgeAppearance;
  if (proxy.tintColor) setTintColor(proxy.tintColor);
  unselectedTint_ = proxy.unselectedItemTintColor;
  addSubview(background_);
  addSubview(shadow_);
  refresh();
}

UITabBar::~UITabBar() {
  for (const auto& item : items_) item->setChangeHandler(nullptr);
}

void UITabBar::setItems(std::vector<std::shared_ptr<UITabBarItem>> items, bool) {
  for (const auto& item : items_) item->setChangeHandler(nullptr);
  items_ = std::move(items);
  for (const auto& item : items_) {
    item->setChangeHandler([weak = weak_from_this()] {
      if (const auto object = weak.lock()) {
        static_cast<UITabBar*>(static_cast<UIResponder*>(object.get()))->refresh();
      }
    });
  }
  const auto selected = selected_.lock();
  if (selected && std::find(items_.begin(), items_.end(), selected) == items_.end()) {
    selected_.reset();
  }
  rebuild();
}

void UITabBar::rebuild() {
  for (const auto& v : itemViews_) v->removeFromSuperview();
  itemViews_.clear();
  for (const auto& item : items_) {
    auto view = std::make_shared<UITabBarButton>(*this, item);
    addSubview(view);
    itemViews_.push_back(std::move(view));
  }
  refresh();
  setNeedsLayout();
}

void UITabBar::setSelectedItem(const std::shared_ptr<UITabBarItem>& item) {
  setSelectedItem(item.get());
}

void UITabBar::setSelectedItem(const UITabBarItem* item) {
  const auto it =
      std::find_if(items_.begin(), items_.end(), [item](const auto& i) { return i.get() == item; });
  if (it == items_.end()) {
    selected_.reset();
  } else {
    selected_ = *it;
  }
  refresh();
}

void UITabBar::itemTapped(UITabBarItem& item) {
  if (!item.isEnabled()) return;
  const auto keepAlive = weak_from_this().lock();
  setSelectedItem(&item);
  if (const auto d = delegate_.lock()) d->didSelect(*this, item);
}

// MARK: Look

void UITabBar::setUnselectedItemTintColor(std::optional<UIColor> color) {
  unselectedTint_ = color;
  refresh();
}

void UITabBar::setStandardAppearance(std::shared_ptr<UITabBarAppearance> a) {
  standard_ = a ? std::move(a) : std::make_shared<UITabBarAppearance>();
  refresh();
}

void UITabBar::setScrollEdgeAppearance(std::shared_ptr<UITabBarAppearance> a) {
  scrollEdge_ = std::move(a);
  refresh();
}

void UITabBar::setAtScrollEdge(bool atEdge) {
  atScrollEdge_ = atEdge;
  refresh();
}

std::shared_ptr<UITabBarAppearance> UITabBar::currentAppearance() const {
  return atScrollEdge_ && scrollEdge_ ? scrollEdge_ : standard_;
}

UIColor UITabBar::colorOf(const UITabBarItem& item) const {
  const auto look = currentAppearance();
  if (selectedItem() == &item) return look->selectedItemColor().value_or(tintColor());
  return look->normalItemColor().value_or(unselectedTint_.value_or(UIColor::systemGray()));
}

void UITabBar::tintColorDidChange() {
  UIView::tintColorDidChange();
  refresh();
}

void UITabBar::refresh() {
  const auto look = currentAppearance();
  background_->setBackgroundColor(look->backgroundColor());
  background_->setImage(look->backgroundImage());
  shadow_->setImage(look->shadowImage());
  shadow_->setBackgroundColor(look->shadowImage() ? std::nullopt : look->shadowColor());
  shadow_->setHidden(!look->shadowImage() && !look->shadowColor());
  for (const auto& view : itemViews_) static_cast<UITabBarButton&>(*view).refresh();
}

// MARK: Layout

CGSize UITabBar::intrinsicContentSize() const {
  return {noIntrinsicMetric, defaultHeight};
}

CGSize UITabBar::sizeThatFits(CGSize size) const {
  return {size.width, defaultHeight};
}

void UITabBar::layoutSubviews() {
  UIView::layoutSubviews();
  const CGSize size = bounds().size;
  background_->setFrame({0, 0, size.width, size.height});
  shadow_->setFrame({0, -1 / UIScreen::main().scale(), size.width, 1 / UIScreen::main().scale()});
  if (itemViews_.empty()) return;
  const CGFloat width = size.width / static_cast<CGFloat>(itemViews_.size());
  for (std::size_t i = 0; i < itemViews_.size(); ++i) {
    itemViews_[i]->setFrame({width * static_cast<CGFloat>(i), 0, width, defaultHeight});
  }
}
