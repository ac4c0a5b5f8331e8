#pragma once

#include <string>

// The kind of device the app runs on.
enum class UIUserInterfaceIdiom { unspecified = -1, phone = 0, pad = 1 };

// The way the app's interface is turned, with the platform's raw values.
enum class UIInterfaceOrientation {
  unknown = 0,
  portrait = 1,
  portraitUpsideDown = 2,
  landscapeRight = 3,
  landscapeLeft = 4,
};

// Screen orientations, as a set of the platform's bits (1 << orientation).
enum class UIInterfaceOrientationMask : unsigned {
  portrait = 1u << 1,
  landscapeLeft = 1u << 4,
  landscapeRight = 1u << 3,
  portraitUpsideDown = 1u << 2,
  landscape = landscapeLeft | landscapeRight,
  all = portrait | landscapeLeft | landscapeRight | portraitUpsideDown,
  allButUpsideDown = portrait | landscapeLeft | landscapeRight,
};

constexpr UIInterfaceOrientationMask operator|(UIInterfaceOrientationMask a,
                                               UIInterfaceOrientationMask b) {
  return static_cast<UIInterfaceOrientationMask>(static_cast<unsigned>(a) |
                                                 static_cast<unsigned>(b));
}
constexpr UIInterfaceOrientationMask operator&(UIInterfaceOrientationMask a,
                                               UIInterfaceOrientationMask b) {
  return static_cast<UIInterfaceOrientationMask>(static_cast<unsigned>(a) &
                                                 static_cast<unsigned>(b));
}

// Facts about the running machine, read afresh by `current()`.
struct UIDevice {
  // The human-readable model: the DMI product name, else "Linux".
  std::string model = "Linux";
  // The operating system's name and version ("Debian GNU/Linux", "12").
  std::string systemName = "Linux";
  std::string systemVersion;
  // A desktop window is phone-sized: the app runs as on a phone.
  UIUserInterfaceIdiom userInterfaceIdiom = UIUserInterfaceIdiom::phone;

  static UIDevice current();
  // The same facts from other files (tests point these at fixtures).
  static UIDevice read(const std::string& dmiProductNamePath, const std::string& osReleasePath);
};
