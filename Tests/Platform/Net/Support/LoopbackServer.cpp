/*
 * Runs an HTTPS server in a Node child process and talks to it over two pipes. The constructor
 * makes the certificates, spawns the child with their folder as its argument, and blocks until the
 * reader thread has parsed the port the child prints. From then on that thread turns lines of JSON
 * from the child into acknowledgements and recorded requests, and wakes whoever waits on changed_.
 * The request list and both counters are read and written under mutex_. Shutdown runs the other
 * way round: closing the child's input ends the child, which ends the reader.
 */
#include "Tests/Platform/Net/Support/LoopbackServer.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

extern char** environ;

namespace {

// The command's output is discarded, so the exception names just the command. A program the shell
// cannot find also ends in a non-zero status and throws.
void run(const std::string& command) {
  if (std::system((command + " >/dev/null 2>&1").c_str()) != 0) {
    throw std::runtime_error("failed: " + command);
  }
}

// The order matters: the last command signs server.csr with the authority's key and certificate,
// so both must exist by then. -nodes leaves the keys unencrypted, so nothing stops to ask for a
// passphrase.
void makeCertificates(const std::string& folder) {
  const std::string curve = "-newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes";
  run("openssl req -x509 " + curve + " -days 2 -subj '/CN=Vellomar Test CA' -keyout '" + folder +
      "/ca.key' -out '" + folder + "/ca.crt'");
  run("openssl req " + curve +
      " -subj '/CN=localhost' -addext 'subjectAltName=DNS:localhost,IP:127.0.0.1'" + " -keyout '" +
      folder + "/server.key' -out '" + folder + "/server.csr'");
  // -copy_extensions carries subjectAltName from the request into the certificate; without it the
  // certificate would not cover 127.0.0.1.
  run("openssl x509 -req -in '" + folder + "/server.csr' -CA '" + folder + "/ca.crt' -CAkey '" +
      folder + "/ca.key' -CAcreateserial -days 2 -copy_extensions copy -out '" + folder +
      "/server.crt'");
}

}  // namespace

LoopbackServer& LoopbackServer::shared() {
  static LoopbackServer server;
  return server;
}

LoopbackServer::LoopbackServer() {
  // Writing to a pipe whose reader has gone raises SIGPIPE, which would kill the whole test
  // process. Ignored, it leaves write() to fail, and enqueueGraphQLAnswer() throws.
  std::signal(SIGPIPE, SIG_IGN);
  std::string pattern =
      (std::filesystem::temp_directory_path() / "vellomar-loopback-XXXXXX").string();
  // mkdtemp writes the real name over the X's, so pattern is the folder's path afterwards.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  folder_ = pattern;
  makeCertificates(folder_);

  int input[2];
  int output[2];
  // The child keeps just the copies that dup2 puts at 0 and 1, which do not inherit O_CLOEXEC. If
  // it also held input[1], it would never see its input end.
  if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0) {
    throw std::runtime_error("pipe failed");
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input[0], 0);
  posix_spawn_file_actions_adddup2(&actions, output[1], 1);
  std::string script = VELLOMAR_LOOPBACK_SERVER;
  char* argv[] = {const_cast<char*>("node"), script.data(), folder_.data(), nullptr};
  if (posix_spawnp(&pid_, "node", &actions, nullptr, argv, environ) != 0) {
    throw std::runtime_error("cannot start node");
  }
  posix_spawn_file_actions_destroy(&actions);
  // The parent gives up the child's ends. While it held output[1], the reader would get no end of
  // file after the child's exit, and join() would hang.
  close(input[0]);
  close(output[1]);
  input_ = input[1];
  output_ = output[0];
  reader_ = std::thread([this] { readOutput(); });

  std::unique_lock lock(mutex_);
  // The predicate is tested before sleeping, so a port that was read before this line is not
  // missed.
  if (!changed_.wait_for(lock, std::chrono::seconds(20), [this] { return port_ != 0; })) {
    throw std::runtime_error("the loopback server did not start");
  }
}

LoopbackServer::~LoopbackServer() {
  close(input_);  // the server ends when its input closes
  // The child's exit closes its output, which ends the reader's loop; output_ is closed after the
  // join, so the reader never reads a closed descriptor.
  if (pid_ > 0) waitpid(pid_, nullptr, 0);
  if (reader_.joinable()) reader_.join();
  close(output_);
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

// Runs on reader_ until end of file or a read error. A read may stop anywhere in a line, so the
// rest stays in pending: '{"port":81' followed by '23}' and a newline is parsed once, as port
// 8123.
void LoopbackServer::readOutput() {
  std::string pending;
  char buffer[4096];
  while (true) {
    ssize_t count = read(output_, buffer, sizeof buffer);
    if (count <= 0) return;
    pending.append(buffer, static_cast<std::size_t>(count));
    std::size_t newline;
    while ((newline = pending.find('\n')) != std::string::npos) {
      // With exceptions off, bad JSON gives a discarded value, which is not an object and is
      // skipped. An exception leaving this thread would end the process.
      auto line = nlohmann::json::parse(pending.substr(0, newline), nullptr, false);
      pending.erase(0, newline + 1);
      if (!line.is_object()) continue;
      std::lock_guard lock(mutex_);
      if (line.contains("port")) {
        port_ = line["port"].get<int>();
      } else if (line.contains("queued")) {
        ++acknowledged_;
      } else {
        requests_.push_back(Request{line.value("method", ""), line.value("path", ""),
                                    line.value("headers", nlohmann::json::object()),
                                    line.value("body", "")});
      }
      changed_.notify_all();
    }
  }
}

URL LoopbackServer::url(std::string_view pathAndQuery, std::string_view host) const {
  return *URL::fromString("https://" + std::string(host) + ":" + std::to_string(port_) +
                          std::string(pathAndQuery));
}

URLSessionConfiguration LoopbackServer::trusting(URLSessionConfiguration configuration) const {
  configuration.additionalTrustedCertificatesFile = caFile();
  return configuration;
}

void LoopbackServer::enqueueGraphQLAnswer(const nlohmann::json& answer) {
  std::string line = answer.dump() + "\n";
  std::unique_lock lock(mutex_);
  // Acknowledgements are counted, not matched: the third call waits until acknowledged_ reaches 3.
  // Writing under the lock keeps the lines in the order of these numbers, and waiting releases it
  // so that the reader can count.
  std::size_t expected = ++enqueued_;
  if (write(input_, line.data(), line.size()) != static_cast<ssize_t>(line.size()) ||
      !changed_.wait_for(lock, std::chrono::seconds(10),
                         [&] { return acknowledged_ >= expected; })) {
    throw std::runtime_error("cannot script the loopback server");
  }
}

// Returns copies, so the caller can go through them while the reader appends more.
std::vector<LoopbackServer::Request> LoopbackServer::requests(std::string_view prefix) const {
  std::lock_guard lock(mutex_);
  std::vector<Request> result;
  for (const auto& request : requests_) {
    if (request.path.starts_with(prefix)) result.push_back(request);
  }
  return result;
}

bool LoopbackServer::waitForRequests(std::string_view prefix, std::size_t count,
                                     double seconds) const {
  std::unique_lock lock(mutex_);
  // Counts the whole list afresh at each wake-up, so requests that came before the call count too.
  // Gives false when the time runs out.
  return changed_.wait_for(lock, std::chrono::duration<double>(seconds), [&] {
    std::size_t found = 0;
    for (const auto& request : requests_) found += request.path.starts_with(prefix) ? 1 : 0;
    return found >= count;
  });
}
