#pragma once

#include <memory>
#include <string>

#include "Platform/Services/AudioInput.h"

typedef struct _snd_pcm snd_pcm_t;

// Captures the microphone through ALSA: 16 kHz mono, the rate the speech
// recogniser works at (ALSA's plug layer converts from the device's own).
class ALSACaptureInput final : public AudioInput {
 public:
  explicit ALSACaptureInput(std::string device = "default");
  ~ALSACaptureInput() override;

  ALSACaptureInput(const ALSACaptureInput&) = delete;
  ALSACaptureInput& operator=(const ALSACaptureInput&) = delete;

  // 16 kHz mono when the device can be opened for capture, else unusable.
  AVAudioFormat format() override;
  void open() override;
  std::optional<std::size_t> read(float* samples, std::size_t frames) override;
  void close() override;

  static constexpr double sampleRate = 16000;

 private:
  // Closes a capture device (in the source, which knows ALSA).
  struct ClosePCM {
    void operator()(snd_pcm_t* pcm) const noexcept;
  };
  using UniquePCM = std::unique_ptr<snd_pcm_t, ClosePCM>;

  std::string device_;
  UniquePCM pcm_;
};
