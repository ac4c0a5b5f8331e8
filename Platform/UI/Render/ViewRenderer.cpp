#include "Platform/UI/Render/ViewRenderer.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Platform/UI/CGContext.h"
#include "Platform/UI/Render/CornerBands.h"
#include "Platform/UI/Render/FrameRasterizer.h"
#include "Platform/UI/Render/GraphicsHandles.h"
#include "Platform/UI/Render/RecentlyUsed.h"
#include "Platform/UI/UIGraphicsImageRenderer.h"
#include "Platform/UI/UIImage.h"
#include "Platform/UI/UIScreen.h"
#include "Platform/UI/UIView.h"

namespace {

void addPath(CGContext& context, const UIBezierPath& path) {
  context.beginPath();
  context.addPath(path);
}

// Pixels per point of the drawing under way on this thread (its root's):
// none outside one, where the main screen's scale stands in.
double& drawingScale() {
  thread_local double scale = 0;
  return scale;
}

// Draws at the scale of a root's transform to device space for a while.
class DrawingAt {
 public:
  explicit DrawingAt(const CGAffineTransform& toDevice) : saved_(drawingScale()) {
    drawingScale() = std::sqrt(std::abs(toDevice.a * toDevice.d - toDevice.b * toDevice.c));
  }
  explicit DrawingAt(cairo_t* cr) : DrawingAt(transformOf(cr)) {}
  ~DrawingAt() { drawingScale() = saved_; }
  DrawingAt(const DrawingAt&) = delete;
  DrawingAt& operator=(const DrawingAt&) = delete;

 private:
  static CGAffineTransform transformOf(cairo_t* cr) {
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    return {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0};
  }
  double saved_;
};

// The view's bounds as drawn: the presentation's, with the origin (a
// scroll position) on whole pixels of the drawing. The view's content then
// lies where it lay in the frame before, moved by whole pixels, and a frame
// may move those pixels rather than paint them again; the scroll position
// itself stays as set (a deceleration reads back the position it set).
CGRect drawnBounds(const UIView& view) {
  CGRect bounds = view.presentationBounds();
  const double scale = drawingScale() > 0 ? drawingScale() : UIScreen::main().scale();
  bounds.origin.x = std::round(bounds.origin.x * scale) / scale;
  bounds.origin.y = std::round(bounds.origin.y * scale) / scale;
  return bounds;
}

// Moves the context from a superview's bounds space into the subview's.
void enterSubview(CGContext& context, const UIView& view) {
  const CGRect b = drawnBounds(view);
  const CGPoint center = view.presentationCenter();
  context.translateBy(center.x, center.y);
  context.concatenate(view.presentationTransform());
  context.translateBy(-b.origin.x - b.size.width / 2, -b.origin.y - b.size.height / 2);
}

// From the view's bounds space to its superview's, as drawn now.
CGAffineTransform toSuperview(const UIView& view) {
  const CGRect b = drawnBounds(view);
  const CGPoint center = view.presentationCenter();
  return CGAffineTransform::makeTranslation(-b.origin.x - b.size.width / 2,
                                            -b.origin.y - b.size.height / 2)
      .concatenating(view.presentationTransform())
      .concatenating(CGAffineTransform::makeTranslation(center.x, center.y));
}

// The box around the view and everything it draws, in its bounds space.
CGRect drawnExtent(const UIView& view) {
  CGRect extent = drawnBounds(view);
  if (view.layer().masksToBounds()) return extent;
  for (const auto& child : view.subviews()) {
    if (child->isHidden()) continue;
    extent = extent.unionWith(toSuperview(*child).apply(drawnExtent(*child)));
  }
  return extent;
}

// Whether the view is opaque over all of its outline: its own background
// is, or, with none of its own, a subview over all of its bounds, of the
// same rounded corners (a disc within a view that casts its shadow), whose
// background is or whose drawing fills its bounds opaquely (a button's).
bool fillsOutlineOpaquely(const UIView& view) {
  const auto opaque = [](const UIView& v) {
    const std::optional<UIColor> background = v.presentationBackgroundColor();
    return (background && background->alphaComponent() >= 1) || v.drawsBoundsOpaquely();
  };
  if (const std::optional<UIColor> own = view.presentationBackgroundColor();
      own && own->alphaComponent() > 0) {
    return own->alphaComponent() >= 1;
  }
  const CALayer& layer = view.layer();
  const CGRect bounds = drawnBounds(view);
  for (const auto& child : view.subviews()) {
    if (child->isHidden() || child->presentationAlpha() < 1 || !opaque(*child) ||
        !child->presentationTransform().isIdentity()) {
      continue;
    }
    const CALayer& childLayer = child->layer();
    if (childLayer.cornerRadius() != layer.cornerRadius() ||
        childLayer.maskedCorners().rawValue != layer.maskedCorners().rawValue) {
      continue;
    }
    if (toSuperview(*child).apply(drawnBounds(*child)) == bounds) return true;
  }
  return false;
}

// Widths of three box blurs that together approximate a Gaussian of sigma.
std::array<int, 3> boxSizes(double sigma) {
  const double ideal = std::sqrt(12 * sigma * sigma / 3 + 1);
  int lower = static_cast<int>(std::floor(ideal));
  if (lower % 2 == 0) --lower;
  const int upper = lower + 2;
  const double m =
      std::round((12 * sigma * sigma - 3 * lower * lower - 12 * lower - 9) / (-4 * lower - 4));
  std::array<int, 3> sizes{};
  for (int i = 0; i < 3; ++i) sizes[i] = i < m ? lower : upper;
  return sizes;
}

void boxBlurPass(std::vector<float>& source, std::vector<float>& target, int width, int height,
                 int radius, bool horizontal) {
  const int lines = horizontal ? height : width;
  const int length = horizontal ? width : height;
  const float scale = 1.0f / static_cast<float>(2 * radius + 1);
  for (int line = 0; line < lines; ++line) {
    auto at = [&](int i) -> float& {
      const int clamped = std::clamp(i, 0, length - 1);
      return horizontal ? source[static_cast<std::size_t>(line) * width + clamped]
                        : source[static_cast<std::size_t>(clamped) * width + line];
    };
    float sum = 0;
    for (int i = -radius; i <= radius; ++i) sum += (i < 0 || i >= length) ? 0 : at(i);
    for (int i = 0; i < length; ++i) {
      float& out = horizontal ? target[static_cast<std::size_t>(line) * width + i]
                              : target[static_cast<std::size_t>(i) * width + line];
      out = sum * scale;
      const int add = i + radius + 1, drop = i - radius;
      if (add < length) sum += at(add);
      if (drop >= 0) sum -= at(drop);
    }
  }
}

void gaussianBlur(std::vector<float>& alpha, int width, int height, double sigma) {
  if (sigma < 0.5) return;
  std::vector<float> scratch(alpha.size());
  for (int size : boxSizes(sigma)) {
    const int radius = (size - 1) / 2;
    boxBlurPass(alpha, scratch, width, height, radius, true);
    boxBlurPass(scratch, alpha, width, height, radius, false);
  }
}

void drawTree(const UIView& view, CGContext& context);

// The part of the frame being drawn (device pixels) and where the views lie,
// while a frame is drawn only there; none while a whole frame is drawn.
struct DrawnRegion {
  const ViewRenderer::DrawnBoxes* boxes = nullptr;
  const std::vector<CGRect>* rects = nullptr;
};
DrawnRegion& currentRegion() {
  static DrawnRegion region;
  return region;
}

// Draws with no region for a while (offscreen, where device pixels are not
// the frame's).
class WholeDrawing {
 public:
  WholeDrawing() : saved_(currentRegion()) { currentRegion() = {}; }
  ~WholeDrawing() { currentRegion() = saved_; }
  WholeDrawing(const WholeDrawing&) = delete;
  WholeDrawing& operator=(const WholeDrawing&) = delete;

 private:
  DrawnRegion saved_;
};

// Whether the view lies outside the region being drawn.
bool outsideRegion(const UIView& view) {
  const DrawnRegion& region = currentRegion();
  if (!region.boxes) return false;
  const std::optional<CGRect> box = region.boxes->box(view);
  if (!box) return false;
  return std::none_of(region.rects->begin(), region.rects->end(),
                      [&](const CGRect& rect) { return rect.intersects(*box); });
}

// The view whose opaque background, the last such painted in a drawing,
// covers every pixel of the clip, and the views above it (root first):
// nothing painted before its background can show. Until it is reached, the
// views above it are drawn without their backgrounds and all others not at
// all. No view while none covers the clip. Each thread that draws has its
// own.
struct Cover {
  const UIView* view = nullptr;
  std::vector<const UIView*> path;
  bool reached = false;
  // The whole device pixels that opaque backgrounds paint over, in the
  // order they are painted (a list's cards over its colour), and for each
  // large square background (the cover's, a list's colour) how many of
  // them come before it: it need not be painted where one after it paints.
  std::vector<CGRect> paintedOver;
  std::unordered_map<const UIView*, std::size_t> paintedBefore;
  // For each opaque view that casts a shadow (a card), how many of them
  // come before its shadow: those after it paint over the shadow.
  std::unordered_map<const UIView*, std::size_t> shadowedBefore;

  bool pending() const { return view && !reached; }
  bool onPath(const UIView& v) const {
    return std::find(path.begin(), path.end(), &v) != path.end();
  }
};
Cover& currentCover() {
  thread_local Cover cover;
  return cover;
}
// Counted over every thread that draws.
std::atomic<std::size_t> viewsLeftOut{0};
std::atomic<std::size_t> pixelsLeftOut{0};
std::atomic<std::size_t> offscreenShadows{0};

// Draws with the cover of one drawing, and the one before it after.
class CoveredDrawing {
 public:
  explicit CoveredDrawing(Cover cover) : saved_(std::move(currentCover())) {
    currentCover() = std::move(cover);
  }
  ~CoveredDrawing() { currentCover() = saved_; }
  CoveredDrawing(const CoveredDrawing&) = delete;
  CoveredDrawing& operator=(const CoveredDrawing&) = delete;

 private:
  Cover saved_;
};

// Whether the layer's shadow is painted (a view masking to its bounds
// casts none).
bool castsShadow(const CALayer& layer) {
  return layer.shadowOpacity() > 0 && layer.shadowColor() &&
         layer.shadowColor()->alphaComponent() > 0 && !layer.masksToBounds();
}

// Whether the layer's border is painted.
bool drawsBorder(const CALayer& layer) {
  return layer.borderWidth() > 0 && layer.borderColor() &&
         layer.borderColor()->alphaComponent() > 0;
}

// The whole device pixels that the rectangle (device space) covers entirely
// holds `clip`.
bool coversWholly(const CGRect& rect, const CGRect& clip) {
  constexpr double kEpsilon = 1e-6;
  return std::ceil(rect.minX() - kEpsilon) <= clip.minX() + kEpsilon &&
         std::ceil(rect.minY() - kEpsilon) <= clip.minY() + kEpsilon &&
         std::floor(rect.maxX() + kEpsilon) >= clip.maxX() - kEpsilon &&
         std::floor(rect.maxY() + kEpsilon) >= clip.maxY() - kEpsilon;
}

// The whole device pixels that the rectangle (device space) covers.
CGRect wholePixelsOf(const CGRect& device) {
  const CGFloat left = std::ceil(device.minX()), top = std::ceil(device.minY());
  return {left, top, std::floor(device.maxX()) - left, std::floor(device.maxY()) - top};
}

// A rectangle of whole device pixels as a region's rectangle, and back.
cairo_rectangle_int_t pixelRectangleOf(const CGRect& whole) {
  return {static_cast<int>(whole.minX()), static_cast<int>(whole.minY()),
          static_cast<int>(whole.width()), static_cast<int>(whole.height())};
}

CGRect rectOf(const cairo_rectangle_int_t& pixels) {
  return {static_cast<CGFloat>(pixels.x), static_cast<CGFloat>(pixels.y),
          static_cast<CGFloat>(pixels.width), static_cast<CGFloat>(pixels.height)};
}

// Backgrounds smaller than this many device pixels are neither left out
// beneath others nor counted as painting over them: a clip costs more
// than filling them.
constexpr double kPaintedOverPixels = 4096;

double areaOf(const CGRect& rect) {
  return rect.isNull() || rect.isEmpty() ? 0 : rect.width() * rect.height();
}

// The whole device pixels that the view's opaque background (its outline
// `device` in device space, corners rounded by `radius` device pixels)
// paints over: for rounded corners, the rows between them.
CGRect opaquePixelsOf(const CGRect& device, double radius) {
  const CGRect whole = wholePixelsOf(device);
  if (radius <= 0) return whole;
  const CGFloat top = std::ceil(device.minY() + radius),
                bottom = std::floor(device.maxY() - radius);
  if (bottom <= top) return CGRect::null();
  return whole.intersection({whole.minX(), top, whole.width(), bottom - top});
}

// The last view of the tree in the order it is painted whose background is
// painted opaquely over all of `clip` (device pixels): the view and every
// view above it drawn straight (shown, at full alpha, without a shadow or a
// rounded mask, under transforms that keep rectangles upright), its outline
// a rectangle whose whole pixels hold the clip, as do those of every view
// above it that masks to its bounds. Below a view that masks to bounds
// short of the clip no cover is found, but an opaque background there
// paints over what was painted before within the mask's whole pixels
// (`within`). A shadowed view is no cover, and only its own background is
// counted as painting over (it is drawn at whole device pixels, its
// subviews perhaps offscreen).
void findCover(const UIView& view, const CGAffineTransform& toDevice, const CGRect& clip,
               std::vector<const UIView*>& path, Cover& found, const CGRect& within,
               bool coverable) {
  if (view.isHidden() || view.presentationAlpha() < 1) return;
  const CALayer& layer = view.layer();
  if (toDevice.b != 0 || toDevice.c != 0) return;
  const CGRect device = toDevice.apply(drawnBounds(view));
  const bool square = layer.cornerRadius() <= 0;
  const std::optional<UIColor> background = view.presentationBackgroundColor();
  const bool opaque = background && background->alphaComponent() >= 1;
  const auto paintsOver = [&](const CGRect& pixels) {
    const CGRect over = pixels.isNull() ? pixels : pixels.intersection(within);
    if (areaOf(over) >= kPaintedOverPixels) found.paintedOver.push_back(over);
  };
  const double radius = std::max(0.0, layer.cornerRadius()) * toDevice.d;
  if (castsShadow(layer)) {
    if (opaque) {
      found.shadowedBefore[&view] = found.paintedOver.size();
      CGAffineTransform drawn = toDevice;
      drawn.tx = std::round(drawn.tx);
      drawn.ty = std::round(drawn.ty);
      const CGRect pixels = opaquePixelsOf(device, radius);
      paintsOver(pixels.isNull()
                     ? pixels
                     : pixels.intersection(opaquePixelsOf(drawn.apply(drawnBounds(view)), radius)));
    }
    return;
  }
  const bool covers = coverable && coversWholly(device, clip);
  CGRect limit = within;
  bool inside = coverable;
  if (layer.masksToBounds() && !covers) {
    if (!square) return;
    inside = false;
    limit = limit.intersection(wholePixelsOf(device));
    if (limit.isNull() || limit.isEmpty()) return;
  } else if (layer.masksToBounds() && !square) {
    // Its rounded corners clip what it holds.
    limit = CGRect::null();
  }
  path.push_back(&view);
  if (opaque) {
    if (square && covers) {
      found.view = &view;
      found.path = path;
    }
    paintsOver(opaquePixelsOf(device, radius));
  }
  if (background && background->alphaComponent() > 0 && square &&
      areaOf(device) >= kPaintedOverPixels) {
    found.paintedBefore[&view] = found.paintedOver.size();
  }
  for (const auto& child : view.subviews()) {
    findCover(*child, toSuperview(*child).concatenating(toDevice), clip, path, found, limit,
              inside);
  }
  path.pop_back();
}

// The box around the context's clip in device pixels; none when empty.
std::optional<CGRect> deviceClip(cairo_t* cr) {
  cairo_save(cr);
  cairo_identity_matrix(cr);
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
  cairo_restore(cr);
  if (x1 <= x0 || y1 <= y0) return std::nullopt;
  return CGRect{x0, y0, x1 - x0, y1 - y0};
}

// Whether the rectangles together hold every point of `clip`: band by
// band between their top and bottom edges, the rectangles across the whole
// band leave no gap along it.
bool rectanglesCover(const std::vector<CGRect>& rects, const CGRect& clip) {
  constexpr double kEpsilon = 1e-6;
  std::vector<double> edges{clip.minY(), clip.maxY()};
  for (const CGRect& rect : rects) {
    if (rect.isNull() || rect.isEmpty()) continue;
    for (const double y : {rect.minY(), rect.maxY()}) {
      if (y > clip.minY() && y < clip.maxY()) edges.push_back(y);
    }
  }
  std::sort(edges.begin(), edges.end());
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
  std::vector<std::pair<double, double>> spans;
  for (std::size_t band = 0; band + 1 < edges.size(); ++band) {
    const double top = edges[band], bottom = edges[band + 1];
    spans.clear();
    for (const CGRect& rect : rects) {
      if (rect.isNull() || rect.isEmpty()) continue;
      if (rect.minY() <= top + kEpsilon && rect.maxY() >= bottom - kEpsilon) {
        spans.emplace_back(rect.minX(), rect.maxX());
      }
    }
    std::sort(spans.begin(), spans.end());
    double reached = clip.minX();
    for (const auto& [from, to] : spans) {
      if (from > reached + kEpsilon) break;
      reached = std::max(reached, to);
    }
    if (reached < clip.maxX() - kEpsilon) return false;
  }
  return true;
}

// The cover of the tree drawn into the context as it stands (its user space
// the view's bounds space): none where what the context paints depends on
// what lies beneath (an operator other than painting over or in place).
Cover coverOf(const UIView& view, CGContext& context) {
  cairo_t* cr = context.cairo();
  const cairo_operator_t op = cairo_get_operator(cr);
  if (op != CAIRO_OPERATOR_OVER && op != CAIRO_OPERATOR_SOURCE) return {};
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  const std::optional<CGRect> clip = deviceClip(cr);
  if (!clip) return {};
  Cover found;
  std::vector<const UIView*> path;
  findCover(view, {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0}, *clip, path, found, *clip, true);
  return found;
}

// Rows of a rounded outline at least this many are filled as a rectangle.
constexpr double kFilledStraightRows = 8;
// Rounded shapes of fewer such rows up to this many device pixels (with a
// pixel around) are filled whole from kept coverage.
constexpr int kKeptShapePixels = 128 * 128;

// Fills the layer's outline of `bounds` in the fill colour.
void fillOutline(CGContext& context, const CALayer& layer, const CGRect& bounds,
                 const UIBezierPath& outline) {
  ViewRenderer::fillRoundedOutline(context, bounds, layer.cornerRadius(), outline);
}

// Fills the view's square background (upright in device space) but where
// opaque backgrounds painted after it paint over it (`Cover::paintedOver`):
// only in the rest of the clip, as whole device pixels; false, painting
// nothing, where none of them lies within the clip.
bool fillOutsidePaintedOver(CGContext& context, const Cover& cover, const UIView& view,
                            const UIColor& background) {
  const auto found = cover.paintedBefore.find(&view);
  if (found == cover.paintedBefore.end()) return false;
  cairo_t* cr = context.cairo();
  cairo_matrix_t ctm;
  cairo_get_matrix(cr, &ctm);
  cairo_identity_matrix(cr);
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
  cairo_set_matrix(cr, &ctm);
  const cairo_rectangle_int_t extents{
      static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)),
      static_cast<int>(std::ceil(x1)) - static_cast<int>(std::floor(x0)),
      static_cast<int>(std::ceil(y1)) - static_cast<int>(std::floor(y0))};
  if (extents.width <= 0 || extents.height <= 0) return false;
  cairo_region_t* rest = cairo_region_create_rectangle(&extents);
  bool holes = false;
  for (std::size_t i = found->second; i < cover.paintedOver.size(); ++i) {
    const CGRect& over = cover.paintedOver[i];
    // Its whole pixels only (the clip it lies within may end between them).
    const cairo_rectangle_int_t hole = pixelRectangleOf(wholePixelsOf(over));
    if (hole.width <= 0 || hole.height <= 0) continue;
    if (cairo_region_contains_rectangle(rest, &hole) == CAIRO_REGION_OVERLAP_OUT) continue;
    cairo_region_subtract_rectangle(rest, &hole);
    holes = true;
  }
  if (holes) {
    // The background's rectangle in device space, filled within each whole
    // pixel rectangle of the rest: a pixel lies in one of them, and is
    // covered as by the rectangle filled whole.
    const CGRect bounds = drawnBounds(view);
    const CGRect device =
        CGAffineTransform{ctm.xx, ctm.yx, ctm.xy, ctm.yy, ctm.x0, ctm.y0}.apply(bounds);
    long painted = 0;
    std::vector<CGRect> aligned, unaligned;
    for (int i = 0, n = cairo_region_num_rectangles(rest); i < n; ++i) {
      cairo_rectangle_int_t part;
      cairo_region_get_rectangle(rest, i, &part);
      painted += static_cast<long>(part.width) * part.height;
      const CGRect piece = device.intersection(rectOf(part));
      if (piece.isNull() || piece.isEmpty()) continue;
      (piece == piece.integral() ? aligned : unaligned).push_back(piece);
    }
    // Whole pixels and those at the background's edges between pixels
    // apart: the first are filled as boxes, at once.
    cairo_save(cr);
    cairo_identity_matrix(cr);
    context.setFillColor(background);
    for (const std::vector<CGRect>* pieces : {&aligned, &unaligned}) {
      if (pieces->empty()) continue;
      cairo_new_path(cr);
      for (const CGRect& piece : *pieces) {
        cairo_rectangle(cr, piece.minX(), piece.minY(), piece.width(), piece.height());
      }
      context.fillPath();
    }
    cairo_restore(cr);
    pixelsLeftOut += static_cast<std::size_t>(
        std::max(0L, static_cast<long>(extents.width) * extents.height - painted));
  }
  cairo_region_destroy(rest);
  return holes;
}

// The view's own layers: background, content, subviews, border.
void drawComposite(const UIView& view, CGContext& context) {
  const CALayer& layer = view.layer();
  layer.didDisplay();
  const CGRect bounds = drawnBounds(view);
  const UIBezierPath outline = layer.outline(bounds);
  const std::optional<UIColor> background = view.presentationBackgroundColor();
  Cover& cover = currentCover();
  if (&view == cover.view) cover.reached = true;
  if (background && background->alphaComponent() > 0) {
    if (cover.pending()) {
      ++viewsLeftOut;
    } else if (!fillOutsidePaintedOver(context, cover, view, *background)) {
      context.setFillColor(*background);
      fillOutline(context, layer, bounds, outline);
    }
  }
  context.saveGState();
  if (layer.masksToBounds()) {
    addPath(context, outline);
    context.clip();
  }
  context.saveGState();
  struct CurrentContext {
    explicit CurrentContext(CGContext& c) { UIGraphicsPushContext(c); }
    ~CurrentContext() { UIGraphicsPopContext(); }
  } current(context);
  view.draw(context, bounds);
  context.restoreGState();
  for (const auto& child : view.subviews()) drawTree(*child, context);
  context.restoreGState();
  if (drawsBorder(layer)) {
    const CGFloat inset = layer.borderWidth() / 2;
    context.saveGState();
    context.setStrokeColor(*layer.borderColor());
    context.setLineWidth(layer.borderWidth());
    addPath(context, layer.outline(bounds.insetBy(inset, inset),
                                   std::max(0.0, layer.cornerRadius() - inset)));
    context.strokePath();
    context.restoreGState();
  }
}

// The device-pixel box a shadowed composite is drawn into offscreen.
struct ShadowDeviceBox {
  int left = 0, top = 0, width = 0, height = 0;
  // The box holds all the view casts, the clip aside.
  bool whole = false;
};

// Shadowed views up to this many device pixels (with their blur) are drawn
// offscreen whole; larger ones only within the clip.
constexpr double kUnclippedShadowPixels = 2'000'000;

// The device box of what the view draws, its shadow (offset by `dx`, `dy`
// and blurred out to `margin`) included, within the clip.
ShadowDeviceBox shadowDeviceBox(const UIView& view, cairo_t* cr, double margin, double dx,
                                double dy) {
  const CALayer& layer = view.layer();
  CGRect extent = drawnExtent(view);
  if (layer.shadowPath()) extent = extent.unionWith(layer.shadowPath()->bounds());
  double x0 = extent.minX(), y0 = extent.minY(), x1 = extent.maxX(), y1 = extent.maxY();
  double corners[4][2] = {{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}};
  double minX = 1e18, minY = 1e18, maxX = -1e18, maxY = -1e18;
  for (auto& c : corners) {
    cairo_user_to_device(cr, &c[0], &c[1]);
    minX = std::min(minX, c[0]);
    minY = std::min(minY, c[1]);
    maxX = std::max(maxX, c[0]);
    maxY = std::max(maxY, c[1]);
  }
  const double fullWidth = std::abs(maxX - minX) + 2 * margin + std::abs(dx);
  const double fullHeight = std::abs(maxY - minY) + 2 * margin + std::abs(dy);
  if (fullWidth * fullHeight <= kUnclippedShadowPixels) {
    // Small enough to draw whole, also where the clip cuts it: its shape
    // then stays the same as it moves (and its blur can be reused).
    return {static_cast<int>(std::floor(std::min(minX, minX + dx) - margin)),
            static_cast<int>(std::floor(std::min(minY, minY + dy) - margin)),
            static_cast<int>(std::ceil(std::max(maxX, maxX + dx) + margin)) -
                static_cast<int>(std::floor(std::min(minX, minX + dx) - margin)),
            static_cast<int>(std::ceil(std::max(maxY, maxY + dy) + margin)) -
                static_cast<int>(std::floor(std::min(minY, minY + dy) - margin)),
            true};
  }
  double cx0, cy0, cx1, cy1;
  cairo_clip_extents(cr, &cx0, &cy0, &cx1, &cy1);
  cairo_user_to_device(cr, &cx0, &cy0);
  cairo_user_to_device(cr, &cx1, &cy1);
  const double clipMinX = std::min(cx0, cx1) - margin - std::abs(dx),
               clipMaxX = std::max(cx0, cx1) + margin + std::abs(dx);
  const double clipMinY = std::min(cy0, cy1) - margin - std::abs(dy),
               clipMaxY = std::max(cy0, cy1) + margin + std::abs(dy);
  const int left =
      static_cast<int>(std::floor(std::max(std::min(minX, minX + dx) - margin, clipMinX)));
  const int top =
      static_cast<int>(std::floor(std::max(std::min(minY, minY + dy) - margin, clipMinY)));
  const int right =
      static_cast<int>(std::ceil(std::min(std::max(maxX, maxX + dx) + margin, clipMaxX)));
  const int bottom =
      static_cast<int>(std::ceil(std::min(std::max(maxY, maxY + dy) + margin, clipMaxY)));
  return {left, top, right - left, bottom - top, false};
}

// The shadow's shape as alpha per pixel of the box (0 to 255): the shadow
// path, or the alpha of what was drawn (`composite`).
std::vector<unsigned char> shadowShape(const CALayer& layer, const UIBezierPath* outline,
                                       cairo_surface_t* composite, const cairo_matrix_t& ctm,
                                       const ShadowDeviceBox& box) {
  const int width = box.width, height = box.height;
  std::vector<unsigned char> shape(static_cast<std::size_t>(width) * height, 0);
  const UIBezierPath* path = layer.shadowPath() ? &*layer.shadowPath() : outline;
  if (path) {
    UniqueCairoSurface surface(cairo_image_surface_create(CAIRO_FORMAT_A8, width, height));
    UniqueCairo shapeContext(cairo_create(surface.get()));
    cairo_translate(shapeContext.get(), -box.left, -box.top);
    cairo_transform(shapeContext.get(), &ctm);
    CGContext pathContext(shapeContext.get());
    shapeContext.reset();
    pathContext.setFillColor(UIColor::black());
    addPath(pathContext, *path);
    pathContext.fillPath();
    cairo_surface_flush(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    for (int y = 0; y < height; ++y) {
      std::copy_n(data + y * stride, width, shape.begin() + static_cast<std::ptrdiff_t>(y) * width);
    }
  } else {
    const int stride = cairo_image_surface_get_stride(composite);
    const unsigned char* data = cairo_image_surface_get_data(composite);
    for (int y = 0; y < height; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
      for (int x = 0; x < width; ++x) {
        shape[static_cast<std::size_t>(y) * width + x] = static_cast<unsigned char>(row[x] >> 24);
      }
    }
  }
  return shape;
}

// Shadows are blurred at a reduced size, sigma at most this many pixels of
// it: the blur of a large view (a form taller than the screen, 2 million
// pixels) costs what a small one does, a fraction of a frame.
constexpr double kReducedShadowSigma = 2;

// The factor by which a shape is reduced before a blur of sigma.
int shadowReduction(double sigma) {
  return std::clamp(static_cast<int>(std::floor(sigma / kReducedShadowSigma)), 1, 16);
}

// A blurred shadow: an A8 mask of the shape's size, and how many pixels the
// blur itself covered.
struct ShadowMask {
  UniqueCairoSurface surface;
  std::size_t pixelsBlurred = 0;
  // The strongest pixel of each row and of each column.
  std::vector<unsigned char> rowMost, columnMost;

  std::size_t bytes() const {
    return static_cast<std::size_t>(cairo_image_surface_get_stride(surface.get())) *
               static_cast<std::size_t>(cairo_image_surface_get_height(surface.get())) +
           rowMost.size() + columnMost.size();
  }
};

// The reduced blur stretched back to width by height pixels, linearly
// between the centres of its pixels, into the mask.
void stretchShadow(const std::vector<float>& small, int smallWidth, int smallHeight, int scale,
                   ShadowMask& mask, int width, int height) {
  // Where each column falls between two of the reduced columns.
  std::vector<int> left(static_cast<std::size_t>(width));
  std::vector<float> leftWeight(static_cast<std::size_t>(width));
  const auto between = [scale](int i, int count, int& lower, float& lowerWeight) {
    const float at = (static_cast<float>(i) + 0.5f) / static_cast<float>(scale) - 0.5f;
    const int below = static_cast<int>(std::floor(at));
    lower = std::clamp(below, 0, count - 1);
    lowerWeight = below < 0            ? 1.0f
                  : below >= count - 1 ? 1.0f
                                       : 1.0f - (at - static_cast<float>(below));
  };
  for (int x = 0; x < width; ++x) {
    between(x, smallWidth, left[static_cast<std::size_t>(x)],
            leftWeight[static_cast<std::size_t>(x)]);
  }
  // Each reduced row stretched across, then rows mixed in pairs.
  std::vector<float> rows(static_cast<std::size_t>(smallHeight) * width);
  for (int y = 0; y < smallHeight; ++y) {
    const float* source = small.data() + static_cast<std::size_t>(y) * smallWidth;
    float* row = rows.data() + static_cast<std::size_t>(y) * width;
    for (int x = 0; x < width; ++x) {
      const int l = left[static_cast<std::size_t>(x)];
      const float w = leftWeight[static_cast<std::size_t>(x)];
      row[x] = source[l] * w + source[std::min(l + 1, smallWidth - 1)] * (1.0f - w);
    }
  }
  const int stride = cairo_image_surface_get_stride(mask.surface.get());
  unsigned char* data = cairo_image_surface_get_data(mask.surface.get());
  mask.rowMost.assign(static_cast<std::size_t>(height), 0);
  mask.columnMost.assign(static_cast<std::size_t>(width), 0);
  for (int y = 0; y < height; ++y) {
    int top = 0;
    float topWeight = 1;
    between(y, smallHeight, top, topWeight);
    const float* upper = rows.data() + static_cast<std::size_t>(top) * width;
    const float* lower =
        rows.data() + static_cast<std::size_t>(std::min(top + 1, smallHeight - 1)) * width;
    unsigned char* out = data + static_cast<std::ptrdiff_t>(y) * stride;
    for (int x = 0; x < width; ++x) {
      const float a = std::clamp(upper[x] * topWeight + lower[x] * (1.0f - topWeight), 0.0f, 1.0f);
      out[x] = static_cast<unsigned char>(a * 255.0f + 0.5f);
    }
    unsigned char most = 0;
    unsigned char* columns = mask.columnMost.data();
    for (int x = 0; x < width; ++x) {
      most = std::max(most, out[x]);
      columns[x] = std::max(columns[x], out[x]);
    }
    mask.rowMost[static_cast<std::size_t>(y)] = most;
  }
}

// The shape blurred by sigma (device pixels), at reduced size: the shape is
// averaged over blocks of `scale` by `scale` pixels, blurred by what remains
// of sigma once the averaging and the stretch back (which blur a little
// themselves) are taken off, and stretched back to the shape's size.
ShadowMask shadowMask(const std::vector<unsigned char>& shape, int width, int height,
                      double sigma) {
  const int scale = shadowReduction(sigma);
  const int smallWidth = (width + scale - 1) / scale;
  const int smallHeight = (height + scale - 1) / scale;
  std::vector<float> alpha(static_cast<std::size_t>(smallWidth) * smallHeight, 0.0f);
  const float blockWeight = 1.0f / (255.0f * static_cast<float>(scale * scale));
  for (int y = 0; y < height; ++y) {
    float* row = alpha.data() + static_cast<std::size_t>(y / scale) * smallWidth;
    const unsigned char* source = shape.data() + static_cast<std::size_t>(y) * width;
    for (int x = 0; x < width; ++x) row[x / scale] += static_cast<float>(source[x]) * blockWeight;
  }
  const double spent = scale > 1 ? scale * scale / 6.0 : 0;  // averaging and stretch, squared
  gaussianBlur(alpha, smallWidth, smallHeight,
               std::sqrt(std::max(0.0, sigma * sigma - spent)) / scale);
  ShadowMask mask;
  mask.surface.reset(cairo_image_surface_create(CAIRO_FORMAT_A8, width, height));
  mask.pixelsBlurred = alpha.size();
  stretchShadow(alpha, smallWidth, smallHeight, scale, mask, width, height);
  cairo_surface_mark_dirty(mask.surface.get());
  return mask;
}

// Blurred shadow masks by the shape they were made from, so that views of
// one shape (the cards of a list) share one, frame after frame. The blur
// is what a shadow costs; the shape is cheap to read and compare. Kept
// for the most recently used shapes only, within a budget of bytes: a
// screen-sized card takes megabytes, and every height it grows to is a
// shape of its own. The newest mask stays whatever its size, so the next
// frame draws it again without a blur. Each thread that draws keeps its own.
class ShadowMaskCache {
 public:
  static ShadowMaskCache& shared() {
    thread_local ShadowMaskCache cache;
    return cache;
  }

  const ShadowMask& mask(const std::vector<unsigned char>& shape, int width, int height,
                         double sigma) {
    const Key key{width, height, sigma, hash(shape)};
    if (const Entry* kept = entries_.find([&](const Entry& entry) {
          return entry.key == key && entry.outline.empty() && entry.shape == shape;
        })) {
      return kept->mask;
    }
    return add(Entry{key, shape, {}, shadowMask(shape, width, height, sigma)});
  }
  // The mask of a shape described by `outline` (numbers that fix it within
  // the box: a rounded rectangle and where it lies), found without drawing
  // the shape: `shape()` draws it only when no mask of it is kept.
  template <class Shape>
  const ShadowMask& mask(const std::vector<double>& outline, int width, int height, double sigma,
                         Shape shape) {
    const Key key{width, height, sigma, hash(outline)};
    if (const Entry* kept = entries_.find(
            [&](const Entry& entry) { return entry.key == key && entry.outline == outline; })) {
      return kept->mask;
    }
    return add(Entry{key, {}, outline, shadowMask(shape(), width, height, sigma)});
  }
  std::size_t made() const { return made_; }
  std::size_t bytes() const { return entries_.bytes(); }
  std::size_t pixelsBlurred() const { return pixelsBlurred_; }

 private:
  struct Key {
    int width, height;
    double sigma;
    std::uint64_t shapeHash;
    bool operator==(const Key&) const = default;
  };
  struct Entry {
    Key key;
    // What the mask was made from: the shape's pixels, or the numbers that
    // describe its outline.
    std::vector<unsigned char> shape;
    std::vector<double> outline;
    ShadowMask mask;

    std::size_t bytes() const {
      return shape.size() + outline.size() * sizeof(double) + mask.bytes();
    }
  };

  const ShadowMask& add(Entry fresh) {
    ++made_;
    pixelsBlurred_ += fresh.mask.pixelsBlurred;
    return entries_.add(std::move(fresh)).mask;
  }

  // FNV-1a over the shape, eight bytes at a time.
  template <class T>
  static std::uint64_t hash(const std::vector<T>& values) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(values.data());
    const std::size_t size = values.size() * sizeof(T);
    std::uint64_t h = 1469598103934665603ull;
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
      std::uint64_t word;
      std::memcpy(&word, bytes + i, sizeof word);
      h = (h ^ word) * 1099511628211ull;
    }
    for (; i < size; ++i) h = (h ^ bytes[i]) * 1099511628211ull;
    return h;
  }

  // The most recently used shapes, a screen-sized card being megabytes.
  RecentlyUsed<Entry> entries_{32, std::size_t{16} << 20};
  std::size_t made_ = 0;
  std::size_t pixelsBlurred_ = 0;
};

// Paints the layer's shadow colour through the mask, placed at (x, y) in
// device space, where it changes a pixel: at 8 bits, a pixel the colour's
// alpha times the mask takes to less than half of one is left as it was,
// so the faint rows and columns around the blur are left out (those below
// a quarter, with a pixel's room for a mask placed between pixels).
void paintShadow(cairo_t* cr, const CALayer& layer, const ShadowMask& mask, double x, double y) {
  const double alpha = std::clamp(layer.shadowColor()->alphaComponent(), 0.0, 1.0) *
                       std::clamp(static_cast<double>(layer.shadowOpacity()), 0.0, 1.0);
  if (alpha <= 0) return;
  const unsigned weakest = static_cast<unsigned>(std::ceil(64 / (std::ceil(alpha * 255) + 1)));
  const auto strong = [weakest](const std::vector<unsigned char>& most) {
    const auto at = [&](unsigned char m) { return m >= weakest; };
    const auto first = std::find_if(most.begin(), most.end(), at);
    const auto last = std::find_if(most.rbegin(), most.rend(), at);
    return std::pair<double, double>{static_cast<double>(first - most.begin()),
                                     static_cast<double>(most.rend() - last)};
  };
  const auto [top, bottom] = strong(mask.rowMost);
  const auto [left, right] = strong(mask.columnMost);
  if (bottom <= top || right <= left) return;
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, std::floor(x + left) - 1, std::floor(y + top) - 1, right - left + 3,
                  bottom - top + 3);
  cairo_clip(cr);
  CGContext::setSourceColor(cr, *layer.shadowColor(), layer.shadowOpacity());
  FrameRasterizer::hold(cr, mask.surface.get());
  cairo_mask_surface(cr, mask.surface.get(), x, y);
  cairo_restore(cr);
}

// Paints a card's shadow from the mask of the same card `cut` device rows
// shorter, placed at whole pixels (x, y): the mask's rows above `split` as
// they are, those from it on `cut` rows lower, and row `split` (which
// neither edge's blur reaches) repeated in between. Rows that no edge
// reaches are alike, so a card of any height shares the blur of a few. The
// rows are copied into a mask of the card's height, painted as a mask of
// its own is; the thread keeps the masks copied lately within 4 MB (a
// screen of cards at 3x), so that a card drawn again copies none.
void paintStretchedShadow(cairo_t* cr, const CALayer& layer, const ShadowMask& mask, int x, int y,
                          int split, int cut) {
  struct Stretched {
    // Held, so that no other mask comes to lie at its address.
    UniqueCairoSurface from;
    int split = 0, cut = 0;
    // Its pixels are the surface's own: a frame's recording may hold the
    // surface past the mask and reads them when it is let go of.
    ShadowMask mask;

    std::size_t bytes() const { return mask.bytes(); }
  };
  thread_local RecentlyUsed<Stretched> kept(32, std::size_t{4} << 20);
  cairo_surface_t* shorter = mask.surface.get();
  if (const Stretched* found = kept.find([&](const Stretched& entry) {
        return entry.from.get() == shorter && entry.split == split && entry.cut == cut;
      })) {
    paintShadow(cr, layer, found->mask, x, y);
    return;
  }
  Stretched made;
  const int width = cairo_image_surface_get_width(shorter);
  const int height = cairo_image_surface_get_height(shorter) + cut;
  made.mask.surface.reset(cairo_image_surface_create(CAIRO_FORMAT_A8, width, height));
  cairo_surface_flush(made.mask.surface.get());
  unsigned char* rows = cairo_image_surface_get_data(made.mask.surface.get());
  const int stride = cairo_image_surface_get_stride(made.mask.surface.get());
  const int shorterStride = cairo_image_surface_get_stride(shorter);
  const unsigned char* from = cairo_image_surface_get_data(shorter);
  made.mask.columnMost = mask.columnMost;
  made.mask.rowMost.resize(static_cast<std::size_t>(height));
  for (int row = 0; row < height; ++row) {
    const int source = row < split ? row : row < split + cut ? split : row - cut;
    std::memcpy(rows + static_cast<std::ptrdiff_t>(row) * stride,
                from + static_cast<std::ptrdiff_t>(source) * shorterStride,
                static_cast<std::size_t>(width));
    made.mask.rowMost[static_cast<std::size_t>(row)] =
        mask.rowMost[static_cast<std::size_t>(source)];
  }
  cairo_surface_mark_dirty(made.mask.surface.get());
  made.from.reset(cairo_surface_reference(shorter));
  made.split = split;
  made.cut = cut;
  paintShadow(cr, layer, kept.add(std::move(made)).mask, x, y);
}

// Leaves out of the clip (device space) the whole pixels that an opaque
// view of `bounds` with rounded corners of `radius` covers, and those that
// the opaque backgrounds painted after it (`paintedAfter`, device pixels)
// cover: its shadow there is painted over, so it need not be painted at
// all. The view's own are the two bands that its straight edges bound, one
// across and one down: all of it but its corners.
void clipOutOpaqueInterior(cairo_t* cr, const cairo_matrix_t& ctm, const CGRect& bounds,
                           CGFloat radius, const ShadowDeviceBox& box, double dx, double dy,
                           const std::vector<CGRect>& paintedAfter) {
  if (ctm.xy != 0 || ctm.yx != 0) return;
  struct Span {
    double from, to;
    bool empty() const { return to <= from; }
  };
  // The whole pixels between two edges of the view, `inset` in from each;
  // a pixel's worth further in, where the fill is antialiased.
  const auto within = [](double scale, double offset, double minimum, double maximum,
                         double inset) {
    const double a = scale * (minimum + inset) + offset, b = scale * (maximum - inset) + offset;
    return Span{std::ceil(std::min(a, b)) + 1, std::floor(std::max(a, b)) - 1};
  };
  const double inset = std::max(0.0, radius);
  const Span wide = within(ctm.xx, ctm.x0, bounds.minX(), bounds.maxX(), 0);
  const Span narrow = within(ctm.xx, ctm.x0, bounds.minX(), bounds.maxX(), inset);
  const Span tall = within(ctm.yy, ctm.y0, bounds.minY(), bounds.maxY(), 0);
  const Span low = within(ctm.yy, ctm.y0, bounds.minY(), bounds.maxY(), inset);
  if (wide.empty() || tall.empty()) return;
  const int outerLeft = static_cast<int>(std::floor(box.left + std::min(dx, 0.0))) - 1;
  const int outerTop = static_cast<int>(std::floor(box.top + std::min(dy, 0.0))) - 1;
  const cairo_rectangle_int_t outer{outerLeft, outerTop,
                                    box.width + static_cast<int>(std::ceil(std::abs(dx))) + 3,
                                    box.height + static_cast<int>(std::ceil(std::abs(dy))) + 3};
  cairo_region_t* rest = cairo_region_create_rectangle(&outer);
  const auto leaveOut = [rest](double left, double top, double right, double bottom) {
    const cairo_rectangle_int_t hole{static_cast<int>(left), static_cast<int>(top),
                                     static_cast<int>(right - left),
                                     static_cast<int>(bottom - top)};
    if (hole.width > 0 && hole.height > 0) cairo_region_subtract_rectangle(rest, &hole);
  };
  const auto leaveOutSpans = [&](const Span& x, const Span& y) {
    if (!x.empty() && !y.empty()) leaveOut(x.from, y.from, x.to, y.to);
  };
  leaveOutSpans(wide, low);
  leaveOutSpans(narrow, tall);
  for (const CGRect& over : paintedAfter) {
    if (over.isNull() || over.isEmpty()) continue;
    leaveOut(std::ceil(over.minX()), std::ceil(over.minY()), std::floor(over.maxX()),
             std::floor(over.maxY()));
  }
  cairo_new_path(cr);
  for (int i = 0, n = cairo_region_num_rectangles(rest); i < n; ++i) {
    cairo_rectangle_int_t part;
    cairo_region_get_rectangle(rest, i, &part);
    cairo_rectangle(cr, part.x, part.y, part.width, part.height);
  }
  cairo_region_destroy(rest);
  cairo_clip(cr);
}

// Where a view's shadow falls, in device pixels: the drawing's matrix (at
// whole device pixels where it is upright), the blur's sigma, the offset
// and the margin the blur spreads into.
struct ShadowPlacement {
  cairo_matrix_t ctm;
  double sigma = 0;
  double dx = 0, dy = 0;
  double margin = 0;
};

ShadowPlacement placeShadow(const CALayer& layer, cairo_t* cr) {
  ShadowPlacement placed;
  cairo_matrix_t& ctm = placed.ctm;
  cairo_get_matrix(cr, &ctm);
  // At whole device pixels: a view sliding by fractions of a pixel (a screen
  // pushed, a sheet rising) keeps its shape from frame to frame, and so its
  // blur.
  if (ctm.xy == 0 && ctm.yx == 0) {
    ctm.x0 = std::round(ctm.x0);
    ctm.y0 = std::round(ctm.y0);
    cairo_set_matrix(cr, &ctm);
  }
  const double deviceScale = std::sqrt(std::abs(ctm.xx * ctm.yy - ctm.xy * ctm.yx));
  placed.sigma = layer.shadowRadius() * deviceScale;
  placed.dx = layer.shadowOffset().width;
  placed.dy = layer.shadowOffset().height;
  cairo_user_to_device_distance(cr, &placed.dx, &placed.dy);
  placed.margin = std::ceil(3 * placed.sigma) + 1;
  return placed;
}

// A view filled opaquely within its outline casts the shadow of its outline,
// painted where the view does not cover it, and the view is drawn straight
// over it, with no offscreen copy.
void drawOverOutlineShadow(const UIView& view, CGContext& context, const ShadowPlacement& placed,
                           const ShadowDeviceBox& box) {
  cairo_t* cr = context.cairo();
  const CALayer& layer = view.layer();
  const cairo_matrix_t& ctm = placed.ctm;
  const double dx = placed.dx, dy = placed.dy;
  const CGRect bounds = drawnBounds(view);
  // A tall card (upright, its whole shadow in the box, offset by whole
  // pixels) takes the blur of a shorter one, shorter by whole blocks of
  // the reduced blur so that its bottom edge falls on the blocks as this
  // one's does, and stretches it: rows past the corners that neither
  // edge's blur reaches (two margins and three blocks away) are alike.
  const int scale = shadowReduction(placed.sigma);
  // The rounded corners' rows, and those their blur reaches.
  const int reach = static_cast<int>(std::ceil(std::max(0.0, layer.cornerRadius()) * ctm.yy)) +
                    2 * static_cast<int>(placed.margin) + 3 * scale;
  const double cardRows = ctm.yy * bounds.size.height;
  int cut = 0;
  if (!layer.shadowPath() && box.whole && ctm.xy == 0 && ctm.yx == 0 && ctm.yy > 0 &&
      dx == std::round(dx) && dy == std::round(dy)) {
    cut = static_cast<int>(std::floor((cardRows - 2 * reach - 2) / scale)) * scale;
    if (cut < scale) cut = 0;
  }
  CGRect cast = bounds;
  cast.size.height -= cut / ctm.yy;
  ShadowDeviceBox castBox = box;
  castBox.height -= cut;
  const UIBezierPath outline = layer.outline(cast);
  const auto shape = [&] { return shadowShape(layer, &outline, nullptr, ctm, castBox); };
  // Without a shadow path the shape is the rounded outline: the numbers
  // that place it in the box find its mask, and it is drawn only for a
  // new one.
  const ShadowMask& mask =
      layer.shadowPath()
          ? ShadowMaskCache::shared().mask(shape(), box.width, box.height, placed.sigma)
          : ShadowMaskCache::shared().mask(
                {ctm.xx, ctm.xy, ctm.yx, ctm.yy, ctm.x0 - box.left, ctm.y0 - box.top, cast.origin.x,
                 cast.origin.y, cast.size.width, cast.size.height, layer.cornerRadius(),
                 static_cast<double>(layer.maskedCorners().rawValue)},
                box.width, castBox.height, placed.sigma, shape);
  cairo_save(cr);
  cairo_identity_matrix(cr);
  const Cover& cover = currentCover();
  std::vector<CGRect> paintedAfter;
  if (const auto found = cover.shadowedBefore.find(&view); found != cover.shadowedBefore.end()) {
    paintedAfter.assign(cover.paintedOver.begin() + static_cast<std::ptrdiff_t>(found->second),
                        cover.paintedOver.end());
  }
  clipOutOpaqueInterior(cr, ctm, bounds, layer.cornerRadius(), box, dx, dy, paintedAfter);
  if (cut > 0) {
    // The first row no edge reaches: the card's top edge and the reach below.
    const int split =
        static_cast<int>(std::ceil(ctm.y0 + ctm.yy * bounds.origin.y - box.top)) + reach;
    paintStretchedShadow(cr, layer, mask, box.left + static_cast<int>(dx),
                         box.top + static_cast<int>(dy), split, cut);
  } else {
    paintShadow(cr, layer, mask, box.left + dx, box.top + dy);
  }
  cairo_restore(cr);
  drawComposite(view, context);
}

// Any other view: the composite is drawn offscreen in device pixels, its
// alpha blurred into the shadow, and both painted back.
void drawOffscreenWithShadow(const UIView& view, CGContext& context, const ShadowPlacement& placed,
                             const ShadowDeviceBox& box) {
  cairo_t* cr = context.cairo();
  const CALayer& layer = view.layer();
  ++offscreenShadows;
  UniqueCairoSurface composite(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, box.width, box.height));
  {
    const WholeDrawing offscreenPixels;
    UniqueCairo offscreen(cairo_create(composite.get()));
    cairo_translate(offscreen.get(), -box.left, -box.top);
    cairo_transform(offscreen.get(), &placed.ctm);
    CGContext offscreenContext(offscreen.get());
    offscreen.reset();
    drawComposite(view, offscreenContext);
  }
  cairo_surface_flush(composite.get());

  const ShadowMask& mask =
      ShadowMaskCache::shared().mask(shadowShape(layer, nullptr, composite.get(), placed.ctm, box),
                                     box.width, box.height, placed.sigma);

  cairo_save(cr);
  cairo_identity_matrix(cr);
  paintShadow(cr, layer, mask, box.left + placed.dx, box.top + placed.dy);
  FrameRasterizer::hold(cr, composite.get());
  cairo_set_source_surface(cr, composite.get(), box.left, box.top);
  cairo_paint(cr);
  cairo_restore(cr);
}

// Draws the composite with its shadow, in the device pixels of the box the
// shadow and the view fill; a box too large to draw into gets no shadow.
void drawWithShadow(const UIView& view, CGContext& context) {
  const ShadowPlacement placed = placeShadow(view.layer(), context.cairo());
  const ShadowDeviceBox box =
      shadowDeviceBox(view, context.cairo(), placed.margin, placed.dx, placed.dy);
  if (box.width <= 0 || box.height <= 0 || box.width > 8192 || box.height > 8192) {
    drawComposite(view, context);
    return;
  }
  // A view filled opaquely within its outline, holding nothing beyond it
  // (a card, a round button).
  if (fillsOutlineOpaquely(view) && drawnExtent(view) == drawnBounds(view)) {
    drawOverOutlineShadow(view, context, placed, box);
  } else {
    drawOffscreenWithShadow(view, context, placed, box);
  }
}

// Draws the view in its own bounds space: shadow, composite, alpha.
void drawView(const UIView& view, CGContext& context) {
  const CGFloat alpha = view.presentationAlpha();
  if (view.isHidden() || alpha <= 0.001) return;
  const CALayer& layer = view.layer();
  const bool faded = alpha < 1;
  cairo_t* cr = context.cairo();
  if (faded) cairo_push_group(cr);
  if (castsShadow(layer)) {
    cairo_save(cr);
    drawWithShadow(view, context);
    cairo_restore(cr);
  } else {
    drawComposite(view, context);
  }
  if (faded) {
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
  }
}

void drawTree(const UIView& view, CGContext& context) {
  if (view.isHidden() || view.presentationAlpha() <= 0.001) return;
  if (outsideRegion(view)) return;
  if (const Cover& cover = currentCover(); cover.pending() && !cover.onPath(view)) {
    ++viewsLeftOut;
    return;
  }
  context.saveGState();
  enterSubview(context, view);
  drawView(view, context);
  context.restoreGState();
}

}  // namespace

namespace ViewRenderer {

// A rounded outline whose sides lie on whole device pixels is filled in
// three parts: the rows its corners cross (the outline, clipped to them) and
// the rows between, a rectangle of whole pixels that is filled at once
// rather than traced row by row. The pixels are the same.
void fillRoundedOutline(CGContext& context, const CGRect& bounds, CGFloat cornerRadius,
                        const UIBezierPath& outline) {
  cairo_t* cr = context.cairo();
  cairo_matrix_t ctm;
  cairo_get_matrix(cr, &ctm);
  const auto whole = [](double v) { return std::abs(v - std::round(v)) < 1e-6; };
  const double left = ctm.xx * bounds.minX() + ctm.x0, right = ctm.xx * bounds.maxX() + ctm.x0;
  const double top = ctm.yy * bounds.minY() + ctm.y0, bottom = ctm.yy * bounds.maxY() + ctm.y0;
  const double radius = cornerRadius * ctm.yy;
  const double straightTop = std::ceil(top + radius), straightBottom = std::floor(bottom - radius);
  const bool upright = ctm.xy == 0 && ctm.yx == 0 && ctm.xx > 0 && ctm.yy > 0;
  if (cornerRadius <= 0 || !upright || !whole(left) || !whole(right) ||
      straightBottom - straightTop < kFilledStraightRows) {
    // A small rounded shape (a chip, a badge, a round avatar) is one band of
    // kept coverage whole, wherever it lies between pixels.
    const CGRect device =
        CGAffineTransform{ctm.xx, ctm.yx, ctm.xy, ctm.yy, ctm.x0, ctm.y0}.apply(outline.bounds());
    const int shapeLeft = static_cast<int>(std::floor(device.minX())) - 1;
    const int shapeTop = static_cast<int>(std::floor(device.minY())) - 1;
    const int shapeWidth = static_cast<int>(std::ceil(device.maxX())) + 1 - shapeLeft;
    const int shapeHeight = static_cast<int>(std::ceil(device.maxY())) + 1 - shapeTop;
    if (cornerRadius > 0 && upright && shapeWidth * shapeHeight <= kKeptShapePixels &&
        CornerBands::fill(context, outline, shapeLeft, shapeWidth,
                          {CornerBands::Rows{shapeTop, shapeTop + shapeHeight}, {}})[0]) {
      return;
    }
    addPath(context, outline);
    context.fillPath();
    return;
  }
  const double wideLeft = std::round(left) - 1, wideWidth = std::round(right) - wideLeft + 1;
  const auto fillRows = [&](double from, double to) {
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, wideLeft, from, wideWidth, to - from);
    cairo_clip(cr);
    cairo_set_matrix(cr, &ctm);
    addPath(context, outline);
    context.fillPath();
    cairo_restore(cr);
  };
  // The corners' rows from kept coverage where the context allows it,
  // else traced.
  const CornerBands::Rows topRows{static_cast<int>(std::floor(top)) - 1,
                                  static_cast<int>(straightTop)};
  const CornerBands::Rows bottomRows{static_cast<int>(straightBottom),
                                     static_cast<int>(std::ceil(bottom)) + 1};
  const std::array<CornerBands::Rows, 2> bands{topRows, bottomRows};
  const std::array<bool, 2> filled = CornerBands::fill(context, outline, static_cast<int>(wideLeft),
                                                       static_cast<int>(wideWidth), bands);
  for (std::size_t i = 0; i < bands.size(); ++i) {
    if (!filled[i]) fillRows(bands[i].top, bands[i].bottom);
  }
  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, std::round(left), straightTop, std::round(right) - std::round(left),
                  straightBottom - straightTop);
  context.fillPath();
  cairo_restore(cr);
}

void drawHierarchy(const UIView& view, CGContext& context) {
  const DrawingAt scale(context.cairo());
  const CoveredDrawing covered(coverOf(view, context));
  drawView(view, context);
}

bool coversClip(const UIView& view, CGContext& context) {
  const DrawingAt scale(context.cairo());
  const Cover cover = coverOf(view, context);
  if (cover.view) return true;
  // No one view covers it, but the opaque backgrounds together may (a
  // screen's bars above and below its content).
  const std::optional<CGRect> clip = deviceClip(context.cairo());
  return clip && rectanglesCover(cover.paintedOver, *clip);
}

std::size_t viewsCovered() {
  return viewsLeftOut;
}

std::size_t backgroundPixelsLeftOut() {
  return pixelsLeftOut;
}

std::shared_ptr<UIImage> image(UIView& view, CGFloat scale) {
  view.layoutIfNeeded();
  const WholeDrawing whole;
  UIGraphicsImageRendererFormat format;
  format.scale = scale > 0 ? scale : UIScreen::main().scale();
  const CGRect bounds = view.bounds();
  return UIGraphicsImageRenderer(bounds.size, format)
      .image([&](UIGraphicsImageRendererContext& renderer) {
        CGContext& context = renderer.cgContext();
        context.translateBy(-bounds.origin.x, -bounds.origin.y);
        drawHierarchy(view, context);
      });
}

void clipToDeviceRegion(CGContext& context, const std::vector<CGRect>& region) {
  cairo_t* cr = context.cairo();
  cairo_matrix_t matrix;
  cairo_get_matrix(cr, &matrix);
  cairo_identity_matrix(cr);
  cairo_new_path(cr);
  for (const CGRect& rect : region) {
    cairo_rectangle(cr, rect.minX(), rect.minY(), rect.width(), rect.height());
  }
  cairo_clip(cr);
  cairo_set_matrix(cr, &matrix);
}

void drawHierarchy(const UIView& view, CGContext& context, const DrawnBoxes& boxes,
                   const std::vector<CGRect>& region) {
  const DrawingAt scale(context.cairo());
  context.saveGState();
  clipToDeviceRegion(context, region);
  const DrawnRegion saved = currentRegion();
  currentRegion() = {&boxes, &region};
  {
    const CoveredDrawing covered(coverOf(view, context));
    drawView(view, context);
  }
  currentRegion() = saved;
  context.restoreGState();
}

// MARK: Drawn boxes

namespace {

// Around every box: strokes centred on a view's edge, antialiasing, and
// shadowed views drawn at whole device pixels.
constexpr CGFloat kBoxMargin = 4;
// Within a list whose pixels are moved, views up to this share of its
// height drawn again are drawn whole (DrawnBoxes::Measured::measure).
constexpr CGFloat kDrawnWholeShare = 0.125;

// How far a shadowed view's shadow reaches beyond what it draws, in device
// pixels of a context of `deviceScale`.
CGFloat shadowReach(const CALayer& layer, const CGAffineTransform& toDevice) {
  const CGFloat deviceScale =
      std::sqrt(std::abs(toDevice.a * toDevice.d - toDevice.b * toDevice.c));
  const CGFloat sigma = layer.shadowRadius() * deviceScale;
  const CGSize offset = layer.shadowOffset();
  return std::ceil(3 * sigma) + 1 +
         (std::abs(offset.width) + std::abs(offset.height)) * std::max(deviceScale, 1.0);
}

}  // namespace

struct DrawnBoxes::Measured {
  DrawnBoxes& boxes;
  const DrawnBoxes& before;
  std::uint64_t generation;
  // Where the frame must be drawn again, each box with the place in the
  // order of painting of the view it is drawn again for.
  std::vector<std::pair<CGRect, std::size_t>> damaged;
  // The whole pixels that views left as they were paint opaquely, each
  // with its view's place in the order of painting: what is painted
  // before them there does not show.
  std::vector<std::pair<CGRect, std::size_t>> covers;
  std::size_t painted = 0;
  // The list whose pixels are moved (MovedPixels), once found, and once
  // all it holds is measured, the place in the order of painting from
  // which views are painted over it.
  struct Moving {
    CGRect into;
    CGSize by;
    std::optional<std::size_t> over;
  };
  std::optional<Moving> moving;

  // What of the view can show at all (`clip`: the views above it that clip
  // it let nothing beyond it show), and what the views above a view leave
  // of it as it was: none of them changed or moved, casts a shadow or is
  // drawn at less than full alpha, and those that clip it do so to upright
  // rectangles, whose whole pixels `within` holds. Within a list whose
  // pixels are moved, by how much (`moved`): the last frame's pixels of
  // what it holds lie moved so. Where what is painted beneath the view is
  // one opaque colour as the last frame painted it (`backdrop`, whole
  // pixels; null where not known).
  struct Above {
    CGRect clip = CGRect::infinite();
    bool still = true;
    CGRect within = CGRect::infinite();
    CGSize moved{0, 0};
    // Within the list whose pixels are moved (by none, too: scrolled by
    // less than a pixel).
    bool withinMoved = false;
    CGRect backdrop = CGRect::null();
  };

  void damage(const std::optional<CGRect>& box, std::size_t order, const Above& above) {
    if (!box || box->isNull()) return;
    const CGRect shown = box->intersection(above.clip);
    if (!shown.isNull() && !shown.isEmpty()) damaged.emplace_back(shown, order);
  }

  // Where the last frame's pixels of the view lie before this one is painted.
  std::optional<CGRect> wasAt(const UIView& view, const Above& above) const {
    std::optional<CGRect> box = before.box(view);
    if (box) *box = box->offsetBy(above.moved.width, above.moved.height);
    return box;
  }

  // For a view painted over the moved pixels, drawing within `drawn`: the
  // pixels moved there, and those moved from beneath it.
  void damageOverMoved(const std::optional<CGRect>& drawn, std::size_t order, const Above& above) {
    if (!drawn || !moving || !moving->over || order < *moving->over) return;
    damage(drawn->intersection(moving->into), order, above);
    damage(drawn->offsetBy(moving->by.width, moving->by.height).intersection(moving->into), order,
           above);
  }

  // Whether the view paints anything of its own (else it only holds others).
  static bool paintsItself(const UIView& view, const std::optional<UIColor>& background) {
    return typeid(view) != typeid(UIView) || (background && background->alphaComponent() > 0) ||
           drawsBorder(view.layer());
  }

  // Whether the view draws nothing at all: it holds nothing, and paints
  // nothing of its own or only a background over no area.
  static bool drawsNothing(const UIView& view) {
    if (!view.subviews().empty()) return false;
    return typeid(view) == typeid(UIView) && !drawsBorder(view.layer()) &&
           drawnBounds(view).isEmpty();
  }

  // Whether `rect` lies on whole pixels; makes it so.
  static bool onWholePixels(CGRect& rect) {
    constexpr double kEpsilon = 1e-6;
    const CGRect whole = {std::round(rect.minX()), std::round(rect.minY()),
                          std::round(rect.width()), std::round(rect.height())};
    if (std::abs(whole.minX() - rect.minX()) > kEpsilon ||
        std::abs(whole.minY() - rect.minY()) > kEpsilon ||
        std::abs(whole.width() - rect.width()) > kEpsilon ||
        std::abs(whole.height() - rect.height()) > kEpsilon) {
      return false;
    }
    rect = whole;
    return true;
  }

  // Whether the view (clipping to its bounds, marked as changed) is a list
  // scrolled by whole pixels since the last frame whose pixels can be
  // moved (MovedPixels), or by none, drawn where it was: where it shows
  // (`shown`) and by how much.
  bool scrolledByWholePixels(const UIView& view, const CGRect& device, const CGPoint& content,
                             const std::optional<UIColor>& background, const Above& above,
                             CGRect& shown, CGSize& by) const {
    const CALayer& layer = view.layer();
    if (moving || !above.still || above.moved != CGSize{0, 0} || layer.cornerRadius() > 0 ||
        drawsBorder(layer)) {
      return false;
    }
    const auto found = before.clipping_.find(&view);
    if (found == before.clipping_.end() || found->second.device != device ||
        found->second.background != background) {
      return false;
    }
    shown = device.intersection(above.clip);
    if (shown.isNull() || shown.isEmpty() || !onWholePixels(shown)) return false;
    // Over one colour: its own, or what lies beneath it.
    const bool opaque = background && background->alphaComponent() >= 1;
    const bool clear = !background || background->alphaComponent() <= 0;
    if (!opaque && !(clear && !above.backdrop.isNull() && above.backdrop.contains(shown))) {
      return false;
    }
    by = {std::round(content.x - found->second.content.x),
          std::round(content.y - found->second.content.y)};
    constexpr double kEpsilon = 1e-6;
    if (std::abs(by.width - (content.x - found->second.content.x)) > kEpsilon ||
        std::abs(by.height - (content.y - found->second.content.y)) > kEpsilon) {
      return false;
    }
    // Scrolled by less than a pixel, it is drawn where it was (a scroll
    // position is drawn on whole pixels): nothing of it moves.
    return std::abs(by.width) < shown.width() && std::abs(by.height) < shown.height();
  }

  // The view's box (none when it draws nothing), with `toDevice` taking its
  // bounds space to device pixels; `changed` tells whether anything in it
  // changed since the last frame.
  std::optional<CGRect> measure(const UIView& view, const CGAffineTransform& toDevice,
                                bool& changed, const Above& above) {
    const CALayer& layer = view.layer();
    const bool marked = layer.changedAt() > generation;
    const std::size_t order = painted++;
    if (view.isHidden() || view.presentationAlpha() <= 0.001) {
      if (marked) {
        damage(wasAt(view, above), order, above);
        damageOverMoved(before.box(view), order, above);
        changed = true;
      }
      return std::nullopt;
    }
    const CGRect bounds = drawnBounds(view);
    const CGRect device = toDevice.apply(bounds);
    CGRect box = device;
    const bool shadowed = castsShadow(layer);
    const bool upright = toDevice.b == 0 && toDevice.c == 0;
    const bool full = view.presentationAlpha() >= 1;
    const std::optional<UIColor> background = view.presentationBackgroundColor();
    // Drawn as the last frame drew it, but for what changed within it.
    const bool leftAsItWas = above.still && !marked && full && !shadowed && upright;
    Above inside = above;
    if (layer.masksToBounds()) inside.clip = inside.clip.intersection(device.integral());
    inside.still = leftAsItWas && (!layer.masksToBounds() || layer.cornerRadius() <= 0);
    if (inside.still && layer.masksToBounds()) {
      inside.within = inside.within.intersection(wholePixelsOf(device));
    }
    // Beneath what it holds: its opaque square background as the last frame
    // painted it, or what lies beneath it where it paints nothing itself.
    inside.backdrop = CGRect::null();
    if (leftAsItWas && !paintsItself(view, background)) {
      inside.backdrop = above.backdrop;
    } else if (leftAsItWas && typeid(view) == typeid(UIView) && background &&
               background->alphaComponent() >= 1 && layer.cornerRadius() <= 0 &&
               !drawsBorder(layer)) {
      inside.backdrop = wholePixelsOf(device).intersection(above.within);
    }
    // A list scrolled by whole pixels: the last frame's pixels of it are
    // moved, and what came into view is painted.
    bool moves = false;
    const std::vector<const UIView*>* subviewsBefore = nullptr;
    if (layer.masksToBounds()) {
      const CGPoint content = toDevice.apply(CGPoint{0, 0});
      CGRect shown;
      CGSize by;
      if (marked && full && upright &&
          scrolledByWholePixels(view, device, content, background, above, shown, by)) {
        moves = true;
        const CGRect into = shown.intersection(shown.offsetBy(by.width, by.height));
        moving = Moving{into, by, std::nullopt};
        const cairo_rectangle_int_t whole = pixelRectangleOf(shown);
        const cairo_rectangle_int_t moved = pixelRectangleOf(into);
        cairo_region_t* uncovered = cairo_region_create_rectangle(&whole);
        cairo_region_subtract_rectangle(uncovered, &moved);
        for (int i = 0, n = cairo_region_num_rectangles(uncovered); i < n; ++i) {
          cairo_rectangle_int_t part;
          cairo_region_get_rectangle(uncovered, i, &part);
          damage(rectOf(part), order, above);
        }
        cairo_region_destroy(uncovered);
        inside.still = true;
        inside.within = inside.within.intersection(into);
        inside.moved = by;
        inside.withinMoved = true;
        subviewsBefore = &before.clipping_.at(&view).subviews;
      }
      Clipping& clipping = boxes.clipping_[&view];
      clipping = {device, content, background, {}};
      clipping.subviews.reserve(view.subviews().size());
      for (const auto& child : view.subviews()) clipping.subviews.push_back(child.get());
    }
    bool changedInside = false;
    for (const auto& child : view.subviews()) {
      const std::optional<CGRect> childBox =
          measure(*child, toSuperview(*child).concatenating(toDevice), changedInside, inside);
      if (childBox && !layer.masksToBounds()) box = box.unionWith(*childBox);
      // What lies beneath the next one is not known where this one draws.
      if (childBox && !inside.backdrop.isNull() && childBox->intersects(inside.backdrop) &&
          !drawsNothing(*child)) {
        inside.backdrop = CGRect::null();
      }
    }
    if (moves) {
      // The subviews gone since, where their pixels were moved to (painted
      // over by nothing left as it was: their place in the order is gone).
      const std::vector<const UIView*>& now = boxes.clipping_.at(&view).subviews;
      for (const UIView* gone : *subviewsBefore) {
        if (std::find(now.begin(), now.end(), gone) != now.end()) continue;
        if (const std::optional<CGRect> was = before.box(*gone)) {
          damage(was->offsetBy(inside.moved.width, inside.moved.height),
                 std::numeric_limits<std::size_t>::max(), inside);
        }
      }
      moving->over = painted;
    }
    CGFloat margin = kBoxMargin;
    if (shadowed) margin += shadowReach(layer, toDevice);
    box = box.insetBy(-margin, -margin).integral();
    boxes.boxes_[&view] = box;
    // Within the moved list, a small view of a drawing of its own (text, a
    // picture, a button) is drawn again whole or not at all, wherever the
    // damage comes from (DrawnBoxes::damageAlso too): glyphs recorded under
    // a clip that cuts through them do not all come back as drawn whole.
    // Larger ones (the rows, a shadowed card) are drawn in part: their
    // backgrounds and shadows are the same pixels drawn so.
    if (moving && !moving->over && above.withinMoved && typeid(view) != typeid(UIView) &&
        box.height() <= moving->into.height() * kDrawnWholeShare) {
      const CGRect shown = box.intersection(above.clip);
      if (!shown.isNull() && !shown.isEmpty()) boxes.drawnWhole_.push_back(shown);
    }
    // A view left as it was, where the last frame drew it, paints its opaque
    // background where it did.
    if (leftAsItWas && wasAt(view, above) == box) {
      if (background && background->alphaComponent() >= 1) {
        const CGRect over = opaquePixelsOf(device, std::max(0.0, layer.cornerRadius()) * toDevice.d)
                                .intersection(above.within);
        if (areaOf(over) >= kPaintedOverPixels) covers.emplace_back(over, order);
      }
    }
    // A shadow follows what the view holds: a change inside redraws it whole.
    if (!moves && (marked || (shadowed && changedInside))) {
      damage(box, order, above);
      damage(wasAt(view, above), order, above);
    }
    // Painted over the moved pixels: drawn as a whole (shadowed or faded,
    // with what it holds), or its own painting.
    if (moving && moving->over && order >= *moving->over) {
      if (shadowed || !full) {
        damageOverMoved(box, order, above);
      } else if (paintsItself(view, background)) {
        damageOverMoved(device.insetBy(-kBoxMargin, -kBoxMargin).integral(), order, above);
      }
      if (marked) damageOverMoved(before.box(view), order, above);
    }
    changed = changed || marked || changedInside;
    return box;
  }

  // The damage, less what views painted after it and left as they were
  // paint over opaquely (their pixels are as the last frame left them).
  void leaveOutCovered() {
    for (const auto& [box, order] : damaged) {
      const cairo_rectangle_int_t whole = pixelRectangleOf(box);
      cairo_region_t* rest = cairo_region_create_rectangle(&whole);
      for (const auto& [over, coverOrder] : covers) {
        if (coverOrder <= order) continue;
        const cairo_rectangle_int_t hole = pixelRectangleOf(over);
        cairo_region_subtract_rectangle(rest, &hole);
      }
      for (int i = 0, n = cairo_region_num_rectangles(rest); i < n; ++i) {
        cairo_rectangle_int_t part;
        cairo_region_get_rectangle(rest, i, &part);
        boxes.damage_.push_back(rectOf(part));
      }
      cairo_region_destroy(rest);
    }
  }
};

void DrawnBoxes::measure(const UIView& root, const CGAffineTransform& toDevice,
                         const DrawnBoxes& before, std::uint64_t generation) {
  const DrawingAt scale(toDevice);
  clear();
  bool changed = false;
  Measured measured{*this, before, generation, {}, {}, 0, std::nullopt};
  Measured::Above above;
  // Nothing beyond the root shows.
  above.clip = toDevice.apply(drawnBounds(root)).integral();
  measured.measure(root, toDevice, changed, above);
  measured.leaveOutCovered();
  drawWholeWhereReached();
  // A list scrolled by less than a pixel is drawn as one moved by none:
  // its pixels stay where they are.
  if (measured.moving && measured.moving->by != CGSize{0, 0}) {
    moved_ = MovedPixels{measured.moving->into, measured.moving->by};
  }
}

std::optional<CGRect> DrawnBoxes::box(const UIView& view) const {
  const auto found = boxes_.find(&view);
  if (found == boxes_.end()) return std::nullopt;
  return found->second;
}

void DrawnBoxes::damageAlso(const CGRect& rect) {
  if (rect.isNull() || rect.isEmpty()) return;
  damage_.push_back(rect);
  drawWholeWhereReached();
}

void DrawnBoxes::drawWholeWhereReached() {
  // What damage reaches in part is drawn again whole (which may reach
  // others in part).
  for (bool grew = true; grew;) {
    grew = false;
    for (const CGRect& whole : drawnWhole_) {
      bool reached = false, held = false;
      for (const CGRect& rect : damage_) {
        reached = reached || rect.intersects(whole);
        held = held || rect.contains(whole);
      }
      if (!reached || held) continue;
      damage_.push_back(whole);
      grew = true;
    }
  }
}

void DrawnBoxes::clear() {
  boxes_.clear();
  drawnWhole_.clear();
  clipping_.clear();
  damage_.clear();
  moved_.reset();
}

std::optional<Data> pngData(UIView& view, CGFloat scale) {
  return image(view, scale)->pngData();
}

bool writePNG(UIView& view, const std::string& path, CGFloat scale, std::string* error) {
  const std::optional<Data> data = pngData(view, scale);
  if (!data) {
    if (error) *error = "the image could not be encoded as PNG";
    return false;
  }
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(data->data()),
             static_cast<std::streamsize>(data->count()));
  if (!file) {
    if (error) *error = "cannot write " + path;
    return false;
  }
  return true;
}

std::size_t shadowMasksMade() {
  return ShadowMaskCache::shared().made();
}

std::size_t shadowMaskBytesKept() {
  return ShadowMaskCache::shared().bytes();
}

std::size_t shadowPixelsBlurred() {
  return ShadowMaskCache::shared().pixelsBlurred();
}

std::size_t shadowsDrawnOffscreen() {
  return offscreenShadows;
}

}  // namespace ViewRenderer
