#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "Platform/Dispatch/DispatchQueue.h"
#include "Platform/Services/SecretServiceKeychain.h"
#include "Tests/Platform/Services/PromptingKeychain/PrivateSecretService.h"
#include "Tests/Support/TestSupport.h"
#include "VellomarMobile/Controllers/KeyChainController.h"
#include "VellomarMobile/Foundation/NamedQueues.h"

namespace {

class KeyChainControllerPromptTest : public PrivateSecretServiceTest {
 protected:
  // Stores the PIN on the API queue; the answer is kept once the main queue
  // has it.
  void storePin() {
    controller.setPin("2468", NamedQueues::apiQueue(), [this](OSStatus status) {
      answeredOnMain = DispatchQueue::isMainThread();
      answer = status;
    });
  }

  KeyChainController controller{"vellomar.tests.prompts",
                                std::make_shared<SecretServiceKeychain>()};
  std::optional<OSStatus> answer;
  bool answeredOnMain = false;
};

// The keyring prompts for the PIN's store: the store waits for the user on
// the API queue while the main queue goes on, and the dismissed prompt is
// answered there.
TEST_F(KeyChainControllerPromptTest, APinStoreWaitsOnItsPromptOffTheMainQueue) {
  ASSERT_TRUE(service().control("SetMode", "prompt"));
  storePin();
  ASSERT_FALSE(service().nextPrompt().empty());
  bool mainQueueRan = false;
  DispatchQueue::main().async([&] { mainQueueRan = true; });
  ASSERT_TRUE(testsupport::runMainLoopUntil([&] { return mainQueueRan; }));
  EXPECT_FALSE(answer);

  ASSERT_TRUE(service().control("Dismiss", "object"));
  ASSERT_TRUE(testsupport::runMainLoopUntil([&] { return answer.has_value(); }));
  EXPECT_EQ(answer, errSecUserCanceled);
  EXPECT_TRUE(answeredOnMain);
}

TEST_F(KeyChainControllerPromptTest, APinStoreIntoALockedKeyringIsRefused) {
  ASSERT_TRUE(service().control("SetMode", "locked"));
  storePin();
  ASSERT_TRUE(testsupport::runMainLoopUntil([&] { return answer.has_value(); }));
  EXPECT_EQ(answer, errSecInteractionNotAllowed);
}

}  // namespace
