#include "Platform/Services/ALSACaptureInput.h"

#include <alsa/asoundlib.h>

#include <cerrno>

namespace {

// ALSA reports configuration problems on standard error by default; the
// engine reports them through its own errors instead.
void silentErrorHandler(const char*, int, const char*, int, const char*, ...) {}

void silenceALSA() {
  static const bool silenced = [] {
    snd_lib_error_set_handler(silentErrorHandler);
    return true;
  }();
  (void)silenced;
}

}  // namespace

void ALSACaptureInput::ClosePCM::operator()(snd_pcm_t* pcm) const noexcept {
  snd_pcm_close(pcm);
}

ALSACaptureInput::ALSACaptureInput(std::string device) : device_(std::move(device)) {}

ALSACaptureInput::~ALSACaptureInput() {
  close();
}

AVAudioFormat ALSACaptureInput::format() {
  if (pcm_ != nullptr) return {sampleRate, 1};
  silenceALSA();
  snd_pcm_t* opened = nullptr;
  if (snd_pcm_open(&opened, device_.c_str(), SND_PCM_STREAM_CAPTURE, SND_PCM_NONBLOCK) < 0) {
    return {};
  }
  UniquePCM probe(opened);
  return {sampleRate, 1};
}

void ALSACaptureInput::open() {
  if (pcm_ != nullptr) return;
  silenceALSA();
  snd_pcm_t* opened = nullptr;
  int result = snd_pcm_open(&opened, device_.c_str(), SND_PCM_STREAM_CAPTURE, SND_PCM_NONBLOCK);
  if (result < 0) {
    throw AudioEngineError("Cannot open capture device " + device_ + ": " + snd_strerror(result));
  }
  UniquePCM pcm(opened);
  result = snd_pcm_set_params(pcm.get(), SND_PCM_FORMAT_FLOAT_LE, SND_PCM_ACCESS_RW_INTERLEAVED, 1,
                              static_cast<unsigned>(sampleRate), 1, 100'000);
  if (result >= 0) result = snd_pcm_start(pcm.get());
  if (result < 0) {
    throw AudioEngineError("Cannot configure capture device " + device_ + ": " +
                           snd_strerror(result));
  }
  pcm_ = std::move(pcm);
}

std::optional<std::size_t> ALSACaptureInput::read(float* samples, std::size_t frames) {
  if (pcm_ == nullptr) return std::nullopt;
  snd_pcm_wait(pcm_.get(), 100);
  snd_pcm_sframes_t got = snd_pcm_readi(pcm_.get(), samples, frames);
  if (got == -EAGAIN) return 0;
  if (got < 0) {
    // An overrun (or a suspend) loses some audio; recover and go on.
    if (snd_pcm_recover(pcm_.get(), static_cast<int>(got), 1) < 0) return std::nullopt;
    return 0;
  }
  return static_cast<std::size_t>(got);
}

void ALSACaptureInput::close() {
  pcm_.reset();
}
