#pragma once

// Internal machinery of the dispatch library (not for other layers).

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "Platform/Dispatch/DispatchQueue.h"

namespace platform_detail {

[[noreturn]] void dispatchFatal(const std::string& message);

// Worker threads shared by the global queues and the concurrent queues; the
// pool grows while every thread is busy (up to a cap) and idle threads retire.
class ThreadPool {
 public:
  static ThreadPool& shared();
  void submit(std::function<void()> work);

 private:
  void workerLoop();
  std::mutex mutex_;
  std::condition_variable condition_;
  std::deque<std::function<void()>> work_;
  int threads_ = 0;
  int idle_ = 0;
};

// One thread that hands blocks to their queues when their deadline comes.
class DeadlineService {
 public:
  static DeadlineService& shared();
  void add(DispatchTime deadline, std::function<void()> work);

 private:
  void loop();
  struct State;
  std::shared_ptr<State> state_;
};

class QueueImpl : public std::enable_shared_from_this<QueueImpl> {
 public:
  QueueImpl(std::string label, DispatchQoS qos) : label(std::move(label)), qos(qos) {}
  virtual ~QueueImpl() = default;

  virtual void submit(std::function<void()> block, bool barrier) = 0;
  virtual void runSync(const std::function<void()>& block, bool barrier) = 0;
  virtual bool isMain() const { return false; }
  virtual bool isConcurrent() const { return false; }

  // Runs `block` with this queue marked current on the calling thread.
  void runMarked(const std::function<void()>& block);
  bool isCurrentOnThisThread() const;

  const std::string label;
  const DispatchQoS qos;
};

std::shared_ptr<QueueImpl> makeMainQueueImpl();

}  // namespace platform_detail
