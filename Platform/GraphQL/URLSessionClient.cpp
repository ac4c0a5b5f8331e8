/*
 * Wraps a URL session so that each request ends in a single Result: a body paired with its HTTP
 * response, or an error. The session is created with the client and shared by its requests until
 * it is invalidated.
 */
#include "Platform/GraphQL/URLSessionClient.h"

URLSessionClient::URLSessionClient(URLSessionConfiguration sessionConfiguration,
                                   std::shared_ptr<OperationQueue> callbackQueue)
    : session_(std::make_shared<URLSession>(std::move(sessionConfiguration), nullptr,
                                            std::move(callbackQueue))) {}

std::shared_ptr<URLSessionTask> URLSessionClient::sendRequest(const URLRequest& request,
                                                              Completion completion) {
  auto task = session_->dataTask(
      request, [completion = std::move(completion)](
                   std::optional<Data> data, std::shared_ptr<URLResponse> response, Error error) {
        // The error is tested first, so a load that failed reports its own cause rather than a
        // missing response or missing data.
        if (error) {
          completion(Result<Response, Error>::failure(error));
          return;
        }
        auto httpResponse = std::dynamic_pointer_cast<HTTPURLResponse>(response);
        if (!httpResponse) {
          completion(Result<Response, Error>::failure(std::make_exception_ptr(
              URLSessionClientError("The response is not an HTTP response."))));
          return;
        }
        // Only an absent body fails; a present but empty one still counts as success.
        if (!data) {
          completion(Result<Response, Error>::failure(
              std::make_exception_ptr(URLSessionClientError("The response has no data."))));
          return;
        }
        completion(
            Result<Response, Error>::success(Response{std::move(*data), std::move(httpResponse)}));
      });
  // Resuming starts the load, so the task is already under way when the caller receives it.
  task->resume();
  return task;
}

void URLSessionClient::invalidate() {
  session_->invalidateAndCancel();
}
