#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

#include "Platform/Dispatch/Operation.h"
#include "Platform/Foundation/Data.h"
#include "Platform/Net/URLSession.h"
#include "Platform/Reactive/Result.h"

// The client's HTTP layer: one URL session of its own. Its completions, and
// so the rest of a request chain (status check, parsing, store write), run
// on the session's serial callback queue, off the main thread.
class URLSessionClient {
 public:
  using Response = std::pair<Data, std::shared_ptr<HTTPURLResponse>>;
  using Completion = std::function<void(const Result<Response, Error>&)>;

  // A response that is not HTTP, or a load that gave neither data nor error.
  class URLSessionClientError : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  // Completions run on `callbackQueue`; on a serial queue of the session's
  // own when none.
  explicit URLSessionClient(URLSessionConfiguration sessionConfiguration =
                                URLSessionConfiguration::defaultConfiguration(),
                            std::shared_ptr<OperationQueue> callbackQueue = nullptr);

  // Sends the request at once. Transport failures arrive as the session's
  // URLError, unchanged; HTTP statuses are not failures here.
  std::shared_ptr<URLSessionTask> sendRequest(const URLRequest& request, Completion completion);
  // Cancels every request and ends the session.
  void invalidate();

  const std::shared_ptr<URLSession>& session() const { return session_; }

 private:
  std::shared_ptr<URLSession> session_;
};
