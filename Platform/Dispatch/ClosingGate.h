#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>

// Work of one kind that a close waits for and then refuses, as the
// program's end does (a library's set-up, a worker thread ending): each
// piece enters (refused once the gate is closed) and leaves; `close`
// refuses later pieces and waits for those inside. Any thread.
class ClosingGate {
 public:
  // Whether the piece may begin (then it is inside until `leave`): not once
  // the gate is closed, but for work that belongs to a piece already
  // inside (`withinOneInside`).
  bool enter(bool withinOneInside = false);
  void leave();
  // Refuses later pieces and waits until no more than `callersOwn` are
  // inside (those of the calling thread, which cannot leave meanwhile), or
  // `atMost` passed.
  void close(int callersOwn = 0, std::optional<std::chrono::milliseconds> atMost = std::nullopt);
  bool isClosed() const;
  int inside() const;
  // How many closes are waiting now for pieces inside to leave.
  int waitingCloses() const;

 private:
  mutable std::mutex mutex_;
  std::condition_variable left_;
  int inside_ = 0;
  int waiting_ = 0;
  bool closed_ = false;
};
