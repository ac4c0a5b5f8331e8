#include "Platform/Reactive/Subjects.h"

#include <cstdint>

#include "Platform/Reactive/Published.h"

namespace platform_detail {

void SubjectSubscribers::detachOnCancel(EmitterCore& emitter) {
  const EmitterCore* raw = &emitter;
  if (subscriptionsHoldSubject) {
    // The hook is let go of once it has run, and the subject with it.
    emitter.setHooks(nullptr, [core = shared_from_this(), raw] { core->detach(raw); });
    return;
  }
  std::weak_ptr<SubjectSubscribers> weak = shared_from_this();
  emitter.setHooks(nullptr, [weak, raw] {
    if (auto core = weak.lock()) core->detach(raw);
  });
}

void SubjectSubscribers::detach(const EmitterCore* emitter) {
  std::shared_ptr<EmitterCore> removed;  // let go of once the lock is
  std::lock_guard lock(mutex);
  auto it = std::find_if(subscribers.begin(), subscribers.end(),
                         [&](const auto& e) { return e.get() == emitter; });
  if (it != subscribers.end()) {
    removed = std::move(*it);
    subscribers.erase(it);
  }
}

std::size_t SubjectSubscribers::count() {
  std::lock_guard lock(mutex);
  return subscribers.size();
}

std::mutex& publishedLock(const void* property) {
  // Each on a cache line of its own; properties of one object, a few dozen
  // bytes apart, fall on different locks.
  struct alignas(64) Lock {
    std::mutex mutex;
  };
  static constexpr unsigned bits = 6;
  static Lock locks[1u << bits];
  const auto address = reinterpret_cast<std::uintptr_t>(property) >> 3;
  return locks[(address * 0x9E3779B97F4A7C15ull) >> (64 - bits)].mutex;
}

}  // namespace platform_detail
