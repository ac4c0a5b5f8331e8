/*
 * Runs one dictation at a time: microphone buffers reach the recogniser through a tap on the
 * engine's input, and its answers come back through handleRecognition into the published text and
 * error. authorizeIfNeeded has to store an authorised status first, since startTranscribing
 * returns silently without one. The same tap measures loudness into an atomic level, which a
 * display link copies into the published ring. cancelIfNeeded is the shared teardown, used before
 * a new start and after a final result or an error.
 */
#include "VellomarMobile/Controllers/SpeechRecognitionController.h"

#include <cmath>
#include <iostream>

#include "Platform/Dispatch/DispatchQueue.h"
#include "Platform/Dispatch/RunLoop.h"
#include "Platform/Foundation/Locale.h"

namespace {

// The quietest power the meter shows, in decibels; it is also the span scaledPower divides by.
constexpr float minimumLevel = -80.0f;

}  // namespace

SpeechRecognitionController::SpeechRecognitionController()
    : SpeechRecognitionController(SFSpeechRecognizer::make(Locale::current()),
                                  std::make_shared<AVAudioEngine>(),
                                  SFSpeechRecognizer::requestAuthorization) {}

SpeechRecognitionController::SpeechRecognitionController(
    std::shared_ptr<SFSpeechRecognizer> speechRecognizer,
    std::shared_ptr<AVAudioEngine> audioEngine, AuthorizationRequest requestAuthorization)
    : speechRecognizer_(std::move(speechRecognizer)),
      audioEngine_(std::move(audioEngine)),
      requestAuthorization_(std::move(requestAuthorization)) {}

// Repeats the steps of cancelIfNeeded without its writes to the published values, which have no
// place in an object being destroyed. A callback that still arrives finds its weak reference
// expired and does nothing.
SpeechRecognitionController::~SpeechRecognitionController() {
  if (speechRecognitionRequest_) speechRecognitionRequest_->endAudio();
  if (speechRecognitionTask_) speechRecognitionTask_->cancel();
  if (audioEngine_->isRunning()) {
    audioEngine_->stop();
    audioEngine_->inputNode().removeTap(0);
  }
  if (displayLink_) displayLink_->invalidate();
}

void SpeechRecognitionController::reset() {
  isTranscribing = false;
  error = std::nullopt;
  text = std::nullopt;
}

void SpeechRecognitionController::authorizeIfNeeded(
    std::function<void(AuthorizationStatus)> completion) {
  if (status.get() == AuthorizationStatus::authorized) {
    if (completion) completion(status.get());
    return;
  }
  std::weak_ptr<SpeechRecognitionController> weakSelf = weak_from_this();
  requestAuthorization_([weakSelf, completion = std::move(completion)](AuthorizationStatus answer) {
    // The answer may come on any thread, so status is written after a hop to the main queue.
    // Refusals reach the completion too, so it has to look at the status it is given.
    DispatchQueue::main().async([weakSelf, completion, answer] {
      auto self = weakSelf.lock();
      if (!self) return;
      self->status = answer;
      if (completion) completion(answer);
    });
  });
}

void SpeechRecognitionController::startTranscribing() {
  if (status.get() != AuthorizationStatus::authorized) return;
  // Must come before the new tap: an input bus takes one tap at a time.
  cancelIfNeeded();

  auto request = std::make_shared<SFSpeechAudioBufferRecognitionRequest>();
  request->shouldReportPartialResults = true;
  request->taskHint = SFSpeechRecognitionTaskHint::dictation;
  speechRecognitionRequest_ = request;

  if (!speechRecognizer_) {
    std::cout << "Speech recognizer not configured!" << std::endl;
    return;
  }
  if (speechRecognizer_->supportsOnDeviceRecognition()) {
    request->requiresOnDeviceRecognition = true;
  } else {
    std::cout << "On device recognition not supported!" << std::endl;
  }

  // The callbacks hold the controller weakly because it owns the task, engine and display link
  // that keep them; strong captures would form a cycle.
  std::weak_ptr<SpeechRecognitionController> weakSelf = weak_from_this();
  speechRecognitionTask_ = speechRecognizer_->recognitionTask(
      request, [weakSelf](const std::optional<SFSpeechRecognitionResult>& result,
                          const std::optional<SFSpeechError>& recognitionError) {
        if (auto self = weakSelf.lock()) self->handleRecognition(result, recognitionError);
      });

  AVAudioInputNode& inputNode = audioEngine_->inputNode();
  AVAudioFormat recordingFormat = inputNode.outputFormat(0);
  // The block keeps its own reference to the request, so the capture thread does not read
  // speechRecognitionRequest_, which cancelIfNeeded may reset meanwhile.
  inputNode.installTap(
      0, 1024, recordingFormat,
      [weakSelf, request](const std::shared_ptr<AVAudioPCMBuffer>& buffer, AVAudioTime when) {
        auto self = weakSelf.lock();
        if (!self) return;
        request->append(buffer);
        self->calculateAudioLevel(*buffer, when);
      });

  audioEngine_->prepare();
  try {
    audioEngine_->start();
  } catch (const AudioEngineError&) {
    // cancelIfNeeded removes the tap only from a running engine, so after a failed start it has to
    // go here, or the next start would install a second one.
    inputNode.removeTap(0);
    throw;
  }
  isTranscribing = audioEngine_->isRunning();

  displayLink_ = CADisplayLink::make([weakSelf](CADisplayLink& link) {
    if (auto self = weakSelf.lock()) self->updateMeters(link);
  });
  displayLink_->addToRunLoop(RunLoop::main());
}

void SpeechRecognitionController::handleRecognition(
    const std::optional<SFSpeechRecognitionResult>& result,
    const std::optional<SFSpeechError>& recognitionError) {
  bool isFinished = false;
  if (result) {
    text = result->bestTranscription.formattedString;
    isFinished = result->isFinal;
  }
  // An error ends the dictation like a final result does, but the text published so far stays.
  if (recognitionError) {
    std::cout << "Error: " << recognitionError->localizedDescription << std::endl;
    error = recognitionError;
    isFinished = true;
  }
  if (isFinished) {
    std::cout << "Finished transcribing!" << std::endl;
    cancelIfNeeded();
  }
}

// Takes the root mean square of the first channel and turns it into decibels. With a stride of 1
// and samples all at 0.1, the mean is 0.01, the root 0.1 and the power -20 dB, which scaledPower
// maps to (80 - 20) / 80 = 0.75.
void SpeechRecognitionController::calculateAudioLevel(const AVAudioPCMBuffer& buffer, AVAudioTime) {
  const float* const* channelData = buffer.floatChannelData();
  if (channelData == nullptr) return;
  const float* samples = channelData[0];
  const std::size_t frameLength = buffer.frameLength();
  const std::size_t stride = buffer.stride();
  float sumOfSquares = 0;
  for (std::size_t frame = 0; frame < frameLength; frame += stride) {
    sumOfSquares += samples[frame] * samples[frame];
  }
  float mean = sumOfSquares / static_cast<float>(frameLength);
  float power = 20.0f * std::log10(std::sqrt(mean));
  // Relaxed order is enough: the display frames need just this one number and no other data
  // written with it.
  level_.store(scaledPower(power), std::memory_order_relaxed);
}

float SpeechRecognitionController::scaledPower(float power) const {
  // Silence gives log10(0), minus infinity, and an empty buffer gives 0 / 0, not a number; both
  // read as level 0.
  if (!std::isfinite(power)) return 0;
  if (power < minimumLevel) return 0;
  if (power >= 1) return 1;
  return (std::fabs(minimumLevel) - std::fabs(power)) / std::fabs(minimumLevel);
}

void SpeechRecognitionController::updateMeters(CADisplayLink&) {
  soundSamples.modify([&](std::vector<float>& samples) {
    if (samples.size() != static_cast<std::size_t>(numberOfSamples)) {
      samples.assign(numberOfSamples, 0.0f);
    }
    samples[static_cast<std::size_t>(currentSample_)] = level_.load(std::memory_order_relaxed);
  });
  // Wraps from slot 7 to slot 0, so the newest level replaces the oldest and the vector's order is
  // not the order in time.
  currentSample_ = (currentSample_ + 1) % numberOfSamples;
}

// Each step checks for its own object, so calling this with nothing running merely publishes a
// zeroed ring. Text and error are kept for whoever shows the finished dictation.
void SpeechRecognitionController::cancelIfNeeded() {
  if (speechRecognitionRequest_) {
    speechRecognitionRequest_->endAudio();
    speechRecognitionRequest_.reset();
  }
  if (speechRecognitionTask_) {
    speechRecognitionTask_->cancel();
    speechRecognitionTask_.reset();
  }
  if (audioEngine_->isRunning()) {
    audioEngine_->stop();
    audioEngine_->inputNode().removeTap(0);
  }
  if (displayLink_) {
    displayLink_->invalidate();
    displayLink_.reset();
  }
  soundSamples = std::vector<float>(numberOfSamples, 0.0f);
  currentSample_ = 0;
  isTranscribing = audioEngine_->isRunning();
}
