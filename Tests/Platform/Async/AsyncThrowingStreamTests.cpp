/*
 * Checks a stream whose constructor hands a continuation to a callback, which may yield at once or
 * keep it for later. Values come out in order, whether buffered before the first read or sent from
 * another thread, and the end or failure follows them. The drain coroutine turns all it reads into
 * one list of texts, and a counter in the termination handler shows that finishing or destroying
 * the stream ends it once.
 */
#include "Platform/Async/AsyncThrowingStream.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using Numbers = AsyncThrowingStream<int>;

// Reads the stream to its end: the values, then "end" or the failure's text.
Task<std::vector<std::string>> drain(Numbers& stream) {
  std::vector<std::string> seen;
  try {
    while (std::optional<int> value = co_await stream.next()) {
      seen.push_back(std::to_string(*value));
    }
    seen.push_back("end");
  } catch (const std::runtime_error& error) {
    seen.push_back(std::string("failed ") + error.what());
  }
  co_return seen;
}

TEST(AsyncThrowingStream, GivesBufferedAndLaterValuesThenItsEnd) {
  Numbers::Continuation* producer = nullptr;
  std::optional<Numbers::Continuation> kept;
  int terminations = 0;
  Numbers stream([&](Numbers::Continuation c) {
    c.yield(1);
    c.yield(2);
    c.setOnTermination([&] { ++terminations; });
    kept = c;
  });
  // The constructor has already run the callback, so kept holds a continuation here.
  producer = &*kept;
  std::thread later([producer] {
    producer->yield(3);
    producer->finish();
    producer->yield(4);  // after the end: dropped
  });
  EXPECT_EQ(drain(stream).get(), (std::vector<std::string>{"1", "2", "3", "end"}));
  later.join();
  EXPECT_EQ(terminations, 1);
  // Read again after the end: still the end.
  EXPECT_EQ(drain(stream).get(), (std::vector<std::string>{"end"}));
}

TEST(AsyncThrowingStream, ThrowsItsFailureOnceAfterTheValuesBeforeIt) {
  Numbers stream([](Numbers::Continuation c) {
    c.yield(7);
    c.finish(std::make_exception_ptr(std::runtime_error("lost")));
  });
  EXPECT_EQ(drain(stream).get(), (std::vector<std::string>{"7", "failed lost"}));
  // The failure was used up by the first read, so this one finds a plain end.
  EXPECT_EQ(drain(stream).get(), (std::vector<std::string>{"end"}));
}

TEST(AsyncThrowingStream, DroppingTheStreamEndsItOnceAndLateHandlersRunAtOnce) {
  std::optional<Numbers::Continuation> producer;
  int terminations = 0;
  {
    Numbers stream([&](Numbers::Continuation c) {
      c.setOnTermination([&] { ++terminations; });
      producer = c;
    });
    EXPECT_EQ(terminations, 0);
  }
  // Leaving the block destroyed the stream, which runs the handler although producer still holds a
  // continuation.
  EXPECT_EQ(terminations, 1);
  producer->finish();  // already ended
  producer->yield(1);
  EXPECT_EQ(terminations, 1);
  bool late = false;
  producer->setOnTermination([&] { late = true; });
  EXPECT_TRUE(late);
}

}  // namespace
