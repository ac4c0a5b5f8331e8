// Images: decoding, drawing them in code, asset and symbol lookup, rendering modes.
#include <gtest/gtest.h>
#include <jpeglib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "Platform/UI/AssetCatalog.h"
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
}

// An opaque image is written without alpha and one with any transparency
// with it; both read back pixel for pixel, premultiplied colour made straight.
TEST(ImageTest, PNGKeepsEveryPixelOpaqueOrNot) {
  const std::vector<std::uint32_t> opaque{0xFFFF0000, 0xFF00FF00, 0xFF0000FF,
                                          0xFF123456, 0xFFFFFFFF, 0xFF000000};
  const std::vector<std::uint32_t> translucent{0xFFFF0000, 0x80008000, 0x00000000,
                                               0x40102030, 0xFFFFFFFF, 0x01010101};
  for (const auto& pixels : {opaque, translucent}) {
    const auto image = UIImage::fromBitmap({.width = 3, .height = 2, .pixels = pixels});
    const auto png = image->pngData();
    ASSERT_TRUE(png.has_value());
    const auto decoded = UIImage::fromData(*png);
    ASSERT_NE(decoded, nullptr);
    ASSERT_EQ(decoded->size(), (CGSize{3, 2}));
    for (int y = 0; y < 2; ++y) {
      for (int x = 0; x < 3; ++x) {
        EXPECT_EQ(decoded->pixel(x, y), image->pixel(x, y)) << x << "," << y;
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

  const auto png = *filled(UIColor::blue())->pngData();
  const Data truncatedPNG(png.data(), png.count() / 2);
  const Data truncatedJPEG(jpegOfRed(8, 4).data(), 20);
  for (const Data& bad :
       {Data(), Data::fromString("not an image at all"), truncatedPNG, truncatedJPEG}) {
    EXPECT_EQ(UIImage::fromData(bad), nullptr);
  }
}

TEST(ImageTest, NamedAssetsComeFromTheImageDirectories) {
  const auto directory = std::filesystem::temp_directory_path() / "vellomar-ui-assets";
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
  EXPECT_EQ(UIImage::named("../vellomar-ui-assets/icon_test_square"), nullptr);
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

}  // namespace
