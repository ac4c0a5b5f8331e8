#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

// The shape of audio: frames per second and channels per frame. Samples are
// 32-bit floats, each channel in its own array (non-interleaved).
struct AVAudioFormat {
  double sampleRate = 0;
  std::uint32_t channelCount = 0;

  // A format that audio can flow in: at least one channel and a positive rate.
  bool isUsable() const { return channelCount > 0 && sampleRate > 0; }

  friend bool operator==(const AVAudioFormat&, const AVAudioFormat&) = default;
};

// When a buffer was captured: its first frame's position in the stream.
struct AVAudioTime {
  std::int64_t sampleTime = 0;
  double sampleRate = 0;
};

// A block of captured audio: `frameLength` valid frames of float samples per
// channel, room for `frameCapacity`.
class AVAudioPCMBuffer {
 public:
  AVAudioPCMBuffer(AVAudioFormat format, std::uint32_t frameCapacity);

  AVAudioPCMBuffer(const AVAudioPCMBuffer&) = delete;
  AVAudioPCMBuffer& operator=(const AVAudioPCMBuffer&) = delete;

  const AVAudioFormat& format() const { return format_; }
  std::uint32_t frameCapacity() const { return frameCapacity_; }
  std::uint32_t frameLength() const { return frameLength_; }
  // Sets the number of valid frames, at most the capacity.
  void setFrameLength(std::uint32_t frames);
  // Samples between two frames of one channel: 1, the arrays are not interleaved.
  std::size_t stride() const { return 1; }

  // One sample array per channel, or null for a format without channels.
  float* const* floatChannelData() { return channels_.empty() ? nullptr : channels_.data(); }
  const float* const* floatChannelData() const {
    return channels_.empty() ? nullptr : channels_.data();
  }

 private:
  AVAudioFormat format_;
  std::uint32_t frameCapacity_;
  std::uint32_t frameLength_ = 0;
  std::vector<float> samples_;
  std::vector<float*> channels_;
};

// Why the audio engine could not start or take a tap.
class AudioEngineError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
