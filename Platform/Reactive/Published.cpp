#include "Platform/Reactive/Published.h"

#include <cstdint>

namespace platform_detail {

std::mutex& publishedLock(const void* property) {
  // Each on a cache line of its own; properties of one object, a few dozen
  // bytes apart, fall on different locks.
  struct alignas(64) Lock {
    std::mutex mutex;
  };
  static constexpr unsigned bits = 6;
  // Never destroyed: a worker may still assign a property while the process
  // exits.
  static Lock* const locks = new Lock[1u << bits];
  const auto address = reinterpret_cast<std::uintptr_t>(property) >> 3;
  return locks[(address * 0x9E3779B97F4A7C15ull) >> (64 - bits)].mutex;
}

}  // namespace platform_detail

void ObservableObjectPublisher::send() const {
  std::shared_ptr<platform_detail::PassthroughCore<Void, Never>> subject;
  {
    std::lock_guard guard(platform_detail::publishedLock(this));
    subject = subject_.lock();
  }
  if (subject) subject->send(Void{}, nullptr);
}

AnyPublisher<Void, Never> ObservableObjectPublisher::publisher() const {
  std::lock_guard guard(platform_detail::publishedLock(this));
  return platform_detail::weaklyHeldPublisher<Void>(subject_);
}
