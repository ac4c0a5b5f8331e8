#pragma once

#include <optional>

#include "Platform/Foundation/Data.h"
#include "Platform/UI/UIImage.h"

// Writes bitmaps as PNG files.
namespace PNGWriter {

// The bitmap (premultiplied ARGB) as PNG: 8-bit straight colour, RGB when
// every pixel is opaque and RGBA otherwise. None when it cannot be written.
std::optional<Data> encode(const UIImage::Bitmap& bitmap);

}  // namespace PNGWriter
