#pragma once

#include <vector>

#include "Platform/Reactive/Reactive.h"

// Collects every value a publisher sends, from its subscription on.
template <class Value>
class Recorder {
 public:
  explicit Recorder(AnyPublisher<Value, Never> publisher) {
    cancellable_ = publisher.sink([this](const Value& value) { values.push_back(value); });
  }
  std::vector<Value> values;

 private:
  AnyCancellable cancellable_;
};
