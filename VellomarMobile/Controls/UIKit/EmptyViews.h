#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Platform/UI/UIGeometry.h"
#include "VellomarMobile/Application/ViewModel/DocumentsViewModel.h"
#include "VellomarMobile/Controls/UIKit/BindableView.h"

class UIButton;
class UIImageView;
class UILabel;
class UIStackView;

// An outlined button in the brand colour, as the empty states and list
// footers show; `tapped` runs on touch-up-inside.
std::shared_ptr<UIButton> outlinedActionButton(const std::string& title, UIEdgeInsets insets,
                                               std::function<void()> tapped);

// The empty state of a record's documents tab: an illustration, a title, a
// short explanation, an outlined add-document button and the upload size
// note under it, in one centred column. A tap on the button asks the view
// model to add a document; the view shows fixed texts only.
class EmptyDocumentsView : public BindableView<DocumentsViewModel> {
  UI_TYPE_NAME(EmptyDocumentsView)

 public:
  explicit EmptyDocumentsView(std::shared_ptr<DocumentsViewModel> viewModel);

  const std::shared_ptr<UIImageView>& imageView() const { return imageView_; }
  const std::shared_ptr<UILabel>& titleView() const { return titleView_; }
  const std::shared_ptr<UILabel>& subtitleView() const { return subtitleView_; }
  const std::shared_ptr<UIButton>& actionButton() const { return actionButton_; }
  const std::shared_ptr<UILabel>& limitMaxTextView() const { return limitMaxTextView_; }

 private:
  void handleActionButtonTapped();

  std::shared_ptr<UIImageView> imageView_;
  std::shared_ptr<UILabel> titleView_;
  std::shared_ptr<UILabel> subtitleView_;
  std::shared_ptr<UIButton> actionButton_;
  std::shared_ptr<UILabel> limitMaxTextView_;
  std::shared_ptr<UIStackView> stackView_;
};

// The notice the add-document form shows when the picked file cannot be
// uploaded: which check failed (size, type, or both), a link to the help
// page on accepted document types, and a button to pick another file.
class ValidDocumentsView : public BindableView<DocumentsViewModel> {
  UI_TYPE_NAME(ValidDocumentsView)

 public:
  explicit ValidDocumentsView(std::shared_ptr<DocumentsViewModel> viewModel);

  // Hides the size text when the size is acceptable and the type text when
  // the type is.
  void updateErrorUI(bool validSize, bool validType);

  const std::shared_ptr<UILabel>& titleView() const { return titleView_; }
  const std::shared_ptr<UILabel>& subtitleSizeLimitView() const { return subtitleSizeLimitView_; }
  const std::shared_ptr<UILabel>& subtitleTypeSupportView() const {
    return subtitleTypeSupportView_;
  }
  const std::shared_ptr<UIButton>& validDocumentTypesActionView() const {
    return validDocumentTypesActionView_;
  }
  const std::shared_ptr<UIButton>& actionButton() const { return actionButton_; }

 private:
  void tapOpenValidDocumentTypesLink();
  void handleActionButtonTapped();

  std::shared_ptr<UIImageView> imageView_;
  std::shared_ptr<UILabel> titleView_;
  std::shared_ptr<UILabel> subtitleSizeLimitView_;
  std::shared_ptr<UILabel> subtitleTypeSupportView_;
  std::shared_ptr<UILabel> validDocumentTypesView_;
  std::shared_ptr<UIButton> validDocumentTypesActionView_;
  std::shared_ptr<UIButton> actionButton_;
  std::shared_ptr<UIStackView> stackView_;
};

// The placeholder of a tab or screen whose feature is not available yet:
// an illustration above a title and a subtitle, centred.
class EmptyComingSoonView : public UIView {
  UI_TYPE_NAME(EmptyComingSoonView)

 public:
  EmptyComingSoonView();

  const std::shared_ptr<UIImageView>& imageView() const { return imageView_; }
  const std::shared_ptr<UILabel>& titleView() const { return titleView_; }
  const std::shared_ptr<UILabel>& subtitleView() const { return subtitleView_; }

 private:
  std::shared_ptr<UIImageView> imageView_;
  std::shared_ptr<UILabel> titleView_;
  std::shared_ptr<UILabel> subtitleView_;
  std::shared_ptr<UIStackView> stackView_;
};
