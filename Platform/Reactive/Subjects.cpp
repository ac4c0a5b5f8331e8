#include "Platform/Reactive/Subjects.h"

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

}  // namespace platform_detail
