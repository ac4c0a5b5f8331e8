#include "Platform/UI/Render/FrameRasterizer.h"

#include <time.h>

#include <algorithm>
#include <cassert>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <utility>

#include "Platform/UI/Text/TextLock.h"

double FrameRasterizer::threadProcessorMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

FrameRasterizer::~FrameRasterizer() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  handedOver_.notify_all();
  if (thread_.joinable()) thread_.join();
  letGo(std::move(pending_));
  letGo(std::move(paintedRecording_));
}

void FrameRasterizer::letGo(UniqueCairoSurface recording) {
  if (!recording) return;
  const TextLock textLock;
  recording.reset();
}

UniqueCairoSurface FrameRasterizer::recordingFor(cairo_surface_t* target) {
  const cairo_rectangle_t extents{0, 0, static_cast<double>(cairo_image_surface_get_width(target)),
                                  static_cast<double>(cairo_image_surface_get_height(target))};
  const cairo_content_t content = cairo_surface_get_content(target);
  return UniqueCairoSurface(cairo_recording_surface_create(content, &extents));
}

namespace {

// The pictures a recording holds.
using Held = std::vector<UniqueCairoSurface>;
cairo_user_data_key_t heldKey;

}  // namespace

void FrameRasterizer::hold(cairo_t* cr, cairo_surface_t* picture) {
  // The target as made, a group's drawing included.
  cairo_surface_t* recording = cairo_get_target(cr);
  if (cairo_surface_get_type(recording) != CAIRO_SURFACE_TYPE_RECORDING) return;
  auto* held = static_cast<Held*>(cairo_surface_get_user_data(recording, &heldKey));
  if (!held) {
    held = new Held;
    const auto letGo = [](void* pictures) { delete static_cast<Held*>(pictures); };
    if (cairo_surface_set_user_data(recording, &heldKey, held, letGo) != CAIRO_STATUS_SUCCESS) {
      delete held;
      return;
    }
  }
  // The same picture drawn again (a row's avatar, a shadow's mask) is held once.
  if (!held->empty() && held->back().get() == picture) return;
  held->emplace_back(cairo_surface_reference(picture));
}

void FrameRasterizer::submit(UniqueCairoSurface recording, cairo_surface_t* target,
                             std::vector<cairo_rectangle_int_t> region,
                             std::optional<MovedPixels> moved) {
  // Waiting for the rasterizer while holding the text lock would wait for
  // ever: its painting takes the lock.
  assert(!TextLock::heldHere());
  UniqueCairoSurface done;
  {
    std::unique_lock lock(mutex_);
    const auto start = std::chrono::steady_clock::now();
    painted_.wait(lock, [this] { return !pending_; });
    paintedSoFar_.waitedMilliseconds +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    done = std::move(paintedRecording_);
  }
  // The frame painted last is let go of before the next is handed over:
  // letting go of a recording with glyphs takes the text lock, which the
  // next frame's painting holds, so the main thread would otherwise wait
  // for that painting (and for ever where the painting waits for it).
  letGo(std::move(done));
  {
    std::unique_lock lock(mutex_);
    ++paintedSoFar_.handedOver;
    pending_ = std::move(recording);
    target_ = target;
    region_ = std::move(region);
    moved_ = region_.empty() ? std::nullopt : moved;
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
  }
  handedOver_.notify_one();
}

void FrameRasterizer::finish() {
  assert(!TextLock::heldHere());
  UniqueCairoSurface done;
  {
    std::unique_lock lock(mutex_);
    painted_.wait(lock, [this] { return !pending_; });
    done = std::move(paintedRecording_);
  }
  letGo(std::move(done));
}

FrameRasterizer::Painted FrameRasterizer::painted() const {
  const std::lock_guard lock(mutex_);
  return paintedSoFar_;
}

void FrameRasterizer::move(cairo_surface_t* target, const MovedPixels& moved) {
  const cairo_format_t format = cairo_image_surface_get_format(target);
  if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) return;
  cairo_surface_flush(target);
  const int width = cairo_image_surface_get_width(target);
  const int height = cairo_image_surface_get_height(target);
  // Within the target, from pixels within it.
  const int left = std::max({moved.into.x, 0, moved.dx});
  const int top = std::max({moved.into.y, 0, moved.dy});
  const int right = std::min({moved.into.x + moved.into.width, width, width + moved.dx});
  const int bottom = std::min({moved.into.y + moved.into.height, height, height + moved.dy});
  if (right <= left || bottom <= top) return;
  unsigned char* data = cairo_image_surface_get_data(target);
  const int stride = cairo_image_surface_get_stride(target);
  constexpr int kBytes = 4;
  const auto bytes = static_cast<std::size_t>(right - left) * kBytes;
  // A row copied to just past where it comes from, modulo 4 KB, has each
  // store land where a load soon after looks (the processor takes them
  // for the same address until it knows better): the string copy memmove
  // uses then runs ten times slower (a screen moved 7 rows at 3x, or 21 at
  // 2x, took 6 and 2.4 ms instead of 0.4). Such rows go through a row of
  // the thread's own, which the cache holds.
  const std::ptrdiff_t apart = moved.dy * stride + moved.dx * kBytes;
  constexpr std::ptrdiff_t kPage = 4096, kAliased = 256;
  const bool aliased = (apart % kPage + kPage) % kPage < kAliased;
  thread_local std::vector<unsigned char> bounce;
  if (aliased) bounce.resize(bytes);
  const auto row = [&](int y) {
    unsigned char* to = data + y * stride + left * kBytes;
    const unsigned char* from = data + (y - moved.dy) * stride + (left - moved.dx) * kBytes;
    if (aliased) {
      std::memcpy(bounce.data(), from, bytes);
      std::memcpy(to, bounce.data(), bytes);
    } else {
      std::memmove(to, from, bytes);
    }
  };
  // Rows moved down are moved from the bottom up, so that none is read
  // after it is written.
  if (moved.dy > 0) {
    for (int y = bottom - 1; y >= top; --y) row(y);
  } else {
    for (int y = top; y < bottom; ++y) row(y);
  }
  cairo_surface_mark_dirty(target);
}

void FrameRasterizer::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    handedOver_.wait(lock, [this] { return stopping_ || pending_; });
    if (!pending_) return;
    cairo_surface_t* recording = pending_.get();
    cairo_surface_t* target = target_;
    const std::vector<cairo_rectangle_int_t> region = std::move(region_);
    const std::optional<MovedPixels> moved = std::exchange(moved_, std::nullopt);
    lock.unlock();
    const auto start = std::chrono::steady_clock::now();
    const double processorStart = threadProcessorMilliseconds();
    if (moved) move(target, *moved);
    {
      // The recording's glyphs are drawn from Cairo's glyph cache.
      const TextLock textLock;
      cairo_t* cr = cairo_create(target);
      for (const cairo_rectangle_int_t& part : region) {
        cairo_rectangle(cr, part.x, part.y, part.width, part.height);
      }
      if (!region.empty()) cairo_clip(cr);
      cairo_set_source_surface(cr, recording, 0, 0);
      cairo_paint(cr);
      cairo_destroy(cr);
    }
    cairo_surface_flush(target);
    const double milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const double processorMilliseconds = threadProcessorMilliseconds() - processorStart;
    lock.lock();
    ++paintedSoFar_.frames;
    paintedSoFar_.milliseconds += milliseconds;
    paintedSoFar_.lastMilliseconds = milliseconds;
    paintedSoFar_.processorMilliseconds += processorMilliseconds;
    paintedSoFar_.lastProcessorMilliseconds = processorMilliseconds;
    paintedRecording_ = std::move(pending_);
    painted_.notify_all();
  }
}
