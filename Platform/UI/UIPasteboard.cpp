/*
 * Keeps the shared board in a function-local static, made on first use; passing null to setGeneral
 * installs a fresh, empty in-memory board.
 */
#include "Platform/UI/UIPasteboard.h"

namespace {

std::shared_ptr<UIPasteboard>& generalPasteboard() {
  static std::shared_ptr<UIPasteboard> board = std::make_shared<UIPasteboard>();
  return board;
}

}  // namespace

const std::shared_ptr<UIPasteboard>& UIPasteboard::general() {
  return generalPasteboard();
}

void UIPasteboard::setGeneral(std::shared_ptr<UIPasteboard> pasteboard) {
  generalPasteboard() = pasteboard ? std::move(pasteboard) : std::make_shared<UIPasteboard>();
}
