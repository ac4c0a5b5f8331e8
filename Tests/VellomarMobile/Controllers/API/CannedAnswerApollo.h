#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/GraphQL/ApolloClient.h"
#include "Platform/GraphQL/ApolloStore.h"
#include "Platform/GraphQL/InterceptorProvider.h"
#include "Platform/GraphQL/Interceptors.h"
#include "Platform/GraphQL/NetworkTransport.h"
#include "Platform/Reactive/Reactive.h"
#include "VellomarMobile/Controllers/API/ApolloController.h"
#include "VellomarMobile/Networking/NetworkError.h"

// GraphQL clients whose every request is answered in process with one body
// (HTTP 200, JSON), set with `answer`: the rest of the client's chain (the
// status check, the strict reading against the operation's selections, the
// store) and the facade's publishers run as they do over the network. No
// request leaves the process.
class CannedAnswerApollo : public ApolloController {
 public:
  // The body of every answer from now on.
  void answer(std::string body) {
    std::lock_guard lock(body_->mutex);
    body_->text = std::move(body);
  }

  std::shared_ptr<ApolloClient> createClient(const DataAPI&) override {
    auto store = std::make_shared<ApolloStore>();
    auto transport = std::make_shared<RequestChainNetworkTransport>(
        std::make_shared<Provider>(body_, store),
        *URL::fromString("https://canned.invalid/graphql"));
    return std::make_shared<ApolloClient>(transport, store);
  }

 private:
  struct Body {
    std::mutex mutex;
    std::string text;
  };

  // Stands where the network fetch does.
  class Fetch : public ApolloInterceptor {
   public:
    explicit Fetch(std::shared_ptr<Body> body) : body_(std::move(body)) {}
    void interceptAsync(const std::shared_ptr<RequestChain>& chain,
                        const std::shared_ptr<HTTPRequest>& request,
                        const std::shared_ptr<HTTPResponse>&,
                        const GraphQLResultCompletion& completion) override {
      auto response = std::make_shared<HTTPResponse>();
      {
        std::lock_guard lock(body_->mutex);
        response->rawData = Data(body_->text.data(), body_->text.size());
      }
      response->httpResponse = std::make_shared<HTTPURLResponse>(
          request->graphQLEndpoint(), 200,
          HTTPURLResponse::HeaderFields{{"Content-Type", "application/json"}});
      chain->proceedAsync(request, response, completion);
    }

   private:
    std::shared_ptr<Body> body_;
  };

  class Provider : public InterceptorProvider {
   public:
    Provider(std::shared_ptr<Body> body, std::shared_ptr<ApolloStore> store)
        : body_(std::move(body)), store_(std::move(store)) {}
    std::vector<std::shared_ptr<ApolloInterceptor>> interceptors(
        const AnyGraphQLOperation&) override {
      return {std::make_shared<CacheReadInterceptor>(store_), std::make_shared<Fetch>(body_),
              std::make_shared<ResponseCodeInterceptor>(),
              std::make_shared<JSONResponseParsingInterceptor>(),
              std::make_shared<CacheWriteInterceptor>(store_)};
    }

   private:
    std::shared_ptr<Body> body_;
    std::shared_ptr<ApolloStore> store_;
  };

  std::shared_ptr<Body> body_ = std::make_shared<Body>();
};

// How a publisher ended, waited for on this thread: none when it did not end
// within `timeout`; else its failure, or none after a value.
template <class T>
std::optional<std::optional<NetworkError>> cannedAnswerEnd(
    const AnyPublisher<T, NetworkError>& publisher, std::chrono::seconds timeout) {
  struct End {
    std::mutex mutex;
    std::condition_variable changed;
    bool done = false;
    std::optional<NetworkError> failure;
  };
  auto end = std::make_shared<End>();
  AnyCancellable subscription = publisher.sink(
      [end](const Subscribers::Completion<NetworkError>& completion) {
        std::lock_guard lock(end->mutex);
        if (completion.isFailure()) end->failure = completion.error();
        end->done = true;
        end->changed.notify_all();
      },
      [](const T&) {});
  std::unique_lock lock(end->mutex);
  if (!end->changed.wait_for(lock, timeout, [&] { return end->done; })) return std::nullopt;
  return end->failure;
}
