#include "Platform/UI/Render/CornerBands.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "Platform/UI/CGContext.h"
#include "Platform/UI/Render/GraphicsHandles.h"
#include "Platform/UI/Render/RecentlyUsed.h"
#include "Platform/UI/UIBezierPath.h"

namespace CornerBands {
namespace {

// Cairo keeps paths in fixed point, 8 bits of fraction, rounding each
// device coordinate to the nearest 1/256 (ties to even) as it is added.
constexpr int kFixedOne = 256;

std::int32_t toCairoFixed(double device) {
  // The sum's low 32 bits: the double's mantissa holds the value at 1/256.
  const double shifted = device + 26388279066624.0;  // 1.5 * 2^44
  std::int64_t bits = 0;
  std::memcpy(&bits, &shifted, sizeof bits);
  return static_cast<std::int32_t>(bits);
}

struct FixedPoint {
  std::int32_t x = 0, y = 0;
  bool operator==(const FixedPoint&) const = default;
};

// An element of the outline in cairo's fixed device coordinates.
struct FixedElement {
  UIBezierPath::Element::Kind kind;
  std::array<FixedPoint, 3> points;  // the end point last, control points first
};

std::vector<FixedElement> fixedOutline(cairo_t* cr, const UIBezierPath& outline) {
  using Kind = UIBezierPath::Element::Kind;
  const auto fixed = [cr](CGPoint point) {
    double x = point.x, y = point.y;
    cairo_user_to_device(cr, &x, &y);
    return FixedPoint{toCairoFixed(x), toCairoFixed(y)};
  };
  std::vector<FixedElement> elements;
  elements.reserve(outline.elements().size());
  for (const UIBezierPath::Element& e : outline.elements()) {
    FixedElement element{e.kind, {}};
    if (e.kind == Kind::curveTo) {
      element.points = {fixed(e.control1), fixed(e.control2), fixed(e.point)};
    } else if (e.kind != Kind::close) {
      element.points[2] = fixed(e.point);
    }
    elements.push_back(element);
  }
  return elements;
}

// What of the outline can reach a band's rows, relative to the band's
// first pixel (`originX`, `originY` in fixed point), rows `lowY` to `highY`:
// the outline's horizontal extent and its vertical one within the band,
// every curve and slanted edge that reaches the rows (slanted ones wherever
// they lie: cairo joins edges running on in one direction), the straight
// down ones clamped to the rows (where they end past them does not matter)
// and the straight across ones within them. Outlines that agree on all of it
// cover the band's pixels alike.
std::vector<std::int32_t> bandKey(const std::vector<FixedElement>& elements, FixedPoint origin,
                                  std::int32_t lowY, std::int32_t highY, int width, int rows,
                                  double tolerance) {
  using Kind = UIBezierPath::Element::Kind;
  std::vector<std::int32_t> key;
  key.reserve(8 + elements.size() * 6);
  std::int64_t toleranceBits = 0;
  std::memcpy(&toleranceBits, &tolerance, sizeof toleranceBits);
  key.insert(key.end(), {width, rows, static_cast<std::int32_t>(toleranceBits),
                         static_cast<std::int32_t>(toleranceBits >> 32)});
  std::int32_t minX = std::numeric_limits<std::int32_t>::max(), maxX = -minX;
  std::int32_t minY = minX, maxY = -minX;
  for (const FixedElement& element : elements) {
    if (element.kind == Kind::close) continue;
    const int first = element.kind == Kind::curveTo ? 0 : 2;
    for (int i = first; i < 3; ++i) {
      minX = std::min(minX, element.points[static_cast<std::size_t>(i)].x);
      maxX = std::max(maxX, element.points[static_cast<std::size_t>(i)].x);
      minY = std::min(minY, element.points[static_cast<std::size_t>(i)].y);
      maxY = std::max(maxY, element.points[static_cast<std::size_t>(i)].y);
    }
  }
  const auto clampY = [&](std::int32_t y) { return std::clamp(y, lowY, highY) - origin.y; };
  key.insert(key.end(), {minX - origin.x, maxX - origin.x, clampY(minY), clampY(maxY)});
  const auto edge = [&](FixedPoint from, FixedPoint to) {
    if (from == to) return;
    if (from.x == to.x) {
      key.insert(key.end(), {1, from.x - origin.x, clampY(from.y), clampY(to.y)});
    } else if (from.y == to.y) {
      if (from.y < lowY || from.y > highY) return;
      key.insert(key.end(), {2, from.x - origin.x, to.x - origin.x, from.y - origin.y});
    } else {
      key.insert(key.end(),
                 {3, from.x - origin.x, from.y - origin.y, to.x - origin.x, to.y - origin.y});
    }
  };
  FixedPoint current, start;
  bool open = false;
  for (const FixedElement& element : elements) {
    const FixedPoint end = element.points[2];
    switch (element.kind) {
      case Kind::moveTo:
        if (open) edge(current, start);
        key.push_back(0);
        current = start = end;
        open = false;
        break;
      case Kind::lineTo:
        edge(current, end);
        current = end;
        open = true;
        break;
      case Kind::curveTo: {
        std::int32_t low = current.y, high = current.y;
        for (const FixedPoint& p : element.points) {
          low = std::min(low, p.y);
          high = std::max(high, p.y);
        }
        if (high >= lowY && low <= highY) {
          key.insert(key.end(), {4, current.x - origin.x, current.y - origin.y});
          for (const FixedPoint& p : element.points) {
            key.insert(key.end(), {p.x - origin.x, p.y - origin.y});
          }
        }
        current = end;
        open = true;
        break;
      }
      case Kind::close:
        edge(current, start);
        current = start;
        open = false;
        break;
    }
  }
  if (open) edge(current, start);
  return key;
}

// A band's coverage (traced into an A8 mask, then kept) as runs of pixels
// of one coverage, row by row.
struct Run {
  int x = 0, length = 0;
  unsigned char coverage = 0;
};

struct BandMask {
  std::vector<std::int32_t> key;
  std::uint64_t hash = 0;
  int width = 0;
  std::vector<std::vector<Run>> rows;
  std::size_t runs = 0;

  std::size_t bytes() const {
    return key.size() * sizeof(std::int32_t) + rows.size() * sizeof(std::vector<Run>) +
           runs * sizeof(Run);
  }
};

std::uint64_t hashOf(const std::vector<std::int32_t>& key) {
  std::uint64_t h = 1469598103934665603ull;
  for (const std::int32_t value : key) {
    h = (h ^ static_cast<std::uint32_t>(value)) * 1099511628211ull;
  }
  return h;
}

// Traces the outline (fixed point, relative to the band's first pixel, so
// that cairo takes the very same coordinates) into a mask of the band.
BandMask traceBand(const std::vector<FixedElement>& elements, FixedPoint origin, int width,
                   int rows, double tolerance) {
  using Kind = UIBezierPath::Element::Kind;
  BandMask band;
  band.width = width;
  const UniqueCairoSurface mask(cairo_image_surface_create(CAIRO_FORMAT_A8, width, rows));
  UniqueCairo cr(cairo_create(mask.get()));
  cairo_set_tolerance(cr.get(), tolerance);
  const auto at = [&](const FixedPoint& p) {
    return std::pair<double, double>{static_cast<double>(p.x - origin.x) / kFixedOne,
                                     static_cast<double>(p.y - origin.y) / kFixedOne};
  };
  for (const FixedElement& element : elements) {
    const auto [x, y] = at(element.points[2]);
    switch (element.kind) {
      case Kind::moveTo:
        cairo_move_to(cr.get(), x, y);
        break;
      case Kind::lineTo:
        cairo_line_to(cr.get(), x, y);
        break;
      case Kind::curveTo: {
        const auto [x1, y1] = at(element.points[0]);
        const auto [x2, y2] = at(element.points[1]);
        cairo_curve_to(cr.get(), x1, y1, x2, y2, x, y);
        break;
      }
      case Kind::close:
        cairo_close_path(cr.get());
        break;
    }
  }
  cairo_fill(cr.get());
  cairo_surface_flush(mask.get());
  const int stride = cairo_image_surface_get_stride(mask.get());
  const unsigned char* data = cairo_image_surface_get_data(mask.get());
  band.rows.resize(static_cast<std::size_t>(rows));
  for (int y = 0; y < rows; ++y) {
    const unsigned char* row = data + static_cast<std::ptrdiff_t>(y) * stride;
    std::vector<Run>& runs = band.rows[static_cast<std::size_t>(y)];
    for (int x = 0; x < width;) {
      int end = x + 1;
      while (end < width && row[end] == row[x]) ++end;
      if (row[x] != 0) runs.push_back({x, end - x, row[x]});
      x = end;
    }
    band.runs += runs.size();
  }
  return band;
}

// The bands traced lately: a list's cards share a few geometries.
class BandMasks {
 public:
  static BandMasks& shared() {
    thread_local BandMasks masks;
    return masks;
  }

  const BandMask& mask(const std::vector<FixedElement>& elements, FixedPoint origin, int width,
                       int rows, double tolerance) {
    std::vector<std::int32_t> key =
        bandKey(elements, origin, origin.y, origin.y + rows * kFixedOne, width, rows, tolerance);
    const std::uint64_t hash = hashOf(key);
    if (const BandMask* found = kept_.find(
            [&](const BandMask& band) { return band.hash == hash && band.key == key; })) {
      return *found;
    }
    BandMask band = traceBand(elements, origin, width, rows, tolerance);
    band.key = std::move(key);
    band.hash = hash;
    ++made_;
    return kept_.add(std::move(band));
  }
  std::size_t made() const { return made_; }

 private:
  RecentlyUsed<BandMask> kept_{64, std::size_t{4} << 20};
  std::size_t made_ = 0;
};

// The fill colour as the pixel cairo paints: for an opaque one (as cairo
// takes it) the pixel it fills a surface of the format with, blended at
// each coverage as cairo's span filler blends; for another its
// premultiplied pixel, laid over what lies beneath as pixman lays it.
struct Solid {
  std::uint32_t pixel = 0;
  bool opaque = false;
};

Solid solidOf(const UIColor& color, CGFloat alpha, cairo_format_t format) {
  const auto paint = [&](cairo_format_t into, cairo_operator_t op) {
    UniqueCairoSurface one(cairo_image_surface_create(into, 1, 1));
    UniqueCairo cr(cairo_create(one.get()));
    cairo_set_operator(cr.get(), op);
    CGContext::setSourceColor(cr.get(), color, alpha);
    cairo_paint(cr.get());
    cairo_surface_flush(one.get());
    std::uint32_t pixel = 0;
    std::memcpy(&pixel, cairo_image_surface_get_data(one.get()), sizeof pixel);
    return pixel;
  };
  const std::uint32_t premultiplied = paint(CAIRO_FORMAT_ARGB32, CAIRO_OPERATOR_SOURCE);
  if ((premultiplied >> 24) != 0xff) return {premultiplied, false};
  return {paint(format, CAIRO_OPERATOR_OVER), true};
}

struct KeptSolid {
  UIColor color;
  CGFloat alpha;
  cairo_format_t format;
  Solid solid;
  std::size_t bytes() const { return sizeof(KeptSolid); }
};

Solid keptSolidOf(const UIColor& color, CGFloat alpha, cairo_format_t format) {
  thread_local RecentlyUsed<KeptSolid> kept(16, 16 * sizeof(KeptSolid));
  if (const KeptSolid* found = kept.find([&](const KeptSolid& entry) {
        return entry.color == color && entry.alpha == alpha && entry.format == format;
      })) {
    return found->solid;
  }
  return kept.add({color, alpha, format, solidOf(color, alpha, format)}).solid;
}

// Two channels at a time (those of the mask 0x00ff00ff): each times `by`
// over 255, to the nearest with the rounding bias given; and added, at most
// 255 each.
std::uint32_t channelsTimes(std::uint32_t channels, unsigned by, std::uint32_t bias) {
  const std::uint32_t t = (channels & 0x00ff00ffu) * by + bias;
  return ((t + ((t >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
}

std::uint32_t channelsPlus(std::uint32_t p, std::uint32_t q) {
  std::uint32_t t = p + q;
  t |= 0x01000100u - ((t >> 8) & 0x00ff00ffu);
  return t & 0x00ff00ffu;
}

// An opaque pixel over `under` at coverage `a`, as cairo's span filler
// blends them (its products rounded with a bias of 127).
std::uint32_t blendOpaque(std::uint32_t pixel, unsigned a, std::uint32_t under) {
  constexpr std::uint32_t kBias = 0x007f007fu;
  const unsigned rest = 255 - a;
  return channelsPlus(channelsTimes(pixel, a, kBias), channelsTimes(under, rest, kBias)) |
         (channelsPlus(channelsTimes(pixel >> 8, a, kBias), channelsTimes(under >> 8, rest, kBias))
          << 8);
}

// A premultiplied pixel at coverage `a` laid over `under`, as pixman lays
// a solid colour through a mask (its products rounded with a bias of 128).
std::uint32_t blendOver(std::uint32_t pixel, unsigned a, std::uint32_t under) {
  constexpr std::uint32_t kBias = 0x00800080u;
  const std::uint32_t source =
      channelsTimes(pixel, a, kBias) | (channelsTimes(pixel >> 8, a, kBias) << 8);
  const unsigned rest = 255 - (source >> 24);
  return channelsPlus(channelsTimes(under, rest, kBias), source & 0x00ff00ffu) |
         (channelsPlus(channelsTimes(under >> 8, rest, kBias), (source >> 8) & 0x00ff00ffu) << 8);
}

// Where the context may be painted: its clip as whole device pixels, or
// none where it is not that (or where the surface is not one painted
// directly).
struct Target {
  cairo_surface_t* surface = nullptr;
  std::vector<cairo_rectangle_int_t> clip;
};

std::optional<Target> targetOf(CGContext& context) {
  cairo_t* cr = context.cairo();
  if (cairo_get_operator(cr) != CAIRO_OPERATOR_OVER ||
      cairo_get_antialias(cr) != CAIRO_ANTIALIAS_DEFAULT) {
    return std::nullopt;
  }
  cairo_surface_t* surface = cairo_get_group_target(cr);
  if (cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE) return std::nullopt;
  const cairo_format_t format = cairo_image_surface_get_format(surface);
  if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) return std::nullopt;
  double offsetX = 0, offsetY = 0, scaleX = 1, scaleY = 1;
  cairo_surface_get_device_offset(surface, &offsetX, &offsetY);
  cairo_surface_get_device_scale(surface, &scaleX, &scaleY);
  if (offsetX != 0 || offsetY != 0 || scaleX != 1 || scaleY != 1) return std::nullopt;
  const auto rects = context.deviceClipRectangles();
  if (!rects) return std::nullopt;
  Target target{surface, {}};
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const auto whole = [](double v) { return v == static_cast<double>(static_cast<int>(v)); };
  for (const CGRect& r : *rects) {
    if (!whole(r.minX()) || !whole(r.minY()) || !whole(r.width()) || !whole(r.height())) {
      return std::nullopt;
    }
    const int left = std::max(0, static_cast<int>(r.minX()));
    const int top = std::max(0, static_cast<int>(r.minY()));
    const int right = std::min(width, static_cast<int>(r.maxX()));
    const int bottom = std::min(height, static_cast<int>(r.maxY()));
    if (right > left && bottom > top)
      target.clip.push_back({left, top, right - left, bottom - top});
  }
  return target;
}

// Paints the colour through the band's runs at (`left`, `top`), within
// the clip.
void paintBand(const Target& target, const BandMask& band, const Solid& solid, int left, int top) {
  cairo_surface_t* surface = target.surface;
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const int rows = static_cast<int>(band.rows.size());
  const std::uint32_t pixel = solid.pixel;
  for (const cairo_rectangle_int_t& clip : target.clip) {
    const int fromRow = std::max(0, clip.y - top);
    const int toRow = std::min(rows, clip.y + clip.height - top);
    const int clipLeft = clip.x - left, clipRight = clip.x + clip.width - left;
    for (int y = fromRow; y < toRow; ++y) {
      auto* out =
          reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(top + y) * stride) +
          left;
      for (const Run& run : band.rows[static_cast<std::size_t>(y)]) {
        const int from = std::max(run.x, clipLeft);
        const int to = std::min(run.x + run.length, clipRight);
        if (to <= from) continue;
        if (!solid.opaque) {
          for (int x = from; x < to; ++x) out[x] = blendOver(pixel, run.coverage, out[x]);
        } else if (run.coverage == 0xff) {
          std::fill(out + from, out + to, pixel);
        } else {
          for (int x = from; x < to; ++x) out[x] = blendOpaque(pixel, run.coverage, out[x]);
        }
      }
    }
    const int markTop = std::max(clip.y, top),
              markBottom = std::min(clip.y + clip.height, top + rows);
    const int markLeft = std::max(clip.x, left);
    const int markRight = std::min(clip.x + clip.width, left + band.width);
    if (markBottom > markTop && markRight > markLeft) {
      cairo_surface_mark_dirty_rectangle(surface, markLeft, markTop, markRight - markLeft,
                                         markBottom - markTop);
    }
  }
}

// Whether the clip leaves the band's coverage as traced whole: where the
// sides of a clip rectangle cut across the outline within the band's rows,
// cairo traces the outline cut by them, and the rest of those rows' pixels
// may come out a shade apart. Rectangles that hold the outline's columns
// (the band's but its margin of a pixel each side), or miss its rows, cut
// nothing but whole rows.
bool clipKeepsBandWhole(const Target& target, int left, int width, const Rows& rows) {
  return std::all_of(target.clip.begin(), target.clip.end(), [&](const cairo_rectangle_int_t& r) {
    const bool meetsRows = r.y < rows.bottom && r.y + r.height > rows.top;
    return !meetsRows || (r.x <= left + 1 && r.x + r.width >= left + width - 1);
  });
}

}  // namespace

std::array<bool, 2> fill(CGContext& context, const UIBezierPath& outline, int left, int width,
                         const std::array<Rows, 2>& bands) {
  std::array<bool, 2> filled{false, false};
  cairo_t* cr = context.cairo();
  const std::optional<Target> target = targetOf(context);
  if (!target) return filled;
  const double tolerance = cairo_get_tolerance(cr);
  std::optional<std::vector<FixedElement>> elements;
  Solid solid;
  for (std::size_t i = 0; i < bands.size(); ++i) {
    const Rows& rows = bands[i];
    if (rows.bottom <= rows.top || !clipKeepsBandWhole(*target, left, width, rows)) continue;
    if (!elements) {
      elements = fixedOutline(cr, outline);
      solid = keptSolidOf(context.fillColor(), context.alpha(),
                          cairo_image_surface_get_format(target->surface));
    }
    const BandMask& band =
        BandMasks::shared().mask(*elements, {left * kFixedOne, rows.top * kFixedOne}, width,
                                 rows.bottom - rows.top, tolerance);
    paintBand(*target, band, solid, left, rows.top);
    filled[i] = true;
  }
  return filled;
}

std::size_t masksMade() {
  return BandMasks::shared().made();
}

}  // namespace CornerBands
