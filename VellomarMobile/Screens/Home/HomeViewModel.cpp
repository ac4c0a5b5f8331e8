/*
 * Joins the tabs' view models, the create-new selector and the pending creation into the state of
 * one page. didInit() subscribes to the tabs' detail flags, which updateChildDetail() folds into
 * one, and combines that with the create-new state into this page's own isShowingDetail. A command
 * chosen in the selector passes through createNew(), which stores the editor in the create-new
 * state. A dismissal or a swipe back to home ends in reset(), which clears it.
 */
#include "VellomarMobile/Screens/Home/HomeViewModel.h"

#include <tuple>
#include <utility>

#include "Platform/Reactive/PublisherCombining.h"
#include "VellomarMobile/Application/AppNotifications.h"
#include "VellomarMobile/Controllers/Overlays/SelectorController.h"

// The range is tested before the cast, so a number that is no tab, such as 0 or the centre item's
// -1, gives no item.
std::optional<HomeTabBarItem> homeTabBarItem(int rawValue) {
  if (rawValue < 1 || rawValue > 5) return std::nullopt;
  return static_cast<HomeTabBarItem>(rawValue);
}

HomeViewModel::HomeViewModel(PageDependencies dependencies, int initialIndex,
                             std::shared_ptr<TasksViewModel> tasksViewModel,
                             std::shared_ptr<DetailPagesViewModel> searchesViewModel,
                             std::shared_ptr<JobsViewModel> jobsViewModel,
                             std::shared_ptr<FoldersViewModel> foldersViewModel)
    : MultiPageViewModel(std::move(dependencies), nullptr),
      tasksViewModel(std::move(tasksViewModel)),
      searchesViewModel(std::move(searchesViewModel)),
      jobsViewModel(std::move(jobsViewModel)),
      foldersViewModel(std::move(foldersViewModel)),
      initialIndex(initialIndex) {}

HomeViewModel::~HomeViewModel() {
  NotificationCenter::defaultCenter()->removeObserver(this);
}

void HomeViewModel::didInit() {
  MultiPageViewModel::didInit();
  // Weak, because the subscriptions are stored in this object and a strong capture would keep it
  // alive through itself.
  std::weak_ptr<HomeViewModel> weak = sharedAs<HomeViewModel>();
  for (const std::shared_ptr<PageViewModel>& tab :
       {std::static_pointer_cast<PageViewModel>(tasksViewModel),
        std::static_pointer_cast<PageViewModel>(searchesViewModel),
        std::static_pointer_cast<PageViewModel>(jobsViewModel),
        std::static_pointer_cast<PageViewModel>(foldersViewModel)}) {
    if (!tab) continue;
    tab->isShowingDetail.publisher()
        .receive(viewModelQueue())
        .sink([weak](bool) {
          // The value sent is ignored: one tab going to false says nothing about the others, so
          // all are read again.
          if (auto self = weak.lock()) self->updateChildDetail();
        })
        .store(notifierSubscriptions);
  }
  createNewState.publisher()
      .combineLatest(isShowingChildDetail.publisher())
      .receive(viewModelQueue())
      .sink([weak](const std::tuple<CreateNewState, bool>& values) {
        if (auto self = weak.lock()) {
          // Either cause is enough: a pending creation with no child detail gives true, as does a
          // child detail with no creation. Only when both are absent is it false.
          self->isShowingDetail = std::get<0>(values).hasValue() || std::get<1>(values);
        }
      })
      .store(notifierSubscriptions);
  selectorController()
      ->selectedOption.publisher()
      .receive(viewModelQueue())
      .sink([weak](const std::optional<SelectorChoice>& choice) {
        auto self = weak.lock();
        // An empty choice is passed over, and so is a choice that holds something other than a
        // command.
        if (!self || !choice) return;
        if (auto command = std::get_if<SelectorChoice::command>(&choice->value)) {
          self->createNew(command->value);
        }
      })
      .store(notifierSubscriptions);
  NotificationCenter::defaultCenter()->addObserver(sharedAs<HomeViewModel>(),
                                                   &HomeViewModel::didSwipedBackToHome,
                                                   AppNotifications::didSwipeBackToHome());
}

void HomeViewModel::updateChildDetail() {
  bool showing = false;
  for (const PageViewModel* tab : {static_cast<const PageViewModel*>(tasksViewModel.get()),
                                   static_cast<const PageViewModel*>(searchesViewModel.get()),
                                   static_cast<const PageViewModel*>(jobsViewModel.get()),
                                   static_cast<const PageViewModel*>(foldersViewModel.get())}) {
    if (tab && tab->isShowingDetail.get()) showing = true;
  }
  isShowingChildDetail = showing;
}

void HomeViewModel::menuActionButtonTapped() {
  tasksViewModel->hideCalendar();
  selectorController()->createNew();
}

// Only the task command sets a state here, and only if an editor could be made. The selector is
// reset for every command. `command` is a copy, so that reset cannot change it.
void HomeViewModel::createNew(CreateNewCommand command) {
  if (command == CreateNewCommand::task) {
    if (auto editor = tasksViewModel->createTaskEntryViewModel(sharedAs<PresentingViewModel>())) {
      createNewState = CreateNewState{std::move(editor)};
    }
  }
  selectorController()->reset();
}

void HomeViewModel::reset() {
  // Writes only when there is something to clear, so a dismissal and a swipe notification for the
  // same editor do not publish the empty state twice.
  if (createNewState.get().hasValue()) createNewState = CreateNewState::none();
}

void HomeViewModel::childViewModelDidDismiss(DismissMode) {
  reset();
}

void HomeViewModel::didSwipedBackToHome(const Notification&) {
  reset();
}

// `index` is the tag of the tapped tab bar item. Going to the tasks tab keeps the calendar as it
// is, and a number outside the tab range does nothing.
void HomeViewModel::hideCalendarIfNeeded(int index) {
  const auto item = homeTabBarItem(index);
  if (item && *item != HomeTabBarItem::tasks) tasksViewModel->hideCalendar();
}
