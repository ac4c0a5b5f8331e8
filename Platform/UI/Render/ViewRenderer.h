#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Platform/Foundation/Data.h"
#include "Platform/UI/CGAffineTransform.h"
#include "Platform/UI/CGGeometry.h"
#include "Platform/UI/UIColor.h"

class CGContext;
class UIBezierPath;
class UIImage;
class UIView;

// Draws view trees: each view's shadow, background (with its corner radius),
// own content (`UIView::draw`), subviews (clipped when it masks to bounds)
// and border, at its alpha and transform. Hidden views and views with no
// alpha are skipped. Geometry, alpha and background colour are the
// presentation values (UIView::presentationCenter...): mid-animation the
// view is drawn where its animations have got to.
namespace ViewRenderer {

// Lays the view's tree out, then draws the view's bounds into an image of
// `scale` pixels per point (0: the main screen's scale).
std::shared_ptr<UIImage> image(UIView& view, CGFloat scale = 0);
std::optional<Data> pngData(UIView& view, CGFloat scale = 0);
// Writes the PNG to a file; false (with the reason in `error`) on failure.
bool writePNG(UIView& view, const std::string& path, CGFloat scale = 0,
              std::string* error = nullptr);

// Draws the view and its subviews into the context, whose user space is the
// view's bounds coordinate space (nothing is laid out first). Where a view's
// opaque background covers the whole clip, what would be painted before it
// is left out: the backgrounds of the views above it and all other views
// painted before it (the pixels are the same).
void drawHierarchy(const UIView& view, CGContext& context);
// Whether drawing the tree into the context paints every pixel of its clip
// opaquely (a view's opaque background covers all of it): what lies beneath
// need not be painted first.
bool coversClip(const UIView& view, CGContext& context);
// How many views (or views' backgrounds) were left out of drawings so far
// for lying beneath a view that covers the clip.
std::size_t viewsCovered();
// How many device pixels of views' square backgrounds were left out so far
// for lying beneath the opaque backgrounds painted after them (a list's
// colour beneath its cards; whole pixels of them, the rows between rounded
// corners of those).
std::size_t backgroundPixelsLeftOut();

// Fills `outline` in the context's fill colour: `bounds` with its corners
// (some or all) rounded by at most `cornerRadius` points across its height.
// Where the sides lie on whole device pixels, the rows between the corners
// are filled as one rectangle and the corners' rows from kept coverage
// (CornerBands) or traced; a small outline of fewer rows between its corners
// is filled whole from kept coverage. The pixels are those of the outline
// filled whole.
void fillRoundedOutline(CGContext& context, const CGRect& bounds, CGFloat cornerRadius,
                        const UIBezierPath& outline);

// Where the views of a tree draw, in device pixels, as of one frame: for each
// view drawn, the box around what it and its subviews draw (its shadow
// included, a margin for strokes and antialiasing around it). A window host
// keeps the boxes of its last frame: a view that changed since must be drawn
// again where it was and where it is now, and nothing else need be.
class DrawnBoxes {
 public:
  // Measures the tree of `root` as a context whose user space is the root's
  // bounds space and whose device space is `toDevice` of it draws it. Also
  // finds where the frame must be drawn again since the frame of `before`:
  // the old and new boxes of every view whose layer changed after
  // `generation` (CALayer::changedAt), and of every shadowed view above one
  // (its shadow follows what it holds).
  void measure(const UIView& root, const CGAffineTransform& toDevice, const DrawnBoxes& before,
               std::uint64_t generation);
  // The box the view was drawn into; none for a view not drawn (hidden,
  // transparent, outside the tree measured).
  std::optional<CGRect> box(const UIView& view) const;
  // Where the frame must be drawn again (whole device pixels).
  const std::vector<CGRect>& damage() const { return damage_; }
  // Adds `rect` (whole device pixels) to where the frame must be drawn
  // again: what is drawn over the views there (a window's status area).
  // The views drawn again whole or not at all that it reaches are added
  // whole.
  void damageAlso(const CGRect& rect);
  // A list scrolled since the frame before by whole device pixels, over
  // one opaque colour (its own background or its superview's) and within
  // upright rectangles of whole pixels: the frame before's pixels within
  // what shows of it are moved by the scroll (`by`), landing in `into`, and
  // the damage holds only what that leaves to paint: what came into view,
  // what changed in the list (where it was, moved, and where it is), what
  // is drawn over the list there (where it was moved to, and where it is).
  // None when nothing scrolled so; the pixels are those of a frame drawn
  // whole. Only one list a frame is scrolled so.
  struct MovedPixels {
    CGRect into;
    CGSize by;
  };
  const std::optional<MovedPixels>& movedPixels() const { return moved_; }
  void clear();

 private:
  struct Measured;
  // What a view that clips to its bounds showed: where, its content's
  // origin (device pixels), its background and its subviews.
  struct Clipping {
    CGRect device;
    CGPoint content;
    std::optional<UIColor> background;
    std::vector<const UIView*> subviews;
  };
  std::unordered_map<const UIView*, CGRect> boxes_;
  std::unordered_map<const UIView*, Clipping> clipping_;
  std::vector<CGRect> damage_;
  std::optional<MovedPixels> moved_;
  // Within a list whose pixels are moved, the boxes of the views drawn
  // again whole wherever damage reaches any of them.
  std::vector<CGRect> drawnWhole_;
  void drawWholeWhereReached();
};

// Clips the context to `region`, rectangles in device pixels, whatever its
// user space; the user space is left as it was.
void clipToDeviceRegion(CGContext& context, const std::vector<CGRect>& region);

// Draws the tree as drawHierarchy does, only within `region` (device
// pixels): the context is clipped to it (clipToDeviceRegion), and views
// whose boxes (`boxes`, measured for this frame) lie outside it are left
// out.
void drawHierarchy(const UIView& view, CGContext& context, const DrawnBoxes& boxes,
                   const std::vector<CGRect>& region);

// How many blurred shadows were made so far. A shadow of a shape drawn
// lately (the cards of a list, frame after frame) is drawn again from the
// one made for it.
std::size_t shadowMasksMade();
// The bytes that the shadows kept for drawing again take (16 MB at most,
// but for the last one made).
std::size_t shadowMaskBytesKept();
// How many pixels those blurs covered: shadows are blurred at a reduced
// size, a few pixels of the blur for each of the shadow's.
std::size_t shadowPixelsBlurred();
// How many shadows were cast from an offscreen drawing of what their views
// hold. A view opaque over its rounded outline (a card, a button's disc
// within a view that casts its shadow) casts its outline's instead, drawn
// straight over it.
std::size_t shadowsDrawnOffscreen();

}  // namespace ViewRenderer
