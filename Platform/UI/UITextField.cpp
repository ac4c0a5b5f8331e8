/*
 * Edits, lays out and draws one line of text, with side views, a clear button, a placeholder and
 * bullets for secure entry. Typing goes through replaceByUser(), which asks the delegate, edits
 * text_ and selection_, then reports the change; setText() and setAttributedText() report nothing.
 * Touches become text positions in closestPosition(), and interaction_ turns those into
 * selections. Positions in text_ count UTF-16 units, but a secure field is laid out as bullets, so
 * shownOffset() and textOffset() convert between the two. Drawing and hit testing share
 * lineStart(), which keeps finger, caret and text in agreement.
 */
#include "Platform/UI/UITextField.h"

#include <algorithm>
#include <vector>

#include "Platform/Foundation/String.h"
#include "Platform/UI/CGContext.h"
#include "Platform/UI/Text/TextLayout.h"
#include "Platform/UI/UIBezierPath.h"
#include "Platform/UI/UIButton.h"
#include "Platform/UI/UIImage.h"
#include "Platform/UI/UIWindow.h"

namespace {

// The platform's placeholder grey.
constexpr UIColor kPlaceholderColor{60.0 / 255, 60.0 / 255, 67.0 / 255, 0.3};
constexpr CGFloat kRoundedInset = 7;
constexpr CGFloat kRoundedVerticalPadding = 7;
constexpr CGFloat kClearButtonSize = 19;

// Gives one bullet for each character, not for each byte or UTF-16 unit. The offset conversions
// below count characters the same way and would drift from the bullets otherwise.
std::string bullets(const std::string& text) {
  std::string shown;
  for (std::size_t i = characterCount(text); i > 0; --i) shown += "\u2022";
  return shown;
}

// The size of a left or right view: the one its owner gave it (a view made
// wider than its image leaves room on both sides), its intrinsic size where
// it was given none.
CGSize viewSize(UIView& view) {
  const CGSize intrinsic = view.intrinsicContentSize();
  CGSize size = view.bounds().size;
  // A negative intrinsic size is passed over, so that side keeps what its bounds gave.
  if (size.width <= 0 && intrinsic.width >= 0) size.width = intrinsic.width;
  if (size.height <= 0 && intrinsic.height >= 0) size.height = intrinsic.height;
  return size;
}

// The width of a field's text laid out in its font (runs without a font of
// their own take it). Layout asks a field for its size several times a pass
// with the same text, so the thread keeps the last few it measured.
CGFloat textWidth(const NSAttributedString& text, const UIFont& font) {
  struct Measured {
    NSAttributedString text;
    UIFont font;
    CGFloat width;
  };
  // Being per thread, the list needs no lock.
  thread_local std::vector<Measured> measured;
  for (const Measured& m : measured) {
    // Both must match, as the attributes in the text affect its width as much as the fallback font
    // does.
    if (m.font == font && m.text == text) return m.width;
  }
  TextLayout::Style style;
  style.font = font;
  const CGFloat width = TextLayout(text, style).size().width;
  // Holds eight entries at most. The oldest one goes first, even if it was used a moment ago.
  if (measured.size() >= 8) measured.erase(measured.begin());
  measured.push_back({text, font, width});
  return width;
}

}  // namespace

UITextField::UITextField() : UITextField(CGRect{}) {}

UITextField::UITextField(const CGRect& frame)
    : UIControl(frame), clearButton_(std::make_shared<UIButton>()) {
  clearButton_->setImage(UIImage::systemNamed("xmark.circle.fill"), State::normal());
  clearButton_->setTintColor(UIColor::systemGray());
  clearButton_->setAccessibilityIdentifier("ClearButton");
  // No shared pointer to the field exists yet in its constructor, so the action captures plain
  // this. It relies on the button sending no events once the field is gone.
  clearButton_->addAction(UIAction::make([this](UIAction&) { clear(); }), Event::touchUpInside());
  clearButton_->setHidden(true);
  addSubview(clearButton_);
}

UITextField::~UITextField() = default;

// MARK: Text

NSAttributedString UITextField::styled(const std::string& text) const {
  return NSAttributedString(text, {{NSAttributedString::Key::font, font_},
                                   {NSAttributedString::Key::foregroundColor, textColor_}});
}

// Rebuilds the text from its plain string, so a new font or colour replaces any attributes that
// setAttributedText() brought. The string keeps its length, so the selection stays valid.
void UITextField::restyle() {
  text_ = NSMutableAttributedString(styled(text_.string()));
  setNeedsDisplay();
  invalidateIntrinsicContentSize();
  setNeedsLayout();
}

void UITextField::setText(std::optional<std::string> text) {
  text_ = NSMutableAttributedString(styled(text.value_or("")));
  // The caret goes to the end; an old selection could lie beyond the new text.
  selection_ = {text_.length(), 0};
  setNeedsDisplay();
  // The new text did not come from an earlier editing session, so the next key adds to it and does
  // not replace it.
  replacesOnNextEdit_ = false;
  refreshViews();
  invalidateIntrinsicContentSize();
}

void UITextField::setAttributedText(std::optional<NSAttributedString> text) {
  // The attributes are kept as given. Runs without a font take the field's font when they are laid
  // out.
  text_ = NSMutableAttributedString(text.value_or(NSAttributedString()));
  selection_ = {text_.length(), 0};
  setNeedsDisplay();
  replacesOnNextEdit_ = false;
  refreshViews();
  invalidateIntrinsicContentSize();
}

std::optional<std::string> UITextField::placeholder() const {
  if (!placeholder_) return std::nullopt;
  return placeholder_->string();
}

void UITextField::setPlaceholder(std::optional<std::string> placeholder) {
  if (!placeholder) {
    placeholder_.reset();
  } else {
    placeholder_ = NSAttributedString(
        *placeholder, {{NSAttributedString::Key::font, font_},
                       {NSAttributedString::Key::foregroundColor, kPlaceholderColor}});
    setNeedsDisplay();
  }
  invalidateIntrinsicContentSize();
  setNeedsLayout();
}

void UITextField::setAttributedPlaceholder(std::optional<NSAttributedString> placeholder) {
  placeholder_ = std::move(placeholder);
  setNeedsDisplay();
  invalidateIntrinsicContentSize();
  setNeedsLayout();
}

void UITextField::setFont(std::optional<UIFont> font) {
  font_ = font.value_or(UIFont::systemFont(17));
  setNeedsDisplay();
  restyle();
}

void UITextField::setTextColor(std::optional<UIColor> color) {
  textColor_ = color.value_or(UIColor::label());
  setNeedsDisplay();
  restyle();
}

void UITextField::setTextAlignment(NSTextAlignment alignment) {
  textAlignment_ = alignment;
  setNeedsDisplay();
  setNeedsLayout();
}

void UITextField::setBorderStyle(BorderStyle style) {
  borderStyle_ = style;
  setNeedsDisplay();
  if (style == BorderStyle::roundedRect && !backgroundColor()) {
    layer().setCornerRadius(5);
  }
  invalidateIntrinsicContentSize();
  setNeedsLayout();
}

void UITextField::setSecureTextEntry(bool secure) {
  // text_ keeps the real characters; bullets are made from it each time the text is shown,
  // measured or placed under a finger.
  secure_ = secure;
  setNeedsDisplay();
  setNeedsLayout();
}

// MARK: Side views

void UITextField::setLeftView(std::shared_ptr<UIView> view) {
  // The old view goes first, so passing the same view again simply adds it back.
  if (leftView_) leftView_->removeFromSuperview();
  leftView_ = std::move(view);
  if (leftView_) addSubview(leftView_);
  refreshViews();
}

void UITextField::setLeftViewMode(ViewMode mode) {
  leftViewMode_ = mode;
  refreshViews();
}

void UITextField::setRightView(std::shared_ptr<UIView> view) {
  if (rightView_) rightView_->removeFromSuperview();
  rightView_ = std::move(view);
  if (rightView_) addSubview(rightView_);
  refreshViews();
}

void UITextField::setRightViewMode(ViewMode mode) {
  rightViewMode_ = mode;
  refreshViews();
}

void UITextField::setClearButtonMode(ViewMode mode) {
  clearButtonMode_ = mode;
  refreshViews();
}

// Reads editing_, so refreshViews() has to run after each change of that flag.
bool UITextField::shows(ViewMode mode) const {
  switch (mode) {
    case ViewMode::never:
      return false;
    case ViewMode::whileEditing:
      return editing_;
    case ViewMode::unlessEditing:
      return !editing_;
    case ViewMode::always:
      return true;
  }
  return false;
}

// Sets the hidden flags that textRect() and layoutSubviews() read. A change of mode, text or
// editing state that skipped this call would leave the text area wrong.
void UITextField::refreshViews() {
  if (leftView_) leftView_->setHidden(!shows(leftViewMode_));
  if (rightView_) rightView_->setHidden(!shows(rightViewMode_));
  // An empty field has nothing to clear, so the button stays hidden then even in the mode always.
  clearButton_->setHidden(!shows(clearButtonMode_) || text_.length() == 0);
  bringSubviewToFront(*clearButton_);
  setNeedsLayout();
}

void UITextField::clear() {
  if (const auto d = delegate_.lock(); d && !d->textFieldShouldClear(*this)) return;
  // The callbacks below may drop the last outside reference to the field; this one keeps it alive
  // until the method returns.
  const auto keepAlive = weak_from_this().lock();
  text_ = NSMutableAttributedString(styled(""));
  selection_ = {0, 0};
  setNeedsDisplay();
  replacesOnNextEdit_ = false;
  textDidChangeByUser();
}

// MARK: Editing

void UITextField::setSelectedRange(NSRange range) {
  // Clamping lets callers pass a range worked out for an earlier, longer text.
  selection_ = clampedTextRange(range, text_.length());
  setNeedsDisplay();
  // The delegate is told even when the range is the same, which is why touchesMoved() and
  // touchesEnded() compare first.
  if (const auto d = delegate_.lock()) d->textFieldDidChangeSelection(*this);
}

std::int64_t UITextField::selectionActiveEnd() const {
  return interaction_.activeEnd(selection_);
}

// Takes the two ends in either role, the fixed one and the moving one; interaction_ makes the
// range and later tells selectionActiveEnd() which end moves.
void UITextField::setSelection(std::int64_t anchor, std::int64_t active) {
  setSelectedRange(interaction_.extended(anchor, active, text_.length()));
}

bool UITextField::hasText() const {
  return text_.length() > 0;
}

bool UITextField::replaceByUser(NSRange range, const std::string& text) {
  // Widened before the delegate is asked, so it judges the real edit: typing "a" over a pending
  // text of five units asks about {0, 5}. If the delegate refuses, the pending flag stays set and
  // the next key tries to replace everything again.
  if (replacesOnNextEdit_ || clearsOnInsertion_) range = {0, text_.length()};
  if (const auto d = delegate_.lock(); d && !d->shouldChangeCharactersIn(*this, range, text)) {
    return false;
  }
  const auto keepAlive = weak_from_this().lock();
  selection_ = replaceTypedText(text_, range, text, font_, textColor_);
  setNeedsDisplay();
  replacesOnNextEdit_ = false;
  textDidChangeByUser();
  return true;
}

// The field's own views and size are brought up to date before anyone is told, so handlers see a
// consistent field. Callers hold a reference across this call, since a handler may release the
// field. Posting also needs the field to be owned by a shared pointer.
void UITextField::textDidChangeByUser() {
  refreshViews();
  invalidateIntrinsicContentSize();
  sendActions(Event::editingChanged());
  NotificationCenter::defaultCenter()->post(textDidChangeNotification,
                                            std::static_pointer_cast<NSObject>(shared_from_this()));
  if (const auto d = delegate_.lock()) d->textFieldDidChangeSelection(*this);
}

void UITextField::insertText(const std::string& text) {
  if (!editing_) return;
  // Only a lone newline counts as the return key, and it is not inserted. A longer text that
  // contains one goes on to replaceByUser().
  if (text == "\n") {
    // The return key.
    const auto d = delegate_.lock();
    // Without a delegate the answer counts as yes.
    if (!d || d->textFieldShouldReturn(*this)) {
      sendActions(Event::editingDidEndOnExit() | Event::primaryActionTriggered());
    }
    return;
  }
  replaceByUser(selection_, text);
}

void UITextField::deleteBackward() {
  if (!editing_) return;
  // While a replacement is pending, one backspace removes the whole text.
  const NSRange range = replacesOnNextEdit_ ? NSRange{0, text_.length()}
                                            : rangeDeletedBackward(text_.utf16(), selection_);
  // With nothing to delete, the delegate is not asked and no change is reported.
  if (range.length == 0) return;
  replaceByUser(range, "");
}

bool UITextField::canBecomeFirstResponder() const {
  return isEnabled();
}

// Asks the delegate, then the base class, and changes state only when both agree, so a refusal
// leaves the field as it was. Already having focus counts as success and sends no second round of
// events.
bool UITextField::becomeFirstResponder() {
  if (isFirstResponder()) return true;
  if (!window() || !canBecomeFirstResponder()) return false;
  const auto d = delegate_.lock();
  if (d && !d->textFieldShouldBeginEditing(*this)) return false;
  const auto keepAlive = weak_from_this().lock();
  if (!UIControl::becomeFirstResponder()) return false;
  editing_ = true;
  // This clearing is silent: neither the delegate's textFieldShouldClear() nor an editingChanged
  // action is involved.
  if (clearsOnBeginEditing_) text_ = NSMutableAttributedString(styled(""));
  selection_ = {text_.length(), 0};
  setNeedsDisplay();
  // The first edit of a filled secure field replaces it all. Tested after the clearing above, so a
  // field just emptied has nothing pending.
  replacesOnNextEdit_ = secure_ && text_.length() > 0;
  refreshViews();
  if (d) d->textFieldDidBeginEditing(*this);
  sendActions(Event::editingDidBegin());
  NotificationCenter::defaultCenter()->post(textDidBeginEditingNotification,
                                            std::static_pointer_cast<NSObject>(shared_from_this()));
  return true;
}

// A field without focus has nothing to give up and returns true. When the end is forced the
// delegate has no veto, though the base class can still refuse; in either refusal the field goes
// on editing.
bool UITextField::resignFirstResponder() {
  if (!isFirstResponder()) return true;
  const auto d = delegate_.lock();
  if (!isForcingEndEditing() && d && !d->textFieldShouldEndEditing(*this)) return false;
  const auto keepAlive = weak_from_this().lock();
  if (!UIControl::resignFirstResponder()) return false;
  editing_ = false;
  setNeedsDisplay();
  replacesOnNextEdit_ = false;
  refreshViews();
  if (d) d->textFieldDidEndEditing(*this);
  sendActions(Event::editingDidEnd());
  NotificationCenter::defaultCenter()->post(textDidEndEditingNotification,
                                            std::static_pointer_cast<NSObject>(shared_from_this()));
  return true;
}

void UITextField::touchesBegan(const UITouchSet& touches, const UIEvent& event) {
  const auto keepAlive = weak_from_this().lock();
  UIControl::touchesBegan(touches, event);
  if (touches.empty() || !isEnabled()) return;
  const UITouch& touch = *touches.front();
  // A secure field's words do not show: a double tap selects it all.
  const int taps = secure_ && touch.tapCount == 2 ? 3 : touch.tapCount;
  // Tracking starts even before the field is edited, so that touchesEnded() can tell where the
  // finger was.
  const NSRange range =
      interaction_.began(text_.utf16(), closestPosition(touch.location(this)), taps, selection_);
  if (editing_) setSelectedRange(range);
}

void UITextField::touchesMoved(const UITouchSet& touches, const UIEvent& event) {
  const auto keepAlive = weak_from_this().lock();
  UIControl::touchesMoved(touches, event);
  if (touches.empty() || !interaction_.isTracking() || !editing_) return;
  const NSRange range =
      interaction_.moved(text_.utf16(), closestPosition(touches.front()->location(this)));
  // Small moves within one character give the same range, and the delegate should not hear of
  // each.
  if (range != selection_) setSelectedRange(range);
}

void UITextField::touchesEnded(const UITouchSet& touches, const UIEvent& event) {
  const auto keepAlive = weak_from_this().lock();
  if (touches.empty()) return UIControl::touchesEnded(touches, event);
  const CGPoint point = touches.front()->location(this);
  const bool inside = bounds().contains(point);
  // Where the finger was as the text showed under it: before editing
  // begins, the text's start.
  const bool tracking = interaction_.isTracking();
  // Worked out before focus is taken, because becomeFirstResponder() changes editing_ and
  // selection_, and with them the place lineStart() gives the text.
  const NSRange range =
      tracking ? interaction_.moved(text_.utf16(), closestPosition(point)) : selection_;
  interaction_.ended();
  UIControl::touchesEnded(touches, event);
  // Lifting the finger outside does not begin editing, but a field already being edited still gets
  // its last range below.
  if (!isEnabled() || (!isFirstResponder() && !(inside && becomeFirstResponder()))) return;
  // Beginning to edit put the caret at the end, so the touched place is applied after it: in a
  // text of five units, {5, 0} becomes {2, 0}. If editing began by clearing the text, the range is
  // clamped to the start.
  if (tracking && range != selection_) setSelectedRange(range);
}

void UITextField::touchesCancelled(const UITouchSet& touches, const UIEvent& event) {
  const auto keepAlive = weak_from_this().lock();
  // Taken over (by a scroll view around the field, say): the finger only
  // scrolled.
  const bool tracking = interaction_.isTracking();
  // The tracking flag is read above first, since ending the interaction is what stops the
  // tracking.
  interaction_.ended();
  UIControl::touchesCancelled(touches, event);
  if (tracking && editing_ && interaction_.selectionBefore() != selection_) {
    // Puts back the selection from before the touch, undoing what the moving finger had selected.
    setSelectedRange(interaction_.selectionBefore());
  }
}

// Moves the point into the line's own coordinates, using the same start and vertical centring as
// draw(). In an area 40 high a line of 20 begins at 10, so y = 15 becomes 5. Where the layout
// finds no caret, the start of the text is used.
std::int64_t UITextField::closestPosition(CGPoint point) const {
  const CGRect area = textRect(bounds());
  const std::shared_ptr<const TextLayout> line = lineLayout();
  const CGSize size = line->size();
  const CGPoint inLine{point.x - lineStart(area), point.y - (area.midY() - size.height / 2)};
  return textOffset(line->caretOffset(inLine, size.width).value_or(0));
}

std::optional<std::int64_t> UITextField::positionFrom(std::int64_t position,
                                                      UITextLayoutDirection direction,
                                                      int offset) const {
  // The step is taken in the line as shown, so a secure field moves by bullets; the result is then
  // turned back into a position in text_.
  const std::optional<std::int64_t> shown =
      UITextInteraction::positionFrom(*lineLayout(), shownOffset(position), direction, offset);
  if (!shown) return std::nullopt;
  return textOffset(*shown);
}

NSWritingDirection UITextField::baseWritingDirection(std::int64_t) const {
  return lineLayout()->isRightToLeft() ? NSWritingDirection::rightToLeft
                                       : NSWritingDirection::leftToRight;
}

// Turns a position in text_ into one in the shown line. A bullet is one UTF-16 unit, so in a
// secure field that is the number of characters before it: after a letter and an emoji of two
// units, position 3 becomes 2. Positions outside the text are clamped.
std::int64_t UITextField::shownOffset(std::int64_t offset) const {
  if (!secure_) return offset;
  const std::u16string& units = text_.utf16();
  const auto before = static_cast<std::size_t>(
      std::clamp<std::int64_t>(offset, 0, static_cast<std::int64_t>(units.size())));
  return static_cast<std::int64_t>(characterCount(utf8FromUTF16(units.substr(0, before))));
}

// The way back from shownOffset(): two bullets stand for the letter and the emoji, which take up 3
// units. A negative position counts as 0.
std::int64_t UITextField::textOffset(std::int64_t shown) const {
  if (!secure_) return shown;
  return utf16Count(
      prefixCharacters(text_.string(), static_cast<std::size_t>(std::max<std::int64_t>(0, shown))));
}

// MARK: Layout and drawing

CGFloat UITextField::borderInset() const {
  return borderStyle_ == BorderStyle::none ? 0 : kRoundedInset;
}

// Reads the frames set by layoutSubviews(), so it is right only after layout. A visible side view
// replaces the border inset, as its frame already includes it. In a bordered field 200 wide the
// text runs from 7 to 193, or to 170 with the clear button showing.
CGRect UITextField::textRect(const CGRect& bounds) const {
  CGFloat left = bounds.minX() + borderInset();
  CGFloat right = bounds.maxX() - borderInset();
  if (leftView_ && !leftView_->isHidden()) left = leftView_->frame().maxX();
  if (rightView_ && !rightView_->isHidden()) right = rightView_->frame().minX();
  if (!clearButton_->isHidden()) right = std::min(right, clearButton_->frame().minX());
  return {left, bounds.minY(), std::max(0.0, right - left), bounds.height()};
}

NSAttributedString UITextField::shownText() const {
  // Tested before the secure case, so a placeholder stays readable in a secure field.
  if (text_.length() == 0) return placeholder_.value_or(NSAttributedString());
  if (secure_) return styled(bullets(text_.string()));
  return text_;
}

CGSize UITextField::intrinsicContentSize() const {
  // Measured as drawn: runs without a font of their own (a placeholder given
  // only a colour) take the field's font.
  CGFloat width = textWidth(shownText(), font_) + 2 * borderInset();
  // Asks the mode and viewSize(), not the hidden flag or the frame, so the size does not depend on
  // an earlier layout.
  if (leftView_ && shows(leftViewMode_)) width += viewSize(*leftView_).width;
  if (rightView_ && shows(rightViewMode_)) width += viewSize(*rightView_).width;
  const CGFloat padding =
      borderStyle_ == BorderStyle::roundedRect ? 2 * kRoundedVerticalPadding : 0;
  // With the rounded border, a text 100 wide asks for 114 points, and the height is the font's
  // line height plus 14.
  return {width, font_.lineHeight() + padding};
}

void UITextField::layoutSubviews() {
  UIControl::layoutSubviews();
  const CGRect b = bounds();
  // Hidden side views are placed as well, so they are ready when shown.
  if (leftView_) {
    const CGSize s = viewSize(*leftView_);
    leftView_->setFrame({b.minX() + borderInset(), b.midY() - s.height / 2, s.width, s.height});
  }
  CGFloat right = b.maxX() - borderInset();
  if (rightView_) {
    const CGSize s = viewSize(*rightView_);
    rightView_->setFrame({right - s.width, b.midY() - s.height / 2, s.width, s.height});
    // Only a visible right view pushes the clear button inwards: in a bordered field 200 wide, a
    // right view of 30 starts at 163 and the button at 163 - 19 - 4 = 140.
    if (!rightView_->isHidden()) right -= s.width;
  }
  clearButton_->setFrame({right - kClearButtonSize - 4, b.midY() - kClearButtonSize / 2,
                          kClearButtonSize, kClearButtonSize});
}

void UITextField::draw(CGContext& context, const CGRect& rect) const {
  if (borderStyle_ == BorderStyle::line || borderStyle_ == BorderStyle::bezel ||
      borderStyle_ == BorderStyle::roundedRect) {
    const CGFloat radius = borderStyle_ == BorderStyle::roundedRect ? 5 : 0;
    // A stroke is centred on its path, so half a point of inset keeps the whole line inside the
    // rectangle.
    const UIBezierPath outline = UIBezierPath::roundedRect(rect.insetBy(0.5, 0.5), radius);
    context.setStrokeColor(borderStyle_ == BorderStyle::roundedRect ? UIColor::lightGray()
                                                                    : UIColor::darkGray());
    context.setLineWidth(1);
    context.addPath(outline);
    context.strokePath();
  }
  const NSAttributedString shown = shownText();
  const CGRect area = textRect(rect);
  TextLayout::Style style;
  style.font = font_;
  style.color = textColor_;
  style.alignment = textAlignment_;
  style.width = area.width();
  if (editing_) {
    // Being edited, the whole line shows (a text wider than its place
    // scrolls to the caret, cut at the edges, not shortened with "…"),
    // under the caret or the selection placed by its layout.
    const std::shared_ptr<const TextLayout> line = lineLayout();
    const CGSize size = line->size();
    const CGPoint origin{lineStart(area), area.midY() - size.height / 2};
    context.saveGState();
    // A scrolled line reaches past its area; without the clip it would run over the side views and
    // the border.
    context.clip(area);
    // Both ends are converted and then subtracted, since a length in UTF-16 units is not a number
    // of bullets: a selected emoji of two units covers one.
    const NSRange shownSelection{
        shownOffset(selection_.location),
        shownOffset(selection_.upperBound()) - shownOffset(selection_.location)};
    UITextInteraction::drawSelection(context, *line, origin, size.width, shownSelection,
                                     tintColor(), area);
    if (text_.length() > 0) {
      line->draw(context, {origin.x, origin.y, size.width, size.height});
    } else if (shown.length() > 0) {
      // The placeholder is laid out in the area's width with the field's alignment, while the
      // caret drawn above belongs to the empty line.
      const std::shared_ptr<const TextLayout> placeholder = layouts_.layout(shown, style);
      const CGFloat height = placeholder->size().height;
      placeholder->draw(context, {area.minX(), area.midY() - height / 2, area.width(), height});
    }
    context.restoreGState();
    return;
  }
  if (shown.length() == 0) return;
  const std::shared_ptr<const TextLayout> layout = layouts_.layout(shown, style);
  const CGFloat height = layout->size().height;
  layout->draw(context, {area.minX(), area.midY() - height / 2, area.width(), height});
}

// The style has no width or alignment: the line keeps its full length, and lineStart() does the
// aligning and scrolling. An empty field gives an empty line, not its placeholder, so carets are
// placed by the text alone.
std::shared_ptr<const TextLayout> UITextField::lineLayout() const {
  TextLayout::Style style;
  style.font = font_;
  style.color = textColor_;
  if (secure_) return layouts_.layout(styled(bullets(text_.string())), style);
  return layouts_.layout(text_, style);
}

// Gives the x where the line begins, aligned if it fits and scrolled to the caret if not. Although
// const, it stores the scroll in lineOffset_, so the line stays put from one call to the next
// while the caret remains in view.
CGFloat UITextField::lineStart(const CGRect& area) const {
  // Room for the caret after the text's end.
  constexpr CGFloat caretRoom = 2;
  const std::shared_ptr<const TextLayout> line = lineLayout();
  const CGFloat full = line->size().width;
  const bool rightToLeft = line->isRightToLeft();
  if (full + caretRoom <= area.width()) {
    lineOffset_.reset();
    CGFloat factor = 0;
    if (textAlignment_ == NSTextAlignment::center) factor = 0.5;
    if (textAlignment_ == NSTextAlignment::right ||
        (textAlignment_ == NSTextAlignment::natural && rightToLeft)) {
      factor = 1;
    }
    // In an area 100 wide, a line of 40 starts 30 in when centred and 60 in at the right.
    return area.minX() + (area.width() - full) * factor;
  }
  // The line's start lies between these: its ends and the caret after
  // them inside the area.
  const CGFloat lowest = area.maxX() - full - (rightToLeft ? 0 : caretRoom);
  // For a line of 150 in an area from 0 to 100, the start lies between -52 and 0 from left to
  // right, and between -50 and 2 from right to left.
  const CGFloat highest = area.minX() + (rightToLeft ? caretRoom : 0);
  if (!editing_) {
    // Outside editing the line returns to its beginning, and the next session does not take up the
    // old scroll.
    lineOffset_.reset();
    return rightToLeft ? lowest : highest;
  }
  // Kept relative to the area's left edge, so the scroll survives a move of the area.
  CGFloat start = lineOffset_ ? area.minX() + *lineOffset_ : (rightToLeft ? lowest : highest);
  // Follows the moving end of the selection, so that dragging past an edge scrolls with it.
  const std::int64_t caret = shownOffset(interaction_.activeEnd(selection_));
  if (const std::optional<CGRect> at = line->caretRect(caret, full)) {
    const CGFloat x = start + at->minX();
    // Scrolls by just enough to show the caret. In the example above, a caret at 150 moves the
    // start from 0 to -52; going back to 60 shows at 8 and moves nothing, while 30 would show at
    // -22 and moves the start to -30.
    if (x < area.minX()) start += area.minX() - x;
    if (x > area.maxX() - caretRoom) start -= x - (area.maxX() - caretRoom);
  }
  // Matters after deleting: if the line shrinks from 150 to 120, the lowest start is -22, so a
  // start of -52 is pulled up and no gap opens at the right.
  start = std::clamp(start, lowest, highest);
  lineOffset_ = start - area.minX();
  return start;
}

std::optional<std::string> UITextField::accessibilityLabel() const {
  if (const auto label = UIControl::accessibilityLabel()) return label;
  // A secure field reports bullets here and in debugDescription(), so neither string carries the
  // typed characters.
  if (text_.length() > 0) return secure_ ? bullets(text_.string()) : text_.string();
  return placeholder();
}

std::string UITextField::debugDescription() const {
  std::string text = UIControl::debugDescription();
  text += " text=\"" + (secure_ ? bullets(text_.string()) : text_.string()) + "\"";
  if (editing_) text += " editing";
  return text;
}
