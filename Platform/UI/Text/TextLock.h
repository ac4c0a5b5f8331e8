#pragma once

// One thread at a time in Cairo's glyph code, process-wide. Debian 12's
// Cairo (1.16) takes a scaled font's mutex and its global glyph cache's
// mutex in opposite orders: letting go of a scaled font takes the font's,
// then the cache's (and may end another font kept for reuse, whose glyphs
// it takes out of the cache); measuring or drawing glyphs takes the cache's
// and, making room, the font's of the glyphs it throws out. Two threads
// with text can so deadlock, or one let go of a font whose glyphs the other
// holds (Cairo's assertion on `cache_frozen`). Every call that reaches
// Cairo's glyphs or scaled fonts holds this lock: Pango laying text out or
// measuring it (TextLayout, UIFont), drawing glyphs into a context or a
// recording, painting a recording that holds glyphs (FrameRasterizer),
// poppler drawing a page, and letting go of what holds scaled fonts (Pango
// layouts, fonts and font maps, recordings with glyphs, contexts that drew
// text).
//
// Each holder keeps it for one bounded piece of work: a label's layout or
// draw, a piece of a page's paragraphs, a frame's painting. It is taken
// again by a thread that holds it (a layout made while one is drawn). A
// thread holding it waits for no other thread that may take it (handing a
// frame to the rasterizer does not hold it).
class TextLock {
 public:
  TextLock();
  ~TextLock();
  TextLock(const TextLock&) = delete;
  TextLock& operator=(const TextLock&) = delete;

  // Whether the calling thread holds the lock.
  static bool heldHere();
};
