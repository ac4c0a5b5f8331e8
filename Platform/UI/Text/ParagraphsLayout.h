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

// Long attributed text, a web page's, laid out a paragraph (the text between
// two line feeds) at a time, all its lines shown: each paragraph wraps on
// its own, in its own paragraph style, so laying out the whole grows in step
// with its length, where one layout of the whole grows with its square (the
// shaper walks every styled run of the text for each paragraph). Each
// paragraph's text and place are kept, not its shaping: a paragraph is
// shaped again where it is drawn or hit, on the thread that draws, and those
// drawn last are kept. So the layout may be made on one thread and handed
// to another, which then alone uses it.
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
  // The widest paragraph's width and the paragraphs' total height.
  CGSize size() const { return size_; }
  std::size_t paragraphCount() const { return paragraphs_.size(); }

  // Draws the paragraphs that meet `visible` (in the layout's own
  // coordinates) with the layout's top left corner at `origin`.
  void draw(CGContext& context, CGPoint origin, const CGRect& visible) const;
  // The character (UTF-16 offset into the text) drawn at `point`, in the
  // layout's own coordinates; none off the characters.
  std::optional<std::int64_t> characterIndex(CGPoint point) const;

 private:
  struct Paragraph {
    std::int64_t start;   // UTF-16 offset of its first character
    std::int64_t length;  // its characters, the line feed after it left out
    CGFloat y;
    CGFloat height;
  };
  struct Drawn;

  // The paragraphs that meet the rows from `top` to `bottom`, as [first, last).
  std::pair<std::size_t, std::size_t> paragraphsBetween(CGFloat top, CGFloat bottom) const;
  const TextLayout& laidOut(std::size_t index) const;

  NSAttributedString text_;
  TextLayout::Style style_;
  std::vector<Paragraph> paragraphs_;
  std::vector<NSAttributedString> texts_;  // each paragraph's, as it is laid out
  CGSize size_;
  std::unique_ptr<Drawn> drawn_;
};
