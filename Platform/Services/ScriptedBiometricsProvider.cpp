/*
 * Answers biometric checks from state set beforehand. The contexts hold no state of their own:
 * they read the sensor, the enrolment and the queued outcomes from their shared provider under its
 * mutex, so a change also shows in contexts made earlier. Each evaluation records its reason and
 * uses up one queued outcome, if there is one.
 */
#include "Platform/Services/ScriptedBiometricsProvider.h"

class ScriptedContext final : public LAContext {
 public:
  explicit ScriptedContext(std::shared_ptr<ScriptedBiometricsProvider> provider)
      : provider_(std::move(provider)) {}

  bool canEvaluatePolicy(LAPolicy, std::optional<LAError>& error) override {
    std::lock_guard lock(provider_->mutex_);
    if (provider_->type_ == LABiometryType::none) {
      error = LAError{LAErrorCode::biometryNotAvailable, "Biometry is not available."};
      return false;
    }
    if (!provider_->enrolled_) {
      error = LAError{LAErrorCode::biometryNotEnrolled, "No identities are enrolled."};
      return false;
    }
    error.reset();
    return true;
  }

  LABiometryType biometryType() const override {
    std::lock_guard lock(provider_->mutex_);
    return provider_->type_;
  }

  void evaluatePolicy(LAPolicy, const std::string& localizedReason, Reply reply) override {
    // Stands when the queue is empty. A queued entry without an error replaces it and makes the
    // reply a pass.
    std::optional<LAError> outcome = LAError{LAErrorCode::userCancel, "Canceled by user."};
    {
      std::lock_guard lock(provider_->mutex_);
      provider_->reasons_.push_back(localizedReason);
      if (!provider_->outcomes_.empty()) {
        outcome = provider_->outcomes_.front();
        provider_->outcomes_.pop_front();
      }
    }
    // Called after the lock is released, so the reply can use the provider or start another
    // evaluation without a deadlock.
    reply(!outcome.has_value(), outcome);
  }

 private:
  std::shared_ptr<ScriptedBiometricsProvider> provider_;
};

std::shared_ptr<LAContext> ScriptedBiometricsProvider::makeContext() {
  // shared_from_this() throws unless a shared_ptr already owns the provider.
  return std::make_shared<ScriptedContext>(shared_from_this());
}

void ScriptedBiometricsProvider::setBiometryType(LABiometryType type) {
  std::lock_guard lock(mutex_);
  type_ = type;
}

void ScriptedBiometricsProvider::setEnrolled(bool enrolled) {
  std::lock_guard lock(mutex_);
  enrolled_ = enrolled;
}

void ScriptedBiometricsProvider::enqueueEvaluation(std::optional<LAError> outcome) {
  std::lock_guard lock(mutex_);
  outcomes_.push_back(std::move(outcome));
}

std::vector<std::string> ScriptedBiometricsProvider::evaluatedReasons() const {
  std::lock_guard lock(mutex_);
  return reasons_;
}
