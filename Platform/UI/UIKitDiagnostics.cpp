/*
 * Passes each message to one process-wide handler, or writes it to standard error with a prefix
 * while no handler is set.
 */
#include "Platform/UI/UIKitDiagnostics.h"

#include <iostream>

namespace {

UIKitDiagnostics::Handler& diagnosticsHandler() {
  static UIKitDiagnostics::Handler h;
  return h;
}

}  // namespace

void UIKitDiagnostics::report(const std::string& message) {
  if (diagnosticsHandler()) {
    diagnosticsHandler()(message);
  } else {
    std::cerr << "UIKit: " << message << '\n';
  }
}

void UIKitDiagnostics::setHandler(Handler h) {
  diagnosticsHandler() = std::move(h);
}
