#pragma once

#include <memory>
#include <optional>
#include <string>

class AvatarViewModel;

// What a screen's title bar reports: taps on its leading, trailing and
// supplementary buttons. Each does nothing unless the view model says
// otherwise.
class DetailTitleBarOnlyViewModel {
 public:
  virtual ~DetailTitleBarOnlyViewModel() = default;
  virtual void titleBarLeadingButtonTapped() {}
  virtual void titleBarTrailingButtonTapped() {}
  virtual void titleBarSupplementaryButtonTapped() {}
};

// What a title bar shows besides its taps: a search text, an avatar, a
// title and subtitle and the titles of its two buttons; and where a typed
// search goes. By default it shows nothing and a search goes nowhere.
class DetailTitleBarViewModel : public DetailTitleBarOnlyViewModel {
 public:
  virtual std::optional<std::string> searchText() const { return std::nullopt; }
  virtual std::shared_ptr<AvatarViewModel> avatarViewModel() const { return nullptr; }
  virtual std::optional<std::string> titleBar() const { return std::nullopt; }
  virtual std::optional<std::string> subtitleBar() const { return std::nullopt; }
  virtual std::string leadingTitleBar() const { return ""; }
  virtual std::string trailingTitleBar() const { return ""; }
  // The bar's search text changed.
  virtual void search(const std::string& /*text*/) {}
};
