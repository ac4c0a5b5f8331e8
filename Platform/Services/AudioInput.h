#pragma once

#include <cstddef>
#include <optional>

#include "Platform/Services/AVAudioPCMBuffer.h"

// Where the audio engine's input node takes its sound from: a capture device
// or a recording. Samples come interleaved, one float per channel per frame.
class AudioInput {
 public:
  virtual ~AudioInput() = default;

  // The format the input delivers; not usable (no channels, rate 0) when there
  // is nothing to capture from.
  virtual AVAudioFormat format() = 0;
  // Gets ready to deliver; throws AudioEngineError when it cannot.
  virtual void open() = 0;
  // Waits briefly for audio and copies up to `frames` frames into `samples`.
  // Returns the frames copied (0 when none arrived in time), or nothing once
  // the input has ended for good.
  virtual std::optional<std::size_t> read(float* samples, std::size_t frames) = 0;
  virtual void close() = 0;
};
