#pragma once

#include <stdexcept>

#include "Platform/Async/Continuation.h"
#include "Platform/Reactive/Publisher.h"
#include "Platform/Reactive/PublisherTransforming.h"

// Awaiting a publisher's value in one call (the platform's `future.value` /
// `publisher.values.first`):
//
//   auto user = co_await firstValue(api.userPublisher());
//
// Subscribes, takes the first value and cancels the subscription; a failure
// is thrown (an Error rethrown as itself, see throwFailure); finishing
// without a value throws NoValueError. Cancelling the awaiting task cancels
// the subscription and throws CancellationError.

struct NoValueError : std::runtime_error {
  NoValueError() : std::runtime_error("the publisher finished without a value") {}
};

template <class P>
requires PublisherType<P> Task<typename P::OutputType> firstValue(P publisher);

#include "Platform/Async/detail/PublisherAwaitImpl.inl"
