/*
 * Shows and edits an attributed text inside a scroll view. User edits pass through one method that
 * asks the delegate, replaces the text, refreshes the layout and then reports, while changes from
 * code skip the delegate's edit calls. Touches feed the selection helper, and their result counts
 * once the view is editing, which follows first responder status. Measuring, hit testing and
 * drawing share one style and one layout cache, so their widths must be worked out alike.
 */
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
  // The container reports its changes through this back pointer, which the destructor clears.
  container_.view_ = this;
  setBackgroundColor(UIColor::systemBackground());
}

UITextView::~UITextView() {
  container_.view_ = nullptr;
}

void UITextView::textContainerChanged() {
  textChanged();
}

// For changes that can alter the text's size: a redraw, a new intrinsic size for the constraints
// around the view, and a layout pass that renews the content size.
void UITextView::textChanged() {
  setNeedsDisplay();
  invalidateIntrinsicContentSize();
  setNeedsLayout();
}

void UITextView::setText(std::optional<std::string> text) {
  // The whole text gets one font and one colour, those of the view, so attributes set earlier on
  // parts of it are gone. The caret goes to the end, because the old selection may lie outside the
  // new text.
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
  // An empty text has no range to carry the attribute; font_ still keeps the font for text typed
  // later.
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
  // A colour does not change the text's size, so the intrinsic size stays valid, unlike in
  // setFont().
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
  // An expired delegate locks to null, which leaves the scroll view without a delegate too.
  UIScrollView::setDelegate(std::weak_ptr<UIScrollViewDelegate>(delegate.lock()));
}

// MARK: Editing

void UITextView::setSelectedRange(NSRange range) {
  // The delegate hears of each call, even one that sets the same range, so the touch handlers
  // compare with selection_ first.
  selection_ = clampedTextRange(range, text_.length());
  setNeedsDisplay();
  if (const auto d = delegate_.lock()) d->textViewDidChangeSelection(*this);
}

std::int64_t UITextView::selectionActiveEnd() const {
  return interaction_.activeEnd(selection_);
}

void UITextView::setSelection(std::int64_t anchor, std::int64_t active) {
  // Going through extended() records which end is active, so that selectionActiveEnd() can later
  // return the start of a selection made backward.
  setSelectedRange(interaction_.extended(anchor, active, text_.length()));
}

bool UITextView::hasText() const {
  return text_.length() > 0;
}

void UITextView::replaceByUser(NSRange range, const std::string& text) {
  // The delegate is locked once and held to the end, so the one that allowed the edit is also the
  // one told of it.
  const auto d = delegate_.lock();
  if (d && !d->shouldChangeTextIn(*this, range, text)) return;
  // The observers and the delegate run outside code that may drop the last reference to the view;
  // this one keeps it alive until they return.
  const auto keepAlive = weak_from_this().lock();
  // Set directly rather than through setSelectedRange(), so the delegate hears of the selection
  // once, after it has heard of the text.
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
  // With nothing to delete the delegate is not asked and no notification goes out.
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
  // The base class makes the previous responder resign, which can be refused. The editing state
  // changes after it succeeds, so a refusal leaves this view as it was.
  if (!UIScrollView::becomeFirstResponder()) return false;
  editing_ = true;
  // Editing starts with the caret at the end. A tap that gave focus puts it where the finger was
  // afterwards, in touchesEnded().
  selection_ = {text_.length(), 0};
  setNeedsDisplay();
  if (d) d->textViewDidBeginEditing(*this);
  return true;
}

bool UITextView::resignFirstResponder() {
  if (!isFirstResponder()) return true;
  const auto d = delegate_.lock();
  // During endEditing(true) the delegate has no say, so the question is left out.
  if (!isForcingEndEditing() && d && !d->textViewShouldEndEditing(*this)) return false;
  const auto keepAlive = weak_from_this().lock();
  if (!UIScrollView::resignFirstResponder()) return false;
  editing_ = false;
  setNeedsDisplay();
  if (d) d->textViewDidEndEditing(*this);
  return true;
}

void UITextView::touchesBegan(const UITouchSet& touches, const UIEvent& event) {
  const auto keepAlive = weak_from_this().lock();
  UIScrollView::touchesBegan(touches, event);
  if (touches.empty() || !editable_) return;
  const UITouch& touch = *touches.front();
  // The gesture is followed even before the view is editing, since the same touch may give it
  // focus when it ends. Until then the selection is left alone.
  const NSRange range = interaction_.began(text_.utf16(), closestPosition(touch.location(this)),
                                           touch.tapCount, selection_);
  if (editing_) setSelectedRange(range);
}

void UITextView::touchesMoved(const UITouchSet& touches, const UIEvent& event) {
  const auto keepAlive = weak_from_this().lock();
  UIScrollView::touchesMoved(touches, event);
  if (touches.empty() || !interaction_.isTracking()) return;
  // The scroll view has taken the finger for scrolling, so the selection from before the touch
  // comes back and later moves find no tracking.
  if (isDragging()) return abandonSelectionGesture();
  if (!editing_) return;
  const NSRange range =
      interaction_.moved(text_.utf16(), closestPosition(touches.front()->location(this)));
  if (range != selection_) setSelectedRange(range);
}

void UITextView::touchesEnded(const UITouchSet& touches, const UIEvent& event) {
  const auto keepAlive = weak_from_this().lock();
  // Read before the scroll view handles the end of the touch, which may end its drag.
  const bool tap = !isDragging();
  const bool tracking = interaction_.isTracking() && tap && !touches.empty();
  // Worked out before becomeFirstResponder(), which moves the caret to the end of the text when
  // editing starts. A tap at offset 3 of a 10 unit text gives {3, 0} here, focus sets {10, 0}, and
  // the last line of the method restores {3, 0}.
  const NSRange range =
      tracking ? interaction_.moved(text_.utf16(), closestPosition(touches.front()->location(this)))
               : selection_;
  interaction_.ended();
  UIScrollView::touchesEnded(touches, event);
  if (!tap || !editable_ || !becomeFirstResponder()) return;
  if (tracking && range != selection_) setSelectedRange(range);
}

void UITextView::touchesCancelled(const UITouchSet& touches, const UIEvent& event) {
  const auto keepAlive = weak_from_this().lock();
  abandonSelectionGesture();
  UIScrollView::touchesCancelled(touches, event);
}

void UITextView::abandonSelectionGesture() {
  if (!interaction_.isTracking()) return;
  // Tracking ends before the delegate can hear of the restored selection, so a call back into this
  // method returns at once.
  interaction_.ended();
  if (editing_ && interaction_.selectionBefore() != selection_) {
    setSelectedRange(interaction_.selectionBefore());
  }
}

std::int64_t UITextView::closestPosition(CGPoint point) const {
  const CGPoint origin = textOrigin();
  const std::optional<std::int64_t> offset =
      textLayout()->caretOffset({point.x - origin.x, point.y - origin.y}, textWidth());
  // Where the layout gives no position, the end of the text stands for it.
  return offset.value_or(text_.length());
}

std::optional<std::int64_t> UITextView::positionFrom(std::int64_t position,
                                                     UITextLayoutDirection direction,
                                                     int offset) const {
  return UITextInteraction::positionFrom(*textLayout(), position, direction, offset);
}

NSWritingDirection UITextView::baseWritingDirection(std::int64_t position) const {
  return textLayout()->isRightToLeftAt(position) ? NSWritingDirection::rightToLeft
                                                 : NSWritingDirection::leftToRight;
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
  // An empty text still takes one line. Measured from the layouts it keeps:
  // the size fitted at the text's width is drawn from the same layout.
  if (text_.length() > 0) return layouts_.layout(text_, style)->size();
  // A single space in the view's font gives an empty text the height of one line.
  return layouts_.layout(NSAttributedString(" ", {{NSAttributedString::Key::font, font_}}), style)
      ->size();
}

void UITextView::setScrollEnabled(bool enabled) {
  if (enabled == isScrollEnabled()) return;
  UIScrollView::setScrollEnabled(enabled);
  // Scrolling decides whether the view has an intrinsic size at all, so the constraints must ask
  // again.
  invalidateIntrinsicContentSize();
}

bool UITextView::hasIntrinsicHeightForWidth() const {
  return !isScrollEnabled();
}

CGSize UITextView::intrinsicContentSizeForWidth(CGFloat width) const {
  if (isScrollEnabled()) return {noIntrinsicMetric, noIntrinsicMetric};
  const UIEdgeInsets& inset = textContainerInset_;
  const CGFloat padding = 2 * container_.lineFragmentPadding();
  // With the default insets and padding a width of 100 leaves 100 - 0 - 0 - 10 = 90 for the text.
  // No width yet means unbounded text, not a negative width.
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
  // A given width is returned as it is, even if the text is narrower; the height is that of the
  // text wrapped to it.
  return {size.width > 0 ? size.width : fitted.width, fitted.height};
}

void UITextView::layoutSubviews() {
  UIScrollView::layoutSubviews();
  if (isScrollEnabled()) {
    // The text is the content to scroll through.
    setContentSize({bounds().width(), sizeThatFits({bounds().width(), 0}).height});
  }
}

CGPoint UITextView::textOrigin() const {
  return {textContainerInset_.left + container_.lineFragmentPadding(), textContainerInset_.top};
}

CGFloat UITextView::textWidth() const {
  const UIEdgeInsets& inset = textContainerInset_;
  // The same subtraction as in the measuring methods, so that the text is drawn with the line
  // breaks it was measured with.
  return bounds().width() - inset.left - inset.right - 2 * container_.lineFragmentPadding();
}

std::shared_ptr<const TextLayout> UITextView::textLayout() const {
  const TextLayout::Style style = textStyle(textWidth());
  if (text_.length() > 0) return layouts_.layout(text_, style);
  return layouts_.layout(NSAttributedString(), style);
}

void UITextView::draw(CGContext& context, const CGRect&) const {
  const CGPoint origin = textOrigin();
  const CGFloat width = textWidth();
  const std::shared_ptr<const TextLayout> layout = textLayout();
  // In content coordinates: the text scrolls with the bounds origin.
  if (text_.length() > 0) layout->draw(context, {origin.x, origin.y, width, layout->size().height});
  // The caret and the highlight belong to editing; a view that merely shows text ends here.
  if (!editing_ || !editable_) return;
  // The caret or the selection, kept to the text's column.
  const CGRect column{origin.x - 1, origin.y, std::max<CGFloat>(width, 0) + 1,
                      std::max(layout->size().height, contentSize().height)};
  // The column starts 1 before the text because drawSelection() keeps the caret's middle 1 inside
  // it. With an origin of 5 and a width of 90 the column runs from 4 to 95 and the middle from 5
  // to 94.
  UITextInteraction::drawSelection(context, *layout, origin, width, selection_, tintColor(),
                                   column);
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
