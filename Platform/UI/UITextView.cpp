#include "Platform/UI/UITextView.h"

#include <algorithm>

#include "Platform/UI/CGContext.h"
#include "Platform/UI/Text/TextLayout.h"
#include "Platform/UI/UIWindow.h"

// MARK: Text container

void NSTextContainer::setLineFragmentPadding(CGFloat padding) {
  lineFragmentPadding_ = padding;
  if (view_) view_->textContainerChanged();
}

void NSTextContainer::setMaximumNumberOfLines(int lines) {
  maximumNumberOfLines_ = std::max(0, lines);
  if (view_) view_->textContainerChanged();
}

void NSTextContainer::setLineBreakMode(NSLineBreakMode mode) {
  lineBreakMode_ = mode;
  if (view_) view_->textContainerChanged();
}

// MARK: Text view

UITextView::UITextView() : UITextView(CGRect{}) {}

UITextView::UITextView(const CGRect& frame) : UIScrollView(frame) {
  container_.view_ = this;
  setBackgroundColor(UIColor::systemBackground());
}

UITextView::~UITextView() {
  container_.view_ = nullptr;
}

void UITextView::textContainerChanged() {
  textChanged();
}

void UITextView::textChanged() {
  setNeedsDisplay();
  invalidateIntrinsicContentSize();
  setNeedsLayout();
}

void UITextView::setText(std::optional<std::string> text) {
  text_ = NSMutableAttributedString(NSAttributedString(
      text.value_or(""), {{NSAttributedString::Key::font, font_},
                          {NSAttributedString::Key::foregroundColor, textColor_}}));
  selection_ = {text_.length(), 0};
  setNeedsDisplay();
  textChanged();
}

void UITextView::setAttributedText(std::optional<NSAttributedString> text) {
  text_ = NSMutableAttributedString(text.value_or(NSAttributedString()));
  selection_ = {text_.length(), 0};
  setNeedsDisplay();
  textChanged();
}

void UITextView::setFont(std::optional<UIFont> font) {
  font_ = font.value_or(UIFont::systemFont(17));
  setNeedsDisplay();
  if (text_.length() > 0)
    text_.addAttribute(NSAttributedString::Key::font, font_, {0, text_.length()});
  textChanged();
}

void UITextView::setTextColor(std::optional<UIColor> color) {
  textColor_ = color.value_or(UIColor::label());
  setNeedsDisplay();
  if (text_.length() > 0) {
    text_.addAttribute(NSAttributedString::Key::foregroundColor, textColor_, {0, text_.length()});
  }
  setNeedsLayout();
}

void UITextView::setTextAlignment(NSTextAlignment alignment) {
  textAlignment_ = alignment;
  setNeedsDisplay();
  setNeedsLayout();
}

void UITextView::setEditable(bool editable) {
  editable_ = editable;
  if (!editable && isFirstResponder()) resignFirstResponder();
}

void UITextView::setTextContainerInset(const UIEdgeInsets& inset) {
  textContainerInset_ = inset;
  setNeedsDisplay();
  textChanged();
}

void UITextView::setDelegate(std::weak_ptr<UITextViewDelegate> delegate) {
  delegate_ = delegate;
  UIScrollView::setDelegate(std::weak_ptr<UIScrollViewDelegate>(delegate.lock()));
}

// MARK: Editing

void UITextView::setSelectedRange(NSRange range) {
  selection_ = clampedTextRange(range, text_.length());
  setNeedsDisplay();
  if (const auto d = delegate_.lock()) d->textViewDidChangeSelection(*this);
}

bool UITextView::hasText() const {
  return text_.length() > 0;
}

void UITextView::replaceByUser(NSRange range, const std::string& text) {
  const auto d = delegate_.lock();
  if (d && !d->shouldChangeTextIn(*this, range, text)) return;
  const auto keepAlive = weak_from_this().lock();
  selection_ = replaceTypedText(text_, range, text, font_, textColor_);
  setNeedsDisplay();
  textChanged();
  NotificationCenter::defaultCenter()->post(textDidChangeNotification,
                                            std::static_pointer_cast<NSObject>(shared_from_this()));
  if (d) {
    d->textViewDidChange(*this);
    d->textViewDidChangeSelection(*this);
  }
}

void UITextView::insertText(const std::string& text) {
  if (editing_) replaceByUser(selection_, text);
}

void UITextView::deleteBackward() {
  if (!editing_) return;
  const NSRange range = rangeDeletedBackward(text_.utf16(), selection_);
  if (range.length > 0) replaceByUser(range, "");
}

bool UITextView::canBecomeFirstResponder() const {
  return editable_;
}

bool UITextView::becomeFirstResponder() {
  if (isFirstResponder()) return true;
  if (!window() || !canBecomeFirstResponder()) return false;
  const auto d = delegate_.lock();
  if (d && !d->textViewShouldBeginEditing(*this)) return false;
  const auto keepAlive = weak_from_this().lock();
  if (!UIScrollView::becomeFirstResponder()) return false;
  editing_ = true;
  selection_ = {text_.length(), 0};
  setNeedsDisplay();
  if (d) d->textViewDidBeginEditing(*this);
  return true;
}

bool UITextView::resignFirstResponder() {
  if (!isFirstResponder()) return true;
  const auto d = delegate_.lock();
  if (!isForcingEndEditing() && d && !d->textViewShouldEndEditing(*this)) return false;
  const auto keepAlive = weak_from_this().lock();
  if (!UIScrollView::resignFirstResponder()) return false;
  editing_ = false;
  setNeedsDisplay();
  if (d) d->textViewDidEndEditing(*this);
  return true;
}

void UITextView::touchesEnded(const UITouchSet& touches, const UIEvent& event) {
  const auto keepAlive = weak_from_this().lock();
  const bool tap = !isDragging();
  UIScrollView::touchesEnded(touches, event);
  if (tap && editable_) becomeFirstResponder();
}

// MARK: Size and drawing

TextLayout::Style UITextView::textStyle(CGFloat width) const {
  TextLayout::Style style;
  style.font = font_;
  style.color = textColor_;
  style.alignment = textAlignment_;
  style.lineBreakMode = container_.lineBreakMode();
  style.numberOfLines = container_.maximumNumberOfLines();
  style.width = width > 0 ? width : 0;
  return style;
}

CGSize UITextView::textSize(CGFloat width) const {
  const TextLayout::Style style = textStyle(width);
  // An empty text still takes one line.
  const NSAttributedString shown =
      text_.length() > 0 ? NSAttributedString(text_)
                         : NSAttributedString(" ", {{NSAttributedString::Key::font, font_}});
  return TextLayout(shown, style).size();
}

void UITextView::setScrollEnabled(bool enabled) {
  if (enabled == isScrollEnabled()) return;
  UIScrollView::setScrollEnabled(enabled);
  invalidateIntrinsicContentSize();
}

bool UITextView::hasIntrinsicHeightForWidth() const {
  return !isScrollEnabled();
}

CGSize UITextView::intrinsicContentSizeForWidth(CGFloat width) const {
  if (isScrollEnabled()) return {noIntrinsicMetric, noIntrinsicMetric};
  const UIEdgeInsets& inset = textContainerInset_;
  const CGFloat padding = 2 * container_.lineFragmentPadding();
  const CGFloat textWidth = width > 0 ? width - inset.left - inset.right - padding : 0;
  const CGSize text = textSize(textWidth);
  return {text.width + inset.left + inset.right + padding, text.height + inset.top + inset.bottom};
}

CGSize UITextView::intrinsicContentSize() const {
  return intrinsicContentSizeForWidth(bounds().width());
}

CGSize UITextView::sizeThatFits(CGSize size) const {
  const CGSize fitted = [&] {
    const UIEdgeInsets& inset = textContainerInset_;
    const CGFloat padding = 2 * container_.lineFragmentPadding();
    const CGSize text = textSize(size.width - inset.left - inset.right - padding);
    return CGSize{text.width + inset.left + inset.right + padding,
                  text.height + inset.top + inset.bottom};
  }();
  return {size.width > 0 ? size.width : fitted.width, fitted.height};
}

void UITextView::layoutSubviews() {
  UIScrollView::layoutSubviews();
  if (isScrollEnabled()) {
    // The text is the content to scroll through.
    setContentSize({bounds().width(), sizeThatFits({bounds().width(), 0}).height});
  }
}

void UITextView::draw(CGContext& context, const CGRect&) const {
  const UIEdgeInsets& inset = textContainerInset_;
  const CGFloat padding = container_.lineFragmentPadding();
  const CGFloat width = bounds().width() - inset.left - inset.right - 2 * padding;
  const CGPoint origin{inset.left + padding, inset.top};
  std::optional<TextLayout> layout;
  if (text_.length() > 0) {
    layout.emplace(text_, textStyle(width));
    // In content coordinates: the text scrolls with the bounds origin.
    layout->draw(context, {origin.x, origin.y, width, layout->size().height});
  }
  if (!editing_ || !editable_) return;
  // The caret (steady, as the text field's) or the selection's ends.
  const auto caretAt = [&](std::int64_t offset) {
    const std::optional<CGRect> rect = layout ? layout->caretRect(offset, width) : std::nullopt;
    CGFloat x = rect ? rect->minX() : 0;
    if (!layout && textAlignment_ == NSTextAlignment::center) x = width / 2;
    if (!layout && textAlignment_ == NSTextAlignment::right) x = width;
    return CGRect{origin.x + x, origin.y + (rect ? rect->minY() : 0), 0,
                  rect ? rect->height() : font_.lineHeight()};
  };
  context.saveGState();
  const CGRect from = caretAt(selection_.location);
  if (selection_.length > 0) {
    const CGRect to = caretAt(selection_.upperBound());
    context.setFillColor(tintColor().withAlphaComponent(0.25));
    if (to.minY() == from.minY()) {
      context.fill({from.minX(), from.minY(), to.minX() - from.minX(), from.height()});
    } else {
      // To the line's end, the lines between, and the last line's start.
      context.fill({from.minX(), from.minY(), origin.x + width - from.minX(), from.height()});
      context.fill({origin.x, from.maxY(), width, to.minY() - from.maxY()});
      context.fill({origin.x, to.minY(), to.minX() - origin.x, to.height()});
    }
  } else {
    context.setFillColor(tintColor());
    const CGFloat x = std::clamp(from.minX(), origin.x, std::max(origin.x, origin.x + width - 2));
    context.fill({x - 1, from.minY(), 2, from.height()});
  }
  context.restoreGState();
}

std::optional<std::string> UITextView::accessibilityLabel() const {
  if (const auto label = UIScrollView::accessibilityLabel()) return label;
  return text_.string();
}

std::string UITextView::debugDescription() const {
  std::string text = UIScrollView::debugDescription() + " text=\"" + text_.string() + "\"";
  if (editing_) text += " editing";
  return text;
}
