#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Platform/Dispatch/DispatchQueue.h"
#include "Platform/Dispatch/NSObject.h"

// The platform's operations and operation queues.
//
// An Operation is started once (`start()`); the base `start()` runs `main()`
// synchronously and finishes. An asynchronous operation replaces `start()`,
// `isExecuting()`, `isFinished()` and `isAsynchronous()` and announces its
// state changes with key-value notifications for "isExecuting" and
// "isFinished": that is how its queue learns that it has ended. The
// completion block runs once, on a global queue, after the operation has
// become finished. Operations are held by std::shared_ptr.
class Operation : public NSObject {
 public:
  Operation();
  ~Operation() override;

  virtual void start();
  virtual void main();
  virtual void cancel();

  bool isCancelled() const;
  virtual bool isExecuting() const;
  virtual bool isFinished() const;
  virtual bool isAsynchronous() const;
  virtual bool isReady() const;

  void setCompletionBlock(std::function<void()> block);
  std::function<void()> completionBlock() const;

  std::string name() const;
  void setName(std::string name);

  // Blocks until the operation is finished (never call it on the thread
  // that is meant to finish it).
  void waitUntilFinished();

  // KVO values for "isExecuting", "isFinished", "isCancelled", "isReady".
  std::any value(const std::string& key) const override;

 protected:
  // State setters of the base (synchronous) implementation, with KVO.
  void setExecuting(bool executing);
  void setFinished(bool finished);

 private:
  void didChangeValueHook(const std::string& key) override;
  mutable std::mutex mutex_;
  std::condition_variable finishedCondition_;
  std::atomic<bool> cancelled_{false};
  bool executing_ = false;
  bool finished_ = false;
  bool completionFired_ = false;
  std::function<void()> completionBlock_;
  std::string name_;
};

// An operation running one or more blocks.
class BlockOperation : public Operation {
 public:
  explicit BlockOperation(std::function<void()> block);
  void addExecutionBlock(std::function<void()> block);
  void main() override;

 private:
  std::mutex blocksMutex_;
  std::vector<std::function<void()>> blocks_;
};

// Runs operations on worker threads (the global concurrent queue), at most
// `maxConcurrentOperationCount` at a time, in the order they were added.
// While suspended no further operation starts; running ones go on. An
// operation leaves the queue when it reports finished.
class OperationQueue {
 public:
  static constexpr int defaultMaxConcurrentOperationCount = -1;  // the platform decides

  OperationQueue();
  ~OperationQueue();
  OperationQueue(const OperationQueue&) = delete;
  OperationQueue& operator=(const OperationQueue&) = delete;

  // The queue that runs its operations on the main thread, one at a time.
  static OperationQueue& main();

  void addOperation(std::shared_ptr<Operation> operation);
  void addOperation(std::function<void()> block);
  void addOperations(const std::vector<std::shared_ptr<Operation>>& operations,
                     bool waitUntilFinished);

  // A snapshot of the operations not yet finished, in the order they were added.
  std::vector<std::shared_ptr<Operation>> operations() const;
  std::size_t operationCount() const;

  int maxConcurrentOperationCount() const;
  void setMaxConcurrentOperationCount(int count);
  bool isSuspended() const;
  void setSuspended(bool suspended);
  std::string name() const;
  void setName(std::string name);
  DispatchQoS qualityOfService = DispatchQoS::defaultQoS;

  void cancelAllOperations();
  // Blocks until every operation has left the queue.
  void waitUntilAllOperationsAreFinished();

 private:
  struct State;
  explicit OperationQueue(bool mainQueue);
  std::shared_ptr<State> state_;
};
