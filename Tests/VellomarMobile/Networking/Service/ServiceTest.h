#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <optional>

#include "Platform/Reactive/Publisher.h"
#include "StandIn.h"
#include "Tests/Support/TestSupport.h"
#include "VellomarMobile/Networking/APIRequest.h"
#include "VellomarMobile/Networking/DataAPI.h"
#include "VellomarMobile/Networking/NetworkError.h"
#include "VellomarMobile/Networking/TokenEndpointResources.h"

// Tests against the stand-in: each starts from fresh sample data with the
// app pointed at the stand-in, and skips when the stand-in is not running.
class ServiceTest : public testing::Test {
 protected:
  void SetUp() override {
    standIn_ = StandIn::fromEnvironment();
    if (!standIn_) GTEST_SKIP() << "the stand-in of the service is not running";
    previous_ = APISettings::current();
    APISettings::setCurrent(standIn_->settings());
    standIn_->reset();
  }
  void TearDown() override {
    if (standIn_) APISettings::setCurrent(previous_);
  }

  const StandIn& standIn() const { return *standIn_; }

  // The one outcome of a publisher, delivered on any queue.
  template <class T>
  static Result<T, NetworkError> outcomeOf(const AnyPublisher<T, NetworkError>& publisher) {
    auto mutex = std::make_shared<std::mutex>();
    auto outcome = std::make_shared<std::optional<Result<T, NetworkError>>>();
    AnyCancellable subscription = publisher.sink(
        [mutex, outcome](const Subscribers::Completion<NetworkError>& completion) {
          std::lock_guard lock(*mutex);
          if (completion.isFailure() && !*outcome) {
            *outcome = Result<T, NetworkError>::failure(completion.error());
          }
        },
        [mutex, outcome](const T& value) {
          std::lock_guard lock(*mutex);
          *outcome = Result<T, NetworkError>::success(value);
        });
    bool done = testsupport::runMainLoopUntil(
        [&] {
          std::lock_guard lock(*mutex);
          return outcome->has_value();
        },
        SchedulerStride::seconds(30));
    EXPECT_TRUE(done) << "the publisher gave no outcome";
    std::lock_guard lock(*mutex);
    return done ? **outcome : Result<T, NetworkError>::failure(NetworkError::ignored());
  }

  // The outcome of an awaitable call: its value or the NetworkError it threw.
  template <class T>
  static Result<T, NetworkError> outcomeOf(Task<T> task) {
    try {
      return Result<T, NetworkError>::success(task.get());
    } catch (const NetworkError& error) {
      return Result<T, NetworkError>::failure(error);
    }
  }

  // Signs the stand-in's user in with the password grant.
  DataAPI signIn() const {
    auto request = std::make_shared<APIRequest<PasswordSigninResource>>(
        AuthenticationAPI(), PasswordSigninResource(standIn_->user(), standIn_->password()));
    Result<AuthenticationResponse, NetworkError> answer =
        outcomeOf(request->executeAsync(NamedSessions::apiSession()));
    EXPECT_TRUE(answer.isSuccess());
    return DataAPI::fromResponse(standIn_->user(), answer.value(), Date::now());
  }

 private:
  std::optional<StandIn> standIn_;
  APISettings previous_;
};
