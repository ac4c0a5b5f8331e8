/*
 * Turns hardware key presses into focus moves and text edits on the window's first responder.
 * press handles Tab and Return first, then needs a UITextInput: with Control or Command held it
 * tries the editing commands, and whatever they do not take goes on to the caret and deletion
 * keys. The result says whether the key was used. Positions are UTF-16 offsets into a copy of the
 * input's text, taken afresh for each key, while edits go through the input itself.
 */
#include "Platform/UI/UIHardwareKeyboard.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "Platform/UI/NSAttributedString.h"
#include "Platform/UI/UIPasteboard.h"
#include "Platform/UI/UITextInput.h"
#include "Platform/UI/UIWindow.h"

namespace {

using Usage = UIKeyboardHIDUsage;

// The text inputs of the window that can take focus, in reading order.
std::vector<std::shared_ptr<UIView>> hardwareKeyboardFocusOrder(UIWindow& window) {
  struct Entry {
    CGRect frame;
    std::shared_ptr<UIView> view;
  };
  std::vector<Entry> entries;
  std::vector<std::shared_ptr<UIView>> pending{
      std::static_pointer_cast<UIView>(window.shared_from_this())};
  while (!pending.empty()) {
    auto view = std::move(pending.back());
    pending.pop_back();
    // Skipping a view here also skips its subviews, so fields inside a hidden or fully transparent
    // view are left out.
    if (view->isHidden() || view->alpha() <= 0) continue;
    if (dynamic_cast<UITextInput*>(view.get()) && view->canBecomeFirstResponder()) {
      entries.push_back({view->convertTo(view->bounds(), &window), view});
    }
    const auto& subviews = view->subviews();
    // Pushed in reverse because the stack pops the last one first; views are then visited in
    // subview order, which the stable sort keeps for equal positions.
    for (auto it = subviews.rbegin(); it != subviews.rend(); ++it) pending.push_back(*it);
  }
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.frame.minY() != b.frame.minY()) return a.frame.minY() < b.frame.minY();
    return a.frame.minX() < b.frame.minX();
  });
  std::vector<std::shared_ptr<UIView>> order;
  for (auto& entry : entries) order.push_back(std::move(entry.view));
  return order;
}

bool hardwareKeyboardMoveFocus(UIWindow& window, bool backwards) {
  const auto order = hardwareKeyboardFocusOrder(window);
  if (order.empty()) return false;
  // Null unless a view has focus. Without a current field in the list, Tab starts at the first one
  // and Shift+Tab at the last.
  auto* current = dynamic_cast<UIView*>(window.firstResponder());
  auto it = std::find_if(order.begin(), order.end(),
                         [&](const auto& view) { return view.get() == current; });
  std::size_t next = 0;
  if (it != order.end()) {
    const auto index = static_cast<std::size_t>(it - order.begin());
    // Wraps at both ends. Adding size - 1 avoids going below zero in unsigned arithmetic: from
    // index 0 of 3, backwards gives (0 + 2) % 3 = 2.
    next = backwards ? (index + order.size() - 1) % order.size() : (index + 1) % order.size();
  } else if (backwards) {
    next = order.size() - 1;
  }
  // A lone field keeps its focus, and the key still counts as used.
  if (order[next].get() == current) return true;
  return order[next]->becomeFirstResponder();
}

// Where a line of the text begins and ends (UTF-16 offsets, the line feed
// not included), for the line holding `location`.
NSRange hardwareKeyboardLineAt(const std::u16string& text, std::int64_t location) {
  const auto length = static_cast<std::int64_t>(text.size());
  location = std::clamp<std::int64_t>(location, 0, length);
  // In "ab\ncd", offset 4 gives {3, 2}. Offset 2, at the line feed itself, belongs to the line it
  // ends and gives {0, 2}.
  std::int64_t start = location;
  while (start > 0 && text[static_cast<std::size_t>(start - 1)] != u'\n') --start;
  std::int64_t end = location;
  while (end < length && text[static_cast<std::size_t>(end)] != u'\n') ++end;
  return {start, end - start};
}

// The caret's place one line up or down, at the same column where the line
// is long enough; past the first or last line, the start or end of the text.
std::int64_t hardwareKeyboardVerticalMove(const std::u16string& text, std::int64_t location,
                                          bool up) {
  const NSRange line = hardwareKeyboardLineAt(text, location);
  const std::int64_t column = location - line.location;
  if (up) {
    if (line.location == 0) return 0;
    const NSRange previous = hardwareKeyboardLineAt(text, line.location - 1);
    return previous.location + std::min(column, previous.length);
  }
  const auto length = static_cast<std::int64_t>(text.size());
  if (line.upperBound() >= length) return length;
  // Steps over the line feed. In "abcd\nxy", moving down from offset 3 finds the line {5, 2} and
  // gives 5 + min(3, 2) = 7, its end.
  const NSRange next = hardwareKeyboardLineAt(text, line.upperBound() + 1);
  return next.location + std::min(column, next.length);
}

bool hardwareKeyboardEditCommand(UITextInput& input, Usage key) {
  const std::u16string text = utf16FromUTF8(input.textInDocument());
  const NSRange selection = input.selectedRange();
  const auto selected = [&] {
    return utf8FromUTF16(text.substr(static_cast<std::size_t>(selection.location),
                                     static_cast<std::size_t>(selection.length)));
  };
  switch (key) {
    case Usage::keyboardA:
      input.setSelectedRange({0, static_cast<std::int64_t>(text.size())});
      return true;
    case Usage::keyboardC:
    case Usage::keyboardX:
      if (selection.length == 0 || !input.allowsCopying()) return false;
      UIPasteboard::general()->setString(selected());
      if (key == Usage::keyboardX) input.deleteBackward();
      return true;
    case Usage::keyboardV: {
      const auto pasted = UIPasteboard::general()->string();
      if (!pasted || pasted->empty()) return false;
      input.insertText(*pasted);
      return true;
    }
    default:
      return false;
  }
}

bool hardwareKeyboardTextKey(UITextInput& input, const UIKey& key) {
  const bool extends = key.modifierFlags.contains(UIKeyModifierFlags::shift());
  const bool lineKeys = key.modifierFlags.contains(UIKeyModifierFlags::command());
  const bool wordKeys = !lineKeys && key.modifierFlags.contains(UIKeyModifierFlags::control());
  const std::u16string text = utf16FromUTF8(input.textInDocument());
  const NSRange selection = input.selectedRange();
  // Extending the selection, the keys move its caret's end from there and
  // keep the other where it is.
  const std::int64_t active = input.selectionActiveEnd();
  // For the selection {2, 5} with its active end at 2, the anchor is 7; with the active end at 7
  // it is 2.
  const std::int64_t anchor =
      active == selection.location ? selection.upperBound() : selection.location;
  const auto moveTo = [&](std::int64_t location) {
    if (extends) {
      input.setSelection(anchor, location);
    } else {
      input.setSelectedRange({location, 0});
    }
    return true;
  };
  // Where a key moves from: the caret's end when it extends the selection,
  // else the selection's start or end as the key goes backward or forward.
  const auto from = [&](bool forward) {
    return extends ? active : forward ? selection.upperBound() : selection.location;
  };
  switch (key.keyCode) {
    case Usage::keyboardDeleteOrBackspace:
      input.deleteBackward();
      return true;
    case Usage::keyboardDeleteForward:
      if (selection.length == 0) {
        // Selects the whole composed character first, so that the delete does not split a
        // surrogate pair. At the end of the text there is none, and the key is used up without
        // effect.
        const NSRange next = composedCharacterRangeAfter(text, selection.location);
        if (next.length == 0) return true;
        input.setSelectedRange(next);
      }
      input.deleteBackward();
      return true;
    case Usage::keyboardLeftArrow:
    case Usage::keyboardRightArrow: {
      const bool right = key.keyCode == Usage::keyboardRightArrow;
      // Through the text, a right-to-left paragraph goes the other way.
      const bool forward =
          right != (input.baseWritingDirection(extends ? active : selection.location) ==
                    NSWritingDirection::rightToLeft);
      const std::int64_t start = from(forward);
      // Tested before the collapse below, so that with Command the caret goes on to the line's
      // edge instead of stopping at the selection's.
      if (lineKeys) {
        const NSRange line = hardwareKeyboardLineAt(text, start);
        return moveTo(forward ? line.upperBound() : line.location);
      }
      // A selection collapses to its edge on the arrow's side.
      if (!extends && selection.length > 0) return moveTo(start);
      if (wordKeys) {
        return moveTo(forward ? wordBoundaryAfter(text, start) : wordBoundaryBefore(text, start));
      }
      // The input is given the direction on screen, not the one through the text; stepping by
      // composed character is the fallback when it returns no position.
      if (const auto moved = input.positionFrom(
              start, right ? UITextLayoutDirection::right : UITextLayoutDirection::left, 1)) {
        return moveTo(*moved);
      }
      return moveTo(right ? composedCharacterRangeAfter(text, start).upperBound()
                          : composedCharacterRangeBefore(text, start).location);
    }
    case Usage::keyboardHome:
      // Over a selection of several lines, Home works from its first line and End from its last,
      // unless Shift makes both work from the active end.
      return moveTo(hardwareKeyboardLineAt(text, from(false)).location);
    case Usage::keyboardEnd:
      return moveTo(hardwareKeyboardLineAt(text, from(true)).upperBound());
    case Usage::keyboardUpArrow:
      return moveTo(lineKeys ? 0 : hardwareKeyboardVerticalMove(text, from(false), true));
    case Usage::keyboardDownArrow:
      return moveTo(lineKeys ? static_cast<std::int64_t>(text.size())
                             : hardwareKeyboardVerticalMove(text, from(true), false));
    default:
      return false;
  }
}

}  // namespace

bool UIHardwareKeyboard::insertText(UIWindow& window, const std::string& text) {
  // Asks for UIKeyInput rather than UITextInput, so Return also reaches a responder that only
  // takes text.
  auto* input = dynamic_cast<UIKeyInput*>(window.firstResponder());
  if (!input || text.empty()) return false;
  const auto keepAlive = window.firstResponder()->weak_from_this().lock();
  input->insertText(text);
  return true;
}

bool UIHardwareKeyboard::press(UIWindow& window, const UIKey& key) {
  // Handling a key can run code that lets go of the window or the responder, so both are held
  // until the end. weak_from_this gives null, where shared_from_this would throw, for an object no
  // shared_ptr owns.
  const auto keepWindow = window.weak_from_this().lock();
  UIResponder* responder = window.firstResponder();
  const auto keepAlive = responder ? responder->weak_from_this().lock() : nullptr;
  // Comes before the UITextInput check, so that Tab can give focus when nothing has it.
  if (key.keyCode == Usage::keyboardTab) {
    return hardwareKeyboardMoveFocus(window,
                                     key.modifierFlags.contains(UIKeyModifierFlags::shift()));
  }
  if (key.keyCode == Usage::keyboardReturnOrEnter || key.keyCode == Usage::keypadEnter) {
    return insertText(window, "\n");
  }
  auto* input = dynamic_cast<UITextInput*>(responder);
  if (!input) return false;
  if (key.modifierFlags.contains(UIKeyModifierFlags::control()) ||
      key.modifierFlags.contains(UIKeyModifierFlags::command())) {
    // Control or Command with an arrow or a delete key is no editing command, so it falls through
    // to the caret keys.
    if (hardwareKeyboardEditCommand(*input, key.keyCode)) return true;
  }
  return hardwareKeyboardTextKey(*input, key);
}
