/*
 * Creates the bar's chevron, title label and Edit button the first time they are asked for and
 * keeps them, so later requests return the same objects. Taps reach the view model through a weak
 * reference to the bar, and the two update methods change the kept controls in place. Updates may
 * come before the bar is laid out, because they go through the accessors, which create a control
 * that does not exist yet.
 */
#include "VellomarMobile/Screens/Home/TaskDetail/TaskDetailTitleBarView.h"

#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Fonts.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Foundation/Translatable.h"

namespace {

// The back chevron as a template; the platform's chevron when the asset is
// missing.
std::shared_ptr<UIImage> taskDetailBackImage() {
  auto image = UIImage::named("icon_back_nav");
  if (!image) image = UIImage::systemNamed("chevron.backward");
  // Template rendering ignores the image's own colours, so the button's tint paints it. When both
  // lookups fail the result is null and the button gets no image.
  return image ? image->withRenderingMode(UIImage::RenderingMode::alwaysTemplate) : nullptr;
}

}  // namespace

const std::shared_ptr<UIButton>& TaskDetailTitleBarView::backButton() {
  if (!backButton_) {
    // The bar owns the button and the button owns its action, so a strong capture here would form
    // a cycle and keep the bar alive for good.
    auto weak = std::weak_ptr<NSObject>(weak_from_this());
    backButton_ = fluent(std::make_shared<UIButton>(UIButton::ButtonType::custom))
                      .withImage(taskDetailBackImage(), UIControl::State::normal())
                      .withTintColor(Colors::textInverse())
                      .withAction([weak](UIControl*) {
                        auto self = std::static_pointer_cast<TaskDetailTitleBarView>(weak.lock());
                        if (self && self->viewModel) self->viewModel->titleBarLeadingButtonTapped();
                      });
  }
  return backButton_;
}

const std::shared_ptr<UILabel>& TaskDetailTitleBarView::titleLabel() {
  if (!titleLabel_) {
    titleLabel_ = fluent(std::make_shared<UILabel>())
                      .withText(Translatable::localized("taskdetailview-task-title"))
                      .withTextColor(Colors::textInverse())
                      .withFont(Fonts::titleBarTitle());
  }
  return titleLabel_;
}

const std::shared_ptr<UIButton>& TaskDetailTitleBarView::trailingButton() {
  if (!trailingButton_) {
    auto weak = std::weak_ptr<NSObject>(weak_from_this());
    trailingButton_ =
        fluent(std::make_shared<UIButton>(UIButton::ButtonType::custom))
            .withTitle(Translatable::localized("general-edit"), UIControl::State::normal())
            .withTitleColor(Colors::textInverse(), UIControl::State::normal())
            .withTitleColor(Colors::textInverse().withAlphaComponent(0.5),
                            UIControl::State::disabled())
            .withTitleFont(Fonts::titleBarCompletionButton())
            .withAction([weak](UIControl*) {
              auto self = std::static_pointer_cast<TaskDetailTitleBarView>(weak.lock());
              if (self && self->viewModel) self->viewModel->titleBarTrailingButtonTapped();
            });
  }
  return trailingButton_;
}

void TaskDetailTitleBarView::updateTaskTitle(bool completed) {
  // Sets one of the two titles on every call, so a reopened task gets the open title back.
  titleLabel()->setText(Translatable::localized(completed ? "taskdetailview-task-completed-title"
                                                          : "taskdetailview-task-title"));
}

void TaskDetailTitleBarView::updateEditTaskButton(bool hidden) {
  trailingButton()->setHidden(hidden);
}
