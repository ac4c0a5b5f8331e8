#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Async/Task.h"
#include "Platform/Foundation/Data.h"
#include "Platform/Net/URLRequest.h"
#include "Platform/Net/URLResponse.h"
#include "Platform/Net/URLSession.h"
#include "Platform/Reactive/Publisher.h"
#include "Platform/Reactive/PublisherTransforming.h"
#include "Platform/Reactive/Scheduler.h"
#include "VellomarMobile/Networking/NetworkDiagnostics.h"
#include "VellomarMobile/Networking/NetworkError.h"
#include "VellomarMobile/Networking/URLSessions.h"

// Running a built request on a URL session and turning the outcome into the
// decoded result or a NetworkError, as a publisher or as an awaitable call.
// The REST sign-in requests and the document and image downloads share it.

// The body of a 2xx response, with the media type its "Content-Type"
// declares (without parameters).
struct DecodableData {
  Data data;
  std::optional<std::string> mimeType;
};

// The HTTP response of a transfer when its status is 2xx. Otherwise throws
// the NetworkError of the status:
//   301, 302, 307, 308     redirect (status, "Location"), or addressUnreachable
//                          when the response names no location
//   400                    badRequest
//   401 to 403             unauthorized
//   404                    addressUnreachable
//   405 to 499             invalidRequest
//   500 to 599             serverError
//   any other              unknown
// and invalidResponse (the byte count) for a response that is not HTTP. The
// description of each case is the response's diagnostic text.
std::shared_ptr<HTTPURLResponse> successfulHTTPResponse(
    const Data& data, const std::shared_ptr<URLResponse>& response);

// A request whose successful answer is decoded into `Model`. Requests are
// reference objects made with std::make_shared: a running publisher or
// awaiting task keeps its request alive.
template <class Model>
class DecodableRequest : public std::enable_shared_from_this<DecodableRequest<Model>> {
 public:
  using ModelType = Model;

  virtual ~DecodableRequest() = default;

  virtual Model decode(const DecodableData& data) const = 0;

  // The decoded answer of a transfer; throws the NetworkError of its status
  // (successfulHTTPResponse), or `unparseable` when decoding a 2xx body
  // fails (the decoding error is printed).
  Model processResult(const Data& data, const std::shared_ptr<URLResponse>& response) const {
    std::shared_ptr<HTTPURLResponse> http = successfulHTTPResponse(data, response);
    try {
      return decode(DecodableData{data, http->mimeType()});
    } catch (...) {
      printNetworkDiagnostic(localizedDescription(std::current_exception()));
      throw NetworkError::unparseable(http->statusCode(), diagnosticDescription(*http));
    }
  }
};

// A request offered as a publisher.
template <class Model>
class NetworkRequest : public virtual DecodableRequest<Model> {
 public:
  // One value then finished, or one failure, delivered on `queue`.
  virtual AnyPublisher<Model, NetworkError> execute(std::shared_ptr<URLSession> session,
                                                    AnyScheduler queue) const = 0;

 protected:
  // The session's transfer of `request` (started on subscription; each
  // subscription transfers again; cancelling it cancels the transfer), the
  // outcome judged and decoded on `queue`, every failure a NetworkError.
  AnyPublisher<Model, NetworkError> requestPublisher(const URLRequest& request,
                                                     const std::shared_ptr<URLSession>& session,
                                                     const AnyScheduler& queue) const {
    std::shared_ptr<const DecodableRequest<Model>> self = this->shared_from_this();
    return session->dataTaskPublisher(request)
        .receive(queue)
        .tryMap([self](const URLSession::DataTaskOutput& output) {
          return self->processResult(output.data, output.response);
        })
        .mapError([](const Error& error) { return networkError(error); });
  }
};

// A request offered as an awaitable call.
template <class Model>
class NetworkRequestAsync : public virtual DecodableRequest<Model> {
 public:
  // The decoded answer, or a thrown NetworkError.
  virtual Task<Model> executeAsync(std::shared_ptr<URLSession> session) const = 0;

 protected:
  // Awaits the transfer (dataAsync) and judges and decodes its outcome on
  // the awaiting task's executor; throws only NetworkError (a cancelled
  // awaiting task: `ignored`).
  Task<Model> requestAsync(URLRequest request, std::shared_ptr<URLSession> session) const {
    return perform(this->shared_from_this(), std::move(request), std::move(session));
  }

 private:
  static Task<Model> perform(std::shared_ptr<const DecodableRequest<Model>> self,
                             URLRequest request, std::shared_ptr<URLSession> session) {
    DataTaskResult outcome;
    try {
      outcome = co_await dataAsync(std::move(session), std::move(request));
    } catch (...) {
      throw networkError(std::current_exception());
    }
    try {
      co_return self->processResult(outcome.first, outcome.second);
    } catch (...) {
      throw networkError(std::current_exception());
    }
  }
};
