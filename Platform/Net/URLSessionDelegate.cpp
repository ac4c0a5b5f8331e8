/*
 * Supplies the default redirect answer: it passes the proposed request back unchanged, before
 * returning to the caller.
 */
#include "Platform/Net/URLSessionDelegate.h"

void URLSessionTaskDelegate::urlSession(
    const std::shared_ptr<URLSession>&, const std::shared_ptr<URLSessionTask>&,
    const std::shared_ptr<HTTPURLResponse>&, const URLRequest& newRequest,
    std::function<void(std::optional<URLRequest>)> completionHandler) {
  completionHandler(newRequest);
}
