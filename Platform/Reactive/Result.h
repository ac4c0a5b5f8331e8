#pragma once

#include <concepts>
#include <exception>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <variant>

// The platform's value types that the publishers speak in.

// The failure type for "any error": an exception pointer. `AnyPublisher<T, Error>`
// fails with whatever exception the work threw; rethrow it to inspect it.
using Error = std::exception_ptr;

// The failure type of publishers that cannot fail. It has no values.
struct Never {
  Never() = delete;
  bool operator==(const Never&) const = default;
};

// The value of a publisher that carries no data (ObservableObject::objectWillChange).
struct Void {
  bool operator==(const Void&) const = default;
};

// Wraps a failure value into an exception pointer (Error): an Error stays as
// it is, an exception type is thrown as itself, any other value is thrown as
// FailureValue<F>.
template <class F>
struct FailureValue : std::runtime_error {
  explicit FailureValue(F v) : std::runtime_error("publisher failure"), value(std::move(v)) {}
  F value;
};

template <class F>
Error toError(const F& failure) {
  if constexpr (std::is_same_v<F, Error>) {
    return failure;
  } else if constexpr (std::is_base_of_v<std::exception, F>) {
    return std::make_exception_ptr(failure);
  } else {
    return std::make_exception_ptr(FailureValue<F>(failure));
  }
}

template <class F>
[[noreturn]] void throwFailure(const F& failure) {
  if constexpr (std::is_same_v<F, Error>) {
    std::rethrow_exception(failure);
  } else if constexpr (std::is_same_v<F, Never>) {
    std::terminate();
  } else if constexpr (std::is_base_of_v<std::exception, F>) {
    throw failure;
  } else {
    throw FailureValue<F>(failure);
  }
}

// The platform's Result: success with a value or failure with an error.
template <class Success, class Failure = Error>
class Result {
 public:
  static Result success(Success value) { return Result(std::in_place_index<0>, std::move(value)); }
  static Result failure(Failure error) { return Result(std::in_place_index<1>, std::move(error)); }

  bool isSuccess() const { return storage_.index() == 0; }
  bool isFailure() const { return storage_.index() == 1; }
  // Precondition: isSuccess() / isFailure().
  const Success& value() const { return std::get<0>(storage_); }
  Success& value() { return std::get<0>(storage_); }
  const Failure& error() const { return std::get<1>(storage_); }
  // The value, or the failure thrown (see throwFailure).
  Success get() const {
    if (isFailure()) throwFailure(error());
    return value();
  }
  std::optional<Success> optionalValue() const {
    return isSuccess() ? std::optional<Success>(value()) : std::nullopt;
  }

  bool operator==(const Result& o)
      const requires std::equality_comparable<Success> && std::equality_comparable<Failure> {
    return storage_ == o.storage_;
  }

 private:
  template <std::size_t I, class V>
  Result(std::in_place_index_t<I> i, V&& v) : storage_(i, std::forward<V>(v)) {}
  std::variant<Success, Failure> storage_;
};
