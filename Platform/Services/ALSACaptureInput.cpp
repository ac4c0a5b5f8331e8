#include "Platform/Services/ALSACaptureInput.h"

#include <alsa/asoundlib.h>

#include <cerrno>
#include <memory>

#include "Platform/Foundation/SharedLibrary.h"

namespace {

// ALSA reports configuration problems on standard error by default; the
// engine reports them through its own errors instead.
void silentErrorHandler(const char*, int, const char*, int, const char*, ...) {}

// libasound, loaded when the microphone is first asked for: the program does
// not name it to the dynamic loader.
struct ALSA {
  std::shared_ptr<SharedLibrary> library;
  decltype(snd_lib_error_set_handler)* setErrorHandler = nullptr;
  decltype(snd_pcm_open)* open = nullptr;
  decltype(snd_pcm_close)* close = nullptr;
  decltype(snd_pcm_set_params)* setParameters = nullptr;
  decltype(snd_pcm_start)* start = nullptr;
  decltype(snd_pcm_wait)* wait = nullptr;
  decltype(snd_pcm_readi)* read = nullptr;
  decltype(snd_pcm_recover)* recover = nullptr;
  decltype(snd_strerror)* describe = nullptr;
};

// Debian 12's libasound, whose headers the source is built against. Their file names are
// given in cmake/LoadedWhenUsed.cmake, where the cold start's peers read them.
constexpr const char* kALSALibrary = VELLOMAR_ALSA_LIBRARY;

// Null, with the reason in `error`, when libasound cannot be loaded: no
// device opens then.
const ALSA* alsa(std::string* error = nullptr) {
  static const auto* const loaded = [] {
    auto* made = new std::pair<std::unique_ptr<ALSA>, std::string>();
    auto functions = std::make_unique<ALSA>();
    functions->library = SharedLibrary::open(kALSALibrary, &made->second);
    if (!functions->library) return made;
    const SharedLibrary& library = *functions->library;
    ALSA& f = *functions;
    if (!library.bind(f.setErrorHandler, "snd_lib_error_set_handler", &made->second) ||
        !library.bind(f.open, "snd_pcm_open", &made->second) ||
        !library.bind(f.close, "snd_pcm_close", &made->second) ||
        !library.bind(f.setParameters, "snd_pcm_set_params", &made->second) ||
        !library.bind(f.start, "snd_pcm_start", &made->second) ||
        !library.bind(f.wait, "snd_pcm_wait", &made->second) ||
        !library.bind(f.read, "snd_pcm_readi", &made->second) ||
        !library.bind(f.recover, "snd_pcm_recover", &made->second) ||
        !library.bind(f.describe, "snd_strerror", &made->second)) {
      return made;
    }
    f.setErrorHandler(silentErrorHandler);
    made->first = std::move(functions);
    return made;
  }();
  if (!loaded->first && error) *error = loaded->second;
  return loaded->first.get();
}

}  // namespace

void ALSACaptureInput::ClosePCM::operator()(snd_pcm_t* pcm) const noexcept {
  // A device is open only once libasound is loaded.
  alsa()->close(pcm);
}

ALSACaptureInput::ALSACaptureInput(std::string device) : device_(std::move(device)) {}

ALSACaptureInput::~ALSACaptureInput() {
  close();
}

AVAudioFormat ALSACaptureInput::format() {
  if (pcm_ != nullptr) return {sampleRate, 1};
  const ALSA* sound = alsa();
  if (!sound) return {};
  snd_pcm_t* opened = nullptr;
  if (sound->open(&opened, device_.c_str(), SND_PCM_STREAM_CAPTURE, SND_PCM_NONBLOCK) < 0) {
    return {};
  }
  UniquePCM probe(opened);
  return {sampleRate, 1};
}

void ALSACaptureInput::open() {
  if (pcm_ != nullptr) return;
  std::string unavailable;
  const ALSA* sound = alsa(&unavailable);
  if (!sound) throw AudioEngineError("Cannot open capture device " + device_ + ": " + unavailable);
  snd_pcm_t* opened = nullptr;
  int result = sound->open(&opened, device_.c_str(), SND_PCM_STREAM_CAPTURE, SND_PCM_NONBLOCK);
  if (result < 0) {
    throw AudioEngineError("Cannot open capture device " + device_ + ": " +
                           sound->describe(result));
  }
  UniquePCM pcm(opened);
  result = sound->setParameters(pcm.get(), SND_PCM_FORMAT_FLOAT_LE, SND_PCM_ACCESS_RW_INTERLEAVED,
                                1, static_cast<unsigned>(sampleRate), 1, 100'000);
  if (result >= 0) result = sound->start(pcm.get());
  if (result < 0) {
    throw AudioEngineError("Cannot configure capture device " + device_ + ": " +
                           sound->describe(result));
  }
  pcm_ = std::move(pcm);
}

std::optional<std::size_t> ALSACaptureInput::read(float* samples, std::size_t frames) {
  if (pcm_ == nullptr) return std::nullopt;
  const ALSA& sound = *alsa();
  sound.wait(pcm_.get(), 100);
  snd_pcm_sframes_t got = sound.read(pcm_.get(), samples, frames);
  if (got == -EAGAIN) return 0;
  if (got < 0) {
    // An overrun (or a suspend) loses some audio; recover and go on.
    if (sound.recover(pcm_.get(), static_cast<int>(got), 1) < 0) return std::nullopt;
    return 0;
  }
  return static_cast<std::size_t>(got);
}

void ALSACaptureInput::close() {
  pcm_.reset();
}
