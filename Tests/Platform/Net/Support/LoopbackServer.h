#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/Foundation/URL.h"
#include "Platform/Net/URLSessionConfiguration.h"

// The tests' HTTPS server on 127.0.0.1 (loopback-server.js under Node), with
// a throwaway certificate authority made by `openssl` in a temporary folder.
// One server per test process, started on first use and stopped at exit.
class LoopbackServer {
 public:
  struct Request {
    std::string method;
    std::string path;        // with the query
    nlohmann::json headers;  // names in lower case
    std::string body;
  };

  static LoopbackServer& shared();

  int port() const { return port_; }
  // The certificate authority that signed the server's certificate.
  std::string caFile() const { return folder_ + "/ca.crt"; }
  // "https://<host>:<port><pathAndQuery>"; the certificate names both
  // "localhost" and "127.0.0.1".
  URL url(std::string_view pathAndQuery, std::string_view host = "localhost") const;
  // A configuration that trusts the server's authority.
  URLSessionConfiguration trusting(URLSessionConfiguration configuration) const;

  // The next answer of POST /graphql: {"status", "body", "headers", "delayMs"}.
  // Returns once the server has it.
  void enqueueGraphQLAnswer(const nlohmann::json& answer);
  // The requests so far whose path starts with `prefix`.
  std::vector<Request> requests(std::string_view prefix) const;
  // Waits until at least `count` such requests arrived.
  bool waitForRequests(std::string_view prefix, std::size_t count, double seconds = 10) const;

  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

 private:
  LoopbackServer();
  void readOutput();

  std::string folder_;
  int pid_ = -1;
  int input_ = -1;
  int output_ = -1;
  int port_ = 0;
  std::thread reader_;
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  std::vector<Request> requests_;
  std::size_t enqueued_ = 0;
  std::size_t acknowledged_ = 0;
};
