/*
 * Computes animation timing and keeps a per-thread stack of transactions, where withAnimation
 * pushes one for the length of its body and currentTransaction reads the innermost.
 */
#include "Platform/DeclarativeUI/Animation.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

std::vector<Transaction>& transactionStack() {
  static thread_local std::vector<Transaction> stack;
  return stack;
}

}  // namespace

Animation Animation::delay(double seconds) const {
  Animation copy = *this;
  copy.delay_ = seconds;
  return copy;
}

Animation Animation::speed(double factor) const {
  Animation copy = *this;
  // A factor of zero or less leaves the duration unchanged; 0.4 seconds at factor 2 becomes 0.2.
  if (factor > 0) copy.duration_ = duration_ / factor;
  return copy;
}

double Animation::progress(double elapsed) const {
  if (duration_ <= 0) return 1;
  const double t = std::clamp(elapsed / duration_, 0.0, 1.0);
  switch (curve_) {
    case Curve::linear:
      return t;
    case Curve::easeIn:
      return t * t * t;
    case Curve::easeOut:
      return 1 - std::pow(1 - t, 3);
    case Curve::easeInOut:
      // The halves meet at t = 0.5, where both give 0.5; t = 0.25 gives 0.0625 and t = 0.75 gives
      // 0.9375.
      return t < 0.5 ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3) / 2;
  }
  return t;
}

void withAnimation(std::optional<Animation> animation, const std::function<void()>& body) {
  auto& stack = transactionStack();
  Transaction transaction;
  transaction.animation = animation;
  stack.push_back(transaction);
  // Pops even when the body throws.
  struct Pop {
    ~Pop() { transactionStack().pop_back(); }
  } pop;
  body();
}

const Transaction& currentTransaction() {
  static const Transaction none;
  const auto& stack = transactionStack();
  return stack.empty() ? none : stack.back();
}
