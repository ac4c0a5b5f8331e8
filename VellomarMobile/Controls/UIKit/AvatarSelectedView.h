#pragma once

#include <cstdint>
#include <memory>

#include "Platform/UI/UIButton.h"
#include "VellomarMobile/Controls/UIKit/AvatarView.h"
#include "VellomarMobile/Controls/UIKit/MultiAvatarViewModel.h"

// Told which chosen entry the user wants to drop.
class AvatarSelectedViewDelegate {
 public:
  virtual ~AvatarSelectedViewDelegate() = default;
  virtual void didRemoveSelector(std::int64_t id) = 0;
};

// The removable chip of one chosen entry in the task pickers: a 48-point
// avatar with a small dismiss button over its top-right corner. A tap on the
// button tells the delegate; the chip never removes itself.
class AvatarSelectedView : public BindableView<AvatarSelectedViewModel> {
  UI_TYPE_NAME(AvatarSelectedView)

 public:
  explicit AvatarSelectedView(std::shared_ptr<AvatarSelectedViewModel> viewModel = nullptr);

  void bind(std::shared_ptr<AvatarSelectedViewModel> model) override;

  std::weak_ptr<AvatarSelectedViewDelegate> delegate;

  const std::shared_ptr<AvatarView>& defaultAvatarView() const { return defaultAvatarView_; }
  const std::shared_ptr<UIButton>& removeButton() const { return removeButton_; }

 private:
  std::shared_ptr<AvatarView> defaultAvatarView_;
  std::shared_ptr<UIButton> removeButton_;
};
