/*
 * Resets a bar's four background and shadow fields to one of three presets, and builds copies for
 * navigation and tab bars by making a default appearance and overwriting its fields.
 */
#include "Platform/UI/UIBarAppearance.h"

namespace {

// The platform's line colour under bars.
constexpr UIColor kShadowLine{0, 0, 0, 0.3};

}  // namespace

UIBarAppearance::UIBarAppearance() {
  configureWithDefaultBackground();
}

UIBarAppearance::~UIBarAppearance() = default;

void UIBarAppearance::configureWithDefaultBackground() {
  backgroundColor_ = UIColor(0.97, 0.97, 0.97, 0.94);
  backgroundImage_ = nullptr;
  shadowColor_ = kShadowLine;
  shadowImage_ = nullptr;
}

void UIBarAppearance::configureWithOpaqueBackground() {
  backgroundColor_ = UIColor::systemBackground();
  backgroundImage_ = nullptr;
  shadowColor_ = kShadowLine;
  shadowImage_ = nullptr;
}

void UIBarAppearance::configureWithTransparentBackground() {
  // An empty colour, not a clear one, means nothing is painted; with no image either, there is no
  // shadow line.
  backgroundColor_.reset();
  backgroundImage_ = nullptr;
  shadowColor_.reset();
  shadowImage_ = nullptr;
}

// Overwrites all four fields, empty ones included, so the default preset set by the constructor
// doesn't show through in a copy of a transparent appearance. Images are shared by pointer, not
// duplicated.
void UIBarAppearance::copyBackground(const UIBarAppearance& other) {
  backgroundColor_ = other.backgroundColor_;
  backgroundImage_ = other.backgroundImage_;
  shadowColor_ = other.shadowColor_;
  shadowImage_ = other.shadowImage_;
}

UINavigationBarAppearance::UINavigationBarAppearance() = default;

std::shared_ptr<UINavigationBarAppearance> UINavigationBarAppearance::copy() const {
  auto other = std::make_shared<UINavigationBarAppearance>();
  other->copyBackground(*this);
  other->titleAttributes_ = titleAttributes_;
  other->largeTitleAttributes_ = largeTitleAttributes_;
  return other;
}

UITabBarAppearance::UITabBarAppearance() = default;

std::shared_ptr<UITabBarAppearance> UITabBarAppearance::copy() const {
  auto other = std::make_shared<UITabBarAppearance>();
  other->copyBackground(*this);
  other->normalItemColor_ = normalItemColor_;
  other->selectedItemColor_ = selectedItemColor_;
  return other;
}
