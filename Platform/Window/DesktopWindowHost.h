#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Dispatch/RunLoop.h"
#include "Platform/UI/CGGeometry.h"
#include "Platform/UI/Render/ViewRenderer.h"
#include "Platform/UI/UIGeometry.h"
#include "Platform/Window/DesktopInput.h"
#include "Platform/Window/FramePacing.h"

struct SDL_Window;
struct SDL_Surface;
class CGContext;
class ScreenInspector;
class UIWindow;
class FrameRasterizer;
typedef struct _cairo_surface cairo_surface_t;

// The frames of a window drawn into pixels kept from one frame to the next.
// Whether a frame has anything to show that the last one drawn did not: a
// layer marked as needing display since (its properties changed, a view's
// drawing did, subviews came or went; see CALayer::displayGeneration), a
// view animation running or just ended, another window, or the status
// area's time, style or insets changed. When only views changed, a frame is
// drawn only where they were and are now (ViewRenderer::DrawnBoxes); else
// whole.
class WindowFrameChanges {
 public:
  // For the window as it is now (laid out) and the time the status area
  // would show.
  bool needsFrame(const UIWindow* window, const std::string& time) const;
  // Draws the frame of the window (laid out) into the context, whose user
  // space is the screen's points, over the last frame drawn; answers the
  // time the status area shows.
  std::string draw(CGContext& context, UIWindow* window);
  // The next frame is drawn whole whatever changed (the pixels were lost).
  void invalidate() { drawn_ = false; }
  // Whether the last frame was drawn only where views changed.
  bool lastFrameWasPartial() const { return partial_; }
  // Where the last frame was drawn, in device pixels: all of the screen
  // when it was drawn whole (empty), else the rectangles it was drawn in.
  const std::vector<CGRect>& lastRegion() const { return region_; }
  // The frame before's pixels moved before the last frame was painted over
  // them (a list scrolled by whole pixels; ViewRenderer::DrawnBoxes), for a
  // frame drawn in part.
  const std::optional<ViewRenderer::DrawnBoxes::MovedPixels>& lastMovedPixels() const {
    return moved_;
  }

 private:
  // The frame just drawn showed the window as it is now.
  void frameDrawn(const UIWindow* window, const std::string& time);
  bool wholeFrameDue(const UIWindow* window, const std::string& time) const;

  bool drawn_ = false;
  bool partial_ = false;
  std::vector<CGRect> region_;
  std::optional<ViewRenderer::DrawnBoxes::MovedPixels> moved_;
  ViewRenderer::DrawnBoxes boxes_, measuring_;
  std::uint64_t generation_ = 0;
  const UIWindow* window_ = nullptr;
  std::vector<UIWindow*> windowsShown_;
  bool animating_ = false;
  std::string time_;
  int statusBarStyle_ = 0;
  UIEdgeInsets insets_;
};

// How the desktop window shows the app.
struct DesktopWindowOptions {
  // Pixels per point: 1 or 2; 0 picks 2 where the display is tall enough for
  // the phone's screen at 2x, else 1.
  CGFloat scale = 0;
  std::string title = "Vellomar";
};

// Shows the app's key window in a desktop window of the main screen's size
// (390 x 844 points) and feeds it the desktop's input, as the phone's screen
// and touch panel would.
//
// While attached it is the main run loop's source: between the loop's turns
// it reads the window system's events (input through DesktopInput, closing
// the window through the scene's life cycle); while nothing is due it waits
// for events without using the processor. After a turn that did work or took
// input it lays the key window out and redraws it (with the status area and
// home indicator in the safe-area insets) with the view renderer when
// anything it shows changed (WindowFrameChanges), and every refresh while a
// view animation runs (its presentation values), at most once per display
// refresh and only then: a turn that changed nothing on screen draws
// nothing. It also sets up the platform for a real display:
// animations run on the main queue's clock, display links tick at the
// display's rate, the keyboard is a hardware one and the general pasteboard
// is the desktop's clipboard. Main thread only; one host at a time.
class DesktopWindowHost : public RunLoopSource,
                          public std::enable_shared_from_this<DesktopWindowHost> {
 public:
  // Opens the window (not shown to the run loop yet: `attach`). Null, with
  // the reason in `error`, when there is no display to open it on.
  static std::shared_ptr<DesktopWindowHost> open(const DesktopWindowOptions& options,
                                                 std::string* error = nullptr);
  ~DesktopWindowHost() override;

  // Becomes the main run loop's source and sets the platform up as above.
  void attach();
  // Gives the run loop back its plain sleep, closes nothing.
  void detach();

  CGFloat scale() const { return scale_; }
  // The display's refresh rate (frames per second).
  double refreshRate() const { return refreshRate_; }
  // The window's id on the desktop (SDL's).
  unsigned windowID() const;

  // Called once, the first time the app is idle after the window showed it
  // (writing a screenshot, say).
  void setWhenFirstIdle(std::function<void()> action) { whenFirstIdle_ = std::move(action); }
  // Asks for a redraw at the next chance.
  void setNeedsDisplay() {
    needsDisplay_ = true;
    pacing_.changed();
  }
  // Lays the key window out and records a frame of it now, if anything it
  // shows changed since the last frame (or the window's pixels were lost);
  // the frame is painted on the rasterizer's thread while the main loop
  // goes on, and shown at the host's next turn (presentFrame).
  void render();
  // Shows the frame recorded last, once painted, and describes it; nothing
  // when it is shown already.
  void presentFrame();
  // Frames drawn so far.
  int frameCount() const { return frames_; }
  // Turns that took input or did work and found nothing new to draw.
  int framesSkipped() const { return skipped_; }
  // From now on, after each frame (or turn that found nothing new to draw)
  // and whenever the pointer comes to rest without one, describes what it
  // shows (ScreenInspector) in `folder`, which must exist.
  void inspectInto(const std::string& folder);

  // One frame as the window shows it, into a context whose user space is the
  // screen's points: the window's view tree (laid out first) on black, the
  // other windows on screen in front of it over it, then the status area and
  // home indicator in its safe-area insets. No window: the screen's insets.
  // Answers the time the status area shows.
  // With `boxes` and `region`: only within the region (device pixels, the
  // context clipped to it), views outside it left out.
  static std::string drawFrame(CGContext& context, UIWindow* window,
                               const ViewRenderer::DrawnBoxes* boxes = nullptr,
                               const std::vector<CGRect>* region = nullptr);
  // A frame as the host makes one, into `target` (an image at `scale`
  // pixels per point, holding the frame `changes` last saw drawn) when
  // anything changed since (WindowFrameChanges): recorded here, after
  // laying the window out (layOutForFrame), and
  // painted on the rasterizer's thread, over the pixels of the frame before
  // and only where that one differs. The frame's pixels are there once
  // `rasterizer.finish()` returns. Answers the time the status area shows,
  // none when nothing changed.
  static std::optional<std::string> recordFrameIfNeeded(FrameRasterizer& rasterizer,
                                                        cairo_surface_t* target, CGFloat scale,
                                                        UIWindow* window,
                                                        WindowFrameChanges& changes);
  // Lays the window out for a frame. What the layout hands on to the main
  // queue (a height measured by one controller and passed down through the
  // view models, a turn at each step) lands in the same frame, as it would
  // within a refresh on the phone: while blocks wait, up to
  // `kSettlingTurns` turns of the main loop run, each laid out again.
  static void layOutForFrame(UIWindow* window);
  static constexpr int kSettlingTurns = 8;
  // Whether nothing is under way that could change the screen without new
  // input: no view animation running, no block waiting on the main queue,
  // none due there within `kQuietHorizon` seconds (a one-shot timer or a
  // block after a deadline: a debounce, a gesture waiting for a second tap;
  // repeating timers come round whatever the app does), and no outstanding
  // work off the main thread (OutstandingWork: blocks on other queues, the
  // network's exchanges). The description tells it ("quiet").
  static bool isQuiet();
  static constexpr double kQuietHorizon = 1.0;
  // The app's windows on screen, back to front: those made visible and not
  // hidden since, in the order they were first made key (the key window
  // among them even when it was never made visible).
  static std::vector<UIWindow*> windowsOnScreen();

  // RunLoopSource
  bool perform(bool turnDidWork) override;
  void wait(DispatchTime deadline) override;
  void signal() override;

  DesktopWindowHost(const DesktopWindowHost&) = delete;
  DesktopWindowHost& operator=(const DesktopWindowHost&) = delete;

 private:
  DesktopWindowHost(SDL_Window* window, CGFloat scale, double refreshRate);
  // Handles one event; true when something may have changed.
  bool handle(const SDL_Event& event);
  void closeRequested();
  // Writes the screen's description (with --inspect).
  void describe();
  void scheduleClockRedraw();
  // After a turn, whether it drew a frame or found nothing new to draw:
  // asks for the next frame while animations run, and writes the screen's
  // description.
  void describeAfterTurn();

  SDL_Window* window_;
  CGFloat scale_;
  double refreshRate_;
  std::uint32_t wakeEvent_;
  DesktopInput input_;
  std::optional<SDL_Event> waitedEvent_;
  std::function<void()> whenFirstIdle_;
  bool needsDisplay_ = true;
  bool attached_ = false;
  FramePacing pacing_;
  // What frames are drawn into, kept from one to the next.
  struct FrameTarget;
  std::unique_ptr<FrameTarget> target_;
  std::unique_ptr<FrameRasterizer> rasterizer_;
  // A frame recorded, being painted into the window's pixels, not yet shown.
  bool framePending_ = false;
  int frames_ = 0;
  int skipped_ = 0;
  WindowFrameChanges changes_;
  std::unique_ptr<ScreenInspector> inspector_;
  bool inspectionFailed_ = false;
  // Where the pointer last rested over the window (pixels), for the description.
  std::optional<CGPoint> pointer_;
  // The pointer rested somewhere new since the last description.
  bool describeDue_ = false;
  // The last description told the app quiet.
  bool describedQuiet_ = false;
  std::string shownTime_;
  bool clockRedrawScheduled_ = false;
  // The first wait with nothing to draw, once the first idle action ran,
  // has been offered to a test's signal (TerminationSignals::holdAt).
  bool heldAtIdle_ = false;
};
