#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "Platform/Async/Task.h"
#include "Platform/Foundation/Data.h"
#include "Platform/Net/URLRequest.h"
#include "Platform/Net/URLResponse.h"
#include "Platform/Net/URLSession.h"
#include "Platform/Net/URLSessionDelegate.h"

// The app's three URL sessions, the delegates that decide which redirects
// they follow, and an awaitable data call that cancels its transfer when the
// awaiting task is cancelled.
//
// Every session trusts, besides the system's certificate authorities, those
// of the configured file (APISettings); TLS peers are always verified.

// Refuses every redirect: the task completes with the redirect response
// itself, which the status mapping reports as NetworkError::Redirect.
class NonRedirectingURLSessionDelegate : public URLSessionTaskDelegate {
 public:
  void urlSession(const std::shared_ptr<URLSession>& session,
                  const std::shared_ptr<URLSessionTask>& task,
                  const std::shared_ptr<HTTPURLResponse>& willPerformHTTPRedirection,
                  const URLRequest& newRequest,
                  std::function<void(std::optional<URLRequest>)> completionHandler) override;
};

// Follows a redirect only while it stays on the scheme, host and port of the
// task's original request (and at most the platform's 16 hops); any other
// redirect completes the task with the redirect response. A sign-in request
// (a form carrying a password or a refresh token, an e-mail address in a
// query) is therefore never sent again to another host.
class SameOriginRedirectingURLSessionDelegate : public URLSessionTaskDelegate {
 public:
  void urlSession(const std::shared_ptr<URLSession>& session,
                  const std::shared_ptr<URLSessionTask>& task,
                  const std::shared_ptr<HTTPURLResponse>& willPerformHTTPRedirection,
                  const URLRequest& newRequest,
                  std::function<void(std::optional<URLRequest>)> completionHandler) override;
};

// Each read builds a brand-new session; a reader keeps the one it got.
struct NamedSessions {
  // REST calls: default configuration, no cached answers (cache policy 4),
  // 20 s per request and 40 s per resource; same-origin redirects only.
  static std::shared_ptr<URLSession> apiSession();
  // Document downloads: ephemeral, cache data else load (cache policy 2),
  // 20 s and 40 s; never follows a redirect.
  static std::shared_ptr<URLSession> documentSession();
  // Image loads: as the document session.
  static std::shared_ptr<URLSession> imageSession();
  // A new delegate on every read.
  static std::shared_ptr<NonRedirectingURLSessionDelegate> documentSessionDelegate();
  static std::shared_ptr<NonRedirectingURLSessionDelegate> imageSessionDelegate();
};

// The body and the response of a completed transfer.
using DataTaskResult = std::pair<Data, std::shared_ptr<URLResponse>>;

// Runs one data task of the session and gives its body and response; throws
// the transfer's URLError (an HTTP error status is no failure here), or
// URLError::Code::badServerResponse when the transfer gives neither.
// Cancelling the awaiting task cancels the transfer, even before it started:
// the call then throws URLError::Code::cancelled.
Task<DataTaskResult> dataAsync(std::shared_ptr<URLSession> session, URLRequest request);
// A request for the URL with the platform's defaults.
Task<DataTaskResult> dataAsync(std::shared_ptr<URLSession> session, URL url);
// Starts `dataAsync` at once as a task of its own; cancelling the returned
// task cancels the transfer.
Task<DataTaskResult> cancellableData(std::shared_ptr<URLSession> session, URLRequest request);
