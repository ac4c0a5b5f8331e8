#include "Platform/Dispatch/DispatchQueue.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "Platform/Dispatch/DispatchInternal.h"
#include "Platform/Dispatch/RunLoop.h"
#include "Platform/Dispatch/WorkerThreads.h"

using platform_detail::QueueImpl;

DispatchTime DispatchTime::now() {
  auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                std::chrono::steady_clock::now().time_since_epoch())
                .count();
  return DispatchTime{static_cast<std::int64_t>(ns)};
}

std::chrono::steady_clock::time_point DispatchTime::steadyTimePoint() const {
  return std::chrono::steady_clock::time_point(
      std::chrono::duration_cast<std::chrono::steady_clock::duration>(
          std::chrono::nanoseconds(uptimeNanoseconds)));
}

namespace platform_detail {

namespace {
// The queues whose blocks run on this thread, innermost first (sync nests):
// each running block's frame holds its queue, the innermost one is the
// thread's. Kept on the stack, so the thread owns nothing to free as it
// ends: a leak check that looks while a worker ends would see what it
// frees then as lost.
struct RunningQueue {
  QueueImpl* queue;
  const RunningQueue* outer;
};
thread_local const RunningQueue* currentQueues = nullptr;
}  // namespace

void dispatchFatal(const std::string& message) {
  std::fprintf(stderr, "Fatal error: %s\n", message.c_str());
  std::fflush(stderr);
  std::abort();
}

void QueueImpl::runMarked(const std::function<void()>& block) {
  const RunningQueue running{this, currentQueues};
  currentQueues = &running;
  struct Pop {
    const RunningQueue* outer;
    ~Pop() { currentQueues = outer; }
  } pop{running.outer};
  block();
}

bool QueueImpl::isCurrentOnThisThread() const {
  for (const RunningQueue* running = currentQueues; running; running = running->outer) {
    if (running->queue == this) return true;
  }
  return false;
}

// ---- Thread pool -------------------------------------------------------------

ThreadPool& ThreadPool::shared() {
  static ThreadPool* pool = new ThreadPool();  // never destroyed: threads may outlive main()
  return *pool;
}

void ThreadPool::submit(std::function<void()> work) {
  constexpr int kMaxThreads = 64;
  std::unique_lock lock(mutex_);
  work_.push_back(std::move(work));
  // An idle worker takes one piece of work when it wakes, but counts as idle
  // until then: work queued beyond the idle workers gets a thread of its own,
  // or blocks submitted together would all wait for one woken worker.
  if (idle_ > 0) condition_.notify_one();
  if (work_.size() > static_cast<std::size_t>(idle_) && threads_ < kMaxThreads) {
    ++threads_;
    std::thread([this] { workerLoop(); }).detach();
  }
}

void ThreadPool::workerLoop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    if (work_.empty()) {
      ++idle_;
      bool got =
          condition_.wait_for(lock, std::chrono::seconds(5), [this] { return !work_.empty(); });
      --idle_;
      if (!got) {
        if (!WorkerThreads::mayEnd()) continue;
        --threads_;
        return;
      }
    }
    auto work = std::move(work_.front());
    work_.pop_front();
    lock.unlock();
    work();
    work = nullptr;
    lock.lock();
  }
}

// ---- Deadlines -----------------------------------------------------------------

struct DeadlineService::State {
  std::mutex mutex;
  std::condition_variable condition;
  std::multimap<DispatchTime, std::function<void()>> entries;
};

DeadlineService& DeadlineService::shared() {
  static DeadlineService* service = [] {
    auto* s = new DeadlineService();
    s->state_ = std::make_shared<State>();
    std::thread([s] { s->loop(); }).detach();
    return s;
  }();
  return *service;
}

void DeadlineService::add(DispatchTime deadline, std::function<void()> work) {
  std::lock_guard lock(state_->mutex);
  state_->entries.emplace(deadline, std::move(work));
  state_->condition.notify_one();
}

void DeadlineService::loop() {
  auto state = state_;
  std::unique_lock lock(state->mutex);
  for (;;) {
    if (state->entries.empty()) {
      state->condition.wait(lock);
      continue;
    }
    auto first = state->entries.begin();
    if (DispatchTime::now() < first->first) {
      state->condition.wait_until(lock, first->first.steadyTimePoint());
      continue;
    }
    auto work = std::move(first->second);
    state->entries.erase(first);
    lock.unlock();
    work();
    work = nullptr;
    lock.lock();
  }
}

// ---- Serial queue ------------------------------------------------------------

namespace {

struct SyncGate {
  std::mutex mutex;
  std::condition_variable condition;
  bool go = false;
  bool done = false;
};

class SerialQueue final : public QueueImpl {
 public:
  using QueueImpl::QueueImpl;

  void submit(std::function<void()> block, bool /*barrier*/) override {
    std::lock_guard lock(mutex_);
    blocks_.push_back(std::move(block));
    if (!workerActive_) {
      workerActive_ = true;
      std::thread([self = std::static_pointer_cast<SerialQueue>(shared_from_this())] {
        self->workerLoop();
      }).detach();
    } else {
      condition_.notify_one();
    }
  }

  void runSync(const std::function<void()>& block, bool /*barrier*/) override {
    if (isCurrentOnThisThread()) {
      dispatchFatal("DispatchQueue.sync on the serial queue \"" + label +
                    "\" from that queue (deadlock)");
    }
    auto gate = std::make_shared<SyncGate>();
    submit(
        [gate] {
          std::unique_lock lock(gate->mutex);
          gate->go = true;
          gate->condition.notify_all();
          gate->condition.wait(lock, [&] { return gate->done; });
        },
        false);
    {
      std::unique_lock lock(gate->mutex);
      gate->condition.wait(lock, [&] { return gate->go; });
    }
    struct Release {
      std::shared_ptr<SyncGate> gate;
      ~Release() {
        std::lock_guard lock(gate->mutex);
        gate->done = true;
        gate->condition.notify_all();
      }
    } release{gate};
    runMarked(block);
  }

 private:
  void workerLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
      if (blocks_.empty()) {
        // Linger briefly so that bursts do not start a thread per block.
        condition_.wait_for(lock, std::chrono::milliseconds(200),
                            [this] { return !blocks_.empty(); });
        if (blocks_.empty()) {
          if (!WorkerThreads::mayEnd()) continue;
          workerActive_ = false;
          return;
        }
      }
      auto block = std::move(blocks_.front());
      blocks_.pop_front();
      lock.unlock();
      runMarked(block);
      block = nullptr;
      lock.lock();
    }
  }

  std::mutex mutex_;
  std::condition_variable condition_;
  std::deque<std::function<void()>> blocks_;
  bool workerActive_ = false;
};

// ---- Concurrent queue ------------------------------------------------------

class ConcurrentQueue final : public QueueImpl {
 public:
  using QueueImpl::QueueImpl;
  bool isConcurrent() const override { return true; }

  void submit(std::function<void()> block, bool barrier) override {
    std::lock_guard lock(mutex_);
    items_.push_back(Item{std::move(block), barrier, nullptr});
    pump();
  }

  void runSync(const std::function<void()>& block, bool barrier) override {
    if (barrier && isCurrentOnThisThread()) {
      dispatchFatal("DispatchQueue.sync(barrier) on \"" + label + "\" from that queue (deadlock)");
    }
    auto gate = std::make_shared<SyncGate>();
    {
      std::lock_guard lock(mutex_);
      items_.push_back(Item{nullptr, barrier, gate});
      pump();
    }
    {
      std::unique_lock lock(gate->mutex);
      gate->condition.wait(lock, [&] { return gate->go; });
    }
    struct Finish {
      ConcurrentQueue* queue;
      bool barrier;
      ~Finish() { queue->finished(barrier); }
    } finish{this, barrier};
    runMarked(block);
  }

 private:
  struct Item {
    std::function<void()> block;
    bool barrier;
    std::shared_ptr<SyncGate> gate;
  };

  // Starts what may start now; called with mutex_ held.
  void pump() {
    while (!items_.empty()) {
      Item& front = items_.front();
      if (barrierRunning_) return;
      if (front.barrier) {
        if (running_ > 0) return;
        barrierRunning_ = true;
      }
      ++running_;
      Item item = std::move(front);
      items_.pop_front();
      if (item.gate) {
        std::lock_guard gateLock(item.gate->mutex);
        item.gate->go = true;
        item.gate->condition.notify_all();
      } else {
        ThreadPool::shared().submit(
            [self = std::static_pointer_cast<ConcurrentQueue>(shared_from_this()),
             block = std::move(item.block), barrier = item.barrier] {
              struct Finish {
                ConcurrentQueue* queue;
                bool barrier;
                ~Finish() { queue->finished(barrier); }
              } finish{self.get(), barrier};
              self->runMarked(block);
            });
      }
    }
  }

  void finished(bool barrier) {
    std::lock_guard lock(mutex_);
    --running_;
    if (barrier) barrierRunning_ = false;
    pump();
  }

  std::mutex mutex_;
  std::deque<Item> items_;
  int running_ = 0;
  bool barrierRunning_ = false;
};

std::shared_ptr<QueueImpl> globalQueue(DispatchQoS qos) {
  static std::mutex mutex;
  static std::map<DispatchQoS, std::shared_ptr<QueueImpl>>* queues =
      new std::map<DispatchQoS, std::shared_ptr<QueueImpl>>();
  std::lock_guard lock(mutex);
  auto& q = (*queues)[qos];
  if (!q) q = std::make_shared<ConcurrentQueue>("com.apple.root.global", qos);
  return q;
}

}  // namespace

struct WorkItemState {
  std::function<void()> block;
  std::atomic<bool> cancelled{false};
  std::mutex mutex;
  std::condition_variable condition;
  bool done = false;
  std::vector<std::pair<DispatchQueue, std::function<void()>>> notifications;
};

}  // namespace platform_detail

// ---- DispatchWorkItem ---------------------------------------------------------

DispatchWorkItem::DispatchWorkItem(std::function<void()> block)
    : state_(std::make_shared<platform_detail::WorkItemState>()) {
  state_->block = std::move(block);
}

void DispatchWorkItem::perform() const {
  std::function<void()> block;
  {
    std::lock_guard lock(state_->mutex);
    if (!state_->cancelled) block = state_->block;
  }
  if (block) block();
  std::vector<std::pair<DispatchQueue, std::function<void()>>> notifications;
  {
    std::lock_guard lock(state_->mutex);
    state_->done = true;
    notifications.swap(state_->notifications);
    state_->condition.notify_all();
  }
  for (auto& [queue, fn] : notifications) queue.async(std::move(fn));
}

void DispatchWorkItem::cancel() const {
  state_->cancelled = true;
}
bool DispatchWorkItem::isCancelled() const {
  return state_->cancelled;
}

void DispatchWorkItem::wait() const {
  std::unique_lock lock(state_->mutex);
  state_->condition.wait(lock, [&] { return state_->done; });
}

void DispatchWorkItem::notify(const DispatchQueue& queue, std::function<void()> block) const {
  {
    std::lock_guard lock(state_->mutex);
    if (!state_->done) {
      state_->notifications.emplace_back(queue, std::move(block));
      return;
    }
  }
  queue.async(std::move(block));
}

// ---- DispatchQueue ------------------------------------------------------------

DispatchQueue::DispatchQueue(std::string label, DispatchQoS qos,
                             DispatchQueueAttributes attributes) {
  if (attributes == DispatchQueueAttributes::concurrent) {
    impl_ = std::make_shared<platform_detail::ConcurrentQueue>(std::move(label), qos);
  } else {
    impl_ = std::make_shared<platform_detail::SerialQueue>(std::move(label), qos);
  }
}

DispatchQueue DispatchQueue::main() {
  static auto* impl = new std::shared_ptr<QueueImpl>(platform_detail::makeMainQueueImpl());
  return DispatchQueue(*impl);
}

DispatchQueue DispatchQueue::global(DispatchQoS qos) {
  return DispatchQueue(platform_detail::globalQueue(qos));
}

std::optional<DispatchQueue> DispatchQueue::current() {
  if (!platform_detail::currentQueues) return std::nullopt;
  return DispatchQueue(platform_detail::currentQueues->queue->shared_from_this());
}

bool DispatchQueue::isMainThread() {
  return static_cast<pid_t>(::syscall(SYS_gettid)) == ::getpid();
}

const std::string& DispatchQueue::label() const {
  return impl_->label;
}
DispatchQoS DispatchQueue::qos() const {
  return impl_->qos;
}
bool DispatchQueue::isMain() const {
  return impl_->isMain();
}
bool DispatchQueue::isConcurrent() const {
  return impl_->isConcurrent();
}

// ---- Outstanding work -----------------------------------------------------------

namespace {
std::atomic<long> outstandingWork{0};
}  // namespace

OutstandingWork::OutstandingWork() {
  outstandingWork.fetch_add(1, std::memory_order_relaxed);
}

OutstandingWork::OutstandingWork(const OutstandingWork&) : OutstandingWork() {}

OutstandingWork::~OutstandingWork() {
  outstandingWork.fetch_sub(1, std::memory_order_acq_rel);
}

long OutstandingWork::count() {
  return outstandingWork.load(std::memory_order_acquire);
}

namespace {

// The block as a queue other than the main one keeps it: outstanding until
// it has run (or been dropped unrun). The main queue's blocks are the run
// loop's to count.
std::function<void()> heldAsOutstanding(const platform_detail::QueueImpl& queue,
                                        std::function<void()> block) {
  if (queue.isMain()) return block;
  return [held = OutstandingWork(), block = std::move(block)] { block(); };
}

}  // namespace

void DispatchQueue::async(std::function<void()> block) const {
  impl_->submit(heldAsOutstanding(*impl_, std::move(block)), false);
}

void DispatchQueue::async(DispatchWorkItemFlags flags, std::function<void()> block) const {
  impl_->submit(heldAsOutstanding(*impl_, std::move(block)),
                flags == DispatchWorkItemFlags::barrier);
}

void DispatchQueue::async(const DispatchWorkItem& item) const {
  impl_->submit(heldAsOutstanding(*impl_, [item] { item.perform(); }), false);
}

void DispatchQueue::asyncAfter(DispatchTime deadline, std::function<void()> block) const {
  if (impl_->isMain()) {
    RunLoop::main().enqueueAt(deadline, std::move(block));
    return;
  }
  platform_detail::DeadlineService::shared().add(
      deadline, [impl = impl_, block = heldAsOutstanding(*impl_, std::move(block))]() mutable {
        impl->submit(std::move(block), false);
      });
}

void DispatchQueue::asyncAfter(DispatchTime deadline, const DispatchWorkItem& item) const {
  asyncAfter(deadline, [item] { item.perform(); });
}

DispatchTime DispatchQueue::now() const {
  return impl_->isMain() ? RunLoop::main().now() : DispatchTime::now();
}

void DispatchQueue::syncVoid(DispatchWorkItemFlags flags,
                             const std::function<void()>& block) const {
  impl_->runSync(block, flags == DispatchWorkItemFlags::barrier);
}

// ---- DispatchGroup ------------------------------------------------------------

struct DispatchGroup::State {
  std::mutex mutex;
  std::condition_variable condition;
  long count = 0;
  std::vector<std::pair<DispatchQueue, std::function<void()>>> notifications;
};

DispatchGroup::DispatchGroup() : state_(std::make_shared<State>()) {}

void DispatchGroup::enter() const {
  std::lock_guard lock(state_->mutex);
  ++state_->count;
}

void DispatchGroup::leave() const {
  std::vector<std::pair<DispatchQueue, std::function<void()>>> notifications;
  {
    std::lock_guard lock(state_->mutex);
    if (state_->count == 0) platform_detail::dispatchFatal("DispatchGroup.leave() without enter()");
    if (--state_->count == 0) {
      notifications.swap(state_->notifications);
      state_->condition.notify_all();
    }
  }
  for (auto& [queue, fn] : notifications) queue.async(std::move(fn));
}

void DispatchGroup::wait() const {
  std::unique_lock lock(state_->mutex);
  state_->condition.wait(lock, [&] { return state_->count == 0; });
}

bool DispatchGroup::wait(SchedulerStride timeout) const {
  std::unique_lock lock(state_->mutex);
  return state_->condition.wait_for(lock, timeout.duration(), [&] { return state_->count == 0; });
}

void DispatchGroup::notify(const DispatchQueue& queue, std::function<void()> block) const {
  {
    std::lock_guard lock(state_->mutex);
    if (state_->count > 0) {
      state_->notifications.emplace_back(queue, std::move(block));
      return;
    }
  }
  queue.async(std::move(block));
}

void DispatchGroup::async(const DispatchQueue& queue, std::function<void()> block) const {
  enter();
  queue.async([group = *this, block = std::move(block)] {
    struct Leave {
      const DispatchGroup& group;
      ~Leave() { group.leave(); }
    } leave{group};
    block();
  });
}

// ---- DispatchSemaphore --------------------------------------------------------

struct DispatchSemaphore::State {
  std::mutex mutex;
  std::condition_variable condition;
  long value;
};

DispatchSemaphore::DispatchSemaphore(long value) : state_(std::make_shared<State>()) {
  state_->value = value;
}

void DispatchSemaphore::signal() const {
  std::lock_guard lock(state_->mutex);
  ++state_->value;
  state_->condition.notify_one();
}

void DispatchSemaphore::wait() const {
  std::unique_lock lock(state_->mutex);
  state_->condition.wait(lock, [&] { return state_->value > 0; });
  --state_->value;
}

bool DispatchSemaphore::wait(SchedulerStride timeout) const {
  std::unique_lock lock(state_->mutex);
  if (!state_->condition.wait_for(lock, timeout.duration(), [&] { return state_->value > 0; }))
    return false;
  --state_->value;
  return true;
}
