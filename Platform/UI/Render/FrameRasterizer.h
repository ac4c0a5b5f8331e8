#pragma once

#include <cairo.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "Platform/UI/Render/CairoHandles.h"

// Paints frames into their pixels on a thread of its own, as the phone's
// render server does: the main thread records a frame (the view renderer
// drawing into a recording: shapes, glyphs, pictures) and goes on with the
// next turn, its input and layout, while the recording is painted over the
// pixels of the frame before. One frame is painted at a time: handing over
// the next waits for the one before.
//
// A recording holds what it shows (pictures, masks, fonts), so the thread
// that made it may let go of them meanwhile. Cairo's recording keeps only a
// snapshot of a picture, which copies the picture's pixels out when the
// picture ends; ending it while the rasterizer's thread reads those pixels
// would copy them as that thread frees them. So the recording holds the
// pictures drawn into it (hold(), where a picture is set to be drawn), and
// they end with it, on the thread that made it, after its frame is painted
// (and copy nothing: the recording's snapshots are gone by then). It does
// not copy a picture that is drawn into while a frame reads it, and none
// is: the view renderer's pictures, masks and offscreen drawings are drawn
// once, when made. Recordings are made and let go of on the thread that
// hands them over; the rasterizer's thread only paints them.
//
// A recording with text holds Cairo's scaled fonts, and painting it draws
// from Cairo's glyph cache: both happen under the text lock (TextLock), so
// the painting of a frame waits for a label being laid out on another
// thread, and that for the painting. Handing a frame over and waiting for
// it never hold the lock.
class FrameRasterizer {
 public:
  FrameRasterizer() = default;
  ~FrameRasterizer();
  FrameRasterizer(const FrameRasterizer&) = delete;
  FrameRasterizer& operator=(const FrameRasterizer&) = delete;

  // A recording for a frame of `target`, an image: its user space is the
  // target's device pixels, and it is as opaque as the target (what a frame
  // leaves undrawn is black), so that its pixels come out as they would
  // drawn straight into the target.
  static UniqueCairoSurface recordingFor(cairo_surface_t* target);
  // When `cr` draws into a recording, has the recording hold `picture`
  // until the recording is let go of; called where a picture that may end
  // after its frame is handed over is set to be drawn. The picture owns its
  // pixels: one over memory that ends sooner is not held, but ends before
  // the hand-over (Cairo copies it for the recording then).
  static void hold(cairo_t* cr, cairo_surface_t* picture);
  // Lets go of a recording not handed over (a frame with nothing to paint):
  // under the text lock, as its glyphs may hold the last references to
  // their fonts.
  static void letGo(UniqueCairoSurface recording);

  // Pixels of the frame before moved within the target, as a scroll moves
  // them: those that land in `into` come from `by` (device pixels) back.
  struct MovedPixels {
    cairo_rectangle_int_t into{};
    int dx = 0, dy = 0;
  };
  // Hands over a frame recorded for `target`: once the frame before it is
  // painted, it replaces the target's pixels within `region` (device
  // pixels; empty: all of them), after the frame before's pixels are moved
  // as `moved` tells (a frame painted in part only). The target outlives
  // the frame and is neither read nor drawn into before finish().
  void submit(UniqueCairoSurface recording, cairo_surface_t* target,
              std::vector<cairo_rectangle_int_t> region = {},
              std::optional<MovedPixels> moved = std::nullopt);
  // Waits until the frames handed over are in their pixels.
  void finish();
  // The frames handed over and painted so far, the time their painting
  // took (and the last one's), the part of it the rasterizer's thread was
  // on a processor (and the last one's), and the time handing them over
  // waited for the frame before, in milliseconds.
  struct Painted {
    long handedOver = 0;
    long frames = 0;
    double milliseconds = 0;
    double lastMilliseconds = 0;
    double processorMilliseconds = 0;
    double lastProcessorMilliseconds = 0;
    double waitedMilliseconds = 0;
  };
  Painted painted() const;
  // The calling thread's processor time so far, in milliseconds, as
  // `Painted` counts the painting thread's.
  static double threadProcessorMilliseconds();

 private:
  void run();
  // Moves the target's pixels (an image of four bytes a pixel).
  static void move(cairo_surface_t* target, const MovedPixels& moved);

  mutable std::mutex mutex_;
  std::condition_variable handedOver_, painted_;
  // The frame handed over and not yet painted, and where it goes.
  UniqueCairoSurface pending_;
  cairo_surface_t* target_ = nullptr;
  std::vector<cairo_rectangle_int_t> region_;
  std::optional<MovedPixels> moved_;
  // The frame last painted, let go of by the thread that made it.
  UniqueCairoSurface paintedRecording_;
  Painted paintedSoFar_;
  bool stopping_ = false;
  std::thread thread_;
};
