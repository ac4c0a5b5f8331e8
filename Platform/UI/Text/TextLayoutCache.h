#pragma once

#include <memory>

#include "Platform/UI/Text/TextLayout.h"

// Text laid out lately on this thread, shared by whoever shows the same text
// in the same style: the rows of a list repeat names, times and states, and
// a recycled row brings back texts laid out a screen ago. A text wrapped to a
// width starts from its unbounded layout when that is kept (as a layout
// measures text unbounded first). Layouts are immutable once made.
namespace TextLayoutCache {

std::shared_ptr<const TextLayout> layout(const NSAttributedString& text,
                                         const TextLayout::Style& style);

}  // namespace TextLayoutCache
