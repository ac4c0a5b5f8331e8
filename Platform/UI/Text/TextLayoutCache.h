#pragma once

#include <memory>
#include <optional>

#include "Platform/UI/Text/TextLayout.h"

// Text laid out lately on this thread, shared by whoever shows the same text
// in the same style: the rows of a list repeat names, times and states, and
// a recycled row brings back texts laid out a screen ago. A text wrapped to a
// width starts from its unbounded layout when that is kept (as a layout
// measures text unbounded first). Layouts are immutable once made.
namespace TextLayoutCache {

std::shared_ptr<const TextLayout> layout(const NSAttributedString& text,
                                         const TextLayout::Style& style);

// The size and line count of `text` laid out in `style` at a width of a
// point or less (a stack asking how narrow a text can be: a character a
// line), told from the layouts of its words at that width, whose measures
// the thread keeps (the last 512): Pango lays each such line out on its own, which
// costs a fresh shaping a character, and no line there holds more than one
// word, so names and places that repeat their words cost only their new
// ones. None unless the text is plain (the style's font, colour alone
// besides, left-aligned lines of no extra spacing, words of characters
// below the right-to-left scripts parted by single spaces) and unlimited in
// lines; such a text is then laid out whole.
struct NarrowMeasure {
  CGSize size;
  int lineCount = 0;
};
std::optional<NarrowMeasure> narrowMeasure(const NSAttributedString& text,
                                           const TextLayout::Style& style);

}  // namespace TextLayoutCache
