/*
 * Runs BiometricsController over a scripted provider on which each test sets the sensor type, the
 * enrolment and the outcomes of coming checks. The controller works out its mode when it is
 * constructed and again when canAuthenticateWithBiometrics() is called, and publishes it through
 * biometrics. The tests follow that mode, the label and the lines printed when biometrics are
 * unavailable or a check fails.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Platform/Dispatch/RunLoop.h"
#include "Platform/Reactive/PublisherTransforming.h"
#include "Platform/Services/ScriptedBiometricsProvider.h"
#include "VellomarMobile/Controllers/BiometricsController.h"
#include "VellomarMobile/Foundation/Translatable.h"

namespace {

class BiometricsControllerTest : public testing::Test {
 protected:
  // The main run loop is shared by the whole process; resetting it before and after each test
  // keeps queued work from crossing into another test.
  void SetUp() override { RunLoop::main().reset(); }
  void TearDown() override { RunLoop::main().reset(); }

  std::shared_ptr<ScriptedBiometricsProvider> device =
      std::make_shared<ScriptedBiometricsProvider>();
};

TEST_F(BiometricsControllerTest, KnowsTheDevicesBiometricsFromTheStart) {
  device->setBiometryType(LABiometryType::faceID);
  device->setEnrolled(true);
  BiometricsController controller(device);
  EXPECT_EQ(controller.biometrics.get(), BiometricsMode::faceRecognition);
  EXPECT_EQ(controller.getBiometricsLabel(),
            Translatable::localized("pinview-settings-face-id-label"));

  // The sensor changes under a living controller, so the test queries it again before it expects
  // the new mode.
  device->setBiometryType(LABiometryType::touchID);
  EXPECT_TRUE(controller.canAuthenticateWithBiometrics());
  EXPECT_EQ(controller.biometrics.get(), BiometricsMode::fingerprint);
  EXPECT_EQ(controller.getBiometricsLabel(),
            Translatable::localized("pinview-settings-touch-id-label"));
}

TEST_F(BiometricsControllerTest, ASensorWithNothingEnrolledOffersNoBiometricsUntilEnrolment) {
  device->setBiometryType(LABiometryType::faceID);
  // Capturing starts before the construction because the constructor already queries the sensor
  // and prints the reason it can't be used.
  testing::internal::CaptureStdout();
  BiometricsController controller(device);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "No identities are enrolled.\n");
  EXPECT_EQ(controller.biometrics.get(), BiometricsMode::none);
  // The label names the sensor even so, and says nothing.
  testing::internal::CaptureStdout();
  EXPECT_EQ(controller.getBiometricsLabel(),
            Translatable::localized("pinview-settings-face-id-label"));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

  std::vector<BiometricsMode> published;
  // dropFirst skips the current value handed over on subscription, leaving only changes. The
  // returned handle is kept in a variable because the subscription ends with it.
  auto watch = controller.biometrics.publisher().dropFirst().sink(
      [&](BiometricsMode mode) { published.push_back(mode); });
  device->setEnrolled(true);
  EXPECT_TRUE(controller.canAuthenticateWithBiometrics());
  EXPECT_EQ(published, std::vector<BiometricsMode>{BiometricsMode::faceRecognition});
}

TEST_F(BiometricsControllerTest, ALinuxDesktopOffersNone) {
  // The output is captured only to keep it out of the test log; its wording isn't checked here.
  testing::internal::CaptureStdout();
  BiometricsController controller;
  EXPECT_FALSE(controller.canAuthenticateWithBiometrics());
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(controller.biometrics.get(), BiometricsMode::none);
  EXPECT_EQ(controller.getBiometricsLabel(), "");
}

TEST_F(BiometricsControllerTest, AuthenticationPassesOnlyWhenTheCheckEndsWithoutError) {
  device->setBiometryType(LABiometryType::faceID);
  device->setEnrolled(true);
  BiometricsController controller(device);
  // Outcomes are used up in the order they are queued: the first check ends without an error and
  // the second is cancelled.
  device->enqueueEvaluation(std::nullopt);
  device->enqueueEvaluation(LAError{LAErrorCode::userCancel, "Canceled by user."});

  EXPECT_TRUE(controller.startAuthentication().get());
  testing::internal::CaptureStdout();
  // A failed check arrives as a plain false with its message printed, not as an exception.
  EXPECT_FALSE(controller.startAuthentication().get());
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Canceled by user.\n");
  EXPECT_EQ(device->evaluatedReasons(),
            (std::vector<std::string>{"Identify yourself!", "Identify yourself!"}));
}

}  // namespace
