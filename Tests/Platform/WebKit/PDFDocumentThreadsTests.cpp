// A document's pages drawn on the web view's queue while labels are laid
// out and recorded and the rasterizer paints them: poppler draws a page's
// text through Cairo's scaled fonts and glyph cache as the labels do, so
// without the text lock around each band of a page the threads crash in
// Cairo or deadlock. The work is counted, not timed; a deadlock fails the
// test after a deadline generous enough for any machine.
#include <gtest/gtest.h>

#include <cairo.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Platform/UI/CGContext.h"
#include "Platform/UI/Render/FrameRasterizer.h"
#include "Platform/UI/Text/TextLayout.h"
#include "Platform/WebKit/PDFDocument.h"
#include "Tests/Support/Files/SamplePDF.h"

namespace {

constexpr int kFrames = 600;
constexpr int kPagesDrawn = 40;

// Pages of lines in sizes of their own, each letter and sign of the font.
std::shared_ptr<PDFDocument> document() {
  std::string signs;
  for (int c = 33; c < 127; ++c) {
    if (c != '(' && c != ')' && c != '\\') signs += static_cast<char>(c);
  }
  std::vector<std::string> pages;
  for (int page = 0; page < 4; ++page) {
    std::string content;
    for (int line = 0; line < 40; ++line) {
      const int size = 6 + (page * 40 + line) % 37;
      content += "BT /F1 " + std::to_string(size) + " Tf 10 " + std::to_string(780 - line * 19) +
                 " Td (" + signs + ") Tj ET\n";
    }
    pages.push_back(content);
  }
  const std::string bytes = samplePDF(pages);
  return PDFDocument::fromData(Data(bytes.data(), bytes.size()));
}

// Labels of every letter in many sizes, recorded at 2x and 3x by turns and
// painted by the rasterizer.
void recordLabels() {
  FrameRasterizer rasterizer;
  const UniqueCairoSurface target(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 3000, 120));
  std::string text;
  for (char32_t c = 0x21; c < 0x17F; ++c) {
    if (c >= 0x7F && c < 0xA1) continue;
    text += c < 0x80 ? std::string(1, static_cast<char>(c))
                     : std::string{static_cast<char>(0xC0 | (c >> 6)),
                                   static_cast<char>(0x80 | (c & 0x3F))};
  }
  for (int frame = 0; frame < kFrames; ++frame) {
    TextLayout::Style style;
    style.font = UIFont::systemFont(8 + frame % 23);
    const TextLayout layout(NSAttributedString(text), style);
    UniqueCairoSurface recording = FrameRasterizer::recordingFor(target.get());
    {
      const UniqueCairo cr(cairo_create(recording.get()));
      const double scale = 2 + frame % 2;
      cairo_scale(cr.get(), scale, scale);
      CGContext context(cr.get());
      layout.draw(context, {0, 0, 1000, 40});
    }
    rasterizer.submit(std::move(recording), target.get());
  }
  rasterizer.finish();
}

// The document's pages drawn again and again at the scales a zoom asks for.
void drawPages(const PDFDocument& pdf) {
  for (int drawn = 0; drawn < kPagesDrawn; ++drawn) {
    const UIImage::Bitmap bitmap = pdf.render(drawn % pdf.pageCount(), 0.5 + (drawn % 7) * 0.25);
    ASSERT_GT(bitmap.width, 0);
  }
}

TEST(PDFDocumentThreadsTests, PagesDrawnWhileLabelsAreRecordedAndPaintedFinish) {
  const std::shared_ptr<PDFDocument> pdf = document();
  ASSERT_TRUE(pdf);
  std::mutex mutex;
  std::condition_variable done;
  int finished = 0;
  const auto finishing = [&] {
    const std::lock_guard lock(mutex);
    ++finished;
    done.notify_all();
  };
  std::thread labels([&] {
    recordLabels();
    finishing();
  });
  std::thread pages([&] {
    drawPages(*pdf);
    finishing();
  });
  {
    std::unique_lock lock(mutex);
    if (!done.wait_for(lock, std::chrono::seconds(60), [&] { return finished == 2; })) {
      // Deadlocked threads can be neither joined nor left running.
      std::fprintf(stderr, "PDFDocumentThreadsTests: the threads deadlocked (not done in 60 s)\n");
      std::fflush(stderr);
      std::abort();
    }
  }
  labels.join();
  pages.join();
}

}  // namespace
