/*
 * Runs the tab container: it makes one entry per tab bar item, stacks the tabs' views in one page
 * area and switches by hiding all but the chosen one. Entries and items are matched by tag, which
 * links a tap, the start tab and a page. didInit() makes the entries and must come before
 * viewDidLoad(), which reads them unchecked. As delegate of the tab bar and of the tabs'
 * navigation stacks, the controller turns taps into selections, and pushes and pops into hiding or
 * showing the bar. Create-new state from the view model arrives through bind() and acts on the
 * selected stack.
 */
#include "VellomarMobile/Screens/Home/HomeViewController.h"

#include <utility>

#include "Platform/Reactive/PublisherTransforming.h"
#include "Platform/UI/UIImage.h"
#include "Platform/UI/UIPanGestureRecognizer.h"
#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/UIKit/Binding.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/FluentStackView.h"
#include "VellomarMobile/Controls/UIKit/UIViewLayout.h"
#include "VellomarMobile/Controls/UIKit/ViewController.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Screens/Home/Searches/SearchesViewController.h"
#include "VellomarMobile/Screens/Home/TaskEntry/TaskEntryViewController.h"
#include "VellomarMobile/Screens/Home/Tasks/TasksViewController.h"

namespace {

// The tag of the empty item under the centre button.
constexpr int kHomeCentreItemTag = -1;

}  // namespace

HomeViewController::HomeViewController(std::shared_ptr<HomeViewModel> viewModel)
    : BindableViewController(std::move(viewModel)) {}

// Cannot be done in the constructor, because shared_from_this() needs a shared owner. The base
// didInit() comes last, when the entries and the bar's items are in place.
void HomeViewController::didInit() {
  // Weak, since this controller owns the stacks and a strong reference back would keep both alive
  // for good.
  std::weak_ptr<UINavigationControllerDelegate> delegate =
      std::static_pointer_cast<HomeViewController>(shared_from_this());
  std::vector<std::shared_ptr<UIViewController>> entries;
  entries.push_back(entry(makeViewController<TasksViewController>(viewModel->tasksViewModel),
                          "homeview-tasks", "icon_calendar", index(HomeTabBarItem::tasks)));
  // The view model holds the searches under a wider type. If the pointer is null or of another
  // kind, the cast gives null and entry() makes a plain controller: the tab shows in the bar but
  // cannot be opened.
  auto searches = std::dynamic_pointer_cast<SearchesViewModel>(viewModel->searchesViewModel);
  entries.push_back(entry(searches ? makeViewController<SearchesViewController>(searches) : nullptr,
                          "homeview-searches", "icon_search", index(HomeTabBarItem::searches)));
  // Keeps the middle place in the bar free, without title or picture. Its negative tag keeps it
  // out of the pages in viewDidLoad() and tells didSelect() to open the menu.
  auto centre = std::make_shared<UIViewController>();
  centre->setTabBarItem(std::make_shared<UITabBarItem>(std::string(), nullptr, kHomeCentreItemTag));
  entries.push_back(centre);
  entries.push_back(entry(makeViewController<JobsViewController>(viewModel->jobsViewModel),
                          "homeview-jobs", "icon_jobs", index(HomeTabBarItem::jobs)));
  entries.push_back(entry(makeViewController<FoldersViewController>(viewModel->foldersViewModel),
                          "homeview-folders", "icon_folder", index(HomeTabBarItem::folders)));
  std::vector<std::shared_ptr<UITabBarItem>> items;
  for (const auto& controller : entries) {
    if (auto* navigation = dynamic_cast<UINavigationController*>(controller.get())) {
      navigation->setDelegate(delegate);
    }
    items.push_back(controller->tabBarItem());
  }
  tabBar()->setItems(items, false);
  viewControllers_ = std::move(entries);
  BindableViewController::didInit();
}

// Wraps `root` in a navigation stack, or makes a plain controller when it is null. That difference
// in type is what the dynamic casts in didInit(), didSelect() and currentNavigationController() go
// by, so no separate flag is kept.
std::shared_ptr<UIViewController> HomeViewController::entry(std::shared_ptr<UIViewController> root,
                                                            const std::string& titleKey,
                                                            const std::string& image, int tag) {
  std::shared_ptr<UIViewController> controller =
      root ? std::make_shared<NavigationController>(std::move(root))
           : std::make_shared<UIViewController>();
  auto picture = UIImage::named(image);
  // Template rendering lets the bar's selected and unselected tints colour the picture. If the
  // image is not found, the item is made with its title alone.
  controller->setTabBarItem(std::make_shared<UITabBarItem>(
      Translatable::localized(titleKey),
      picture ? picture->withRenderingMode(UIImage::RenderingMode::alwaysTemplate) : nullptr, tag));
  return controller;
}

// An empty optional leaves the items on show but drops the list, and didSelect() then ignores taps
// until a list is set again.
void HomeViewController::setViewControllers(
    std::optional<std::vector<std::shared_ptr<UIViewController>>> list) {
  if (list) {
    std::vector<std::shared_ptr<UITabBarItem>> items;
    for (const auto& controller : *list) items.push_back(controller->tabBarItem());
    tabBar()->setItems(items, false);
  }
  viewControllers_ = std::move(list);
}

UINavigationController* HomeViewController::currentNavigationController() const {
  return dynamic_cast<UINavigationController*>(selectedViewController_.get());
}

// MARK: Parts

const std::shared_ptr<TouchTransparentView>& HomeViewController::overlayView() {
  if (!overlayView_) overlayView_ = std::make_shared<TouchTransparentView>();
  return overlayView_;
}

const std::shared_ptr<MenuActionButton>& HomeViewController::menuButton() {
  if (!menuButton_) {
    menuButton_ =
        makeView<MenuActionButton>(std::static_pointer_cast<MenuActionButtonViewModel>(viewModel));
    menuButton_->setAccessibilityIdentifier("create-new");
  }
  return menuButton_;
}

const std::shared_ptr<UIStackView>& HomeViewController::containerView() {
  if (!containerView_) {
    // A stack view closes the gap of a hidden arranged view, so hiding the bar's container gives
    // its height to the pages with no constraint to change.
    containerView_ = fluent(std::make_shared<UIStackView>())
                         .withAxis(NSLayoutConstraint::Axis::vertical)
                         .withSpacing(0)
                         .withArrangedSubviews({pagesView(), tabBarContainer()});
  }
  return containerView_;
}

const std::shared_ptr<UIView>& HomeViewController::pagesView() {
  if (!pagesView_) pagesView_ = std::make_shared<UIView>();
  return pagesView_;
}

// The first call must come after construction, as the delegate is taken from shared_from_this().
const std::shared_ptr<HomeTabBar>& HomeViewController::tabBar() {
  if (!tabBar_) {
    tabBar_ = fluent(std::make_shared<HomeTabBar>())
                  .withTintColor(Colors::homeTabSelected())
                  .withUnselectedItemTintColor(Colors::homeTabUnselected());
    tabBar_->setDelegate(std::static_pointer_cast<HomeViewController>(shared_from_this()));
  }
  return tabBar_;
}

const std::shared_ptr<UIView>& HomeViewController::tabBarContainer() {
  if (!tabBarContainer_) {
    tabBarContainer_ =
        fluent(std::make_shared<UIView>()).withBackgroundColor(Colors::backgroundPrimary());
  }
  return tabBarContainer_;
}

// MARK: Life cycle

void HomeViewController::viewDidLoad() {
  BindableViewController::viewDidLoad();
  const auto& root = view();
  root->setBackgroundColor(Colors::backgroundLists());
  for (const auto& controller : *viewControllers_) {
    // The centre entry (tag -1) has no page. The others are added up front, one over another, and
    // select() later only changes which is hidden.
    if (controller->tabBarItem()->tag() <= 0) continue;
    // Containment order matters: the parent is set first, then the view goes in, and didMove()
    // closes the step once the view is in place.
    addChild(controller);
    addConstrainedSubviews(*pagesView(), {controller->view()});
    NSLayoutConstraint::activate(fill(*controller->view(), *pagesView(), ViewPinning::allEdges()));
    controller->didMove(this);
  }
  const auto& container = containerView();
  const auto& overlay = overlayView();
  const auto& bar = tabBar();
  const auto& barContainer = tabBarContainer();
  const auto& button = menuButton();
  // The overlay goes in after the container and so lies above it, which lets the create-new button
  // be drawn over the tab bar.
  addConstrainedSubviews(*root, {container, overlay});
  addConstrainedSubviews(*barContainer, {bar});
  addConstrainedSubviews(*overlay, {button});
  NSLayoutConstraint::activate(fill(*container, *root, ViewPinning::allEdges()));
  NSLayoutConstraint::activate(fill(*overlay, *root, ViewPinning::allEdges()));
  // The bar keeps to the safe area at the sides and bottom while its container runs to the edges
  // of the root, so the container's colour fills the strip below the bar. The button hangs from
  // the overlay and does not move with the bar.
  NSLayoutConstraint::activate({
      bar->topAnchor().constraintEqualTo(barContainer->topAnchor()),
      bar->leadingAnchor().constraintEqualTo(barContainer->safeAreaLayoutGuide()->leadingAnchor()),
      bar->trailingAnchor().constraintEqualTo(
          barContainer->safeAreaLayoutGuide()->trailingAnchor()),
      bar->bottomAnchor().constraintEqualTo(barContainer->safeAreaLayoutGuide()->bottomAnchor()),
      button->centerXAnchor().constraintEqualTo(overlay->centerXAnchor()),
      button->bottomAnchor().constraintEqualTo(overlay->safeAreaLayoutGuide()->bottomAnchor(),
                                               -Sizes::spacingS),
  });

  // Setting the selected item from code does not call the delegate, so didSelect() is called by
  // hand. This comes last because it needs the pages in place. An index of 0 or less, or one that
  // no tag matches, leaves no tab selected.
  if (viewModel->initialIndex > 0) {
    for (const auto& controller : *viewControllers_) {
      if (controller->tabBarItem()->tag() != viewModel->initialIndex) continue;
      bar->setSelectedItem(controller->tabBarItem());
      didSelect(*bar, *controller->tabBarItem());
      break;
    }
  }
}

// Hides all entries before showing the chosen one, so choosing the current tab again still ends
// with it visible. Only the hidden flags change, so a tab keeps its pushed screens while another
// is in front. Needs a list of entries and a controller that is not null.
void HomeViewController::select(const std::shared_ptr<UIViewController>& viewController) {
  for (const auto& controller : *viewControllers_) controller->view()->setHidden(true);
  viewController->view()->setHidden(false);
  selectedViewController_ = viewController;
}

void HomeViewController::didSelect(UITabBar& bar, UITabBarItem& item) {
  if (!viewControllers_) return;
  std::shared_ptr<UIViewController> chosen;
  for (const auto& controller : *viewControllers_) {
    if (controller->tabBarItem()->tag() == item.tag()) {
      chosen = controller;
      break;
    }
  }
  if (!chosen) return;
  // Runs before the kind of entry is known, so a tap on a tab without a screen counts too. For the
  // centre item's -1 it does nothing; menuActionButtonTapped() hides the calendar in that case.
  viewModel->hideCalendarIfNeeded(item.tag());
  const bool isTab = item.tag() >= 1 && dynamic_cast<UINavigationController*>(chosen.get());
  // The bar has already moved its highlight to the tapped item when it calls here, so it is set
  // back to the selected page's item. Before a first selection there is nothing to go back to.
  if (!isTab) {
    // The centre item, or a tab without a screen: the highlight stays.
    if (selectedViewController_) bar.setSelectedItem(selectedViewController_->tabBarItem());
    if (item.tag() < 1) viewModel->menuActionButtonTapped();
    return;
  }
  select(chosen);
}

// Equal states in a row are dropped, so the same pending creation does not push its editor twice.
void HomeViewController::bind() {
  BindableViewController::bind();
  // Sheets and screens open on the next turn.
  follow(viewModel->createNewState.publisher().removeDuplicates(), *this,
         &HomeViewController::createNewStateChanged, nextTurn());
}

std::shared_ptr<UIViewController> HomeViewController::taskEntryViewController(
    const std::shared_ptr<TaskEntryViewModel>& editor) {
  return editor ? makeViewController<TaskEntryViewController>(editor) : nullptr;
}

// Acts on the stack selected at that moment; with none selected the change is ignored. A state
// with a value pushes only if it yields an editor screen.
void HomeViewController::createNewStateChanged(const CreateNewState& state) {
  auto* navigation = currentNavigationController();
  if (!navigation) return;
  if (state.hasValue()) {
    if (auto editor = taskEntryViewController(state.task)) {
      navigation->pushViewController(editor, true);
    }
  } else if (navigation->viewControllers().size() > 1) {
    // The size test above skips the pop when the editor has already gone: after a swipe back to
    // the root the view model resets its state as well, and the stack then holds one screen.
    navigation->popViewController(true);
  }
}

// MARK: The tab bar's coming and going

void HomeViewController::willShow(UINavigationController& navigation,
                                  UIViewController& viewController, bool) {
  auto* top = navigation.topViewController();
  auto coordinator = top ? top->transitionCoordinator() : nullptr;
  // Without a running transition the bar is left as it is.
  if (!coordinator) return;
  std::weak_ptr<HomeViewController> weak =
      std::static_pointer_cast<HomeViewController>(shared_from_this());
  auto shown = std::static_pointer_cast<UIViewController>(viewController.shared_from_this());
  auto stack = std::static_pointer_cast<UINavigationController>(navigation.shared_from_this());
  // Handles a back swipe that is given up. When a swipe starts on a stack of two, the stack counts
  // one screen and the bar is shown below. If the swipe is then cancelled, the pushed screen
  // stays, so the bar just shown has to go again. This controller is captured weakly, the screen
  // and the stack strongly, so both still exist when the handler runs.
  coordinator->notifyWhenInteractionChanges(
      [weak, shown, stack](const UIViewControllerTransitionCoordinatorContext& context) {
        auto self = weak.lock();
        if (self && context.isCancelled() && stack->viewControllers().size() == 1 &&
            !self->tabBarContainer()->isHidden()) {
          self->hideTabBarContainer(*shown);
        }
      });
  // At the root the bar comes back. A pushed screen hides it only if it asks to and the bar is
  // still up, so a further push does not repeat the animation; one that does not ask leaves the
  // bar unchanged.
  if (navigation.viewControllers().size() < 2) {
    showTabBarContainer();
  } else if (viewController.hidesBottomBarWhenPushed() && !tabBarContainer()->isHidden()) {
    hideTabBarContainer(viewController);
  }
  navigation.setNeedsStatusBarAppearanceUpdate();
}

void HomeViewController::didShow(UINavigationController& navigation, UIViewController&, bool) {
  navigation.setNeedsStatusBarAppearanceUpdate();
  const auto& stack = navigation.viewControllers();
  // A swipe back needs a screen to return to, so it is off at the root. Above the root the top
  // screen can refuse it, if it is a ViewController; other types count as allowing it. Decided
  // here and not in willShow(), since a transition can still be cancelled there.
  bool enabled = stack.size() > 1;
  if (auto* screen = dynamic_cast<ViewController*>(stack.empty() ? nullptr : stack.back().get())) {
    if (!screen->allowSwipeBack()) enabled = false;
  }
  if (const auto& pop = navigation.interactivePopGestureRecognizer()) pop->setEnabled(enabled);
}

void HomeViewController::hideTabBarContainer(UIViewController& viewController) {
  if (auto* navigation = viewController.navigationController()) {
    // Settles pending layout before the animation starts, so that only the bar's going is animated
    // and not unrelated changes in the stack.
    navigation->view()->setNeedsLayout();
    navigation->view()->layoutIfNeeded();
  }
  UIView::animate(UINavigationControllerHideShowBarDuration, [this] {
    // Hiding frees the bar's space for the page and the alpha fades it. The button sits in the
    // overlay, outside the container, so it has to be faded separately.
    tabBarContainer()->setHidden(true);
    tabBarContainer()->setAlpha(0);
    menuButton()->setAlpha(0);
  });
}

// Reverts all three changes of hideTabBarContainer(), without an animation block of its own.
void HomeViewController::showTabBarContainer() {
  tabBarContainer()->setHidden(false);
  tabBarContainer()->setAlpha(1);
  menuButton()->setAlpha(1);
}
