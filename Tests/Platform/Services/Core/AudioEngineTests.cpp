/*
 * The tests write small WAV recordings into a folder of their own and check what comes back
 * through a file input or through an engine with a tap. Samples start as 16-bit integers or raw
 * float bytes, become file bytes through the helpers, and are read back as interleaved floats.
 * With an engine the order matters: a tap is installed with the input node's own format, then the
 * engine is started, and buffers arrive on a capture thread while the test turns the main run
 * loop. State shared with a tap is therefore guarded by a mutex or atomic.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

#include "Platform/Services/ALSACaptureInput.h"
#include "Platform/Services/AVAudioEngine.h"
#include "Platform/Services/WAVFileAudioInput.h"
#include "Tests/Support/TestSupport.h"

namespace {

namespace fs = std::filesystem;

// Writes the low `bytes` bytes of the value, least significant first, which is the byte order of
// RIFF files. For 22050 (0x5622) in four bytes that gives 22 56 00 00; with two bytes the upper
// half of the value is dropped.
void putLittle(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Writes a WAV file whose data chunk holds `data` in the given encoding
// (1: 16-bit integers, 3: 32-bit floats), with an extra chunk before it as
// real recorders write.
fs::path writeWAV(const fs::path& path, std::uint16_t encoding, std::uint16_t channels,
                  std::uint32_t rate, const std::vector<char>& data) {
  // Every encoding other than 1 is written as 32 bits wide, so `data` must already hold samples of
  // that width.
  std::uint16_t bits = encoding == 1 ? 16 : 32;
  std::ofstream out(path, std::ios::binary);
  out.write("RIFF", 4);
  // The RIFF size counts everything after itself: 4 for "WAVE", 24 for the format chunk with its
  // header, 12 for the padded LIST chunk, 8 for the data header, then the samples. Eight bytes of
  // samples give 56. Changing any chunk below means changing this sum.
  putLittle(out, static_cast<std::uint32_t>(4 + 24 + 12 + 8 + data.size()), 4);
  out.write("WAVEfmt ", 8);
  putLittle(out, 16, 4);
  putLittle(out, encoding, 2);
  putLittle(out, channels, 2);
  putLittle(out, rate, 4);
  // Bytes per second, then bytes per frame: 16-bit stereo at 22050 gives 88200 and 4.
  putLittle(out, rate * channels * bits / 8, 4);
  putLittle(out, channels * bits / 8, 2);
  putLittle(out, bits, 2);
  out.write("LIST", 4);
  // The declared size is 3 although four bytes follow, because RIFF leaves the pad byte out of a
  // chunk's size. A reader that skips exactly 3 bytes would look for the data chunk one byte too
  // early.
  putLittle(out, 3, 4);
  out.write("abc\0", 4);  // odd size, padded to even
  out.write("data", 4);
  putLittle(out, static_cast<std::uint32_t>(data.size()), 4);
  out.write(data.data(), static_cast<std::streamsize>(data.size()));
  return path;
}

// Splits each sample into low and high byte, so the result does not depend on the host's byte
// order. The masks also hold for negative samples: -32768 becomes 00 80.
std::vector<char> int16Samples(const std::vector<std::int16_t>& samples) {
  std::vector<char> bytes;
  for (std::int16_t s : samples) {
    bytes.push_back(static_cast<char>(s & 0xFF));
    bytes.push_back(static_cast<char>((s >> 8) & 0xFF));
  }
  return bytes;
}

class AudioTest : public testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name together keep apart tests that run at the same time in separate
    // processes.
    folder =
        fs::temp_directory_path() / ("vellomar-audio-" + std::to_string(::getpid()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  fs::path folder;
};

TEST_F(AudioTest, ReadsIntegerAndFloatRecordingsAsInterleavedFloats) {
  // Four samples in two channels make two frames.
  auto stereo =
      writeWAV(folder / "stereo.wav", 1, 2, 22050, int16Samples({16384, -32768, 0, 32767}));
  WAVFileAudioInput integers(stereo);
  EXPECT_EQ(integers.format(), (AVAudioFormat{22050, 2}));
  integers.open();
  float samples[8] = {};
  // The count is in frames, not samples: four frames are asked for, which fill up to eight floats
  // in stereo, and the two that exist are returned.
  ASSERT_EQ(integers.read(samples, 4), std::optional<std::size_t>(2));
  EXPECT_FLOAT_EQ(samples[0], 0.5f);
  EXPECT_FLOAT_EQ(samples[1], -1.0f);
  EXPECT_FLOAT_EQ(samples[2], 0.0f);
  // Integers are scaled by 1/32768, so the largest one, 32767, comes to about 0.99997 and never
  // quite reaches 1.
  EXPECT_NEAR(samples[3], 1.0f, 1e-4);
  // The end of the recording is told by an empty optional, not by a count of zero.
  EXPECT_EQ(integers.read(samples, 4), std::nullopt);

  std::vector<char> floatBytes(8);
  float values[2] = {0.25f, -0.75f};
  std::memcpy(floatBytes.data(), values, sizeof values);
  WAVFileAudioInput floats(writeWAV(folder / "float.wav", 3, 1, 16000, floatBytes));
  EXPECT_EQ(floats.format(), (AVAudioFormat{16000, 1}));
  floats.open();
  ASSERT_EQ(floats.read(samples, 8), std::optional<std::size_t>(2));
  EXPECT_FLOAT_EQ(samples[0], 0.25f);
  EXPECT_FLOAT_EQ(samples[1], -0.75f);
}

TEST_F(AudioTest, AFileThatIsNoPlayableRecordingHasNoUsableFormat) {
  std::ofstream(folder / "text.wav") << "not a recording";
  // Both a missing file and one with other content must survive construction; the failure shows as
  // an unusable format first and as an exception only on opening.
  for (const fs::path& path : {folder / "missing.wav", folder / "text.wav"}) {
    WAVFileAudioInput input(path);
    EXPECT_FALSE(input.format().isUsable()) << path;
    EXPECT_THROW(input.open(), AudioEngineError) << path;
  }
}

TEST(ALSACaptureInput, ADeviceThatDoesNotExistHasNoUsableFormatAndCannotOpen) {
  ALSACaptureInput input("vellomar_no_such_device");
  EXPECT_FALSE(input.format().isUsable());
  EXPECT_THROW(input.open(), AudioEngineError);
}

TEST_F(AudioTest, EngineTapReceivesTheWholeRecordingInOrderInBuffersOfTheRequestedSize) {
  std::vector<std::int16_t> ramp;
  // The largest value is 2499 * 10 = 24990, which still fits 16 bits, and every sample differs
  // from its neighbours, so a lost, repeated or swapped one shows up below.
  for (int i = 0; i < 2500; ++i) ramp.push_back(static_cast<std::int16_t>(i * 10));
  AVAudioEngine engine(std::make_shared<WAVFileAudioInput>(
      writeWAV(folder / "ramp.wav", 1, 1, 16000, int16Samples(ramp))));
  AVAudioInputNode& input = engine.inputNode();
  AVAudioFormat format = input.outputFormat(0);
  ASSERT_EQ(format, (AVAudioFormat{16000, 1}));

  std::mutex mutex;
  std::vector<float> received;
  std::vector<std::uint32_t> lengths;
  std::vector<std::int64_t> times;
  input.installTap(0, 1024, format,
                   [&](const std::shared_ptr<AVAudioPCMBuffer>& buffer, AVAudioTime when) {
                     std::lock_guard lock(mutex);
                     lengths.push_back(buffer->frameLength());
                     times.push_back(when.sampleTime);
                     const float* samples = buffer->floatChannelData()[0];
                     received.insert(received.end(), samples, samples + buffer->frameLength());
                   });
  engine.prepare();
  engine.start();
  EXPECT_TRUE(engine.isRunning());
  // The predicate takes the same lock as the tap, since the vector may be growing on the capture
  // thread while it is read here.
  EXPECT_TRUE(testsupport::runMainLoopUntil([&] {
    std::lock_guard lock(mutex);
    return received.size() == ramp.size();
  }));
  engine.stop();
  EXPECT_FALSE(engine.isRunning());

  // 2500 frames split into 1024 + 1024 + 452: the last buffer is cut to what is left, not padded.
  // Each time is the position of the buffer's first frame, so it equals the sum of the lengths
  // before it.
  EXPECT_EQ(lengths, (std::vector<std::uint32_t>{1024, 1024, 452}));
  EXPECT_EQ(times, (std::vector<std::int64_t>{0, 1024, 2048}));
  ASSERT_EQ(received.size(), ramp.size());
  for (std::size_t i = 0; i < ramp.size(); ++i) {
    ASSERT_FLOAT_EQ(received[i], ramp[i] / 32768.0f) << i;
  }
}

TEST_F(AudioTest, TapsThatCannotBeInstalledAreRefusedWithoutInstallingAnything) {
  AVAudioEngine engine(std::make_shared<WAVFileAudioInput>(
      writeWAV(folder / "a.wav", 1, 1, 16000, int16Samples({1}))));
  AVAudioInputNode& input = engine.inputNode();
  auto ignore = [](const std::shared_ptr<AVAudioPCMBuffer>&, AVAudioTime) {};
  // Refused in turn are an empty format, a format other than the node's own, and a bus other than
  // 0.
  EXPECT_THROW(input.installTap(0, 1024, AVAudioFormat{}, ignore), AudioEngineError);
  EXPECT_THROW(input.installTap(0, 1024, AVAudioFormat{44100, 2}, ignore), AudioEngineError);
  EXPECT_THROW(input.installTap(1, 1024, input.outputFormat(0), ignore), AudioEngineError);

  // This succeeds only if the refused calls above left no tap behind, because a bus takes one tap
  // at a time, as the next line checks.
  input.installTap(0, 1024, input.outputFormat(0), ignore);
  EXPECT_THROW(input.installTap(0, 1024, input.outputFormat(0), ignore), AudioEngineError);
  input.removeTap(0);
  EXPECT_NO_THROW(input.installTap(0, 1024, input.outputFormat(0), ignore));
}

TEST_F(AudioTest, AnEngineMayBeStoppedAndReleasedFromInsideItsTap) {
  // 5000 frames would fill five buffers of 1024 (the last with 904), so a count of one at the end
  // shows that stopping took effect.
  std::vector<std::int16_t> silence(5000, 0);
  auto engine = std::make_shared<AVAudioEngine>(std::make_shared<WAVFileAudioInput>(
      writeWAV(folder / "silence.wav", 1, 1, 16000, int16Samples(silence))));
  // The tap holds the only reference to the engine once it runs.
  auto owner = std::make_shared<std::shared_ptr<AVAudioEngine>>(engine);
  std::atomic<int> buffers = 0;
  std::atomic<bool> released = false;
  // Let go of with the tap, which the capture thread holds until it ends.
  auto threadEnded = std::make_shared<std::atomic<bool>>(false);
  // A shared_ptr built with a deleter runs it even for a null pointer, once the last copy is gone.
  // Moving it into the tap leaves no copy in this function, so the flag is set when the tap itself
  // is destroyed.
  std::shared_ptr<void> heldByTheTap(nullptr, [threadEnded](void*) { *threadEnded = true; });
  engine->inputNode().installTap(
      0, 1024, engine->inputNode().outputFormat(0),
      [owner, &buffers, &released, held = std::move(heldByTheTap)](const auto&, AVAudioTime) {
        ++buffers;
        (*owner)->stop();
        // May destroy the engine while its own tap is still running; the capture thread has to get
        // through that without touching the engine again.
        owner->reset();
        released = true;
      });
  engine->start();
  // Drops the test's reference, leaving the one inside `owner`, which the tap clears.
  engine.reset();
  // Once the capture thread has ended no buffer can follow the first.
  ASSERT_TRUE(testsupport::runMainLoopUntil([&] { return threadEnded->load(); }));
  EXPECT_TRUE(released);
  EXPECT_EQ(buffers, 1);
}

TEST(AVAudioEngine, AnEngineWithoutACaptureDeviceRefusesToStart) {
  // Building an engine around an absent device is allowed; only starting it throws, and it must
  // not count as running afterwards.
  AVAudioEngine engine(std::make_shared<ALSACaptureInput>("vellomar_no_such_device"));
  EXPECT_FALSE(engine.inputNode().outputFormat(0).isUsable());
  EXPECT_THROW(engine.start(), AudioEngineError);
  EXPECT_FALSE(engine.isRunning());
}

}  // namespace
