/*
 * Each evaluation, check and label request asks the provider for a new context, so nothing carries
 * over from one to the next. Evaluations publish their result through `biometrics`, while the
 * authentication check and the label leave it untouched. The check turns the context's callback
 * into a result that a coroutine can await.
 */
#include "VellomarMobile/Controllers/BiometricsController.h"

#include <functional>
#include <iostream>

#include "Platform/Async/Continuation.h"
#include "VellomarMobile/Foundation/Translatable.h"

namespace {

constexpr LAPolicy biometricsPolicy = LAPolicy::deviceOwnerAuthenticationWithBiometrics;

}  // namespace

BiometricsController::BiometricsController(std::shared_ptr<BiometricsProvider> provider)
    : provider_(std::move(provider)) {
  evaluateBiometricsPolicy();
}

bool BiometricsController::canAuthenticateWithBiometrics() {
  evaluateBiometricsPolicy();
  return biometrics.get() != BiometricsMode::none;
}

void BiometricsController::evaluateBiometricsPolicy() {
  auto context = provider_->makeContext();
  std::optional<LAError> error;
  if (context->canEvaluatePolicy(biometricsPolicy, error)) {
    switch (context->biometryType()) {
      case LABiometryType::touchID:
        biometrics = BiometricsMode::fingerprint;
        break;
      case LABiometryType::faceID:
        biometrics = BiometricsMode::faceRecognition;
        break;
      case LABiometryType::none:
        biometrics = BiometricsMode::none;
        break;
    }
    return;
  }
  // A refusal may come without an error, hence the fallback text. The mode then drops to none, so
  // one found by an earlier evaluation does not linger.
  std::cout << (error ? error->localizedDescription : "Can't evaluate policy") << std::endl;
  biometrics = BiometricsMode::none;
}

Task<bool> BiometricsController::startAuthentication() {
  auto context = provider_->makeContext();
  // Named before the co_await: g++ 12 destroys a capturing lambda written
  // inside a co_await expression twice.
  std::function<void(CheckedContinuation<bool, Never>)> evaluate =
      [context](CheckedContinuation<bool, Never> continuation) {
        context->evaluatePolicy(biometricsPolicy, "Identify yourself!",
                                [continuation](bool success, std::optional<LAError> error) {
                                  if (error) std::cout << error->localizedDescription << std::endl;
                                  // A reply passes only when it reports success and carries no
                                  // error. Each reply must resume the continuation, as the
                                  // awaiting coroutine stays suspended until then.
                                  continuation.resume(success && !error);
                                });
      };
  co_return co_await withCheckedContinuation<bool>("startAuthentication", evaluate);
}

std::string BiometricsController::getBiometricsLabel() const {
  auto context = provider_->makeContext();
  std::optional<LAError> ignored;
  // Needed for its effect on the context: LocalAuthentication sets `biometryType` during this
  // call. The answer itself is ignored, so a face sensor with no face enrolled still gets its
  // label.
  context->canEvaluatePolicy(biometricsPolicy, ignored);
  switch (context->biometryType()) {
    case LABiometryType::faceID:
      return Translatable::localized("pinview-settings-face-id-label");
    case LABiometryType::touchID:
      return Translatable::localized("pinview-settings-touch-id-label");
    case LABiometryType::none:
      break;
  }
  return {};
}
