/*
 * Decodes a whole WAV file into interleaved float samples at construction, then hands them out in
 * blocks. The constructor walks the file's chunks and sets the format only after a data chunk has
 * been decoded; open() tests that format and rewinds, and read() moves the position on until the
 * samples run out.
 */
#include "Platform/Services/WAVFileAudioInput.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "Platform/Foundation/FileManager.h"

namespace {

// Assembling the value byte by byte works on a host of either byte order and at unaligned
// addresses.
std::uint32_t readLittle32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint16_t readLittle16(const unsigned char* p) {
  return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

constexpr std::uint16_t formatPCM = 1;
constexpr std::uint16_t formatFloat = 3;
constexpr std::uint16_t formatExtensible = 0xFFFE;

}  // namespace

WAVFileAudioInput::WAVFileAudioInput(const std::string& path) {
  const Data data = FileManager::readData(path).value_or(Data());
  const std::vector<std::uint8_t>& bytes = data.vector();
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
      std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
    return;
  }
  std::uint16_t encoding = 0, channels = 0, bitsPerSample = 0;
  std::uint32_t rate = 0;
  std::size_t offset = 12;
  while (offset + 8 <= bytes.size()) {
    const unsigned char* chunk = bytes.data() + offset;
    std::size_t size = readLittle32(chunk + 4);
    std::size_t body = offset + 8;
    // The loop condition keeps body within the file, so the subtraction cannot wrap. A chunk that
    // claims more bytes than remain is cut to those present.
    std::size_t available = std::min(size, bytes.size() - body);
    if (std::memcmp(chunk, "fmt ", 4) == 0 && available >= 16) {
      encoding = readLittle16(chunk + 8);
      channels = readLittle16(chunk + 10);
      rate = readLittle32(chunk + 12);
      bitsPerSample = readLittle16(chunk + 22);
      // The extensible form keeps the real encoding in the first two bytes of its sub-format, 24
      // bytes into the chunk's body, hence the 26 bytes needed.
      if (encoding == formatExtensible && available >= 26) encoding = readLittle16(chunk + 32);
    } else if (std::memcmp(chunk, "data", 4) == 0 && channels > 0) {
      const unsigned char* data = bytes.data() + body;
      if (encoding == formatPCM && bitsPerSample == 16) {
        for (std::size_t i = 0; i + 2 <= available; i += 2) {
          samples_.push_back(static_cast<std::int16_t>(readLittle16(data + i)) / 32768.0f);
        }
      } else if (encoding == formatFloat && bitsPerSample == 32) {
        for (std::size_t i = 0; i + 4 <= available; i += 4) {
          std::uint32_t raw = readLittle32(data + i);
          float sample;
          std::memcpy(&sample, &raw, sizeof sample);
          samples_.push_back(sample);
        }
      } else {
        return;  // an encoding this input does not play
      }
      // Drops an incomplete last frame: 7 samples in 2 channels become 6. This keeps position_ on
      // a frame boundary in read().
      samples_.resize(samples_.size() - samples_.size() % channels);
      format_ = {static_cast<double>(rate), channels};
      return;
    }
    // Chunks are padded to an even length, so a size of 5 advances by 6.
    offset = body + size + (size & 1);
  }
}

void WAVFileAudioInput::open() {
  if (!format_.isUsable()) throw AudioEngineError("The recording cannot be played");
  position_ = 0;
}

std::optional<std::size_t> WAVFileAudioInput::read(float* samples, std::size_t frames) {
  std::size_t channels = format_.channelCount;
  // No value means the end; the channel test also guards the division below.
  if (channels == 0 || position_ >= samples_.size()) return std::nullopt;
  std::size_t count = std::min(frames * channels, samples_.size() - position_);
  std::copy_n(samples_.begin() + static_cast<std::ptrdiff_t>(position_), count, samples);
  position_ += count;
  return count / channels;
}
