/*
 * Checks the answers of biometric contexts, first from the system's default provider and then from
 * a scripted one. A provider makes contexts; a context first says whether a policy can be
 * evaluated and then evaluates it, replying through a handler. The handlers capture locals by
 * reference and their results are checked right after the call, so the replies must come before
 * evaluatePolicy returns.
 */
#include <gtest/gtest.h>

#include "Platform/Services/LocalAuthentication.h"
#include "Platform/Services/ScriptedBiometricsProvider.h"

namespace {

constexpr LAPolicy biometrics = LAPolicy::deviceOwnerAuthenticationWithBiometrics;

TEST(BiometricsProvider, ALinuxDesktopOffersNoBiometrics) {
  auto context = BiometricsProvider::systemDefault()->makeContext();
  std::optional<LAError> error;
  EXPECT_FALSE(context->canEvaluatePolicy(biometrics, error));
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->code, LAErrorCode::biometryNotAvailable);
  EXPECT_EQ(context->biometryType(), LABiometryType::none);

  // Starts as true so that a handler that is never called fails the test too.
  bool passed = true;
  context->evaluatePolicy(biometrics, "Identify yourself!",
                          [&](bool success, auto) { passed = success; });
  EXPECT_FALSE(passed);
}

TEST(ScriptedBiometricsProvider, FollowsItsScriptedDeviceStateAndOutcomes) {
  auto provider = std::make_shared<ScriptedBiometricsProvider>();
  provider->setBiometryType(LABiometryType::faceID);
  std::optional<LAError> error;
  // Knowing the kind of biometry is not enough: until someone is enrolled the policy cannot be
  // evaluated.
  EXPECT_FALSE(provider->makeContext()->canEvaluatePolicy(biometrics, error));
  EXPECT_EQ(error->code, LAErrorCode::biometryNotEnrolled);

  provider->setEnrolled(true);
  auto context = provider->makeContext();
  EXPECT_TRUE(context->canEvaluatePolicy(biometrics, error));
  // The same optional still held the not-enrolled error from above, so a successful check has to
  // clear it.
  EXPECT_FALSE(error.has_value());
  EXPECT_EQ(context->biometryType(), LABiometryType::faceID);

  // Outcomes are used up in the order queued, and an empty optional stands for success. Three
  // evaluations against two entries therefore give success, lockout and, with the queue empty, a
  // cancel.
  provider->enqueueEvaluation(std::nullopt);
  provider->enqueueEvaluation(LAError{LAErrorCode::biometryLockout, "Locked out."});
  std::vector<std::pair<bool, std::optional<LAError>>> outcomes;
  for (int i = 0; i < 3; ++i) {
    context->evaluatePolicy(
        biometrics, "reason " + std::to_string(i),
        [&](bool success, std::optional<LAError> e) { outcomes.emplace_back(success, e); });
  }
  ASSERT_EQ(outcomes.size(), 3u);
  EXPECT_TRUE(outcomes[0].first);
  EXPECT_FALSE(outcomes[1].first);
  EXPECT_EQ(outcomes[1].second->code, LAErrorCode::biometryLockout);
  EXPECT_EQ(outcomes[2].second->code, LAErrorCode::userCancel);  // nothing queued
  EXPECT_EQ(provider->evaluatedReasons(),
            (std::vector<std::string>{"reason 0", "reason 1", "reason 2"}));
}

}  // namespace
