/*
 * Measures and draws a label's text, laying it out as seldom as it can. Setters store the label's
 * style, write it into attributed text through restyle, and drop what the change makes stale.
 * Measuring, baselines and drawing all ask cachedLayout, which keeps a few layouts by width and
 * line limit. Text that must shrink to its width takes another path: textForDrawing builds a
 * scaled copy, laid out afresh at each use. The caches are mutable and filled from const methods
 * without a lock, so even reading a label changes it.
 */
#include "Platform/UI/UILabel.h"

#include <cmath>

#include "Platform/UI/CGContext.h"
#include "Platform/UI/Text/TextLayout.h"
#include "Platform/UI/Text/TextLayoutCache.h"

namespace {

using Key = NSAttributedString::Key;

CGFloat ceilToPoint(CGFloat value) {
  return std::ceil(value - 1e-6);
}

// Stops at the first run that has attributes.
bool hasAttributes(const NSAttributedString& text) {
  bool any = false;
  text.enumerateAttributes(
      NSRange{0, text.length()},
      [&](const auto& attributes, NSRange, bool& stop) { any = stop = !attributes.empty(); });
  return any;
}

}  // namespace

UILabel::UILabel() {
  setUserInteractionEnabled(false);
}

UILabel::UILabel(const CGRect& frame) : UIView(frame) {
  setUserInteractionEnabled(false);
}

UILabel::~UILabel() = default;

std::optional<std::string> UILabel::text() const {
  if (!attributedText_) return std::nullopt;
  return attributedText_->string();
}

// A label shown again with what it shows already (a reused cell bound to a
// row like its last one) keeps its laid-out text: only a change lays it out
// again.
void UILabel::setText(std::optional<std::string> text) {
  std::optional<NSAttributedString> plain;
  if (text) plain = NSAttributedString(*text);
  setAttributedText(std::move(plain));
}

void UILabel::setAttributedText(std::optional<NSAttributedString> text) {
  // Comparing contents, not identity, is what lets an equal text keep its layouts and measurement.
  if (text == attributedText_) return;
  attributedText_ = std::move(text);
  textChanged();
}

// Plain text needs no change here, since styleFor hands it the label's own style. The change is
// made on a copy and compared, so a style the runs already had reports false and costs no new
// layout.
bool UILabel::restyle(const std::function<void(NSMutableAttributedString&, NSRange)>& change) {
  if (!attributedText_ || !hasAttributes(*attributedText_)) return false;
  NSMutableAttributedString styled(*attributedText_);
  change(styled, NSRange{0, styled.length()});
  if (styled == *attributedText_) return false;
  attributedText_ = styled;
  return true;
}

void UILabel::setFont(const UIFont& font) {
  const bool same = font == font_;
  font_ = font;
  const bool restyled = restyle(
      [&](NSMutableAttributedString& s, NSRange all) { s.addAttribute(Key::font, font, all); });
  // The label's font can be the same while the runs had others: setting size 17 again on a label
  // of 17 still changes a run of size 12.
  if (!same || restyled) textChanged();
}

void UILabel::setTextColor(std::optional<UIColor> color) {
  const UIColor next = color.value_or(UIColor::black());
  const bool same = next == textColor_;
  textColor_ = next;
  const bool restyled = restyle([&](NSMutableAttributedString& s, NSRange all) {
    s.addAttribute(Key::foregroundColor, textColor_, all);
  });
  // A colour does not alter the measured size, so the measurement stays; the layouts go because
  // their style holds the colour.
  if (!same || restyled) forgetLayouts();
}

void UILabel::setTextAlignment(NSTextAlignment alignment) {
  const bool same = alignment == textAlignment_;
  textAlignment_ = alignment;
  const bool restyled = restyle([&](NSMutableAttributedString& s, NSRange all) {
    // The paragraph style at the first character is the base for the whole text: its other
    // settings are kept and spread over every run.
    const auto* current =
        NSAttributedString::get<NSParagraphStyle>(s.attributes(0), Key::paragraphStyle);
    NSParagraphStyle paragraph = current ? *current : NSParagraphStyle::defaultStyle();
    paragraph.alignment = alignment;
    s.addAttribute(Key::paragraphStyle, paragraph, all);
  });
  if (!same || restyled) textChanged();
}

void UILabel::setLineBreakMode(NSLineBreakMode mode) {
  const bool same = mode == lineBreakMode_;
  lineBreakMode_ = mode;
  const bool restyled = restyle([&](NSMutableAttributedString& s, NSRange all) {
    const auto* current =
        NSAttributedString::get<NSParagraphStyle>(s.attributes(0), Key::paragraphStyle);
    NSParagraphStyle paragraph = current ? *current : NSParagraphStyle::defaultStyle();
    paragraph.lineBreakMode = mode;
    s.addAttribute(Key::paragraphStyle, paragraph, all);
  });
  if (!same || restyled) textChanged();
}

void UILabel::setNumberOfLines(int lines) {
  // Negative limits become 0, which means no limit.
  lines = std::max(lines, 0);
  if (lines == numberOfLines_) return;
  numberOfLines_ = lines;
  textChanged();
}

void UILabel::setAdjustsFontSizeToFitWidth(bool adjusts) {
  if (adjusts == adjustsFontSizeToFitWidth_) return;
  adjustsFontSizeToFitWidth_ = adjusts;
  // Measuring ignores shrinking, so the intrinsic size stands and a redraw is enough.
  setNeedsDisplay();
}

void UILabel::setMinimumScaleFactor(CGFloat factor) {
  if (factor == minimumScaleFactor_) return;
  minimumScaleFactor_ = factor;
  setNeedsDisplay();
}

void UILabel::setPreferredMaxLayoutWidth(CGFloat width) {
  if (width == preferredMaxLayoutWidth_) return;
  preferredMaxLayoutWidth_ = width;
  textChanged();
}

// For changes that can alter the text's size. The measurement and the layouts must go together, or
// measure would return the old size for the same width.
void UILabel::textChanged() {
  measured_.reset();
  forgetLayouts();
  invalidateIntrinsicContentSize();
  setNeedsLayout();
}

void UILabel::setLayoutKeeper(std::shared_ptr<TextLayoutCache::Keeper> keeper) {
  // Layouts already kept by the label stay; the keeper is asked at the next one missing from them.
  keeper_ = std::move(keeper);
}

void UILabel::forgetLayouts() {
  layouts_.clear();
  setNeedsDisplay();
}

// Needs text that is not empty, as it reads the attributes at index 0; callers check first. The
// reference is to the shared layout, not to the vector's slot, so it outlives growth of the
// vector, but eviction or forgetLayouts may end it.
const TextLayout& UILabel::cachedLayout(CGFloat width, int lines) const {
  // One line that fits its width is laid out as without a width (unless a
  // paragraph style of the text's own says how to break it): measuring
  // (unbounded) and drawing use that one layout.
  const bool oneLine = lines == 1 && lineBreakMode_ != NSLineBreakMode::byWordWrapping &&
                       lineBreakMode_ != NSLineBreakMode::byCharWrapping &&
                       !NSAttributedString::get<NSParagraphStyle>(attributedText_->attributes(0),
                                                                  Key::paragraphStyle);
  for (const CachedLayout& cached : layouts_) {
    if (cached.lines != lines) continue;
    if (cached.width == width) return *cached.layout;
    // An unbounded layout 80 points wide also serves a width of 100, so measuring and then drawing
    // lays out once.
    if (oneLine && cached.width == 0 && !cached.layout->isTruncated() &&
        cached.layout->lineCount() == 1 && cached.layout->size().width <= width) {
      return *cached.layout;
    }
  }
  const TextLayout::Style style = styleFor(width, lines);
  std::shared_ptr<const TextLayout> layout = keeper_
                                                 ? keeper_->layout(*attributedText_, style)
                                                 : TextLayoutCache::layout(*attributedText_, style);
  // A handful of widths at most (measuring, drawing, a row being sized).
  if (layouts_.size() >= 4) layouts_.erase(layouts_.begin());
  // Entries stand in the order they were made, so the erase above drops the oldest and at most
  // four remain.
  layouts_.push_back({width, lines, std::move(layout)});
  return *layouts_.back().layout;
}

TextLayout::Style UILabel::styleFor(CGFloat width, int lines) const {
  TextLayout::Style style;
  style.font = font_;
  style.color = textColor_;
  style.alignment = textAlignment_;
  style.lineBreakMode = lineBreakMode_;
  style.numberOfLines = lines;
  style.width = width;
  return style;
}

TextLayout UILabel::layoutFor(const NSAttributedString& text, CGFloat width, int lines) const {
  return TextLayout(text, styleFor(width, lines));
}

CGSize UILabel::measure(CGFloat width) const {
  if (!attributedText_ || attributedText_->length() == 0) return {0, 0};
  // Holds the last width alone; another width replaces it.
  if (measured_ && measured_->first == width) return measured_->second;
  const CGSize size = cachedLayout(width, numberOfLines_).size();
  const CGSize rounded{ceilToPoint(size.width), ceilToPoint(size.height)};
  measured_ = std::make_pair(width, rounded);
  return rounded;
}

std::optional<std::string> UILabel::accessibilityLabel() const {
  if (auto label = UIView::accessibilityLabel()) return label;
  return text();
}

CGSize UILabel::intrinsicContentSize() const {
  // One line does not wrap, so it is measured at 0, unbounded. More lines need a width: the
  // preferred one if set, else the current bounds.
  if (numberOfLines_ == 1) return measure(0);
  if (preferredMaxLayoutWidth_ > 0) return measure(preferredMaxLayoutWidth_);
  return measure(bounds().size.width > 0 ? bounds().size.width : 0);
}

bool UILabel::hasIntrinsicHeightForWidth() const {
  // With a preferred width set, the height no longer depends on the width layout offers.
  return numberOfLines_ != 1 && preferredMaxLayoutWidth_ <= 0;
}

CGSize UILabel::intrinsicContentSizeForWidth(CGFloat width) const {
  if (!hasIntrinsicHeightForWidth()) return intrinsicContentSize();
  return measure(width > 0 ? width : 0);
}

CGSize UILabel::sizeThatFits(CGSize size) const {
  return measure(numberOfLines_ == 1 ? 0 : std::max(size.width, 0.0));
}

// Asked to, and the text is wider than `width`.
bool UILabel::shrinksToFit(CGFloat width) const {
  // The flags are tested first, so a label that does not shrink pays for no layout here. A minimum
  // scale of 0, the default, or of 1 and above turns shrinking off.
  return adjustsFontSizeToFitWidth_ && minimumScaleFactor_ > 0 && minimumScaleFactor_ < 1 &&
         width > 0 && cachedLayout(0, 1).size().width > width;
}

NSAttributedString UILabel::textForDrawing(CGFloat width) const {
  const NSAttributedString& text = *attributedText_;
  if (!shrinksToFit(width)) return text;
  const CGFloat natural = cachedLayout(0, 1).size().width;
  if (natural <= width) return text;
  // Scales from the original text each time, so that factors do not compound over the rounds
  // below. Runs keep their proportions: sizes 20 and 10 at factor 0.5 become 10 and 5.
  const auto scaledBy = [&](CGFloat factor) {
    NSMutableAttributedString scaled(text);
    text.enumerateAttributes(
        NSRange{0, text.length()}, [&](const auto& attributes, NSRange range, bool&) {
          const UIFont* font = NSAttributedString::get<UIFont>(attributes, Key::font);
          const UIFont& base = font ? *font : font_;
          scaled.addAttribute(Key::font, base.withSize(base.pointSize() * factor), range);
        });
    return NSAttributedString(scaled);
  };
  // Text 200 wide in a width of 150 starts at 0.75; in a width of 80 it would be 0.4, and a
  // minimum of 0.5 holds it there.
  CGFloat factor = std::max(minimumScaleFactor_, width / natural);
  NSAttributedString scaled = scaledBy(factor);
  // Glyph advances do not scale quite in proportion to the size (the font's
  // hinting rounds them), so text scaled to the width can still be a little
  // wider, and would be cut short: it shrinks on until it fits, down to the
  // minimum scale.
  for (int round = 0; round < 4 && factor > minimumScaleFactor_; ++round) {
    const CGFloat scaledWidth = layoutFor(scaled, 0, 1).size().width;
    if (scaledWidth <= width) break;
    // The 0.98 aims a little under the width so that few rounds are needed: at factor 0.75, text
    // still 153 wide for 150 goes on to about 0.72.
    factor = std::max(minimumScaleFactor_, factor * width / scaledWidth * 0.98);
    scaled = scaledBy(factor);
  }
  return scaled;
}

bool UILabel::isTextTruncated() const {
  if (!attributedText_ || attributedText_->length() == 0) return false;
  const CGFloat width = bounds().size.width;
  if (!shrinksToFit(width)) {
    const TextLayout& layout = cachedLayout(width, numberOfLines_);
    // Text too high counts as cut too, since drawing then drops lines. The half point matches the
    // tolerance in drawText.
    return layout.isTruncated() || layout.size().height > bounds().size.height + 0.5;
  }
  TextLayout layout = layoutFor(textForDrawing(width), width, numberOfLines_);
  return layout.isTruncated() || layout.size().height > bounds().size.height + 0.5;
}

UIView::VerticalPosition UILabel::firstBaselinePosition() const {
  // Without text the font alone gives the baseline, so an empty label still has one to align to.
  if (!attributedText_ || attributedText_->length() == 0)
    return {0.5, font_.ascender() - font_.lineHeight() / 2};
  const TextLayout& layout = cachedLayout(bounds().size.width, numberOfLines_);
  // An offset from the middle of the view, because the text is centred: a baseline at 16 in text
  // 20.3 high, rounded to 21, lies 5.5 below the middle.
  return {0.5, layout.firstBaseline() - ceilToPoint(layout.size().height) / 2};
}

UIView::VerticalPosition UILabel::lastBaselinePosition() const {
  if (!attributedText_ || attributedText_->length() == 0)
    return {0.5, font_.ascender() - font_.lineHeight() / 2};
  const TextLayout& layout = cachedLayout(bounds().size.width, numberOfLines_);
  return {0.5, layout.lastBaseline() - ceilToPoint(layout.size().height) / 2};
}

void UILabel::draw(CGContext& context, const CGRect& rect) const {
  drawText(context, rect);
}

void UILabel::drawText(CGContext& context, const CGRect& rect) const {
  if (!attributedText_ || attributedText_->length() == 0) return;
  const auto show = [&](const TextLayout& layout) {
    // Text 20 high in a rectangle of 50 starts 15 down; text higher than the rectangle starts
    // above it and is clipped.
    const CGFloat top = rect.origin.y + (rect.size.height - layout.size().height) / 2;
    const CGRect lines{rect.origin.x, top, rect.size.width, layout.size().height};
    // Glyphs wholly inside the bounds draw the same pixels unclipped, and
    // a clip off whole device pixels costs a mask.
    if (context.coversWholly(rect, layout.inkRect(lines))) {
      layout.draw(context, lines);
      return;
    }
    // Saved and restored around the clip, so that it does not reach what is drawn next.
    context.saveGState();
    context.clip(rect);
    layout.draw(context, lines);
    context.restoreGState();
  };
  // Only the lines that fit the height are shown, the last of them cut.
  const auto fits = [&](const TextLayout& layout) {
    // One line is accepted at any height. This ends the loops below, which would otherwise go on
    // to ask for 0 lines, meaning no limit.
    return layout.size().height <= rect.size.height + 0.5 || layout.lineCount() <= 1;
  };
  if (!shrinksToFit(rect.size.width)) {
    const TextLayout* layout = &cachedLayout(rect.size.width, numberOfLines_);
    if (!fits(*layout)) {
      // The most lines the height holds, halved towards from the heights
      // the layout tells for each limit: a limit a line lower at a time
      // laid the text out again for every line it did not show.
      int low = 1, high = layout->lineCount() - 1;
      while (low < high) {
        // Rounds up so that `low` moves on: with 1 and 2 left, rounding down would try 1 forever.
        // Six lines of 20 in a height of 70 try 3 (60, fits), then 4 (80, too high), and settle on
        // 3.
        const int middle = (low + high + 1) / 2;
        if (layout->heightWithNumberOfLines(middle) <= rect.size.height + 0.5) {
          low = middle;
        } else {
          high = middle - 1;
        }
      }
      // Laid out again with the limit, so that the break mode applies to the last line shown. The
      // loop after it removes further lines if this layout is still too high.
      layout = &cachedLayout(rect.size.width, low);
      while (!fits(*layout)) layout = &cachedLayout(rect.size.width, layout->lineCount() - 1);
    }
    show(*layout);
    return;
  }
  // The kept layouts are of the unscaled text, so the shrunk one is built here on each draw.
  const NSAttributedString text = textForDrawing(rect.size.width);
  TextLayout layout = layoutFor(text, rect.size.width, numberOfLines_);
  while (!fits(layout)) layout = layoutFor(text, rect.size.width, layout.lineCount() - 1);
  show(layout);
}

std::string UILabel::debugDescription() const {
  std::string description = UIView::debugDescription();
  if (const auto t = text()) description += " text=\"" + *t + "\"";
  return description;
}
