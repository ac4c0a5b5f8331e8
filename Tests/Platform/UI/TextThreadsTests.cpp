// The app's three threads with text at once: one laying labels out and
// recording them into frames, the rasterizer painting those frames and
// letting them go back, and one laying out a page's paragraphs, as a web
// view's queue does. Debian 12's Cairo takes its glyph cache's lock and a
// scaled font's in opposite orders on those paths, and frees glyphs one
// thread reads while another makes room for its own: with the glyph cache
// churning (texts of many scripts in forty fonts, recorded at 2x and 3x)
// the threads deadlock, or crash in Cairo, in nearly every run. The work
// is counted, not timed: a sound tree finishes it in a few seconds, and a
// deadlocked one fails the test after a deadline generous enough for any
// machine.
#include <gtest/gtest.h>

#include <cairo.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Platform/UI/CGContext.h"
#include "Platform/UI/Render/FrameRasterizer.h"
#include "Platform/UI/Text/ParagraphsLayout.h"
#include "Platform/UI/Text/TextLayout.h"

namespace {

using Key = NSAttributedString::Key;

// Ten sizes in four styles, which both threads lay text out in.
std::vector<UIFont> churningFonts() {
  std::vector<UIFont> fonts;
  for (int step = 0; step < 10; ++step) {
    const CGFloat size = 8 + step * 2;
    fonts.push_back(UIFont::systemFont(size));
    fonts.push_back(UIFont::boldSystemFont(size));
    fonts.push_back(UIFont::italicSystemFont(size));
    fonts.push_back(UIFont::systemFont(size, UIFont::Weight::semibold()));
  }
  return fonts;
}

// Letters of many scripts and blocks, a few of each: every text takes
// glyphs from dozens of its fonts' glyph pages (Cairo keeps 512 pages in
// all), so each thread's text throws out pages of the fonts the other
// measures or draws.
std::string manyScripts(char32_t offset) {
  constexpr std::pair<char32_t, char32_t> kBlocks[] = {
      {0x00C0, 0x024F}, {0x0370, 0x03FF}, {0x0400, 0x04FF}, {0x0531, 0x0586}, {0x10A0, 0x10FA},
      {0x1E00, 0x1EFF}, {0x2190, 0x21FF}, {0x2200, 0x22FF}, {0x2500, 0x257F}, {0x4E00, 0x9FA5}};
  std::string text;
  for (const auto& [first, last] : kBlocks) {
    const char32_t step = (last - first) / 12 + 1;
    for (char32_t c = first + offset % step; c <= last; c += step) {
      // UTF-8, all of these in two or three bytes.
      if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
      } else {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      }
      text += static_cast<char>(0x80 | (c & 0x3F));
      if (text.size() % 7 == 0) text += ' ';
    }
  }
  return text;
}

// Each thread's share of the work.
constexpr int kFrames = 900;
constexpr int kPages = 90;
constexpr int kParagraphsAPage = 8;

// A label's frame: laid out, measured and recorded on this thread, painted
// on the rasterizer's, and let go of here when the next is handed over.
void recordLabels(const std::vector<UIFont>& fonts) {
  FrameRasterizer rasterizer;
  const UniqueCairoSurface target(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 4000, 120));
  for (int frame = 0; frame < kFrames; ++frame) {
    TextLayout::Style style;
    style.font = fonts[static_cast<std::size_t>(frame * 7) % fonts.size()];
    style.numberOfLines = 1;
    const TextLayout layout(NSAttributedString(manyScripts(static_cast<char32_t>(frame))), style);
    UniqueCairoSurface recording = FrameRasterizer::recordingFor(target.get());
    {
      const UniqueCairo cr(cairo_create(recording.get()));
      cairo_set_source_rgb(cr.get(), 1, 1, 1);
      cairo_paint(cr.get());
      // At 2x and 3x by turns, as the window's frames: a frame's glyphs are
      // recorded in scaled fonts of their own, which it holds.
      const double scale = 2 + frame % 2;
      cairo_scale(cr.get(), scale, scale);
      CGContext context(cr.get());
      layout.draw(context, {4, 4, 1320, 32});
      layout.inkRect({4, 4, 1320, 32});
    }
    rasterizer.submit(std::move(recording), target.get());
  }
  rasterizer.finish();
}

// Pages of paragraphs in fonts of their own, laid out as a web view's queue
// lays a page out, then hit and let go of.
void layOutPages(const std::vector<UIFont>& fonts) {
  for (int page = 0; page < kPages; ++page) {
    NSMutableAttributedString text;
    for (int paragraph = 0; paragraph < kParagraphsAPage; ++paragraph) {
      if (paragraph > 0) text.append(NSAttributedString("\n"));
      const std::size_t font = static_cast<std::size_t>(page * 11 + paragraph * 13 + 3);
      text.append(NSAttributedString(manyScripts(static_cast<char32_t>(font)),
                                     {{Key::font, fonts[font % fonts.size()]}}));
    }
    TextLayout::Style style;
    style.numberOfLines = 0;
    style.lineBreakMode = NSLineBreakMode::byWordWrapping;
    style.width = 320;
    const ParagraphsLayout layout(NSAttributedString(text), style);
    layout.characterIndex({40, layout.size().height / 2});
  }
}

TEST(TextThreadsTests, LabelsFramesAndPagesAtOnceFinish) {
  const std::vector<UIFont> fonts = churningFonts();
  std::mutex mutex;
  std::condition_variable done;
  int finished = 0;
  const auto run = [&](void (*work)(const std::vector<UIFont>&)) {
    return std::thread([&, work] {
      work(fonts);
      const std::lock_guard lock(mutex);
      ++finished;
      done.notify_all();
    });
  };
  std::thread labels = run(recordLabels);
  std::thread pages = run(layOutPages);
  {
    std::unique_lock lock(mutex);
    if (!done.wait_for(lock, std::chrono::seconds(60), [&] { return finished == 2; })) {
      // Deadlocked threads can be neither joined nor left running.
      std::fprintf(stderr, "TextThreadsTests: the text threads deadlocked (not done in 60 s)\n");
      std::fflush(stderr);
      std::abort();
    }
  }
  labels.join();
  pages.join();
}

}  // namespace
