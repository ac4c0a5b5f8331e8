#pragma once

#include <optional>
#include <string>

#include "Platform/Foundation/URL.h"
#include "VellomarMobile/Networking/DataAPI.h"
#include "VellomarMobile/Networking/NetworkRequest.h"

// The form in which a document is wanted.
enum class DocumentFormat {
  original,  // the file as stored
  pdf,       // a PDF rendering
};

// Downloads one document (a résumé, company terms, any file attached to a
// record) from a URL that a GraphQL result carries, and stores it in the
// app's private temporary directory. Make it with std::make_shared.
//
// The session's access token goes along only to the configured API host
// over HTTPS, and only to the service's file interface: "Bearer2" when a
// path component is "v1", "Bearer" when one is "v2". A document anywhere
// else is fetched without it.
class DocumentRequest final : public NetworkRequest<std::optional<URL>> {
 public:
  DocumentRequest(std::string fileName, URL fileUrl, DocumentFormat format, DataAPI dataAPI);
  // As a PDF.
  DocumentRequest(std::string fileName, URL fileUrl, DataAPI dataAPI);

  const std::string& fileName() const { return fileName_; }
  const URL& fileUrl() const { return fileUrl_; }
  DocumentFormat format() const { return format_; }
  const DataAPI& dataAPI() const { return dataAPI_; }

  // The request for the document, built anew on every read: platform
  // defaults, "accept=pdf" for a PDF, the Authorization header as above.
  URLRequest request() const;

  // The name the document is stored under: `fileName` reduced to a plain
  // file name (the part after the last "/" or "\", without NUL characters;
  // "document" when nothing usable is left, or "." or ".."), its extension
  // replaced by "pdf" for a PDF.
  std::string storedFileName() const;

  // Writes the body atomically to the temporary directory under
  // `storedFileName()`, replacing a file of that name, and gives the file's
  // URL; none when the file could not be written. Never fails.
  std::optional<URL> decode(const DecodableData& data) const override;

  // The download on `session` (the document session), the file written and
  // its URL delivered on `queue`.
  AnyPublisher<std::optional<URL>, NetworkError> execute(std::shared_ptr<URLSession> session,
                                                         AnyScheduler queue) const override;

 private:
  std::string fileName_;
  URL fileUrl_;
  DocumentFormat format_;
  DataAPI dataAPI_;
};
