/*
 * Turns touches and key moves on editable text into selections, kept as a location and a length in
 * UTF-16 units. A touch fixes an anchor range and a granularity, and later moves return the union
 * of that anchor and the range reached. The last selection made backward is remembered, so that
 * its caret end can be told from the range alone. Caret steps and drawing keep no state and work
 * from the layout they are given.
 */
#include "Platform/UI/UITextInteraction.h"

#include <algorithm>
#include <cstdlib>

#include "Platform/UI/CGContext.h"
#include "Platform/UI/Text/TextLayout.h"
#include "Platform/UI/UIColor.h"
#include "Platform/UI/UITextInput.h"

NSRange UITextInteraction::began(const std::u16string& text, std::int64_t offset, int tapCount,
                                 NSRange current) {
  const auto length = static_cast<std::int64_t>(text.size());
  offset = std::clamp<std::int64_t>(offset, 0, length);
  before_ = current;
  tracking_ = true;
  // No direction carries over from an earlier gesture; the caret shows at the anchor's end until a
  // move goes before it.
  backward_.reset();
  if (tapCount >= 3) {
    granularity_ = Granularity::all;
    anchor_ = {0, length};
  } else if (tapCount == 2) {
    granularity_ = Granularity::word;
    anchor_ = wordRangeAt(text, offset);
  } else {
    granularity_ = Granularity::character;
    anchor_ = {offset, 0};
  }
  return anchor_;
}

NSRange UITextInteraction::moved(const std::u16string& text, std::int64_t offset) {
  const auto length = static_cast<std::int64_t>(text.size());
  offset = std::clamp<std::int64_t>(offset, 0, length);
  const NSRange reached = granularity_ == Granularity::word  ? wordRangeAt(text, offset)
                          : granularity_ == Granularity::all ? anchor_
                                                             : NSRange{offset, 0};
  // The union keeps the anchor whole whichever way the finger goes. With the word {4, 5} as anchor
  // and {0, 3} reached, start is 0 and end is 9, so {0, 9} is selected and marked backward.
  const std::int64_t start = std::min(anchor_.location, reached.location);
  const std::int64_t end = std::max(anchor_.upperBound(), reached.upperBound());
  const NSRange selection{start, end - start};
  backward_.reset();
  if (reached.location < anchor_.location) backward_ = selection;
  return selection;
}

std::int64_t UITextInteraction::activeEnd(NSRange selection) const {
  // The whole range is compared, so a different selection set since then falls back to its upper
  // bound.
  if (selection.length > 0 && backward_ == selection) return selection.location;
  return selection.upperBound();
}

NSRange UITextInteraction::extended(std::int64_t anchor, std::int64_t active, std::int64_t length) {
  anchor = std::clamp<std::int64_t>(anchor, 0, length);
  active = std::clamp<std::int64_t>(active, 0, length);
  const NSRange selection{std::min(anchor, active), std::abs(active - anchor)};
  backward_.reset();
  if (active < anchor) backward_ = selection;
  return selection;
}

std::optional<std::int64_t> UITextInteraction::positionFrom(const TextLayout& layout,
                                                            std::int64_t position,
                                                            UITextLayoutDirection direction,
                                                            int offset) {
  if (direction != UITextLayoutDirection::left && direction != UITextLayoutDirection::right) {
    return std::nullopt;
  }
  for (int step = 0; step < offset; ++step) {
    const std::optional<std::int64_t> next =
        layout.caretOffsetMovedVisually(position, direction == UITextLayoutDirection::right);
    if (!next) break;
    position = *next;
  }
  return position;
}

void UITextInteraction::drawSelection(CGContext& context, const TextLayout& layout, CGPoint origin,
                                      CGFloat width, NSRange selection, const UIColor& tint,
                                      const CGRect& bounds) {
  context.saveGState();
  if (selection.length > 0) {
    context.setFillColor(tint.withAlphaComponent(0.25));
    for (const CGRect& rect : layout.selectionRects(selection, width)) {
      context.fill(rect.offsetBy(origin.x, origin.y));
    }
  } else if (const std::optional<CGRect> caret = layout.caretRect(selection.location, width)) {
    context.setFillColor(tint);
    // The caret is 2 wide around x, so x stays 1 inside either edge. The inner max keeps the upper
    // limit from falling below the lower one, which std::clamp requires, when bounds is narrower
    // than 2.
    const CGFloat x = std::clamp(origin.x + caret->minX(), bounds.minX() + 1,
                                 std::max(bounds.minX() + 1, bounds.maxX() - 1));
    context.fill({x - 1, origin.y + caret->minY(), 2, caret->height()});
  }
  context.restoreGState();
}
