// Rounded backgrounds whose corners' rows are filled from kept coverage: the
// pixels against the outline traced and filled whole, over what lies beneath
// and whatever the clip.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "Platform/UI/CGContext.h"
#include "Platform/UI/Render/CornerBands.h"
#include "Platform/UI/Render/ViewRenderer.h"
#include "Platform/UI/UIBezierPath.h"

namespace {

constexpr CGSize kCanvas{90, 80};

enum class Beneath { white, opaqueNoise, translucentNoise };
enum class Clip { none, wholeRows, sides, wholePixels, betweenPixels, rounded };

// Pixels of a surface of the format, `scale` pixels a point, as they lie
// beneath: random ones the same for every surface of one case.
std::vector<std::uint32_t> beneath(Beneath kind, int width, int height, bool alpha) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height, 0xffffffffu);
  std::mt19937 random(7);
  for (std::uint32_t& pixel : pixels) {
    if (kind == Beneath::opaqueNoise) {
      pixel = random() | 0xff000000u;
    } else if (kind == Beneath::translucentNoise) {
      // Premultiplied, as cairo keeps them; a surface of no alpha holds any.
      const std::uint32_t a = alpha ? random() & 0xff : 0xff;
      const auto channel = [&] { return (random() & 0xff) * a / 255; };
      pixel = a << 24 | channel() << 16 | channel() << 8 | channel();
    }
  }
  return pixels;
}

// Draws `cards` (their frames, one radius) onto the pixels, each through
// `fill`, and returns the pixels after.
template <class Fill>
std::vector<std::uint32_t> drawn(const std::vector<std::uint32_t>& under, cairo_format_t format,
                                 int scale, Clip clip, const std::vector<CGRect>& cards,
                                 CGFloat radius, const UIColor& color, Fill fill) {
  const int width = static_cast<int>(kCanvas.width) * scale;
  const int height = static_cast<int>(kCanvas.height) * scale;
  std::vector<std::uint32_t> pixels = under;
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(pixels.data()), format, width, height, width * 4);
  cairo_t* cr = cairo_create(surface);
  {
    CGContext context(cr);
    context.scaleBy(scale, scale);
    switch (clip) {
      case Clip::none:
        break;
      case Clip::wholeRows:
        // Rows cut at whole pixels, within the bands.
        ViewRenderer::clipToDeviceRegion(context, {{0, 0, 90.0 * scale, 5.0 * scale + 1},
                                                   {0, 9.0 * scale, 90.0 * scale, 33.0 * scale}});
        break;
      case Clip::sides:
        // A list's bounds at the sides of its cards.
        context.clip(CGRect{6, 0, 70, 80});
        break;
      case Clip::wholePixels:
        // A frame's damage: whole device pixels, its sides across the bands.
        ViewRenderer::clipToDeviceRegion(
            context, {{0, 0, 40.0 * scale, 21.0 * scale},
                      {30.0 * scale, 45.0 * scale, 60.0 * scale, 35.0 * scale}});
        break;
      case Clip::betweenPixels:
        context.clip(CGRect{3.3, 2.6, 70, 60.1});
        break;
      case Clip::rounded:
        context.beginPath();
        context.addPath(UIBezierPath::roundedRect({2, 2, 80, 70}, 9));
        context.clip();
        break;
    }
    context.setFillColor(color);
    for (const CGRect& card : cards) fill(context, card, UIBezierPath::roundedRect(card, radius));
  }
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  cairo_surface_destroy(surface);
  return pixels;
}

// Over radii, places between pixels, scales, colours (opaque, nearly and
// not), what lies beneath and clips: several cards of one width and
// different heights (sharing their bands' coverage) filled in parts give the
// pixels of each outline filled whole.
TEST(CornerBandsTest, BandsFilledFromKeptCoverageLookAsTheOutlineFilledWhole) {
  const std::vector<UIColor> colors{UIColor::red(), UIColor(0.97, 0.97, 0.98, 1),
                                    UIColor(0.5, 0.5, 0.5, 0.999), UIColor(0.2, 0.4, 0.9, 0.55),
                                    UIColor(0, 0, 0, 0.08)};
  const std::size_t madeBefore = CornerBands::masksMade();
  std::size_t bandsDrawn = 0;
  for (const cairo_format_t format : {CAIRO_FORMAT_ARGB32, CAIRO_FORMAT_RGB24}) {
    for (const int scale : {1, 2, 3}) {
      for (const Beneath kind : {Beneath::white, Beneath::opaqueNoise, Beneath::translucentNoise}) {
        const std::vector<std::uint32_t> under =
            beneath(kind, static_cast<int>(kCanvas.width) * scale,
                    static_cast<int>(kCanvas.height) * scale, format == CAIRO_FORMAT_ARGB32);
        for (const CGFloat radius : {4.0, 8.0, 12.5}) {
          for (const CGFloat fraction : {0.0, 0.25, 1.0 / 3, 0.5, 0.7}) {
            // Sides on whole device pixels at every scale (the fourth past
            // the canvas's right edge).
            const std::vector<CGRect> cards{{6, 3 + fraction, 70, 30},
                                            {6, 40 + fraction, 70, 36.4},
                                            {11.5, 20 + fraction, 31, 29},
                                            {62, 52 + fraction, 40, 25},
                                            // A chip, too short for a band each end.
                                            {20.3, 62 + fraction, 24, 10}};
            for (const UIColor& color : colors) {
              for (const Clip clip : {Clip::none, Clip::wholeRows, Clip::sides, Clip::wholePixels,
                                      Clip::betweenPixels, Clip::rounded}) {
                const auto plain =
                    drawn(under, format, scale, clip, cards, radius, color,
                          [](CGContext& context, const CGRect&, const UIBezierPath& outline) {
                            context.beginPath();
                            context.addPath(outline);
                            context.fillPath();
                          });
                const auto parts =
                    drawn(under, format, scale, clip, cards, radius, color,
                          [&](CGContext& context, const CGRect& card, const UIBezierPath& outline) {
                            ViewRenderer::fillRoundedOutline(context, card, radius, outline);
                          });
                bandsDrawn += 2 * cards.size();
                ASSERT_TRUE(plain == parts)
                    << "format " << format << " scale " << scale << " beneath "
                    << static_cast<int>(kind) << " radius " << radius << " fraction " << fraction
                    << " alpha " << color.alphaComponent() << " clip " << static_cast<int>(clip);
              }
            }
          }
        }
      }
    }
  }
  // The cards of one width and place between pixels share their bands.
  const std::size_t made = CornerBands::masksMade() - madeBefore;
  EXPECT_GT(made, 0u);
  EXPECT_LT(made * 10, bandsDrawn);
}

}  // namespace
