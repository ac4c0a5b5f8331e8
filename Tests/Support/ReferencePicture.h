#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "Platform/UI/UIImage.h"
#include "Tests/Support/SourceRoot.h"

// Pictures of views compared with the references kept for them in the tree,
// by the rule the window shots are compared by
// (Tests/VellomarMobile/App/check-screenshot.sh): both are taken at a
// quarter of the picture's width and height, each pixel the average of a
// 4x4 block of the picture's, deaf to the noise of font hinting and
// antialiasing; the picture matches when at most 1% of its blocks differ
// from the reference's by more than 10% of the colour range, and at most
// half of those of any square of 8x8 blocks: noise is scattered, while a
// button gone leaves a patch of differing blocks, however small a share of
// the picture it is. A reference is kept at that quarter size, as a PNG
// under the source tree.
//
// A changed look updates its reference in the same commit: run the test
// with VELLOMAR_UPDATE_REFERENCES=1 and look at the new picture before
// committing it. Under CI (CI=true) that fails instead: CI compares.

namespace testsupport {

// A part of a picture, in its pixels.
struct PictureRegion {
  int x = 0, y = 0, width = 0, height = 0;
};

namespace reference_picture_detail {

struct Quarter {
  int width = 0;
  int height = 0;
  std::vector<UIImage::RGBA> pixels;
};

inline Quarter quarterOf(const UIImage& picture, int left, int top, int pictureWidth,
                         int pictureHeight) {
  Quarter quarter{pictureWidth / 4, pictureHeight / 4, {}};
  quarter.pixels.reserve(static_cast<std::size_t>(quarter.width) * quarter.height);
  for (int y = 0; y < quarter.height; ++y) {
    for (int x = 0; x < quarter.width; ++x) {
      int sum[4] = {0, 0, 0, 0};
      for (int dy = 0; dy < 4; ++dy) {
        for (int dx = 0; dx < 4; ++dx) {
          const UIImage::RGBA p = picture.pixel(left + x * 4 + dx, top + y * 4 + dy);
          sum[0] += p.r;
          sum[1] += p.g;
          sum[2] += p.b;
          sum[3] += p.a;
        }
      }
      quarter.pixels.push_back({static_cast<std::uint8_t>((sum[0] + 8) / 16),
                                static_cast<std::uint8_t>((sum[1] + 8) / 16),
                                static_cast<std::uint8_t>((sum[2] + 8) / 16),
                                static_cast<std::uint8_t>((sum[3] + 8) / 16)});
    }
  }
  return quarter;
}

// The distance of two colours as a share of the colour range.
inline double distance(UIImage::RGBA a, UIImage::RGBA b) {
  const double dr = (a.r - b.r) / 255.0, dg = (a.g - b.g) / 255.0, db = (a.b - b.b) / 255.0;
  return std::sqrt((dr * dr + dg * dg + db * db) / 3);
}

// The side of the squares of blocks of which at most half may differ.
inline constexpr int kPatchBlocks = 8;

// The square of kPatchBlocks x kPatchBlocks blocks (or the whole picture,
// when smaller) where the most blocks differ: its corner and that count.
struct Patch {
  int x = 0, y = 0, differing = 0;
};

inline Patch worstPatch(const std::vector<bool>& differs, int width, int height) {
  // Counts of the differing blocks above and left of each corner.
  std::vector<int> sums(static_cast<std::size_t>(width + 1) * (height + 1), 0);
  const auto at = [&](int x, int y) -> int& {
    return sums[static_cast<std::size_t>(y) * (width + 1) + x];
  };
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      at(x + 1, y + 1) = at(x, y + 1) + at(x + 1, y) - at(x, y) +
                         (differs[static_cast<std::size_t>(y) * width + x] ? 1 : 0);
    }
  }
  const int side = std::min({kPatchBlocks, width, height});
  Patch worst;
  for (int y = 0; y + side <= height; ++y) {
    for (int x = 0; x + side <= width; ++x) {
      const int count = at(x + side, y + side) - at(x, y + side) - at(x + side, y) + at(x, y);
      if (count > worst.differing) worst = {x, y, count};
    }
  }
  return worst;
}

// The quarter of the region as far as it lies in the picture (all of it
// unless told); none when that is less than a block.
inline std::optional<Quarter> quarterOfRegion(const UIImage& picture,
                                              std::optional<PictureRegion> region) {
  const auto bitmap = picture.bitmap();
  if (!bitmap) return std::nullopt;
  PictureRegion part = region.value_or(PictureRegion{0, 0, bitmap->width, bitmap->height});
  const int right = std::min(part.x + part.width, bitmap->width);
  const int bottom = std::min(part.y + part.height, bitmap->height);
  part.x = std::max(part.x, 0);
  part.y = std::max(part.y, 0);
  part.width = right - part.x;
  part.height = bottom - part.y;
  if (part.width < 4 || part.height < 4) return std::nullopt;
  return quarterOf(picture, part.x, part.y, part.width, part.height);
}

}  // namespace reference_picture_detail

// The smallest region holding every pixel the picture draws (not wholly
// transparent): the part that matters of a view drawn over nothing. Empty
// when nothing is drawn.
inline PictureRegion drawnRegion(const UIImage& picture) {
  const auto bitmap = picture.bitmap();
  if (!bitmap) return {};
  int left = bitmap->width, top = bitmap->height, right = 0, bottom = 0;
  for (int y = 0; y < bitmap->height; ++y) {
    for (int x = 0; x < bitmap->width; ++x) {
      if (bitmap->pixels[static_cast<std::size_t>(y) * bitmap->width + x] >> 24 == 0) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = std::max(bottom, y + 1);
    }
  }
  if (right <= left) return {};
  return {left, top, right - left, bottom - top};
}

// Whether the picture (or the region of it that matters, so that the 1% is
// of what the test is about) matches the reference at `reference`, a path
// under the source tree ("Tests/.../references/name.png"). Never rewrites
// the reference.
inline testing::AssertionResult matchesKeptReference(const UIImage& picture,
                                                     const std::string& reference,
                                                     std::optional<PictureRegion> region = {}) {
  using namespace reference_picture_detail;
  const std::optional<Quarter> quarter = quarterOfRegion(picture, region);
  if (!quarter) return testing::AssertionFailure() << "no pixels of the picture to compare";
  const std::filesystem::path path = sourceRoot() / reference;
  const auto kept = UIImage::fromFile(path.string());
  if (!kept) {
    return testing::AssertionFailure()
           << "no reference " << reference << "; make it with VELLOMAR_UPDATE_REFERENCES=1";
  }
  const auto keptBitmap = kept->bitmap();
  if (!keptBitmap || keptBitmap->width != quarter->width || keptBitmap->height != quarter->height) {
    return testing::AssertionFailure()
           << "the picture at a quarter is " << quarter->width << "x" << quarter->height
           << ", its reference " << reference << " is "
           << (keptBitmap
                   ? std::to_string(keptBitmap->width) + "x" + std::to_string(keptBitmap->height)
                   : std::string("unreadable"));
  }
  std::vector<bool> differs(quarter->pixels.size());
  int differing = 0;
  for (int y = 0; y < quarter->height; ++y) {
    for (int x = 0; x < quarter->width; ++x) {
      const std::size_t index = static_cast<std::size_t>(y) * quarter->width + x;
      differs[index] = distance(quarter->pixels[index], kept->pixel(x, y)) > 0.10;
      differing += differs[index] ? 1 : 0;
    }
  }
  const int blocks = quarter->width * quarter->height;
  if (differing > blocks / 100) {
    return testing::AssertionFailure()
           << "the picture differs from " << reference << " in " << differing << " of " << blocks
           << " blocks (at most " << blocks / 100 << " may)";
  }
  const Patch patch = worstPatch(differs, quarter->width, quarter->height);
  const int side = std::min({kPatchBlocks, quarter->width, quarter->height});
  if (patch.differing > side * side / 2) {
    return testing::AssertionFailure()
           << "the picture differs from " << reference << " in " << patch.differing << " of the "
           << side * side << " blocks of the square of " << side * 4 << " pixels at ("
           << patch.x * 4 << ", " << patch.y * 4 << ") of the picture's compared part (at most "
           << side * side / 2 << " may)";
  }
  return testing::AssertionSuccess();
}

// matchesKeptReference(), or with VELLOMAR_UPDATE_REFERENCES=1 the picture
// written as the reference instead, except under CI (CI=true), where that
// fails: a run there compares, whatever its environment says.
inline testing::AssertionResult matchesReference(const UIImage& picture,
                                                 const std::string& reference,
                                                 std::optional<PictureRegion> region = {}) {
  using namespace reference_picture_detail;
  const char* update = std::getenv("VELLOMAR_UPDATE_REFERENCES");
  if (update == nullptr || std::string(update) != "1") {
    return matchesKeptReference(picture, reference, region);
  }
  if (const char* ci = std::getenv("CI"); ci != nullptr && std::string(ci) == "true") {
    return testing::AssertionFailure() << "VELLOMAR_UPDATE_REFERENCES=1 under CI: " << reference
                                       << " is compared there, never written";
  }
  const std::optional<Quarter> quarter = quarterOfRegion(picture, region);
  if (!quarter) return testing::AssertionFailure() << "no pixels of the picture to compare";
  UIImage::Bitmap bitmap{quarter->width, quarter->height, {}, true};
  for (const UIImage::RGBA& p : quarter->pixels) {
    // Opaque pictures: premultiplied is the colour itself.
    bitmap.pixels.push_back(0xff000000u | (std::uint32_t{p.r} << 16) | (std::uint32_t{p.g} << 8) |
                            p.b);
  }
  const auto png = UIImage::fromBitmap(std::move(bitmap))->pngData();
  if (!png) return testing::AssertionFailure() << "could not make the PNG of " << reference;
  const std::filesystem::path path = sourceRoot() / reference;
  std::filesystem::create_directories(path.parent_path());
  const auto bytes = png->bytes();
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  return testing::AssertionSuccess() << "wrote the reference " << reference;
}

}  // namespace testsupport
