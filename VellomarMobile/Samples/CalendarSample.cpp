/*
 * Puts the calendar card and the selector sheets on one screen and prints what is chosen, shown
 * and drawn. `makeCalendarSampleRoot` does the wiring in a fixed order: it sets the locale and
 * clock of the date service, copies its calendar, builds the screen and the root controller, and
 * then follows the published values. A button tap goes to the selector controller, and the
 * resulting choice comes back through `selectedOption` to be printed. One copied calendar serves
 * the screen and the printed dates, so both read times the same way.
 */
#include "VellomarMobile/Samples/CalendarSample.h"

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
#include "Platform/Foundation/Locale.h"
#include "Platform/UI/NSLayoutConstraint.h"
#include "Platform/UI/UIWindow.h"
#include "VellomarMobile/Application/Shell/PreviewRoots.h"
#include "VellomarMobile/Application/Shell/RootViewController.h"
#include "VellomarMobile/Application/Shell/RootViewModel.h"
#include "VellomarMobile/Configuration/DeclarativeColors.h"
#include "VellomarMobile/Configuration/DeclarativeFonts.h"
#include "VellomarMobile/Controllers/DateController.h"
#include "VellomarMobile/Controllers/Overlays/SelectorController.h"
#include "VellomarMobile/Controls/SwiftUI/Calendar/CalendarConfiguration.h"
#include "VellomarMobile/Controls/SwiftUI/Calendar/CalendarView.h"
#include "VellomarMobile/Controls/UIKit/Binding.h"
#include "VellomarMobile/Foundation/DateHelpers.h"
#include "VellomarMobile/Samples/SampleDelegates.h"

namespace CalendarSample {
namespace {

// std::endl flushes after each line, so a program reading the output through a pipe gets it as it
// happens.
void calendarSamplePrint(const std::string& line) {
  std::cout << "calendar-test: " << line << std::endl;
}

// A date as the sample tells it, in the date service's calendar.
std::string calendarSampleText(Date date, const Calendar& calendar, const char* format) {
  // The formatter takes both the calendar and its time zone, so that the text does not follow the
  // machine's settings. The task date of the first button reads "2022-04-12 14:00" with the format
  // "yyyy-MM-dd HH:mm".
  auto formatter = std::make_shared<DateFormatter>();
  formatter->setCalendar(calendar);
  formatter->setTimeZone(calendar.timeZone());
  formatter->setDateFormat(format);
  return formatter->string(date);
}

// The date and time choices as the sample tells them; the others by kind.
struct CalendarSampleChoiceText {
  // A reference, so the visitor must not outlive the calendar. It is made as a temporary for a
  // single std::visit over a calendar the following closure holds.
  const Calendar& calendar;

  // The date may be absent, which is a choice too: it is told as "date none".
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
  // std::visit needs an answer for every alternative, and this one takes those without an overload
  // of their own. The overloads above win for their exact types, as a plain function is preferred
  // to an equally good template.
  template <class Other>
  std::string operator()(const Other&) const {
    return "other";
  }
};

// A button of the sample's own, under the calendar card.
AnyView calendarSampleButton(const char* title, std::function<void()> action) {
  // The order of the modifiers matters: padding and the full-width frame come before the
  // background, so the colour and the rounded corners cover the whole button and not just its
  // text.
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
    // Turns an action on the selector controller into a button callback. The weak pointer is
    // locked at each tap, so a tap after the controller is gone does nothing. The callback copies
    // what it needs and can run long after this method has returned.
    auto open = [selectors = selectors_](std::function<void(SelectorController&)> action) {
      return [selectors, action] {
        if (auto s = selectors.lock()) action(*s);
      };
    };
    // `dateFromValues` gives an optional; it is dereferenced directly because these are fixed,
    // valid dates. The task date lies a week after the sample's clock, and the start and end
    // times, 09:30 and 10:45, fall on the clock's own day.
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
    // The configuration is placed in the environment around the whole stack, so that it reaches
    // the calendar card inside.
    AnyView content = AnyView(VStack({.spacing = 0}, {AnyView(CalendarView(calendar_)), buttons}))
                          .environmentObject(CalendarConfiguration::task());
    auto host = std::make_shared<HostingView>(content);
    // Left on, this setting would add constraints made from the frame, which would conflict with
    // those activated below.
    host->setTranslatesAutoresizingMaskIntoConstraints(false);
    // The host must be in the view tree before its constraints are activated, because they tie it
    // to the view above it.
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
  // Weak, so the screen does not keep the presenter of the sheets alive.
  std::weak_ptr<SelectorController> selectors_;
  Calendar dates_;
};

// The app's root view controller with the sample screen for every root
// state; it keeps what the sample is made of.
class CalendarSampleRootController : public RootViewController {
  UI_TYPE_NAME(CalendarSampleRootController)

 public:
  CalendarSampleRootController(const PreviewRoot& root,
                               std::shared_ptr<CalendarSampleController> screen)
      : RootViewController(root->createRootViewModel(), root),
        root_(root),
        screen_(std::move(screen)) {}

  // Keeps the reporter alive as long as the controller. The reporter points back weakly, so the
  // two do not form a cycle.
  std::shared_ptr<RootViewControllerDelegate> reporter;

 protected:
  // The same instance each time, so a change of root state does not rebuild the card or lose its
  // selected day.
  std::shared_ptr<UIViewController> makeScreen(const RootState&) override { return screen_; }

 private:
  PreviewRoot root_;
  std::shared_ptr<CalendarSampleController> screen_;
};

// Tells when the sheet shows and goes, and where the texts of the window
// (of the sheet while one shows) are once they stand still.
class CalendarSampleReporter : public RootViewControllerDelegate {
 public:
  explicit CalendarSampleReporter(std::weak_ptr<RootViewController> controller)
      : texts_(
            [controller = std::move(controller)]() -> UIView* {
              // Looked up anew at each call, because the view to read changes as a sheet comes and
              // goes. Once the controller is gone there is no view to read and the answer is null.
              auto root = controller.lock();
              if (!root) return nullptr;
              const auto& sheet = root->selectorView();
              return sheet ? sheet->view().get() : root->view().get();
            },
            calendarSamplePrint) {}

  void didSetView(const RootState&) override {}
  void didShowAlert(const AlertMessage&) override {}
  void didHideAlert() override {}
  void didShowToast(const ToastMessage&) override {}
  void didHideToast() override {}
  void didShowSelector(const SelectorMessage& selector) override {
    calendarSamplePrint("shown " + selector.title);
  }
  void didHideSelector() override {
    // The flag is raised by the first hide, not by a show. The calls hide, show, hide thus print
    // "shown TITLE" and then "hidden".
    if (shown_) calendarSamplePrint("hidden");
    shown_ = true;
  }
  void didShowActionSheet(const ActionSheetOption&) override {}
  void didHideActionSheet() override {}

 private:
  SampleDelegates::SettledTextsReporter texts_;
  // The first "hidden" only tells that no sheet shows at the start.
  bool shown_ = false;
};

// The sample's root: the design-time composition root on its fixed clock,
// the card's calendar and the screen, with the reports wired.
std::shared_ptr<UIViewController> makeCalendarSampleRoot() {
  auto root = makePreviewRoot();
  auto dates = root->dateController();
  dates->calendar.setLocale(Locale("en_GB"));  // Monday first, whatever the machine's
  // Set before the view models are made, so that whatever they read from the clock while being
  // built is already the sample's time.
  dates->offsetTo(*dateFromValues(dates->calendar, 2022, 4, 5, 10, 0));
  // Copied by value once the locale is set; a later change to the service's calendar would not
  // reach the screen or the printed texts.
  const Calendar calendar = dates->calendar;
  auto selectors = root->selectorController();
  auto cardCalendar = root->createCalendarViewModel(CalendarViewMode::event);
  cardCalendar->dateSelected = [] { calendarSamplePrint("date selected"); };
  auto screen = std::make_shared<CalendarSampleController>(cardCalendar, selectors, calendar);
  auto controller = std::make_shared<CalendarSampleRootController>(root, screen);
  auto reporter = std::make_shared<CalendarSampleReporter>(controller);
  controller->setDelegate(reporter);
  controller->reporter = reporter;
  // Told in step with the choices, as they are made.
  follow(
      cardCalendar->selectedDate.publisher(), *controller,
      [calendar](CalendarSampleRootController&, const std::optional<Date>& date) {
        if (!date) return;
        calendarSamplePrint("selected " + calendarSampleText(*date, calendar, "yyyy-MM-dd"));
      },
      ImmediateScheduler::shared());
  follow(
      selectors->selectedOption.publisher(), *controller,
      [calendar](CalendarSampleRootController&, const std::optional<SelectorChoice>& choice) {
        // An absent choice prints nothing. This differs from "date none", which is a choice that
        // holds no date.
        if (!choice) return;
        calendarSamplePrint("chose " +
                            std::visit(CalendarSampleChoiceText{calendar}, choice->value));
      },
      ImmediateScheduler::shared());
  return controller;
}

}  // namespace

std::string registerClasses() {
  // The factory ignores the report callback it is given, as the sample prints through
  // `calendarSamplePrint`.
  return SampleDelegates::registerSample(
      "calendar-test", [](const SampleDelegates::Report&) { return makeCalendarSampleRoot(); });
}

}  // namespace CalendarSample
