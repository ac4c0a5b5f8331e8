#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

// The check a local-authentication context runs.
enum class LAPolicy { deviceOwnerAuthenticationWithBiometrics, deviceOwnerAuthentication };

// The kind of biometric sensor a device offers.
enum class LABiometryType { none, touchID, faceID };

enum class LAErrorCode {
  authenticationFailed = -1,
  userCancel = -2,
  userFallback = -3,
  systemCancel = -4,
  passcodeNotSet = -5,
  biometryNotAvailable = -6,
  biometryNotEnrolled = -7,
  biometryLockout = -8,
};

// Why a policy cannot be evaluated, or why an evaluation failed.
struct LAError {
  LAErrorCode code = LAErrorCode::authenticationFailed;
  std::string localizedDescription;

  friend bool operator==(const LAError&, const LAError&) = default;
};

// One local-authentication session. A fresh context answers for the
// device's state at the time it is made.
class LAContext {
 public:
  using Reply = std::function<void(bool success, std::optional<LAError> error)>;

  virtual ~LAContext() = default;

  // Whether `policy` can be evaluated now; when not, `error` says why.
  virtual bool canEvaluatePolicy(LAPolicy policy, std::optional<LAError>& error) = 0;
  // The sensor kind, known after canEvaluatePolicy has been asked.
  virtual LABiometryType biometryType() const = 0;
  // Runs the check, showing `localizedReason` to the user, and answers once
  // through `reply`, possibly on another thread.
  virtual void evaluatePolicy(LAPolicy policy, const std::string& localizedReason, Reply reply) = 0;
};

// Makes local-authentication contexts.
class BiometricsProvider {
 public:
  virtual ~BiometricsProvider() = default;
  virtual std::shared_ptr<LAContext> makeContext() = 0;

  // The provider of this machine. Linux desktops have no biometric unlock
  // the app can use, so it offers none.
  static std::shared_ptr<BiometricsProvider> systemDefault();
};

// A device without biometrics: nothing can be evaluated and every check fails.
class NoBiometricsProvider final : public BiometricsProvider {
 public:
  std::shared_ptr<LAContext> makeContext() override;
};
