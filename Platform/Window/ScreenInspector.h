#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Platform/UI/CGGeometry.h"

class UIView;

// What the window shows, described for window tests: `vellomar --inspect
// DIR` has the desktop host write it after every frame, so a test reads the
// screen from the view tree instead of from its pixels.
//
// The description is one JSON object: the frame's number ("frame", counting
// from 1), the pixels per point ("scale"), whether a view animation still
// runs ("animating"), "windows", the windows on screen front to back, and
// "views", every view on screen in drawing order, of every window (a view
// under a later one is listed before it, a window's views after those of
// the windows behind it). Each view has its "class"
// (UI_TYPE_NAME), its accessibility "id" and "label" (null when it has
// none), the "text" it shows (a label's text, a button's title, a text
// field's text, masked when secure, or its placeholder; null for others),
// its "frame" and the part of it not clipped away ("visible"), both as
// [x, y, width, height] in window pixels, its "depth" in the tree, and
// "hidden", "enabled", "selected" (a control's or a list cell's) and
// "focused" (first responder), and a "ref" naming it as long as it lives; a
// scroll view also has its content "offset", [x, y] in pixels, so a test
// tells whether a list moved under its input.
// Beside the views it tells the input the window took: "pointer", where the
// pointer last rested over the window without a touch, and "touch", the last
// touch that began: how many began so far ("count"), where ("pixel") and the
// refs of the view it went to and of that view's ancestors ("views"). A hidden
// or fully transparent view is listed as hidden without its subviews; a view
// wholly clipped away is left out. "quiet" tells that when it was written
// nothing was under way that could change the screen without new input (the
// host's `DesktopWindowHost::isQuiet`).
class ScreenInspector {
 public:
  // Writes into `folder`, which must exist.
  explicit ScreenInspector(std::string folder);

  // The input a description tells, in window pixels.
  struct Input {
    std::optional<CGPoint> pointer;
    int touches = 0;
    CGPoint touchPixel;
    // The view the touch went to, then its ancestors.
    std::vector<const void*> touchViews;
    bool quiet = false;
  };

  // The description of the windows on screen, given back to front: their
  // views in drawing order, the window behind first, each window's at depths
  // from 0; and "windows", front to back, each window's "ref", "class" and
  // whether it is the "key" one.
  static std::string describe(const std::vector<const UIView*>& windows, double scale, int frame,
                              bool animating, const Input& input);
  // The description of the tree under `root` (a window) alone.
  static std::string describe(const UIView& root, double scale, int frame, bool animating,
                              const Input& input);
  static std::string describe(const UIView& root, double scale, int frame, bool animating);

  // Writes the description to `<folder>/screen.json` whole or not at all:
  // into a file of its own first, then renamed over the last one. False,
  // with the reason in `error`, when it cannot be written.
  bool write(const std::vector<const UIView*>& windows, double scale, int frame, bool animating,
             const Input& input, std::string* error = nullptr) const;
  // Where the description goes.
  std::string path() const;

 private:
  std::string folder_;
};
