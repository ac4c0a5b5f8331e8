#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "Tests/Fuzz/FuzzSupport.h"
#include "Tests/Support/FakeRoot.h"
#include "Tests/VellomarMobile/Controllers/API/CannedAnswerApollo.h"
#include "VellomarMobile/Networking/NetworkError.h"

// The API facade of a signed-in session whose GraphQL requests are all
// answered with the fuzzed body, for the targets that hand the service's
// answers to the facade's publishers. Every publisher must end with a value
// or a NetworkError, never with an escaped exception (which ends the
// process) and never with silence.
class FacadeAnswers {
 public:
  FacadeAnswers() {
    root_->apollo = apollo_;
    root_->apiController()->registerDataAPI(DataAPI("fuzz", "token", "canned.invalid", std::nullopt,
                                                    "canned.invalid token", Date::now(), 3600,
                                                    "refresh"));
  }

  APIController& api() { return *root_->apiController(); }

  // The body of every answer for the next calls. Every so many inputs the
  // session gets a new client, so that its store does not grow without end.
  void answer(const std::uint8_t* data, std::size_t size) {
    if (++inputs_ % 2000 == 0) {
      root_->apiController()->registerDataAPI(std::nullopt);
      root_->apiController()->registerDataAPI(DataAPI("fuzz", "token", "canned.invalid",
                                                      std::nullopt, "canned.invalid token",
                                                      Date::now(), 3600, "refresh"));
    }
    apollo_->answer(std::string(reinterpret_cast<const char*>(data), size));
  }

  // Waits for each publisher's outcome and checks it. The facade's
  // publishers send their requests when they are made, so the calls made
  // for the arguments run side by side.
  template <class... T>
  void expectOutcomes(const AnyPublisher<T, NetworkError>&... publishers) {
    (expectOutcome(publishers), ...);
  }

  // Waits for the publisher's outcome and checks it. A minute: on a busy
  // machine libFuzzer's leak check, which runs an input again with every
  // allocation tracked, took more than 10 seconds for an input that runs in
  // under one.
  template <class T>
  void expectOutcome(const AnyPublisher<T, NetworkError>& publisher) {
    std::optional<std::optional<NetworkError>> end =
        cannedAnswerEnd(publisher, std::chrono::seconds(60));
    fuzzsupport::check(end.has_value(), "a facade publisher gave no outcome");
    if (*end) checkFailure(**end);
  }

 private:
  // A refused answer is `other` carrying what refused it; the chain's own
  // errors say nothing of the answer's values.
  static void checkFailure(const NetworkError& error) {
    fuzzsupport::checkShowsNoSecret(error.what());
    if (const auto* other = error.as<NetworkError::Other>()) {
      try {
        std::rethrow_exception(other->error);
      } catch (const std::exception& cause) {
        (void)cause.what();
      } catch (...) {
        fuzzsupport::check(false, "a publisher failed with something that is no exception");
      }
    }
  }

  std::shared_ptr<FakeRoot> root_ = std::make_shared<FakeRoot>();
  std::shared_ptr<CannedAnswerApollo> apollo_ = std::make_shared<CannedAnswerApollo>();
  std::size_t inputs_ = 0;
};
