// The desktop's requests to end the program reach the program's own
// callback, on a thread where it may post anything, instead of ending it.
#include "Platform/Window/TerminationSignals.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <future>
#include <vector>

namespace {

TEST(TerminationSignals, EachRequestToEndIsHandedToTheCallback) {
  EXPECT_EXIT(
      {
        std::vector<int> received;
        std::promise<void> all;
        TerminationSignals::handle([&](int signal) {
          received.push_back(signal);
          if (received.size() == 2) all.set_value();
        });
        for (const int signal : {SIGTERM, SIGINT}) std::raise(signal);
        all.get_future().wait();
        std::exit(received == std::vector<int>{SIGTERM, SIGINT} ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
