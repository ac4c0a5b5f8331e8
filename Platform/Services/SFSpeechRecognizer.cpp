/*
 * Turns queued audio buffers into text with pocketsphinx. recognitionTask() puts one job on the
 * recogniser's worker queue; the job takes buffers from the request with next(), converts them to
 * 16 kHz mono, feeds the decoder and posts results to the recogniser's delivery queue. The caller
 * and the worker share the task state and the request. Once the model is loaded, a job ends on a
 * pause after speech, on endAudio() or on cancel(), and without these it keeps waiting for audio.
 */
#include "Platform/Services/SFSpeechRecognizer.h"

#include <pocketsphinx.h>
#include <sphinxbase/err.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "Platform/Foundation/SharedLibrary.h"
#include "Platform/Foundation/UniqueHandle.h"

namespace {

// pocketsphinx (and sphinxbase under it), loaded when the first utterance is
// recognised: the program does not name them to the dynamic loader, so a
// start maps none of them nor the numeric libraries they need.
struct PocketSphinx {
  std::shared_ptr<SharedLibrary> pocketsphinx, sphinxbase;
  decltype(ps_args)* args = nullptr;
  decltype(ps_init)* init = nullptr;
  decltype(ps_free)* free = nullptr;
  decltype(ps_set_jsgf_string)* setJSGFString = nullptr;
  decltype(ps_set_search)* setSearch = nullptr;
  decltype(ps_start_utt)* startUtterance = nullptr;
  decltype(ps_end_utt)* endUtterance = nullptr;
  decltype(ps_process_raw)* processRaw = nullptr;
  decltype(ps_get_in_speech)* inSpeech = nullptr;
  decltype(ps_get_hyp)* hypothesis = nullptr;
  decltype(cmd_ln_init)* configurationInit = nullptr;
  decltype(cmd_ln_free_r)* configurationFree = nullptr;
  decltype(err_set_logfp)* setLogFile = nullptr;
};

// Debian 12's libraries, whose headers the source is built against. Their file names are
// given in cmake/LoadedWhenUsed.cmake, where the cold start's peers read them.
constexpr const char* kPocketSphinxLibrary = VELLOMAR_POCKETSPHINX_LIBRARY;
constexpr const char* kSphinxBaseLibrary = VELLOMAR_SPHINXBASE_LIBRARY;

// Null, with the loader's reason in `error`, when the libraries cannot be
// loaded: nothing is recognised then.
const PocketSphinx* pocketSphinx(std::string* error = nullptr) {
  // Never destroyed: a worker may ask after the end of main().
  static std::string& reason = *new std::string;
  // Runs once, on the first call. A failure is kept as well: later calls get null and the same
  // reason without another try at loading.
  static const PocketSphinx* const loaded = []() -> const PocketSphinx* {
    auto made = std::make_unique<PocketSphinx>();
    made->pocketsphinx = SharedLibrary::open(kPocketSphinxLibrary, &reason);
    if (made->pocketsphinx) made->sphinxbase = SharedLibrary::open(kSphinxBaseLibrary, &reason);
    if (!made->pocketsphinx || !made->sphinxbase) return nullptr;
    // Set before the binds so that a failed one returns with this text; it is cleared once all
    // have succeeded.
    reason = "pocketsphinx lacks a function it is used through";
    const SharedLibrary& ps = *made->pocketsphinx;
    const SharedLibrary& base = *made->sphinxbase;
    PocketSphinx& f = *made;
    if (!ps.bind(f.args, "ps_args") || !ps.bind(f.init, "ps_init") || !ps.bind(f.free, "ps_free") ||
        !ps.bind(f.setJSGFString, "ps_set_jsgf_string") || !ps.bind(f.setSearch, "ps_set_search") ||
        !ps.bind(f.startUtterance, "ps_start_utt") || !ps.bind(f.endUtterance, "ps_end_utt") ||
        !ps.bind(f.processRaw, "ps_process_raw") || !ps.bind(f.inSpeech, "ps_get_in_speech") ||
        !ps.bind(f.hypothesis, "ps_get_hyp") || !base.bind(f.configurationInit, "cmd_ln_init") ||
        !base.bind(f.configurationFree, "cmd_ln_free_r") ||
        !base.bind(f.setLogFile, "err_set_logfp")) {
      return nullptr;
    }
    // The decoder's log goes nowhere.
    f.setLogFile(nullptr);
    reason.clear();
    return made.release();
  }();
  if (!loaded && error) *error = reason;
  return loaded;
}

// For the handles of a decoder, which exists only once the libraries are
// loaded.
void freeConfiguration(cmd_ln_t* config) {
  pocketSphinx()->configurationFree(config);
}
void freeDecoder(ps_decoder_t* decoder) {
  pocketSphinx()->free(decoder);
}

constexpr double decoderSampleRate = 16000;

// Turns float audio of any rate and channel count into the decoder's 16 kHz
// mono 16-bit samples, keeping its interpolation position across buffers.
class SampleConverter {
 public:
  // Interpolates linearly between the previous input frame and the current one. phase_ is the
  // place of the next output between them, 0 at the previous and 1 at the current. At 48 kHz step
  // is 3: frame 0 only primes the state, frame 1 emits frame 0, and the next output, frame 3,
  // comes when frame 4 arrives. Output thus trails the input by a frame, and a first buffer of one
  // frame gives nothing.
  std::vector<std::int16_t> convert(const AVAudioPCMBuffer& buffer) {
    std::vector<std::int16_t> out;
    const float* const* channels = buffer.floatChannelData();
    const AVAudioFormat& format = buffer.format();
    if (channels == nullptr || !format.isUsable()) return out;
    const double step = format.sampleRate / decoderSampleRate;
    out.reserve(static_cast<std::size_t>(buffer.frameLength() / step) + 1);
    for (std::uint32_t frame = 0; frame < buffer.frameLength(); ++frame) {
      float sample = 0;
      for (std::uint32_t channel = 0; channel < format.channelCount; ++channel) {
        sample += channels[channel][frame * buffer.stride()];
      }
      sample /= static_cast<float>(format.channelCount);
      if (!started_) {
        previous_ = sample;
        started_ = true;
      }
      while (phase_ < 1.0) {
        out.push_back(toInt16(previous_ + (sample - previous_) * static_cast<float>(phase_)));
        phase_ += step;
      }
      phase_ -= 1.0;
      previous_ = sample;
    }
    return out;
  }

 private:
  static std::int16_t toInt16(float sample) {
    // Clamping comes first since a louder value would not fit 16 bits: 1.7 becomes 32767, 0.5
    // becomes 16384 and -1 becomes -32767.
    return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
  }

  bool started_ = false;
  float previous_ = 0;
  double phase_ = 1.0;  // the first sample starts the stream, the next one is interpolated
};

}  // namespace

struct SFSpeechRecognizer::Decoder {
  // The decoder holds on to its configuration, so it is released first.
  UniqueHandle<cmd_ln_t, freeConfiguration> config;
  // Members are destroyed in reverse order, so this must stay below config to be freed first.
  UniqueHandle<ps_decoder_t, freeDecoder> decoder;

  // False, with the loader's reason in `error` when the libraries cannot be
  // loaded, when the model does not load.
  bool load(const SpeechModel& model, std::string* error) {
    // A loaded decoder is reused and `model` is not looked at again. After a failed model load the
    // decoder is null, so the next task tries again.
    if (decoder != nullptr) return true;
    const PocketSphinx* ps = pocketSphinx(error);
    if (!ps) return false;
    config.reset(ps->configurationInit(nullptr, ps->args(), TRUE, "-hmm",
                                       model.acousticModel.c_str(), "-lm",
                                       model.languageModel.c_str(), "-dict",
                                       model.dictionary.c_str(), static_cast<char*>(nullptr)));
    if (config == nullptr) return false;
    decoder.reset(ps->init(config.get()));
    if (decoder == nullptr) return false;
    if (model.grammar) {
      if (ps->setJSGFString(decoder.get(), "grammar", model.grammar->c_str()) < 0 ||
          ps->setSearch(decoder.get(), "grammar") < 0) {
        // Without this the next load() would return true at the top with a decoder that does not
        // follow the grammar.
        decoder.reset();
        return false;
      }
    }
    return true;
  }
};

SpeechModel SpeechModel::systemDefault() {
  const std::string folder = "/usr/share/pocketsphinx/model/en-us/";
  return {folder + "en-us", folder + "en-us.lm.bin", folder + "cmudict-en-us.dict", std::nullopt};
}

bool SpeechModel::isInstalled() const {
  std::error_code error;
  return std::filesystem::is_directory(acousticModel, error) &&
         std::filesystem::is_regular_file(languageModel, error) &&
         std::filesystem::is_regular_file(dictionary, error);
}

void SFSpeechAudioBufferRecognitionRequest::append(std::shared_ptr<AVAudioPCMBuffer> buffer) {
  // next() uses a null pointer for the end of the audio, so a queued null would end recognition
  // early.
  if (!buffer) return;
  {
    std::lock_guard lock(mutex_);
    if (ended_) return;
    buffers_.push_back(std::move(buffer));
  }
  changed_.notify_all();
}

void SFSpeechAudioBufferRecognitionRequest::endAudio() {
  {
    std::lock_guard lock(mutex_);
    // Buffers queued before this are still handed out, because next() looks at the queue before it
    // reports the end.
    ended_ = true;
  }
  changed_.notify_all();
}

SFSpeechAudioBufferRecognitionRequest::Next SFSpeechAudioBufferRecognitionRequest::next(
    const std::atomic<bool>& cancelled) {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return cancelled || !buffers_.empty() || ended_; });
  if (cancelled) return std::nullopt;
  if (buffers_.empty()) return std::shared_ptr<AVAudioPCMBuffer>();
  auto buffer = std::move(buffers_.front());
  buffers_.pop_front();
  return buffer;
}

// The cancelled flag is set outside the mutex. Taking the mutex once makes sure that a reader
// which found the flag unset is asleep before the notify; otherwise the wake could fall between
// its test and its sleep and be lost.
void SFSpeechAudioBufferRecognitionRequest::wakeReaders() {
  { std::lock_guard lock(mutex_); }
  changed_.notify_all();
}

void SFSpeechRecognitionTask::cancel() {
  state_->cancelled = true;
  state_->request->wakeReaders();
}

std::shared_ptr<SFSpeechRecognizer> SFSpeechRecognizer::make(const Locale& locale,
                                                             SpeechModel model) {
  if (locale.languageCode() != "en" || !model.isInstalled()) return nullptr;
  return std::make_shared<SFSpeechRecognizer>(locale, std::move(model));
}

void SFSpeechRecognizer::requestAuthorization(
    std::function<void(SFSpeechRecognizerAuthorizationStatus)> handler) {
  DispatchQueue::global(DispatchQoS::userInitiated).async([handler = std::move(handler)] {
    handler(SFSpeechRecognizerAuthorizationStatus::authorized);
  });
}

SFSpeechRecognizer::SFSpeechRecognizer(Locale locale, SpeechModel model)
    : locale_(std::move(locale)),
      model_(std::move(model)),
      worker_("SpeechRecognition", DispatchQoS::userInitiated),
      decoder_(std::make_shared<Decoder>()) {}

SFSpeechRecognizer::~SFSpeechRecognizer() = default;

std::shared_ptr<SFSpeechRecognitionTask> SFSpeechRecognizer::recognitionTask(
    std::shared_ptr<SFSpeechAudioBufferRecognitionRequest> request, ResultHandler handler) {
  auto state = std::make_shared<SFSpeechRecognitionTask::State>();
  state->request = std::move(request);
  // The job copies what it needs and does not capture `this`, so it reads no member of the
  // recogniser while it runs. `queue` is copied here too, so assigning another one counts for
  // later tasks.
  worker_.async(
      [state, handler = std::move(handler), decoder = decoder_, model = model_, delivery = queue] {
        recognize(*state, *decoder, model, [&](auto result, auto error) {
          delivery.async([state, handler, result = std::move(result), error = std::move(error)] {
            // Tested on the delivery queue, because a result may already be on its way when
            // cancel() is called.
            if (!state->cancelled) handler(result, error);
          });
        });
      });
  return std::make_shared<SFSpeechRecognitionTask>(state);
}

void SFSpeechRecognizer::recognize(SFSpeechRecognitionTask::State& state, Decoder& decoder,
                                   const SpeechModel& model, const Deliver& deliver) {
  std::string loaderError;
  if (!decoder.load(model, &loaderError)) {
    std::string message = "The speech model could not be loaded.";
    if (!loaderError.empty()) message += " The speech recognizer cannot be loaded: " + loaderError;
    deliver(std::nullopt, SFSpeechError{SFSpeechErrorCode::modelUnavailable, message});
    return;
  }
  SFSpeechAudioBufferRecognitionRequest& request = *state.request;
  ps_decoder_t* ps = decoder.decoder.get();
  // Loaded, as the decoder is.
  const PocketSphinx& sphinx = *pocketSphinx();
  // The decoder is reused by later tasks, so each way out of the loop below has to reach
  // endUtterance(); an utterance left open would make the next start fail.
  sphinx.startUtterance(ps);
  // Kept outside the loop: a new converter for each buffer would lose a frame at every seam.
  SampleConverter converter;
  std::string reported;
  bool heardSpeech = false;
  while (true) {
    auto next = request.next(state.cancelled);
    // The result has two levels: no value means cancelled, while a null buffer means the audio has
    // ended and a final answer is still due.
    if (!next) {
      sphinx.endUtterance(ps);
      return;
    }
    if (!*next) break;
    std::vector<std::int16_t> samples = converter.convert(**next);
    if (samples.empty()) continue;
    sphinx.processRaw(ps, samples.data(), samples.size(), FALSE, FALSE);
    // The speaker has paused after speaking: the utterance is complete.
    if (sphinx.inSpeech(ps)) {
      // Quiet before the first speech must not end the utterance: for quiet, speech, quiet the
      // first buffer goes on and the third one breaks.
      heardSpeech = true;
    } else if (heardSpeech) {
      break;
    }
    if (!request.shouldReportPartialResults) continue;
    const char* hypothesis = sphinx.hypothesis(ps, nullptr);
    if (hypothesis != nullptr && *hypothesis != '\0' && reported != hypothesis) {
      reported = hypothesis;
      deliver(SFSpeechRecognitionResult{{reported}, false}, std::nullopt);
    }
  }
  // Ending the utterance lets the decoder finish the frames it still holds, so the final
  // hypothesis is read after this and can differ from the last partial one.
  sphinx.endUtterance(ps);
  const char* hypothesis = sphinx.hypothesis(ps, nullptr);
  if (hypothesis == nullptr || *hypothesis == '\0') {
    deliver(std::nullopt, SFSpeechError{SFSpeechErrorCode::noSpeech, "No speech detected"});
  } else {
    deliver(SFSpeechRecognitionResult{{hypothesis}, true}, std::nullopt);
  }
}
