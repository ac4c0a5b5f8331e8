/*
 * Creates data tasks and offers them in three forms: with a completion handler, as a publisher and
 * as an awaitable call. The publisher and the awaitable both wrap a task from dataTask() and
 * translate its completion into subscriber events or a coroutine resume. Session and tasks share
 * one core object, whose mutex guards the delegate, the task list, the identifier counter and the
 * invalidated flag. Tasks start only on resume(), which both wrappers call themselves.
 */
#include "Platform/Net/URLSession.h"

#include <coroutine>

#include "Platform/Net/CurlLibrary.h"
#include "Platform/Net/CurlTransferEngine.h"
#include "Platform/Net/URLSessionCore.h"

namespace {

using DataTaskResult = std::pair<Data, std::shared_ptr<URLResponse>>;

// The error must not be null, because rethrowing a null exception pointer is undefined; complete()
// checks first. An exception of another type becomes unknown and its own text is lost.
URLError asURLError(const Error& error) {
  try {
    std::rethrow_exception(error);
  } catch (const URLError& urlError) {
    return urlError;
  } catch (...) {
    return URLError(URLError::Code::unknown);
  }
}

// One subscriber's data task.
class DataTaskSubscription : public Subscription,
                             public std::enable_shared_from_this<DataTaskSubscription> {
 public:
  using Output = URLSession::DataTaskOutput;

  DataTaskSubscription(std::shared_ptr<URLSession> session, URLRequest request,
                       SubscriberPtr<Output, URLError> subscriber)
      : session_(std::move(session)),
        request_(std::move(request)),
        subscriber_(std::move(subscriber)) {}

  // Any demand above none starts the load, and only the first such call does. After cancel() the
  // subscriber is gone, so a late request starts nothing.
  void request(Subscribers::Demand demand) override {
    if (demand.isNone()) return;
    std::shared_ptr<URLSessionDataTask> task;
    {
      std::lock_guard lock(mutex_);
      if (started_ || !subscriber_) return;
      started_ = true;
      // The subscription holds the task and the task gets this handler, so a strong capture would
      // make a reference cycle. If the subscription is gone by completion, the result is dropped.
      std::weak_ptr<DataTaskSubscription> weak = weak_from_this();
      task_ = session_->dataTask(
          request_,
          [weak](std::optional<Data> data, std::shared_ptr<URLResponse> response, Error error) {
            if (auto self = weak.lock())
              self->complete(std::move(data), std::move(response), error);
          });
      task = task_;
    }
    // Started outside the lock, since cancel() and complete() take the same mutex.
    task->resume();
  }

  void cancel() override {
    std::shared_ptr<URLSessionDataTask> task;
    {
      std::lock_guard lock(mutex_);
      // Dropping the subscriber before cancelling the task keeps the resulting cancellation error
      // from being delivered.
      subscriber_.reset();
      task = std::move(task_);
    }
    if (task) task->cancel();
  }

 private:
  void complete(std::optional<Data> data, std::shared_ptr<URLResponse> response, Error error) {
    SubscriberPtr<Output, URLError> subscriber;
    {
      std::lock_guard lock(mutex_);
      // Taking the subscriber out under the lock lets just one of complete() and cancel() have it.
      // The calls below run unlocked, so the subscriber may call cancel() from inside them without
      // deadlock.
      subscriber = std::move(subscriber_);
      task_.reset();
    }
    if (!subscriber) return;
    if (error) {
      subscriber->receive(Subscribers::Completion<URLError>::failure(asURLError(error)));
      return;
    }
    if (!data || !response) {
      subscriber->receive(Subscribers::Completion<URLError>::failure(
          URLError(URLError::Code::badServerResponse, request_.url)));
      return;
    }
    subscriber->receive(Output{std::move(*data), std::move(response)});
    subscriber->receive(Subscribers::Completion<URLError>::finished());
  }

  const std::shared_ptr<URLSession> session_;
  const URLRequest request_;
  std::mutex mutex_;
  SubscriberPtr<Output, URLError> subscriber_;
  std::shared_ptr<URLSessionDataTask> task_;
  bool started_ = false;
};

// One `data(request)` call: its data task, the awaiting coroutine and how
// the load ended.
struct AwaitedLoad {
  std::shared_ptr<URLSession> session;
  URLRequest request;

  std::mutex mutex;
  std::shared_ptr<URLSessionDataTask> task;
  bool cancelled = false;
  std::shared_ptr<platform_detail::TaskContext> context;
  std::coroutine_handle<> handle;
  std::uint64_t cancelHandler = 0;
  std::optional<DataTaskResult> result;
  Error error;

  void cancel() {
    std::shared_ptr<URLSessionDataTask> running;
    {
      std::lock_guard lock(mutex);
      cancelled = true;
      running = task;
    }
    if (running) running->cancel();
  }
};

// Suspends the awaiting task until the data task completes. Cancelling the
// task cancels the transfer, also when that happens before it started.
class DataTaskAwaiter {
 public:
  explicit DataTaskAwaiter(std::shared_ptr<AwaitedLoad> load) : load_(std::move(load)) {}

  bool await_ready() const noexcept { return false; }

  void await_suspend(std::coroutine_handle<> handle) {
    // Once the coroutine resumes, possibly on another thread before this function returns, the
    // awaiter may be destroyed. From here on only this local copy is used, not the member.
    auto load = load_;
    // Context and handle are set before the task exists, because its completion handler uses both.
    load->context = platform_detail::requireTaskContext();
    load->handle = handle;
    auto task = load->session->dataTask(
        load->request,
        [load](std::optional<Data> data, std::shared_ptr<URLResponse> response, Error error) {
          {
            std::lock_guard lock(load->mutex);
            if (error) {
              load->error = error;
            } else if (data && response) {
              load->result = DataTaskResult{std::move(*data), std::move(response)};
            } else {
              load->error = std::make_exception_ptr(URLError(URLError::Code::badServerResponse));
            }
            // The task was given a handler that holds the load, so letting go of the task breaks
            // that cycle.
            load->task.reset();
          }
          // Resumes after the outcome is stored and the lock released, since await_resume() locks
          // the same mutex.
          load->context->resumeOnExecutor([handle = load->handle] { handle.resume(); });
        });
    {
      std::lock_guard lock(load->mutex);
      load->task = task;
    }
    // Runs at once when the awaiting task is already cancelled.
    std::uint64_t id = load->context->addCancelHandler([load] { load->cancel(); });
    {
      std::lock_guard lock(load->mutex);
      load->cancelHandler = id;
      if (load->cancelled) task->cancel();
    }
    task->resume();
  }

  DataTaskResult await_resume() {
    // Removed before locking, as the cancel handler takes this mutex too.
    load_->context->removeCancelHandler(load_->cancelHandler);
    std::lock_guard lock(load_->mutex);
    if (load_->error) std::rethrow_exception(load_->error);
    // The completion handler stores either an error or a result, so the result is present here. It
    // is moved out and can be taken only once.
    return std::move(*load_->result);
  }

 private:
  std::shared_ptr<AwaitedLoad> load_;
};

// The by-value parameter lives in the coroutine frame, which keeps the load alive while suspended.
Task<DataTaskResult> awaitLoad(std::shared_ptr<AwaitedLoad> load) {
  DataTaskAwaiter awaiter(std::move(load));
  co_return co_await awaiter;
}

}  // namespace

URLSession::URLSession(URLSessionConfiguration configuration,
                       std::shared_ptr<URLSessionDelegate> delegate,
                       std::shared_ptr<OperationQueue> delegateQueue)
    : core_(std::make_shared<platform_detail::URLSessionCore>()) {
  if (!delegateQueue) {
    delegateQueue = std::make_shared<OperationQueue>();
    // One operation at a time keeps the callbacks from overlapping. A queue passed in by the
    // caller keeps its own limit.
    delegateQueue->setMaxConcurrentOperationCount(1);
    delegateQueue->setName("URLSession delegate queue");
  }
  // Has to read the file name before the configuration is moved into the core below.
  if (configuration.additionalTrustedCertificatesFile) {
    core_->trustedCertificates = platform_detail::TrustedCertificates::with(
        *configuration.additionalTrustedCertificatesFile);
  }
  core_->configuration = std::move(configuration);
  core_->delegate = std::move(delegate);
  core_->delegateQueue = std::move(delegateQueue);
}

std::shared_ptr<URLSession> URLSession::shared() {
  static const auto session =
      std::make_shared<URLSession>(URLSessionConfiguration::defaultConfiguration());
  return session;
}

void URLSession::prepareTransfers() {
  platform_detail::CurlLibrary::prepare();
}

const URLSessionConfiguration& URLSession::configuration() const {
  return core_->configuration;
}

std::shared_ptr<URLSessionDelegate> URLSession::delegate() const {
  std::lock_guard lock(core_->mutex);
  return core_->delegate;
}

const std::shared_ptr<OperationQueue>& URLSession::delegateQueue() const {
  return core_->delegateQueue;
}

std::shared_ptr<URLSessionDataTask> URLSession::dataTask(const URLRequest& request,
                                                         CompletionHandler completionHandler) {
  std::size_t identifier = 0;
  {
    std::lock_guard lock(core_->mutex);
    // Set here and not in the constructor, where weak_from_this() would still be empty.
    core_->session = weak_from_this();
    identifier = core_->nextTaskIdentifier++;
  }
  auto task = std::make_shared<URLSessionDataTask>(core_, identifier, request,
                                                   std::move(completionHandler));
  std::lock_guard lock(core_->mutex);
  // The list holds weak pointers, so it does not keep tasks alive.
  core_->tasks.push_back(task);
  return task;
}

std::shared_ptr<URLSessionDataTask> URLSession::dataTask(const URL& url,
                                                         CompletionHandler completionHandler) {
  return dataTask(URLRequest(url), std::move(completionHandler));
}

AnyPublisher<URLSession::DataTaskOutput, URLError> URLSession::dataTaskPublisher(
    const URLRequest& request) {
  auto self = shared_from_this();
  // The closure holds the session and a copy of the request, so later changes to the caller's
  // request have no effect. Each subscriber gets its own subscription, and nothing loads until it
  // requests.
  return AnyPublisher<DataTaskOutput, URLError>(
      [self, request](const SubscriberPtr<DataTaskOutput, URLError>& subscriber) {
        subscriber->receive(std::make_shared<DataTaskSubscription>(self, request, subscriber));
      });
}

AnyPublisher<URLSession::DataTaskOutput, URLError> URLSession::dataTaskPublisher(const URL& url) {
  return dataTaskPublisher(URLRequest(url));
}

// Not a coroutine itself: the session is retained and the request moved at the call, before
// awaitLoad() is entered.
Task<DataTaskResult> URLSession::data(URLRequest request) {
  auto load = std::make_shared<AwaitedLoad>();
  load->session = shared_from_this();
  load->request = std::move(request);
  return awaitLoad(std::move(load));
}

void URLSession::invalidateAndCancel() {
  std::vector<std::weak_ptr<URLSessionTask>> tasks;
  {
    std::lock_guard lock(core_->mutex);
    core_->invalidated = true;
    core_->delegate.reset();
    // Takes the list out under the lock and cancels after releasing it, because core methods that
    // tasks may call lock the same mutex. A second call finds an empty list.
    tasks.swap(core_->tasks);
  }
  for (const auto& weak : tasks) {
    if (auto task = weak.lock()) task->cancel();
  }
}
