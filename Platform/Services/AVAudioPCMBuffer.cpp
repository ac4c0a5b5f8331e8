/*
 * Stores the channels one after another in a single zeroed vector, with a pointer to the start of
 * each.
 */
#include "Platform/Services/AVAudioPCMBuffer.h"

#include <algorithm>

AVAudioPCMBuffer::AVAudioPCMBuffer(AVAudioFormat format, std::uint32_t frameCapacity)
    : format_(format),
      frameCapacity_(frameCapacity),
      samples_(static_cast<std::size_t>(format.channelCount) * frameCapacity, 0.0f) {
  for (std::uint32_t channel = 0; channel < format.channelCount; ++channel) {
    // With 2 channels and a capacity of 1024, channel 1 starts at sample 1024.
    channels_.push_back(samples_.data() + static_cast<std::size_t>(channel) * frameCapacity);
  }
}

void AVAudioPCMBuffer::setFrameLength(std::uint32_t frames) {
  frameLength_ = std::min(frames, frameCapacity_);
}
