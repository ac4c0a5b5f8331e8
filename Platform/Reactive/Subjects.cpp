/*
 * Keeps a subject's emitters in a list sorted by rising number, so that a cancel finds its entry
 * by binary search. A cancel only empties the entry; the list is compacted later. detach and count
 * lock the mutex themselves, while add and current take no lock.
 */
#include "Platform/Reactive/Subjects.h"

namespace platform_detail {

std::uint64_t SubjectSubscribers::add(std::shared_ptr<EmitterCore> emitter) {
  const std::uint64_t number = nextNumber++;
  subscribers.push_back({number, std::move(emitter)});
  return number;
}

std::vector<std::shared_ptr<EmitterCore>> SubjectSubscribers::current(bool take) {
  std::vector<std::shared_ptr<EmitterCore>> emitters;
  emitters.reserve(subscribers.size() - vacant);
  for (auto& entry : subscribers) {
    if (!entry.emitter) continue;
    if (take) {
      emitters.push_back(std::move(entry.emitter));
    } else {
      emitters.push_back(entry.emitter);
    }
  }
  if (take) {
    subscribers.clear();
    vacant = 0;
  }
  return emitters;
}

void SubjectSubscribers::detachOnCancel(EmitterCore& emitter, std::uint64_t number) {
  if (subscriptionsHoldSubject) {
    // The hook is let go of once it has run, and the subject with it.
    emitter.setHooks(nullptr, [core = shared_from_this(), number] { core->detach(number); });
    return;
  }
  // A strong pointer here would close a cycle: the core owns the emitter, which holds this hook.
  std::weak_ptr<SubjectSubscribers> weak = shared_from_this();
  emitter.setHooks(nullptr, [weak, number] {
    if (auto core = weak.lock()) core->detach(number);
  });
}

void SubjectSubscribers::detach(std::uint64_t number) {
  std::shared_ptr<EmitterCore> removed;  // let go of once the lock is
  std::lock_guard lock(mutex);
  auto it = std::lower_bound(subscribers.begin(), subscribers.end(), number,
                             [](const Entry& entry, std::uint64_t n) { return entry.number < n; });
  // The entry may be gone already, taken by current(true) or compacted away.
  if (it == subscribers.end() || it->number != number || !it->emitter) return;
  removed = std::move(it->emitter);
  // Compacts once over half the entries are empty: of four, the second detach leaves the list
  // alone (4 > 4 fails), the third shrinks it to one.
  if (++vacant * 2 > subscribers.size()) {
    std::erase_if(subscribers, [](const Entry& entry) { return !entry.emitter; });
    vacant = 0;
  }
}

std::size_t SubjectSubscribers::count() {
  std::lock_guard lock(mutex);
  return subscribers.size() - vacant;
}

}  // namespace platform_detail
