#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "Platform/GraphQL/HTTPRequest.h"
#include "Platform/Reactive/Cancellable.h"
#include "Platform/Reactive/Result.h"
#include "Platform/Reactive/Scheduler.h"

class RequestChain;

// The outcome of one run of an operation, before it is typed.
using GraphQLResultCompletion = std::function<void(const Result<GraphQLResult<DataDict>, Error>&)>;

// One step of the request chain. An interceptor does its work and then hands
// the same request, response and completion on with `chain->proceedAsync`,
// ends the run with `chain->returnValueAsync` or `chain->handleErrorAsync`,
// or starts it over with `chain->retry`. An interceptor that is also a
// Cancellable is cancelled with its chain.
class ApolloInterceptor {
 public:
  virtual ~ApolloInterceptor() = default;
  // `response` is null until the network fetch has answered.
  virtual void interceptAsync(const std::shared_ptr<RequestChain>& chain,
                              const std::shared_ptr<HTTPRequest>& request,
                              const std::shared_ptr<HTTPResponse>& response,
                              const GraphQLResultCompletion& completion) = 0;
};

class RequestChainError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Runs a request through its interceptors in order, each on the thread the
// one before handed on from (the transport's queue, then the HTTP layer's).
// Results and errors reach the completion through the callback scheduler
// (inline with the immediate scheduler); nothing does after `cancel()`.
class RequestChain : public Cancellable, public std::enable_shared_from_this<RequestChain> {
 public:
  RequestChain(std::vector<std::shared_ptr<ApolloInterceptor>> interceptors,
               AnyScheduler callbackQueue);

  void kickoff(std::shared_ptr<HTTPRequest> request, GraphQLResultCompletion completion);
  // Hands on to the next interceptor. After the last one, the parsed
  // response is the result (an error when there is none).
  void proceedAsync(const std::shared_ptr<HTTPRequest>& request,
                    const std::shared_ptr<HTTPResponse>& response,
                    const GraphQLResultCompletion& completion);
  // Runs the chain again from its first interceptor.
  void retry(const std::shared_ptr<HTTPRequest>& request,
             const GraphQLResultCompletion& completion);
  void returnValueAsync(const GraphQLResult<DataDict>& value,
                        const GraphQLResultCompletion& completion);
  void handleErrorAsync(Error error, const GraphQLResultCompletion& completion);

  void cancel() override;
  bool isCancelled() const { return cancelled_; }
  const std::vector<std::shared_ptr<ApolloInterceptor>>& interceptors() const {
    return interceptors_;
  }

 private:
  void run(std::size_t index, const std::shared_ptr<HTTPRequest>& request,
           const std::shared_ptr<HTTPResponse>& response,
           const GraphQLResultCompletion& completion);

  const std::vector<std::shared_ptr<ApolloInterceptor>> interceptors_;
  const AnyScheduler callbackQueue_;
  std::mutex mutex_;
  std::size_t currentIndex_ = 0;
  std::atomic<bool> cancelled_{false};
};
