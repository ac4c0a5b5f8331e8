/*
 * Keeps a button's titles, colours and images per control state and shows those of the current
 * state in a label and an image view made on first need. The setters for these values store or
 * erase an entry and call updateContent(), which looks up the current state, fills the subviews
 * and asks for layout. State and tint changes take the same path. layoutSubviews() then places the
 * image and, to its right, the title, while the background image is drawn by the button itself.
 */
#include "Platform/UI/UIButton.h"

#include <algorithm>

#include "Platform/UI/CGContext.h"
#include "Platform/UI/UIImage.h"
#include "Platform/UI/UIImageView.h"
#include "Platform/UI/UILabel.h"

UIButton::UIButton(ButtonType type) : type_(type) {}

// A button made from a frame is custom, so its title is white until a colour is set.
UIButton::UIButton(const CGRect& frame) : UIControl(frame), type_(ButtonType::custom) {}

UIButton::~UIButton() = default;

std::shared_ptr<UIButton> UIButton::make(ButtonType type,
                                         const std::shared_ptr<UIAction>& primaryAction) {
  auto button = std::make_shared<UIButton>(type);
  if (primaryAction) {
    // Stored for the normal state, these also show in other states that have no entry of their
    // own.
    if (!primaryAction->title().empty()) button->setTitle(primaryAction->title(), State::normal());
    if (primaryAction->image()) button->setImage(primaryAction->image(), State::normal());
    button->addAction(primaryAction, Event::primaryActionTriggered());
  }
  return button;
}

// Looks for the exact state first, then for selected if the state includes it, then for normal.
// With entries for normal and selected, a highlighted and selected button gets the selected one; a
// disabled one gets the normal one.
template <class T>
std::optional<T> UIButton::lookup(const std::map<unsigned, T>& values, State state) {
  if (const auto it = values.find(state.rawValue); it != values.end()) return it->second;
  if (state.contains(State::selected())) {
    if (const auto it = values.find(State::selected().rawValue); it != values.end())
      return it->second;
  }
  if (const auto it = values.find(State::normal().rawValue); it != values.end()) return it->second;
  return std::nullopt;
}

std::optional<std::string> UIButton::title(State state) const {
  return lookup(titles_, state);
}

void UIButton::setTitle(std::optional<std::string> title, State state) {
  if (title) {
    titles_[state.rawValue] = *title;
  } else {
    // Erasing the entry, rather than storing an empty one, lets the lookup fall back again.
    titles_.erase(state.rawValue);
  }
  updateContent();
}

std::optional<UIColor> UIButton::titleColor(State state) const {
  return lookup(titleColors_, state);
}

void UIButton::setTitleColor(std::optional<UIColor> color, State state) {
  if (color) {
    titleColors_[state.rawValue] = *color;
  } else {
    titleColors_.erase(state.rawValue);
  }
  updateContent();
}

std::optional<NSAttributedString> UIButton::attributedTitle(State state) const {
  return lookup(attributedTitles_, state);
}

void UIButton::setAttributedTitle(std::optional<NSAttributedString> title, State state) {
  if (title) {
    attributedTitles_[state.rawValue] = *title;
  } else {
    attributedTitles_.erase(state.rawValue);
  }
  updateContent();
}

std::shared_ptr<UIImage> UIButton::image(State state) const {
  return lookup(images_, state).value_or(nullptr);
}

void UIButton::setImage(std::shared_ptr<UIImage> image, State state) {
  if (image) {
    images_[state.rawValue] = std::move(image);
  } else {
    images_.erase(state.rawValue);
  }
  updateContent();
}

std::shared_ptr<UIImage> UIButton::backgroundImage(State state) const {
  return lookup(backgroundImages_, state).value_or(nullptr);
}

void UIButton::setBackgroundImage(std::shared_ptr<UIImage> image, State state) {
  if (image) {
    backgroundImages_[state.rawValue] = std::move(image);
  } else {
    backgroundImages_.erase(state.rawValue);
  }
  updateContent();
}

// A colour set by the caller wins, even one found by falling back to normal. Disabled is tested
// before highlighted, so a button in both states is gray. Highlighting keeps a fifth of the tint's
// alpha: 0.5 becomes 0.1.
UIColor UIButton::currentTitleColor() const {
  if (const auto color = titleColor(state())) return *color;
  if (type_ == ButtonType::custom) return UIColor::white();
  if (!isEnabled()) return UIColor::systemGray();
  const UIColor tint = tintColor();
  return isHighlighted() ? tint.withAlphaComponent(tint.alphaComponent() * 0.2) : tint;
}

UILabel* UIButton::titleLabel() {
  if (!titleLabel_) {
    titleLabel_ = std::make_shared<UILabel>();
    titleLabel_->setFont(UIFont::systemFont(15));
    titleLabel_->setLineBreakMode(NSLineBreakMode::byTruncatingMiddle);
    addSubview(titleLabel_);
    // titleLabel_ is already set here, so the nested updateContent() fills the label instead of
    // making another.
    updateContent();
  }
  return titleLabel_.get();
}

UIImageView* UIButton::imageView() {
  if (!imageView_) {
    imageView_ = std::make_shared<UIImageView>();
    imageView_->setContentMode(ContentMode::center);
    if (titleLabel_) {
      // Keeps the image under the title whichever of the two views is made first.
      insertSubviewBelow(imageView_, *titleLabel_);
    } else {
      addSubview(imageView_);
    }
    updateContent();
  }
  return imageView_.get();
}

void UIButton::updateContent() {
  // The background image may differ between states, so the button's own drawing is renewed too.
  setNeedsDisplay();
  const State s = state();
  const auto attributed = attributedTitle(s);
  const auto plain = title(s);
  if ((attributed || plain) && !titleLabel_) {
    // Creating the label calls updateContent() again, and that call does the whole job, image
    // included; going on here would only repeat it.
    titleLabel();
    return;
  }
  if (titleLabel_) {
    titleLabel_->setTextColor(currentTitleColor());
    // An attributed title takes precedence over a plain one.
    if (attributed) {
      titleLabel_->setAttributedText(attributed);
    } else {
      titleLabel_->setText(plain);
    }
  }
  const std::shared_ptr<UIImage> currentImage = image(s);
  if (currentImage && !imageView_) {
    imageView();
    return;
  }
  // The view stays once made; a state without an image just clears it.
  if (imageView_) imageView_->setImage(currentImage);
  invalidateIntrinsicContentSize();
  setNeedsLayout();
}

void UIButton::stateDidChange() {
  UIControl::stateDidChange();
  updateContent();
}

void UIButton::tintColorDidChange() {
  updateContent();
}

void UIButton::setContentEdgeInsets(const UIEdgeInsets& insets) {
  setNeedsDisplay();
  contentEdgeInsets_ = insets;
  // Content insets are part of the intrinsic size. Title and image insets aren't, so their setters
  // ask only for layout.
  invalidateIntrinsicContentSize();
  setNeedsLayout();
}

void UIButton::setTitleEdgeInsets(const UIEdgeInsets& insets) {
  setNeedsDisplay();
  titleEdgeInsets_ = insets;
  setNeedsLayout();
}

void UIButton::setImageEdgeInsets(const UIEdgeInsets& insets) {
  setNeedsDisplay();
  imageEdgeInsets_ = insets;
  setNeedsLayout();
}

// An explicit label comes first, then the attributed title, then the plain one, both for the
// current state.
std::optional<std::string> UIButton::accessibilityLabel() const {
  if (auto label = UIControl::accessibilityLabel()) return label;
  if (const auto attributed = attributedTitle(state())) return attributed->string();
  return currentTitle();
}

CGSize UIButton::titleSize() const {
  if (!titleLabel_ || !titleLabel_->text() || titleLabel_->text()->empty()) return {0, 0};
  return titleLabel_->intrinsicContentSize();
}

CGSize UIButton::imageSize() const {
  const auto image = currentImage();
  return image ? image->size() : CGSize{0, 0};
}

// Image and title stand side by side, so widths add up and the taller one sets the height. A 20 by
// 20 image, a 60 by 18 title and insets of 10 at the sides and 5 above and below give 100 by 30.
CGSize UIButton::intrinsicContentSize() const {
  const CGSize title = titleSize(), image = imageSize();
  return {
      image.width + title.width + contentEdgeInsets_.left + contentEdgeInsets_.right,
      std::max(image.height, title.height) + contentEdgeInsets_.top + contentEdgeInsets_.bottom};
}

CGSize UIButton::sizeThatFits(CGSize) const {
  return intrinsicContentSize();
}

void UIButton::layoutSubviews() {
  UIControl::layoutSubviews();
  const CGRect content = contentEdgeInsets_.inset(bounds());
  const CGSize image = imageSize();
  CGSize title = titleSize();
  // The image keeps its width and the title gives way: in a content width of 100 with an image of
  // 20, a title of 100 is cut to 80.
  title.width = std::max(0.0, std::min(title.width, content.size.width - image.width));
  const CGFloat total = image.width + title.width;

  CGFloat x = content.minX();
  switch (contentHorizontalAlignment()) {
    case ContentHorizontalAlignment::center:
      // If the image alone is wider than the content, this is negative and the image overhangs
      // both sides equally.
      x += (content.size.width - total) / 2;
      break;
    case ContentHorizontalAlignment::right:
    case ContentHorizontalAlignment::trailing:
      x = content.maxX() - total;
      break;
    case ContentHorizontalAlignment::fill:
      // The image stays at the left edge and the title takes all the remaining width.
      title.width = std::max(0.0, content.size.width - image.width);
      break;
    case ContentHorizontalAlignment::left:
    case ContentHorizontalAlignment::leading:
      break;
  }
  // Answers the top and the height for one view. With content from y 5 and 34 high, a centred
  // height of 18 starts at 13; fill takes the full 34.
  auto place = [&](CGSize size) -> std::pair<CGFloat, CGFloat> {
    switch (contentVerticalAlignment()) {
      case ContentVerticalAlignment::top:
        return {content.minY(), size.height};
      case ContentVerticalAlignment::bottom:
        return {content.maxY() - size.height, size.height};
      case ContentVerticalAlignment::fill:
        return {content.minY(), content.size.height};
      case ContentVerticalAlignment::center:
        break;
    }
    return {content.minY() + (content.size.height - size.height) / 2, size.height};
  };
  if (imageView_) {
    const auto [y, h] = place(image);
    imageView_->setFrame(imageEdgeInsets_.inset({x, y, image.width, h}));
  }
  if (titleLabel_) {
    const auto [y, h] = place(title);
    // The insets move the title within the room the content leaves it; they
    // shorten it only where that room runs out.
    CGRect frame = titleEdgeInsets_.inset({x + image.width, y, title.width, h});
    const CGFloat room = content.maxX() - frame.minX() - std::max(0.0, titleEdgeInsets_.right);
    // With the title at x 80, 60 wide, and a left inset of 10, the inset frame starts at 90 and is
    // 50 wide. If the content ends at 200, the room is 110 and the width returns to 60; if it ends
    // at 140, it stays 50. A negative right inset may still widen the frame.
    frame.size.width = std::max({0.0, frame.size.width, std::min(title.width, room)});
    titleLabel_->setFrame(frame);
  }
}

void UIButton::draw(CGContext& context, const CGRect& rect) const {
  if (const auto background = currentBackgroundImage()) {
    background->draw(context, rect, tintColor(), context.alpha());
  }
}

// Only an opaque background image counts; without one the button reports that what lies behind it
// may show.
bool UIButton::drawsBoundsOpaquely() const {
  const auto background = currentBackgroundImage();
  return background && background->isOpaque();
}

std::string UIButton::debugDescription() const {
  std::string description = UIControl::debugDescription();
  if (const auto t = currentTitle()) description += " title=\"" + *t + "\"";
  if (isSelected()) description += " selected";
  if (!isEnabled()) description += " disabled";
  return description;
}
