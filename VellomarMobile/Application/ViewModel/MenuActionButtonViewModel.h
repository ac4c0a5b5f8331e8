#pragma once

// What the round "+" menu action button drives.
class MenuActionButtonViewModel {
 public:
  virtual ~MenuActionButtonViewModel() = default;
  virtual void menuActionButtonTapped() = 0;
};

// The menu action button of a record screen's command bar; nothing more
// than the menu action button.
class DetailCommandActionButtonViewModel : public MenuActionButtonViewModel {};
