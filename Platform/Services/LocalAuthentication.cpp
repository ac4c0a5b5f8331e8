/*
 * Supplies the provider for machines without biometrics, whose contexts refuse every policy with
 * the same error.
 */
#include "Platform/Services/LocalAuthentication.h"

namespace {

class NoBiometricsContext final : public LAContext {
 public:
  bool canEvaluatePolicy(LAPolicy, std::optional<LAError>& error) override {
    error = notAvailable();
    return false;
  }
  LABiometryType biometryType() const override { return LABiometryType::none; }
  void evaluatePolicy(LAPolicy, const std::string&, Reply reply) override {
    // Replies on the caller's thread before returning, so the caller must not hold a lock that its
    // reply takes.
    reply(false, notAvailable());
  }

 private:
  static LAError notAvailable() {
    return {LAErrorCode::biometryNotAvailable, "Biometry is not available on this device."};
  }
};

}  // namespace

std::shared_ptr<BiometricsProvider> BiometricsProvider::systemDefault() {
  // Created on first use and shared by later callers.
  static const auto provider = std::make_shared<NoBiometricsProvider>();
  return provider;
}

std::shared_ptr<LAContext> NoBiometricsProvider::makeContext() {
  return std::make_shared<NoBiometricsContext>();
}
