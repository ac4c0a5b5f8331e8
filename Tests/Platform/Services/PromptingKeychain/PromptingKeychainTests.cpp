#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <string>

#include "Platform/Services/Keychain.h"
#include "Platform/Services/SecretServiceKeychain.h"

extern char** environ;

namespace {

// A private session bus with the stand-in Secret Service on it, for the
// whole program: libsecret connects to the session bus once per process.
class PrivateSecretService {
 public:
  static PrivateSecretService& shared() {
    static auto* service = new PrivateSecretService;
    return *service;
  }

  bool ready() const { return ready_; }

  // The next line the service printed ("ready", "prompted"); empty at its end.
  std::string nextLine() {
    char line[256];
    if (!output_ || !std::fgets(line, sizeof line, output_)) return "";
    std::string text(line);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
  }

  // Calls one of the service's test controls with one text argument; true
  // once it answered.
  static bool control(const std::string& method, const std::string& argument) {
    const std::string call =
        "dbus-send --session --print-reply --dest=org.freedesktop.secrets "
        "/org/freedesktop/secrets com.vellomar.Tests.SecretService." +
        method + " string:" + argument + " >/dev/null";
    return std::system(call.c_str()) == 0;
  }

  void stop() {
    if (service_ > 0) kill(service_, SIGTERM);
    if (service_ > 0) waitpid(service_, nullptr, 0);
    if (bus_ > 0) kill(bus_, SIGTERM);
    service_ = bus_ = 0;
  }

 private:
  PrivateSecretService() {
    // The bus: its address and process id, one a line.
    FILE* started = popen("dbus-daemon --session --fork --print-address=1 --print-pid=1", "r");
    if (!started) return;
    char address[512] = {};
    char pid[32] = {};
    const bool read =
        std::fgets(address, sizeof address, started) && std::fgets(pid, sizeof pid, started);
    pclose(started);
    if (!read) return;
    std::string busAddress(address);
    busAddress.erase(busAddress.find_last_not_of("\r\n") + 1);
    bus_ = std::atoi(pid);
    setenv("DBUS_SESSION_BUS_ADDRESS", busAddress.c_str(), 1);

    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    const std::string script = "Tests/Platform/Services/PromptingKeychain/fake-secret-service.py";
    char* argv[] = {const_cast<char*>("/usr/bin/python3"), const_cast<char*>(script.c_str()),
                    nullptr};
    const int spawned = posix_spawn(&service_, argv[0], &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (spawned != 0) {
      close(pipeEnds[0]);
      service_ = 0;
      return;
    }
    output_ = fdopen(pipeEnds[0], "r");
    ready_ = nextLine() == "ready";
  }

  pid_t bus_ = 0;
  pid_t service_ = 0;
  FILE* output_ = nullptr;
  bool ready_ = false;
};

class PromptingKeychainTest : public testing::Test {
 protected:
  static void TearDownTestSuite() { PrivateSecretService::shared().stop(); }
  void SetUp() override {
    ASSERT_TRUE(service().ready()) << "the stand-in Secret Service did not start";
  }

  static PrivateSecretService& service() { return PrivateSecretService::shared(); }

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
