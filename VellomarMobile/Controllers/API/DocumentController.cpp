/*
 * Holds the current session and combines it with document links to build requests or start
 * downloads. The session is read from the keychain at construction and can later be replaced or
 * cleared. A mutex guards it, and the request methods work on a copy taken through dataAPI().
 */
#include "VellomarMobile/Controllers/API/DocumentController.h"

#include "VellomarMobile/Controllers/API/NoSessionError.h"
#include "VellomarMobile/Controllers/KeyChainController.h"
#include "VellomarMobile/Controllers/Overlays/DependencyProtocols.h"
#include "VellomarMobile/Foundation/NamedQueues.h"
#include "VellomarMobile/Networking/URLSessions.h"

// A null session or an empty queue falls back to the named document ones. The keychain is read in
// the body because keyChainController() needs dependencies_ to be set.
DocumentController::DocumentController(ControllerDependencies dependencies,
                                       std::shared_ptr<URLSession> session,
                                       std::optional<AnySchedulerOf<DispatchQueue>> queue)
    : dependencies_(std::move(dependencies)),
      session_(session ? std::move(session) : NamedSessions::documentSession()),
      queue_(queue ? std::move(*queue) : NamedQueues::documentQueue()) {
  dataAPI_ = keyChainController()->dataAPI<DataAPI>();
}

std::shared_ptr<KeyChainController> DocumentController::keyChainController() const {
  return dependencies_.get<HasKeyChainController>().keyChainController();
}

std::shared_ptr<LoggingController> DocumentController::loggingController() const {
  return dependencies_.get<HasLoggingController>().loggingController();
}

// Returns a copy, so the lock is released before the caller uses it.
std::optional<DataAPI> DocumentController::dataAPI() const {
  std::lock_guard lock(mutex_);
  return dataAPI_;
}

// Passing nullopt clears the session. Only the copy in memory changes; the keychain is not
// written.
void DocumentController::registerDataAPI(const std::optional<DataAPI>& dataAPI) {
  std::lock_guard lock(mutex_);
  dataAPI_ = dataAPI;
}

std::shared_ptr<DocumentRequest> DocumentController::createURLRequest(const std::string& from,
                                                                      const std::string& fileName,
                                                                      DocumentFormat format) const {
  std::optional<URL> url = URL::fromString(from);
  std::optional<DataAPI> api = dataAPI();
  // Both values are needed, and a null result does not tell which one was absent.
  if (!url || !api) return nullptr;
  return std::make_shared<DocumentRequest>(fileName, *url, format, *api);
}

AnyPublisher<std::optional<URL>, NetworkError> DocumentController::downloadDocumentPublisher(
    const std::string& fileName, const URL& fileUrl, DocumentFormat format) {
  // One copy serves both the check and the request, so a session cleared in between cannot leave
  // the request without one.
  std::optional<DataAPI> api = dataAPI();
  if (!api) {
    return Fail<std::optional<URL>, NetworkError>(noSessionNetworkError());
  }
  auto request = std::make_shared<DocumentRequest>(fileName, fileUrl, format, *api);
  return request->execute(session_, queue_);
}
