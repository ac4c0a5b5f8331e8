// The facade's answers hop from the queue the client answers on to the
// caller's. Run under ThreadSanitizer too (a program of its own there).
#include "VellomarMobile/Controllers/API/APIAnswers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/Dispatch/DispatchQueue.h"
#include "Platform/GraphQL/ApolloStore.h"
#include "Platform/GraphQL/NetworkTransport.h"
#include "Tests/Platform/GraphQL/TestSchema.h"
#include "Tests/Support/TestSupport.h"

namespace {

using testschema::TasksQuery;

// Answers every operation on a serial queue of its own, as the session's
// callback queue does: the answer's "title" counts the operations sent.
class QueueAnsweringTransport : public NetworkTransport {
 public:
  std::shared_ptr<Cancellable> send(AnyGraphQLOperation, CachePolicy, std::optional<std::string>,
                                    AnyScheduler callbackQueue,
                                    GraphQLResultCompletion completion) override {
    const int number = ++sent_;
    answers_.async([callbackQueue, completion, number] {
      callbackQueue.schedule([completion, number] {
        GraphQLResult<DataDict> result;
        result.data = DataDict(nlohmann::json{{"title", "Answer " + std::to_string(number)}});
        completion(Result<GraphQLResult<DataDict>, Error>::success(result));
      });
    });
    return nullptr;
  }

 private:
  std::atomic<int> sent_{0};
  DispatchQueue answers_{"Answers"};
};

TEST(APIAnswers, EachAnswerReachesItsSubscriberOnceOnTheQueueAskedFor) {
  auto apollo = std::make_shared<ApolloClient>(std::make_shared<QueueAnsweringTransport>(),
                                               std::make_shared<ApolloStore>());
  constexpr int kCalls = 24;
  // Written on the main thread only, without a lock: an answer delivered
  // on the client's queue races with the checks below.
  std::vector<std::string> titles;
  int finished = 0;
  int offMain = 0;
  std::vector<AnyCancellable> subscriptions;
  for (int i = 0; i < kCalls; ++i) {
    auto subscription = fetchAnswer(apollo, anyOperation(TasksQuery("monday", 5)),
                                    AnyScheduler::main(), CachePolicy::fetchIgnoringCacheData)
                            .sink(
                                [&](const Subscribers::Completion<NetworkError>& completion) {
                                  if (!DispatchQueue::isMainThread()) ++offMain;
                                  if (completion.isFinished()) ++finished;
                                },
                                [&](const DataDict& answer) {
                                  if (!DispatchQueue::isMainThread()) ++offMain;
                                  titles.push_back(answer.get<std::string>("title"));
                                });
    // Every other one is cancelled while its answer may be under way.
    if (i % 2 == 1) {
      subscription.cancel();
    } else {
      subscriptions.push_back(subscription);
    }
  }
  ASSERT_TRUE(testsupport::runMainLoopUntil([&] { return finished == kCalls / 2; }));
  ASSERT_TRUE(testsupport::runMainLoopUntilAtRest());
  EXPECT_EQ(offMain, 0);
  EXPECT_EQ(finished, kCalls / 2);
  EXPECT_EQ(titles.size(), static_cast<std::size_t>(kCalls / 2));
  std::sort(titles.begin(), titles.end());
  EXPECT_EQ(std::unique(titles.begin(), titles.end()), titles.end());

  // The awaited form, from tasks on other threads at once.
  std::atomic<int> awaited{0};
  for (int i = 0; i < kCalls; ++i) {
    Task<void>::detached([apollo, &awaited]() -> Task<void> {
      const DataDict answer = co_await fetchAnswer(apollo, anyOperation(TasksQuery("monday", 5)),
                                                   CachePolicy::fetchIgnoringCacheData);
      if (!answer.get<std::string>("title").empty()) ++awaited;
    });
  }
  EXPECT_TRUE(testsupport::runMainLoopUntil([&] { return awaited == kCalls; }));
}

}  // namespace
