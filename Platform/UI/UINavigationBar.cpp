/*
 * Shows the last of a stack of navigation items as a row of views, with a background and a
 * hairline behind and below them. A change of the items, or of the buttons of the top one, ends in
 * rebuild(), which drops the item views, makes them again, styles them and places them. A change
 * of look alone goes through applyAppearance(), and each layout pass repeats only the placing.
 * Items and buttons report back through change handlers that hold the bar weakly, and a handler is
 * taken off when its item leaves the bar or the bar goes away.
 */
#include "Platform/UI/UINavigationBar.h"

#include <algorithm>

#include "Platform/UI/UIBarButtonItem.h"
#include "Platform/UI/UIButton.h"
#include "Platform/UI/UIImage.h"
#include "Platform/UI/UIImageView.h"
#include "Platform/UI/UILabel.h"
#include "Platform/UI/UINavigationItem.h"
#include "Platform/UI/UIScreen.h"

namespace {

constexpr CGFloat kSideMargin = 8;
constexpr CGFloat kItemSpacing = 8;

UIFont titleFont() {
  return UIFont::systemFont(17, UIFont::Weight::semibold());
}

NSAttributedString styled(const std::string& text, NSAttributedString::Attributes attributes,
                          const UIFont& font) {
  // try_emplace adds a key only when it is absent, so a font or colour set in the appearance wins
  // over these defaults.
  attributes.try_emplace(NSAttributedString::Key::font, font);
  attributes.try_emplace(NSAttributedString::Key::foregroundColor, UIColor::label());
  return NSAttributedString(text, attributes);
}

// A button standing for a bar button item.
std::shared_ptr<UIView> viewFor(const std::shared_ptr<UIBarButtonItem>& item) {
  // A custom view is handed out as it is, not wrapped: the same view comes back at every rebuild,
  // and none of the item's settings below are applied to it.
  if (item->customView()) return item->customView();
  auto button = std::make_shared<UIButton>(UIButton::ButtonType::system);
  if (item->image()) button->setImage(item->image(), UIControl::State::normal());
  // An image takes the place of the title; the title shows only when there is no image.
  if (item->title() && !item->image()) {
    button->setTitle(item->title(), UIControl::State::normal());
    button->titleLabel()->setFont(item->style() == UIBarButtonItem::Style::done
                                      ? UIFont::systemFont(17, UIFont::Weight::semibold())
                                      : UIFont::systemFont(17));
  }
  if (item->tintColor()) button->setTintColor(item->tintColor());
  button->setEnabled(item->isEnabled());
  button->setAccessibilityIdentifier(item->accessibilityIdentifier());
  if (!item->image() && item->title()) button->setAccessibilityLabel(item->title());
  // The button holds its item weakly, so a tap after the item is gone does nothing.
  std::weak_ptr<NSObject> weak = item->weak_from_this();
  button->addAction(UIAction::make([weak](UIAction&) {
                      if (const auto object = weak.lock()) {
                        static_cast<UIBarButtonItem*>(object.get())->sendAction();
                      }
                    }),
                    UIControl::Event::touchUpInside());
  return button;
}

// A bar item's custom view of no intrinsic size takes, at every layout, the
// smallest size its constraints allow (a stack of icons and labels whose
// text changes); a title view of no intrinsic size keeps its own size once
// it has one.
CGSize fittingSize(UIView& view, CGFloat height, bool isItem = false) {
  // A negative intrinsic value means that the view has no size of its own on that axis.
  const CGSize intrinsic = view.intrinsicContentSize();
  CGSize size = view.bounds().size;
  if (intrinsic.width < 0 && (isItem || size.width <= 0)) {
    size = view.systemLayoutSizeFitting(UIView::layoutFittingCompressedSize());
  }
  // Each axis is settled by itself: a view of intrinsic size 80 by none keeps its width of 80 and
  // takes its height from its bounds, or the bar's height if that is zero.
  if (intrinsic.width >= 0) size.width = intrinsic.width;
  if (intrinsic.height >= 0) size.height = intrinsic.height;
  if (size.height <= 0) size.height = height;
  return size;
}

}  // namespace

UINavigationBar::Appearance& UINavigationBar::appearance() {
  // Built at the first call and kept for the life of the program; callers change this one object
  // through the reference.
  static Appearance proxy;
  return proxy;
}

UINavigationBar::UINavigationBar()
    : UIView(CGRect(0, 0, UIScreen::main().bounds().width(), defaultHeight)),
      background_(std::make_shared<UIImageView>()),
      shadow_(std::make_shared<UIImageView>()),
      titleLabel_(std::make_shared<UILabel>()),
      largeTitleLabel_(std::make_shared<UILabel>()) {
  const Appearance& proxy = appearance();
  // A look must exist before rebuild() runs, since applyAppearance() uses it without a null check.
  // A look from the proxy is shared, not copied, between the bars that take it.
  standardAppearance_ = proxy.standardAppearance ? proxy.standardAppearance
                                                 : std::make_shared<UINavigationBarAppearance>();
  compactAppearance_ = proxy.compactAppearance;
  scrollEdgeAppearance_ = proxy.scrollEdgeAppearance;
  compactScrollEdgeAppearance_ = proxy.compactScrollEdgeAppearance;
  if (proxy.tintColor) setTintColor(proxy.tintColor);
  prefersLargeTitles_ = proxy.prefersLargeTitles.value_or(false);
  background_->setContentMode(ContentMode::scaleToFill);
  shadow_->setContentMode(ContentMode::scaleToFill);
  titleLabel_->setTextAlignment(NSTextAlignment::center);
  largeTitleLabel_->setFont(UIFont::systemFont(34, UIFont::Weight::bold()));
  // The background goes in first so that the shadow, the titles and the item views added later lie
  // over it.
  addSubview(background_);
  addSubview(shadow_);
  addSubview(titleLabel_);
  addSubview(largeTitleLabel_);
  // There are no items yet, so this registers no handlers, which could not reach the bar anyway:
  // weak_from_this() is empty inside a constructor.
  rebuild();
}

UINavigationBar::~UINavigationBar() {
  for (const auto& item : items_) item->setChangeHandler(nullptr);
  for (const auto& item : watchedButtons_) item->setChangeHandler(nullptr);
}

// MARK: Items

void UINavigationBar::watch(UINavigationItem& item) {
  // The bar owns the item and the item owns this handler, so a strong reference here would make a
  // cycle that keeps both alive.
  item.setChangeHandler([weak = weak_from_this()] {
    if (const auto object = weak.lock()) {
      static_cast<UINavigationBar*>(static_cast<UIResponder*>(object.get()))->rebuild();
    }
  });
}

void UINavigationBar::setItems(std::vector<std::shared_ptr<UINavigationItem>> items, bool) {
  // The old items are released before the new ones are watched. In the other order an item present
  // in both lists would lose its handler. Entries must not be null.
  for (const auto& item : items_) item->setChangeHandler(nullptr);
  items_ = std::move(items);
  for (const auto& item : items_) watch(*item);
  rebuild();
}

void UINavigationBar::pushItem(std::shared_ptr<UINavigationItem> item, bool) {
  if (!item) return;
  // Watching comes before the move below, which leaves the pointer empty.
  watch(*item);
  items_.push_back(std::move(item));
  rebuild();
}

std::shared_ptr<UINavigationItem> UINavigationBar::popItem(bool) {
  if (items_.empty()) return nullptr;
  auto item = items_.back();
  items_.pop_back();
  // The caller may keep the popped item; without its handler, later changes to it no longer
  // rebuild this bar.
  item->setChangeHandler(nullptr);
  rebuild();
  return item;
}

void UINavigationBar::rebuild() {
  // Custom views and title views belong to the items and outlive this step, so they have to leave
  // the bar here before they may be added again below.
  for (const auto& v : leftViews_) v->removeFromSuperview();
  for (const auto& v : rightViews_) v->removeFromSuperview();
  leftViews_.clear();
  rightViews_.clear();
  if (titleView_) titleView_->removeFromSuperview();
  titleView_ = nullptr;
  if (backButton_) backButton_->removeFromSuperview();
  backButton_ = nullptr;

  // The top item, or its lists of buttons, may have changed since the last rebuild, so the buttons
  // that carry a handler are remembered here instead of being looked up again.
  for (const auto& item : watchedButtons_) item->setChangeHandler(nullptr);
  watchedButtons_.clear();
  const UINavigationItem* top = topItem();
  if (top) {
    // The bar follows changes of the buttons it shows.
    for (const auto* items : {&top->leftBarButtonItems(), &top->rightBarButtonItems()}) {
      for (const auto& item : *items) {
        item->setChangeHandler([weak = weak_from_this()] {
          if (const auto object = weak.lock()) {
            static_cast<UINavigationBar*>(static_cast<UIResponder*>(object.get()))->rebuild();
          }
        });
        watchedButtons_.push_back(item);
      }
    }
    for (const auto& item : top->leftBarButtonItems()) leftViews_.push_back(viewFor(item));
    for (const auto& item : top->rightBarButtonItems()) rightViews_.push_back(viewFor(item));
    for (const auto& v : leftViews_) addSubview(v);
    for (const auto& v : rightViews_) addSubview(v);
    // A back button needs an item underneath, and left buttons replace it unless the item says
    // they supplement it. With two items and one left button it appears only in that second case,
    // and is then placed before the left button.
    const bool showsBack =
        backItem() && !top->hidesBackButton() &&
        (top->leftBarButtonItems().empty() || top->leftItemsSupplementBackButton());
    if (showsBack) {
      const UINavigationItem* back = backItem();
      backButton_ = std::make_shared<UIButton>(UIButton::ButtonType::system);
      backButton_->setImage(UIImage::systemNamed("chevron.backward"), UIControl::State::normal());
      // The text is the back title of the item underneath, else that item's title, else "Back".
      backButton_->setTitle(back->backButtonTitle().value_or(back->title().value_or("Back")),
                            UIControl::State::normal());
      backButton_->setAccessibilityIdentifier("BackButton");
      backButton_->addAction(
          UIAction::make([weak = weak_from_this()](UIAction&) {
            // A cast of a null pointer stays null, so the test of bar below also covers a bar that
            // is gone. The action is read at the tap, so one set after this rebuild is still used.
            const auto object = weak.lock();
            auto* bar = static_cast<UINavigationBar*>(static_cast<UIResponder*>(object.get()));
            if (bar && bar->backAction_) bar->backAction_();
          }),
          UIControl::Event::touchUpInside());
      addSubview(backButton_);
    }
    if (top->titleView()) {
      titleView_ = top->titleView();
      addSubview(titleView_);
    }
  }
  // This has to follow the choice of titleView_, which decides whether the title label is hidden.
  applyAppearance();
  // Each view comes where the bar puts it, at the size it gives it: a
  // custom view whose own constraints fix its size (an avatar, a title bar
  // of buttons) must not join the layout at a size they contradict.
  placeItems();
  // The new top item may switch the large title on or off, which changes the bar's height.
  invalidateIntrinsicContentSize();
  setNeedsLayout();
}

// MARK: Look

void UINavigationBar::setStandardAppearance(std::shared_ptr<UINavigationBarAppearance> a) {
  standardAppearance_ = a ? std::move(a) : std::make_shared<UINavigationBarAppearance>();
  applyAppearance();
}

void UINavigationBar::setCompactAppearance(std::shared_ptr<UINavigationBarAppearance> a) {
  compactAppearance_ = std::move(a);
  applyAppearance();
}

void UINavigationBar::setScrollEdgeAppearance(std::shared_ptr<UINavigationBarAppearance> a) {
  scrollEdgeAppearance_ = std::move(a);
  applyAppearance();
}

void UINavigationBar::setCompactScrollEdgeAppearance(std::shared_ptr<UINavigationBarAppearance> a) {
  compactScrollEdgeAppearance_ = std::move(a);
  applyAppearance();
}

void UINavigationBar::setPrefersLargeTitles(bool prefers) {
  if (prefers == prefersLargeTitles_) return;
  prefersLargeTitles_ = prefers;
  // A full rebuild rather than a restyle, because the height may change and rebuild() invalidates
  // the intrinsic size.
  rebuild();
}

void UINavigationBar::setAtScrollEdge(bool atEdge) {
  // The navigation controller calls this in its layout passes; without this return, each call
  // would restyle the bar and ask for another layout.
  if (atEdge == atScrollEdge_) return;
  atScrollEdge_ = atEdge;
  applyAppearance();
}

std::shared_ptr<UINavigationBarAppearance> UINavigationBar::currentAppearance() const {
  // A phone in portrait is never vertically compact: the regular appearances apply.
  if (atScrollEdge_ && scrollEdgeAppearance_) return scrollEdgeAppearance_;
  return standardAppearance_;
}

bool UINavigationBar::showsLargeTitle() const {
  const UINavigationItem* top = topItem();
  if (!top || !prefersLargeTitles_) return false;
  return top->largeTitleDisplayMode() != UINavigationItem::LargeTitleDisplayMode::never;
}

void UINavigationBar::applyAppearance() {
  const auto look = currentAppearance();
  background_->setBackgroundColor(look->backgroundColor());
  background_->setImage(look->backgroundImage());
  shadow_->setImage(look->shadowImage());
  // A shadow image replaces the shadow colour; with neither, the view is hidden.
  shadow_->setBackgroundColor(look->shadowImage() ? std::nullopt : look->shadowColor());
  shadow_->setHidden(!look->shadowImage() && !look->shadowColor());
  const UINavigationItem* top = topItem();
  const std::string title = top && top->title() ? *top->title() : "";
  const bool large = showsLargeTitle();
  titleLabel_->setAttributedText(styled(title, look->titleTextAttributes(), titleFont()));
  // The small title gives way to a large title, to a title view, and when there is no text.
  titleLabel_->setHidden(large || titleView_ != nullptr || title.empty());
  largeTitleLabel_->setAttributedText(styled(title, look->largeTitleTextAttributes(),
                                             UIFont::systemFont(34, UIFont::Weight::bold())));
  largeTitleLabel_->setHidden(!large || title.empty());
  setNeedsLayout();
}

// MARK: Layout

CGSize UINavigationBar::intrinsicContentSize() const {
  // The height is 44, or 44 + 52 = 96 with a large title.
  return {noIntrinsicMetric, defaultHeight + (showsLargeTitle() ? largeTitleHeight : 0)};
}

CGSize UINavigationBar::sizeThatFits(CGSize size) const {
  return {size.width, intrinsicContentSize().height};
}

void UINavigationBar::didInvalidateIntrinsicContentSizeOfSubview(UIView&) {
  // The next layout pass measures the views again, so a button or title that changed size moves
  // its neighbours too.
  setNeedsLayout();
}

void UINavigationBar::layoutSubviews() {
  UIView::layoutSubviews();
  const CGSize size = bounds().size;
  // The background reaches up to the top of the window, under the status bar.
  const CGFloat above = frame().minY();
  // The frame is in the bar's own coordinates. A bar 44 high placed at y = 47 gets a background
  // from -47 with a height of 91.
  background_->setFrame({0, -above, size.width, size.height + above});
  // One device pixel: a third of a point at scale 3. The line lies just below the bar's bounds.
  const CGFloat line = 1 / UIScreen::main().scale();
  shadow_->setFrame({0, size.height, size.width, line});
  placeItems();
}

void UINavigationBar::placeItems() {
  const CGSize size = bounds().size;
  // The row of items keeps this height even when the bar is taller; the large title takes the
  // space below it.
  const CGFloat barHeight = defaultHeight;
  CGFloat left = kSideMargin;
  // Places a view at the left cursor and moves the cursor past it. Views 30 and 40 wide land at x
  // = 8 and x = 46, and leave the cursor at 94.
  auto placeLeft = [&](UIView& view) {
    const CGSize s = fittingSize(view, barHeight, true);
    view.setFrame({left, (barHeight - s.height) / 2, s.width, s.height});
    left += s.width + kItemSpacing;
  };
  if (backButton_) placeLeft(*backButton_);
  for (const auto& v : leftViews_) placeLeft(*v);
  CGFloat right = size.width - kSideMargin;
  // The first right item is the outermost. In a bar 390 wide the cursor starts at 382, so an item
  // 30 wide lands at x = 352 and the next one ends at 344.
  for (const auto& v : rightViews_) {
    const CGSize s = fittingSize(*v, barHeight, true);
    right -= s.width;
    v->setFrame({right, (barHeight - s.height) / 2, s.width, s.height});
    right -= kItemSpacing;
  }

  // The title in the middle of the bar when it fits there, else between the sides.
  auto placeCentred = [&](UIView& view, CGSize s) {
    const CGFloat available = std::max(0.0, right - left);
    s.width = std::min(s.width, available);
    s.height = std::min(s.height, barHeight);
    CGFloat x = (size.width - s.width) / 2;
    // With left = 94 and right = 344 in a bar 390 wide, a title 200 wide stays centred at 95,
    // while one 240 wide would start at 75 and is pushed to 94. The inner max keeps the upper
    // bound from falling below the lower one when the sides overlap, which std::clamp does not
    // allow.
    x = std::clamp(x, left, std::max(left, right - s.width));
    view.setFrame({x, (barHeight - s.height) / 2, s.width, s.height});
  };
  if (titleView_) {
    CGSize s = fittingSize(*titleView_, barHeight);
    // A title view that still has no width is offered the whole gap between the sides.
    if (s.width <= 0) s.width = right - left;
    placeCentred(*titleView_, s);
  }
  placeCentred(*titleLabel_, titleLabel_->intrinsicContentSize());
  largeTitleLabel_->setFrame({16, barHeight, size.width - 32, largeTitleHeight});
}
