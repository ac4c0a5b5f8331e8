// Images: decoding, drawing them in code, asset and symbol lookup, rendering
// modes, and drawing them again from the device pixels kept for them.
#include <cairo.h>
#include <gtest/gtest.h>
#include <jpeglib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "Platform/UI/AssetCatalog.h"
#include "Platform/UI/CGContext.h"
#include "Platform/UI/UIGraphicsImageRenderer.h"
#include "Platform/UI/UIImage.h"
#include "Tests/Platform/UI/Printing.h"

namespace {

std::shared_ptr<UIImage> filled(const UIColor& color, CGSize size = {2, 3}) {
  return UIGraphicsImageRenderer(size).image([&](UIGraphicsImageRendererContext& context) {
    context.cgContext().setFillColor(color);
    context.fill(context.bounds());
  });
}

Data jpegOfRed(int width, int height) {
  jpeg_compress_struct info;
  jpeg_error_mgr error;
  info.err = jpeg_std_error(&error);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = width;
  info.image_height = height;
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_start_compress(&info, TRUE);
  std::vector<unsigned char> row(static_cast<std::size_t>(width) * 3);
  for (int x = 0; x < width; ++x) row[x * 3] = 255;
  while (info.next_scanline < info.image_height) {
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  Data data(buffer, size);
  jpeg_destroy_compress(&info);
  std::free(buffer);
  return data;
}

// A colour's image is as opaque as the colour; drawn as a template or
// tinted, it is the colour it is drawn in, so it is not taken as opaque.
TEST(ImageTest, AnImageDrawnOfAnOpaqueColourIsOpaqueAsItIs) {
  const auto opaque = filled(UIColor::blue());
  EXPECT_TRUE(opaque->isOpaque());
  EXPECT_FALSE(filled(UIColor(1, 0, 0, 0.5))->isOpaque());
  EXPECT_FALSE(UIGraphicsImageRenderer({2, 2}).image([](auto&) {})->isOpaque());
  EXPECT_FALSE(opaque->withRenderingMode(UIImage::RenderingMode::alwaysTemplate)->isOpaque());
  EXPECT_FALSE(opaque->withTintColor(UIColor::red())->isOpaque());
  EXPECT_FALSE(UIImage::systemNamed("plus")->isOpaque());
}

TEST(ImageTest, OneColourImageKeepsItsTransparencyThroughPNG) {
  const auto image = filled(UIColor(1, 0, 0, 0.5));
  EXPECT_EQ(image->size(), (CGSize{2, 3}));
  EXPECT_EQ(image->pixel(1, 2), (UIImage::RGBA{255, 0, 0, 128}));

  const auto png = image->pngData();
  ASSERT_TRUE(png.has_value());
  const auto decoded = UIImage::fromData(*png);
  ASSERT_NE(decoded, nullptr);
  EXPECT_EQ(decoded->size(), (CGSize{2, 3}));
  EXPECT_EQ(decoded->pixel(0, 0), (UIImage::RGBA{255, 0, 0, 128}));

  // Pixels per point: a 2x image of the same size in points has twice the pixels.
  const auto retina = UIGraphicsImageRenderer({2, 3}, {.scale = 2}).image([](auto&) {});
  EXPECT_EQ(retina->size(), (CGSize{2, 3}));
  EXPECT_EQ(retina->bitmap()->width, 4);

  // Wider than cairo draws: the image has its size, and stays transparent.
  const auto wide =
      UIGraphicsImageRenderer({40000, 1}).image([](UIGraphicsImageRendererContext& c) {
        c.cgContext().setFillColor(UIColor::red());
        c.fill({{0, 0}, {40000, 1}});
      });
  EXPECT_EQ(wide->bitmap()->width, 40000);
  EXPECT_EQ(wide->pixel(39999, 0), (UIImage::RGBA{0, 0, 0, 0}));
}

// An opaque image is written without alpha and one with any transparency
// with it; both read back pixel for pixel, premultiplied colour made straight.
TEST(ImageTest, PNGKeepsEveryPixelOpaqueOrNot) {
  const std::vector<std::uint32_t> opaque{0xFFFF0000, 0xFF00FF00, 0xFF0000FF,
                                          0xFF123456, 0xFFFFFFFF, 0xFF000000};
  const std::vector<std::uint32_t> translucent{0xFFFF0000, 0x80008000, 0x00000000,
                                               0x40102030, 0xFFFFFFFF, 0x01010101};
  // A screen's worth of pixels, packed in bands side by side: every row
  // differs from the one above, as does the last row of each band.
  const int width = 390, height = 844;
  std::vector<std::uint32_t> screen(static_cast<std::size_t>(width) * height);
  for (std::size_t i = 0; i < screen.size(); ++i)
    screen[i] = 0xFF000000 | static_cast<std::uint32_t>(i * 2654435761u >> 8);
  std::vector<std::uint32_t> translucentScreen = screen;
  translucentScreen.back() = 0x80402010;
  const std::vector<UIImage::Bitmap> bitmaps{
      {.width = 3, .height = 2, .pixels = opaque},
      {.width = 3, .height = 2, .pixels = translucent},
      {.width = width, .height = height, .pixels = screen},
      {.width = width, .height = height, .pixels = translucentScreen}};
  for (std::size_t i = 0; i < bitmaps.size(); ++i) {
    const UIImage::Bitmap& bitmap = bitmaps[i];
    const auto image = UIImage::fromBitmap(bitmap);
    const auto png = image->pngData();
    ASSERT_TRUE(png.has_value());
    const auto decoded = UIImage::fromData(*png);
    ASSERT_NE(decoded, nullptr);
    // Opaque or not, given its pixels and read back.
    const bool opaque = i % 2 == 0;
    EXPECT_EQ(image->isOpaque(), opaque) << i;
    EXPECT_EQ(decoded->isOpaque(), opaque) << i;
    ASSERT_EQ(decoded->size(), (CGSize{CGFloat(bitmap.width), CGFloat(bitmap.height)}));
    int differing = 0;
    for (int y = 0; y < bitmap.height; ++y) {
      for (int x = 0; x < bitmap.width; ++x) {
        if (decoded->pixel(x, y) != image->pixel(x, y) && ++differing <= 5) {
          ADD_FAILURE() << bitmap.width << "x" << bitmap.height << " at " << x << "," << y;
        }
      }
    }
  }
}

TEST(ImageTest, DecodesJPEGAndRejectsWhatIsNotAnImage) {
  const auto jpeg = UIImage::fromData(jpegOfRed(8, 4));
  ASSERT_NE(jpeg, nullptr);
  EXPECT_EQ(jpeg->size(), (CGSize{8, 4}));
  const UIImage::RGBA p = jpeg->pixel(3, 2);
  EXPECT_GT(p.r, 240);
  EXPECT_LT(p.g, 15);
  EXPECT_EQ(p.a, 255);
  EXPECT_TRUE(jpeg->isOpaque());

  const auto png = *filled(UIColor::blue())->pngData();
  const Data truncatedPNG(png.data(), png.count() / 2);
  const Data truncatedJPEG(jpegOfRed(8, 4).data(), 20);
  for (const Data& bad :
       {Data(), Data::fromString("not an image at all"), truncatedPNG, truncatedJPEG}) {
    EXPECT_EQ(UIImage::fromData(bad), nullptr);
  }
}

TEST(ImageTest, NamedAssetsComeFromTheImageDirectories) {
  const auto directory =
      std::filesystem::temp_directory_path() / ("vellomar-ui-assets-" + std::to_string(getpid()));
  std::filesystem::create_directories(directory);
  const Data png = *filled(UIColor::green(), {4, 4})->pngData();
  std::ofstream(directory / "icon_test_square.png", std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.count()));
  AssetCatalog::shared().addImageDirectory(directory.string());

  const auto image = UIImage::named("icon_test_square");
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->size(), (CGSize{4, 4}));
  EXPECT_EQ(image->name(), "icon_test_square");
  EXPECT_EQ(UIImage::named("icon_test_square"), image);  // decoded once, then shared
  EXPECT_EQ(UIImage::named("icon_missing"), nullptr);
  EXPECT_EQ(UIImage::named("../" + directory.filename().string() + "/icon_test_square"), nullptr);
  std::filesystem::remove_all(directory);
}

TEST(ImageTest, SymbolsAndRenderingModes) {
  const auto chevron = UIImage::systemNamed("chevron.forward");
  ASSERT_NE(chevron, nullptr);
  EXPECT_TRUE(chevron->isSymbolImage());
  EXPECT_TRUE(chevron->drawsAsTemplate());  // symbols draw in the tint unless told otherwise
  EXPECT_FALSE(
      chevron->withRenderingMode(UIImage::RenderingMode::alwaysOriginal)->drawsAsTemplate());
  EXPECT_EQ(UIImage::systemNamed("no.such.symbol"), nullptr);
  // The headphones: a band over the top, a cup at each side, clear between.
  const auto headphones = UIImage::systemNamed("headphones")->withTintColor(UIColor::black());
  EXPECT_EQ(headphones->size(), (CGSize{18, 17}));
  EXPECT_EQ(headphones->pixel(2, 14).a, 255);
  EXPECT_EQ(headphones->pixel(15, 14).a, 255);
  EXPECT_EQ(headphones->pixel(9, 13).a, 0);

  const auto bitmap = filled(UIColor::black());
  EXPECT_FALSE(bitmap->drawsAsTemplate());
  const auto asTemplate = bitmap->withRenderingMode(UIImage::RenderingMode::alwaysTemplate);
  EXPECT_TRUE(asTemplate->drawsAsTemplate());
  EXPECT_EQ(asTemplate->bitmap(), bitmap->bitmap());  // the pixels are shared

  // Tinted, the shape is drawn in the colour as an original.
  const auto tinted = UIImage::systemNamed("xmark")->withTintColor(UIColor::white());
  EXPECT_FALSE(tinted->drawsAsTemplate());
  EXPECT_EQ(tinted->pixel(7, 7), (UIImage::RGBA{255, 255, 255, 255}));
  EXPECT_EQ(tinted->pixel(7, 0).a, 0);

  UIImage::registerSymbol("test.square", {10, 10}, [](CGContext& context, CGSize size) {
    context.fill({{0, 0}, size});
  });
  EXPECT_EQ(UIImage::systemNamed("test.square")->pixel(5, 5), (UIImage::RGBA{0, 0, 0, 255}));
}

// The pixels of an 80 x 80 device image over white, drawn at `scale`.
std::vector<unsigned char> devicePixels(double scale, const std::function<void(CGContext&)>& draw) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 80, 80);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_scale(cr, scale, scale);
  {
    CGContext context(cr);
    draw(context);
  }
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  std::vector<unsigned char> pixels(data, data + cairo_image_surface_get_stride(surface) * 80);
  cairo_surface_destroy(surface);
  return pixels;
}

// A disc with soft edges, 48 pixels across: scaled down, its edge is
// resampled.
std::shared_ptr<UIImage> disc() {
  static const auto image = UIGraphicsImageRenderer({48, 48}).image([](auto& context) {
    context.cgContext().setFillColor(UIColor::black());
    context.cgContext().addEllipse({4, 6, 40, 36});
    context.cgContext().fillPath();
  });
  return image;
}

// The bitmap masked straight into the context, through cairo's good filter.
void maskStraight(CGContext& context, const UIImage& image, const CGRect& rect, const UIColor& fill,
                  double alpha) {
  const auto bitmap = image.bitmap();
  cairo_t* cr = context.cairo();
  cairo_surface_t* source = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(bitmap->pixels.data())),
      CAIRO_FORMAT_ARGB32, bitmap->width, bitmap->height, bitmap->width * 4);
  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(source);
  cairo_matrix_t matrix;
  cairo_matrix_init_scale(&matrix, bitmap->width / rect.width(), bitmap->height / rect.height());
  cairo_matrix_translate(&matrix, -rect.minX(), -rect.minY());
  cairo_pattern_set_matrix(pattern, &matrix);
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
  cairo_pattern_set_filter(pattern, CAIRO_FILTER_GOOD);
  cairo_save(cr);
  cairo_rectangle(cr, rect.minX(), rect.minY(), rect.width(), rect.height());
  cairo_clip(cr);
  cairo_set_source_rgba(cr, fill.redComponent(), fill.greenComponent(), fill.blueComponent(),
                        fill.alphaComponent() * alpha);
  cairo_mask(cr, pattern);
  cairo_restore(cr);
  cairo_pattern_destroy(pattern);
  cairo_surface_destroy(source);
}

// A symbol's outline filled in a group painted at the alpha, as one drawn
// without kept pixels.
void fillSymbolStraight(CGContext& context, const CGRect& rect, const UIColor& fill, double alpha) {
  cairo_t* cr = context.cairo();
  cairo_save(cr);
  cairo_rectangle(cr, rect.minX(), rect.minY(), rect.width(), rect.height());
  cairo_clip(cr);
  cairo_push_group(cr);
  cairo_translate(cr, rect.minX(), rect.minY());
  cairo_scale(cr, rect.width() / 12, rect.height() / 12);
  cairo_move_to(cr, 1, 6);
  cairo_line_to(cr, 6, 0.5);
  cairo_line_to(cr, 11.3, 11);
  cairo_close_path(cr);
  cairo_set_source_rgba(cr, fill.redComponent(), fill.greenComponent(), fill.blueComponent(),
                        fill.alphaComponent());
  cairo_fill(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
}

TEST(ImageTest, AnImageDrawnFromItsKeptDevicePixelsLooksAsWhenDrawnStraight) {
  UIImage::registerSymbol("test.triangle", {12, 12}, [](CGContext& context, CGSize) {
    context.beginPath();
    context.move({1, 6});
    context.addLine({6, 0.5});
    context.addLine({11.3, 11});
    context.closePath();
    context.fillPath();
  });
  const auto triangle = UIImage::systemNamed("test.triangle");
  const UIColor tint = UIColor(0.2, 0.5, 0.9, 0.8);
  struct Case {
    double scale;
    CGRect rect;
    double alpha;
  };
  for (const Case& c : std::vector<Case>{{2, {3, 5, 20, 20}, 1},
                                         {3, {1.25, 2.5, 17, 13}, 1},
                                         {1, {0.3, 0.7, 24, 30}, 0.6},
                                         {2, {10.25, 4, 9, 9}, 1}}) {
    for (int pass = 0; pass < 2; ++pass) {  // made, then painted from what was kept
      const std::size_t made = UIImage::deviceDrawingsMade();
      const auto tinted = devicePixels(c.scale, [&](CGContext& context) {
        disc()->withTintColor(tint)->draw(context, c.rect, UIColor::black(), c.alpha);
      });
      const auto templated = devicePixels(
          c.scale, [&](CGContext& context) { triangle->draw(context, c.rect, tint, c.alpha); });
      EXPECT_EQ(UIImage::deviceDrawingsMade(), made + (pass == 0 ? 2 : 0)) << c.scale;
      // The filter samples the bitmap where the kept pixels' box, moved
      // by fractions of a source pixel, puts them: a unit apart at most.
      const auto straight = devicePixels(c.scale, [&](CGContext& context) {
        maskStraight(context, *disc(), c.rect, tint, c.alpha);
      });
      int most = 0;
      for (std::size_t i = 0; i < straight.size(); ++i) {
        most = std::max(most, std::abs(straight[i] - tinted[i]));
      }
      EXPECT_LE(most, 1) << c.scale << " " << c.rect.minX();
      EXPECT_EQ(templated, devicePixels(c.scale,
                                        [&](CGContext& context) {
                                          fillSymbolStraight(context, c.rect, tint, c.alpha);
                                        }))
          << c.scale << " " << c.rect.minX();
    }
  }
}

TEST(ImageTest, KeptDevicePixelsGoWithTheirImage) {
  // Pictures of a long list, each drawn once and let go: the drawings kept
  // do not add up.
  const std::size_t before = UIImage::deviceDrawingBytesKept();
  for (int i = 0; i < 20; ++i) {
    const auto picture = UIGraphicsImageRenderer({48, 48}).image(
        [](auto& context) { context.fill(context.bounds()); });
    devicePixels(2, [&](CGContext& context) {
      picture->draw(context, {0, 0, 30, 30}, UIColor::black());
    });
  }
  EXPECT_LE(UIImage::deviceDrawingBytesKept(), before + 60 * 60 * 4);
}

TEST(ImageTest, KeptDevicePixelsAreOnlyThoseOfTheLatestPictures) {
  // A long list's pictures, all still alive (an image cache holds them):
  // the drawings of the last few screens' are kept, not all of them.
  std::vector<std::shared_ptr<UIImage>> pictures;
  for (int i = 0; i < 100; ++i) {
    pictures.push_back(UIGraphicsImageRenderer({48, 48}).image(
        [](auto& context) { context.fill(context.bounds()); }));
    devicePixels(2, [&](CGContext& context) {
      pictures.back()->draw(context, {0, 0, 30, 30}, UIColor::black());
    });
  }
  EXPECT_EQ(UIImage::deviceDrawingBytesKept(), std::size_t{64} * 60 * 60 * 4);
}

TEST(ImageTest, KeptDevicePixelsFollowTheTintAndTheSizeWithinTheirBudget) {
  const auto pixelAt = [](const std::vector<unsigned char>& pixels, int x, int y) {
    std::uint32_t pixel;
    std::memcpy(&pixel, pixels.data() + (y * 80 + x) * 4, 4);
    return pixel & 0xFFFFFFu;
  };
  const auto drawn = [&](const UIColor& tint, const CGRect& rect) {
    return devicePixels(2, [&](CGContext& context) {
      disc()->withRenderingMode(UIImage::RenderingMode::alwaysTemplate)->draw(context, rect, tint);
    });
  };
  EXPECT_EQ(pixelAt(drawn(UIColor::red(), {0, 0, 20, 20}), 20, 20), 0xFF0000u);
  EXPECT_EQ(pixelAt(drawn(UIColor::blue(), {0, 0, 20, 20}), 20, 20), 0x0000FFu);
  // Larger, the disc reaches pixels it did not before.
  EXPECT_EQ(pixelAt(drawn(UIColor::blue(), {0, 0, 20, 20}), 38, 22), 0xFFFFFFu);
  EXPECT_EQ(pixelAt(drawn(UIColor::blue(), {0, 0, 38, 38}), 38, 22), 0x0000FFu);

  // Drawings of many sizes: the bytes kept stay within 8 MB; the last one
  // is painted again without being made again.
  constexpr std::size_t budget = std::size_t{8} << 20;
  for (int size = 200; size < 300; ++size) {
    devicePixels(2, [&](CGContext& context) {
      disc()
          ->withTintColor(UIColor::red())
          ->draw(context, {0, 0, 1.0 * size, 1.0 * size}, UIColor::black());
    });
    EXPECT_LE(UIImage::deviceDrawingBytesKept(), budget) << size;
  }
  EXPECT_GT(UIImage::deviceDrawingBytesKept(), budget / 2);
  const std::size_t made = UIImage::deviceDrawingsMade();
  devicePixels(2, [&](CGContext& context) {
    disc()->withTintColor(UIColor::red())->draw(context, {0, 0, 299, 299}, UIColor::black());
  });
  EXPECT_EQ(UIImage::deviceDrawingsMade(), made);
}

}  // namespace
