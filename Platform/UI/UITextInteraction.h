#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Platform/Foundation/NSRange.h"
#include "Platform/UI/CGGeometry.h"
#include "Platform/UI/UITextInput.h"

class CGContext;
class TextLayout;
class UIColor;

// The selection gestures of editable text, which text fields and text views
// share, and how they draw the caret and the selection from the text's
// layout. A finger going down puts the caret at the character boundary
// nearest to it; going down a second time in a row (a double tap) it selects
// the word there, a third time the whole text. Moved, it extends the
// selection from where it went down to where it is: by characters, or by
// words after a double tap. Offsets are the text's UTF-16 units.
class UITextInteraction {
 public:
  // The selection a finger going down at the caret position `offset` makes
  // in a text whose selection is `current`.
  NSRange began(const std::u16string& text, std::int64_t offset, int tapCount, NSRange current);
  // The selection once the finger has moved to the caret position `offset`.
  NSRange moved(const std::u16string& text, std::int64_t offset);
  // The finger was lifted, or another view took it over.
  void ended() { tracking_ = false; }
  bool isTracking() const { return tracking_; }
  // The selection before the finger went down: what a finger that scrolls
  // the text after all leaves selected.
  NSRange selectionBefore() const { return before_; }
  // The end of `selection` the finger or the keys moved last: where the
  // caret shows, which a scrolled line keeps in view; its start where the
  // selection last made (this one) was extended backward, else its end.
  std::int64_t activeEnd(NSRange selection) const;
  // The selection from `anchor` to `active` (either way round, kept inside
  // a text of `length` UTF-16 units) that the keys extending it make, its
  // caret at `active`.
  NSRange extended(std::int64_t anchor, std::int64_t active, std::int64_t length);

  // The caret position `offset` characters left or right of `position` on
  // the screen in `layout` (UITextInput::positionFrom); it stops at the
  // line's ends. None for up and down, which the layout does not tell.
  static std::optional<std::int64_t> positionFrom(const TextLayout& layout, std::int64_t position,
                                                  UITextLayoutDirection direction, int offset);

  // Draws the caret (steady, as it shows while the user types) or the
  // highlight of the selection of a text drawn from `origin` `width` wide in
  // `layout`; the caret stays inside `bounds`.
  static void drawSelection(CGContext& context, const TextLayout& layout, CGPoint origin,
                            CGFloat width, NSRange selection, const UIColor& tint,
                            const CGRect& bounds);

 private:
  enum class Granularity { character, word, all };
  NSRange anchor_;
  NSRange before_;
  Granularity granularity_ = Granularity::character;
  bool tracking_ = false;
  // The selection last made with its caret at its start, if that is it.
  std::optional<NSRange> backward_;
};
