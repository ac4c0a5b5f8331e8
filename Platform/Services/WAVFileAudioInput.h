#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "Platform/Services/AudioInput.h"

// Plays a WAV recording (16-bit integer or 32-bit float PCM) into the audio
// engine as if it were captured, as fast as it is read, and then ends.
class WAVFileAudioInput final : public AudioInput {
 public:
  // Reads the whole file. A missing or unreadable file gives an input whose
  // format is unusable.
  explicit WAVFileAudioInput(const std::string& path);

  AVAudioFormat format() override { return format_; }
  // Starts from the beginning of the recording.
  void open() override;
  std::optional<std::size_t> read(float* samples, std::size_t frames) override;
  void close() override {}

 private:
  AVAudioFormat format_;
  std::vector<float> samples_;  // interleaved
  std::size_t position_ = 0;    // in samples
};
