/*
 * Shows the chosen day's tasks and interviews as two pages and slides a calendar card over them.
 * Taps don't move anything themselves: they change the view model, and bind() follows its values
 * and then moves the card, turns the arrow or pushes the settings. Rows take another path, through
 * handleSelectedItem(), which pushes the screen viewController() makes and later pops it. The
 * calendar is optional, so the card and its two constraints may be null, and the show and hide
 * steps check for that. viewDidLoad() must build the card before the first hide or show.
 */
#include "VellomarMobile/Screens/Home/Tasks/TasksViewController.h"

#include <numbers>
#include <utility>

#include "Platform/Reactive/PublisherTransforming.h"
#include "Platform/UI/UIBarButtonItem.h"
#include "Platform/UI/UIImage.h"
#include "Platform/UI/UITapGestureRecognizer.h"
#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controllers/DateController.h"
#include "VellomarMobile/Controls/SwiftUI/Calendar/CalendarConfiguration.h"
#include "VellomarMobile/Controls/SwiftUI/Calendar/CalendarView.h"
#include "VellomarMobile/Controls/SwiftUI/Calendar/CalendarViewModel.h"
#include "VellomarMobile/Controls/UIKit/Binding.h"
#include "VellomarMobile/Controls/UIKit/DeclarativeBridge.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/FluentImageView.h"
#include "VellomarMobile/Controls/UIKit/FluentLabel.h"
#include "VellomarMobile/Controls/UIKit/FluentStackView.h"
#include "VellomarMobile/Controls/UIKit/ScrollableStackView.h"
#include "VellomarMobile/Controls/UIKit/UIViewLayout.h"
#include "VellomarMobile/Foundation/Formatting.h"
#include "VellomarMobile/Foundation/StringHelpers.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Screens/Shared/Openers/InterviewDetailOpener.h"
#include "VellomarMobile/Screens/Shared/Openers/SettingsOpener.h"
#include "VellomarMobile/Screens/Shared/Openers/TaskDetailOpener.h"

namespace {

// Template mode draws the image in the view's tint colour, so the tint each caller sets takes
// effect. A null image stays null and gives an empty image view.
std::shared_ptr<UIImage> tasksTabTemplate(std::shared_ptr<UIImage> image) {
  return image ? image->withRenderingMode(UIImage::RenderingMode::alwaysTemplate) : nullptr;
}

}  // namespace

// The dimming view starts transparent and takes no touches, so it never blocks the pages below it,
// hidden or shown. Both views exist from here on and are used without null checks, unlike
// calendarView_, which is made in viewDidLoad().
TasksViewController::TasksViewController(std::shared_ptr<TasksViewModel> viewModel)
    : DetailPagesViewController(std::move(viewModel)),
      calendarBackgroundView_(fluent(std::make_shared<UIView>())
                                  .withBackgroundColor(Colors::selectorOverlay())
                                  .withUserInteraction(false)
                                  .withAlpha(0)),
      calendarClipView_(fluent(std::make_shared<TouchTransparentView>()).withClipping(true)) {}

// Works only once a shared_ptr owns this controller, so nothing that calls it, such as
// calendarStatusView() or avatarView(), may run in the constructor.
std::shared_ptr<TasksViewController> TasksViewController::tasksSelf() {
  return std::static_pointer_cast<TasksViewController>(shared_from_this());
}

UIColor TasksViewController::viewBackgroundColor() const {
  return Colors::backgroundLists();
}

// The order must match controllers() and the page models the view model hands to its base: tasks
// at index 0, interviews at index 1.
std::vector<DetailCarouselBarViewCellConfiguration> TasksViewController::carouselBarTitles() const {
  return {{DetailCarouselBarViewCellConfiguration::title{"Tasks"}},
          {DetailCarouselBarViewCellConfiguration::title{"Interviews"}}};
}
UIColor TasksViewController::carouselBarColor() const {
  return Colors::brandPrimary();
}
UIColor TasksViewController::carouselSelectedColor() const {
  return Colors::searchCarouselBarSelectedColor();
}
UIColor TasksViewController::carouselUnselectedColor() const {
  return Colors::searchCarouselBarUnselectedColor();
}

// Both getters keep what they make, so a second call returns the same two controllers, not new
// ones.
TasksViewController::Controllers TasksViewController::controllers() {
  return {tasksController(), interviewsController()};
}

// MARK: Parts

const std::shared_ptr<UIImageView>& TasksViewController::calendarIconView() {
  if (!calendarIconView_) {
    calendarIconView_ =
        fluent(std::make_shared<UIImageView>(tasksTabTemplate(UIImage::systemNamed("calendar"))))
            .withTintColor(Colors::textInverse());
  }
  return calendarIconView_;
}

const std::shared_ptr<UILabel>& TasksViewController::calendarLabel() {
  if (!calendarLabel_) {
    // This text stands in until bind() puts the day's title here through showTitle.
    calendarLabel_ = fluent(std::make_shared<UILabel>())
                         .withText(std::string(String::preLayout))
                         .withFont(UIFont::systemFont(14, UIFont::Weight::medium()))
                         .withTextColor(Colors::textInverse());
    calendarLabel_->setAccessibilityIdentifier("calendar-title");
  }
  return calendarLabel_;
}

const std::shared_ptr<UIImageView>& TasksViewController::arrowIconView() {
  if (!arrowIconView_) {
    arrowIconView_ = fluent(std::make_shared<UIImageView>(
                                tasksTabTemplate(UIImage::systemNamed("arrowtriangle.down"))))
                         .withTintColor(Colors::textInverse());
    arrowIconView_->setContentMode(UIView::ContentMode::scaleAspectFit);
  }
  return arrowIconView_;
}

const std::shared_ptr<UIStackView>& TasksViewController::calendarStatusView() {
  if (!calendarStatusView_) {
    calendarStatusView_ =
        fluent(std::make_shared<UIStackView>())
            .withAxis(NSLayoutConstraint::Axis::horizontal)
            .withSpacing(Sizes::spacingXXS)
            .withAlignment(UIStackView::Alignment::center)
            .withArrangedSubviews({calendarIconView(), calendarLabel(), arrowIconView()});
    // The recognizer sits on the whole stack, so a tap on the icon, the title or the arrow does
    // the same thing.
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->addTarget(tasksSelf(), &TasksViewController::calendarTapped);
    calendarStatusView_->addGestureRecognizer(tap);
    calendarStatusView_->setAccessibilityIdentifier("calendar-bar");
  }
  return calendarStatusView_;
}

const std::shared_ptr<UIImageView>& TasksViewController::remindersView() {
  if (!remindersView_) {
    remindersView_ =
        fluent(std::make_shared<UIImageView>(tasksTabTemplate(UIImage::named("icon_notification"))))
            .withTintColor(UIColor::white().withAlphaComponent(0.5));
  }
  return remindersView_;
}

const std::shared_ptr<AvatarView>& TasksViewController::avatarView() {
  if (!avatarView_) {
    // The view model keeps one avatar model and returns it on each call, so what
    // loadProfileAvatar() configures later reaches this view even if the view was made first.
    avatarView_ = makeView<AvatarView>(viewModel->avatarViewModel(), AvatarStyle::person,
                                       Sizes::avatarP, false);
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->addTarget(tasksSelf(), &TasksViewController::avatarTapped);
    avatarView_->addGestureRecognizer(tap);
  }
  return avatarView_;
}

const std::shared_ptr<TasksListPageViewController>& TasksViewController::tasksController() {
  if (!tasksController_) {
    tasksController_ = makeViewController<TasksListPageViewController>(viewModel->tasksViewModel);
  }
  return tasksController_;
}

const std::shared_ptr<InterviewsListPageViewController>&
TasksViewController::interviewsController() {
  if (!interviewsController_) {
    interviewsController_ =
        makeViewController<InterviewsListPageViewController>(viewModel->interviewsViewModel);
  }
  return interviewsController_;
}

// MARK: Life cycle

void TasksViewController::viewDidLoad() {
  DetailPagesViewController::viewDidLoad();
  const auto& root = view();
  // The dimming view is listed before the clip view because the card has to slide over it.
  addConstrainedSubviews(*root, {calendarBackgroundView_, calendarClipView_});
  // Without a calendar model calendarView_ and both position constraints stay null, and the code
  // below and the show and hide methods skip them.
  if (const auto& calendar = viewModel->calendarViewModel) {
    calendarView_ = embed(
        AnyView(CalendarView(calendar)).environmentObject(CalendarConfiguration::task()), *this);
    calendarView_->setAccessibilityIdentifier("calendar");
    // The card slides in and out under the navigation bar: it is drawn
    // below the safe area's top only, never over the status bar.
    calendarClipView_->addSubview(calendarView_);
  }
  // The dimming view starts at the safe area's top, so the bars above it keep their full colour
  // while the calendar is open.
  NSLayoutConstraint::activate({
      calendarIconView()->widthAnchor().constraintEqualToConstant(Sizes::iconL),
      calendarIconView()->heightAnchor().constraintEqualToConstant(Sizes::iconL),
      remindersView()->widthAnchor().constraintEqualToConstant(Sizes::avatarS),
      remindersView()->heightAnchor().constraintEqualToConstant(Sizes::avatarS),
      calendarBackgroundView_->topAnchor().constraintEqualTo(
          root->safeAreaLayoutGuide()->topAnchor()),
      calendarBackgroundView_->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
      calendarBackgroundView_->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
      calendarBackgroundView_->bottomAnchor().constraintEqualTo(root->bottomAnchor()),
  });
  NSLayoutConstraint::activate(fill(
      *calendarClipView_, *root, {Pinning::safeArea, Pinning::edge, Pinning::edge, Pinning::edge}));
  if (calendarView_) {
    // Width and height are fixed here, which leaves only the vertical position to the two
    // constraints made next.
    NSLayoutConstraint::activate({
        calendarView_->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
        calendarView_->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
        calendarView_->heightAnchor().constraintEqualTo(root->heightAnchor()),
    });
    // These are the card's two resting places, and only one may be active at a time. With a root
    // 800 high and a safe area starting at 100, the shown card has its top at 100 and runs to 900,
    // cut at 800 by the clip view. The hidden card has its bottom at 0 and its top at -800, wholly
    // outside the clip view. Both active would ask for a height of -100 against the fixed 800.
    showCalendarConstraint_ =
        calendarView_->topAnchor().constraintEqualTo(root->safeAreaLayoutGuide()->topAnchor());
    hideCalendarConstraint_ = calendarView_->bottomAnchor().constraintEqualTo(root->topAnchor());
  }
  // Neither constraint is active yet, so this gives the card its first position, without
  // animation.
  hideCalendarView(false);
}

void TasksViewController::viewWillAppear(bool animated) {
  DetailPagesViewController::viewWillAppear(animated);
  if (!navigationController()) return;
  auto item = navigationItem();
  // An empty title view keeps the bar from showing a text title between the items.
  item->setTitleView(std::make_shared<UIView>());
  item->setLeftBarButtonItem(std::make_shared<UIBarButtonItem>(calendarStatusView()), false);
  // The bar lays out right items from the edge inwards, so the avatar is outermost and the
  // reminders icon is to its left. The button items are new at each appearance, but the views in
  // them are the kept ones.
  item->setRightBarButtonItems({std::make_shared<UIBarButtonItem>(avatarView()),
                                std::make_shared<UIBarButtonItem>(remindersView())},
                               false);
}

void TasksViewController::viewDidDisappear(bool animated) {
  DetailPagesViewController::viewDidDisappear(animated);
  // This also runs when a pushed screen covers this one, so coming back shows the pages and not an
  // open calendar.
  viewModel->hideCalendar();
}

void TasksViewController::bind() {
  DetailPagesViewController::bind();
  // The chosen day's title: "Today", or the weekday, day and month; the
  // calendar's own when there is one.
  const auto showTitle = [](TasksViewController& self, const std::string& title) {
    self.calendarLabel()->setText(title);
    // The bar fits the calendar bar to the new title.
    if (auto* bar = self.calendarStatusView()->superview()) bar->setNeedsLayout();
  };
  // One source feeds the title. With a calendar its ready-made title is used; without one the
  // title is worked out from the tasks page's date.
  if (const auto& calendar = viewModel->calendarViewModel) {
    follow(calendar->calendarTitle, *this, showTitle);
  } else {
    follow(viewModel->tasksViewModel->date, *this,
           [showTitle](TasksViewController& self, Date day) {
             showTitle(self, self.viewModel->dateController()->isToday(day)
                                 ? Translatable::localized("calendarview-today")
                                 : Formatting::calendarTitleDateFormatter()->string(day));
           });
  }
  // Navigation and the calendar sheet wait for the next turn.
  follow(
      viewModel->displayState.publisher().dropFirst().removeDuplicates(), *this,
      [](TasksViewController& self, const std::optional<TasksViewModel::DisplayState>& state) {
        // A value pushes the settings. An empty state closes them, which is how the callback given
        // to the settings model, by way of hideSettings(), reaches the screen.
        if (state) {
          self.showSettingsViewController();
        } else {
          self.hideChildViewController();
        }
      },
      nextTurn());
  // The starting value is skipped because viewDidLoad() already sets the hidden position. Since
  // dropFirst() comes before removeDuplicates(), the first later value passes even if it equals
  // the skipped one; a repeated false then hides a hidden card, which ends in the same state.
  follow(
      viewModel->isShowingCalendarOverlay.publisher().dropFirst().removeDuplicates(), *this,
      [](TasksViewController& self, bool showing) {
        if (showing) {
          self.showCalendarView();
        } else {
          self.hideCalendarView(true);
        }
        self.rotateArrow(showing);
      },
      nextTurn());
}

// MARK: Taps and navigation

void TasksViewController::calendarTapped(UIGestureRecognizer*) {
  handleCalendarTapped();
}
void TasksViewController::avatarTapped(UIGestureRecognizer*) {
  handleAvatarTapped();
}

// Only the flag changes here. The card and the arrow move when bind() sees the change, so a tap, a
// picked day and leaving the screen all go through the same path.
void TasksViewController::handleCalendarTapped() {
  viewModel->toggleCalendar();
}

void TasksViewController::handleAvatarTapped() {
  viewModel->showSettings();
}

// Nothing is pushed without a navigation controller, or when the view model returns null because
// no user is signed in.
void TasksViewController::showSettingsViewController() {
  auto* navigation = navigationController();
  if (!navigation) return;
  if (auto model = viewModel->createSettingsViewModel()) {
    navigation->pushViewController(openScreen<SettingsViewController>(model), true);
  }
}

// The item's real type picks the screen, and the page model that owns the row makes the detail's
// model. A null item or another type fails both casts and goes to the base class.
std::shared_ptr<UIViewController> TasksViewController::viewController(
    const DetailPageSelectedItem& item) {
  if (auto task = std::dynamic_pointer_cast<TasksItemViewModel>(item.item)) {
    return openScreen<TaskDetailViewController>(
        viewModel->tasksViewModel->createTaskDetailViewModel(task));
  }
  if (auto interview = std::dynamic_pointer_cast<InterviewsItemViewModel>(item.item)) {
    return openScreen<InterviewDetailViewController>(
        viewModel->interviewsViewModel->createInterviewDetailViewModel(interview));
  }
  return DetailPagesViewController::viewController(item);
}

void TasksViewController::handleSelectedItem(const DetailPageSelectedItem& item) {
  auto* navigation = navigationController();
  if (!navigation) return;
  if (item.isSelected()) {
    // The flag is set only if a screen was made and pushed, so an item that opens nothing doesn't
    // count as a shown detail.
    if (auto screen = viewController(item)) {
      navigation->pushViewController(screen, true);
      viewModel->isShowingDetail = true;
    }
    return;
  }
  viewModel->isShowingDetail = false;
  // With autoMode only the flag is cleared and the navigation stack is left as it is.
  if (item.dismissMode == DismissMode::autoMode) return;
  auto stack = navigation->viewControllers();
  // With two controllers a plain animated pop is enough; with one there is nothing to pop.
  if (stack.size() <= 2) {
    if (stack.size() == 2) navigation->popViewController(true);
    return;
  }
  // With a deeper stack, such as this screen, a detail and an editor, the editor is first removed
  // without animation. The animated pop then slides from the detail to this screen in one move.
  // This controller must be in the stack for that pop.
  stack.pop_back();
  navigation->setViewControllers(stack, false);
  navigation->popToViewController(*this, true);
}

// MARK: The calendar

void TasksViewController::showCalendarView() {
  const auto& root = view();
  // Pending layout is settled first, so that the animation starts from the hidden position and
  // moves nothing but the card.
  root->setNeedsLayout();
  root->layoutIfNeeded();
  // The old constraint goes off before the new one comes on, since the two contradict each other.
  // hideCalendarView() keeps the same order.
  if (hideCalendarConstraint_) hideCalendarConstraint_->setActive(false);
  if (showCalendarConstraint_) showCalendarConstraint_->setActive(true);
  UIView::animate(0.3, [&] {
    // Changing constraints moves nothing by itself. Laying out inside the animation block is what
    // turns the change into a slide.
    root->layoutIfNeeded();
    calendarBackgroundView_->setAlpha(1);
    if (calendarView_) calendarView_->setAlpha(1);
  });
}

void TasksViewController::hideCalendarView(bool animated) {
  const auto& root = view();
  if (showCalendarConstraint_) showCalendarConstraint_->setActive(false);
  if (hideCalendarConstraint_) hideCalendarConstraint_->setActive(true);
  // The unanimated way sets the end state and leaves the move to the next layout pass, which suits
  // viewDidLoad().
  if (!animated) {
    calendarBackgroundView_->setAlpha(0);
    if (calendarView_) calendarView_->setAlpha(0);
    return;
  }
  UIView::animate(0.3, [&] {
    root->layoutIfNeeded();
    calendarBackgroundView_->setAlpha(0);
    if (calendarView_) calendarView_->setAlpha(0);
  });
}

// Opening turns the arrow in two halves, by default 0.15 seconds each: to -90 degrees, then on to
// 180. A single half turn could go either way round, and the stop at -90 fixes the direction.
// Closing returns to the untouched transform in one animation.
void TasksViewController::rotateArrow(bool isExpand, double duration) {
  const auto& arrow = arrowIconView();
  if (!isExpand) {
    UIView::animate(duration, [&] { arrow->setTransform(CGAffineTransform::identity()); });
    return;
  }
  // The completion runs after this method has returned, so it holds the duration by value and the
  // arrow weakly, and does nothing if the arrow is gone by then.
  std::weak_ptr<UIImageView> weakArrow = arrow;
  UIView::animate(
      duration / 2,
      [&] { arrow->setTransform(CGAffineTransform::makeRotation(-std::numbers::pi / 2)); },
      [weakArrow, duration](bool) {
        auto arrow = weakArrow.lock();
        if (!arrow) return;
        UIView::animate(duration / 2, [&] {
          arrow->setTransform(CGAffineTransform::makeRotation(std::numbers::pi));
        });
      });
}
