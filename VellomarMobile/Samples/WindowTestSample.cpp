#include "VellomarMobile/Samples/WindowTestSample.h"

#include <cmath>
#include <utility>
#include <vector>

#include "Platform/Dispatch/DispatchQueue.h"
#include "Platform/UI/NSLayoutConstraint.h"
#include "Platform/UI/UIButton.h"
#include "Platform/UI/UILabel.h"
#include "Platform/UI/UINavigationController.h"
#include "Platform/UI/UIStackView.h"
#include "Platform/UI/UITableView.h"
#include "Platform/UI/UITableViewCell.h"
#include "Platform/UI/UITextField.h"
#include "Platform/UI/UIWindow.h"
#include "VellomarMobile/Samples/SampleDelegates.h"

namespace WindowTestSample {
namespace {

constexpr int kWindowTestRows = 40;

std::shared_ptr<UIButton> windowTestButton(const std::string& title, const std::string& identifier,
                                           std::function<void()> action) {
  auto button = std::make_shared<UIButton>(UIButton::ButtonType::system);
  button->setTitle(title, UIControl::State::normal());
  button->setTitleColor(UIColor::white(), UIControl::State::normal());
  button->setBackgroundColor(UIColor::systemBlue());
  button->layer().setCornerRadius(10);
  button->setAccessibilityIdentifier(identifier);
  button->addAction(UIAction::make([action = std::move(action)](UIAction&) { action(); }),
                    UIControl::Event::touchUpInside());
  button->heightAnchor().constraintEqualToConstant(44)->setActive(true);
  return button;
}

std::shared_ptr<UITextField> windowTestField(const std::string& placeholder,
                                             const std::string& identifier) {
  auto field = std::make_shared<UITextField>();
  field->setPlaceholder(placeholder);
  field->setBorderStyle(UITextField::BorderStyle::roundedRect);
  field->setAccessibilityIdentifier(identifier);
  field->heightAnchor().constraintEqualToConstant(40)->setActive(true);
  return field;
}

class WindowTestDetailController : public UIViewController {
  UI_TYPE_NAME(WindowTestDetailController)

 public:
  WindowTestDetailController() { setTitle("Details"); }

  void viewDidLoad() override {
    UIViewController::viewDidLoad();
    view()->setBackgroundColor(UIColor::systemBackground());
    auto label = std::make_shared<UILabel>();
    label->setText("Pushed screen");
    label->setFont(UIFont::systemFont(28, UIFont::Weight::bold()));
    label->setTranslatesAutoresizingMaskIntoConstraints(false);
    view()->addSubview(label);
    NSLayoutConstraint::activate(
        {label->centerXAnchor().constraintEqualTo(view()->centerXAnchor()),
         label->centerYAnchor().constraintEqualTo(view()->centerYAnchor())});
  }
};

class WindowTestController : public UIViewController,
                             public UITableViewDataSource,
                             public UITableViewDelegate {
  UI_TYPE_NAME(WindowTestController)

 public:
  explicit WindowTestController(WindowTestSample::Report report) : report_(std::move(report)) {
    setTitle("Window test");
  }

  void viewDidLoad() override {
    UIViewController::viewDidLoad();
    view()->setBackgroundColor(UIColor::systemBackground());
    status_->setText("Taps: 0");
    status_->setFont(UIFont::systemFont(20, UIFont::Weight::semibold()));
    status_->setAccessibilityIdentifier("status");
    typed_->setText("Typed:");
    typed_->setAccessibilityIdentifier("typed");

    tap_ = windowTestButton("Tap me", "tap", [this] {
      ++taps_;
      status_->setText("Taps: " + std::to_string(taps_));
      report_("tapped " + std::to_string(taps_));
    });
    push_ = windowTestButton("Open details", "push", [this] {
      navigationController()->pushViewController(std::make_shared<WindowTestDetailController>(),
                                                 true);
    });
    field_->addAction(UIAction::make([this](UIAction&) {
                        const std::string text = field_->text().value_or("");
                        typed_->setText("Typed: " + text);
                        report_("text " + text);
                      }),
                      UIControl::Event::editingChanged());

    auto stack = std::make_shared<UIStackView>();
    stack->setAxis(UIStackView::Axis::vertical);
    stack->setSpacing(10);
    stack->setTranslatesAutoresizingMaskIntoConstraints(false);
    for (const auto& view :
         std::vector<std::shared_ptr<UIView>>{status_, tap_, field_, second_, typed_, push_}) {
      stack->addArrangedSubview(view);
    }
    view()->addSubview(stack);

    list_->setTranslatesAutoresizingMaskIntoConstraints(false);
    list_->setAccessibilityIdentifier("list");
    list_->setRowHeight(44);
    list_->registerCell<UITableViewCell>();
    view()->addSubview(list_);

    const auto& safe = view()->safeAreaLayoutGuide();
    NSLayoutConstraint::activate({
        stack->topAnchor().constraintEqualTo(safe->topAnchor(), 12),
        stack->leadingAnchor().constraintEqualTo(safe->leadingAnchor(), 20),
        stack->trailingAnchor().constraintEqualTo(safe->trailingAnchor(), -20),
        list_->topAnchor().constraintEqualTo(stack->bottomAnchor(), 12),
        list_->leadingAnchor().constraintEqualTo(view()->leadingAnchor()),
        list_->trailingAnchor().constraintEqualTo(view()->trailingAnchor()),
        list_->bottomAnchor().constraintEqualTo(view()->bottomAnchor()),
    });
  }

  // Set once the controller is held by a shared pointer.
  void connectList() {
    const auto self = std::static_pointer_cast<WindowTestController>(shared_from_this());
    list_->setDataSource(std::weak_ptr<UITableViewDataSource>(self));
    list_->setDelegate(std::weak_ptr<UITableViewDelegate>(self));
  }

  int numberOfRowsInSection(UITableView&, int) override { return kWindowTestRows; }

  std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& table,
                                                const IndexPath& indexPath) override {
    auto cell = table.dequeueReusableCell(std::string(UITableViewCell::kTypeName), indexPath);
    cell->textLabel()->setText("Row " + std::to_string(indexPath.row + 1));
    return cell;
  }

  // Where the views that take input are, once laid out in a window (a
  // test that drives the window reads their centres here).
  void viewDidLayoutSubviews() override {
    UIViewController::viewDidLayoutSubviews();
    // The views below are placed later in the same pass.
    DispatchQueue::main().async([weak = std::weak_ptr<NSObject>(weak_from_this())] {
      if (const auto self = std::static_pointer_cast<WindowTestController>(weak.lock())) {
        self->reportPlaces();
      }
    });
  }

  void reportPlaces() {
    UIWindow* window = view()->window();
    if (!window) return;
    const std::pair<const char*, UIView*> views[] = {{"tap", tap_.get()},
                                                     {"field", field_.get()},
                                                     {"second", second_.get()},
                                                     {"push", push_.get()},
                                                     {"list", list_.get()}};
    std::string places;
    for (const auto& [name, view] : views) {
      const CGRect b = view->bounds();
      const CGPoint centre = view->convertTo(CGPoint{b.midX(), b.midY()}, window);
      places += std::string("at ") + name + " " + std::to_string(std::lround(centre.x)) + " " +
                std::to_string(std::lround(centre.y)) + "\n";
    }
    if (places == reportedPlaces_) return;
    reportedPlaces_ = places;
    std::size_t start = 0;
    for (std::size_t end; (end = places.find('\n', start)) != std::string::npos; start = end + 1) {
      report_(places.substr(start, end - start));
    }
  }

  void scrollViewDidScroll(UIScrollView& scrollView) override {
    report_("scrolled " + std::to_string(std::lround(scrollView.contentOffset().y)));
  }

 private:
  WindowTestSample::Report report_;
  int taps_ = 0;
  std::shared_ptr<UILabel> status_ = std::make_shared<UILabel>();
  std::shared_ptr<UILabel> typed_ = std::make_shared<UILabel>();
  std::shared_ptr<UITextField> field_ = windowTestField("Type here", "field");
  std::shared_ptr<UITextField> second_ = windowTestField("Second field", "second");
  std::shared_ptr<UITableView> list_ = std::make_shared<UITableView>();
  std::shared_ptr<UIButton> tap_;
  std::shared_ptr<UIButton> push_;
  std::string reportedPlaces_;
};

class WindowTestNavigationDelegate : public UINavigationControllerDelegate {
 public:
  explicit WindowTestNavigationDelegate(WindowTestSample::Report report)
      : report_(std::move(report)) {}
  void didShow(UINavigationController&, UIViewController& controller, bool) override {
    report_("showing " + controller.title().value_or(""));
  }

 private:
  WindowTestSample::Report report_;
};

class WindowTestNavigationController : public UINavigationController {
  UI_TYPE_NAME(WindowTestNavigationController)

 public:
  using UINavigationController::UINavigationController;
  std::shared_ptr<WindowTestNavigationDelegate> navigationDelegate;
};

}  // namespace

std::shared_ptr<UIViewController> makeRootViewController(Report report) {
  auto screen = std::make_shared<WindowTestController>(report);
  screen->connectList();
  auto navigation = std::make_shared<WindowTestNavigationController>(screen);
  navigation->navigationDelegate = std::make_shared<WindowTestNavigationDelegate>(report);
  navigation->setDelegate(navigation->navigationDelegate);
  return navigation;
}

std::string registerClasses() {
  return SampleDelegates::registerSample("window-test", makeRootViewController);
}

}  // namespace WindowTestSample
