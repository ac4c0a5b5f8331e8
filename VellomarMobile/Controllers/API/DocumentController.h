#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "Platform/Foundation/URL.h"
#include "Platform/Net/URLSession.h"
#include "Platform/Reactive/Published.h"
#include "VellomarMobile/Controllers/Overlays/Dependencies.h"
#include "VellomarMobile/Networking/DataAPI.h"
#include "VellomarMobile/Networking/DocumentRequest.h"
#include "VellomarMobile/Networking/NetworkError.h"

// Turns the document links of records into requests and downloads that
// carry the signed-in session. Downloads are stored in the app's temporary
// directory.
//
// Without a registered session nothing is built or sent: no request, and a
// download fails as NetworkError::other carrying NoSessionError. The session
// may be registered from any thread; a request or download reads it once.
class DocumentController : public ObservableObject {
 public:
  using ControllerDependencies = Dependencies<HasKeyChainController, HasLoggingController>;

  // Starts with the session stored in the keychain, if any.
  explicit DocumentController(ControllerDependencies dependencies,
                              std::shared_ptr<URLSession> session = nullptr,
                              std::optional<AnySchedulerOf<DispatchQueue>> queue = std::nullopt);

  std::shared_ptr<KeyChainController> keyChainController() const;
  std::shared_ptr<LoggingController> loggingController() const;

  virtual std::optional<DataAPI> dataAPI() const;
  virtual void registerDataAPI(const std::optional<DataAPI>& dataAPI);

  // The request for the document, for a screen to load itself; none when
  // the text is no URL or no session is registered. Sends nothing.
  virtual std::shared_ptr<DocumentRequest> createURLRequest(
      const std::string& from, const std::string& fileName,
      DocumentFormat format = DocumentFormat::pdf) const;
  // Downloads the document on the controller's session and delivers the
  // stored file's URL (none when it could not be written) on its queue.
  virtual AnyPublisher<std::optional<URL>, NetworkError> downloadDocumentPublisher(
      const std::string& fileName, const URL& fileUrl, DocumentFormat format = DocumentFormat::pdf);

  const std::shared_ptr<URLSession>& session() const { return session_; }
  const AnySchedulerOf<DispatchQueue>& queue() const { return queue_; }

 private:
  ControllerDependencies dependencies_;
  std::shared_ptr<URLSession> session_;
  AnySchedulerOf<DispatchQueue> queue_;
  mutable std::mutex mutex_;
  std::optional<DataAPI> dataAPI_;
};
