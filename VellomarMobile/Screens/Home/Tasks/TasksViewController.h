#pragma once

#include <memory>
#include <vector>

#include "Platform/UI/UIImageView.h"
#include "Platform/UI/UILabel.h"
#include "Platform/UI/UIStackView.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPagesViewController.h"
#include "VellomarMobile/Controls/UIKit/AvatarView.h"
#include "VellomarMobile/Screens/Home/Interviews/InterviewsListPageViewController.h"
#include "VellomarMobile/Screens/Home/Tasks/TasksListPage/TasksListPageViewController.h"
#include "VellomarMobile/Screens/Home/Tasks/TasksViewModel.h"

// The Tasks tab's screen: the day's task and interview pages under a
// carousel bar; in the
// navigation bar the calendar bar (an icon, the chosen day, an arrow) on
// the left and the signed-in user's avatar and a reminders icon on the
// right; and the calendar card that slides down from under the navigation
// bar over a dimming view when the calendar bar is tapped. A tapped row
// opens its detail screen; a tap on the avatar asks for the settings.
class TasksViewController : public DetailPagesViewController<TasksViewModel> {
  UI_TYPE_NAME(TasksViewController)

 public:
  explicit TasksViewController(std::shared_ptr<TasksViewModel> viewModel);

  UIStatusBarStyle statusBarStyle() const override { return UIStatusBarStyle::lightContent; }
  UIColor viewBackgroundColor() const override;
  bool tabBarHides() const override { return false; }
  std::vector<DetailCarouselBarViewCellConfiguration> carouselBarTitles() const override;
  UIColor carouselBarColor() const override;
  UIColor carouselSelectedColor() const override;
  UIColor carouselUnselectedColor() const override;
  bool carouselBarFixedWidth() const override { return true; }
  Controllers controllers() override;
  std::shared_ptr<UIViewController> viewController(const DetailPageSelectedItem& item) override;
  void handleSelectedItem(const DetailPageSelectedItem& item) override;

  void bind() override;
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidDisappear(bool animated) override;

  virtual void handleAvatarTapped();
  virtual void showSettingsViewController();
  virtual void handleCalendarTapped();
  virtual void showCalendarView();
  virtual void hideCalendarView(bool animated = true);
  virtual void rotateArrow(bool isExpand, double duration = 0.3);

  // Made on first use and kept.
  const std::shared_ptr<UIImageView>& calendarIconView();
  const std::shared_ptr<UILabel>& calendarLabel();
  const std::shared_ptr<UIImageView>& arrowIconView();
  const std::shared_ptr<UIStackView>& calendarStatusView();
  const std::shared_ptr<UIView>& calendarBackgroundView() const { return calendarBackgroundView_; }
  const std::shared_ptr<UIView>& calendarView() const { return calendarView_; }
  const std::shared_ptr<UIImageView>& remindersView();
  const std::shared_ptr<AvatarView>& avatarView();
  const std::shared_ptr<TasksListPageViewController>& tasksController();
  const std::shared_ptr<InterviewsListPageViewController>& interviewsController();

 private:
  std::shared_ptr<TasksViewController> tasksSelf();
  void calendarTapped(UIGestureRecognizer* recognizer);
  void avatarTapped(UIGestureRecognizer* recognizer);

  std::shared_ptr<UIImageView> calendarIconView_;
  std::shared_ptr<UILabel> calendarLabel_;
  std::shared_ptr<UIImageView> arrowIconView_;
  std::shared_ptr<UIStackView> calendarStatusView_;
  std::shared_ptr<UIView> calendarBackgroundView_;
  std::shared_ptr<UIView> calendarView_;
  // Holds the card: below the safe area's top, letting touches through
  // where the card is not.
  std::shared_ptr<UIView> calendarClipView_;
  std::shared_ptr<NSLayoutConstraint> showCalendarConstraint_;
  std::shared_ptr<NSLayoutConstraint> hideCalendarConstraint_;
  std::shared_ptr<UIImageView> remindersView_;
  std::shared_ptr<AvatarView> avatarView_;
  std::shared_ptr<TasksListPageViewController> tasksController_;
  std::shared_ptr<InterviewsListPageViewController> interviewsController_;
};
