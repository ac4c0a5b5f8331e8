#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Reactive/Published.h"
#include "Platform/Services/AVAudioEngine.h"
#include "Platform/Services/CADisplayLink.h"
#include "Platform/Services/SFSpeechRecognizer.h"

// Dictation: asks for permission to recognise speech, captures the
// microphone through a tap on an audio engine, feeds the audio to the
// on-device recogniser and publishes the growing transcription. While it
// runs it also publishes a ring of eight audio levels (0 to 1), one slot
// refreshed per display frame, for the level meter.
//
// Create it with std::make_shared: its callbacks hold it weakly.
class SpeechRecognitionController
    : public ObservableObject,
      public std::enable_shared_from_this<SpeechRecognitionController> {
 public:
  using AuthorizationStatus = SFSpeechRecognizerAuthorizationStatus;
  // Asks the platform for permission and answers once, on any thread.
  using AuthorizationRequest = std::function<void(std::function<void(AuthorizationStatus)>)>;

  static constexpr std::int64_t numberOfSamples = 8;

  // The recogniser of the device's current locale (none when it has no
  // model), the default capture device and the platform's permission.
  SpeechRecognitionController();
  SpeechRecognitionController(std::shared_ptr<SFSpeechRecognizer> speechRecognizer,
                              std::shared_ptr<AVAudioEngine> audioEngine,
                              AuthorizationRequest requestAuthorization);
  ~SpeechRecognitionController() override;

  SpeechRecognitionController(const SpeechRecognitionController&) = delete;
  SpeechRecognitionController& operator=(const SpeechRecognitionController&) = delete;

  // The last answer to the permission request; not determined at every launch.
  Published<AuthorizationStatus> status{this, AuthorizationStatus::notDetermined};
  Published<bool> isTranscribing{this, false};
  // Empty until the first stop or start, then always eight values.
  Published<std::vector<float>> soundSamples{this, {}};
  // The transcription of the current or latest dictation.
  Published<std::optional<std::string>> text{this, std::nullopt};
  Published<std::optional<SFSpeechError>> error{this, std::nullopt};

  // Clears the published state of the latest dictation; stops nothing.
  virtual void reset();
  // Calls the completion at once when authorised; otherwise asks the
  // platform and, unless this controller is gone by then, stores the answer
  // and passes it on, on the main queue.
  virtual void authorizeIfNeeded(std::function<void(AuthorizationStatus)> completion = nullptr);
  // Starts dictation when authorised, ending a running one first. Throws
  // AudioEngineError when the microphone cannot be tapped or started.
  virtual void startTranscribing();
  // Stops dictation if it runs and puts the level ring back to zeros.
  virtual void cancelIfNeeded();

 protected:
  // The level of one captured buffer, on the capture thread.
  virtual void calculateAudioLevel(const AVAudioPCMBuffer& buffer, AVAudioTime when);
  // A power in decibels below full scale as a level from 0 (-80 dB or less)
  // to 1 (0 dB or more).
  virtual float scaledPower(float power) const;
  // One display frame: the latest level goes into the next slot of the ring.
  virtual void updateMeters(CADisplayLink& displayLink);

 private:
  void handleRecognition(const std::optional<SFSpeechRecognitionResult>& result,
                         const std::optional<SFSpeechError>& recognitionError);

  std::shared_ptr<SFSpeechRecognizer> speechRecognizer_;
  std::shared_ptr<SFSpeechAudioBufferRecognitionRequest> speechRecognitionRequest_;
  std::shared_ptr<SFSpeechRecognitionTask> speechRecognitionTask_;
  std::shared_ptr<AVAudioEngine> audioEngine_;
  AuthorizationRequest requestAuthorization_;
  std::shared_ptr<CADisplayLink> displayLink_;
  // Written by the capture thread, read by the display frames.
  std::atomic<float> level_ = 0;
  std::int64_t currentSample_ = 0;
};
