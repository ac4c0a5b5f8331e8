#include "VellomarMobile/Networking/DiagnosticURLCaches.h"

#include <string>

#include "Platform/Foundation/String.h"
#include "Platform/Net/URLSessionTask.h"
#include "VellomarMobile/Networking/NetworkDiagnostics.h"

void URLAPICache::getCachedResponse(
    const std::shared_ptr<URLSessionDataTask>& dataTask,
    std::function<void(std::optional<CachedURLResponse>)> completionHandler) {
  std::optional<URLRequest> request = dataTask ? dataTask->originalRequest() : std::nullopt;
  if (request && request->url && !request->httpMethod.empty()) {
    printNetworkDiagnostic("API cache request for URL: " + request->httpMethod + " " +
                           diagnosticText(*request->url));
    if (request->httpBody) {
      if (std::optional<std::string> text = request->httpBody->utf8String()) {
        printNetworkDiagnostic("Request body length: " + std::to_string(characterCount(*text)));
      }
    }
  }
  completionHandler(std::nullopt);
}

void URLImageCache::getCachedResponse(
    const std::shared_ptr<URLSessionDataTask>& dataTask,
    std::function<void(std::optional<CachedURLResponse>)> completionHandler) {
  std::optional<URLRequest> request = dataTask ? dataTask->originalRequest() : std::nullopt;
  if (request && request->url) {
    printNetworkDiagnostic("Image cache request for URL: " + diagnosticText(*request->url));
  }
  completionHandler(std::nullopt);
}
