#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>

#include "Platform/Services/Keychain.h"
#include "Platform/Services/SecretServiceKeychain.h"
#include "Tests/Platform/Services/PromptingKeychain/PrivateSecretService.h"

namespace {

class PromptingKeychainTest : public PrivateSecretServiceTest {
 protected:
  SecretServiceKeychain keychain;
  const KeychainItemQuery session{"vellomar.tests.prompts", "dataAPI"};
};

// A store into a keyring that prompts waits while the prompt is up; the
// user dismissing it ends the store as cancelled, whichever way the service
// words the dismissal (libsecret alone takes one for a success and never
// ends on the other).
TEST_F(PromptingKeychainTest, AStoreWaitsOnItsPromptAndEndsWhenTheUserDismissesIt) {
  for (const char* wording : {"object", "text"}) {
    SCOPED_TRACE(wording);
    ASSERT_TRUE(service().control("SetMode", "prompt"));
    auto stored = std::async(std::launch::async,
                             [&] { return keychain.add(session, Data::fromString("{}")); });
    ASSERT_EQ(service().nextLine(), "prompted");
    EXPECT_EQ(stored.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
    ASSERT_TRUE(service().control("Dismiss", wording));
    EXPECT_EQ(stored.get(), errSecUserCanceled);
  }
}

TEST_F(PromptingKeychainTest, AKeyringThatStaysLockedRefusesTheStore) {
  ASSERT_TRUE(service().control("SetMode", "locked"));
  EXPECT_EQ(keychain.add(session, Data::fromString("{}")), errSecInteractionNotAllowed);
  EXPECT_EQ(keychain.update(session, Data::fromString("{}")), errSecItemNotFound);
}

}  // namespace
