#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Dispatch/RunLoop.h"
#include "Platform/UI/CGGeometry.h"
#include "Platform/Window/DesktopInput.h"

struct SDL_Window;
struct SDL_Surface;
class CGContext;
class ScreenInspector;
class UIWindow;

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
// for events without using the processor. It redraws the key window (with the
// status area and home indicator in the safe-area insets) with the view
// renderer when a turn did work or input came in, and every refresh while a
// view animation runs (its presentation values), at most once per display
// refresh and only then. It also sets up the platform for a real display:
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
  void setNeedsDisplay() { needsDisplay_ = true; }
  // Draws the key window now (the view tree laid out first) and shows it.
  void render();
  // Frames drawn so far.
  int frameCount() const { return frames_; }
  // From now on, after each frame and whenever the pointer comes to rest
  // without one, describes what it shows (ScreenInspector) in `folder`,
  // which must exist.
  void inspectInto(const std::string& folder);

  // One frame as the window shows it, into a context whose user space is the
  // screen's points: the window's view tree (laid out first) on black, then
  // the status area and home indicator in its safe-area insets. No window:
  // the screen's insets. Answers the time the status area shows.
  static std::string drawFrame(CGContext& context, UIWindow* window);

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

  SDL_Window* window_;
  CGFloat scale_;
  double refreshRate_;
  std::uint32_t wakeEvent_;
  DesktopInput input_;
  std::optional<SDL_Event> waitedEvent_;
  std::function<void()> whenFirstIdle_;
  bool needsDisplay_ = true;
  bool attached_ = false;
  DispatchTime lastFrame_;
  // What frames are drawn into, kept from one to the next.
  struct FrameTarget;
  std::unique_ptr<FrameTarget> target_;
  int frames_ = 0;
  std::unique_ptr<ScreenInspector> inspector_;
  bool inspectionFailed_ = false;
  // Where the pointer last rested over the window (pixels), for the description.
  std::optional<CGPoint> pointer_;
  // The pointer rested somewhere new since the last description.
  bool describeDue_ = false;
  std::string shownTime_;
  bool clockRedrawScheduled_ = false;
};
