/*
 * Runs speech recognition end to end: words are spoken into a WAV file by command line tools,
 * played through an audio engine into a request, and the recognised text comes back through a
 * result handler. Results are delivered on the main run loop, which a test turns only after the
 * audio has been handed over, so they wait there until runUntil. The handler writes them into a
 * shared delivery that the test polls and then checks. Most tests use a tiny grammar in place of
 * the default model's own, which leaves few words to confuse.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Dispatch/RunLoop.h"
#include "Platform/Services/AVAudioEngine.h"
#include "Platform/Services/SFSpeechRecognizer.h"
#include "Platform/Services/WAVFileAudioInput.h"
#include "Tests/Support/UnloadableLibraries.h"

namespace {

namespace fs = std::filesystem;

// Allows one or more of the four words in any order, so "hello world" fits. Words a test speaks
// and expects back must be listed here.
const char* const greetingGrammar =
    "#JSGF V1.0;\ngrammar greeting;\npublic <phrase> = (hello | world | goodbye | thanks)+;\n";

// Changes the grammar of a copy and keeps the installed acoustic model and the rest.
SpeechModel greetingModel() {
  SpeechModel model = SpeechModel::systemDefault();
  model.grammar = greetingGrammar;
  return model;
}

// What one recognition task has reported so far. Partial texts pile up in order, while a final
// text or an error marks the end.
struct Delivery {
  std::vector<std::string> partials;
  std::optional<std::string> final;
  std::optional<SFSpeechError> error;
  bool done() const { return final || error; }
};

class SpeechRecognizerTest : public testing::Test {
 protected:
  void SetUp() override {
    RunLoop::main().reset();
    folder =
        fs::temp_directory_path() / ("vellomar-speech-" + std::to_string(::getpid()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder);
  }
  void TearDown() override {
    RunLoop::main().reset();
    fs::remove_all(folder);
  }

  // Speaks `words` into a WAV file with espeak-ng (22.05 kHz); converted to
  // 16 kHz with sox when `at16kHz`, with `pause` seconds of silence after it.
  fs::path spoken(const std::string& words, bool at16kHz, double pause = 0) {
    fs::path raw = folder / "raw.wav";
    // The words are put between single quotes in a shell command, so they must not contain an
    // apostrophe themselves.
    std::string speak = "espeak-ng -v en-us -s 130 -w '" + raw.string() + "' '" + words + "'";
    EXPECT_EQ(std::system(speak.c_str()), 0);
    // Without conversion the pause is ignored, as the silence is added by sox below.
    if (!at16kHz) return raw;
    fs::path converted = folder / "16k.wav";
    // "pad 0 1.5" adds nothing in front and 1.5 seconds behind, which is 24000 frames at 16 kHz.
    std::string convert = "sox '" + raw.string() + "' -r 16000 -c 1 -b 16 '" + converted.string() +
                          "' pad 0 " + std::to_string(pause);
    EXPECT_EQ(std::system(convert.c_str()), 0);
    return converted;
  }

  // Plays the recording through an audio engine into the request, then ends
  // the request's audio. The main run loop does not turn meanwhile.
  static void play(const fs::path& recording, SFSpeechAudioBufferRecognitionRequest& request,
                   bool thenEndAudio = true) {
    auto input = std::make_shared<WAVFileAudioInput>(recording);
    AVAudioEngine engine(input);
    std::atomic<bool> ended = false;
    std::size_t total = 0;
    {
      // A second reader goes through the file beforehand to learn how many frames the tap must
      // see, because the tap is not told which buffer is the last. The sample buffer has room for
      // 4096 frames of up to two channels.
      WAVFileAudioInput counter(recording);
      counter.open();
      std::vector<float> samples(4096 * 2);
      while (auto got = counter.read(samples.data(), 4096)) total += *got;
    }
    std::atomic<std::size_t> delivered = 0;
    engine.inputNode().installTap(
        0, 1024, engine.inputNode().outputFormat(0),
        [&](const std::shared_ptr<AVAudioPCMBuffer>& buffer, AVAudioTime) {
          request.append(buffer);
          delivered += buffer->frameLength();
          // The tap gets each frame once, so the running sum meets the total exactly with the last
          // buffer.
          if (delivered == total) ended = true;
        });
    engine.start();
    // Waits without turning the main run loop, so results stay queued there
    // (up to ten seconds).
    for (int i = 0; i < 2000 && !ended; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // The engine is stopped before the request is ended, so that no buffer is appended after the
    // end. It also has to stop before the locals that the tap captures by reference go away.
    engine.stop();
    if (thenEndAudio) request.endAudio();
  }

  // The handler shares the delivery, so a result that comes after a test
  // has given up waiting lands in memory that is still there.
  static SFSpeechRecognizer::ResultHandler recorder(const std::shared_ptr<Delivery>& delivery) {
    // Result and error are looked at separately, and each result goes to one place only: a final
    // text is never listed among the partials.
    return [delivery](const std::optional<SFSpeechRecognitionResult>& result,
                      const std::optional<SFSpeechError>& error) {
      if (error) delivery->error = error;
      if (result && result->isFinal) delivery->final = result->bestTranscription.formattedString;
      if (result && !result->isFinal)
        delivery->partials.push_back(result->bestTranscription.formattedString);
    };
  }

  fs::path folder;
};

TEST_F(SpeechRecognizerTest, OffersRecognitionOnlyForEnglishWithAnInstalledModel) {
  // Both ways of writing a locale, with an underscore or a hyphen, have to be understood, and so
  // does a region other than the US.
  EXPECT_NE(SFSpeechRecognizer::make(Locale("en_US")), nullptr);
  EXPECT_NE(SFSpeechRecognizer::make(Locale("en-AU")), nullptr);
  EXPECT_EQ(SFSpeechRecognizer::make(Locale("de_DE")), nullptr);

  SpeechModel missing = SpeechModel::systemDefault();
  // Points into the test's own fresh folder, where nothing has been put, so the model is sure to
  // be missing.
  missing.acousticModel = (folder / "no-model").string();
  EXPECT_FALSE(missing.isInstalled());
  EXPECT_EQ(SFSpeechRecognizer::make(Locale("en_US"), missing), nullptr);
}

TEST_F(SpeechRecognizerTest, AuthorizationIsGrantedOnAnotherThread) {
  std::atomic<bool> answered = false;
  // Starts as true, so the check at the end passes only if the handler has really changed it.
  std::atomic<bool> onMain = true;
  SFSpeechRecognizer::requestAuthorization([&](SFSpeechRecognizerAuthorizationStatus status) {
    onMain = DispatchQueue::isMainThread();
    EXPECT_EQ(status, SFSpeechRecognizerAuthorizationStatus::authorized);
    // Set last, because the test moves on as soon as it sees this, and the locals captured by
    // reference end with it.
    answered = true;
  });
  ASSERT_TRUE(RunLoop::main().runUntil([&] { return answered.load(); }));
  EXPECT_FALSE(onMain);
}

class SpokenWords : public SpeechRecognizerTest, public testing::WithParamInterface<bool> {};

TEST_P(SpokenWords, TurnsSpokenWordsIntoPartialResultsAndThenTheFinalText) {
  auto recognizer = SFSpeechRecognizer::make(Locale("en_US"), greetingModel());
  ASSERT_NE(recognizer, nullptr);
  auto request = std::make_shared<SFSpeechAudioBufferRecognitionRequest>();
  auto delivery = std::make_shared<Delivery>();
  auto task = recognizer->recognitionTask(request, recorder(delivery));

  play(spoken("hello world", GetParam()), *request);

  ASSERT_TRUE(RunLoop::main().runUntil([&] { return delivery->done(); }, 30));
  EXPECT_FALSE(delivery->error.has_value());
  EXPECT_EQ(delivery->final, "hello world");
  ASSERT_FALSE(delivery->partials.empty());
  // The last partial already shows the whole phrase, so the final text brings no surprise to
  // someone who watched the partials.
  EXPECT_EQ(delivery->partials.back(), "hello world");
}

INSTANTIATE_TEST_SUITE_P(SampleRates, SpokenWords, testing::Values(true, false),
                         [](const auto& info) { return info.param ? "At16kHz" : "At22kHz"; });

TEST_F(SpeechRecognizerTest, APauseAfterSpeakingCompletesTheUtterance) {
  auto recognizer = SFSpeechRecognizer::make(Locale("en_US"), greetingModel());
  auto request = std::make_shared<SFSpeechAudioBufferRecognitionRequest>();
  auto delivery = std::make_shared<Delivery>();
  auto task = recognizer->recognitionTask(request, recorder(delivery));
  // The request's audio is deliberately not ended, so the final text can come only from the
  // silence after the word being taken as the end of the utterance.
  play(spoken("thanks", true, 1.5), *request, false);

  ASSERT_TRUE(RunLoop::main().runUntil([&] { return delivery->done(); }, 30));
  EXPECT_EQ(delivery->final, "thanks");
}

TEST_F(SpeechRecognizerTest, WithoutPartialResultsOnlyTheFinalTextArrives) {
  auto recognizer = SFSpeechRecognizer::make(Locale("en_US"), greetingModel());
  auto request = std::make_shared<SFSpeechAudioBufferRecognitionRequest>();
  // Turned off before the task is created. The handler would still record partials, so the empty
  // list below shows that none were sent.
  request->shouldReportPartialResults = false;
  auto delivery = std::make_shared<Delivery>();
  auto task = recognizer->recognitionTask(request, recorder(delivery));
  play(spoken("goodbye", true), *request);

  ASSERT_TRUE(RunLoop::main().runUntil([&] { return delivery->done(); }, 30));
  EXPECT_TRUE(delivery->partials.empty());
  EXPECT_EQ(delivery->final, "goodbye");
}

TEST_F(SpeechRecognizerTest, AudioWithoutSpeechEndsWithTheNoSpeechError) {
  auto recognizer = SFSpeechRecognizer::make(Locale("en_US"), greetingModel());
  auto request = std::make_shared<SFSpeechAudioBufferRecognitionRequest>();
  auto delivery = std::make_shared<Delivery>();
  auto task = recognizer->recognitionTask(request, recorder(delivery));
  // 1600 frames at 16 kHz are a tenth of a second. The number given here is the capacity; how many
  // frames count as filled is set separately on the next line.
  auto silence = std::make_shared<AVAudioPCMBuffer>(AVAudioFormat{16000, 1}, 1600);
  silence->setFrameLength(1600);
  request->append(silence);
  request->endAudio();

  ASSERT_TRUE(RunLoop::main().runUntil([&] { return delivery->done(); }, 30));
  ASSERT_TRUE(delivery->error.has_value());
  EXPECT_EQ(delivery->error->code, SFSpeechErrorCode::noSpeech);
  // Error and final text exclude each other: audio without speech does not end in an empty final
  // text.
  EXPECT_FALSE(delivery->final.has_value());
}

TEST_F(SpeechRecognizerTest, ACancelledTaskDeliversNothingMore) {
  auto recognizer = SFSpeechRecognizer::make(Locale("en_US"), greetingModel());
  auto request = std::make_shared<SFSpeechAudioBufferRecognitionRequest>();
  auto delivery = std::make_shared<Delivery>();
  auto task = recognizer->recognitionTask(request, recorder(delivery));
  play(spoken("hello world", true), *request);
  // By now all the audio has been played and the main run loop has not turned, so results may
  // already be queued there. Cancelling must hold those back as well as later ones.
  task->cancel();
  EXPECT_TRUE(task->isCancelled());

  // A second task on the same recogniser runs once the first has stopped.
  auto nextRequest = std::make_shared<SFSpeechAudioBufferRecognitionRequest>();
  auto next = std::make_shared<Delivery>();
  auto nextTask = recognizer->recognitionTask(nextRequest, recorder(next));
  nextRequest->endAudio();
  ASSERT_TRUE(RunLoop::main().runUntil([&] { return next->done(); }, 30));
  // Runs whatever is still queued, so that a late result of the cancelled task would be recorded
  // before the checks below.
  RunLoop::main().runUntilIdle();

  EXPECT_TRUE(delivery->partials.empty());
  EXPECT_FALSE(delivery->done());
}

TEST_F(SpeechRecognizerTest, AGrammarThatDoesNotLoadEndsTheTaskWithAnError) {
  SpeechModel broken = SpeechModel::systemDefault();
  // The recogniser is still created with this text; the grammar is found to be bad only when the
  // task runs, and the error arrives through the handler.
  broken.grammar = "this is not a grammar";
  auto recognizer = SFSpeechRecognizer::make(Locale("en_US"), broken);
  auto request = std::make_shared<SFSpeechAudioBufferRecognitionRequest>();
  auto delivery = std::make_shared<Delivery>();
  auto task = recognizer->recognitionTask(request, recorder(delivery));

  ASSERT_TRUE(RunLoop::main().runUntil([&] { return delivery->done(); }, 30));
  ASSERT_TRUE(delivery->error.has_value());
  EXPECT_EQ(delivery->error->code, SFSpeechErrorCode::modelUnavailable);
}

// With a pocketsphinx that cannot be loaded, the task's error tells the
// loader's reason, naming the file it could not load.
TEST_F(SpeechRecognizerTest, ARecognizerThatCannotLoadSaysTheLoadersReason) {
  const testsupport::UnloadableLibraries libraries({"libpocketsphinx.so.3"});
  // The path under which the loader meets the unloadable file, looked for in the error message
  // further down.
  const std::string standIn = libraries.path("libpocketsphinx.so.3");
  // The body runs in a child process, so the failed load cannot affect the other tests. The child
  // exits with 0 only when the task finished with modelUnavailable and the message contains the
  // path; it prints the message to stderr first, which helps when the check fails.
  EXPECT_EXIT(
      {
        auto recognizer = SFSpeechRecognizer::make(Locale("en_US"), SpeechModel::systemDefault());
        auto request = std::make_shared<SFSpeechAudioBufferRecognitionRequest>();
        auto delivery = std::make_shared<Delivery>();
        auto task = recognizer->recognitionTask(request, recorder(delivery));
        request->endAudio();
        const bool done = RunLoop::main().runUntil([&] { return delivery->done(); }, 30);
        const std::string message = delivery->error ? delivery->error->localizedDescription : "";
        std::fprintf(stderr, "%s\n", message.c_str());
        std::exit(done && delivery->error &&
                          delivery->error->code == SFSpeechErrorCode::modelUnavailable &&
                          message.find(standIn) != std::string::npos
                      ? 0
                      : 1);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
