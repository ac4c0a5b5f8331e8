#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "Platform/Async/Continuation.h"
#include "Platform/Async/Task.h"

// An asynchronous sequence of values that a producer yields and a task reads
// one after the other, ending when the producer finishes (with or without an
// error) or when the consumer drops the stream. The buffer is unbounded.
//
//   AsyncThrowingStream<int> numbers([](AsyncThrowingStream<int>::Continuation c) {
//     c.setOnTermination([] { stopProducing(); });
//     startProducing([c](int n) { c.yield(n); }, [c] { c.finish(); });
//   });
//   while (std::optional<int> n = co_await numbers.next()) use(*n);
//
// `next()` gives the buffered values first, then nullopt once the stream
// has finished; a failure is thrown once, after the values yielded before
// it. The termination handler runs exactly once, on whichever thread ends
// the stream: by `finish`, or by the stream's destruction (cancelled). A
// handler set after the end runs at once. Yields after the end are dropped.
template <class Element>
class AsyncThrowingStream {
  struct State;
  using Reader = CheckedContinuation<std::optional<Element>, Error>;

 public:
  // The producer's side; copies share the stream. Thread-safe.
  class Continuation {
   public:
    void yield(Element value) const { state_->yield(std::move(value)); }
    void finish() const { state_->finish(nullptr); }
    void finish(Error failure) const { state_->finish(std::move(failure)); }
    void setOnTermination(std::function<void()> handler) const {
      state_->setOnTermination(std::move(handler));
    }

   private:
    friend class AsyncThrowingStream;
    explicit Continuation(std::shared_ptr<State> state) : state_(std::move(state)) {}
    std::shared_ptr<State> state_;
  };

  // Calls `build` at once with the producer's side.
  explicit AsyncThrowingStream(const std::function<void(Continuation)>& build)
      : state_(std::make_shared<State>()) {
    build(Continuation(state_));
  }
  AsyncThrowingStream(AsyncThrowingStream&&) noexcept = default;
  AsyncThrowingStream& operator=(AsyncThrowingStream&&) noexcept = default;
  AsyncThrowingStream(const AsyncThrowingStream&) = delete;
  AsyncThrowingStream& operator=(const AsyncThrowingStream&) = delete;
  // Dropping the stream cancels it.
  ~AsyncThrowingStream() {
    if (state_) state_->finish(nullptr);
  }

  // The next value, nullopt at the end; throws the producer's failure.
  Task<std::optional<Element>> next() {
    // A named body: g++ 12 destroys a temporary closure in a co_await
    // expression twice.
    std::function<void(Reader)> body = [state = state_](Reader reader) {
      state->read(std::move(reader));
    };
    co_return co_await withCheckedThrowingContinuation<std::optional<Element>>(
        "AsyncThrowingStream.next", body);
  }

 private:
  struct State {
    std::mutex mutex;
    std::deque<Element> buffer;
    bool ended = false;
    Error failure;
    std::optional<Reader> waiting;
    std::function<void()> onTermination;

    void yield(Element value) {
      std::unique_lock lock(mutex);
      if (ended) return;
      if (std::optional<Reader> reader = std::exchange(waiting, std::nullopt)) {
        lock.unlock();
        reader->resume(std::optional<Element>(std::move(value)));
        return;
      }
      buffer.push_back(std::move(value));
    }

    void finish(Error error) {
      std::unique_lock lock(mutex);
      if (ended) return;
      ended = true;
      failure = std::move(error);
      std::optional<Reader> reader = std::exchange(waiting, std::nullopt);
      std::function<void()> handler = std::exchange(onTermination, nullptr);
      Error thrown = reader ? std::exchange(failure, nullptr) : nullptr;
      lock.unlock();
      if (reader) {
        if (thrown) {
          reader->resume(thrown);
        } else {
          reader->resume(std::optional<Element>());
        }
      }
      if (handler) handler();
    }

    void setOnTermination(std::function<void()> handler) {
      std::unique_lock lock(mutex);
      if (!ended) {
        onTermination = std::move(handler);
        return;
      }
      lock.unlock();
      if (handler) handler();
    }

    void read(Reader reader) {
      std::unique_lock lock(mutex);
      if (!buffer.empty()) {
        std::optional<Element> value(std::move(buffer.front()));
        buffer.pop_front();
        lock.unlock();
        reader.resume(std::move(value));
        return;
      }
      if (!ended) {
        waiting = std::move(reader);
        return;
      }
      Error thrown = std::exchange(failure, nullptr);
      lock.unlock();
      if (thrown) {
        reader.resume(thrown);
      } else {
        reader.resume(std::optional<Element>());
      }
    }
  };

  std::shared_ptr<State> state_;
};
