/*
 * Shows a day's interviews with two buttons that open a candidate picker and an assignee picker,
 * all fed from fixed data. makeRootViewController builds a preview root, gives it an API
 * controller that answers from that data, and only then makes the screen, whose constructor
 * already asks the root for its page model. Selecting a row pushes a detail, and the pickers hand
 * their choice back through delegate methods. The navigation delegate, the screen and the open
 * sheet share one poller and restart it after a change. The poller then waits until the visible
 * texts stand still and reports where they are.
 */
#include "VellomarMobile/Samples/InterviewsSample.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Dispatch/DispatchQueue.h"
#include "Platform/Dispatch/RunLoop.h"
#include "Platform/Foundation/String.h"
#include "Platform/Foundation/URLOpener.h"
#include "Platform/Reactive/PublisherTransforming.h"
#include "Platform/UI/UIApplication.h"
#include "Platform/UI/UIButton.h"
#include "Platform/UI/UILabel.h"
#include "Platform/UI/UINavigationController.h"
#include "Platform/UI/UISearchBar.h"
#include "Platform/UI/UIStackView.h"
#include "Platform/UI/UIWindow.h"
#include "VellomarMobile/Application/Shell/PreviewRoots.h"
#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Fonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controllers/API/APIController.h"
#include "VellomarMobile/Controllers/DateController.h"
#include "VellomarMobile/Controls/UIKit/Binding.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/FluentButton.h"
#include "VellomarMobile/Controls/UIKit/FluentLabel.h"
#include "VellomarMobile/Controls/UIKit/FluentStackView.h"
#include "VellomarMobile/Controls/UIKit/FluentTextInput.h"
#include "VellomarMobile/Controls/UIKit/UIViewLayout.h"
#include "VellomarMobile/Controls/UIKit/ViewController.h"
#include "VellomarMobile/Foundation/Formattable.h"
#include "VellomarMobile/Models/Lookup/CandidatesByName.h"
#include "VellomarMobile/Samples/SampleDelegates.h"
#include "VellomarMobile/Screens/Home/Interviews/InterviewDetailViewController.h"
#include "VellomarMobile/Screens/Home/Interviews/InterviewsListPageViewController.h"
#include "VellomarMobile/Screens/Home/Pickers/TaskPickerViewControllers.h"

namespace InterviewsSample {
namespace {

using Report = InterviewsSample::Report;

// MARK: Sample data

UserItem interviewsSampleUser(std::int64_t id, const std::string& first, const std::string& last,
                              const std::string& role, const std::string& city) {
  return {.id = id,
          .firstName = first,
          .lastName = last,
          .role = role,
          .city = city,
          .country = "United Kingdom"};
}

// User 1 is also the signed-in user and the assignee chosen at the start, so a change to that
// entry must be repeated in makeRootViewController and in the screen's constructor.
std::vector<UserItem> interviewsSampleUsers() {
  return {interviewsSampleUser(1, "Ava", "Stone", "Recruiter", "Leeds"),
          interviewsSampleUser(2, "Noah", "Baker", "Account Manager", "York"),
          interviewsSampleUser(3, "Mia", "Clarke", "Recruiter", "Leeds"),
          interviewsSampleUser(4, "Liam", "Patel", "Team Lead", "Bradford"),
          interviewsSampleUser(5, "Isla", "Hughes", "Sourcer", "Harrogate"),
          interviewsSampleUser(6, "Omar", "Farah", "Recruiter", "Wakefield")};
}

std::vector<CandidateItem> interviewsSampleCandidates() {
  const auto candidate = [](std::int64_t id, const std::string& first, const std::string& last,
                            const std::string& role, const std::string& employer,
                            const std::string& city) {
    return CandidateItem{.id = id,
                         .firstName = first,
                         .lastName = last,
                         .role = role,
                         .employerName = employer,
                         .candidateStatus = Status{"Available", true},
                         .address = Address{.city = city, .country = "United Kingdom"}};
  };
  // Three of the four surnames contain "smith", so a search for it finds 101, 102 and 103 and
  // leaves out 104. The ids and names are used again for the candidates of the interviews and
  // should stay in step with them.
  return {candidate(101, "Jane", "Smith", "Staff Nurse", "City Hospital", "Leeds"),
          candidate(102, "Tom", "Smithers", "Care Assistant", "Oak House", "York"),
          candidate(103, "Priya", "Smith", "Midwife", "St Mary's", "Bradford"),
          candidate(104, "Leo", "Grant", "Paramedic", "Ambulance Service", "Hull")};
}

Interviewer interviewsSampleInterviewer(const std::string& first, const std::string& last,
                                        const std::string& role, bool contact) {
  // A contact has no userId and gets a filled `contact` with a company. Anyone else has a userId
  // and leaves `contact` empty.
  Interviewer person{.userId = contact ? std::nullopt : std::optional<std::int64_t>(2),
                     .contactId = 300,
                     .firstName = first,
                     .lastName = last,
                     .role = role};
  if (contact) {
    person.contact = InterviewContact{
        .id = 300, .firstName = first, .lastName = last, .companyName = "Bay Clinic"};
  }
  return person;
}

// Four interviews of the day: two with a company, one without, one online.
std::vector<InterviewItem> interviewsSampleInterviews(Date day) {
  // Counts hours from `day`, fractions included: 11.5 is 41400 seconds, which is half past eleven
  // when `day` is a midnight.
  const auto at = [day](double hours) { return Date::fromTimeInterval(hours * 3600, day); };
  const auto candidate = [](std::int64_t id, const std::string& first, const std::string& last,
                            const std::string& role) {
    return InterviewCandidate{.id = id,
                              .firstName = first,
                              .lastName = last,
                              .role = role,
                              .city = "Leeds",
                              .state = "West Yorkshire",
                              .country = "England",
                              .employerName = "City Hospital",
                              .candidateStatus = Status{"Available", true}};
  };
  const auto company = [](const std::string& name, const std::string& city) {
    return InterviewCompany{.id = 30, .name = name, .city = city, .country = "United Kingdom"};
  };
  // The four differ in what they leave out. The first has a job and four interviewers, the second
  // has a link as its location, the third has no company and the fourth has no interviewers, so
  // the list and the detail meet each of these cases.
  return {{.id = 1,
           .interviewType = VellomarAPI::InterviewTypeEnum::internal,
           .jobTitle = "Registered Nurse",
           .location = "12 Park Row, Leeds",
           .candidate = candidate(101, "Jane", "Smith", "Staff Nurse"),
           .company = company("Bay Clinic", "Leeds"),
           .job = InterviewJob{.id = 70, .title = "Registered Nurse"},
           .startAt = at(9),
           .endAt = at(10),
           .interviewers = {interviewsSampleInterviewer("Grace", "Hill", "Head of Nursing", true),
                            interviewsSampleInterviewer("Noah", "Baker", "Account Manager", false),
                            interviewsSampleInterviewer("Sara", "Khan", "Ward Manager", true),
                            interviewsSampleInterviewer("Ian", "Reed", "HR Partner", true)}},
          {.id = 2,
           .interviewType = VellomarAPI::InterviewTypeEnum::external,
           .jobTitle = "Care Assistant",
           .location = "https://zoom.us/j/5550100",
           .candidate = candidate(102, "Tom", "Smithers", "Care Assistant"),
           .company = company("Oak House", "York"),
           .startAt = at(11),
           .endAt = at(11.5),
           .interviewers = {interviewsSampleInterviewer("Grace", "Hill", "Head of Nursing", true)}},
          {.id = 3,
           .interviewType = VellomarAPI::InterviewTypeEnum::internal,
           .jobTitle = "Midwife",
           .location = "Office, 2nd floor",
           .candidate = candidate(103, "Priya", "Smith", "Midwife"),
           .startAt = at(14),
           .endAt = at(15),
           .interviewers = {interviewsSampleInterviewer("Mia", "Clarke", "Recruiter", false),
                            interviewsSampleInterviewer("Omar", "Farah", "Recruiter", false)}},
          {.id = 4,
           .interviewType = VellomarAPI::InterviewTypeEnum::external,
           .jobTitle = "Paramedic",
           .location = "Ambulance Station, Hull",
           .candidate = candidate(104, "Leo", "Grant", "Paramedic"),
           .company = company("Ambulance Service", "Hull"),
           .startAt = at(16),
           .endAt = at(17)}};
}

// The facade of the sample: the candidate look-up, the users and the day's
// interviews answer from the data above.
class InterviewsSampleAPI : public APIController {
 public:
  using APIController::APIController;

  // Looks for `name` anywhere in the full name, with both sides in lower case. An empty name is
  // found in every string and so gives all four candidates. The limit is only echoed in the page
  // and cuts nothing off, and the unnamed arguments are ignored.
  AnyPublisher<CandidatesByName, NetworkError> tasksCandidatesByNamePublisher(
      const std::string& name, int, int limit, bool) override {
    CandidatesByName page{.limit = limit};
    for (const auto& candidate : interviewsSampleCandidates()) {
      if (lowercased(Formattable::fullName(candidate)).find(lowercased(name)) !=
          std::string::npos) {
        page.items.push_back(candidate);
      }
    }
    page.total = static_cast<std::int64_t>(page.items.size());
    // Just delivers its one value to each subscriber and finishes. setFailureType only makes the
    // type fit the signature, so this look-up cannot fail.
    return Just(page).setFailureType<NetworkError>();
  }
  AnyPublisher<UserList, NetworkError> usersPublisher(int, int limit, bool) override {
    auto users = interviewsSampleUsers();
    // Counted before the list is moved into the page. The items are initialised ahead of the total
    // there, so a size read at that point would come from a moved-from vector.
    const auto total = static_cast<std::int64_t>(users.size());
    return Just(UserList{.items = std::move(users), .limit = limit, .total = total})
        .setFailureType<NetworkError>();
  }
  // The end of the range is ignored and the interviews are laid out from `start`, so whatever
  // range is asked for has four interviews on its first day.
  AnyPublisher<InterviewsByDateRange, NetworkError> interviewsPublisher(Date start, Date,
                                                                        int offset,
                                                                        int limit) override {
    auto all = interviewsSampleInterviews(start);
    InterviewsByDateRange page{
        .offset = offset, .limit = limit, .total = static_cast<std::int64_t>(all.size())};
    // Offset 2 with limit 1 gives the third interview alone, with a total of 4. An offset at or
    // past the end gives an empty page that still carries the total.
    for (std::size_t i = static_cast<std::size_t>(offset);
         i < all.size() && i < static_cast<std::size_t>(offset + limit); ++i) {
      page.items.push_back(all[i]);
    }
    return Just(page).setFailureType<NetworkError>();
  }
};

// Tells the URLs handed over instead of opening them.
class InterviewsSampleOpener : public URLOpener {
 public:
  explicit InterviewsSampleOpener(Report report) : report_(std::move(report)) {}
  // Says yes to every URL, so code that asks before opening goes on to `open` and the URL gets
  // told.
  bool canOpenURL(const URL&) override { return true; }
  void open(const URL& url, Completion completion) override {
    report_("opened " + url.absoluteString());
    // The completion runs later on the main queue and not inside `open`, so the caller has
    // returned by then. It may be empty, and it hears success although nothing was opened.
    if (completion) DispatchQueue::main().async([completion] { completion(true); });
  }

 private:
  Report report_;
};

// MARK: Where things are

// Every visible text, check control and search field under `view`: "X Y
// TEXT" with its middle in window points.
void interviewsSamplePlaces(UIView& view, UIWindow& window, std::vector<std::string>& lines) {
  // Leaves out the whole branch: whatever lies inside a hidden or almost transparent view cannot
  // be seen either.
  if (view.isHidden() || view.alpha() < 0.01) return;
  std::string name;
  if (const auto* label = dynamic_cast<const UILabel*>(&view)) name = label->text().value_or("");
  // Comes after the label test and overrides it, so a check control is listed as "check" whatever
  // text it has.
  if (dynamic_cast<const CheckButton*>(&view) || dynamic_cast<const RadioButton*>(&view)) {
    name = "check";
  }
  if (dynamic_cast<const UISearchBar*>(&view)) name = "search";
  if (!name.empty()) {
    const CGRect bounds = view.bounds();
    // The middle is worked out in the view's own coordinates and then converted, so scrolling and
    // nesting are accounted for.
    const CGPoint centre = view.convertTo(CGPoint{bounds.midX(), bounds.midY()}, &window);
    // A view whose middle lies outside the window, such as a row scrolled away, is not listed. Its
    // subviews are still walked, because one of them may be inside.
    if (window.bounds().contains(centre)) {
      // Rounded to whole points, so tiny shifts between two polls do not count as movement. A
      // label "Midwife" centred at 120.4, 64 gives "120 64 Midwife".
      lines.push_back(std::to_string(std::lround(centre.x)) + " " +
                      std::to_string(std::lround(centre.y)) + " " + name);
    }
  }
  // A search bar counts as one place. Going on into its subviews would add the labels it is built
  // from.
  if (dynamic_cast<const UISearchBar*>(&view)) return;
  // Parents come before children and siblings in subview order, so an unchanged screen gives the
  // same list each time and the poller can compare two lists directly.
  for (const auto& subview : view.subviews()) interviewsSamplePlaces(*subview, window, lines);
}

// Polls the window after a change until its places stand still over three
// polls a tenth of a second apart (or for three seconds at the most), then
// tells them.
class InterviewsSamplePoller {
 public:
  // The navigation controller owns this poller, so it is held weakly here. A shared pointer would
  // close a cycle and keep both alive.
  InterviewsSamplePoller(std::weak_ptr<UIViewController> root, Report report)
      : root_(std::move(root)), report_(std::move(report)) {}

  // Starts from nothing each time and replaces a running timer. Several changes in quick
  // succession therefore end in one report, made after the last of them.
  void start() {
    previous_.clear();
    stablePolls_ = 0;
    polls_ = 0;
    if (timer_) timer_->invalidate();
    timer_ = Timer::scheduledTimer(0.1, true, [this](Timer& timer) {
      auto root = root_.lock();
      UIWindow* window = root ? root->view()->window() : nullptr;
      // Without a window the tick is not counted, so the three seconds begin only once the screen
      // is in one. The timer keeps running meanwhile.
      if (!window) return;
      std::vector<std::string> lines;
      // Follows the presented controllers up to the last one, and in a navigation controller goes
      // on to its top screen. While a sheet is up only the sheet's texts are told, not those
      // behind it.
      UIViewController* top = root.get();
      while (top->presentedViewController()) top = top->presentedViewController();
      if (auto* navigation = dynamic_cast<UINavigationController*>(top)) {
        if (navigation->topViewController()) top = navigation->topViewController();
      }
      interviewsSamplePlaces(*top->view(), *window, lines);
      // Three polls alike, or three seconds (a place may flip between two
      // whole points while the layout rounds it).
      const bool timeUp = ++polls_ >= 30;
      // The first poll differs from the empty `previous_` and is stored. The second matches and
      // brings `stablePolls_` to 1, the third brings it to 2 and is told, about 0.3 seconds after
      // the start. An empty list does not count as settled, so a blank screen waits for the time
      // limit and then tells "settled" alone.
      if (!timeUp && (lines.empty() || lines != previous_)) {
        previous_ = std::move(lines);
        stablePolls_ = 0;
        return;
      }
      if (!timeUp && ++stablePolls_ < 2) return;
      for (const auto& line : lines) report_("at " + line);
      report_("settled");
      // The timer repeats, so without this the same places would be told again at every tick. The
      // next start() makes a new timer.
      timer.invalidate();
    });
  }

 private:
  std::weak_ptr<UIViewController> root_;
  Report report_;
  std::shared_ptr<Timer> timer_;
  std::vector<std::string> previous_;
  int stablePolls_ = 0;
  int polls_ = 0;
};

// Joins with commas and no spaces, so 101 and 103 give "101,103". An empty list gives "none",
// which keeps the reported line from ending after its first word.
std::string interviewsSampleIds(const std::vector<std::int64_t>& ids) {
  std::string text;
  for (auto id : ids) text += (text.empty() ? "" : ",") + std::to_string(id);
  return text.empty() ? "none" : text;
}

// MARK: The screen

class InterviewsSampleController : public ViewController,
                                   public TaskRecordsSelectorViewControllerDelegate,
                                   public AddAssigneesViewControllerDelegate {
  UI_TYPE_NAME(InterviewsSampleController)

 public:
  InterviewsSampleController(PreviewRoot root, Report report)
      : root_(std::move(root)), report_(std::move(report)) {
    setTitle("Interviews");
    // The page model is made here and not in viewDidLoad, so the root must have its API controller
    // before this constructor runs.
    page_ = root_->createInterviewsListPageViewModel(2, root_->dateController()->today());
    pageController_ = makeViewController<InterviewsListPageViewController>(page_);
    assignees_ = {TaskAssignee{.id = 1, .firstName = "Ava", .lastName = "Stone"}};
  }

  // Set from outside after construction, because the poller needs the navigation controller and
  // that is built around this screen. It may still be empty, hence the checks before each use.
  std::shared_ptr<InterviewsSamplePoller> poller;

  UIStatusBarStyle statusBarStyle() const override { return UIStatusBarStyle::lightContent; }

  void viewDidLoad() override {
    ViewController::viewDidLoad();
    view()->setBackgroundColor(Colors::backgroundLists());
    // Kept as a member because showChoice rewrites it. It does not exist before viewDidLoad, so
    // showChoice must not be called earlier.
    status_ = fluent(std::make_shared<UILabel>())
                  .withFont(Fonts::cardSubtitle())
                  .withTextColor(Colors::textSecondary())
                  .withText("Chose: nothing");
    auto buttons =
        fluent(std::make_shared<UIStackView>())
            .withAxis(NSLayoutConstraint::Axis::horizontal)
            .withDistribution(UIStackView::Distribution::fillEqually)
            .withSpacing(Sizes::spacingS)
            .withArrangedSubviews({button("Candidates", &InterviewsSampleController::openRecords),
                                   button("Assignees", &InterviewsSampleController::openAssignees)})
            .get();
    auto header = fluent(std::make_shared<UIStackView>())
                      .withAxis(NSLayoutConstraint::Axis::vertical)
                      .withSpacing(Sizes::spacingXS)
                      .withLayoutMarginsRelativeArrangement(true)
                      .withDirectionalLayoutMargins(
                          {Sizes::spacingS, Sizes::spacingM, Sizes::spacingXS, Sizes::spacingM})
                      .withArrangedSubviews({buttons, status_})
                      .get();
    // UIKit's order for a child controller: addChild first, then its view goes into the hierarchy,
    // and didMove once that is done. Otherwise the child can miss its appearance calls.
    addChild(pageController_);
    const auto& list = pageController_->view();
    addConstrainedSubviews(*view(), {header, list});
    const auto& safe = view()->safeAreaLayoutGuide();
    // The header starts below the safe area's top so that the bar does not cover it. The list is
    // tied to the bottom of the view itself and so runs on to the screen's edge.
    NSLayoutConstraint::activate({
        header->topAnchor().constraintEqualTo(safe->topAnchor()),
        header->leadingAnchor().constraintEqualTo(view()->leadingAnchor()),
        header->trailingAnchor().constraintEqualTo(view()->trailingAnchor()),
        list->topAnchor().constraintEqualTo(header->bottomAnchor()),
        list->leadingAnchor().constraintEqualTo(view()->leadingAnchor()),
        list->trailingAnchor().constraintEqualTo(view()->trailingAnchor()),
        list->bottomAnchor().constraintEqualTo(view()->bottomAnchor()),
    });
    pageController_->didMove(this);
    // The value the page starts with is dropped, so no handler runs for it. After that a selected
    // item pushes its detail and an empty selection may pop it.
    follow(
        page_->selectedItem.publisher().dropFirst(), *this,
        [](InterviewsSampleController& self, const DetailPageSelectedItem& selected) {
          auto* navigation = self.navigationController();
          // The detail's back button: the page hears the dismissal.
          if (!selected.isSelected()) {
            // Pops only for a manual dismissal and only while something lies above this screen. If
            // the detail is already gone there is nothing left to pop.
            if (navigation && selected.dismissMode == DismissMode::manual &&
                navigation->topViewController() != &self) {
              navigation->popViewController(true);
            }
            return;
          }
          // An item of another kind makes the cast give null and is ignored.
          auto row = std::dynamic_pointer_cast<InterviewsItemViewModel>(selected.item);
          if (!row) return;
          // The detail's model is made by the page, which links the two: the page hears when the
          // detail is dismissed.
          auto detail = makeViewController<InterviewDetailViewController>(
              self.page_->createInterviewDetailViewModel(row));
          // Set before the push, because the navigation delegate reads the title for its "showing"
          // line once the detail is on screen.
          detail->setTitle(row->candidateFullName.get());
          if (navigation) navigation->pushViewController(detail, true);
        },
        nextTurn());
    // Silent while a search is under way, so "loaded" comes only for a state in which it has
    // ended, with the count that state gives.
    follow(
        page_->searchState.publisher().dropFirst(), *this,
        [](InterviewsSampleController& self, const InterviewsSearchState& state) {
          if (!state.isSearching()) self.report_("loaded " + std::to_string(state.count()));
        },
        nextTurn());
  }

  // Also runs when the detail is popped and the list is back. The navigation delegate starts the
  // poller for the same change, but a second start only begins the count again.
  void viewDidAppear(bool animated) override {
    ViewController::viewDidAppear(animated);
    if (poller) poller->start();
  }

  // openRecords asks for associated records only, so a primary record has nothing to update here.
  void updateSelectedTaskPrimaryRecord(const std::optional<TaskPrimaryRecord>&) override {}
  // The list replaces the earlier choice and is not added to it. It is kept because openRecords
  // passes it to the next picker, which then opens with these records chosen. Ends in a new poll,
  // since the text under the buttons has changed.
  void updateSelectedTaskRecordItems(const std::vector<AnyTaskRecord>& records,
                                     TaskRecordType) override {
    records_ = records;
    std::vector<std::int64_t> ids;
    for (const auto& record : records) ids.push_back(record.id());
    report_("records " + interviewsSampleIds(ids));
    showChoice();
    if (poller) poller->start();
  }
  // Works like the candidates' method above. An empty list is a valid answer, told as "assignees
  // none".
  void updateSelectedAssignees(const std::vector<TaskAssignee>& assignees) override {
    assignees_ = assignees;
    std::vector<std::int64_t> ids;
    for (const auto& assignee : assignees) ids.push_back(assignee.id);
    report_("assignees " + interviewsSampleIds(ids));
    showChoice();
    if (poller) poller->start();
  }

 private:
  std::shared_ptr<UIButton> button(const std::string& title,
                                   void (InterviewsSampleController::*open)()) {
    // The controller owns its view, the view the button and the button this action, so a shared
    // pointer would close a cycle. Relies on the controller being owned by a shared_ptr already,
    // which holds in viewDidLoad but not in the constructor.
    std::weak_ptr<NSObject> weak = weak_from_this();
    return fluent(std::make_shared<UIButton>(UIButton::ButtonType::custom))
        .withTitle(title, UIControl::State::normal())
        .withTitleColor(Colors::textInverse(), UIControl::State::normal())
        .withTitleFont(Fonts::textTitle())
        .withBackgroundColor(Colors::brandPrimary())
        .withCornerRadius(Sizes::radiusM)
        .withHeightConstraint(44)
        .withAction([weak, open](UIControl*) {
          // After the controller is gone the lock gives null and the tap does nothing.
          if (auto self = std::static_pointer_cast<InterviewsSampleController>(weak.lock())) {
            ((*self).*open)();
          }
        });
  }

  // Candidates are counted and assignees listed by first name: two candidates with Ava and Noah
  // read "Chose: 2 candidates, Ava, Noah". With neither it reads "Chose: 0 candidates, no
  // assignees".
  void showChoice() {
    std::string text = "Chose: " + std::to_string(records_.size()) + " candidates, ";
    std::vector<std::string> names;
    for (const auto& assignee : assignees_) names.push_back(assignee.firstName);
    std::string joined;
    for (const auto& name : names) joined += (joined.empty() ? "" : ", ") + name;
    status_->setText(text + (joined.empty() ? "no assignees" : joined));
  }

  // Presents from the navigation controller when there is one, so the sheet covers the bar as well
  // and the poller, which starts at that controller, finds it. overCurrentContext leaves the
  // screen below in place. Without an animation the sheet's places can be read at once.
  void present(const std::shared_ptr<UIViewController>& sheet) {
    sheet->setModalPresentationStyle(UIModalPresentationStyle::overCurrentContext);
    UIViewController* host =
        navigationController() ? static_cast<UIViewController*>(navigationController()) : this;
    host->present(sheet, false);
    if (poller) poller->start();
  }

  // Looks again once the sheet's rows or chips change.
  template <class Value>
  void pollOnChange(Published<Value>& property) {
    // The value itself is not used, only the fact that it changed. The current value is dropped
    // because present() starts a poll anyway. The poller is captured weakly, so a subscription
    // does not prolong its life.
    property.publisher()
        .dropFirst()
        .sink([weak = std::weak_ptr<InterviewsSamplePoller>(poller)](const Value&) {
          if (auto poll = weak.lock()) poll->start();
        })
        .store(sheetSubscriptions_);
  }

  void openRecords() {
    // The records chosen last time go in as the starting selection.
    auto model = root_->createTaskRecordsSelectorViewModel(
        std::nullopt, records_, SelectRecordType::associated, TaskRecordType::candidate);
    // Ends the subscriptions to the previous sheet's model. They are kept after a sheet closes, so
    // without this each opening would add to them.
    sheetSubscriptions_.clear();
    pollOnChange(model->selectableItems);
    pollOnChange(model->listAvatarSelectedViewModel);
    auto sheet = makeViewController<TaskRecordsSelectorViewController>(model);
    // Set before the sheet is presented, so the choice has a receiver from the start.
    // shared_from_this returns a base type, hence the cast.
    sheet->delegate = std::static_pointer_cast<InterviewsSampleController>(shared_from_this());
    present(sheet);
  }

  void openAssignees() {
    // On the first opening this holds Ava alone, set in the constructor. Later it holds what
    // updateSelectedAssignees stored.
    auto model = root_->createAddAssigneesViewModel(assignees_);
    sheetSubscriptions_.clear();
    pollOnChange(model->searchSelectableItems);
    pollOnChange(model->listAvatarSelectedViewModel);
    auto sheet = makeViewController<AddAssigneesViewController>(model);
    sheet->delegate = std::static_pointer_cast<InterviewsSampleController>(shared_from_this());
    present(sheet);
  }

  PreviewRoot root_;
  Report report_;
  std::shared_ptr<InterviewsListPageViewModel> page_;
  std::shared_ptr<InterviewsListPageViewController> pageController_;
  std::shared_ptr<UILabel> status_;
  std::vector<AnyTaskRecord> records_;
  std::vector<TaskAssignee> assignees_;
  // Shared by both pickers, which are not open at the same time, so each may clear it when it
  // opens.
  CancellableSet sheetSubscriptions_;
};

// Tells which screen the navigation controller has come to rest on, for a push as well as for the
// way back. It uses the poller without a check, so it must be built with one.
class InterviewsSampleNavigationDelegate : public UINavigationControllerDelegate {
 public:
  InterviewsSampleNavigationDelegate(Report report, std::shared_ptr<InterviewsSamplePoller> poller)
      : report_(std::move(report)), poller_(std::move(poller)) {}
  void didShow(UINavigationController&, UIViewController& controller, bool) override {
    // A controller without a title gives "showing " with nothing after it.
    report_("showing " + controller.title().value_or(""));
    poller_->start();
  }

 private:
  Report report_;
  std::shared_ptr<InterviewsSamplePoller> poller_;
};

class InterviewsSampleNavigation : public NavigationController {
  UI_TYPE_NAME(InterviewsSampleNavigation)

 public:
  using NavigationController::NavigationController;
  // These three members hold what the sample needs for as long as its root controller lives.
  // UIKit's navigation controllers do not keep their delegate alive, so the delegate needs an
  // owner here.
  PreviewRoot root;
  std::shared_ptr<InterviewsSamplePoller> poller;
  std::shared_ptr<InterviewsSampleNavigationDelegate> navigationDelegate;
};

}  // namespace

std::shared_ptr<UIViewController> makeRootViewController(Report report) {
  auto root = makePreviewRoot();
  // The root is to hold this API controller, so the controller gets an unowned reference back. An
  // owning one would close a cycle.
  auto api = std::make_shared<InterviewsSampleAPI>(root->unowned());
  CurrentUser me;
  me.user.id = 1;
  me.user.firstName = "Ava";
  me.user.lastName = "Stone";
  // The user is filled in before the root gets the API controller, so nothing made from the root
  // finds it without a signed-in user.
  api->currentUser = me;
  root->setAPIController(api);
  // Replaces the opener for the whole application, so links opened through it, such as an online
  // interview's, end up as "opened" lines.
  UIApplication::shared()->setURLOpener(std::make_shared<InterviewsSampleOpener>(report));
  auto screen = std::make_shared<InterviewsSampleController>(root, report);
  // The order from here on is fixed: the navigation controller is built around the screen, the
  // poller needs the navigation controller, and the screen and the delegate need the poller. All
  // of it is in place before the function returns, so before the screen can appear.
  auto navigation = std::make_shared<InterviewsSampleNavigation>(screen);
  navigation->root = root;
  navigation->poller = std::make_shared<InterviewsSamplePoller>(navigation, report);
  screen->poller = navigation->poller;
  navigation->navigationDelegate =
      std::make_shared<InterviewsSampleNavigationDelegate>(report, navigation->poller);
  navigation->setDelegate(navigation->navigationDelegate);
  return navigation;
}

// makeRootViewController is passed as the factory and not called here, so nothing of the sample is
// built at registration.
std::string registerClasses() {
  return SampleDelegates::registerSample("interviews", makeRootViewController);
}

}  // namespace InterviewsSample
