#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Platform/Dispatch/Operation.h"
#include "Platform/Net/TrustedCertificates.h"
#include "Platform/Net/URLSessionConfiguration.h"
#include "Platform/Net/URLSessionDelegate.h"

class URLSession;
class URLSessionTask;

namespace platform_detail {

// What a session's tasks share with it. Internal to the URL session.
struct URLSessionCore {
  URLSessionConfiguration configuration;
  std::shared_ptr<const TrustedCertificates> trustedCertificates;  // none: the system's
  std::shared_ptr<OperationQueue> delegateQueue;
  std::weak_ptr<URLSession> session;

  std::mutex mutex;
  std::shared_ptr<URLSessionDelegate> delegate;  // dropped when invalidated
  std::vector<std::weak_ptr<URLSessionTask>> tasks;
  std::size_t nextTaskIdentifier = 1;
  bool invalidated = false;

  // Runs `block` on the delegate queue.
  void deliver(std::function<void()> block) const { delegateQueue->addOperation(std::move(block)); }
  std::shared_ptr<URLSessionTaskDelegate> taskDelegate() {
    std::lock_guard lock(mutex);
    return std::dynamic_pointer_cast<URLSessionTaskDelegate>(delegate);
  }
  bool isInvalidated() {
    std::lock_guard lock(mutex);
    return invalidated;
  }
};

}  // namespace platform_detail
