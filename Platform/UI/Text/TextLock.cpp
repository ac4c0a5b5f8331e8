#include "Platform/UI/Text/TextLock.h"

#include <mutex>

namespace {

std::mutex& textMutex() {
  // Never destroyed: threads take it as the process ends.
  static auto* mutex = new std::mutex;
  return *mutex;
}

// How many holders the calling thread has: the mutex is taken by the first.
thread_local int heldTimes = 0;

}  // namespace

TextLock::TextLock() {
  if (heldTimes++ == 0) textMutex().lock();
}

TextLock::~TextLock() {
  if (--heldTimes == 0) textMutex().unlock();
}

bool TextLock::heldHere() {
  return heldTimes > 0;
}
