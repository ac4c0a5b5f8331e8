#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>

#include "Platform/Dispatch/DispatchQueue.h"
#include "Platform/Foundation/Locale.h"
#include "Platform/Services/AVAudioPCMBuffer.h"

// Whether the user allows speech recognition.
enum class SFSpeechRecognizerAuthorizationStatus {
  notDetermined = 0,
  denied = 1,
  restricted = 2,
  authorized = 3,
};

// What kind of speech a request carries.
enum class SFSpeechRecognitionTaskHint {
  unspecified = 0,
  dictation = 1,
  search = 2,
  confirmation = 3
};

// The files of an on-device speech model (pocketsphinx): acoustic model
// folder, language model and pronunciation dictionary, or a JSGF grammar in
// place of the language model.
struct SpeechModel {
  std::string acousticModel;
  std::string languageModel;
  std::string dictionary;
  // JSGF text: when set, only sentences of this grammar are recognised.
  std::optional<std::string> grammar;

  // Debian's US English model (package pocketsphinx-en-us).
  static SpeechModel systemDefault();
  // Whether the model's files are present.
  bool isInstalled() const;
};

struct SFTranscription {
  std::string formattedString;
};

struct SFSpeechRecognitionResult {
  SFTranscription bestTranscription;
  bool isFinal = false;
};

enum class SFSpeechErrorCode { modelUnavailable = 1, noSpeech = 1110 };

struct SFSpeechError {
  SFSpeechErrorCode code = SFSpeechErrorCode::noSpeech;
  std::string localizedDescription;

  friend bool operator==(const SFSpeechError&, const SFSpeechError&) = default;
};

// Audio to recognise, appended buffer by buffer (from any thread) until
// `endAudio()`.
class SFSpeechAudioBufferRecognitionRequest {
 public:
  bool shouldReportPartialResults = true;
  SFSpeechRecognitionTaskHint taskHint = SFSpeechRecognitionTaskHint::unspecified;
  bool requiresOnDeviceRecognition = false;

  void append(std::shared_ptr<AVAudioPCMBuffer> buffer);
  // No more audio follows; a buffer appended later is ignored.
  void endAudio();

  // Internal, for the recognition task: the next buffer, or the end of the audio
  // (null) once the request has ended and every buffer was taken. Returns
  // nothing while the task is being cancelled.
  using Next = std::optional<std::shared_ptr<AVAudioPCMBuffer>>;
  Next next(const std::atomic<bool>& cancelled);
  void wakeReaders();

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::shared_ptr<AVAudioPCMBuffer>> buffers_;
  bool ended_ = false;
};

// One running recognition. Results are delivered to its handler on the
// recogniser's queue; nothing is delivered after `cancel()`.
class SFSpeechRecognitionTask {
 public:
  void cancel();
  bool isCancelled() const { return state_->cancelled; }

  // Internal: what the task shares with the recogniser's worker.
  struct State {
    std::atomic<bool> cancelled = false;
    std::shared_ptr<SFSpeechAudioBufferRecognitionRequest> request;
  };
  explicit SFSpeechRecognitionTask(std::shared_ptr<State> state) : state_(std::move(state)) {}

 private:
  std::shared_ptr<State> state_;
};

// Recognises speech on the device with pocketsphinx. The model is loaded on
// the recogniser's worker queue when the first task starts.
class SFSpeechRecognizer {
 public:
  using ResultHandler = std::function<void(const std::optional<SFSpeechRecognitionResult>& result,
                                           const std::optional<SFSpeechError>& error)>;

  // A recogniser for the locale's language, or none when there is no model
  // for that language or the model is not installed. Only English is offered.
  static std::shared_ptr<SFSpeechRecognizer> make(const Locale& locale,
                                                  SpeechModel model = SpeechModel::systemDefault());

  // Asks whether recognition may be used and answers on another thread.
  // Recognition never leaves the device, so the answer is authorized.
  static void requestAuthorization(
      std::function<void(SFSpeechRecognizerAuthorizationStatus)> handler);

  bool supportsOnDeviceRecognition() const { return true; }

  // Where results are delivered; the main queue unless changed.
  DispatchQueue queue = DispatchQueue::main();

  // Starts recognising the request's audio. Partial results (when the
  // request asks for them) follow every change of the best hypothesis. When
  // the speaker pauses after speaking, or when the audio ends, one final
  // result follows, or the error noSpeech when nothing was recognised; audio
  // after that is not listened to.
  std::shared_ptr<SFSpeechRecognitionTask> recognitionTask(
      std::shared_ptr<SFSpeechAudioBufferRecognitionRequest> request, ResultHandler handler);

  SFSpeechRecognizer(Locale locale, SpeechModel model);
  ~SFSpeechRecognizer();

  const Locale& locale() const { return locale_; }

 private:
  struct Decoder;
  using Deliver =
      std::function<void(std::optional<SFSpeechRecognitionResult>, std::optional<SFSpeechError>)>;
  // Decodes one request on the worker queue until it ends or is cancelled.
  static void recognize(SFSpeechRecognitionTask::State& state, Decoder& decoder,
                        const SpeechModel& model, const Deliver& deliver);

  Locale locale_;
  SpeechModel model_;
  DispatchQueue worker_;
  std::shared_ptr<Decoder> decoder_;  // used on worker_ only
};
