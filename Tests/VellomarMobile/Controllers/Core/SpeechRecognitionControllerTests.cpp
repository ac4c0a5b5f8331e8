/*
 * Runs dictation from synthesized speech to recognized text, and checks the sound level meter on
 * its own. In the dictation tests a WAV file stands in for the microphone, and the callbacks
 * arrive on the main run loop, which the test has to turn itself with runUntil or runUntilIdle.
 * Permission comes first: without an authorized status startTranscribing does nothing. The level
 * tests need no recognizer or speech: they pass buffers to calculateAudioLevel and call
 * updateMeters by hand to write the ring of eight samples.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Dispatch/RunLoop.h"
#include "Platform/Services/ALSACaptureInput.h"
#include "Platform/Services/WAVFileAudioInput.h"
#include "VellomarMobile/Controllers/SpeechRecognitionController.h"

namespace {

namespace fs = std::filesystem;
using Status = SFSpeechRecognizerAuthorizationStatus;

// Opens the microphone on the second try only.
class FlakyInput final : public AudioInput {
 public:
  // Wraps a working input, so once the first open has failed everything behaves like the real one.
  explicit FlakyInput(std::shared_ptr<AudioInput> input) : input_(std::move(input)) {}
  AVAudioFormat format() override { return input_->format(); }
  void open() override {
    // The count goes up even though the call throws, so the second open reaches the wrapped input.
    if (opens_++ == 0) throw AudioEngineError("The microphone is busy");
    input_->open();
  }
  std::optional<std::size_t> read(float* samples, std::size_t frames) override {
    return input_->read(samples, frames);
  }
  void close() override { input_->close(); }

 private:
  std::shared_ptr<AudioInput> input_;
  int opens_ = 0;
};

// Lets a test reach the level computations.
class MeteredController : public SpeechRecognitionController {
 public:
  using SpeechRecognitionController::calculateAudioLevel;
  using SpeechRecognitionController::scaledPower;
  using SpeechRecognitionController::SpeechRecognitionController;
  using SpeechRecognitionController::updateMeters;
};

class SpeechRecognitionControllerTest : public testing::Test {
 protected:
  void SetUp() override {
    // The main run loop is one object for the whole process, so it's reset before and after each
    // test to keep their work apart.
    RunLoop::main().reset();
    folder =
        fs::temp_directory_path() / ("vellomar-dictation-" + std::to_string(::getpid()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder);
  }
  void TearDown() override {
    RunLoop::main().reset();
    fs::remove_all(folder);
  }

  // The user says `words` and then pauses.
  fs::path spoken(const std::string& words) {
    // espeak-ng and sox must be installed. sox converts the speech to 16 kHz, mono, 16 bits, and
    // adds 0.2 seconds of silence before it and 1.5 after it; the silence at the end is the pause
    // that finishes a dictation. The words stand between single quotes in a shell command, so they
    // can't contain one.
    fs::path raw = folder / "raw.wav", recording = folder / "said.wav";
    EXPECT_EQ(std::system(
                  ("espeak-ng -v en-us -s 130 -w '" + raw.string() + "' '" + words + "'").c_str()),
              0);
    EXPECT_EQ(std::system(("sox '" + raw.string() + "' -r 16000 -c 1 -b 16 '" + recording.string() +
                           "' pad 0.2 1.5")
                              .c_str()),
              0);
    return recording;
  }

  // The grammar accepts just three words, in any order and number, which keeps the recognized text
  // predictable enough to compare exactly.
  static std::shared_ptr<SFSpeechRecognizer> greetingRecognizer() {
    SpeechModel model = SpeechModel::systemDefault();
    model.grammar =
        "#JSGF V1.0;\ngrammar greeting;\npublic <phrase> = (hello | world | goodbye)+;\n";
    return SFSpeechRecognizer::make(Locale("en_US"), model);
  }

  // The platform's permission dialog: answers `answer` on another thread.
  SpeechRecognitionController::AuthorizationRequest permission(Status answer) {
    // The request is counted when it's made, not when it's answered. The reply comes from a global
    // queue, so the controller has to bring it to the main queue itself.
    return [this, answer](std::function<void(Status)> reply) {
      ++permissionRequests;
      DispatchQueue::global().async([reply, answer] { reply(answer); });
    };
  }

  template <class Controller = SpeechRecognitionController>
  std::shared_ptr<Controller> makeController(std::shared_ptr<AVAudioEngine> engine,
                                             std::shared_ptr<SFSpeechRecognizer> recognizer,
                                             Status answer = Status::authorized) {
    return std::make_shared<Controller>(std::move(recognizer), std::move(engine),
                                        permission(answer));
  }

  // Turns the main run loop until the answer has arrived, after which the controller's status is
  // set and a test may start dictation.
  static void authorize(SpeechRecognitionController& controller) {
    bool answered = false;
    controller.authorizeIfNeeded([&](Status) { answered = true; });
    ASSERT_TRUE(RunLoop::main().runUntil([&] { return answered; }));
  }

  fs::path folder;
  std::atomic<int> permissionRequests = 0;
};

TEST_F(SpeechRecognitionControllerTest, DictatesSpokenWordsUntilTheSpeakerPauses) {
  auto engine =
      std::make_shared<AVAudioEngine>(std::make_shared<WAVFileAudioInput>(spoken("hello world")));
  auto controller = makeController(engine, greetingRecognizer());
  // A new controller has no samples at all; the eight zeros appear with an authorized start.
  EXPECT_TRUE(controller->soundSamples.get().empty());
  authorize(*controller);
  EXPECT_EQ(controller->status.get(), Status::authorized);

  std::vector<bool> transcribing;
  auto watch = controller->isTranscribing.publisher().sink(
      [&](bool value) { transcribing.push_back(value); });
  controller->startTranscribing();
  EXPECT_TRUE(controller->isTranscribing.get());
  EXPECT_EQ(controller->soundSamples.get(), std::vector<float>(8, 0.0f));

  // The capture covers the turning of the loop, since the message is printed when the recording's
  // pause ends the dictation.
  testing::internal::CaptureStdout();
  ASSERT_TRUE(RunLoop::main().runUntil([&] { return !controller->isTranscribing.get(); }, 30));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Finished transcribing!\n");
  EXPECT_EQ(controller->text.get(), "hello world");
  EXPECT_FALSE(controller->error.get().has_value());
  EXPECT_FALSE(engine->isRunning());
  // The end of a dictation sets the ring back to zeros, with no call from the test.
  EXPECT_EQ(controller->soundSamples.get(), std::vector<float>(8, 0.0f));
  EXPECT_EQ(transcribing.back(), false);

  // A new dictation keeps the old text until its first result.
  controller->startTranscribing();
  EXPECT_TRUE(controller->isTranscribing.get());
  EXPECT_EQ(controller->text.get(), "hello world");
  // The second dictation is still running, so it's stopped here before the engine goes away.
  controller->cancelIfNeeded();
  EXPECT_FALSE(engine->isRunning());
}

TEST_F(SpeechRecognitionControllerTest, AsksForPermissionOnlyUntilItIsGranted) {
  auto engine =
      std::make_shared<AVAudioEngine>(std::make_shared<ALSACaptureInput>("vellomar_none"));
  // Asking for permission needs neither a recognizer nor a microphone, so both are left unusable.
  auto denied = makeController(engine, nullptr, Status::denied);
  std::vector<Status> answers;
  denied->authorizeIfNeeded([&](Status status) { answers.push_back(status); });
  EXPECT_TRUE(answers.empty());  // the answer comes later, on the main queue
  ASSERT_TRUE(RunLoop::main().runUntil([&] { return !answers.empty(); }));
  EXPECT_EQ(answers, std::vector<Status>{Status::denied});
  EXPECT_EQ(denied->status.get(), Status::denied);

  auto granted = makeController(engine, nullptr);
  authorize(*granted);
  // One request from each of the two controllers.
  EXPECT_EQ(permissionRequests, 2);
  answers.clear();
  granted->authorizeIfNeeded([&](Status status) { answers.push_back(status); });
  // The run loop isn't turned between the call and this check, so a granted status must be
  // answered within the call itself.
  EXPECT_EQ(answers, std::vector<Status>{Status::authorized});  // at once, without asking
  EXPECT_EQ(permissionRequests, 2);

  // A controller released before the answer hears nothing more: the dialog
  // answers (here, once the controller is gone) and the main queue then
  // runs what the answer posted.
  std::function<void(Status)> dialog;
  // This dialog keeps the reply instead of answering, so the test can choose the moment.
  auto released = std::make_shared<SpeechRecognitionController>(
      nullptr, engine, [&](std::function<void(Status)> reply) { dialog = std::move(reply); });
  bool called = false;
  released->authorizeIfNeeded([&](Status) { called = true; });
  ASSERT_TRUE(dialog);
  // Drops the test's only reference. The reply still held in dialog must cope with a controller
  // that is gone and not pass the answer on.
  released.reset();
  dialog(Status::authorized);
  RunLoop::main().runUntilIdle();
  EXPECT_FALSE(called);
}

TEST_F(SpeechRecognitionControllerTest, DoesNotStartWithoutPermissionEvenIfGrantedBefore) {
  auto engine =
      std::make_shared<AVAudioEngine>(std::make_shared<WAVFileAudioInput>(spoken("hello")));
  auto controller = makeController(engine, greetingRecognizer());
  // The dialog would grant permission, but starting doesn't ask for it. Without authorizeIfNeeded
  // the start ends silently, before the samples are set up.
  controller->startTranscribing();
  EXPECT_FALSE(engine->isRunning());
  EXPECT_FALSE(controller->isTranscribing.get());
  EXPECT_TRUE(controller->soundSamples.get().empty());
}

TEST_F(SpeechRecognitionControllerTest, WithoutARecognizerSaysSoAndDoesNotStart) {
  auto engine =
      std::make_shared<AVAudioEngine>(std::make_shared<WAVFileAudioInput>(spoken("hello")));
  auto controller = makeController(engine, nullptr);
  authorize(*controller);
  testing::internal::CaptureStdout();
  controller->startTranscribing();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Speech recognizer not configured!\n");
  EXPECT_FALSE(engine->isRunning());
  EXPECT_FALSE(controller->isTranscribing.get());
  // The eight zeros are there although the start failed: the ring is set up before the recognizer
  // is checked.
  EXPECT_EQ(controller->soundSamples.get(), std::vector<float>(8, 0.0f));
}

TEST_F(SpeechRecognitionControllerTest, AMicrophoneThatCannotStartThrowsAndLeavesNoTap) {
  auto engine = std::make_shared<AVAudioEngine>(
      std::make_shared<FlakyInput>(std::make_shared<WAVFileAudioInput>(spoken("hello world"))));
  auto controller = makeController(engine, greetingRecognizer());
  authorize(*controller);
  EXPECT_THROW(controller->startTranscribing(), AudioEngineError);
  EXPECT_FALSE(controller->isTranscribing.get());
  RunLoop::main().runUntilIdle();
  // A failed start must not leave the timer behind that samples the level.
  EXPECT_EQ(RunLoop::main().scheduledTimerCount(), 0u);  // no level sampling

  // The next start works: the tap was removed.
  EXPECT_NO_THROW(controller->startTranscribing());
  EXPECT_TRUE(controller->isTranscribing.get());
  ASSERT_TRUE(
      RunLoop::main().runUntil([&] { return controller->text.get() == "hello world"; }, 30));
  controller->cancelIfNeeded();
}

TEST_F(SpeechRecognitionControllerTest, NoCaptureDeviceThrowsWithoutInstallingATap) {
  // The name must match no capture device on the machine, or the start wouldn't throw.
  auto engine =
      std::make_shared<AVAudioEngine>(std::make_shared<ALSACaptureInput>("vellomar_none"));
  auto controller = makeController(engine, greetingRecognizer());
  authorize(*controller);
  EXPECT_THROW(controller->startTranscribing(), AudioEngineError);
  EXPECT_FALSE(controller->isTranscribing.get());
  EXPECT_NO_THROW(engine->inputNode().removeTap(0));
}

TEST_F(SpeechRecognitionControllerTest, ResetClearsTheStateButOnlyCancellingStopsTheMicrophone) {
  auto engine =
      std::make_shared<AVAudioEngine>(std::make_shared<WAVFileAudioInput>(spoken("goodbye")));
  auto controller = makeController(engine, greetingRecognizer());
  authorize(*controller);
  controller->startTranscribing();
  ASSERT_TRUE(RunLoop::main().runUntil([&] { return controller->text.get().has_value(); }, 30));

  // Clears the text and the transcribing flag but leaves the engine running, so a caller who wants
  // the microphone off has to call cancelIfNeeded.
  controller->reset();
  EXPECT_FALSE(controller->isTranscribing.get());
  EXPECT_FALSE(controller->text.get().has_value());
  EXPECT_TRUE(engine->isRunning());

  controller->cancelIfNeeded();
  // Cancelling twice is allowed; the second call finds nothing to stop.
  controller->cancelIfNeeded();
  EXPECT_FALSE(engine->isRunning());
  EXPECT_EQ(controller->soundSamples.get(), std::vector<float>(8, 0.0f));
}

TEST(SpeechRecognitionControllerLevels, ScalesPowerFromMinus80DecibelsToFullScale) {
  MeteredController controller(nullptr, std::make_shared<AVAudioEngine>(), nullptr);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // From -80 to 0 decibels the level is (80 + power) / 80, so -20 gives 60 / 80 = 0.75. Below that
  // range it's 0, and from 1 decibel up it's 1. Between 0 and 1 the size of the power is
  // subtracted, so 0.5 gives 79.5 / 80 = 0.99375. Minus infinity, the power of pure silence, and
  // NaN both give 0.
  const std::vector<std::pair<float, float>> cases = {
      {-80.0f, 0.0f},   {-80.5f, 0.0f}, {-40.0f, 0.5f}, {-20.0f, 0.75f}, {0.0f, 1.0f},
      {0.5f, 0.99375f}, {1.0f, 1.0f},   {12.0f, 1.0f},  {-inf, 0.0f},    {nan, 0.0f}};
  for (auto [power, level] : cases) EXPECT_FLOAT_EQ(controller.scaledPower(power), level) << power;
}

TEST(SpeechRecognitionControllerLevels, MeasuresEachBufferAndRingsEightSamples) {
  MeteredController controller(nullptr, std::make_shared<AVAudioEngine>(), nullptr);
  // A new controller has an empty ring; cancelling sets up the eight zeros that updateMeters
  // writes into.
  controller.cancelIfNeeded();
  auto link = CADisplayLink::make(nullptr);
  // The samples alternate between +amplitude and -amplitude, so their root mean square is the
  // amplitude itself.
  auto buffer = [](float amplitude, std::uint32_t frames) {
    auto made = std::make_shared<AVAudioPCMBuffer>(AVAudioFormat{16000, 1}, 1024);
    made->setFrameLength(frames);
    for (std::uint32_t i = 0; i < frames; ++i)
      made->floatChannelData()[0][i] = i % 2 ? amplitude : -amplitude;
    return made;
  };
  // Amplitude 0.1 is 20 * log10(0.1) = -20 decibels, hence 0.75, and 0.01 is -40, hence 0.5. The
  // last buffer has room for samples but a length of zero, and must give 0 rather than NaN.
  const std::vector<std::pair<std::shared_ptr<AVAudioPCMBuffer>, float>> cases = {
      {buffer(0.1f, 1024), 0.75f},
      {buffer(0.01f, 1024), 0.5f},
      {buffer(1.0f, 1024), 1.0f},
      {buffer(0.0f, 1024), 0.0f},
      {buffer(0.5f, 0), 0.0f}};
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // calculateAudioLevel just keeps the level; updateMeters writes it to the next slot. One pair
    // of calls per case therefore puts case i in slot i.
    controller.calculateAudioLevel(*cases[i].first, AVAudioTime{});
    controller.updateMeters(*link);
    EXPECT_NEAR(controller.soundSamples.get()[i], cases[i].second, 1e-5) << i;
  }

  // A buffer without channels leaves the level as it was.
  controller.calculateAudioLevel(*buffer(0.1f, 1024), AVAudioTime{});
  // No updateMeters comes between the two buffers, so slot 5 shows which level survived: the 0.75
  // of the first.
  controller.calculateAudioLevel(AVAudioPCMBuffer(AVAudioFormat{}, 0), AVAudioTime{});
  controller.updateMeters(*link);
  EXPECT_NEAR(controller.soundSamples.get()[5], 0.75f, 1e-5);
}

TEST(SpeechRecognitionControllerLevels, TheRingIsWrittenInPlace) {
  MeteredController controller(nullptr, std::make_shared<AVAudioEngine>(), nullptr);
  controller.cancelIfNeeded();
  auto link = CADisplayLink::make(nullptr);
  // One measured buffer and one meter update, which moves the ring on by one slot.
  auto tick = [&](float amplitude) {
    AVAudioPCMBuffer buffer(AVAudioFormat{16000, 1}, 4);
    buffer.setFrameLength(4);
    for (int i = 0; i < 4; ++i) buffer.floatChannelData()[0][i] = amplitude;
    controller.calculateAudioLevel(buffer, AVAudioTime{});
    controller.updateMeters(*link);
  };
  // Levels L1 to L9: amplitudes 10^(-k/20) give k dB below full scale.
  std::vector<float> levels;
  for (int k = 1; k <= 9; ++k) {
    // Steps of 8 decibels: k = 1 is -8 decibels with level 72 / 80 = 0.9, and k = 9 is -72 with
    // level 0.1. Nine different levels make it clear which tick wrote which slot.
    tick(std::pow(10.0f, -8.0f * static_cast<float>(k) / 20.0f));
    levels.push_back((80.0f - 8.0f * static_cast<float>(k)) / 80.0f);
  }
  std::vector<float> ring = controller.soundSamples.get();
  ASSERT_EQ(ring.size(), 8u);
  // Ticks 1 to 8 fill slots 0 to 7 and the ninth wraps around to slot 0. The other slots keep
  // their values, so the samples aren't shifted and the oldest one isn't at the front.
  EXPECT_NEAR(ring[0], levels[8], 1e-5);
  for (int slot = 1; slot < 8; ++slot) EXPECT_NEAR(ring[slot], levels[slot], 1e-5) << slot;
  tick(1.0f);  // the tenth tick goes to slot 1
  EXPECT_FLOAT_EQ(controller.soundSamples.get()[1], 1.0f);

  controller.cancelIfNeeded();
  EXPECT_EQ(controller.soundSamples.get(), std::vector<float>(8, 0.0f));
}

}  // namespace
