// Hosting controllers and platform views or controllers inside declarative
// views.

#include <gtest/gtest.h>

#include "HostedScreen.h"
#include "Platform/DeclarativeUI/Representable.h"
#include "Platform/DeclarativeUI/UIHostingController.h"
#include "Platform/UI/NSLayoutConstraint.h"
#include "Platform/UI/Testing/UITesting.h"
#include "Platform/UI/UILabel.h"
#include "Platform/UI/UIViewController.h"

namespace {

TEST(Hosting, HostingControllerAsChildIsSizedByConstraintsAndOffersItsIdealSize) {
  auto parent = std::make_shared<UIViewController>();
  auto window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
  window->addSubview(parent->view());
  auto hosting =
      std::make_shared<UIHostingController>(VStack({Text("Title"), Color::red().frame(100, 60)}));
  parent->addChild(hosting);
  const auto& view = hosting->view();
  view->setTranslatesAutoresizingMaskIntoConstraints(false);
  parent->view()->addSubview(view);
  hosting->didMove(parent.get());
  NSLayoutConstraint::activate(
      {view->topAnchor().constraintEqualTo(parent->view()->topAnchor()),
       view->leadingAnchor().constraintEqualTo(parent->view()->leadingAnchor())});
  window->layoutIfNeeded();

  const CGSize ideal = hosting->sizeThatFits({infinity, infinity});
  EXPECT_DOUBLE_EQ(ideal.width, 100);
  EXPECT_GT(ideal.height, 60 + 8);
  // Without size constraints the view takes its intrinsic size, the body's.
  EXPECT_EQ(view->frame().size, ideal);
  EXPECT_EQ(hosting->parent(), parent.get());

  // A new root view changes the intrinsic size.
  hosting->setRootView(Color::blue().frame(50, 20));
  RunLoop::main().runUntilIdle();
  window->layoutIfNeeded();
  EXPECT_EQ(view->frame().size, (CGSize{50, 20}));
}

// A label shown through the representable protocol, with a coordinator.
struct Calls {
  int coordinators = 0;
  int makes = 0;
  int updates = 0;
  int dismantles = 0;
  std::string lastText;
};

class LabelRepresentable : public UIViewRepresentable {
 public:
  LabelRepresentable(std::string text, Calls* calls) : text_(std::move(text)), calls_(calls) {}
  std::shared_ptr<void> makeCoordinator() const override {
    ++calls_->coordinators;
    return std::make_shared<int>(42);
  }
  std::shared_ptr<UIView> makeUIView(Context& context) const override {
    ++calls_->makes;
    EXPECT_EQ(context.coordinatorAs<int>(), 42);
    auto label = std::make_shared<UILabel>();
    label->setContentHuggingPriority(1000, NSLayoutConstraint::Axis::vertical);
    return label;
  }
  void updateUIView(UIView& view, Context&) const override {
    ++calls_->updates;
    calls_->lastText = text_;
    static_cast<UILabel&>(view).setText(text_);
  }
  void dismantleUIView(UIView&, const std::shared_ptr<void>&) const override {
    ++calls_->dismantles;
  }

 private:
  std::string text_;
  Calls* calls_;
};

class HostedModel : public ObservableObject {
 public:
  Published<int> value{this, 0};
};

class Screen : public View {
 public:
  Screen(std::shared_ptr<HostedModel> model, Calls* calls)
      : model_(this, std::move(model)), calls_(calls) {}
  AnyView body() const override {
    if (model_->value.get() < 0) return Text("No field");
    return VStack({LabelRepresentable("value " + std::to_string(model_->value.get()), calls_)});
  }

 private:
  ObservedObject<HostedModel> model_;
  Calls* calls_;
};

TEST(Hosting, RepresentableViewIsMadeOnceAndUpdatedOnEveryEvaluation) {
  auto model = std::make_shared<HostedModel>();
  Calls calls;
  HostedScreen screen{Screen(model, &calls)};
  EXPECT_EQ(calls.coordinators, 1);
  EXPECT_EQ(calls.makes, 1);
  EXPECT_EQ(calls.updates, 1);
  auto labels = UITesting::findViewsWithText(screen.window, "value 0");
  ASSERT_EQ(labels.size(), 1u);
  // Hugs its intrinsic height, takes the offered width.
  EXPECT_DOUBLE_EQ(labels.front()->frame().size.width, 390);
  EXPECT_DOUBLE_EQ(labels.front()->frame().size.height,
                   labels.front()->intrinsicContentSize().height);

  model->value = 1;
  screen.settle();
  EXPECT_EQ(calls.makes, 1);
  EXPECT_EQ(calls.updates, 2);
  EXPECT_EQ(UITesting::findViewsWithText(screen.window, "value 1").size(), 1u);

  model->value = -1;
  screen.settle();
  EXPECT_EQ(calls.dismantles, 1);
  EXPECT_TRUE(UITesting::findViewsWithText(screen.window, "value 1").empty());
}

class ChildRepresentable : public UIViewControllerRepresentable {
 public:
  explicit ChildRepresentable(std::shared_ptr<UIViewController> controller)
      : controller_(std::move(controller)) {}
  std::shared_ptr<UIViewController> makeUIViewController(Context&) const override {
    return controller_;
  }
  void updateUIViewController(UIViewController&, Context&) const override {}

 private:
  std::shared_ptr<UIViewController> controller_;
};

TEST(Hosting, RepresentableControllerBecomesAChildOfTheHostingController) {
  auto child = std::make_shared<UIViewController>();
  auto hosting = std::make_shared<UIHostingController>(
      VStack({Text("Above"), AnyView(ChildRepresentable(child)).frame(std::nullopt, 200)}));
  auto window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
  hosting->view()->setFrame(window->bounds());
  window->addSubview(hosting->view());
  window->layoutIfNeeded();
  RunLoop::main().runUntilIdle();
  EXPECT_EQ(child->parent(), hosting.get());
  EXPECT_TRUE(child->view()->isDescendant(*hosting->view()));
  EXPECT_DOUBLE_EQ(child->view()->frame().size.height, 200);
}

}  // namespace
