#include "VellomarMobile/Networking/DocumentRequest.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "Platform/Foundation/FileManager.h"
#include "VellomarMobile/Networking/APISettings.h"
#include "VellomarMobile/Networking/URLHelpers.h"
#include "VellomarMobile/Networking/URLRequestBuilders.h"

namespace {

std::string plainFileName(const std::string& fileName) {
  std::string name = fileName.substr(fileName.find_last_of("/\\") + 1);
  name.erase(std::remove(name.begin(), name.end(), '\0'), name.end());
  if (name.empty() || name == "." || name == "..") return "document";
  return name;
}

}  // namespace

DocumentRequest::DocumentRequest(std::string fileName, URL fileUrl, DocumentFormat format,
                                 DataAPI dataAPI)
    : fileName_(std::move(fileName)),
      fileUrl_(std::move(fileUrl)),
      format_(format),
      dataAPI_(std::move(dataAPI)) {}

DocumentRequest::DocumentRequest(std::string fileName, URL fileUrl, DataAPI dataAPI)
    : DocumentRequest(std::move(fileName), std::move(fileUrl), DocumentFormat::pdf,
                      std::move(dataAPI)) {}

URLRequest DocumentRequest::request() const {
  URLRequest request(fileUrl_);
  if (format_ == DocumentFormat::pdf) request = withQueryParameter(request, "accept", "pdf");
  const std::optional<std::string>& accessToken = dataAPI_.accessToken();
  if (!accessToken || !APISettings::current().isAPIURL(fileUrl_)) return request;
  if (hasPathComponent(fileUrl_, "v1")) {
    return withAuthorization(request, *accessToken, HttpAuthorizationTokenType::apiV1);
  }
  if (hasPathComponent(fileUrl_, "v2")) {
    return withAuthorization(request, *accessToken, HttpAuthorizationTokenType::standard);
  }
  return request;
}

std::string DocumentRequest::storedFileName() const {
  std::string name = plainFileName(fileName_);
  if (format_ == DocumentFormat::pdf) {
    if (auto dot = name.rfind('.'); dot != std::string::npos && dot > 0) name.erase(dot);
    name += ".pdf";
  }
  return name;
}

std::optional<URL> DocumentRequest::decode(const DecodableData& data) const {
  try {
    URL target = FileManager::defaultManager()->temporaryDirectory().appendingPathComponent(
        storedFileName());
    data.data.write(target, Data::WritingOptions::atomic);
    printNetworkDiagnostic("Stored document from url=" + diagnosticText(fileUrl_) +
                           " in folder=" + target.absoluteString());
    return target;
  } catch (...) {
    printNetworkDiagnostic(localizedDescription(std::current_exception()));
    return std::nullopt;
  }
}

AnyPublisher<std::optional<URL>, NetworkError> DocumentRequest::execute(
    std::shared_ptr<URLSession> session, AnyScheduler queue) const {
  return requestPublisher(request(), session, queue);
}
