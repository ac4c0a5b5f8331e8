/*
 * Puts KeyChainController on top of keychains that refuse every call or hold values it can't use.
 * Reads must then come back as an empty optional, and failures may show only as printed lines.
 * Values are planted directly in an InMemoryKeychain under a service and key such as {"app",
 * "pin"}, and a controller created for the same service reads them back. Output is captured around
 * the calls so that its exact text, or the absence of token text, can be checked.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

#include "Platform/Services/Keychain.h"
#include "VellomarMobile/Controllers/KeyChainController.h"
#include "VellomarMobile/Controllers/KeyChainControllerCoding.h"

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
  // -25308 is errSecInteractionNotAllowed, the status the locked keychain returns. The lines stem
  // from pin(), setPin("1234") and setPin(std::nullopt) in that order; storing no pin is carried
  // out as a deletion.
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Error: -25308 loading key: KeyChainKey(stringValue: \"pin\", intValue: nil)\n"
            "Error: -25308 storing key: pin\n"
            "Error: -25308 deleting key: pin\n");
}

TEST(KeyChainController, AValueThatIsNotTextReadsAsNothing) {
  auto keychain = std::make_shared<InMemoryKeychain>();
  // The bytes 0xFF and 0xFE can't occur in UTF-8, so the read succeeds but the conversion to text
  // doesn't. That is why the expected line reports status 0.
  keychain->add({"app", "pin"}, Data(std::vector<std::uint8_t>{0xFF, 0xFE, '1'}));
  KeyChainController controller("app", keychain);
  testing::internal::CaptureStdout();
  EXPECT_EQ(controller.pin(), std::nullopt);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Error: 0 loading key: KeyChainKey(stringValue: \"pin\", intValue: nil)\n");
}

// The part of a stored session that hostile records aim at.
struct StoredSession {
  std::string token;
  std::int64_t expiresIn = 0;
  // Pairs each JSON name with the member it fills; dataAPI() decodes a stored record through this
  // list.
  static auto codingKeys() {
    return std::tuple{CodingKey{"token", &StoredSession::token},
                      CodingKey{"expiresIn", &StoredSession::expiresIn}};
  }
};

TEST(KeyChainController, AHostileSessionRecordReadsAsNoSession) {
  // In order: a number beyond the range of a double, 100000 nested arrays that are properly
  // closed, as many objects left open, and a record cut off inside its token. The deep nesting
  // sits under a name that StoredSession doesn't list, and must still be turned down without
  // exhausting the stack.
  const std::string records[] = {
      R"({"token":"abc","expiresIn":1e400})",
      R"({"token":"abc","expiresIn":3600,"extra":)" + std::string(100000, '[') +
          std::string(100000, ']') + "}",
      R"({"token":"abc","expiresIn":3600,"extra":)" + std::string(100000, '{') + "}",
      R"({"token":"eyJhbGciOiJIUzI1NiJ9.c2VjcmV0)",
  };
  for (const auto& record : records) {
    auto keychain = std::make_shared<InMemoryKeychain>();
    keychain->add({"app", "dataAPI"}, Data::fromString(record));
    KeyChainController controller("app", keychain);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_FALSE(controller.dataAPI<StoredSession>().has_value()) << record.substr(0, 40);
    std::string printed =
        testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
    // The cut-off record's token starts with "eyJ", so finding that in either stream would mean a
    // diagnostic had quoted the stored token.
    EXPECT_EQ(printed.find("eyJ"), std::string::npos) << printed;
  }
  // A well-formed record under the same key does decode, which shows that the refusals above come
  // from the records and not from the setup.
  auto keychain = std::make_shared<InMemoryKeychain>();
  keychain->add({"app", "dataAPI"}, Data::fromString(R"({"token":"abc","expiresIn":3600})"));
  auto session = KeyChainController("app", keychain).dataAPI<StoredSession>();
  ASSERT_TRUE(session.has_value());
  EXPECT_EQ(session->expiresIn, 3600);
}

}  // namespace
