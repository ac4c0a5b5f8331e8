/*
 * Carries one request from the store lookup through the network load, the status check and the
 * parsing to the store write. The later steps share one HTTPResponse, which is null until the load
 * answers: the fetch step fills in the raw bytes and the HTTP response, the parsing step adds
 * parsedResponse, and the write step stores its data before the chain delivers it. A step that
 * fails reports through handleErrorAsync and returns without handing on, so the steps after it do
 * not run.
 */
#include "Platform/GraphQL/Interceptors.h"

#include "Platform/Foundation/JSONCoding.h"
#include "Platform/GraphQL/GraphQLExecutor.h"

void MaxRetryInterceptor::interceptAsync(const std::shared_ptr<RequestChain>& chain,
                                         const std::shared_ptr<HTTPRequest>& request,
                                         const std::shared_ptr<HTTPResponse>& response,
                                         const GraphQLResultCompletion& completion) {
  // The count holds the passes let through so far, and it survives a retry because the chain
  // reuses this object. With maxRetry_ at 3, the first pass and three retries see 0, 1, 2 and 3
  // and go on; a fourth retry sees 4 and fails.
  if (hitCount_ > maxRetry_) {
    chain->handleErrorAsync(
        std::make_exception_ptr(RetryError("The request was retried more than " +
                                           std::to_string(maxRetry_) + " times.")),
        completion);
    return;
  }
  ++hitCount_;
  chain->proceedAsync(request, response, completion);
}

void CacheReadInterceptor::interceptAsync(const std::shared_ptr<RequestChain>& chain,
                                          const std::shared_ptr<HTTPRequest>& request,
                                          const std::shared_ptr<HTTPResponse>& response,
                                          const GraphQLResultCompletion& completion) {
  const AnyGraphQLOperation& operation = request->operation();
  CachePolicy policy = request->cachePolicy();
  // An operation that is not a query goes straight on to the fetch, whatever its policy.
  bool reads = operation.operationType() == GraphQLOperationType::query &&
               (policy == CachePolicy::returnCacheDataElseFetch ||
                policy == CachePolicy::returnCacheDataAndFetch);
  if (!reads) {
    chain->proceedAsync(request, response, completion);
    return;
  }
  auto data = store_->loadData(operation);
  // Finding nothing in the store is no error: the run goes on as if it had not looked.
  if (!data) {
    chain->proceedAsync(request, response, completion);
    return;
  }
  GraphQLResult<DataDict> cached;
  cached.data = std::move(*data);
  cached.source = GraphQLResultSource::cache;
  chain->returnValueAsync(cached, completion);
  // Under this policy the stored answer does not end the run, so the completion can be called
  // again with the fetched result. Under returnCacheDataElseFetch nothing hands the chain on, and
  // the run ends here.
  if (policy == CachePolicy::returnCacheDataAndFetch)
    chain->proceedAsync(request, response, completion);
}

void NetworkFetchInterceptor::interceptAsync(const std::shared_ptr<RequestChain>& chain,
                                             const std::shared_ptr<HTTPRequest>& request,
                                             const std::shared_ptr<HTTPResponse>&,
                                             const GraphQLResultCompletion& completion) {
  // The load keeps the chain alive until it answers: callers need not keep
  // the returned handle.
  auto task = client_->sendRequest(
      request->toURLRequest(),
      [chain, request, completion](const Result<URLSessionClient::Response, Error>& result) {
        // Once the run is cancelled, a late answer is dropped here, and so is a failure that the
        // cancelling itself brings about.
        if (chain->isCancelled()) return;
        if (result.isFailure()) {
          chain->handleErrorAsync(result.error(), completion);
          return;
        }
        // A new response for each load, so a retried run carries nothing over from the earlier
        // attempt.
        auto response = std::make_shared<HTTPResponse>();
        response->rawData = result.value().first;
        response->httpResponse = result.value().second;
        chain->proceedAsync(request, response, completion);
      });
  std::lock_guard lock(mutex_);
  currentTask_ = task;
}

// Takes the task out under the lock but cancels it after the lock is released, so nothing that the
// cancelling sets off runs with mutex_ held. With no task stored, or on a second call, it does
// nothing.
void NetworkFetchInterceptor::cancel() {
  std::shared_ptr<URLSessionTask> task;
  {
    std::lock_guard lock(mutex_);
    task = std::move(currentTask_);
  }
  if (task) task->cancel();
}

// The base class is initialized before the members, so the message reads the status while
// `response` still holds its pointer; the move comes after. The response must not be null.
ResponseCodeInterceptor::ResponseCodeError::ResponseCodeError(
    std::shared_ptr<HTTPURLResponse> response, Data rawData)
    : std::runtime_error("Received a " + std::to_string(response->statusCode()) +
                         " response from the GraphQL endpoint"),
      response_(std::move(response)),
      rawData_(std::move(rawData)) {}

void ResponseCodeInterceptor::interceptAsync(const std::shared_ptr<RequestChain>& chain,
                                             const std::shared_ptr<HTTPRequest>& request,
                                             const std::shared_ptr<HTTPResponse>& response,
                                             const GraphQLResultCompletion& completion) {
  // This step needs a fetch step before it in the chain, as that is what supplies the response.
  if (!response || !response->httpResponse) {
    chain->handleErrorAsync(std::make_exception_ptr(RequestChainError("No response to check.")),
                            completion);
    return;
  }
  int status = response->httpResponse->statusCode();
  // 200 and 299 pass; 199 and 304 fail. The error carries the body, so the receiver can still read
  // what the server sent.
  if (status < 200 || status >= 300) {
    chain->handleErrorAsync(
        std::make_exception_ptr(ResponseCodeError(response->httpResponse, response->rawData)),
        completion);
    return;
  }
  chain->proceedAsync(request, response, completion);
}

// Tries the direct read first and falls back to a full JSON parse, where a bad body or mismatched
// data throws. Both ways treat the members alike: {"data": null, "errors": [...]} gives a result
// with no data and a list of errors, not an exception.
GraphQLResult<DataDict> JSONResponseParsingInterceptor::parse(
    const SelectionSetSchema& selectionSet, std::string_view bytes) {
  GraphQLResult<DataDict> result;
  result.source = GraphQLResultSource::server;
  // Members of the wrong type are ignored. An empty "errors" array still sets result.errors, to an
  // empty list, while a missing one leaves it unset.
  const auto readRest = [&](const nlohmann::json& errors, const nlohmann::json& extensions) {
    if (errors.is_array()) {
      std::vector<GraphQLError> list;
      for (const auto& entry : errors) list.emplace_back(entry);
      result.errors = std::move(list);
    }
    if (extensions.is_object()) result.extensions = extensions;
  };
  // The data is read as the body is parsed; a body that this gives up on is
  // parsed and its data read apart, which says what is wrong.
  if (const std::optional<DataDict> read = GraphQLExecutor::parseResponse(selectionSet, bytes)) {
    const DataValue& body = read->value();
    const DataValue* data = body.find("data");
    if (data && !data->isNull()) result.data = read->child(*data);
    const auto member = [&](std::string_view key) {
      const DataValue* value = body.find(key);
      return value ? DataDocument::toJSON(*value) : nlohmann::json();
    };
    readRest(member("errors"), member("extensions"));
    return result;
  }
  nlohmann::json body;
  try {
    body = JSONDecoder::parseUnordered(bytes);
  } catch (const DecodingError&) {
    // Text that does not parse becomes null, so it meets the same object check and error as a body
    // such as [1].
    body = nullptr;
  }
  if (!body.is_object()) {
    throw JSONResponseParsingError("The response body is not a JSON object.");
  }
  auto data = body.find("data");
  if (data != body.end() && !data->is_null()) {
    result.data = GraphQLExecutor::execute(selectionSet, *data);
  }
  readRest(body.value("errors", nlohmann::json()), body.value("extensions", nlohmann::json()));
  return result;
}

void JSONResponseParsingInterceptor::interceptAsync(const std::shared_ptr<RequestChain>& chain,
                                                    const std::shared_ptr<HTTPRequest>& request,
                                                    const std::shared_ptr<HTTPResponse>& response,
                                                    const GraphQLResultCompletion& completion) {
  if (!response) {
    chain->handleErrorAsync(std::make_exception_ptr(RequestChainError("No response to parse.")),
                            completion);
    return;
  }
  const auto& bytes = response->rawData.vector();
  try {
    response->parsedResponse =
        parse(request->operation().responseSelectionSet(),
              std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  } catch (const JSONResponseParsingError&) {
    chain->handleErrorAsync(std::current_exception(), completion);
    return;
  } catch (const GraphQLExecutionError&) {
    chain->handleErrorAsync(std::current_exception(), completion);
    return;
  }
  // Handing on stays outside the try block, so an exception from a later step is not taken for a
  // parsing error.
  chain->proceedAsync(request, response, completion);
}

void CacheWriteInterceptor::interceptAsync(const std::shared_ptr<RequestChain>& chain,
                                           const std::shared_ptr<HTTPRequest>& request,
                                           const std::shared_ptr<HTTPResponse>& response,
                                           const GraphQLResultCompletion& completion) {
  // The tests run left to right, so a missing response or result is never dereferenced. Only data
  // is required: a result that also has errors is still written. The chain goes on whether or not
  // anything was stored.
  if (request->cachePolicy() != CachePolicy::fetchIgnoringCacheCompletely && response &&
      response->parsedResponse && response->parsedResponse->data) {
    store_->publish(*response->parsedResponse->data, request->operation());
  }
  chain->proceedAsync(request, response, completion);
}
