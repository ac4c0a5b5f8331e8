#pragma once

#include <memory>
#include <string>

#include "Platform/Async/Task.h"
#include "Platform/Reactive/Published.h"
#include "Platform/Services/LocalAuthentication.h"

// Which biometric unlock the device offers.
enum class BiometricsMode { none, fingerprint, faceRecognition };

// Tells which biometric unlock the device offers and runs the biometric
// check of an unlock. Every evaluation uses a fresh context of the provider,
// so it answers for the device as it is now. Nothing is raised to callers;
// diagnostic lines go to standard output.
class BiometricsController : public ObservableObject {
 public:
  // Evaluates the device once, so `biometrics` is right from the start.
  explicit BiometricsController(
      std::shared_ptr<BiometricsProvider> provider = BiometricsProvider::systemDefault());

  BiometricsController(const BiometricsController&) = delete;
  BiometricsController& operator=(const BiometricsController&) = delete;

  // Set by every evaluation.
  Published<BiometricsMode> biometrics{this, BiometricsMode::none};

  // Evaluates the device again; whether biometrics can be used.
  virtual bool canAuthenticateWithBiometrics();
  // Runs one biometric check; true when the user passed it. Never throws.
  virtual Task<bool> startAuthentication();
  // The translated name of the device's sensor for labels, even when nothing
  // is enrolled; empty without one.
  std::string getBiometricsLabel() const;

 private:
  void evaluateBiometricsPolicy();

  std::shared_ptr<BiometricsProvider> provider_;
};
