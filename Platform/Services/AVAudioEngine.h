#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "Platform/Services/AVAudioPCMBuffer.h"
#include "Platform/Services/AudioInput.h"

class AVAudioEngine;

namespace platform_detail {
struct AudioEngineCore;
}

// The engine's input: the sound of its AudioInput, offered on bus 0. A tap
// on bus 0 receives every captured buffer on the engine's capture thread.
class AVAudioInputNode {
 public:
  using TapBlock =
      std::function<void(const std::shared_ptr<AVAudioPCMBuffer>& buffer, AVAudioTime when)>;

  // The format of the input on `bus`; unusable when there is nothing to
  // capture from (or for a bus other than 0).
  AVAudioFormat outputFormat(int bus) const;
  // Installs the one tap of `bus`, delivering buffers of about `bufferSize`
  // frames in `format`. Throws AudioEngineError, installing nothing, for a bus
  // other than 0, a bus that has a tap already, or a format that is unusable
  // or not the input's own.
  void installTap(int bus, std::uint32_t bufferSize, AVAudioFormat format, TapBlock block);
  // Removes the tap of `bus`, if any. A buffer being delivered finishes.
  void removeTap(int bus);

 private:
  friend class AVAudioEngine;
  explicit AVAudioInputNode(std::shared_ptr<platform_detail::AudioEngineCore> core)
      : core_(std::move(core)) {}

  std::shared_ptr<platform_detail::AudioEngineCore> core_;
};

// Pulls audio from its input on a capture thread of its own while running
// and hands it to the input node's tap. The engine may be stopped, and even
// released, from inside a tap.
class AVAudioEngine {
 public:
  // An engine on the default ALSA capture device.
  AVAudioEngine();
  explicit AVAudioEngine(std::shared_ptr<AudioInput> input);
  ~AVAudioEngine();

  AVAudioEngine(const AVAudioEngine&) = delete;
  AVAudioEngine& operator=(const AVAudioEngine&) = delete;

  AVAudioInputNode& inputNode() { return inputNode_; }

  // Gets ready to start; nothing to do before a start here.
  void prepare() {}
  // Opens the input and starts capturing. Throws AudioEngineError when the
  // input cannot be opened. Starting a running engine does nothing.
  void start();
  // Stops capturing and closes the input; from outside a tap it waits for
  // the capture thread to finish.
  void stop();
  bool isRunning() const;

 private:
  std::shared_ptr<platform_detail::AudioEngineCore> core_;
  AVAudioInputNode inputNode_;
  std::mutex threadMutex_;
  std::thread thread_;
};
