#include "StandIn.h"

#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "Platform/Async/Task.h"

namespace {

// A variable that is set but empty counts as missing, so callers need to test for one case only.
std::optional<std::string> environment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

}  // namespace

std::optional<StandIn> StandIn::fromEnvironment() {
  auto host = environment("VELLOMAR_SERVICE_HOST");
  auto ca = environment("VELLOMAR_SERVICE_CA");
  auto user = environment("VELLOMAR_SERVICE_USER");
  auto password = environment("VELLOMAR_SERVICE_PASSWORD");
  if (!host || !ca || !user || !password) return std::nullopt;
  return StandIn(*host, *ca, *user, *password);
}

StandIn::StandIn(std::string host, std::string caFile, std::string user, std::string password)
    : host_(std::move(host)),
      caFile_(std::move(caFile)),
      user_(std::move(user)),
      password_(std::move(password)) {
  URLSessionConfiguration configuration = URLSessionConfiguration::ephemeral();
  // The certificate file has to be in the configuration before the session is made from it.
  configuration.additionalTrustedCertificatesFile = caFile_;
  session_ = std::make_shared<URLSession>(configuration);
}

APISettings StandIn::settings() const {
  return {host_, caFile_, "https://app.vellomar.example/signin-callback"};
}

URL StandIn::url(const std::string& pathAndQuery) const {
  return *URL::fromString("https://" + host_ + pathAndQuery);
}

URL StandIn::foreignURL(const std::string& pathAndQuery) const {
  // The port is cut from the last colon on, colon included: a host ending in ":8443" gives
  // ":8443". This relies on host_ carrying a port.
  const std::string port = host_.substr(host_.rfind(':'));
  return *URL::fromString("https://localhost" + port + pathAndQuery);
}

nlohmann::json StandIn::admin(const std::string& method, const std::string& path,
                              const std::optional<nlohmann::json>& body) const {
  URLRequest request(url("/__stand-in/" + path));
  request.httpMethod = method;
  if (body) {
    request.setValue("application/json", "Content-Type");
    request.httpBody = Data::fromString(body->dump());
  }
  // The lambda holds its own reference to the session and a copy of the request, so the detached
  // task does not depend on this object. The get() below blocks the calling thread until the
  // answer is in.
  auto session = session_;
  auto task = Task<std::pair<Data, std::shared_ptr<URLResponse>>>::detached(
      [session, request] { return session->data(request); });
  auto [data, response] = task.get();
  auto http = std::dynamic_pointer_cast<HTTPURLResponse>(response);
  // A redirect counts as a failure too. Throwing ends the test at once, instead of letting it go
  // on with stale data or a missing fault rule.
  if (!http || http->statusCode() >= 300) {
    throw std::runtime_error("stand-in admin " + method + " " + path +
                             " failed: " + data.stringValue());
  }
  // The answer must be JSON even where the caller drops it, as reset does; parse throws on an
  // empty body.
  return nlohmann::json::parse(data.stringValue());
}

void StandIn::reset() const {
  admin("POST", "reset", nlohmann::json::object());
}

void StandIn::clearFaults() const {
  admin("DELETE", "faults");
}

void StandIn::addFault(const std::string& fault, const std::string& path, int times) const {
  admin("POST", "faults", nlohmann::json{{"fault", fault}, {"path", path}, {"times", times}});
}

void StandIn::addOperationFault(const std::string& fault, const std::string& operation) const {
  admin("POST", "faults", nlohmann::json{{"fault", fault}, {"operation", operation}, {"times", 1}});
}

nlohmann::json StandIn::requests() const {
  return admin("GET", "requests");
}

nlohmann::json StandIn::requests(const std::string& path) const {
  nlohmann::json entries = nlohmann::json::array();
  for (const auto& entry : requests()) {
    // The path must match in full and without a query, whereas a fault rule matches by the
    // beginning of a path. An entry with no path reads as "" and is left out.
    if (entry.value("path", "") == path) entries.push_back(entry);
  }
  return entries;
}
