#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Services/LocalAuthentication.h"

// A biometrics provider whose device state and check outcomes are set by a
// test: which sensor there is, whether anything is enrolled, and how each
// coming evaluation ends.
class ScriptedBiometricsProvider final
    : public BiometricsProvider,
      public std::enable_shared_from_this<ScriptedBiometricsProvider> {
 public:
  std::shared_ptr<LAContext> makeContext() override;

  // The sensor the device reports, even when nothing is enrolled.
  void setBiometryType(LABiometryType type);
  // Whether a finger or face is enrolled; without one, nothing can be evaluated.
  void setEnrolled(bool enrolled);
  // Queues the outcome of the next evaluation: no error for a pass. An
  // evaluation with nothing queued fails as cancelled by the user.
  void enqueueEvaluation(std::optional<LAError> outcome);

  // The reason texts of every evaluation so far, in order.
  std::vector<std::string> evaluatedReasons() const;

 private:
  friend class ScriptedContext;

  mutable std::mutex mutex_;
  LABiometryType type_ = LABiometryType::none;
  bool enrolled_ = false;
  std::deque<std::optional<LAError>> outcomes_;
  std::vector<std::string> reasons_;
};
