/*
 * Runs the app's root view controller over a screen of buttons and prints what the selector sheets
 * do. The application delegate names the scene delegate, which builds a preview root and wires the
 * other parts to the root's selector presenter. A tapped button calls the presenter; the root view
 * controller tells the reporter of the sheet, whose texts a timer polls until they stand still. A
 * choice comes back through the presenter's selectedOption and goes both to standard output and to
 * the screen's label. The opener and the root view controller's delegate are set before the window
 * is made visible.
 */
#include "VellomarMobile/Samples/SelectorSample.h"

#include <cmath>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "Platform/Dispatch/DispatchQueue.h"
#include "Platform/Dispatch/RunLoop.h"
#include "Platform/Services/URLOpener.h"
#include "Platform/UI/NSLayoutConstraint.h"
#include "Platform/UI/UIApplicationMain.h"
#include "Platform/UI/UIButton.h"
#include "Platform/UI/UILabel.h"
#include "Platform/UI/UIStackView.h"
#include "Platform/UI/UIWindow.h"
#include "VellomarMobile/Application/Shell/PreviewRoots.h"
#include "VellomarMobile/Application/Shell/RootViewController.h"
#include "VellomarMobile/Application/Shell/RootViewModel.h"
#include "VellomarMobile/Controllers/Overlays/SelectorController.h"
#include "VellomarMobile/Controls/UIKit/Binding.h"
#include "VellomarMobile/Networking/URLHelpers.h"
#include "VellomarMobile/Samples/SampleDelegates.h"

namespace SelectorSample {
namespace {

void selectorSamplePrint(const std::string& line) {
  // std::endl flushes, so a program reading through a pipe gets each line as it happens and not
  // when a buffer fills.
  std::cout << "selector-test: " << line << std::endl;
}

// A choice as the sample reports it: its kind and its value.
struct SelectorSampleChoiceText {
  std::string operator()(const SelectorChoice::command& c) const {
    // Indexed by the enum's integer value, so the names must stand in the order of the enum's
    // values, counted from 0: value 0 prints "command candidate", value 8 "command cameraImage".
    // The index is not checked, so a change to the enum needs the same change here.
    static const char* const names[] = {"candidate",      "job",         "contact",
                                        "company",        "placement",   "task",
                                        "documentUpload", "imageUpload", "cameraImage"};
    return std::string("command ") + names[static_cast<int>(c.value)];
  }
  std::string operator()(const SelectorChoice::date& c) const {
    // Rounded to the nearest whole second since 1970, so 1700000000.6 prints as 1700000001. Unlike
    // the start and end times, this date may be absent.
    return c.value ? "date " + std::to_string(std::llround(c.value->timeIntervalSince1970()))
                   : "date none";
  }
  std::string operator()(const SelectorChoice::startTime& c) const {
    return "startTime " + std::to_string(std::llround(c.value.timeIntervalSince1970()));
  }
  std::string operator()(const SelectorChoice::endTime& c) const {
    return "endTime " + std::to_string(std::llround(c.value.timeIntervalSince1970()));
  }
  std::string operator()(const SelectorChoice::taskPriority& c) const {
    return "taskPriority " + (c.value ? std::string(rawValue(*c.value)) : std::string("none"));
  }
  std::string operator()(const SelectorChoice::taskReminder& c) const {
    return "taskReminder " + std::to_string(rawValue(c.value));
  }
  std::string operator()(const SelectorChoice::taskFilter& c) const {
    // std::to_string prints a flag as a number, so a filter reads "overdue=1 completed=0" and not
    // "true" and "false".
    return "taskFilter overdue=" + std::to_string(c.value.viewOverdue) +
           " completed=" + std::to_string(c.value.viewCompleted) +
           " sort=" + std::string(rawValue(c.value.sortOrder));
  }
  std::string operator()(const SelectorChoice::callOption& c) const {
    return "callOption " + std::string(rawValue(c.value));
  }
  std::string operator()(const SelectorChoice::emailOption& c) const {
    return "emailOption " + std::string(rawValue(c.value));
  }
  std::string operator()(const SelectorChoice::cardMenuAction& c) const {
    if (!c.value) return "cardMenuAction none";
    // In the order of CardMenuAction's values, as the value is the index: 1 prints "addNote".
    static const char* const names[] = {"createTask", "addNote", "addDocument"};
    return "cardMenuAction " + c.value->viewModelId + " " +
           names[static_cast<int>(c.value->menuAction)];
  }
  std::string operator()(const SelectorChoice::chooseDocumentType& c) const {
    return "chooseDocumentType " + c.value.category;
  }
};

// The card whose menu the sample opens: three actions behind its first
// button.
class SelectorSampleCard : public CardMenuActionsViewModel {
 public:
  std::string id() const override { return "sample-card"; }
  // Only the first index has an entry; the "Card actions" button asks for that same index, and the
  // two must stay in step.
  CardMenuActions searchMenuActions() const override {
    return {{CardMenuActionIndex::first,
             {CardMenuAction::createTask, CardMenuAction::addNote, CardMenuAction::addDocument}}};
  }
};

// The screen behind the sheets: one button per kind of sheet and the last
// choice made.
class SelectorSampleController : public UIViewController {
  UI_TYPE_NAME(SelectorSampleController)

 public:
  // The presenter is held weakly, so the screen does not keep it alive; each button locks it at
  // the tap.
  explicit SelectorSampleController(std::weak_ptr<SelectorController> selectors)
      : selectors_(std::move(selectors)) {
    setTitle("Selector test");
  }

  void viewDidLoad() override {
    UIViewController::viewDidLoad();
    status_->setText("Chose: nothing");
    // Zero means no limit on lines, so a long choice, such as a task filter with its three parts,
    // wraps instead of being cut off.
    status_->setNumberOfLines(0);
    status_->setFont(UIFont::systemFont(17, UIFont::Weight::semibold()));

    auto stack = std::make_shared<UIStackView>();
    stack->setAxis(UIStackView::Axis::vertical);
    stack->setSpacing(10);
    stack->setTranslatesAutoresizingMaskIntoConstraints(false);
    stack->addArrangedSubview(status_);
    using Open = std::function<void(SelectorController&)>;
    // One entry makes one button, from top to bottom in this order. The value passed to a sheet is
    // the one it is opened with, fixed here, so an earlier choice does not carry over to the next
    // opening.
    const std::vector<std::pair<std::string, Open>> sheets{
        {"Filter tasks",
         [](SelectorController& s) { s.chooseTaskFilter(TaskFilter::defaultValue()); }},
        {"Priority",
         [](SelectorController& s) { s.choosePriority(VellomarAPI::UserTaskPriority::medium); }},
        {"Reminder", [](SelectorController& s) { s.chooseReminder(TaskReminder::min10); }},
        {"Create new", [](SelectorController& s) { s.createNew(); }},
        {"Call app", [](SelectorController& s) { s.chooseCallOption(ContactOption::ask); }},
        {"Mail app", [](SelectorController& s) { s.chooseEmailOption(ContactOption::outlook); }},
        {"Card actions",
         [](SelectorController& s) {
           s.chooseCardMenuAction("Jordan Avery", SelectorSampleCard(), CardMenuActionIndex::first,
                                  UUID());
         }},
        {"Document type",
         [](SelectorController& s) {
           // The current type is also one of the four offered, the second.
           s.chooseDocumentType(AttachmentCategory{"CV"},
                                {{"Resume"}, {"CV"}, {"Cover letter"}, {"Reference"}});
         }},
    };
    for (const auto& [title, open] : sheets) {
      stack->addArrangedSubview(button(title, open));
    }
    view()->addSubview(stack);
    const auto& safe = view()->safeAreaLayoutGuide();
    // There is no bottom constraint: the height follows from the content. Eight buttons of 44
    // points and eight gaps of 10 make 432 points, plus the label. The trailing constant is
    // negative because it is added to the safe area's edge and has to move the stack inwards.
    NSLayoutConstraint::activate({
        stack->topAnchor().constraintEqualTo(safe->topAnchor(), 12),
        stack->leadingAnchor().constraintEqualTo(safe->leadingAnchor(), 20),
        stack->trailingAnchor().constraintEqualTo(safe->trailingAnchor(), -20),
    });
  }

  // Shown as the root's screen, whose view comes clear.
  void viewWillAppear(bool animated) override {
    UIViewController::viewWillAppear(animated);
    view()->setBackgroundColor(UIColor::systemBackground());
  }

  // Replaces the text set in viewDidLoad; the scene delegate calls it with the same text it
  // prints.
  void showChoice(const std::string& choice) { status_->setText("Chose: " + choice); }

  // Where the buttons are, once laid out in a window.
  void viewDidLayoutSubviews() override {
    UIViewController::viewDidLayoutSubviews();
    // Put off to a later turn of the main queue, so the positions are read after the running
    // layout pass has ended. The weak pointer lets the screen go away while the block waits.
    DispatchQueue::main().async([weak = std::weak_ptr<NSObject>(weak_from_this())] {
      const auto self = std::static_pointer_cast<SelectorSampleController>(weak.lock());
      UIWindow* window = self ? self->view()->window() : nullptr;
      // Covers both a screen that is gone and one that is not in a window, where there are no
      // window points to tell.
      if (!window) return;
      std::vector<std::string> lines = SampleDelegates::visibleTexts(*self->view(), *window);
      // Layout runs again for many reasons; a pass that moves no text and changes none prints
      // nothing. When anything differs, the whole list is printed again, not just the changed
      // lines.
      if (lines == self->reported_) return;
      self->reported_ = lines;
      for (const auto& line : lines) selectorSamplePrint("button " + line);
    });
  }

 private:
  std::shared_ptr<UIButton> button(const std::string& title,
                                   std::function<void(SelectorController&)> open) {
    auto button = std::make_shared<UIButton>(UIButton::ButtonType::system);
    button->setTitle(title, UIControl::State::normal());
    button->setTitleColor(UIColor::white(), UIControl::State::normal());
    button->setBackgroundColor(UIColor::systemBlue());
    button->layer().setCornerRadius(10);
    // Captures a copy of the weak pointer and not the controller, which owns the button through
    // its view and would otherwise be held in a cycle. A tap after the presenter is gone does
    // nothing.
    button->addAction(UIAction::make([selectors = selectors_, open = std::move(open)](UIAction&) {
                        if (auto s = selectors.lock()) open(*s);
                      }),
                      UIControl::Event::touchUpInside());
    button->heightAnchor().constraintEqualToConstant(44)->setActive(true);
    return button;
  }

  std::weak_ptr<SelectorController> selectors_;
  // Made with the controller and not in viewDidLoad, so showChoice has a label to write to even
  // before the view is loaded.
  std::shared_ptr<UILabel> status_ = std::make_shared<UILabel>();
  std::vector<std::string> reported_;
};

// The app's root view controller with the sample screen for every root
// state.
class SelectorSampleRootController : public RootViewController {
  UI_TYPE_NAME(SelectorSampleRootController)

 public:
  SelectorSampleRootController(const PreviewRoot& root,
                               std::shared_ptr<SelectorSampleController> screen)
      : RootViewController(root->createRootViewModel(), root), screen_(std::move(screen)) {}

 protected:
  // The same instance for each state, so the label and the list of reported texts outlive a change
  // of state.
  std::shared_ptr<UIViewController> makeScreen(const RootState&) override { return screen_; }

 private:
  std::shared_ptr<SelectorSampleController> screen_;
};

// Tells what the root view controller shows, and where a sheet's texts are
// once it has come to rest (its texts stand still over three polls, a tenth
// of a second apart).
class SelectorSampleReporter : public RootViewControllerDelegate {
 public:
  explicit SelectorSampleReporter(std::weak_ptr<RootViewController> controller)
      : controller_(std::move(controller)) {}

  void didSetView(const RootState&) override {}
  void didShowAlert(const AlertMessage&) override {}
  void didHideAlert() override {}
  void didShowToast(const ToastMessage&) override {}
  void didHideToast() override {}
  void didShowSelector(const SelectorMessage& selector) override {
    selectorSamplePrint("shown " + selector.title);
    // A sheet may replace another without a hide in between, so the last sheet's texts, count and
    // timer are all dropped first; otherwise two timers would poll and share one count.
    previous_.clear();
    stablePolls_ = 0;
    if (timer_) timer_->invalidate();
    timer_ = Timer::scheduledTimer(0.1, true, [this](Timer& timer) {
      auto controller = controller_.lock();
      const auto sheet = controller ? controller->selectorView() : nullptr;
      UIWindow* window = sheet ? sheet->view()->window() : nullptr;
      // The sheet or the root view controller is gone, or the sheet is not in a window: polling
      // ends without "settled".
      if (!window) {
        timer.invalidate();
        return;
      }
      std::vector<std::string> lines = SampleDelegates::visibleTexts(*sheet->view(), *window);
      // Three polls alike: a slide's frame and a poll may fall in one turn
      // in either order, so two alike are not yet the end.
      if (lines.empty() || lines != previous_) {
        // The first poll always lands here, since the list was cleared. A text that moves or
        // changes starts the count afresh, and an empty list never counts as rest.
        previous_ = std::move(lines);
        stablePolls_ = 0;
        return;
      }
      // The count is of repeats, not of polls: the poll at 0.1 s stores the texts, the one at 0.2
      // s makes it 1, the one at 0.3 s makes it 2 and prints. "settled" therefore comes about 0.3
      // s after "shown" at the earliest.
      if (++stablePolls_ < 2) return;
      for (const auto& line : lines) selectorSamplePrint("at " + line);
      selectorSamplePrint("settled");
      timer.invalidate();
    });
  }
  void didHideSelector() override {
    // A sheet hidden before it came to rest gets neither "at" lines nor "settled".
    if (timer_) timer_->invalidate();
    // The flag is set by the first hide and not by a show, so exactly one call stays silent,
    // whatever came before it.
    if (shown_) selectorSamplePrint("hidden");
    shown_ = true;
  }
  void didShowActionSheet(const ActionSheetOption&) override {}
  void didHideActionSheet() override {}

 private:
  std::weak_ptr<RootViewController> controller_;
  std::shared_ptr<Timer> timer_;
  std::vector<std::string> previous_;
  int stablePolls_ = 0;
  // The first "hidden" only tells that no sheet shows at the start.
  bool shown_ = false;
};

class SelectorSampleSceneDelegate : public UIResponder, public UIWindowSceneDelegate {
  UI_TYPE_NAME(SelectorSampleSceneDelegate)

 public:
  void willConnectTo(UIScene& scene, UISceneSession&, const UISceneConnectionOptions&) override {
    auto* windowScene = dynamic_cast<UIWindowScene*>(&scene);
    if (!windowScene) return;
    // Every call and mail app counts as installed; nothing is handed over.
    setSharedURLOpener(std::make_shared<RecordingURLOpener>());
    // Built after the opener is set, so code that looks for the shared opener while the root is
    // being built already finds the recording one.
    root_ = makePreviewRoot();
    auto selectors = root_->selectorController();
    screen_ = std::make_shared<SelectorSampleController>(selectors);
    auto controller = std::make_shared<SelectorSampleRootController>(root_, screen_);
    reporter_ = std::make_shared<SelectorSampleReporter>(controller);
    // Set before the window shows the controller, so the first state and sheet reports have a
    // listener.
    controller->setDelegate(reporter_);
    // Told in step with the choice, as it is made.
    follow(
        selectors->selectedOption.publisher(), *controller,
        [weak = std::weak_ptr<SelectorSampleController>(screen_)](
            SelectorSampleRootController&, const std::optional<SelectorChoice>& choice) {
          // An empty value is not a choice: nothing is printed and the label keeps the last one.
          if (!choice) return;
          // std::visit needs an overload for each alternative, so a new kind of choice fails to
          // compile until SelectorSampleChoiceText can print it.
          const std::string text = std::visit(SelectorSampleChoiceText{}, choice->value);
          selectorSamplePrint("chose " + text);
          if (auto screen = weak.lock()) screen->showChoice(text);
        },
        ImmediateScheduler::shared());

    auto window = std::make_shared<UIWindow>(*windowScene);
    window->setRootViewController(controller);
    setWindow(window);
    window->makeKeyAndVisible();
  }

  void sceneDidDisconnect(UIScene&) override { selectorSamplePrint("closed"); }

 private:
  PreviewRoot root_;
  std::shared_ptr<SelectorSampleController> screen_;
  std::shared_ptr<SelectorSampleReporter> reporter_;
};

class SelectorSampleAppDelegate : public UIResponder, public UIApplicationDelegate {
  UI_TYPE_NAME(SelectorSampleAppDelegate)

 public:
  UISceneConfiguration configurationForConnecting(UIApplication&, UISceneSession& session,
                                                  const UISceneConnectionOptions&) override {
    UISceneConfiguration configuration("Selector Test", session.role());
    // The scene delegate is given by name, which works only because registerClasses has registered
    // the class under that name.
    configuration.delegateClassName = NSStringFromClass<SelectorSampleSceneDelegate>();
    return configuration;
  }
  void applicationWillTerminate(UIApplication&) override { selectorSamplePrint("terminating"); }
};

}  // namespace

// Both classes have to be registered before the application starts, as they are found by name: the
// application delegate by the answer, the scene delegate by its configuration.
std::string registerClasses() {
  UIApplicationDelegateClasses::registerClass<SelectorSampleAppDelegate>();
  UISceneDelegateClasses::registerClass<SelectorSampleSceneDelegate>();
  return NSStringFromClass<SelectorSampleAppDelegate>();
}

}  // namespace SelectorSample
