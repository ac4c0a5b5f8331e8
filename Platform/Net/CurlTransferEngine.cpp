/*
 * Runs HTTP exchanges on one worker thread, which alone drives the libcurl multi handle. Callers
 * only queue new exchanges and cancellations under the state's mutex and wake the worker. Each
 * pass of the worker takes both queues, lets curl move bytes, hands finished exchanges to their
 * completions, expires late ones and then sleeps in curl's poll. The curl callbacks fill the
 * result of the exchange whose pointer they are given, on that same thread, so a running exchange
 * needs no lock. When libcurl cannot be loaded, the same worker fails whatever it is given.
 */
#include "Platform/Net/CurlTransferEngine.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <iostream>
#include <map>
#include <mutex>
#include <thread>

#include "Platform/Dispatch/DispatchQueue.h"
#include "Platform/Foundation/UniqueHandle.h"
#include "Platform/Net/CurlLibrary.h"

namespace platform_detail {

namespace {

using Clock = std::chrono::steady_clock;

// `osErrno` matters only for a failed connect: ENETUNREACH gives notConnectedToInternet, while a
// refused connection gives cannotConnectToHost. Codes not listed become unknown.
URLError::Code codeFor(CURLcode code, long osErrno) {
  switch (code) {
    case CURLE_UNSUPPORTED_PROTOCOL:
      return URLError::Code::unsupportedURL;
    case CURLE_URL_MALFORMAT:
      return URLError::Code::badURL;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
      return URLError::Code::cannotFindHost;
    case CURLE_COULDNT_CONNECT:
      return osErrno == ENETUNREACH ? URLError::Code::notConnectedToInternet
                                    : URLError::Code::cannotConnectToHost;
    case CURLE_OPERATION_TIMEDOUT:
      return URLError::Code::timedOut;
    case CURLE_PEER_FAILED_VERIFICATION:
      return URLError::Code::serverCertificateUntrusted;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_USE_SSL_FAILED:
      return URLError::Code::secureConnectionFailed;
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM:
      return URLError::Code::networkConnectionLost;
    case CURLE_WEIRD_SERVER_REPLY:
      return URLError::Code::badServerResponse;
    case CURLE_BAD_CONTENT_ENCODING:
      return URLError::Code::cannotDecodeContentData;
    case CURLE_TOO_MANY_REDIRECTS:
      return URLError::Code::httpTooManyRedirects;
    default:
      return URLError::Code::unknown;
  }
}

// Gives an empty string for text that is all white space. For "  a b \r\n" the kept range is 2 to
// 4, so the result is "a b".
std::string trimmed(std::string_view text) {
  auto begin = text.find_first_not_of(" \t\r\n");
  if (begin == std::string_view::npos) return {};
  auto end = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(begin, end - begin + 1));
}

// libcurl, once the engine's worker has loaded it: every call below runs
// after that.
const CurlLibrary& curl() {
  // shared() is null after a failed load, so this may be called only where a multi handle was
  // made.
  return *CurlLibrary::shared();
}

// UniqueHandle takes its deleter as a template argument, which a pointer loaded at run time cannot
// be, so these plain functions forward to the loaded ones.
void cleanUpEasy(CURL* easy) {
  curl().easyCleanup(easy);
}
void cleanUpMulti(CURLM* multi) {
  curl().multiCleanup(multi);
}
void freeHeaders(curl_slist* headers) {
  curl().slistFreeAll(headers);
}

using UniqueCurlEasy = UniqueHandle<CURL, cleanUpEasy>;
using UniqueCurlMulti = UniqueHandle<CURLM, cleanUpMulti>;
using UniqueCurlHeaders = UniqueHandle<curl_slist, freeHeaders>;

// Adds a line to the owned header list; when curl cannot, the list stays as it was.
void appendCurlHeader(UniqueCurlHeaders& headers, const char* line) {
  // curl copies the line, so the caller's string may go right after the call.
  if (curl_slist* longer = curl().slistAppend(headers.get(), line)) {
    (void)headers.release();
    // The returned head is the old one unless the list was empty, so it is released first: a reset
    // alone would free the nodes it is about to own.
    headers.reset(longer);
  }
}

// One exchange from start() to its completion. It stays at one heap address while its owner moves
// from `added` to `active`, because curl holds raw pointers to it and to its members.
struct Active {
  std::uint64_t id = 0;
  // The handle uses the header list until it goes, so it is released first.
  UniqueCurlHeaders headers;
  UniqueCurlEasy easy;
  HTTPTransfer transfer;
  CurlTransferEngine::Completion completion;
  // Outstanding from the start until the completion has handed the result on.
  OutstandingWork outstanding;
  HTTPTransferResult result;
  Clock::time_point lastActivity;
  curl_off_t downloaded = 0;
  curl_off_t uploaded = 0;
  char errorBuffer[CURL_ERROR_SIZE] = {};
};

// Returning any count other than the one received would make curl abort the exchange.
size_t onBody(char* data, size_t size, size_t count, void* user) {
  auto* active = static_cast<Active*>(user);
  active->result.body.insert(active->result.body.end(), data, data + size * count);
  active->lastActivity = Clock::now();
  return size * count;
}

size_t onHeader(char* data, size_t size, size_t count, void* user) {
  auto* active = static_cast<Active*>(user);
  std::string_view line(data, size * count);
  active->lastActivity = Clock::now();
  auto& headers = active->result.headers;
  if (line.starts_with("HTTP/")) {
    // A new response (an interim 1xx one comes first): start over.
    headers.clear();
    active->result.httpVersion = std::string(line.substr(0, line.find(' ')));
  } else if (!line.empty() && (line.front() == ' ' || line.front() == '\t')) {
    // A line that starts with white space continues the previous field's value, joined to it by
    // one space.
    if (!headers.empty()) headers.back().second += " " + trimmed(line);
  } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
    headers.emplace_back(trimmed(line.substr(0, colon)), trimmed(line.substr(colon + 1)));
  }
  return size * count;
}

// curl calls this also when nothing has moved, so only a changed count is activity; otherwise the
// idle time-out would never pass. It is what keeps a long upload alive, as no body or header
// arrives meanwhile. A result other than 0 would abort the exchange.
int onProgress(void* user, curl_off_t, curl_off_t downloaded, curl_off_t, curl_off_t uploaded) {
  auto* active = static_cast<Active*>(user);
  if (downloaded != active->downloaded || uploaded != active->uploaded) {
    active->downloaded = downloaded;
    active->uploaded = uploaded;
    active->lastActivity = Clock::now();
  }
  return 0;
}

// A new TLS connection's context: it trusts the transfer's authorities.
CURLcode onSSLContext(CURL*, void* context, void* user) {
  static_cast<const TrustedCertificates*>(user)->addTo(
      curl().sslContextCertificateStore(static_cast<SSL_CTX*>(context)));
  return CURLE_OK;
}

// Sets up the exchange's easy handle before it joins the multi handle. False means that a setting
// the exchange must not run without was refused, and the caller then fails it.
bool configure(Active& active) {
  const auto setopt = curl().easySetopt;
  CURL* easy = active.easy.get();
  HTTPTransfer& transfer = active.transfer;
  setopt(easy, CURLOPT_PRIVATE, &active);
  setopt(easy, CURLOPT_URL, transfer.url.c_str());
  // Checked, so that a libcurl that does not know the option fails the exchange instead of running
  // it without the limit.
  if (setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https") != CURLE_OK) return false;
  setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  // With following off, curl reports the redirect's target instead, which finish() passes on as
  // `redirectURL`.
  setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  // Keeps curl from using signals for its time-outs, which do not suit a process with several
  // threads.
  setopt(easy, CURLOPT_NOSIGNAL, 1L);
  setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  // The system's authorities come parsed from the shared set rather than
  // read again by curl for every connection; a session's own file is handed
  // to curl, which keeps connections made trusting it for its transfers.
  if (!transfer.trustedCertificates) transfer.trustedCertificates = TrustedCertificates::system();
  // The transfer's shared pointer keeps this set alive as long as the handle, which holds its bare
  // address and that of its PEM text.
  const TrustedCertificates& trusted = *transfer.trustedCertificates;
  // Clears curl's built-in bundle paths, so the system's certificates come from onSSLContext()
  // alone.
  setopt(easy, CURLOPT_CAINFO, nullptr);
  setopt(easy, CURLOPT_CAPATH, nullptr);
  setopt(easy, CURLOPT_CA_CACHE_TIMEOUT, 0L);
  if (setopt(easy, CURLOPT_SSL_CTX_FUNCTION, &onSSLContext) != CURLE_OK) return false;
  setopt(easy, CURLOPT_SSL_CTX_DATA, &trusted);
  if (const std::string& own = trusted.ownCertificates(); !own.empty()) {
    // The blob is not copied: curl reads the set's own string later, when it connects. Only this
    // small struct may go out of scope.
    curl_blob blob{const_cast<char*>(own.data()), own.size(), CURL_BLOB_NOCOPY};
    setopt(easy, CURLOPT_CAINFO_BLOB, &blob);
  }
  setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  setopt(easy, CURLOPT_TCP_KEEPALIVE, 1L);
  setopt(easy, CURLOPT_ERRORBUFFER, active.errorBuffer);
  setopt(easy, CURLOPT_WRITEFUNCTION, &onBody);
  setopt(easy, CURLOPT_WRITEDATA, &active);
  setopt(easy, CURLOPT_HEADERFUNCTION, &onHeader);
  setopt(easy, CURLOPT_HEADERDATA, &active);
  setopt(easy, CURLOPT_NOPROGRESS, 0L);
  setopt(easy, CURLOPT_XFERINFOFUNCTION, &onProgress);
  setopt(easy, CURLOPT_XFERINFODATA, &active);

  bool hasExpect = false;
  for (const auto& [name, value] : transfer.headers) {
    // curl takes "Name;" as a field with an empty value, whereas "Name:" would remove the field.
    // The "Expect:" line below relies on the latter.
    std::string line = value.empty() ? name + ";" : name + ": " + value;
    appendCurlHeader(active.headers, line.c_str());
    if (curl().strequal(name.c_str(), "Expect")) hasExpect = true;
  }
  // No "100-continue" round trip before a body.
  if (!hasExpect) appendCurlHeader(active.headers, "Expect:");
  setopt(easy, CURLOPT_HTTPHEADER, active.headers.get());

  const std::string& method = transfer.method;
  if (method == "HEAD") {
    setopt(easy, CURLOPT_NOBODY, 1L);
  } else if (method == "GET") {
    setopt(easy, CURLOPT_HTTPGET, 1L);
  } else {
    if (transfer.body) {
      // curl keeps only the pointer, so the body must stay untouched in the transfer until the
      // handle goes. The explicit size lets it contain zero bytes.
      setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer.body->size()));
      setopt(easy, CURLOPT_POSTFIELDS, transfer.body->data());
    } else if (method == "POST") {
      setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(0));
      setopt(easy, CURLOPT_POSTFIELDS, "");
    }
    // Post fields make curl send POST; this replaces the verb and keeps the body, as for a PUT. A
    // DELETE without a body sets the verb alone.
    if (method != "POST") setopt(easy, CURLOPT_CUSTOMREQUEST, method.c_str());
  }
  return true;
}

}  // namespace

// The mutex guards `added`, `cancelled`, `stopping` and `nextId`. `multi` and `unavailable` are
// set before the worker starts and do not change while it runs.
struct CurlTransferEngine::State {
  std::mutex mutex;
  std::vector<std::unique_ptr<Active>> added;
  std::vector<std::uint64_t> cancelled;
  bool stopping = false;
  std::uint64_t nextId = 1;
  // Why there is no `multi` (libcurl could not be loaded): the worker then
  // hears of new work through `changed`, and fails it.
  std::string unavailable;
  std::condition_variable changed;

  UniqueCurlMulti multi;
  std::map<std::uint64_t, std::unique_ptr<Active>> active;  // the worker's own
  std::thread worker;

  void run();
  // Wakes the worker for new work or to stop.
  void wake(std::unique_lock<std::mutex>& lock);
  // Fails every transfer given to an engine without libcurl, until it stops.
  void refuse();
  void finish(Active* transfer, std::optional<URLError::Code> error, std::string detail);
  std::chrono::milliseconds checkTimeouts();
};

// Takes the exchange out of `active` and hands on its result; `transfer` must be in the map and is
// destroyed here, so callers must not use it afterwards. Without an error, the status and URLs are
// read from the handle.
void CurlTransferEngine::State::finish(Active* transfer, std::optional<URLError::Code> error,
                                       std::string detail) {
  auto entry = active.find(transfer->id);
  std::unique_ptr<Active> owned = std::move(entry->second);
  active.erase(entry);
  curl().multiRemoveHandle(multi.get(), owned->easy.get());

  HTTPTransferResult result = std::move(owned->result);
  if (error) {
    result.error = error;
    result.errorDetail = std::move(detail);
  } else {
    long status = 0;
    curl().easyGetinfo(owned->easy.get(), CURLINFO_RESPONSE_CODE, &status);
    result.statusCode = static_cast<int>(status);
    char* effective = nullptr;
    curl().easyGetinfo(owned->easy.get(), CURLINFO_EFFECTIVE_URL, &effective);
    // Both URLs belong to the easy handle, so they are copied before it goes.
    if (effective) result.effectiveURL = effective;
    char* redirect = nullptr;
    curl().easyGetinfo(owned->easy.get(), CURLINFO_REDIRECT_URL, &redirect);
    if (redirect) result.redirectURL = std::string(redirect);
  }
  auto completion = std::move(owned->completion);
  // This copy keeps the work counted as outstanding until the completion returns, although the
  // exchange itself is freed before the call. The mutex is not held, so a completion may start or
  // cancel exchanges.
  const OutstandingWork handingOn = owned->outstanding;
  owned.reset();
  completion(std::move(result));
}

// Expires late exchanges and returns how long the worker may sleep, at most 1000 ms. With 700 ms
// of idle time left and a deadline in 300 ms, the result is 300.
std::chrono::milliseconds CurlTransferEngine::State::checkTimeouts() {
  auto now = Clock::now();
  auto wait = std::chrono::milliseconds(1000);
  std::vector<Active*> expired;
  for (auto& [id, transfer] : active) {
    auto idleEnd = transfer->lastActivity + transfer->transfer.idleTimeout;
    auto end = std::min(idleEnd, transfer->transfer.deadline);
    if (now >= end) {
      expired.push_back(transfer.get());
    } else {
      // Rounded up: 0.4 ms left gives 1 ms, where rounding down would give 0 and keep the worker
      // spinning until the end.
      auto left = std::chrono::ceil<std::chrono::milliseconds>(end - now);
      wait = std::min(wait, left);
    }
  }
  // Done after the loop above, since finish() erases from the map being walked.
  for (Active* transfer : expired) finish(transfer, URLError::Code::timedOut, "time-out");
  return wait;
}

// Takes the held lock and releases it. A wake-up sent before the worker polls makes its next poll
// return at once, so work queued between the two is not left waiting.
void CurlTransferEngine::State::wake(std::unique_lock<std::mutex>& lock) {
  lock.unlock();
  if (multi) {
    curl().multiWakeup(multi.get());
  } else {
    changed.notify_one();
  }
}

void CurlTransferEngine::State::refuse() {
  while (true) {
    std::vector<std::unique_ptr<Active>> toFail;
    {
      std::unique_lock lock(mutex);
      changed.wait(lock, [this] { return stopping || !added.empty(); });
      if (stopping) return;
      toFail.swap(added);
      // No exchange ever runs here, and cancel() removes those still queued by itself.
      cancelled.clear();
    }
    for (auto& transfer : toFail) {
      HTTPTransferResult result;
      result.error = URLError::Code::unknown;
      result.errorDetail = "the network library cannot be loaded: " + unavailable;
      auto completion = std::move(transfer->completion);
      const OutstandingWork handingOn = transfer->outstanding;
      transfer.reset();
      completion(std::move(result));
    }
  }
}

void CurlTransferEngine::State::run() {
  if (!multi) {
    refuse();
    return;
  }
  while (true) {
    std::vector<std::unique_ptr<Active>> toAdd;
    std::vector<std::uint64_t> toCancel;
    {
      std::lock_guard lock(mutex);
      // Stopping drops queued and running exchanges without calling their completions.
      if (stopping) return;
      toAdd.swap(added);
      toCancel.swap(cancelled);
    }
    for (auto& transfer : toAdd) {
      // Idle time counts from here, not from start(); the deadline is absolute and includes the
      // time in the queue.
      transfer->lastActivity = Clock::now();
      transfer->easy.reset(curl().easyInit());
      Active* raw = transfer.get();
      // Entered in the map before the set-up, because finish() looks a failed exchange up there.
      active.emplace(raw->id, std::move(transfer));
      if (!raw->easy || !configure(*raw) ||
          curl().multiAddHandle(multi.get(), raw->easy.get()) != CURLM_OK) {
        finish(raw, URLError::Code::unknown, "the transfer could not be set up");
      }
    }
    for (std::uint64_t id : toCancel) {
      auto entry = active.find(id);
      // The exchange has already finished, so there is nothing to stop.
      if (entry == active.end()) continue;
      curl().multiRemoveHandle(multi.get(), entry->second->easy.get());
      active.erase(entry);
    }

    int running = 0;
    curl().multiPerform(multi.get(), &running);
    int left = 0;
    while (CURLMsg* message = curl().multiInfoRead(multi.get(), &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      Active* transfer = nullptr;
      curl().easyGetinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
      // Copied now: the message is no longer valid once finish() removes the handle.
      CURLcode code = message->data.result;
      if (code == CURLE_OK) {
        finish(transfer, std::nullopt, {});
      } else {
        long osErrno = 0;
        curl().easyGetinfo(transfer->easy.get(), CURLINFO_OS_ERRNO, &osErrno);
        // curl's own text for this failure when it wrote one, else the code's general description.
        // It is built before finish() frees the buffer.
        std::string detail =
            transfer->errorBuffer[0] ? transfer->errorBuffer : curl().easyStrerror(code);
        finish(transfer, codeFor(code, osErrno), std::move(detail));
      }
    }

    // Comes after the finished exchanges are handed on, so one that completed in this pass is not
    // reported as timed out.
    auto wait = checkTimeouts();
    long curlWait = -1;
    curl().multiTimeout(multi.get(), &curlWait);
    // A negative value means that curl has no timer running. With 300 ms from checkTimeouts() and
    // 50 from curl, the poll lasts at most 50, or less when a socket is ready or wake() is called.
    if (curlWait >= 0) wait = std::min(wait, std::chrono::milliseconds(curlWait));
    curl().multiPoll(multi.get(), nullptr, 0, static_cast<int>(wait.count()), nullptr);
  }
}

CurlTransferEngine::CurlTransferEngine() : state_(std::make_unique<State>()) {
  // libcurl is loaded by the time the engine is made (see CurlLibrary), so
  // that the engine is cleaned up at exit before OpenSSL is.
  std::string error;
  if (const CurlLibrary* library = CurlLibrary::shared(&error)) {
    state_->multi.reset(library->multiInit());
    if (!state_->multi) error = "libcurl cannot make a multi handle";
  }
  if (!state_->multi) state_->unavailable = error;
  // The bare pointer stays valid because the destructor joins the worker before the state goes.
  state_->worker = std::thread([state = state_.get()] { state->run(); });
}

CurlTransferEngine::~CurlTransferEngine() {
  {
    std::unique_lock lock(state_->mutex);
    state_->stopping = true;
    state_->wake(lock);
  }
  state_->worker.join();
  // The worker has ended, so its map may be used here. Easy handles leave the multi handle before
  // they are freed, and the multi handle goes last.
  for (auto& [id, transfer] : state_->active)
    curl().multiRemoveHandle(state_->multi.get(), transfer->easy.get());
  state_->active.clear();
  state_->added.clear();
  state_->multi.reset();
}

CurlTransferEngine& CurlTransferEngine::shared() {
  static CurlTransferEngine engine;
  return engine;
}

// The completion may run on the worker before this returns, so it must not count on the caller
// having stored the id. Ids start at 1.
std::uint64_t CurlTransferEngine::start(HTTPTransfer transfer, Completion completion) {
  auto active = std::make_unique<Active>();
  active->transfer = std::move(transfer);
  active->completion = std::move(completion);
  std::unique_lock lock(state_->mutex);
  const std::uint64_t id = state_->nextId++;
  active->id = id;
  state_->added.push_back(std::move(active));
  state_->wake(lock);
  return id;
}

// An exchange the worker has not taken yet is simply dropped from the queue. For any other id the
// worker is told, and acts on it at the start of its next pass.
void CurlTransferEngine::cancel(std::uint64_t id) {
  std::unique_lock lock(state_->mutex);
  auto pending = std::find_if(state_->added.begin(), state_->added.end(),
                              [id](const auto& transfer) { return transfer->id == id; });
  if (pending != state_->added.end()) {
    state_->added.erase(pending);
    return;
  }
  state_->cancelled.push_back(id);
  state_->wake(lock);
}

}  // namespace platform_detail
