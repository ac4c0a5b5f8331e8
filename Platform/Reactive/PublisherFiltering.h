/*
 * Decides for each incoming value whether to emit it or hold it back, keeping any state this needs
 * inside the value handler. A value held back returns Demand::max(1) to ask upstream for a
 * replacement, because downstream's demand counts only values it receives. Completions pass
 * straight through.
 */
#pragma once

// AnyPublisher's filtering operators, which pass some values on unchanged
// and hold back the rest: filter, removeDuplicates and dropFirst (declared
// by Publisher.h, defined here). PublisherTransforming.h has them too; a
// header that only filters its bindings reads this one.

#include <cstddef>
#include <functional>
#include <optional>
#include <utility>

#include "Platform/Reactive/Publisher.h"
#include "Platform/Reactive/detail/OperatorMachinery.h"

template <class O, class F>
AnyPublisher<O, F> AnyPublisher<O, F>::filter(std::function<bool(const O&)> isIncluded) const {
  using namespace platform_detail;
  return makeOperator<O, F>(
      *this, DemandPolicy::forward, [isIncluded](const auto& emitter, const auto&) {
        return InnerHandlers<O, F>{
            [emitter, isIncluded](O v) {
              // If downstream asked for 1 value and only even ones are included, an incoming 1 is
              // held back and one more is requested, so 2 can follow. Without that, downstream
              // would keep waiting with its demand unmet.
              if (!isIncluded(v)) return Subscribers::Demand::max(1);
              emitter->emit(std::move(v));
              return Subscribers::Demand::none();
            },
            [emitter](Subscribers::Completion<F> c) { emitter->complete(std::move(c)); }};
      });
}

template <class O, class F>
AnyPublisher<O, F> AnyPublisher<O, F>::removeDuplicates()
    const requires std::equality_comparable<O> {
  return removeDuplicates([](const O& a, const O& b) { return a == b; });
}

template <class O, class F>
AnyPublisher<O, F> AnyPublisher<O, F>::removeDuplicates(
    std::function<bool(const O&, const O&)> isDuplicate) const {
  using namespace platform_detail;
  return makeOperator<O, F>(
      *this, DemandPolicy::forward, [isDuplicate](const auto& emitter, const auto&) {
        return InnerHandlers<O, F>{
            [emitter, isDuplicate, last = std::optional<O>()](O v) mutable {
              // Compares with the last value passed on, not the last received: if values within 1
              // of each other count as duplicates, 1, 2, 3 gives 1, 3. The first value passes
              // because last starts empty.
              if (last && isDuplicate(*last, v)) return Subscribers::Demand::max(1);
              // Copied first, because the next line moves v away.
              last = v;
              emitter->emit(std::move(v));
              return Subscribers::Demand::none();
            },
            [emitter](Subscribers::Completion<F> c) { emitter->complete(std::move(c)); }};
      });
}

template <class O, class F>
AnyPublisher<O, F> AnyPublisher<O, F>::dropFirst(std::size_t count) const {
  using namespace platform_detail;
  return makeOperator<O, F>(
      *this, DemandPolicy::forward, [count](const auto& emitter, const auto&) {
        return InnerHandlers<O, F>{
            [emitter, remaining = count](O v) mutable {
              // dropFirst(2) on 5, 6, 7 counts remaining down to 1 and 0, then emits 7. A stream
              // no longer than count gives only its completion.
              if (remaining > 0) {
                --remaining;
                return Subscribers::Demand::max(1);
              }
              emitter->emit(std::move(v));
              return Subscribers::Demand::none();
            },
            [emitter](Subscribers::Completion<F> c) { emitter->complete(std::move(c)); }};
      });
}
