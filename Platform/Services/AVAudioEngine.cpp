/*
 * Moves sound from an AudioInput to a tap on a capture thread. Starting the engine opens the input
 * and launches the capture loop, which reads interleaved samples, splits them by channel into a
 * new buffer and hands that to the tap. The engine, its input node and the thread share one core,
 * whose mutex guards the tap and its buffer size, while a second mutex guards starting, stopping
 * and the thread handle. A generation number tells a loop when its run is over.
 */
#include "Platform/Services/AVAudioEngine.h"

#include <algorithm>
#include <vector>

#include "Platform/Services/ALSACaptureInput.h"

namespace platform_detail {

// What the capture thread shares with the engine; the thread keeps it alive
// even when the engine is released from inside a tap.
struct AudioEngineCore {
  explicit AudioEngineCore(std::shared_ptr<AudioInput> source) : input(std::move(source)) {}

  // Captures until the engine stops or starts again (a new generation).
  void capture(std::uint64_t generation);

  std::shared_ptr<AudioInput> input;
  std::atomic<bool> running = false;
  // Both start and stop raise this: a first run captures as 1, its stop makes it 2 and the next
  // start 3, so the old loop can't mistake the new run for its own.
  std::atomic<std::uint64_t> generation = 0;
  std::mutex mutex;
  AVAudioInputNode::TapBlock tap;
  std::uint32_t tapBufferSize = 1024;
};

void AudioEngineCore::capture(std::uint64_t mine) {
  const AVAudioFormat format = input->format();
  std::int64_t sampleTime = 0;
  std::vector<float> interleaved;
  while (generation == mine) {
    std::uint32_t frames;
    {
      std::lock_guard lock(mutex);
      frames = tapBufferSize;
    }
    interleaved.resize(static_cast<std::size_t>(frames) * format.channelCount);
    std::optional<std::size_t> got = input->read(interleaved.data(), frames);
    if (!got) break;  // the input has ended; the engine runs on, silent
    if (*got == 0) continue;

    auto buffer = std::make_shared<AVAudioPCMBuffer>(format, static_cast<std::uint32_t>(*got));
    buffer->setFrameLength(static_cast<std::uint32_t>(*got));
    float* const* channels = buffer->floatChannelData();
    for (std::size_t frame = 0; frame < *got; ++frame) {
      for (std::uint32_t channel = 0; channel < format.channelCount; ++channel) {
        // In stereo, channel 1 of frame 3 is read from index 3 * 2 + 1 = 7.
        channels[channel][frame] = interleaved[frame * format.channelCount + channel];
      }
    }
    // The tap is copied and called with the mutex released, so it may install or remove taps
    // itself without deadlocking.
    AVAudioInputNode::TapBlock block;
    {
      std::lock_guard lock(mutex);
      block = tap;
    }
    if (block) block(buffer, AVAudioTime{sampleTime, format.sampleRate});
    // Time advances by the frames read even when no tap is installed, so a tap added later sees
    // its true position in the run.
    sampleTime += static_cast<std::int64_t>(*got);
  }
}

}  // namespace platform_detail

AVAudioFormat AVAudioInputNode::outputFormat(int bus) const {
  if (bus != 0) return {};
  return core_->input->format();
}

void AVAudioInputNode::installTap(int bus, std::uint32_t bufferSize, AVAudioFormat format,
                                  TapBlock block) {
  if (bus != 0) throw AudioEngineError("The input node has only bus 0");
  if (!format.isUsable()) throw AudioEngineError("The tap format has no channels or no rate");
  if (format != core_->input->format()) {
    throw AudioEngineError("The tap format differs from the input's format");
  }
  std::lock_guard lock(core_->mutex);
  if (core_->tap) throw AudioEngineError("Bus 0 already has a tap");
  core_->tap = std::move(block);
  // At least 1, so that each read asks for a frame.
  core_->tapBufferSize = std::max<std::uint32_t>(bufferSize, 1);
}

void AVAudioInputNode::removeTap(int bus) {
  if (bus != 0) return;
  std::lock_guard lock(core_->mutex);
  core_->tap = nullptr;
}

AVAudioEngine::AVAudioEngine() : AVAudioEngine(std::make_shared<ALSACaptureInput>()) {}

AVAudioEngine::AVAudioEngine(std::shared_ptr<AudioInput> input)
    : core_(std::make_shared<platform_detail::AudioEngineCore>(std::move(input))),
      inputNode_(core_) {}

AVAudioEngine::~AVAudioEngine() {
  stop();
}

bool AVAudioEngine::isRunning() const {
  return core_->running;
}

void AVAudioEngine::start() {
  // A tap that stops the engine waits here until the thread is recorded.
  std::lock_guard lock(threadMutex_);
  if (core_->running) return;
  // Opened before `running` is set: if this throws, the engine stays stopped and no thread exists.
  core_->input->open();
  core_->running = true;
  thread_ =
      std::thread([core = core_, generation = ++core_->generation] { core->capture(generation); });
}

void AVAudioEngine::stop() {
  std::thread capturing;
  bool wasRunning;
  {
    std::lock_guard lock(threadMutex_);
    wasRunning = core_->running.exchange(false);
    if (wasRunning) ++core_->generation;
    // Taking the handle out lets the join below happen without the lock, which a tap calling
    // stop() at that moment needs.
    capturing = std::move(thread_);
  }
  if (capturing.joinable()) {
    if (capturing.get_id() == std::this_thread::get_id()) {
      // Stopped from a tap: the thread ends when the tap returns.
      capturing.detach();
    } else {
      capturing.join();
    }
  }
  // Closed after the join, so no read is still using the input, and just by the call that ended
  // the run.
  if (wasRunning) core_->input->close();
}
