#include "Platform/UI/UIKitDiagnostics.h"

#include <iostream>

namespace {

UIKitDiagnostics::Handler& handler() {
  static UIKitDiagnostics::Handler h;
  return h;
}

}  // namespace

void UIKitDiagnostics::report(const std::string& message) {
  if (handler()) {
    handler()(message);
  } else {
    std::cerr << "UIKit: " << message << '\n';
  }
}

void UIKitDiagnostics::setHandler(Handler h) {
  handler() = std::move(h);
}
