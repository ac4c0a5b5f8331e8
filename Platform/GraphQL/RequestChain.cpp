/*
 * Moves a request along the interceptor list and delivers what comes out through the callback
 * scheduler. The current position lives in the chain, not in the interceptors, so each hand-on
 * simply means the next index. The chain must be owned by a shared_ptr, because running a step or
 * delivering an outcome calls shared_from_this.
 */
#include "Platform/GraphQL/RequestChain.h"

RequestChain::RequestChain(std::vector<std::shared_ptr<ApolloInterceptor>> interceptors,
                           AnyScheduler callbackQueue)
    : interceptors_(std::move(interceptors)), callbackQueue_(std::move(callbackQueue)) {}

void RequestChain::kickoff(std::shared_ptr<HTTPRequest> request,
                           GraphQLResultCompletion completion) {
  run(0, request, nullptr, completion);
}

void RequestChain::proceedAsync(const std::shared_ptr<HTTPRequest>& request,
                                const std::shared_ptr<HTTPResponse>& response,
                                const GraphQLResultCompletion& completion) {
  std::size_t next = 0;
  {
    // The lock is released before run(), which takes the same non-recursive mutex. With six
    // interceptors, handing on from index 5 gives 6 and so ends the chain.
    std::lock_guard lock(mutex_);
    next = currentIndex_ + 1;
  }
  if (next < interceptors_.size()) {
    run(next, request, response, completion);
  } else if (response && response->parsedResponse) {
    returnValueAsync(*response->parsedResponse, completion);
  } else {
    handleErrorAsync(
        std::make_exception_ptr(RequestChainError("The request chain ended without a result.")),
        completion);
  }
}

void RequestChain::retry(const std::shared_ptr<HTTPRequest>& request,
                         const GraphQLResultCompletion& completion) {
  // The old response is dropped, but the interceptors keep their state, which is how retries get
  // counted.
  run(0, request, nullptr, completion);
}

void RequestChain::run(std::size_t index, const std::shared_ptr<HTTPRequest>& request,
                       const std::shared_ptr<HTTPResponse>& response,
                       const GraphQLResultCompletion& completion) {
  if (cancelled_) return;
  if (interceptors_.empty()) {
    handleErrorAsync(
        std::make_exception_ptr(RequestChainError("The request chain has no interceptors.")),
        completion);
    return;
  }
  {
    std::lock_guard lock(mutex_);
    currentIndex_ = index;
  }
  // Called without the lock, as an interceptor may hand on before it returns.
  interceptors_[index]->interceptAsync(shared_from_this(), request, response, completion);
}

void RequestChain::returnValueAsync(const GraphQLResult<DataDict>& value,
                                    const GraphQLResultCompletion& completion) {
  if (cancelled_) return;
  auto self = shared_from_this();
  // The closure holds its own copy of the value and keeps the chain alive. The flag is tested
  // again when it runs, since a cancel may come between scheduling and delivery.
  callbackQueue_.schedule([self, value, completion] {
    if (!self->cancelled_) completion(Result<GraphQLResult<DataDict>, Error>::success(value));
  });
}

void RequestChain::handleErrorAsync(Error error, const GraphQLResultCompletion& completion) {
  if (cancelled_) return;
  auto self = shared_from_this();
  callbackQueue_.schedule([self, error, completion] {
    if (!self->cancelled_) completion(Result<GraphQLResult<DataDict>, Error>::failure(error));
  });
}

void RequestChain::cancel() {
  // The flag is set before the interceptors are told, so answers they cause are already dropped.
  // Further calls return at once.
  if (cancelled_.exchange(true)) return;
  for (const auto& interceptor : interceptors_) {
    if (auto cancellable = std::dynamic_pointer_cast<Cancellable>(interceptor))
      cancellable->cancel();
  }
}
