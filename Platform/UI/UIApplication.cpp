#include "Platform/UI/UIApplication.h"

#include <algorithm>

#include "Platform/Dispatch/DispatchQueue.h"
#include "Platform/Dispatch/RunLoop.h"
#include "Platform/Foundation/URLOpener.h"
#include "Platform/UI/UIApplicationDelegate.h"
#include "Platform/UI/UIScene.h"
#include "Platform/UI/UIViewController.h"
#include "Platform/UI/UIWindow.h"

const std::shared_ptr<UIApplication>& UIApplication::shared() {
  static const std::shared_ptr<UIApplication> application = std::make_shared<UIApplication>();
  return application;
}

UIApplication::UIApplication() = default;

UIApplication::~UIApplication() = default;

UIWindow* UIApplication::keyWindow() const {
  return UIWindow::keyWindow();
}

void UIApplication::registerWindow(const std::shared_ptr<UIWindow>& window) {
  std::erase_if(windows_, [](const auto& weak) { return weak.expired(); });
  const bool known = std::any_of(windows_.begin(), windows_.end(),
                                 [&](const auto& weak) { return weak.lock() == window; });
  if (!known) windows_.push_back(window);
}

std::vector<std::shared_ptr<UIWindow>> UIApplication::windows() const {
  std::vector<std::shared_ptr<UIWindow>> result;
  for (const auto& weak : windows_) {
    if (const auto object = weak.lock()) {
      result.push_back(
          std::static_pointer_cast<UIWindow>(std::static_pointer_cast<UIResponder>(object)));
    }
  }
  return result;
}

UIStatusBarStyle UIApplication::statusBarStyle() const {
  const UIWindow* window = keyWindow();
  return window ? window->statusBarStyle() : UIStatusBarStyle::defaultStyle;
}

bool UIApplication::canOpenURL(const URL& url) const {
  return opener_ && opener_->canOpenURL(url);
}

void UIApplication::open(const URL& url, const std::map<std::string, std::string>&,
                         std::function<void(bool)> completion) {
  if (opener_) {
    opener_->open(url, std::move(completion));
  } else if (completion) {
    DispatchQueue::main().async([completion = std::move(completion)] { completion(false); });
  }
}

void UIApplication::setURLOpener(std::shared_ptr<URLOpener> opener) {
  opener_ = std::move(opener);
}

bool UIApplication::sendAction(const std::function<bool(UIResponder&)>& deliver,
                               UIResponder* target) {
  UIResponder* responder = target;
  if (!responder) {
    UIWindow* window = keyWindow();
    responder = window ? window->firstResponder() : nullptr;
  }
  for (; responder; responder = responder->next()) {
    if (deliver(*responder)) return true;
  }
  return false;
}

// MARK: Delegate and life

UIInterfaceOrientationMask UIApplication::supportedInterfaceOrientations(UIWindow* window) {
  if (const auto delegate = delegate_) {
    return delegate->supportedInterfaceOrientationsFor(*this, window);
  }
  return UIInterfaceOrientationMask::allButUpsideDown;
}

void UIApplication::terminate(int exitCode) {
  if (!running_ || terminating_) return;
  terminating_ = true;
  exitCode_ = exitCode;
  if (const auto delegate = delegate_) delegate->applicationWillTerminate(*this);
  if (runningMainLoop_) RunLoop::main().stop();
}
