#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "Platform/UI/Text/TextLayout.h"

// Text laid out lately on this thread, shared by whoever shows the same text
// in the same style: the rows of a list repeat names, times and states, and
// a recycled row brings back texts laid out a screen ago. A text wrapped to a
// width starts from its unbounded layout when that is kept (as a layout
// measures text unbounded first). Layouts are immutable once made.
namespace TextLayoutCache {

// The texts whose layouts the thread keeps: a few screens of a list's rows,
// whose names, titles and places come back a few screens on, each text in
// the two or three styles it is measured and drawn in.
inline constexpr std::size_t kTextsKept = 128;

std::shared_ptr<const TextLayout> layout(const NSAttributedString& text,
                                         const TextLayout::Style& style);

// Layouts kept by whoever shows one text again and again (a row's model,
// for the label of whichever reused cell shows the row), apart from the
// thread's recent ones: a list longer than those hold lays out a row's
// text once, not each time the row comes back on screen. The last few
// texts and styles asked for; a text or style it does not hold is laid out
// by `layout` above. Not for use by several threads at once.
class Keeper {
 public:
  std::shared_ptr<const TextLayout> layout(const NSAttributedString& text,
                                           const TextLayout::Style& style);

 private:
  struct Kept {
    NSAttributedString text;
    TextLayout::Style style;
    std::shared_ptr<const TextLayout> layout;
  };
  // Newest last.
  std::vector<Kept> kept_;
};

// The words whose narrow measures (below) the thread keeps.
inline constexpr std::size_t kNarrowWordsKept = 512;

// The size and line count of `text` laid out in `style` at a width of a
// point or less (a stack asking how narrow a text can be: a character a
// line), told from the layouts of its words at that width, whose measures
// the thread keeps (the last `kNarrowWordsKept`): Pango lays each such line
// out on its own, which costs a fresh shaping a character, and no line
// there holds more than one word, so names and places that repeat their
// words cost only their new ones. None unless the text is plain (the
// style's font, colour alone besides, left-aligned lines of no extra
// spacing, words of characters below the right-to-left scripts parted by
// single spaces) and unlimited in lines; such a text is then laid out
// whole.
struct NarrowMeasure {
  CGSize size;
  int lineCount = 0;
};
std::optional<NarrowMeasure> narrowMeasure(const NSAttributedString& text,
                                           const TextLayout::Style& style);

}  // namespace TextLayoutCache
