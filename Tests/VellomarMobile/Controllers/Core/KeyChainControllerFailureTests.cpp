#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Platform/Services/Keychain.h"
#include "VellomarMobile/Controllers/KeyChainController.h"

namespace {

// A keychain that is locked: every call fails.
class LockedKeychain final : public Keychain {
 public:
  OSStatus copyMatching(const KeychainItemQuery&, Data&) override {
    return errSecInteractionNotAllowed;
  }
  OSStatus update(const KeychainItemQuery&, const Data&) override {
    return errSecInteractionNotAllowed;
  }
  OSStatus add(const KeychainItemQuery&, const Data&) override {
    return errSecInteractionNotAllowed;
  }
  OSStatus deleteItem(const KeychainItemQuery&) override { return errSecInteractionNotAllowed; }
};

TEST(KeyChainController, ReportsKeychainFailuresOnlyAsDiagnosticLines) {
  KeyChainController controller("com.vellomar.VellomarMobile", std::make_shared<LockedKeychain>());
  testing::internal::CaptureStdout();
  EXPECT_EQ(controller.pin(), std::nullopt);
  controller.setPin("1234");
  controller.setPin(std::nullopt);
  controller.reset();  // says nothing
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Error: -25308 loading key: KeyChainKey(stringValue: \"pin\", intValue: nil)\n"
            "Error: -25308 storing key: pin\n"
            "Error: -25308 deleting key: pin\n");
}

TEST(KeyChainController, AValueThatIsNotTextReadsAsNothing) {
  auto keychain = std::make_shared<InMemoryKeychain>();
  keychain->add({"app", "pin"}, Data(std::vector<std::uint8_t>{0xFF, 0xFE, '1'}));
  KeyChainController controller("app", keychain);
  testing::internal::CaptureStdout();
  EXPECT_EQ(controller.pin(), std::nullopt);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Error: 0 loading key: KeyChainKey(stringValue: \"pin\", intValue: nil)\n");
}

}  // namespace
