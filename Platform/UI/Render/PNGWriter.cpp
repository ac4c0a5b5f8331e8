#include "Platform/UI/Render/PNGWriter.h"

#include <arpa/inet.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Dispatch/DispatchOnce.h"

namespace {

// Window images (a screenshot is a whole screen at 2x or 3x) are flat colour
// for the most part, which zlib's quickest level packs nearly as well as the
// default at a fraction of the time; with a smaller hash than zlib's default
// (memory level 5 of 9) it finds those runs as well and sooner. The rows are
// left unfiltered: filtering made these images no smaller and their writing
// slower.
constexpr int kLevel = 1;
constexpr int kMemoryLevel = 5;
constexpr int kWindowBits = 15;
// From this many bytes of rows on, the lower half of the image is packed by
// a worker of the global queue while the calling thread packs the upper
// half, unless the calling thread is done first and the worker has not
// started (a busy machine may start it late): then the calling thread packs
// both.
constexpr std::size_t kSplitBytes = 256 * 1024;
// The room a band's packed rows start with.
constexpr std::size_t kFirstRoom = 64 * 1024;
// The most data one chunk of the file holds.
constexpr std::size_t kMostChunkBytes = 1 << 30;

bool opaqueThroughout(const std::vector<std::uint32_t>& pixels) {
  std::uint32_t all = 0xFFFFFFFF;
  for (const std::uint32_t pixel : pixels) all &= pixel;
  return all >> 24 == 0xFF;
}

// One row as the file holds it: its filter type (none), then straight colour.
// `out` has a byte of room after the row.
void packRow(const std::uint32_t* pixels, int width, bool opaque, unsigned char* out) {
  *out++ = PNG_FILTER_VALUE_NONE;
  if (opaque) {
    // Opaque colour is straight already: each pixel's red, green and blue
    // go out as four bytes, the last of them overwritten by the next pixel
    // (the row has a byte to spare at its end).
    for (int x = 0; x < width; ++x) {
      const std::uint32_t rgb = htonl(pixels[x] << 8);
      std::memcpy(out, &rgb, sizeof rgb);
      out += 3;
    }
    return;
  }
  for (int x = 0; x < width; ++x) {
    const std::uint32_t pixel = pixels[x];
    const unsigned alpha = pixel >> 24;
    const auto straight = [alpha](unsigned premultiplied) {
      if (alpha == 0xFF) return static_cast<unsigned char>(premultiplied);
      if (alpha == 0) return static_cast<unsigned char>(0);
      return static_cast<unsigned char>(std::min(255u, (premultiplied * 255 + alpha / 2) / alpha));
    };
    out[0] = straight((pixel >> 16) & 0xFF);
    out[1] = straight((pixel >> 8) & 0xFF);
    out[2] = straight(pixel & 0xFF);
    out[3] = static_cast<unsigned char>(alpha);
    out += 4;
  }
}

// A run of rows packed on its own. The first band begins the zlib stream
// (its header); a later one continues it as raw deflate data. Every band but
// the last ends on a byte boundary with a sync flush, so that the bands,
// laid end to end, are one stream.
struct Band {
  int firstRow = 0;
  int endRow = 0;
  bool first = false;
  bool last = false;
  std::string packed;
  // The checksum and length of the band's own rows.
  uLong adler = 0;
  uLong length = 0;
  bool done = false;
};

void pack(const UIImage::Bitmap& bitmap, bool opaque, Band& band) {
  z_stream stream{};
  if (deflateInit2(&stream, kLevel, Z_DEFLATED, band.first ? kWindowBits : -kWindowBits,
                   kMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK) {
    return;
  }
  const std::size_t rowBytes = 1 + static_cast<std::size_t>(bitmap.width) * (opaque ? 3 : 4);
  std::vector<unsigned char> row(rowBytes + 1);
  band.adler = adler32(0, nullptr, 0);
  band.length = static_cast<uLong>(rowBytes) * static_cast<uLong>(band.endRow - band.firstRow);
  // Screens pack small: the room grows as it fills.
  band.packed.resize(kFirstRoom);
  std::size_t written = 0;
  int status = Z_OK;
  bool failed = false;
  for (int y = band.firstRow; y < band.endRow && !failed; ++y) {
    packRow(&bitmap.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(bitmap.width)],
            bitmap.width, opaque, row.data());
    // A raw band's checksum is ours to keep; zlib keeps the first band's.
    if (!band.first) band.adler = adler32(band.adler, row.data(), static_cast<uInt>(rowBytes));
    const int flush = y + 1 < band.endRow ? Z_NO_FLUSH : band.last ? Z_FINISH : Z_SYNC_FLUSH;
    stream.next_in = row.data();
    stream.avail_in = static_cast<uInt>(rowBytes);
    do {
      if (written == band.packed.size()) band.packed.resize(band.packed.size() * 2);
      stream.next_out = reinterpret_cast<Bytef*>(band.packed.data() + written);
      stream.avail_out = static_cast<uInt>(band.packed.size() - written);
      status = deflate(&stream, flush);
      written = band.packed.size() - stream.avail_out;
      if (status == Z_STREAM_ERROR) failed = true;
      // Until the stream has ended or every byte in is out, there is more.
    } while (!failed && status != Z_STREAM_END && (stream.avail_in > 0 || stream.avail_out == 0));
  }
  if (band.first) band.adler = stream.adler;
  deflateEnd(&stream);
  band.packed.resize(written);
  band.done = !failed;
}

void appendToData(png_structp png, png_bytep bytes, png_size_t length) {
  static_cast<Data*>(png_get_io_ptr(png))
      ->append(std::string_view(reinterpret_cast<const char*>(bytes), length));
}

void flushNothing(png_structp) {}

// The signature and header, the packed rows in data chunks and the end,
// written by libpng into `data`. Kept free of objects with destructors,
// since errors leave it by longjmp.
bool writeFile(const UIImage::Bitmap& bitmap, bool opaque, const std::string* rows, Data* data) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, data, appendToData, flushNothing);
  png_set_IHDR(png, info, static_cast<png_uint_32>(bitmap.width),
               static_cast<png_uint_32>(bitmap.height), 8,
               opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  const auto* bytes = reinterpret_cast<png_const_bytep>(rows->data());
  for (std::size_t offset = 0; offset < rows->size(); offset += kMostChunkBytes) {
    png_write_chunk(png, reinterpret_cast<png_const_bytep>("IDAT"), bytes + offset,
                    std::min(kMostChunkBytes, rows->size() - offset));
  }
  png_write_chunk(png, reinterpret_cast<png_const_bytep>("IEND"), nullptr, 0);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

namespace PNGWriter {

std::optional<Data> encode(const UIImage::Bitmap& bitmap) {
  if (bitmap.width <= 0 || bitmap.height <= 0 ||
      bitmap.pixels.size() <
          static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height)) {
    return std::nullopt;
  }
  const bool opaque = opaqueThroughout(bitmap.pixels);
  const std::size_t bytes = static_cast<std::size_t>(bitmap.width) *
                            static_cast<std::size_t>(bitmap.height) * (opaque ? 3 : 4);
  const bool split = bytes >= kSplitBytes && bitmap.height > 1;
  std::vector<Band> bands(split ? 2 : 1);
  for (std::size_t i = 0; i < bands.size(); ++i) {
    bands[i].firstRow = static_cast<int>(bitmap.height * i / bands.size());
    bands[i].endRow = static_cast<int>(bitmap.height * (i + 1) / bands.size());
    bands[i].first = i == 0;
    bands[i].last = i + 1 == bands.size();
  }
  // Whichever thread takes the lower half first packs it: the global queue's
  // worker, offered it now (an idle one starts at once, a new thread may
  // start late), or this one once its upper half is packed. The band
  // and the image are touched only by the thread that takes it, and this
  // one waits for that.
  std::shared_ptr<DispatchOnce> lower;
  if (split) {
    lower = std::make_shared<DispatchOnce>(
        [&bitmap, opaque, &band = bands[1]] { pack(bitmap, opaque, band); });
    DispatchOnce::takeAsync(lower, DispatchQueue::global(DispatchQoS::userInitiated));
  }
  pack(bitmap, opaque, bands[0]);
  if (lower) lower->perform();

  std::string rows;
  uLong adler = bands[0].adler;
  for (const Band& band : bands) {
    if (!band.done) return std::nullopt;
    rows += band.packed;
    if (!band.first) adler = adler32_combine(adler, band.adler, static_cast<z_off_t>(band.length));
  }
  // A stream the first band did not end closes with the checksum of all.
  if (split) {
    for (int shift = 24; shift >= 0; shift -= 8) rows += static_cast<char>((adler >> shift) & 0xFF);
  }
  Data data;
  if (!writeFile(bitmap, opaque, &rows, &data)) return std::nullopt;
  return data;
}

}  // namespace PNGWriter
