#include "Platform/Dispatch/Operation.h"

#include <algorithm>
#include <condition_variable>

// ---- Operation ----------------------------------------------------------------------

Operation::Operation() = default;
Operation::~Operation() = default;

void Operation::start() {
  if (isFinished()) return;
  if (isCancelled()) {
    setFinished(true);
    return;
  }
  setExecuting(true);
  main();
  setExecuting(false);
  setFinished(true);
}

void Operation::main() {}

void Operation::cancel() {
  if (cancelled_) return;
  willChangeValue("isCancelled");
  cancelled_ = true;
  didChangeValue("isCancelled");
}

bool Operation::isCancelled() const {
  return cancelled_;
}

bool Operation::isExecuting() const {
  std::lock_guard lock(mutex_);
  return executing_;
}

bool Operation::isFinished() const {
  std::lock_guard lock(mutex_);
  return finished_;
}

bool Operation::isAsynchronous() const {
  return false;
}
bool Operation::isReady() const {
  return true;
}

void Operation::setCompletionBlock(std::function<void()> block) {
  std::lock_guard lock(mutex_);
  completionBlock_ = std::move(block);
}

std::function<void()> Operation::completionBlock() const {
  std::lock_guard lock(mutex_);
  return completionBlock_;
}

std::string Operation::name() const {
  std::lock_guard lock(mutex_);
  return name_;
}

void Operation::setName(std::string name) {
  std::lock_guard lock(mutex_);
  name_ = std::move(name);
}

void Operation::waitUntilFinished() {
  std::unique_lock lock(mutex_);
  finishedCondition_.wait(lock, [&] { return completionFired_; });
}

std::any Operation::value(const std::string& key) const {
  if (key == "isExecuting") return isExecuting();
  if (key == "isFinished") return isFinished();
  if (key == "isCancelled") return isCancelled();
  if (key == "isReady") return isReady();
  return NSObject::value(key);
}

void Operation::setExecuting(bool executing) {
  willChangeValue("isExecuting");
  {
    std::lock_guard lock(mutex_);
    executing_ = executing;
  }
  didChangeValue("isExecuting");
}

void Operation::setFinished(bool finished) {
  willChangeValue("isFinished");
  {
    std::lock_guard lock(mutex_);
    finished_ = finished;
  }
  didChangeValue("isFinished");
}

void Operation::didChangeValueHook(const std::string& key) {
  if (key != "isFinished" || !isFinished()) return;
  std::function<void()> block;
  {
    std::lock_guard lock(mutex_);
    if (completionFired_) return;
    completionFired_ = true;
    block = std::move(completionBlock_);
    completionBlock_ = nullptr;
    finishedCondition_.notify_all();
  }
  // The operation stays alive while its completion block runs (the block
  // itself usually holds it weakly).
  if (block)
    DispatchQueue::global().async(
        [self = weak_from_this().lock(), block = std::move(block)] { block(); });
}

// ---- BlockOperation -------------------------------------------------------------------

BlockOperation::BlockOperation(std::function<void()> block) {
  blocks_.push_back(std::move(block));
}

void BlockOperation::addExecutionBlock(std::function<void()> block) {
  std::lock_guard lock(blocksMutex_);
  blocks_.push_back(std::move(block));
}

void BlockOperation::main() {
  std::vector<std::function<void()>> blocks;
  {
    std::lock_guard lock(blocksMutex_);
    blocks = blocks_;
  }
  for (auto& block : blocks) block();
}

// ---- OperationQueue ---------------------------------------------------------------------

struct OperationQueue::State : std::enable_shared_from_this<OperationQueue::State> {
  struct Entry {
    std::shared_ptr<Operation> operation;
    bool started = false;
    std::unique_ptr<NSKeyValueObservation> observation;
  };

  explicit State(DispatchQueue executor, int maxCount)
      : executor(std::move(executor)), maxCount(maxCount) {}

  DispatchQueue executor;
  mutable std::mutex mutex;
  std::condition_variable emptied;
  std::vector<Entry> entries;
  int maxCount;
  int running = 0;
  bool suspended = false;
  std::string name;

  void add(std::shared_ptr<Operation> operation) {
    Entry entry;
    entry.operation = operation;
    std::weak_ptr<State> weak = weak_from_this();
    Operation* raw = operation.get();
    entry.observation =
        operation->observe("isFinished", 0, [weak, raw](NSObject&, const NSKeyValueChange&) {
          if (auto self = weak.lock()) self->operationFinished(raw);
        });
    {
      std::lock_guard lock(mutex);
      entries.push_back(std::move(entry));
    }
    if (operation->isFinished()) operationFinished(raw);
    startWhatMayStart();
  }

  void startWhatMayStart() {
    std::vector<std::shared_ptr<Operation>> toStart;
    {
      std::lock_guard lock(mutex);
      if (suspended) return;
      int limit = maxCount < 0 ? 64 : maxCount;
      for (auto& entry : entries) {
        if (running >= limit) break;
        if (entry.started || !entry.operation->isReady()) continue;
        entry.started = true;
        ++running;
        toStart.push_back(entry.operation);
      }
    }
    for (auto& operation : toStart) {
      executor.async([operation] { operation->start(); });
    }
  }

  void operationFinished(Operation* raw) {
    if (!raw->isFinished()) return;
    std::unique_ptr<NSKeyValueObservation> observation;
    std::shared_ptr<Operation> keep;
    {
      std::lock_guard lock(mutex);
      auto it = std::find_if(entries.begin(), entries.end(),
                             [&](const Entry& e) { return e.operation.get() == raw; });
      if (it == entries.end()) return;
      if (it->started) --running;
      observation = std::move(it->observation);
      keep = std::move(it->operation);
      entries.erase(it);
      if (entries.empty()) emptied.notify_all();
    }
    startWhatMayStart();
  }
};

OperationQueue::OperationQueue() : OperationQueue(false) {}

OperationQueue::OperationQueue(bool mainQueue)
    : state_(std::make_shared<State>(mainQueue ? DispatchQueue::main() : DispatchQueue::global(),
                                     mainQueue ? 1 : defaultMaxConcurrentOperationCount)) {}

OperationQueue::~OperationQueue() = default;

OperationQueue& OperationQueue::main() {
  static OperationQueue* queue = new OperationQueue(true);
  return *queue;
}

void OperationQueue::addOperation(std::shared_ptr<Operation> operation) {
  state_->add(std::move(operation));
}

void OperationQueue::addOperation(std::function<void()> block) {
  state_->add(std::make_shared<BlockOperation>(std::move(block)));
}

void OperationQueue::addOperations(const std::vector<std::shared_ptr<Operation>>& operations,
                                   bool waitUntilFinished) {
  for (const auto& operation : operations) addOperation(operation);
  if (waitUntilFinished) {
    for (const auto& operation : operations) operation->waitUntilFinished();
  }
}

std::vector<std::shared_ptr<Operation>> OperationQueue::operations() const {
  std::lock_guard lock(state_->mutex);
  std::vector<std::shared_ptr<Operation>> result;
  for (const auto& entry : state_->entries) result.push_back(entry.operation);
  return result;
}

std::size_t OperationQueue::operationCount() const {
  std::lock_guard lock(state_->mutex);
  return state_->entries.size();
}

int OperationQueue::maxConcurrentOperationCount() const {
  std::lock_guard lock(state_->mutex);
  return state_->maxCount;
}

void OperationQueue::setMaxConcurrentOperationCount(int count) {
  {
    std::lock_guard lock(state_->mutex);
    state_->maxCount = count;
  }
  state_->startWhatMayStart();
}

bool OperationQueue::isSuspended() const {
  std::lock_guard lock(state_->mutex);
  return state_->suspended;
}

void OperationQueue::setSuspended(bool suspended) {
  {
    std::lock_guard lock(state_->mutex);
    state_->suspended = suspended;
  }
  if (!suspended) state_->startWhatMayStart();
}

std::string OperationQueue::name() const {
  std::lock_guard lock(state_->mutex);
  return state_->name;
}

void OperationQueue::setName(std::string name) {
  std::lock_guard lock(state_->mutex);
  state_->name = std::move(name);
}

void OperationQueue::cancelAllOperations() {
  for (auto& operation : operations()) operation->cancel();
}

void OperationQueue::waitUntilAllOperationsAreFinished() {
  std::unique_lock lock(state_->mutex);
  state_->emptied.wait(lock, [&] { return state_->entries.empty(); });
}
