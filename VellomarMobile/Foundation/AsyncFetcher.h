#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

#include "Platform/Dispatch/Operation.h"
#include "Platform/Reactive/Publisher.h"
#include "VellomarMobile/Foundation/AsyncOperation.h"

// Fetches data for items by identifier ahead of need. Concurrent requests for
// one identifier share one fetch; every result (success or failure) is cached
// for the fetcher's life and handed to everyone who asked.
//
// All bookkeeping runs on a serial operation queue, so handlers are called
// there (never on the main thread), in the order they were registered. The
// fetches run as operations on a second queue; each subscribes to the
// publisher that the `fetcher` closure makes for (filter, identifier).
// Create it with std::make_shared: queued work keeps the fetcher alive.
template <class Filter, class Identifier, class Output, class Failure>
class AsyncFetcher
    : public std::enable_shared_from_this<AsyncFetcher<Filter, Identifier, Output, Failure>> {
 public:
  using FetchResult = Result<Output, Failure>;
  using CompletionHandler = std::function<void(const FetchResult&)>;
  using Fetcher = std::function<AnyPublisher<Output, Failure>(const Filter&, const Identifier&)>;

  // The fetch operation: subscribes in main(); the last value before the
  // publisher finishes (or its failure) is the result.
  class AsyncFetcherOperation : public AsyncOperation {
   public:
    AsyncFetcherOperation(Identifier identifier, Filter filter, Fetcher fetcher)
        : id(std::move(identifier)), filter_(std::move(filter)), fetcher_(std::move(fetcher)) {}

    const Identifier id;

    std::optional<FetchResult> fetchedData() const {
      std::lock_guard lock(mutex_);
      return fetchedData_;
    }

    void main() override {
      auto self = std::static_pointer_cast<AsyncFetcherOperation>(this->shared_from_this());
      std::weak_ptr<AsyncFetcherOperation> weak = self;
      // Shared with the completion handler: whether it ran, and the
      // subscription once it is kept.
      struct Token {
        bool completed = false;
        std::optional<AnyCancellable> subscription;
      };
      auto token = std::make_shared<Token>();
      auto subscription =
          fetcher_(filter_, id)
              .sink(
                  [weak, token](const Subscribers::Completion<Failure>& completion) {
                    auto op = weak.lock();
                    if (!op) return;
                    {
                      std::lock_guard lock(op->mutex_);
                      if (completion.isFailure()) {
                        if constexpr (!std::is_same_v<Failure, Never>) {
                          op->fetchedData_ = FetchResult::failure(completion.error());
                        }
                      }
                      token->completed = true;
                      if (token->subscription) op->dataSubscriptions_.erase(*token->subscription);
                      token->subscription.reset();
                    }
                    op->finish();
                  },
                  [weak](const Output& value) {
                    if (auto op = weak.lock()) {
                      std::lock_guard lock(op->mutex_);
                      op->fetchedData_ = FetchResult::success(value);
                    }
                  });
      std::lock_guard lock(mutex_);
      if (!token->completed) {  // completed while subscribing: keep nothing
        dataSubscriptions_.insert(subscription);
        token->subscription = subscription;
      }
    }

    void cancel() override {
      std::set<AnyCancellable> subscriptions;
      {
        std::lock_guard lock(mutex_);
        subscriptions.swap(dataSubscriptions_);
      }
      for (const auto& s : subscriptions) s.cancel();
      Operation::cancel();
      if (isExecuting()) finish();
    }

   private:
    Filter filter_;
    Fetcher fetcher_;
    mutable std::mutex mutex_;
    std::optional<FetchResult> fetchedData_;
    std::set<AnyCancellable> dataSubscriptions_;
  };

  AsyncFetcher(Filter filter, Fetcher fetcher)
      : filter_(std::move(filter)), fetcher_(std::move(fetcher)) {
    serialAccessQueue_.setMaxConcurrentOperationCount(1);
  }
  virtual ~AsyncFetcher() = default;

  // Registers the handler (if any) and starts a fetch unless one is running
  // or a result is cached (then the handler is answered from the cache).
  // Returns at once.
  virtual void fetchAsync(const Identifier& identifier, CompletionHandler completion = nullptr) {
    auto self = this->shared_from_this();
    serialAccessQueue_.addOperation([self, identifier, completion] {
      if (completion) self->completionHandlers_[identifier].push_back(completion);
      self->fetchData(identifier, self->filter_);
    });
  }

  // The cached result, if any. Any thread; never starts a fetch.
  virtual std::optional<FetchResult> fetchedData(const Identifier& identifier) const {
    std::lock_guard lock(cacheMutex_);
    auto it = cache_.find(identifier);
    if (it == cache_.end()) return std::nullopt;
    return it->second;
  }

  // Cancels the identifier's running fetch and drops its waiting handlers;
  // the cache is left alone. Returns at once.
  virtual void cancelFetch(const Identifier& identifier) {
    auto self = this->shared_from_this();
    serialAccessQueue_.addOperation([self, identifier] {
      self->fetchQueue_.setSuspended(true);
      struct Resume {
        OperationQueue& queue;
        ~Resume() { queue.setSuspended(false); }
      } resume{self->fetchQueue_};
      if (auto op = self->operation(identifier)) op->cancel();
      self->completionHandlers_.erase(identifier);
    });
  }

 private:
  // Runs on the serial access queue.
  virtual void fetchData(const Identifier& identifier, const Filter& filter) {
    if (operation(identifier)) return;
    if (auto cached = fetchedData(identifier)) {
      invokeCompletionHandlers(identifier, *cached);
      return;
    }
    auto op = std::make_shared<AsyncFetcherOperation>(identifier, filter, fetcher_);
    std::weak_ptr<AsyncFetcherOperation> weakOp = op;
    auto self = this->shared_from_this();
    op->setCompletionBlock([self, weakOp, identifier] {
      auto finished = weakOp.lock();
      if (!finished) return;
      auto result = finished->fetchedData();
      if (!result) return;
      {
        std::lock_guard lock(self->cacheMutex_);
        self->cache_.insert_or_assign(identifier, *result);
      }
      self->serialAccessQueue_.addOperation(
          [self, identifier, result] { self->invokeCompletionHandlers(identifier, *result); });
    });
    fetchQueue_.addOperation(op);
  }

  // The uncancelled fetch operation for the identifier on the fetch queue.
  virtual std::shared_ptr<AsyncFetcherOperation> operation(const Identifier& identifier) {
    for (const auto& candidate : fetchQueue_.operations()) {
      auto op = std::dynamic_pointer_cast<AsyncFetcherOperation>(candidate);
      if (op && !op->isCancelled() && op->id == identifier) return op;
    }
    return nullptr;
  }

  virtual void invokeCompletionHandlers(const Identifier& identifier, const FetchResult& result) {
    std::vector<CompletionHandler> handlers;
    if (auto it = completionHandlers_.find(identifier); it != completionHandlers_.end()) {
      handlers = std::move(it->second);
      completionHandlers_.erase(it);
    }
    for (auto& handler : handlers) handler(result);
  }

  OperationQueue serialAccessQueue_;
  OperationQueue fetchQueue_;
  std::unordered_map<Identifier, std::vector<CompletionHandler>>
      completionHandlers_;  // serial access queue only
  mutable std::mutex cacheMutex_;
  std::unordered_map<Identifier, FetchResult> cache_;
  Filter filter_;
  Fetcher fetcher_;
};
