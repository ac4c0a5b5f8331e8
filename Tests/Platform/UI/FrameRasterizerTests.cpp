// Frames recorded on one thread and painted on the rasterizer's: the pixels
// are those drawn straight, in the order handed over, only where asked, and
// the pictures a recording shows stay for it.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <latch>
#include <memory>
#include <thread>
#include <vector>

#include "Platform/UI/CGContext.h"
#include "Platform/UI/Render/FrameRasterizer.h"
#include "Platform/UI/Render/ViewRenderer.h"
#include "Platform/UI/UIImage.h"
#include "Platform/UI/UIImageView.h"
#include "Platform/UI/UILabel.h"

namespace {

constexpr int kSide = 120;

UniqueCairoSurface image() {
  return UniqueCairoSurface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, kSide, kSide));
}

std::uint32_t pixel(cairo_surface_t* surface, int x, int y) {
  cairo_surface_flush(surface);
  const auto* row = cairo_image_surface_get_data(surface) +
                    static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(surface);
  return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFF;
}

bool samePixels(cairo_surface_t* a, cairo_surface_t* b) {
  cairo_surface_flush(a);
  cairo_surface_flush(b);
  return std::memcmp(cairo_image_surface_get_data(a), cairo_image_surface_get_data(b),
                     static_cast<std::size_t>(cairo_image_surface_get_stride(a)) * kSide) == 0;
}

void fill(cairo_t* cr, double r, double g, double b, double x = 0, double y = 0,
          double side = kSide) {
  cairo_set_source_rgb(cr, r, g, b);
  cairo_rectangle(cr, x, y, side, side);
  cairo_fill(cr);
}

// A recording for `target` with `draw` drawn into it.
template <class Draw>
UniqueCairoSurface recorded(cairo_surface_t* target, Draw draw) {
  UniqueCairoSurface recording = FrameRasterizer::recordingFor(target);
  const UniqueCairo cr(cairo_create(recording.get()));
  draw(cr.get());
  return recording;
}

// A card with a shadow and rounded corners, a label and a picture: what a
// list's row draws.
std::shared_ptr<UIView> row() {
  auto root = std::make_shared<UIView>(CGRect{0, 0, kSide, kSide});
  root->setBackgroundColor(UIColor::white());
  auto card = std::make_shared<UIView>(CGRect{10, 10, 100, 90});
  card->setBackgroundColor(UIColor::white());
  card->layer().setCornerRadius(12);
  card->layer().setShadowOpacity(0.4f);
  card->layer().setShadowRadius(6);
  root->addSubview(card);
  auto label = std::make_shared<UILabel>(CGRect{8, 50, 90, 30});
  label->setText("Grace Moreau");
  card->addSubview(label);
  UIImage::Bitmap bitmap{16, 16, std::vector<std::uint32_t>(256, 0xFF3366CC)};
  auto picture = std::make_shared<UIImageView>(UIImage::fromBitmap(bitmap));
  picture->setFrame({8, 8, 32, 32});
  picture->layer().setCornerRadius(16);
  picture->setClipsToBounds(true);
  card->addSubview(picture);
  return root;
}

TEST(FrameRasterizerTest, APaintedFrameHasThePixelsOfTheFrameDrawnStraight) {
  const auto view = row();
  const UniqueCairoSurface straight = image();
  {
    const UniqueCairo cr(cairo_create(straight.get()));
    CGContext context(cr.get());
    ViewRenderer::drawHierarchy(*view, context);
  }
  const UniqueCairoSurface painted = image();
  FrameRasterizer rasterizer;
  rasterizer.submit(recorded(painted.get(),
                             [&](cairo_t* cr) {
                               CGContext context(cr);
                               ViewRenderer::drawHierarchy(*view, context);
                             }),
                    painted.get());
  rasterizer.finish();
  EXPECT_TRUE(samePixels(straight.get(), painted.get()));
  const FrameRasterizer::Painted counted = rasterizer.painted();
  EXPECT_EQ(counted.frames, 1);
  EXPECT_GT(counted.processorMilliseconds, 0);
  EXPECT_EQ(counted.lastProcessorMilliseconds, counted.processorMilliseconds);
}

TEST(FrameRasterizerTest, FramesArePaintedInTurnAndOnlyWithinTheirRegion) {
  const UniqueCairoSurface target = image();
  FrameRasterizer rasterizer;
  rasterizer.finish();  // nothing handed over yet
  // Handed over one after another, none waited for: each lands over the one before.
  rasterizer.submit(recorded(target.get(), [](cairo_t* cr) { fill(cr, 0, 0, 1); }), target.get());
  rasterizer.submit(recorded(target.get(), [](cairo_t* cr) { fill(cr, 1, 0, 0, 0, 0, 60); }),
                    target.get(), {{0, 0, 60, 60}});
  // Drawn all over, painted only within its two rectangles.
  rasterizer.submit(recorded(target.get(), [](cairo_t* cr) { fill(cr, 0, 1, 0); }), target.get(),
                    {{40, 40, 10, 10}, {100, 0, 20, 20}});
  rasterizer.finish();
  EXPECT_EQ(pixel(target.get(), 10, 10), 0xFF0000u);
  EXPECT_EQ(pixel(target.get(), 45, 45), 0x00FF00u);
  EXPECT_EQ(pixel(target.get(), 55, 55), 0xFF0000u);
  EXPECT_EQ(pixel(target.get(), 110, 10), 0x00FF00u);
  EXPECT_EQ(pixel(target.get(), 90, 90), 0x0000FFu);
  EXPECT_EQ(rasterizer.painted().frames, 3);
}

// A scroll moves the pixels of the frame before, in either direction, by
// distances whose rows land just past or just short of where they come
// from modulo 4 KB (copied through a row of the rasterizer's own) and by
// others; what lies outside where they land stays as it was.
TEST(FrameRasterizerTest, PixelsMovedByAScrollLandWhereTheyAreMovedTo) {
  struct Case {
    int dx, dy;
  };
  // At 120 pixels of 4 bytes a row: 17 rows up and 9 down land 32 and 224
  // bytes past their source modulo 4 KB, as does a move 5 pixels right.
  const Case cases[] = {{0, -17}, {0, 9}, {5, 0}, {0, -3}, {0, 40}, {-6, 0}, {3, -11}};
  const cairo_rectangle_int_t into{10, 20, 100, 90};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "moved by " << c.dx << ", " << c.dy);
    const UniqueCairoSurface target = image();
    const auto at = [](int x, int y) { return static_cast<std::uint32_t>(y * kSide + x); };
    cairo_surface_flush(target.get());
    for (int y = 0; y < kSide; ++y) {
      auto* row = reinterpret_cast<std::uint32_t*>(
          cairo_image_surface_get_data(target.get()) +
          static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(target.get()));
      for (int x = 0; x < kSide; ++x) row[x] = at(x, y);
    }
    cairo_surface_mark_dirty(target.get());
    FrameRasterizer rasterizer;
    // A frame that paints its one pixel in the corner only.
    rasterizer.submit(recorded(target.get(), [](cairo_t*) {}), target.get(), {{0, 0, 1, 1}},
                      FrameRasterizer::MovedPixels{into, c.dx, c.dy});
    rasterizer.finish();
    int wrong = 0;
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        if (x == 0 && y == 0) continue;
        const bool landed = x >= into.x && x < into.x + into.width && y >= into.y &&
                            y < into.y + into.height && x - c.dx >= 0 && x - c.dx < kSide &&
                            y - c.dy >= 0 && y - c.dy < kSide;
        const std::uint32_t expected = landed ? at(x - c.dx, y - c.dy) : at(x, y);
        if (pixel(target.get(), x, y) != expected) ++wrong;
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

// A picture's end, on the thread it ends on.
struct Ending {
  bool ended = false;
  std::thread::id on;
  static void record(void* ending) {
    auto* self = static_cast<Ending*>(ending);
    self->ended = true;
    self->on = std::this_thread::get_id();
  }
};

// Holds the frame's painting where the frame paints it, until let go.
struct Hold {
  std::latch reached{1};
  std::latch letGo{1};
  static cairo_surface_t* acquire(cairo_pattern_t*, void* hold, cairo_surface_t*,
                                  const cairo_rectangle_int_t*) {
    static_cast<Hold*>(hold)->reached.count_down();
    static_cast<Hold*>(hold)->letGo.wait();
    return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  }
  static void release(cairo_pattern_t*, void*, cairo_surface_t* surface) {
    cairo_surface_destroy(surface);
  }
};

// The main thread goes on while a frame is painted, and lets go of the
// pictures the frame shows: they last until the frame is painted, and end
// on the main thread, not under the painting (where Cairo would copy them
// out of pixels the painting thread may free meanwhile).
TEST(FrameRasterizerTest, AFrameShowsThePicturesItRecordedAfterTheyAreLetGoOf) {
  const UniqueCairoSurface target = image();
  UniqueCairoSurface picture(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSide, kSide));
  {
    const UniqueCairo cr(cairo_create(picture.get()));
    fill(cr.get(), 1, 1, 0);
  }
  Ending ending;
  static cairo_user_data_key_t endingKey;
  cairo_surface_set_user_data(picture.get(), &endingKey, &ending, Ending::record);
  Hold hold;
  FrameRasterizer rasterizer;
  // A frame before, so that the one showing the picture waits its turn.
  rasterizer.submit(recorded(target.get(), [](cairo_t* cr) { fill(cr, 0, 0, 1); }), target.get());
  rasterizer.submit(
      recorded(target.get(),
               [&](cairo_t* cr) {
                 const UniqueCairoPattern held(
                     cairo_pattern_create_raster_source(&hold, CAIRO_CONTENT_COLOR_ALPHA, 1, 1));
                 cairo_raster_source_pattern_set_acquire(held.get(), Hold::acquire, Hold::release);
                 cairo_set_source(cr, held.get());
                 cairo_paint(cr);
                 FrameRasterizer::hold(cr, picture.get());
                 cairo_set_source_surface(cr, picture.get(), 0, 0);
                 cairo_paint(cr);
               }),
      target.get());
  hold.reached.wait();
  picture.reset();
  EXPECT_FALSE(ending.ended) << "the picture ended while its frame was painted";
  hold.letGo.count_down();
  rasterizer.finish();
  EXPECT_EQ(pixel(target.get(), 60, 60), 0xFFFF00u);
  EXPECT_TRUE(ending.ended);
  EXPECT_EQ(ending.on, std::this_thread::get_id());
}

// Keeps the calling thread on a processor until its own processor time has
// grown by `milliseconds`.
void spinOnAProcessor(double milliseconds) {
  const double until = FrameRasterizer::threadProcessorMilliseconds() + milliseconds;
  while (FrameRasterizer::threadProcessorMilliseconds() < until) {
  }
}

// Runs `during` where the frame paints its one pixel, on the painting thread.
struct During {
  std::function<void()> during;
  static cairo_surface_t* acquire(cairo_pattern_t*, void* self, cairo_surface_t*,
                                  const cairo_rectangle_int_t*) {
    static_cast<During*>(self)->during();
    return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  }
  static void release(cairo_pattern_t*, void*, cairo_surface_t* surface) {
    cairo_surface_destroy(surface);
  }
};

// The processor time counted for a frame is the painting thread's while it
// paints, not the process's nor the time the painting took: the frame keeps
// the painting thread on a processor for 10 ms of its own time, then holds
// it off any processor while the main thread spins for 30 ms of its own.
// Each thread's time is read off its own clock, so however busy the machine
// is, the frame counts 10 ms and a little, where the process's time would
// count 40 and the painting's length at least as much.
TEST(FrameRasterizerTest, AFrameCountsThePaintingThreadsProcessorTimeAlone) {
  constexpr double kPainting = 10, kMainThread = 30;
  const UniqueCairoSurface target = image();
  std::latch spun{1}, letGo{1};
  During during{[&] {
    spinOnAProcessor(kPainting);
    spun.count_down();
    letGo.wait();
  }};
  FrameRasterizer rasterizer;
  rasterizer.submit(recorded(target.get(),
                             [&](cairo_t* cr) {
                               const UniqueCairoPattern source(cairo_pattern_create_raster_source(
                                   &during, CAIRO_CONTENT_COLOR_ALPHA, 1, 1));
                               cairo_raster_source_pattern_set_acquire(
                                   source.get(), During::acquire, During::release);
                               cairo_set_source(cr, source.get());
                               cairo_paint(cr);
                             }),
                    target.get());
  spun.wait();
  spinOnAProcessor(kMainThread);
  letGo.count_down();
  rasterizer.finish();
  const FrameRasterizer::Painted counted = rasterizer.painted();
  ASSERT_EQ(counted.frames, 1);
  EXPECT_GE(counted.processorMilliseconds, kPainting);
  EXPECT_LT(counted.processorMilliseconds, kPainting + kMainThread / 2);
  EXPECT_EQ(counted.lastProcessorMilliseconds, counted.processorMilliseconds);
}

}  // namespace
