#pragma once

#include <memory>
#include <mutex>
#include <stdexcept>
#include <string_view>

#include "Platform/GraphQL/ApolloStore.h"
#include "Platform/GraphQL/RequestChain.h"
#include "Platform/GraphQL/URLSessionClient.h"

// The client's standard interceptors, in the order of the default chain.

// Fails a chain that is started over more than `maxRetry` times.
class MaxRetryInterceptor : public ApolloInterceptor {
 public:
  class RetryError : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  explicit MaxRetryInterceptor(int maxRetry = 3) : maxRetry_(maxRetry) {}
  void interceptAsync(const std::shared_ptr<RequestChain>& chain,
                      const std::shared_ptr<HTTPRequest>& request,
                      const std::shared_ptr<HTTPResponse>& response,
                      const GraphQLResultCompletion& completion) override;

 private:
  const int maxRetry_;
  int hitCount_ = 0;
};

// Answers from the store as the request's cache policy allows.
class CacheReadInterceptor : public ApolloInterceptor {
 public:
  explicit CacheReadInterceptor(std::shared_ptr<ApolloStore> store) : store_(std::move(store)) {}
  void interceptAsync(const std::shared_ptr<RequestChain>& chain,
                      const std::shared_ptr<HTTPRequest>& request,
                      const std::shared_ptr<HTTPResponse>& response,
                      const GraphQLResultCompletion& completion) override;

 private:
  std::shared_ptr<ApolloStore> store_;
};

// Sends the request over the HTTP layer.
class NetworkFetchInterceptor : public ApolloInterceptor, public Cancellable {
 public:
  explicit NetworkFetchInterceptor(std::shared_ptr<URLSessionClient> client)
      : client_(std::move(client)) {}
  void interceptAsync(const std::shared_ptr<RequestChain>& chain,
                      const std::shared_ptr<HTTPRequest>& request,
                      const std::shared_ptr<HTTPResponse>& response,
                      const GraphQLResultCompletion& completion) override;
  void cancel() override;

 private:
  std::shared_ptr<URLSessionClient> client_;
  std::mutex mutex_;
  std::shared_ptr<URLSessionTask> currentTask_;
};

// Fails a response whose HTTP status is not 2xx.
class ResponseCodeInterceptor : public ApolloInterceptor {
 public:
  class ResponseCodeError : public std::runtime_error {
   public:
    ResponseCodeError(std::shared_ptr<HTTPURLResponse> response, Data rawData);
    int statusCode() const { return response_->statusCode(); }
    const std::shared_ptr<HTTPURLResponse>& response() const { return response_; }
    const Data& rawData() const { return rawData_; }

   private:
    std::shared_ptr<HTTPURLResponse> response_;
    Data rawData_;
  };

  void interceptAsync(const std::shared_ptr<RequestChain>& chain,
                      const std::shared_ptr<HTTPRequest>& request,
                      const std::shared_ptr<HTTPResponse>& response,
                      const GraphQLResultCompletion& completion) override;
};

// Parses the body: a JSON object whose "data" is read strictly against the
// operation's selections, whose "errors" become GraphQL errors.
class JSONResponseParsingInterceptor : public ApolloInterceptor {
 public:
  class JSONResponseParsingError : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  // The body read as above; throws JSONResponseParsingError when it is not a
  // JSON object, GraphQLExecutionError when its data does not match.
  static GraphQLResult<DataDict> parse(const SelectionSetSchema& selectionSet,
                                       std::string_view body);

  void interceptAsync(const std::shared_ptr<RequestChain>& chain,
                      const std::shared_ptr<HTTPRequest>& request,
                      const std::shared_ptr<HTTPResponse>& response,
                      const GraphQLResultCompletion& completion) override;
};

// Writes the parsed data into the store (unless the cache policy says not to).
class CacheWriteInterceptor : public ApolloInterceptor {
 public:
  explicit CacheWriteInterceptor(std::shared_ptr<ApolloStore> store) : store_(std::move(store)) {}
  void interceptAsync(const std::shared_ptr<RequestChain>& chain,
                      const std::shared_ptr<HTTPRequest>& request,
                      const std::shared_ptr<HTTPResponse>& response,
                      const GraphQLResultCompletion& completion) override;

 private:
  std::shared_ptr<ApolloStore> store_;
};
