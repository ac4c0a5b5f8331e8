#include "VellomarMobile/Samples/TaskEntrySample.h"

#include <any>
#include <iostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Dispatch/RunLoop.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Reactive/PublisherTransforming.h"
#include "Platform/UI/NSLayoutConstraint.h"
#include "Platform/UI/UIApplicationMain.h"
#include "Platform/UI/UIButton.h"
#include "Platform/UI/UIStackView.h"
#include "Platform/UI/UIWindow.h"
#include "VellomarAPI/Sources/Schema/InputObjects/UserTaskInput.h"
#include "VellomarAPI/Sources/Schema/InputObjects/UserTaskUpdate.h"
#include "VellomarMobile/Application/AppNotifications.h"
#include "VellomarMobile/Application/Shell/PreviewRoots.h"
#include "VellomarMobile/Application/Shell/RootViewController.h"
#include "VellomarMobile/Application/Shell/RootViewModel.h"
#include "VellomarMobile/Controllers/API/APIController.h"
#include "VellomarMobile/Controllers/DateController.h"
#include "VellomarMobile/Controllers/Overlays/SelectorController.h"
#include "VellomarMobile/Foundation/DateHelpers.h"
#include "VellomarMobile/Models/Tasks/TaskMutationResults.h"
#include "VellomarMobile/Samples/SampleDelegates.h"
#include "VellomarMobile/Screens/Home/TaskDetail/TaskDetailViewController.h"
#include "VellomarMobile/Screens/Home/TaskEntry/TaskEntryViewController.h"
#include "VellomarMobile/Screens/Home/Tasks/TasksViewModel/TasksItemViewModel.h"

namespace TaskEntrySample {
namespace {

void taskEntrySamplePrint(const std::string& line) {
  std::cout << "task-entry-test: " << line << std::endl;
}

// The sample's people and companies.
TaskCompany taskEntrySampleCompany(std::int64_t id, std::string name, std::string city) {
  return TaskCompany{.id = id, .name = std::move(name), .city = std::move(city), .country = "UK"};
}

std::vector<TaskItem> taskEntrySampleTasks(const DateController& dates) {
  const auto& calendar = dates.calendar;
  const Date today = dates.today();
  const std::vector<TaskAssignee> assignees{{.id = 5, .firstName = "Olivia", .lastName = "Bennett"},
                                            {.id = 6, .firstName = "Jordan", .lastName = "Avery"},
                                            {.id = 7, .firstName = "Priya", .lastName = "Shah"},
                                            {.id = 8, .firstName = "Tom", .lastName = "Okafor"}};
  TaskItem open{
      .id = 101,
      .title =
          "Prepare the shortlist for the data engineer role and call the two strongest "
          "candidates before Friday",
      .assignees = assignees,
      .startAt = previousDay(today, calendar) + hours(10, calendar),
      .endAt = previousDay(today, calendar) + hours(11, calendar),
      .priority = VellomarAPI::UserTaskPriority::high,
      .primaryRecord =
          TaskPrimaryRecord{.company = taskEntrySampleCompany(301, "Quantum Ledger", "London")},
      .companies = std::vector<TaskCompany>{taskEntrySampleCompany(302, "Northwind", "Leeds"),
                                            taskEntrySampleCompany(303, "Bluebird", "York"),
                                            taskEntrySampleCompany(304, "Harbour & Co", "Hull"),
                                            taskEntrySampleCompany(305, "Fenwick", "Bath")},
      .activity = TaskActivity{.name = "Shortlist", .activityType = "Call"},
      .reminder = TaskReminder::min30,
      .updatedBy = TaskUpdatedBy{.userId = 6, .fullName = "Jordan Avery", .updatedAt = today}};
  TaskItem done = open;
  done.id = 102;
  done.title = "Send the signed contract to Northwind";
  done.isCompleted = true;
  done.completedAt = dates.now();
  done.startAt = dates.now();
  done.endAt = dates.now() + hours(1, calendar);
  return {open, done};
}

// The facade with the task mutations answered in place, from the sample's
// own tasks; every other call is the design-time root's.
class TaskEntrySampleAPIController : public APIController {
 public:
  using APIController::APIController;

  AnyPublisher<AddUserTask, NetworkError> taskAddedPublisher(
      const VellomarAPI::UserTaskInput& userTask) override {
    taskEntrySamplePrint("added " + userTask.jsonValue().dump());
    return Just(AddUserTask{UserTaskAdded{.id = nextId_++}}).setFailureType<NetworkError>();
  }
  AnyPublisher<UpdateUserTask, NetworkError> taskUpdatedPublisher(
      const VellomarAPI::UserTaskUpdate& userTask) override {
    const auto sent = userTask.jsonValue();
    taskEntrySamplePrint("updated " + sent.dump());
    std::optional<TaskItem> task = updatedTask ? updatedTask(sent) : std::nullopt;
    return Just(UpdateUserTask{task}).setFailureType<NetworkError>();
  }
  AnyPublisher<UpdateUserTaskCompletion, NetworkError> taskCompletedPublisher(
      std::int64_t id, bool completed) override {
    taskEntrySamplePrint("completed " + std::to_string(id) + " " + (completed ? "1" : "0"));
    return Just(UpdateUserTaskCompletion{UserTask{.id = id, .isCompleted = completed}})
        .setFailureType<NetworkError>();
  }
  AnyPublisher<DeleteUserTask, NetworkError> taskDeletedPublisher(std::int64_t id) override {
    taskEntrySamplePrint("deleted " + std::to_string(id));
    return Just(DeleteUserTask{.isDeleted = true}).setFailureType<NetworkError>();
  }

  // The sample's task after an update, from the variables sent.
  std::function<std::optional<TaskItem>(const nlohmann::json&)> updatedTask;

 private:
  std::int64_t nextId_ = 900;
};

// The first screen: a new task, then one button per sample task. It
// presents the editor and the detail screens and, like the day's task
// list, runs the completions and deletions they post.
class TaskEntrySampleController : public UIViewController {
  UI_TYPE_NAME(TaskEntrySampleController)

 public:
  // Hears the closing of the screens the sample opened.
  class Presenter : public PresentingViewModel {
   public:
    explicit Presenter(std::weak_ptr<TaskEntrySampleController> owner) : owner_(std::move(owner)) {}
    void childViewModelDidDismiss(DismissMode) override {
      auto owner = owner_.lock();
      if (!owner) return;
      if (auto* navigation = owner->navigationController())
        navigation->popToRootViewController(true);
    }

   private:
    std::weak_ptr<TaskEntrySampleController> owner_;
  };

  TaskEntrySampleController(PreviewRoot root, std::shared_ptr<TaskEntrySampleAPIController> api)
      : root_(std::move(root)), api_(std::move(api)) {
    setTitle("Tasks");
  }

  void didInit() {
    presenter_ = std::make_shared<Presenter>(
        std::static_pointer_cast<TaskEntrySampleController>(shared_from_this()));
    for (const auto& task : taskEntrySampleTasks(*root_->dateController())) {
      rows_.push_back(root_->createTaskItemViewModel(task));
    }
    std::weak_ptr<TaskEntrySampleController> weak =
        std::static_pointer_cast<TaskEntrySampleController>(shared_from_this());
    api_->updatedTask = [weak](const nlohmann::json& sent) -> std::optional<TaskItem> {
      auto self = weak.lock();
      if (!self) return std::nullopt;
      for (const auto& row : self->rows_) {
        if (row->id.get() != sent["id"].get<std::int64_t>()) continue;
        auto task = row->model();
        task.title = sent["title"].get<std::string>();
        return task;
      }
      return std::nullopt;
    };
    auto center = NotificationCenter::defaultCenter();
    center->publisher(AppNotifications::taskCompletion())
        .sink([weak](const Notification& notification) {
          auto self = weak.lock();
          const auto* row =
              std::any_cast<std::shared_ptr<TasksItemViewModel>>(&notification.object);
          if (!self || !row) return;
          self->api_->taskCompletedPublisher((*row)->id.get(), (*row)->isCompleted.get())
              .sink([](const Subscribers::Completion<NetworkError>&) {},
                    [](const UpdateUserTaskCompletion&) {})
              .store(self->subscriptions_);
          self->rebuild();
        })
        .store(subscriptions_);
    center->publisher(AppNotifications::taskDeletion())
        .sink([weak](const Notification& notification) {
          auto self = weak.lock();
          const auto* row =
              std::any_cast<std::shared_ptr<TasksItemViewModel>>(&notification.object);
          if (!self || !row) return;
          self->api_->taskDeletedPublisher((*row)->id.get())
              .sink([](const Subscribers::Completion<NetworkError>&) {},
                    [](const DeleteUserTask&) {})
              .store(self->subscriptions_);
          std::erase(self->rows_, *row);
          self->rebuild();
        })
        .store(subscriptions_);
    center->publisher(AppNotifications::taskAdded())
        .sink([weak](const Notification& notification) {
          auto self = weak.lock();
          const auto* input = std::any_cast<VellomarAPI::UserTaskInput>(&notification.object);
          if (!self || !input) return;
          const auto sent = input->jsonValue();
          TaskItem task{.id = self->nextId_++, .title = sent["title"].get<std::string>()};
          if (sent.contains("startAt"))
            task.startAt = toIsoDate(sent["startAt"].get<std::string>());
          if (sent.contains("endAt")) task.endAt = toIsoDate(sent["endAt"].get<std::string>());
          if (sent.contains("priority")) {
            task.priority =
                fromRawValue<VellomarAPI::UserTaskPriority>(sent["priority"].get<std::string>());
          }
          task.reminder =
              taskReminder(sent["reminderMinutes"].get<int>()).value_or(TaskReminder::none);
          task.assignees = {{.id = 5, .firstName = "Olivia", .lastName = "Bennett"}};
          self->rows_.push_back(self->root_->createTaskItemViewModel(task));
          self->rebuild();
        })
        .store(subscriptions_);
  }

  void viewDidLoad() override {
    UIViewController::viewDidLoad();
    view()->setBackgroundColor(UIColor::systemBackground());
    stack_->setAxis(UIStackView::Axis::vertical);
    stack_->setSpacing(10);
    stack_->setTranslatesAutoresizingMaskIntoConstraints(false);
    view()->addSubview(stack_);
    const auto& safe = view()->safeAreaLayoutGuide();
    NSLayoutConstraint::activate({
        stack_->topAnchor().constraintEqualTo(safe->topAnchor(), 12),
        stack_->leadingAnchor().constraintEqualTo(safe->leadingAnchor(), 20),
        stack_->trailingAnchor().constraintEqualTo(safe->trailingAnchor(), -20),
    });
    rebuild();
  }

 private:
  void rebuild() {
    for (const auto& view : std::vector(stack_->arrangedSubviews())) view->removeFromSuperview();
    std::weak_ptr<TaskEntrySampleController> weak =
        std::static_pointer_cast<TaskEntrySampleController>(shared_from_this());
    stack_->addArrangedSubview(button("New task for today", [weak] {
      if (auto self = weak.lock()) self->openEditor();
    }));
    for (const auto& row : rows_) {
      const std::string state = row->isCompleted.get() ? "done: " : "open: ";
      std::string title = row->title.get();
      if (title.size() > 28) title = title.substr(0, 28);
      stack_->addArrangedSubview(button(state + title, [weak, row] {
        if (auto self = weak.lock()) self->openDetail(row);
      }));
    }
  }

  void openEditor() {
    auto model = root_->createTaskEntryCreateViewModel(std::nullopt, presenter_);
    // The day the date sheet would answer.
    root_->selectorController()->choose(
        SelectorChoice{SelectorChoice::date{root_->dateController()->today()}});
    push(makeViewController<TaskEntryViewController>(model));
  }

  void openDetail(const std::shared_ptr<TasksItemViewModel>& row) {
    auto model = root_->createTaskDetailViewModel(row, presenter_);
    push(makeViewController<TaskDetailViewController>(model));
  }

  void push(std::shared_ptr<UIViewController> screen) {
    if (auto* navigation = navigationController()) navigation->pushViewController(screen, true);
  }

  std::shared_ptr<UIButton> button(const std::string& title, std::function<void()> tapped) {
    auto button = std::make_shared<UIButton>(UIButton::ButtonType::system);
    button->setTitle(title, UIControl::State::normal());
    button->setTitleColor(UIColor::white(), UIControl::State::normal());
    button->setBackgroundColor(UIColor::systemBlue());
    button->layer().setCornerRadius(10);
    button->addAction(UIAction::make([tapped = std::move(tapped)](UIAction&) { tapped(); }),
                      UIControl::Event::touchUpInside());
    button->heightAnchor().constraintEqualToConstant(44)->setActive(true);
    return button;
  }

  PreviewRoot root_;
  std::shared_ptr<TaskEntrySampleAPIController> api_;
  std::shared_ptr<Presenter> presenter_;
  std::vector<std::shared_ptr<TasksItemViewModel>> rows_;
  std::shared_ptr<UIStackView> stack_ = std::make_shared<UIStackView>();
  CancellableSet subscriptions_;
  std::int64_t nextId_ = 500;
};

// The app's root view controller with the sample's navigation stack for
// every root state.
class TaskEntrySampleRootController : public RootViewController {
  UI_TYPE_NAME(TaskEntrySampleRootController)

 public:
  TaskEntrySampleRootController(const PreviewRoot& root, std::shared_ptr<UIViewController> screen)
      : RootViewController(root->createRootViewModel(), root), screen_(std::move(screen)) {}

 protected:
  std::shared_ptr<UIViewController> makeScreen(const RootState&) override { return screen_; }

 private:
  std::shared_ptr<UIViewController> screen_;
};

// Tells what the overlays show, and, every tenth of a second, where the
// texts of the window are once they have stood still for three polls.
class TaskEntrySampleReporter : public RootViewControllerDelegate {
 public:
  explicit TaskEntrySampleReporter(std::weak_ptr<NavigationController> navigation)
      : navigation_(std::move(navigation)) {
    timer_ = Timer::scheduledTimer(0.1, true, [this](Timer&) { poll(); });
  }
  ~TaskEntrySampleReporter() override { timer_->invalidate(); }

  void didSetView(const RootState&) override {}
  void didShowAlert(const AlertMessage& alert) override {
    taskEntrySamplePrint("alert " + alert.title);
  }
  void didHideAlert() override {}
  void didShowToast(const ToastMessage& toast) override {
    taskEntrySamplePrint("toast " + toast.message);
  }
  void didHideToast() override {}
  void didShowSelector(const SelectorMessage& selector) override {
    taskEntrySamplePrint("shown " + selector.title);
  }
  void didHideSelector() override {}
  void didShowActionSheet(const ActionSheetOption&) override {}
  void didHideActionSheet() override {}

 private:
  void poll() {
    auto navigation = navigation_.lock();
    UIWindow* window = navigation ? navigation->view()->window() : nullptr;
    if (!window) return;
    if (auto* top = navigation->topViewController()) {
      const std::string name(top->typeName());
      if (name != screen_) taskEntrySamplePrint("screen " + (screen_ = name));
    }
    std::vector<std::string> lines = SampleDelegates::visibleTexts(*window, *window);
    if (lines != previous_) {
      previous_ = std::move(lines);
      stablePolls_ = 0;
      return;
    }
    if (++stablePolls_ != 2 || lines == reported_) return;
    reported_ = previous_;
    for (const auto& line : previous_) taskEntrySamplePrint("at " + line);
    taskEntrySamplePrint("settled");
  }

  std::weak_ptr<NavigationController> navigation_;
  std::shared_ptr<Timer> timer_;
  std::vector<std::string> previous_;
  std::vector<std::string> reported_;
  std::string screen_;
  int stablePolls_ = 0;
};

class TaskEntrySampleSceneDelegate : public UIResponder, public UIWindowSceneDelegate {
  UI_TYPE_NAME(TaskEntrySampleSceneDelegate)

 public:
  void willConnectTo(UIScene& scene, UISceneSession&, const UISceneConnectionOptions&) override {
    auto* windowScene = dynamic_cast<UIWindowScene*>(&scene);
    if (!windowScene) return;
    root_ = makeSignedInPreviewRoot();
    auto api = std::make_shared<TaskEntrySampleAPIController>(root_->unowned());
    api->registerCurrentUser(root_->apiController()->currentUser.get());
    root_->setAPIController(api);
    auto screen = std::make_shared<TaskEntrySampleController>(root_, api);
    screen->didInit();
    auto navigation = std::make_shared<NavigationController>(screen);
    auto controller = std::make_shared<TaskEntrySampleRootController>(root_, navigation);
    reporter_ = std::make_shared<TaskEntrySampleReporter>(navigation);
    controller->setDelegate(reporter_);

    auto window = std::make_shared<UIWindow>(*windowScene);
    window->setRootViewController(controller);
    setWindow(window);
    window->makeKeyAndVisible();
  }

  void sceneDidDisconnect(UIScene&) override { taskEntrySamplePrint("closed"); }

 private:
  PreviewRoot root_;
  std::shared_ptr<TaskEntrySampleReporter> reporter_;
};

class TaskEntrySampleAppDelegate : public UIResponder, public UIApplicationDelegate {
  UI_TYPE_NAME(TaskEntrySampleAppDelegate)

 public:
  UISceneConfiguration configurationForConnecting(UIApplication&, UISceneSession& session,
                                                  const UISceneConnectionOptions&) override {
    UISceneConfiguration configuration("Task Entry Test", session.role());
    configuration.delegateClassName = NSStringFromClass<TaskEntrySampleSceneDelegate>();
    return configuration;
  }
  void applicationWillTerminate(UIApplication&) override { taskEntrySamplePrint("terminating"); }
};

}  // namespace

std::string registerClasses() {
  UIApplicationDelegateClasses::registerClass<TaskEntrySampleAppDelegate>();
  UISceneDelegateClasses::registerClass<TaskEntrySampleSceneDelegate>();
  return NSStringFromClass<TaskEntrySampleAppDelegate>();
}

}  // namespace TaskEntrySample
