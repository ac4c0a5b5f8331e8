#include "Platform/Window/DesktopWindowHost.h"

#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <vector>

#include "Platform/DeclarativeUI/Graph/ViewGraph.h"
#include "Platform/Dispatch/DispatchQueue.h"
#include "Platform/Dispatch/RunLoop.h"
#include "Platform/Foundation/UniqueHandle.h"
#include "Platform/Reactive/Scheduler.h"
#include "Platform/Services/CADisplayLink.h"
#include "Platform/UI/CGContext.h"
#include "Platform/UI/Render/CairoHandles.h"
#include "Platform/UI/Render/FrameRasterizer.h"
#include "Platform/UI/Render/ViewRenderer.h"
#include "Platform/UI/UIApplication.h"
#include "Platform/UI/UIKeyboard.h"
#include "Platform/UI/UIScene.h"
#include "Platform/UI/UIScreen.h"
#include "Platform/UI/UIView.h"
#include "Platform/UI/UIViewController.h"
#include "Platform/UI/UIWindow.h"
#include "Platform/Window/DesktopPasteboard.h"
#include "Platform/Window/DeviceChrome.h"
#include "Platform/Window/ScreenInspector.h"
#include "Platform/Window/TerminationSignals.h"

namespace {

// Room the desktop keeps around a window (title bar, panels), in pixels.
constexpr int kHostDesktopMargin = 80;

DesktopWindowHost*& currentHost() {
  static DesktopWindowHost* host = nullptr;
  return host;
}

CGFloat hostScaleFor(CGFloat asked, const CGRect& screen) {
  if (asked >= 2) return 2;
  if (asked > 0) return 1;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
  const bool fits = usable.h >= static_cast<int>(screen.height() * 2) + kHostDesktopMargin &&
                    usable.w >= static_cast<int>(screen.width() * 2);
  return fits ? 2 : 1;
}

// Records the frame of the window laid out (WindowFrameChanges::draw) for
// `target`, at `scale` pixels per point, and hands it to the rasterizer,
// painted within the pixels it drew in; answers the time the status area
// shows.
std::string recordFrame(FrameRasterizer& rasterizer, cairo_surface_t* target, CGFloat scale,
                        UIWindow* window, WindowFrameChanges& changes) {
  UniqueCairoSurface recording = FrameRasterizer::recordingFor(target);
  std::string shown;
  {
    const UniqueCairo cr(cairo_create(recording.get()));
    cairo_scale(cr.get(), scale, scale);
    CGContext context(cr.get());
    shown = changes.draw(context, window);
  }
  if (changes.lastFrameWasPartial() && changes.lastRegion().empty()) {
    FrameRasterizer::letGo(std::move(recording));
    return shown;
  }
  // Whole pixels, rounded out.
  std::vector<cairo_rectangle_int_t> region;
  for (const CGRect& rect : changes.lastRegion()) {
    const int left = static_cast<int>(std::floor(rect.minX()));
    const int top = static_cast<int>(std::floor(rect.minY()));
    region.push_back({left, top, static_cast<int>(std::ceil(rect.maxX())) - left,
                      static_cast<int>(std::ceil(rect.maxY())) - top});
  }
  std::optional<FrameRasterizer::MovedPixels> moved;
  if (const auto& pixels = changes.lastMovedPixels()) {
    const CGRect& into = pixels->into;
    moved = FrameRasterizer::MovedPixels{
        {static_cast<int>(into.minX()), static_cast<int>(into.minY()),
         static_cast<int>(into.width()), static_cast<int>(into.height())},
        static_cast<int>(pixels->by.width),
        static_cast<int>(pixels->by.height)};
  }
  rasterizer.submit(std::move(recording), target, std::move(region), moved);
  return shown;
}

}  // namespace

std::shared_ptr<DesktopWindowHost> DesktopWindowHost::open(const DesktopWindowOptions& options,
                                                           std::string* error) {
  if (currentHost()) {
    if (error) *error = "a desktop window is open already";
    return nullptr;
  }
  // A test's signal at the moment before the window system's queue is open.
  TerminationSignals::holdAt("window");
  SDL_SetMainReady();
  // The window is the phone's screen: it keeps the desktop's screen saver
  // and compositor as they are.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // The renderer draws in software: the window takes its pixels as they are
  // (no GPU renderer in between, which would also make the window anew).
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // A touch screen has no focus to give: a press that also brings the window
  // to the front is a touch like any other (a desktop would swallow it, and
  // with it a whole swipe that began there).
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // A request to end the program is the window's close: SDL's own handlers
  // only note it for the next look at the events, which an app idle in the
  // wait for them may never take, so the signals post the quit themselves.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    if (error) *error = std::string("cannot open the display: ") + SDL_GetError();
    SDL_Quit();
    return nullptr;
  }
  // Only now that the queue is open: a quit posted before is lost. The
  // requests that came since the program started are posted here.
  TerminationSignals::handle([](int) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  });
  const CGRect screen = UIScreen::main().bounds();
  const CGFloat scale = hostScaleFor(options.scale, screen);
  SDL_Window* window =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       static_cast<int>(std::lround(screen.width() * scale)),
                       static_cast<int>(std::lround(screen.height() * scale)), SDL_WINDOW_SHOWN);
  if (!window) {
    if (error) *error = std::string("cannot open a window: ") + SDL_GetError();
    TerminationSignals::handle(nullptr);
    SDL_Quit();
    return nullptr;
  }
  SDL_DisplayMode mode;
  double rate = 60;
  if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) == 0 &&
      mode.refresh_rate > 0) {
    rate = mode.refresh_rate;
  }
  auto host = std::shared_ptr<DesktopWindowHost>(new DesktopWindowHost(window, scale, rate));
  currentHost() = host.get();
  return host;
}

// Cairo's image of the pixels frames go to: the window's own when they are
// laid out as Cairo's, else a buffer of the host's that is copied over. Made
// once and again only when the window's pixels move or change size, so a
// frame allocates and clears no image.
using UniqueSDLSurface = UniqueHandle<SDL_Surface, SDL_FreeSurface>;

struct DesktopWindowHost::FrameTarget {
  unsigned char* pixels = nullptr;
  int width = 0, height = 0, stride = 0;
  // Declared first, so that it outlives the images drawn over it.
  std::vector<unsigned char> buffer;
  UniqueCairoSurface image;
  UniqueSDLSurface bufferSurface;  // SDL's view of `buffer`
  // The window's surface the frame being painted goes to, and whether it
  // is painted into its pixels (else into `buffer`, copied over).
  SDL_Surface* surface = nullptr;
  bool direct = false;

  // `fresh` tells whether the image is new (what the last frame drew is not in it).
  cairo_surface_t* imageOf(unsigned char* data, int w, int h, int rowBytes, bool& fresh) {
    fresh = !image || data != pixels || w != width || h != height || rowBytes != stride;
    if (fresh) {
      image.reset(cairo_image_surface_create_for_data(data, CAIRO_FORMAT_RGB24, w, h, rowBytes));
      pixels = data;
      width = w;
      height = h;
      stride = rowBytes;
    } else {
      cairo_surface_mark_dirty(image.get());
    }
    return image.get();
  }

  // The host's own buffer for a window of `w` by `h` pixels.
  unsigned char* bufferFor(int w, int h, int rowBytes) {
    const std::size_t size = static_cast<std::size_t>(rowBytes) * h;
    if (!bufferSurface || buffer.size() != size || bufferSurface->w != w) {
      bufferSurface.reset();
      buffer.assign(size, 0);
      bufferSurface.reset(SDL_CreateRGBSurfaceWithFormatFrom(buffer.data(), w, h, 32, rowBytes,
                                                             SDL_PIXELFORMAT_RGB888));
    }
    return buffer.data();
  }
};

DesktopWindowHost::DesktopWindowHost(SDL_Window* window, CGFloat scale, double refreshRate)
    : window_(window),
      scale_(scale),
      refreshRate_(refreshRate),
      wakeEvent_(SDL_RegisterEvents(1)),
      input_(scale),
      pacing_(refreshRate),
      target_(std::make_unique<FrameTarget>()),
      rasterizer_(std::make_unique<FrameRasterizer>()) {}

DesktopWindowHost::~DesktopWindowHost() {
  rasterizer_->finish();
  detach();
  target_.reset();
  SDL_DestroyWindow(window_);
  // Requests from now on are kept: the queue they were posted to closes.
  TerminationSignals::handle(nullptr);
  SDL_Quit();
  if (currentHost() == this) currentHost() = nullptr;
}

unsigned DesktopWindowHost::windowID() const {
  return SDL_GetWindowID(window_);
}

void DesktopWindowHost::attach() {
  if (attached_) return;
  attached_ = true;
  UIScreen::main().setScale(scale_);
  UIView::setAnimationScheduler(AnyScheduler::main());
  CADisplayLink::setDisplayRefreshRate(refreshRate_);
  UIScreen::main().setMaximumFramesPerSecond(static_cast<int>(std::lround(refreshRate_)));
  UIKeyboard::setHardwareKeyboardAttached(true);
  UIPasteboard::setGeneral(std::make_shared<DesktopPasteboard>());
  SDL_StartTextInput();
  RunLoop::main().setSource(shared_from_this());
  changes_.invalidate();
  needsDisplay_ = true;
}

void DesktopWindowHost::detach() {
  if (!attached_) return;
  attached_ = false;
  RunLoop::main().setSource(nullptr);
  UIPasteboard::setGeneral(nullptr);
  UIKeyboard::setHardwareKeyboardAttached(false);
  CADisplayLink::setDisplayRefreshRate(0);
  UIScreen::main().setMaximumFramesPerSecond(0);
  UIView::setAnimationScheduler(std::nullopt);
}

bool DesktopWindowHost::perform(bool turnDidWork) {
  // The frame recorded at the last turn was painted meanwhile; the window's
  // events may move its pixels.
  presentFrame();
  bool changed = turnDidWork;
  if (waitedEvent_) {
    const SDL_Event event = *waitedEvent_;
    waitedEvent_.reset();
    changed = handle(event) || changed;
  }
  SDL_Event event;
  bool handledAny = false;
  while (SDL_PollEvent(&event)) {
    handledAny = true;
    changed = handle(event) || changed;
  }
  if (changed) {
    needsDisplay_ = true;
    pacing_.changed();
  }
  // Work that never lets up still shows, a frame every other refresh.
  if (needsDisplay_ && pacing_.overdue(DispatchTime::now())) {
    if (turnDidWork || handledAny) render();
  }
  // Input that drew no frame is told all the same (laid out first, as a
  // frame would be); a frame due or being painted tells it when shown.
  if (describeDue_ && !needsDisplay_ && !framePending_) {
    layOutForFrame(UIApplication::shared()->keyWindow());
    describe();
  }
  return handledAny;
}

void DesktopWindowHost::wait(DispatchTime deadline) {
  presentFrame();
  if (needsDisplay_) {
    // Not sooner than a refresh after the last frame; the loop comes back.
    if (pacing_.due(DispatchTime::now())) {
      render();
      // Nothing else is due: the frame is shown as soon as it is painted.
      presentFrame();
    }
    // Still due after drawing while an animation runs: the next refresh.
    if (needsDisplay_) {
      deadline = std::min(deadline, pacing_.nextDue());
    }
  }
  // Work that ended off the main thread handing nothing back leaves the
  // app quiet with no frame to tell it: the description tells it then.
  if (!needsDisplay_ && inspector_ && !describedQuiet_ && isQuiet()) {
    layOutForFrame(UIApplication::shared()->keyWindow());
    describe();
  }
  if (!needsDisplay_ && whenFirstIdle_) {
    auto action = std::move(whenFirstIdle_);
    whenFirstIdle_ = nullptr;
    action();
    return;
  }
  // A test's signal at the moment the idle app sleeps in the wait.
  if (!needsDisplay_ && !heldAtIdle_) {
    heldAtIdle_ = true;
    TerminationSignals::holdAt("idle");
  }
  int timeout = -1;
  if (deadline != DispatchTime::distantFuture()) {
    const double seconds = (deadline - DispatchTime::now()).timeInterval();
    if (seconds <= 0) return;
    timeout = static_cast<int>(std::min(std::ceil(seconds * 1000), double(INT_MAX)));
  }
  SDL_Event event;
  if (SDL_WaitEventTimeout(&event, timeout) == 1) waitedEvent_ = event;
}

void DesktopWindowHost::signal() {
  SDL_Event event{};
  event.type = wakeEvent_;
  SDL_PushEvent(&event);
}

bool DesktopWindowHost::handle(const SDL_Event& event) {
  if (event.type == wakeEvent_) return false;
  if (event.type == SDL_QUIT) {
    closeRequested();
    return true;
  }
  if (event.type == SDL_WINDOWEVENT) {
    switch (event.window.event) {
      case SDL_WINDOWEVENT_CLOSE:
        closeRequested();
        return true;
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_SIZE_CHANGED:
      case SDL_WINDOWEVENT_RESTORED:
        changes_.invalidate();
        needsDisplay_ = true;
        break;
      default:
        break;
    }
  }
  // Where the pointer rests without a touch is told in the screen's
  // description: a window test moves it there after its input and knows that
  // a description telling it was written after the input was taken. It asks
  // for a frame, and is described even when none is drawn.
  bool hovered = false;
  if (inspector_ && event.type == SDL_MOUSEMOTION && event.motion.state == 0) {
    pointer_ = CGPoint{double(event.motion.x), double(event.motion.y)};
    describeDue_ = hovered = true;
  }
  UIWindow* window = UIApplication::shared()->keyWindow();
  if (!window) return hovered;
  return input_.handle(event, *window) || hovered;
}

void DesktopWindowHost::closeRequested() {
  const auto application = UIApplication::shared();
  UIWindow* window = application->keyWindow();
  const auto scene = window ? window->windowScene() : nullptr;
  if (scene && scene->session()) {
    application->requestSceneSessionDestruction(*scene->session());
  } else {
    application->terminate(0);
  }
  // Outside UIApplicationMain nothing terminates: end the loop itself.
  RunLoop::main().stop();
}

void DesktopWindowHost::render() {
  presentFrame();
  needsDisplay_ = false;
  const DispatchTime start = DispatchTime::now();
  layOutForFrame(UIApplication::shared()->keyWindow());
  // A turn may have made another window key.
  UIWindow* window = UIApplication::shared()->keyWindow();
  const auto keepAlive = window ? window->weak_from_this().lock() : nullptr;
  if (!changes_.needsFrame(window, DeviceChrome::currentTime())) {
    pacing_.looked(start, false);
    ++skipped_;
    // What the window tests read still follows every turn.
    describeAfterTurn();
    return;
  }
  pacing_.looked(start, true);
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface) return;
  const bool direct = surface->format->BytesPerPixel == 4 && surface->format->Rmask == 0x00FF0000 &&
                      surface->format->Gmask == 0x0000FF00 && surface->format->Bmask == 0x000000FF;
  unsigned char* pixels = nullptr;
  int stride = 0;
  if (direct) {
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    pixels = static_cast<unsigned char*>(surface->pixels);
    stride = surface->pitch;
  } else {
    stride = cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, surface->w);
    pixels = target_->bufferFor(surface->w, surface->h, stride);
  }
  bool fresh = false;
  cairo_surface_t* target = target_->imageOf(pixels, surface->w, surface->h, stride, fresh);
  if (fresh) changes_.invalidate();
  shownTime_ = recordFrame(*rasterizer_, target, scale_, window, changes_);
  target_->surface = surface;
  target_->direct = direct;
  framePending_ = true;
}

void DesktopWindowHost::presentFrame() {
  if (!framePending_) return;
  framePending_ = false;
  rasterizer_->finish();
  SDL_Surface* surface = target_->surface;
  if (target_->direct) {
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  } else if (target_->bufferSurface) {
    SDL_BlitSurface(target_->bufferSurface.get(), nullptr, surface, nullptr);
  }
  SDL_UpdateWindowSurface(window_);
  ++frames_;
  scheduleClockRedraw();
  describeAfterTurn();
}

void DesktopWindowHost::describeAfterTurn() {
  // Running animations draw a frame every refresh until they end.
  const bool animating =
      UIView::hasRunningAnimations() || declarative::ViewGraph::hasRunningAnimations();
  if (animating) needsDisplay_ = true;
  describe();
}

void DesktopWindowHost::describe() {
  describeDue_ = false;
  UIWindow* window = UIApplication::shared()->keyWindow();
  if (!inspector_ || !window) return;
  const bool animating =
      UIView::hasRunningAnimations() || declarative::ViewGraph::hasRunningAnimations();
  const DesktopInput::BeganTouch& touch = input_.lastBeganTouch();
  describedQuiet_ = isQuiet();
  const ScreenInspector::Input input{.pointer = pointer_,
                                     .touches = touch.count,
                                     .touchPixel = touch.pixel,
                                     .touchViews = touch.views,
                                     .quiet = describedQuiet_};
  std::vector<const UIView*> windows;
  for (UIWindow* shown : windowsOnScreen()) windows.push_back(shown);
  std::string error;
  if (!inspector_->write(windows, scale_, frames_, animating, input, &error) &&
      !inspectionFailed_) {
    inspectionFailed_ = true;
    std::fprintf(stderr, "the screen's description: %s\n", error.c_str());
  }
}

std::vector<UIWindow*> DesktopWindowHost::windowsOnScreen() {
  std::vector<UIWindow*> shown;
  UIWindow* key = UIApplication::shared()->keyWindow();
  bool keyListed = false;
  for (const auto& window : UIApplication::shared()->windows()) {
    if (window->isHidden()) continue;
    shown.push_back(window.get());
    keyListed = keyListed || window.get() == key;
  }
  if (key && !keyListed) shown.push_back(key);
  return shown;
}

bool DesktopWindowHost::isQuiet() {
  if (UIView::hasRunningAnimations() || declarative::ViewGraph::hasRunningAnimations()) {
    return false;
  }
  const RunLoop& loop = RunLoop::main();
  return loop.pendingBlockCount() == 0 && OutstandingWork::count() == 0 &&
         !loop.hasOneShotDueBefore(DispatchTime::now() + SchedulerStride(kQuietHorizon));
}

void DesktopWindowHost::inspectInto(const std::string& folder) {
  inspector_ = std::make_unique<ScreenInspector>(folder);
  changes_.invalidate();
  needsDisplay_ = true;
}

void DesktopWindowHost::layOutForFrame(UIWindow* window) {
  if (!window) return;
  const auto keepAlive = window->weak_from_this().lock();
  window->layoutIfNeeded();
  RunLoop& loop = RunLoop::main();
  for (int turn = 0; turn < kSettlingTurns && loop.pendingBlockCount() > 0; ++turn) {
    loop.runOneTurn();
    window->layoutIfNeeded();
  }
}

std::optional<std::string> DesktopWindowHost::recordFrameIfNeeded(FrameRasterizer& rasterizer,
                                                                  cairo_surface_t* target,
                                                                  CGFloat scale, UIWindow* window,
                                                                  WindowFrameChanges& changes) {
  layOutForFrame(window);
  if (!changes.needsFrame(window, DeviceChrome::currentTime())) return std::nullopt;
  return recordFrame(rasterizer, target, scale, window, changes);
}

namespace {

// Frames that would draw again more than this share of the screen are drawn
// whole. A list scrolled under a screen's bars draws again only the list:
// the bars, a fifth to a third of the screen, keep their pixels.
constexpr double kMostOfTheScreen = 0.9;
// A frame drawn in part is drawn within at most this many rectangles.
constexpr std::size_t kMostRectangles = 16;

// The rectangles (within the screen) merged where they overlap, and into
// one when there are many.
std::vector<CGRect> mergedRegion(std::vector<CGRect> rects, const CGRect& screen) {
  for (CGRect& rect : rects) rect = rect.intersection(screen);
  std::erase_if(rects, [](const CGRect& rect) { return rect.isEmpty(); });
  const auto all = [&rects] {
    CGRect box = CGRect::null();
    for (const CGRect& rect : rects) box = box.unionWith(rect);
    return std::vector<CGRect>{box};
  };
  if (rects.size() > 4 * kMostRectangles) return all();
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < rects.size() && !merged; ++i) {
      for (std::size_t j = i + 1; j < rects.size(); ++j) {
        if (!rects[i].intersects(rects[j])) continue;
        rects[i] = rects[i].unionWith(rects[j]);
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
        merged = true;
        break;
      }
    }
  }
  return rects.size() > kMostRectangles ? all() : rects;
}

}  // namespace

bool WindowFrameChanges::wholeFrameDue(const UIWindow* window, const std::string& time) const {
  if (!drawn_ || !window || window != window_ || animating_ || time != time_) return true;
  // Only the key window's views are measured for a frame drawn in part: with
  // others on screen, or others come or gone, the frame is drawn whole.
  const std::vector<UIWindow*> shown = DesktopWindowHost::windowsOnScreen();
  if (shown.size() > 1 || shown != windowsShown_) return true;
  if (UIView::hasRunningAnimations() || declarative::ViewGraph::hasRunningAnimations()) {
    return true;
  }
  return static_cast<int>(window->statusBarStyle()) != statusBarStyle_ ||
         window->windowSafeAreaInsets() != insets_;
}

bool WindowFrameChanges::needsFrame(const UIWindow* window, const std::string& time) const {
  return wholeFrameDue(window, time) || CALayer::displayGeneration() != generation_;
}

std::string WindowFrameChanges::draw(CGContext& context, UIWindow* window) {
  const std::string time = DeviceChrome::currentTime();
  const bool whole = wholeFrameDue(window, time);
  cairo_t* cr = context.cairo();
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  const CGAffineTransform toDevice{m.xx, m.yx, m.xy, m.yy, m.x0, m.y0};
  // Where the views lie now, and where the frame must be drawn again.
  if (window) {
    window->layoutIfNeeded();
    measuring_.measure(*window, toDevice, boxes_, whole ? 0 : generation_);
  } else {
    measuring_.clear();
  }
  const CGRect screen = toDevice.apply(UIScreen::main().bounds());
  const std::optional<ViewRenderer::DrawnBoxes::MovedPixels>& moved = measuring_.movedPixels();
  if (moved && window) {
    // The status area and the home indicator are drawn over the views:
    // over a list's moved pixels as over the views painted after it (what
    // views they reach that are drawn whole or not at all, whole).
    const CGRect points = UIScreen::main().bounds();
    const UIEdgeInsets insets = window->windowSafeAreaInsets();
    for (const CGRect& band :
         {CGRect{0, 0, points.width(), insets.top},
          CGRect{0, points.height() - insets.bottom, points.width(), insets.bottom}}) {
      const CGRect device = toDevice.apply(band).integral();
      for (const CGRect& over : {device, device.offsetBy(moved->by.width, moved->by.height)}) {
        const CGRect hit = over.intersection(moved->into);
        if (!hit.isNull() && !hit.isEmpty()) measuring_.damageAlso(hit);
      }
    }
  }
  std::vector<CGRect> damage = measuring_.damage();
  std::vector<CGRect> region = mergedRegion(std::move(damage), screen);
  // Pixels moved are painted over, if only where they landed.
  if (moved && region.empty()) region.push_back(moved->into);
  double area = 0;
  for (const CGRect& rect : region) area += rect.width() * rect.height();
  partial_ = !whole && area < kMostOfTheScreen * screen.width() * screen.height();
  region_ = partial_ ? region : std::vector<CGRect>{};
  moved_ = partial_ && moved ? moved : std::nullopt;
  std::string shown = time_;
  if (!partial_) {
    shown = DesktopWindowHost::drawFrame(context, window);
  } else if (!region.empty()) {
    context.saveGState();
    ViewRenderer::clipToDeviceRegion(context, region);
    shown = DesktopWindowHost::drawFrame(context, window, &measuring_, &region);
    context.restoreGState();
  }
  std::swap(boxes_, measuring_);
  // A frame drawn in part shows the time it was judged by where it did not
  // reach the status area: should the clock have moved on while it was
  // drawn, the next frame is drawn whole.
  frameDrawn(window, partial_ ? time : shown);
  return shown;
}

void WindowFrameChanges::frameDrawn(const UIWindow* window, const std::string& time) {
  drawn_ = true;
  generation_ = CALayer::displayGeneration();
  window_ = window;
  windowsShown_ = DesktopWindowHost::windowsOnScreen();
  // A frame drawn mid-animation is followed by one more once it ends, with
  // the end values.
  animating_ = UIView::hasRunningAnimations() || declarative::ViewGraph::hasRunningAnimations();
  time_ = time;
  statusBarStyle_ = window ? static_cast<int>(window->statusBarStyle()) : 0;
  insets_ = window ? window->windowSafeAreaInsets() : UIEdgeInsets{};
}

std::string DesktopWindowHost::drawFrame(CGContext& context, UIWindow* window,
                                         const ViewRenderer::DrawnBoxes* boxes,
                                         const std::vector<CGRect>* region) {
  const CGRect screen = UIScreen::main().bounds();
  if (window) window->layoutIfNeeded();
  // Behind the window, black; none of it shows where the window's views
  // paint the whole frame opaquely.
  if (!window || !ViewRenderer::coversClip(*window, context)) {
    context.setFillColor(UIColor::black());
    context.fill(screen);
  }
  UIStatusBarStyle style = UIStatusBarStyle::defaultStyle;
  UIEdgeInsets insets = UIScreen::main().safeAreaInsets();
  if (window) {
    if (boxes && region) {
      ViewRenderer::drawHierarchy(*window, context, *boxes, *region);
    } else {
      ViewRenderer::drawHierarchy(*window, context);
    }
    // The windows in front of it, over it (a frame with any is drawn whole).
    const std::vector<UIWindow*> shown = windowsOnScreen();
    const auto behind = std::find(shown.begin(), shown.end(), window);
    for (auto front = behind == shown.end() ? behind : std::next(behind); front != shown.end();
         ++front) {
      (*front)->layoutIfNeeded();
      ViewRenderer::drawHierarchy(**front, context);
    }
    style = window->statusBarStyle();
    insets = window->windowSafeAreaInsets();
  }
  std::string time = DeviceChrome::currentTime();
  DeviceChrome::draw(context, screen, insets, style, time);
  return time;
}

void DesktopWindowHost::scheduleClockRedraw() {
  if (clockRedrawScheduled_) return;
  clockRedrawScheduled_ = true;
  // The status area's clock moves on at the app clock's next minute.
  const double seconds = DeviceChrome::secondsToNextMinute();
  std::weak_ptr<DesktopWindowHost> weakSelf = weak_from_this();
  DispatchQueue::main().asyncAfter(
      DispatchQueue::main().now() + SchedulerStride(seconds), [weakSelf] {
        const auto self = weakSelf.lock();
        if (!self) return;
        self->clockRedrawScheduled_ = false;
        if (self->shownTime_ != DeviceChrome::currentTime()) {
          self->needsDisplay_ = true;
        } else {
          self->scheduleClockRedraw();  // woken before the minute turned
        }
      });
}
