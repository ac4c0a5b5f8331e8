#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Platform/UI/CGGeometry.h"
#include "Platform/UI/NSAttributedString.h"
#include "Platform/UI/Text/TextLayout.h"

class CGContext;

// Long attributed text, a web page's, laid out a paragraph at a time, all
// its lines shown. Paragraphs end where Pango ends them: at a line feed, a
// carriage return (with the line feed after it) or a paragraph separator.
// Each paragraph wraps on its own, in its own paragraph style, so laying
// out the whole grows in step with its length, where one layout of the
// whole grows with its square (the shaper walks every styled run of the
// text for each paragraph). A long paragraph, whose one layout would grow
// with its square as well, is laid out in pieces of a few lines: a
// stretch of it laid out from the start of a line, of which the lines
// before the last are the piece's and the last begins the next stretch;
// its lines come out as the paragraph's own, each stretch laid out in the
// paragraph's direction whichever way its own first letters run, opened
// by the bidirectional controls and brackets open at its start, a mark of
// the direction before it and, inside a word of letters that join, by a
// joiner, and closed by the brackets it leaves open: chosen so that its
// characters take the levels the bidirectional algorithm gives them in the
// whole paragraph, resolved once. A stretch that comes out as one line,
// whose line may go on past it (words of letters with dozens of marks
// each), is laid out again from more until a line ends within it; but not
// over a character longer than a stretch (thousands of marks on one
// letter, emoji joined into one), which no line break can cut: the line
// that holds its start ends with it, and of it only what the stretch holds
// is drawn, the rest lying over it or past the line's end. Nor is one
// nothing wide (zero-width characters, marks of direction), which no line
// ends within: it is a piece as high as nothing at its line's start, and
// the line goes on in the next piece. No piece holds more than a grown
// stretch: a line longer (a letter before thousands of marks of
// direction, letters of forty marks each) ends where one does. Each
// piece's text and place are kept, not its shaping: a piece is shaped
// again where it is drawn or hit, on the thread that draws, and those
// drawn last are kept. So the layout may be made on one thread and handed
// to another, which then alone uses it, and a draw shapes no more than
// the pieces it shows that draw something.
class ParagraphsLayout {
 public:
  // Lays out every paragraph of `text` in `style` (its line limit aside:
  // every line shows) on the calling thread.
  ParagraphsLayout(NSAttributedString text, const TextLayout::Style& style);
  ~ParagraphsLayout();
  ParagraphsLayout(ParagraphsLayout&&) noexcept;
  ParagraphsLayout& operator=(ParagraphsLayout&&) noexcept;

  const NSAttributedString& text() const { return text_; }
  CGFloat width() const { return style_.width; }
  // The widest paragraph's width, at most the width laid out at (white
  // space at a line's end hangs past it), and the paragraphs' total height.
  CGSize size() const { return size_; }
  std::size_t paragraphCount() const { return paragraphCount_; }
  // The pieces the paragraphs are laid out in (one for most paragraphs),
  // and the most characters one piece is shaped from where it is drawn or
  // hit.
  std::size_t pieceCount() const { return pieces_.size(); }
  std::int64_t longestPiece() const;
  // The characters of the piece at `index`'s lines, its paragraph's break
  // left out: the next piece of the paragraph begins where it ends.
  NSRange pieceRange(std::size_t index) const {
    return {pieces_[index].start, pieces_[index].length};
  }
  // Where the piece at `index`'s lines begin, in the layout's own
  // coordinates, and how far below them the next piece's do.
  CGFloat pieceTop(std::size_t index) const { return pieces_[index].y; }
  CGFloat pieceHeight(std::size_t index) const { return pieces_[index].height; }

  // Draws the paragraphs that meet `visible` (in the layout's own
  // coordinates) with the layout's top left corner at `origin`.
  void draw(CGContext& context, CGPoint origin, const CGRect& visible) const;
  // The pieces a draw of `visible` shapes and draws, in order: those that
  // meet it, but for those that draw nothing (zero-width characters, marks
  // of direction: nothing wide, nothing inked), wherever they lie in it.
  std::vector<std::size_t> piecesDrawnIn(const CGRect& visible) const;
  // The character (UTF-16 offset into the text) drawn at `point`, in the
  // layout's own coordinates; none off the characters.
  std::optional<std::int64_t> characterIndex(CGPoint point) const;

 private:
  struct Piece {
    std::int64_t start;   // UTF-16 offset of its first character
    std::int64_t length;  // the characters of its lines, a paragraph's break left out
    CGFloat y;
    // To the next piece of its paragraph, else its lines' height.
    CGFloat height;
    // The lines of its text it shows, the first ones (0: all): the line
    // after them begins the next piece.
    int lines;
    // Of the spacing between the lines above, of its paragraph's piece
    // before it, and its own, the half a point there hits: as between
    // lines.
    CGFloat hitAbove = 0;
    // The units its text opens with before its first character: the
    // bidirectional controls open there, a joiner.
    std::int64_t shift = 0;
    // Its paragraph's direction, in which it is laid out.
    bool rightToLeft = false;
    // It draws nothing (nothing wide, nothing inked): a draw passes it over
    // unshaped.
    bool blank = false;
  };
  struct Drawn;
  struct Shaped;

  // The pieces that meet the rows from `top` to `bottom`, as [first, last).
  std::pair<std::size_t, std::size_t> piecesBetween(CGFloat top, CGFloat bottom) const;
  const Shaped& laidOut(std::size_t index) const;

  NSAttributedString text_;
  TextLayout::Style style_;
  std::vector<Piece> pieces_;
  std::vector<NSAttributedString> texts_;  // each piece's, as it is laid out
  std::size_t paragraphCount_ = 0;
  CGSize size_;
  std::unique_ptr<Drawn> drawn_;
};
