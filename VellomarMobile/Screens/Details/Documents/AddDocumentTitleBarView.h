#pragma once

#include <memory>

#include "VellomarMobile/Controls/Detail/DetailTitleBar/DetailTitleBarView.h"

class ActionLoadingButton;
class UIButton;
class UILabel;
class UIStackView;

// The add-document form's title bar: Cancel, the title over the subtitle
// (the record's name), and Upload. No operation of the service takes a
// document, so Upload is made disabled and stays so: an enabled button
// would promise an upload that never happens.
class AddDocumentTitleBarView : public DetailTitleBarView {
  UI_TYPE_NAME(AddDocumentTitleBarView)

 public:
  explicit AddDocumentTitleBarView(std::shared_ptr<DetailTitleBarViewModel> viewModel)
      : DetailTitleBarView(std::move(viewModel)) {}

  std::shared_ptr<UIView> leadingView() override;
  std::shared_ptr<UIView> titleView() override;
  std::shared_ptr<UIView> trailingView() override;

  const std::shared_ptr<UIButton>& backButton();
  const std::shared_ptr<UIStackView>& titleStackView();
  const std::shared_ptr<UILabel>& subtitleLabel();
  const std::shared_ptr<ActionLoadingButton>& trailingButton();

  void enableUpload(bool enabled);

 private:
  std::shared_ptr<UIButton> backButton_;
  std::shared_ptr<UIStackView> titleStackView_;
  std::shared_ptr<UILabel> subtitleLabel_;
  std::shared_ptr<ActionLoadingButton> trailingButton_;
};
