#pragma once

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "Platform/Foundation/URL.h"
#include "Platform/Net/URLSession.h"
#include "VellomarMobile/Networking/APISettings.h"

// The local stand-in of the service that the test fixture started, found
// through the environment, and its admin endpoints.
class StandIn {
 public:
  // None when the tests run without the fixture.
  static std::optional<StandIn> fromEnvironment();

  const std::string& host() const { return host_; }
  const std::string& caFile() const { return caFile_; }
  const std::string& user() const { return user_; }
  const std::string& password() const { return password_; }

  // The settings that point the app at the stand-in.
  APISettings settings() const;
  // "https://" and the API host, then the path.
  URL url(const std::string& pathAndQuery) const;
  // The same server under another host name ("localhost" instead of the
  // API host's address): a host the app must not send the session to.
  URL foreignURL(const std::string& pathAndQuery) const;

  // Reloads the sample data and clears the fault rules and the journal.
  void reset() const;
  // Drops the fault rules still queued.
  void clearFaults() const;
  // Queues a fault rule for requests whose path begins with `path`.
  void addFault(const std::string& fault, const std::string& path, int times = 1) const;
  // Queues a fault rule for one GraphQL operation.
  void addOperationFault(const std::string& fault, const std::string& operation) const;
  // The requests the stand-in received, oldest first.
  nlohmann::json requests() const;
  // The journal entries of one path.
  nlohmann::json requests(const std::string& path) const;

 private:
  StandIn(std::string host, std::string caFile, std::string user, std::string password);
  nlohmann::json admin(const std::string& method, const std::string& path,
                       const std::optional<nlohmann::json>& body = std::nullopt) const;

  std::string host_;
  std::string caFile_;
  std::string user_;
  std::string password_;
  std::shared_ptr<URLSession> session_;
};
