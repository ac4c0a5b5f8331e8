#pragma once

#include <cstdint>
#include <string>

class UIWindow;

// The keys of a hardware keyboard by their USB HID usage (the codes the
// keyboard itself sends), as far as the app reacts to them.
enum class UIKeyboardHIDUsage : int {
  keyboardA = 0x04,
  keyboardC = 0x06,
  keyboardV = 0x19,
  keyboardX = 0x1B,
  keyboardReturnOrEnter = 0x28,
  keyboardEscape = 0x29,
  keyboardDeleteOrBackspace = 0x2A,
  keyboardTab = 0x2B,
  keyboardHome = 0x4A,
  keyboardPageUp = 0x4B,
  keyboardDeleteForward = 0x4C,
  keyboardEnd = 0x4D,
  keyboardPageDown = 0x4E,
  keyboardRightArrow = 0x4F,
  keyboardLeftArrow = 0x50,
  keyboardDownArrow = 0x51,
  keyboardUpArrow = 0x52,
  keypadEnter = 0x58,
};

// The modifier keys held with a key.
struct UIKeyModifierFlags {
  std::uint32_t rawValue = 0;

  static constexpr UIKeyModifierFlags alphaShift() { return {1u << 16}; }
  static constexpr UIKeyModifierFlags shift() { return {1u << 17}; }
  static constexpr UIKeyModifierFlags control() { return {1u << 18}; }
  static constexpr UIKeyModifierFlags alternate() { return {1u << 19}; }
  static constexpr UIKeyModifierFlags command() { return {1u << 20}; }

  constexpr bool contains(UIKeyModifierFlags other) const {
    return other.rawValue != 0 && (rawValue & other.rawValue) == other.rawValue;
  }
  constexpr UIKeyModifierFlags operator|(UIKeyModifierFlags other) const {
    return {rawValue | other.rawValue};
  }
  friend constexpr bool operator==(UIKeyModifierFlags, UIKeyModifierFlags) = default;
};

// A key pressed on a hardware keyboard.
struct UIKey {
  UIKeyboardHIDUsage keyCode;
  UIKeyModifierFlags modifierFlags = {};
};

// A keyboard attached to the device. Typed text and pressed keys go to the
// window's first responder:
// - text goes to a key input at its caret (UIKeyInput::insertText);
// - in a text input (UITextInput), Backspace and the forward delete remove
//   the selection or one whole character; the left and right arrows move the
//   caret a character to that side on the screen, as the input lays its
//   text out (left is forward in right-to-left text), or to the selection's
//   edge on that side; with control, by a word (to the end of the word
//   ahead, or the start of the one behind; backward to the right in a
//   right-to-left paragraph); Home and End (also with the command key, the
//   arrows) to the start and end of the line, up and down a line (to the
//   start or end of the text from the first or last line, or with the
//   command key); with shift, each of these extends the selection instead:
//   its caret's end moves and the other stays; and control or command with
//   A, C, X and V select all, copy, cut and paste through the general
//   pasteboard;
// - Return (also the keypad's) types a line feed (the return key);
// - Tab moves to the next text input of the window, Shift-Tab to the one
//   before (top to bottom, then left to right, round the end); with no text
//   input focused, Tab focuses the first.
// Main thread only.
class UIHardwareKeyboard {
 public:
  // True when a first responder took the text.
  static bool insertText(UIWindow& window, const std::string& text);
  // True when the key did something.
  static bool press(UIWindow& window, const UIKey& key);
};
