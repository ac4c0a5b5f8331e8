#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>

extern char** environ;

// A private session bus with the stand-in Secret Service on it, for the
// whole program: libsecret connects to the session bus once per process.
class PrivateSecretService {
 public:
  static PrivateSecretService& shared() {
    static auto* service = new PrivateSecretService;
    return *service;
  }

  bool ready() const { return ready_; }

  // The next line the service printed ("ready", "prompted p1"); empty at its end.
  std::string nextLine() {
    char line[256];
    if (!output_ || !std::fgets(line, sizeof line, output_)) return "";
    std::string text(line);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
  }

  // The name of the next prompt the service opened ("p1"); empty when the
  // next line says something else.
  std::string nextPrompt() {
    const std::string line = nextLine();
    const std::string opened = "prompted ";
    return line.starts_with(opened) ? line.substr(opened.size()) : "";
  }

  static std::string promptPath(const std::string& prompt) {
    return "/org/freedesktop/secrets/prompt/" + prompt;
  }

  // Calls one of the service's test controls with text arguments; true once
  // it answered.
  static bool control(const std::string& method, std::initializer_list<std::string> arguments) {
    std::string call =
        "dbus-send --session --print-reply --dest=org.freedesktop.secrets "
        "/org/freedesktop/secrets com.vellomar.Tests.SecretService." +
        method;
    for (const std::string& argument : arguments) call += " string:" + argument;
    call += " >/dev/null";
    return std::system(call.c_str()) == 0;
  }
  static bool control(const std::string& method, const std::string& argument) {
    return control(method, {argument});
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

// Tests against the stand-in service, which stops with their suite.
class PrivateSecretServiceTest : public testing::Test {
 protected:
  static void TearDownTestSuite() { PrivateSecretService::shared().stop(); }
  void SetUp() override {
    ASSERT_TRUE(service().ready()) << "the stand-in Secret Service did not start";
  }

  static PrivateSecretService& service() { return PrivateSecretService::shared(); }
};
