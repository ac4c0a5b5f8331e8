#include "VellomarMobile/App/CalendarSample.h"

#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "Platform/DeclarativeUI/DeclarativeUI.h"
#include "Platform/DeclarativeUI/HostingView.h"
#include "Platform/Dispatch/RunLoop.h"
#include "Platform/Foundation/DateFormatter.h"
#include "Platform/UI/NSLayoutConstraint.h"
#include "Platform/UI/UIApplicationMain.h"
#include "Platform/UI/UILabel.h"
#include "Platform/UI/UIWindow.h"
#include "VellomarMobile/Application/RootViewController.h"
#include "VellomarMobile/Application/RootViewModel.h"
#include "VellomarMobile/Application/StateController.h"
#include "VellomarMobile/Configuration/DeclarativeColors.h"
#include "VellomarMobile/Configuration/DeclarativeFonts.h"
#include "VellomarMobile/Controllers/DateController.h"
#include "VellomarMobile/Controllers/Overlays/SelectorController.h"
#include "VellomarMobile/Controls/SwiftUI/Calendar/CalendarConfiguration.h"
#include "VellomarMobile/Controls/SwiftUI/Calendar/CalendarView.h"
#include "VellomarMobile/Foundation/DateHelpers.h"

namespace {

void calendarSamplePrint(const std::string& line) {
  std::cout << "calendar-test: " << line << std::endl;
}

// A date as the sample tells it, in the date service's calendar.
std::string calendarSampleText(Date date, const Calendar& calendar, const char* format) {
  auto formatter = std::make_shared<DateFormatter>();
  formatter->setCalendar(calendar);
  formatter->setTimeZone(calendar.timeZone());
  formatter->setDateFormat(format);
  return formatter->string(date);
}

// The date and time choices as the sample tells them; the others by kind.
struct CalendarSampleChoiceText {
  const Calendar& calendar;

  std::string operator()(const SelectorChoice::date& c) const {
    return c.value ? "date " + calendarSampleText(*c.value, calendar, "yyyy-MM-dd HH:mm")
                   : "date none";
  }
  std::string operator()(const SelectorChoice::startTime& c) const {
    return "startTime " + calendarSampleText(c.value, calendar, "HH:mm");
  }
  std::string operator()(const SelectorChoice::endTime& c) const {
    return "endTime " + calendarSampleText(c.value, calendar, "HH:mm");
  }
  template <class Other>
  std::string operator()(const Other&) const {
    return "other";
  }
};

// Every visible text under `view`: "X Y TEXT" with its middle in window
// points, in the order of the view tree.
void calendarSampleTexts(UIView& view, UIWindow& window, std::vector<std::string>& lines) {
  if (view.isHidden() || view.alpha() < 0.01) return;
  if (const auto* label = dynamic_cast<const UILabel*>(&view)) {
    const std::string text = label->text().value_or("");
    const CGRect bounds = label->bounds();
    const CGPoint centre = label->convertTo(CGPoint{bounds.midX(), bounds.midY()}, &window);
    if (!text.empty() && window.bounds().contains(centre)) {
      lines.push_back(std::to_string(std::lround(centre.x)) + " " +
                      std::to_string(std::lround(centre.y)) + " " + text);
    }
  }
  for (const auto& subview : view.subviews()) calendarSampleTexts(*subview, window, lines);
}

// A button of the sample's own, under the calendar card.
AnyView calendarSampleButton(const char* title, std::function<void()> action) {
  return Button(std::move(action), AnyView(Text::verbatim(title))
                                       .font(DeclarativeFonts::textTitle())
                                       .foregroundColor(Color::white())
                                       .padding(EdgeSet::vertical(), 10)
                                       .frame({.maxWidth = infinity})
                                       .background(DeclarativeColors::brandPrimary())
                                       .cornerRadius(10));
}

// The screen behind the sheets: the calendar card over the buttons that
// open the date and time sheets.
class CalendarSampleController : public UIViewController {
  UI_TYPE_NAME(CalendarSampleController)

 public:
  CalendarSampleController(std::shared_ptr<CalendarViewModel> calendar,
                           std::weak_ptr<SelectorController> selectors, Calendar dates)
      : calendar_(std::move(calendar)), selectors_(std::move(selectors)), dates_(dates) {}

  void viewDidLoad() override {
    UIViewController::viewDidLoad();
    const Calendar& cal = dates_;
    auto open = [selectors = selectors_](std::function<void(SelectorController&)> action) {
      return [selectors, action] {
        if (auto s = selectors.lock()) action(*s);
      };
    };
    const Date taskDate = *dateFromValues(cal, 2022, 4, 12, 14, 0);
    const Date start = *dateFromValues(cal, 2022, 4, 5, 9, 30);
    const Date end = *dateFromValues(cal, 2022, 4, 5, 10, 45);
    AnyView buttons =
        VStack({.spacing = 10},
               {HStack({.spacing = 10},
                       {calendarSampleButton("Task date", open([taskDate](SelectorController& s) {
                                               s.chooseDate(taskDate);
                                             })),
                        calendarSampleButton("No date", open([](SelectorController& s) {
                                               s.chooseDate(std::nullopt);
                                             }))}),
                HStack({.spacing = 10},
                       {calendarSampleButton("Start time", open([start](SelectorController& s) {
                                               s.chooseStartTime(start);
                                             })),
                        calendarSampleButton("End time", open([start, end](SelectorController& s) {
                                               s.chooseEndTime(end, start);
                                             }))})})
            .padding(EdgeSet::horizontal(), 20)
            .padding(EdgeSet::bottom(), 12);
    AnyView content = AnyView(VStack({.spacing = 0}, {AnyView(CalendarView(calendar_)), buttons}))
                          .environmentObject(CalendarConfiguration::task());
    auto host = std::make_shared<HostingView>(content);
    host->setTranslatesAutoresizingMaskIntoConstraints(false);
    view()->addSubview(host);
    const auto& safe = view()->safeAreaLayoutGuide();
    NSLayoutConstraint::activate({
        host->topAnchor().constraintEqualTo(safe->topAnchor()),
        host->leadingAnchor().constraintEqualTo(view()->leadingAnchor()),
        host->trailingAnchor().constraintEqualTo(view()->trailingAnchor()),
        host->bottomAnchor().constraintEqualTo(safe->bottomAnchor()),
    });
  }

  // Shown as the root's screen, whose view comes clear.
  void viewWillAppear(bool animated) override {
    UIViewController::viewWillAppear(animated);
    view()->setBackgroundColor(UIColor::systemBackground());
  }

 private:
  std::shared_ptr<CalendarViewModel> calendar_;
  std::weak_ptr<SelectorController> selectors_;
  Calendar dates_;
};

// The app's root view controller with the sample screen for every root
// state.
class CalendarSampleRootController : public RootViewController {
  UI_TYPE_NAME(CalendarSampleRootController)

 public:
  CalendarSampleRootController(const std::shared_ptr<StateController>& root,
                               std::shared_ptr<CalendarSampleController> screen)
      : RootViewController(root->createRootViewModel(), root), screen_(std::move(screen)) {}

 protected:
  std::shared_ptr<UIViewController> makeScreen(const RootState&) override { return screen_; }

 private:
  std::shared_ptr<CalendarSampleController> screen_;
};

// Tells when the sheet shows and goes, and where the texts of the window
// (of the sheet while one shows) are once they stand still.
class CalendarSampleReporter : public RootViewControllerDelegate {
 public:
  explicit CalendarSampleReporter(std::weak_ptr<RootViewController> controller)
      : controller_(std::move(controller)) {
    timer_ = Timer::scheduledTimer(0.1, true, [this](Timer&) { poll(); });
  }
  ~CalendarSampleReporter() override { timer_->invalidate(); }

  void didSetView(const RootState&) override {}
  void didShowAlert(const AlertMessage&) override {}
  void didHideAlert() override {}
  void didShowToast(const ToastMessage&) override {}
  void didHideToast() override {}
  void didShowSelector(const SelectorMessage& selector) override {
    calendarSamplePrint("shown " + selector.title);
  }
  void didHideSelector() override {
    if (shown_) calendarSamplePrint("hidden");
    shown_ = true;
  }
  void didShowActionSheet(const ActionSheetOption&) override {}
  void didHideActionSheet() override {}

 private:
  void poll() {
    auto controller = controller_.lock();
    UIWindow* window = controller ? controller->view()->window() : nullptr;
    if (!window) return;
    const auto& sheet = controller->selectorView();
    std::vector<std::string> lines;
    calendarSampleTexts(sheet ? *sheet->view() : *controller->view(), *window, lines);
    // Three polls alike: a slide's frame and a poll may fall in one turn.
    if (lines.empty() || lines != previous_) {
      previous_ = std::move(lines);
      stablePolls_ = 0;
      return;
    }
    if (++stablePolls_ != 2 || lines == told_) return;
    for (const auto& line : lines) calendarSamplePrint("at " + line);
    calendarSamplePrint("settled");
    told_ = lines;
  }

  std::weak_ptr<RootViewController> controller_;
  std::shared_ptr<Timer> timer_;
  std::vector<std::string> previous_;
  std::vector<std::string> told_;
  int stablePolls_ = 0;
  // The first "hidden" only tells that no sheet shows at the start.
  bool shown_ = false;
};

class CalendarSampleSceneDelegate : public UIResponder, public UIWindowSceneDelegate {
  UI_TYPE_NAME(CalendarSampleSceneDelegate)

 public:
  void willConnectTo(UIScene& scene, UISceneSession&, const UISceneConnectionOptions&) override {
    auto* windowScene = dynamic_cast<UIWindowScene*>(&scene);
    if (!windowScene) return;
    root_ = StateController::preview();
    auto dates = root_->dateController();
    dates->offsetTo(*dateFromValues(dates->calendar, 2022, 4, 5, 10, 0));
    const Calendar calendar = dates->calendar;
    auto selectors = root_->selectorController();
    calendar_ = root_->createCalendarViewModel(CalendarViewMode::event);
    calendar_->dateSelected = [] { calendarSamplePrint("date selected"); };
    calendar_->selectedDate.publisher()
        .sink([calendar](const std::optional<Date>& date) {
          if (date)
            calendarSamplePrint("selected " + calendarSampleText(*date, calendar, "yyyy-MM-dd"));
        })
        .store(subscriptions_);
    screen_ = std::make_shared<CalendarSampleController>(calendar_, selectors, calendar);
    auto controller = std::make_shared<CalendarSampleRootController>(root_, screen_);
    reporter_ = std::make_shared<CalendarSampleReporter>(controller);
    controller->setDelegate(reporter_);
    selectors->selectedOption.publisher()
        .sink([calendar](const std::optional<SelectorChoice>& choice) {
          if (choice)
            calendarSamplePrint("chose " +
                                std::visit(CalendarSampleChoiceText{calendar}, choice->value));
        })
        .store(subscriptions_);

    auto window = std::make_shared<UIWindow>(*windowScene);
    window->setRootViewController(controller);
    setWindow(window);
    window->makeKeyAndVisible();
  }

  void sceneDidDisconnect(UIScene&) override { calendarSamplePrint("closed"); }

 private:
  std::shared_ptr<StateController> root_;
  std::shared_ptr<CalendarViewModel> calendar_;
  std::shared_ptr<CalendarSampleController> screen_;
  std::shared_ptr<CalendarSampleReporter> reporter_;
  CancellableSet subscriptions_;
};

class CalendarSampleAppDelegate : public UIResponder, public UIApplicationDelegate {
  UI_TYPE_NAME(CalendarSampleAppDelegate)

 public:
  UISceneConfiguration configurationForConnecting(UIApplication&, UISceneSession& session,
                                                  const UISceneConnectionOptions&) override {
    UISceneConfiguration configuration("Calendar Test", session.role());
    configuration.delegateClassName = NSStringFromClass<CalendarSampleSceneDelegate>();
    return configuration;
  }
  void applicationWillTerminate(UIApplication&) override { calendarSamplePrint("terminating"); }
};

}  // namespace

namespace CalendarSample {

std::string registerClasses() {
  UIApplicationDelegateClasses::registerClass<CalendarSampleAppDelegate>();
  UISceneDelegateClasses::registerClass<CalendarSampleSceneDelegate>();
  return NSStringFromClass<CalendarSampleAppDelegate>();
}

}  // namespace CalendarSample
