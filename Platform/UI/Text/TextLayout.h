#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Platform/UI/CGGeometry.h"
#include "Platform/UI/NSAttributedString.h"

class CGContext;

// Attributed text laid out with Pango: wrapped to a width, limited to a
// number of lines and truncated as a label does it. Runs without a font or
// colour take the style's; the paragraph style of the first character sets
// alignment, line breaking and line spacing, else the style's apply.
class TextLayout {
 public:
  struct Style {
    UIFont font;
    UIColor color = UIColor::black();
    NSTextAlignment alignment = NSTextAlignment::natural;
    NSLineBreakMode lineBreakMode = NSLineBreakMode::byTruncatingTail;
    // 0: as many lines as the text needs.
    int numberOfLines = 1;
    // The width to wrap and truncate at; 0 or less: unbounded.
    CGFloat width = 0;
    // The way the text's paragraphs run. Natural: each as its first letter
    // of a strong direction does, one without as the paragraph before it.
    // Otherwise all of them alike, as a part of a paragraph laid out on its
    // own runs the way the whole paragraph does.
    enum class Direction { natural, leftToRight, rightToLeft };
    Direction direction = Direction::natural;

    bool operator==(const Style&) const = default;
  };

  TextLayout(const NSAttributedString& text, const Style& style);
  ~TextLayout();
  // The same text and style limited to another number of lines (0: all),
  // from this layout's wrap of the whole text instead of wrapping it again:
  // a search for the lines a height holds tries several limits.
  TextLayout withNumberOfLines(int numberOfLines) const;
  // The height `withNumberOfLines(numberOfLines)` comes to, without laying
  // the cut lines out where the text is in one font: a search for the lines
  // a height holds tries several limits.
  CGFloat heightWithNumberOfLines(int numberOfLines) const;
  // The same text and style at another width, from this layout's lines:
  // laid out without a width, they give where the text breaks without
  // shaping it again for every break Pango would try.
  TextLayout wrappedTo(CGFloat width) const;
  // The same text in `style` (which differs from this layout's in its
  // width or line limit alone) from this layout's lines, where they would
  // come out the same: all of them shown and within the limit, and at
  // another width only left-aligned lines, left to right, no wider than it,
  // of a layout not wrapped at a narrower width. None otherwise. A text is
  // measured at the width offered and drawn at the width it came to.
  std::optional<TextLayout> reusedFor(const Style& style) const;
  TextLayout(TextLayout&&) noexcept;
  TextLayout& operator=(TextLayout&&) noexcept;

  // The size of the lines shown (the widest line, the lines' total height).
  CGSize size() const;
  int lineCount() const;
  // True when lines or characters of the text are left out.
  bool isTruncated() const;
  // How many characters shown no font had a glyph for (drawn as boxes).
  int unknownGlyphCount() const;
  // Distance of the first and last line's baseline from the top.
  CGFloat firstBaseline() const;
  CGFloat lastBaseline() const;

  // Draws the lines from the top of `rect`, aligned across its width.
  void draw(CGContext& context, const CGRect& rect) const;
  // What the glyphs `draw` puts into `rect` cover, from their outlines (a
  // rectangle no larger than the lines' where nothing is drawn).
  CGRect inkRect(const CGRect& rect) const;

  // The character (UTF-16 offset into the text) drawn at `point` when the
  // lines are drawn into a rectangle at the origin `width` wide; none off
  // the characters, and for text left out by truncation.
  std::optional<std::int64_t> characterIndex(CGPoint point, CGFloat width) const;
  // Where a caret before the character at `offset` (UTF-16) stands: a
  // zero-width rectangle one line high, in the coordinates above; past the last line break, at the
  // start of the line below. None where the lines are truncated.
  std::optional<CGRect> caretRect(std::int64_t offset, CGFloat width) const;
  // The caret position (a UTF-16 offset, always between grapheme clusters)
  // nearest to `point`, in the coordinates above: a point above or below
  // the lines takes the nearest line, one beside a line its nearer end. None
  // where the lines are truncated.
  std::optional<std::int64_t> caretOffset(CGPoint point, CGFloat width) const;
  // Where the caret at `offset` goes moved one character to the left or
  // right on the screen: forward in left-to-right runs, backward in
  // right-to-left ones. None past the ends of the text, and where the lines
  // are truncated.
  std::optional<std::int64_t> caretOffsetMovedVisually(std::int64_t offset, bool right) const;
  // What a selection of `range` highlights, in the coordinates above: on
  // each line its characters as they show (several pieces where directions
  // mix), reaching to the lines' edge where the selection goes on past a
  // line's end. Empty for an empty range and where the lines are truncated.
  std::vector<CGRect> selectionRects(NSRange range, CGFloat width) const;
  // Whether the text's first paragraph runs right to left (its first letter
  // of a strong direction does): natural alignment then aligns it right.
  bool isRightToLeft() const;
  // Whether the paragraph holding the caret position `offset` (UTF-16)
  // runs right to left; as `isRightToLeft()` where the lines are truncated.
  bool isRightToLeftAt(std::int64_t offset) const;

 private:
  struct Impl;
  explicit TextLayout(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};
