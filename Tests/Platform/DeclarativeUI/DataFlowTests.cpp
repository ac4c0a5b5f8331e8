// State, observed objects, the environment, identity, and the change and
// life-cycle actions.

#include <gtest/gtest.h>

#include "HostedScreen.h"

namespace {

using DeclarativeTesting::Node;

// The observable source shared by the tests below. Views watch it through an observed, state or
// environment object, and the tests write its published members directly.
class Model : public ObservableObject {
 public:
  Published<int> value{this, 0};
  Published<std::vector<std::string>> rows{this, {}};
};

// A row that counts its taps in its own state.
class TapRow : public View {
 public:
  explicit TapRow(std::string name) : name_(std::move(name)) {}
  AnyView body() const override {
    // The tap closure takes a copy of the state handle, not of the view, and the new count comes
    // back through the title: "b=0" reads "b=1" after one tap.
    return Button([taps = taps_] { taps.set(taps + 1); },
                  Text(name_ + "=" + std::to_string(taps_.get())));
  }

 private:
  std::string name_;
  State<int> taps_{this, 0};
};

class Rows : public View {
 public:
  explicit Rows(std::shared_ptr<Model> model) : model_(this, std::move(model)) {}
  AnyView body() const override {
    // Each string serves as its own identity, so the rows have to differ from one another. A row's
    // count follows its text, not its position in the list.
    return VStack({ForEach(model_->rows.get(), std::identity{},
                           [](const std::string& row) { return TapRow(row); })});
  }

 private:
  ObservedObject<Model> model_;
};

TEST(DataFlow, RowsOfForEachKeepTheirStateByIdentity) {
  auto model = std::make_shared<Model>();
  model->rows = {"a", "b", "c"};
  HostedScreen screen{Rows(model)};
  // Only "b" gets a count other than zero, so a count that stuck to a position or was lost would
  // show in the checks after each new list.
  screen.tap(screen.text("b=0"));
  ASSERT_TRUE(screen.text("b=1"));

  // The row with the id "b" keeps its count wherever it moves; a new row
  // starts afresh and a removed row's state is gone.
  model->rows = {"c", "b", "d"};
  screen.settle();
  EXPECT_TRUE(screen.text("b=1"));
  EXPECT_TRUE(screen.text("d=0"));
  // The new order c, b, d has taken effect on the screen too: "b" kept its count although "c" now
  // stands above it.
  EXPECT_LT(screen.frameOfText("c=0").minY(), screen.frameOfText("b=1").minY());
  model->rows = {"a", "b"};
  screen.settle();
  EXPECT_TRUE(screen.text("a=0"));
  EXPECT_TRUE(screen.text("b=1"));
}

TEST(DataFlow, ANewIdentityStartsTheViewAfresh) {
  auto model = std::make_shared<Model>();
  class Screen : public View {
   public:
    explicit Screen(std::shared_ptr<Model> model) : model_(this, std::move(model)) {}
    // The published value is the row's identity. Going from 0 to 1 makes it another view to the
    // graph although its type and name are the same, so its taps start again at 0.
    AnyView body() const override { return AnyView(TapRow("row")).id(model_->value.get()); }

   private:
    ObservedObject<Model> model_;
  };
  HostedScreen screen{Screen(model)};
  screen.tap(screen.text("row=0"));
  ASSERT_TRUE(screen.text("row=1"));
  model->value = 1;
  screen.settle();
  EXPECT_TRUE(screen.text("row=0"));
}

TEST(DataFlow, ObservedObjectChangesShowOnTheNextTurnNotBefore) {
  auto model = std::make_shared<Model>();
  int evaluations = 0;
  class Screen : public View {
   public:
    Screen(std::shared_ptr<Model> model, int* evaluations)
        : model_(this, std::move(model)), evaluations_(evaluations) {}
    AnyView body() const override {
      // Counts evaluations through a pointer because body() is const and the test has to read the
      // total from outside the view.
      ++*evaluations_;
      return Text("value " + std::to_string(model_->value.get()));
    }

   private:
    ObservedObject<Model> model_;
    int* evaluations_;
  };
  HostedScreen screen{Screen(model, &evaluations)};
  // The count after hosting is taken as the base, so the test doesn't depend on how many
  // evaluations the first display needs.
  const int before = evaluations;
  model->value = 1;
  model->value = 2;
  // Neither write has evaluated the body yet. Both wait for the next turn, which evaluates it once
  // and sees just the last value, 2.
  EXPECT_EQ(evaluations, before);
  RunLoop::main().runOneTurn();
  EXPECT_EQ(evaluations, before + 1);
  EXPECT_TRUE(screen.text("value 2"));
}

TEST(DataFlow, StateObjectKeepsTheFirstObjectForTheViewsLife) {
  class Owner : public View {
   public:
    // The object passed in is only a candidate: the first one is kept for as long as the view
    // keeps its identity, and those of later evaluations are not taken up.
    explicit Owner(std::shared_ptr<Model> model) : model_(this, std::move(model)) {}
    AnyView body() const override { return Text("owned " + std::to_string(model_->value.get())); }

   private:
    StateObject<Model> model_;
  };
  class Parent : public View {
   public:
    explicit Parent(std::shared_ptr<Model> outer) : outer_(this, std::move(outer)) {}
    AnyView body() const override {
      auto fresh = std::make_shared<Model>();
      // Each evaluation of the parent offers a new model whose value tells when it was made: 100
      // while the outer value is 0, 105 once it is 5.
      fresh->value = 100 + outer_->value.get();
      return Owner(fresh);
    }

   private:
    ObservedObject<Model> outer_;
  };
  auto outer = std::make_shared<Model>();
  HostedScreen screen{Parent(outer)};
  ASSERT_TRUE(screen.text("owned 100"));
  // Makes the parent evaluate again and offer a model holding 105. The text stays "owned 100"
  // because the owner still reads its first model.
  outer->value = 5;
  screen.settle();
  EXPECT_TRUE(screen.text("owned 100"));
}

// An environment key is a type: it names the type of its value and supplies the one read where no
// ancestor has set any, here "none".
struct AccentKey {
  using Value = std::string;
  static Value defaultValue() { return "none"; }
};

class EnvironmentReader : public View {
 public:
  AnyView body() const override {
    return Text("accent " + accent_.get() + ", model " + std::to_string(model_->value.get()));
  }

 private:
  Environment<AccentKey> accent_{this};
  EnvironmentObject<Model> model_{this};
};

TEST(DataFlow, EnvironmentValuesAndObjectsReachDescendants) {
  auto model = std::make_shared<Model>();
  model->value = 3;
  // Both are set on the stack, outside the reader, so the reader can only get them by inheritance.
  HostedScreen screen(
      VStack({EnvironmentReader()}).environment<AccentKey>("blue").environmentObject(model));
  ASSERT_TRUE(screen.text("accent blue, model 3"));
  // The environment object is observed like an observed object.
  model->value = 4;
  screen.settle();
  EXPECT_TRUE(screen.text("accent blue, model 4"));
}

TEST(DataFlow, AMissingEnvironmentObjectShowsNothingInsteadOfFailing) {
  // Capturing has to begin before the screen is built, since hosting it is what evaluates the
  // reader and writes the diagnostic.
  testing::internal::CaptureStderr();
  HostedScreen screen(VStack({Text("before"), EnvironmentReader(), Text("after")}));
  const std::string diagnostics = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(screen.text("before"));
  EXPECT_TRUE(screen.text("after"));
  // The diagnostic has to name both the view that asked and the type of object it lacked.
  EXPECT_NE(diagnostics.find("EnvironmentReader"), std::string::npos);
  EXPECT_NE(diagnostics.find("Model"), std::string::npos);
}

// The seeding pattern of option lists: state set when the view appears,
// each change reported to the owner.
class FilterList : public View {
 public:
  FilterList(bool initial, std::vector<std::string>* log) : initial_(initial), log_(log) {}
  AnyView body() const override {
    return Toggle(Text("Overdue"), overdue_.binding())
        .onAppear([this] {
          log_->push_back("appear");
          // Writing true over the initial false is a change and gets reported as "on". Writing
          // false leaves the value as it was, so nothing follows "appear".
          overdue_.set(initial_);
        })
        .onChange(overdue_.get(),
                  [log = log_](const bool& value) { log->push_back(value ? "on" : "off"); });
  }

 private:
  bool initial_;
  std::vector<std::string>* log_;
  State<bool> overdue_{this, false};
};

TEST(DataFlow, OnChangeReportsChangesButNotTheFirstValue) {
  std::vector<std::string> log;
  HostedScreen screen{FilterList(true, &log)};
  // The order matters: the view appears first, and the seeding it does then is what the change
  // action reports. The initial false itself is not in the log.
  EXPECT_EQ(log, (std::vector<std::string>{"appear", "on"}));
  DeclarativeTesting::flipToggle(*screen.host,
                                 DeclarativeTesting::findNode(*screen.host, "Toggle"));
  screen.settle();
  EXPECT_EQ(log, (std::vector<std::string>{"appear", "on", "off"}));

  // Seeding the value it already has reports nothing.
  std::vector<std::string> quiet;
  HostedScreen unchanged{FilterList(false, &quiet)};
  EXPECT_EQ(quiet, (std::vector<std::string>{"appear"}));
}

// A view whose life-cycle actions use its own members.
class Announcer : public View {
 public:
  explicit Announcer(std::vector<std::string>* log) : log_(log) {}
  AnyView body() const override {
    // Both actions capture this, so they rely on the view object still existing when they run,
    // even for the disappearance.
    return Text("shown").onAppear([this] { log_->push_back("appear"); }).onDisappear([this] {
      log_->push_back("disappear");
    });
  }

 private:
  std::vector<std::string>* log_;
};

TEST(DataFlow, AppearAndDisappearFollowTheViewInTheGraph) {
  auto model = std::make_shared<Model>();
  std::vector<std::string> log;
  class Screen : public View {
   public:
    Screen(std::shared_ptr<Model> model, std::vector<std::string>* log)
        : model_(this, std::move(model)), log_(log) {}
    AnyView body() const override {
      // Any value but 0 replaces the announcer with a plain text, which takes the announcer out of
      // the graph.
      if (model_->value.get() != 0) return Text("gone");
      return Announcer(log_);
    }

   private:
    ObservedObject<Model> model_;
    std::vector<std::string>* log_;
  };
  HostedScreen screen{Screen(model, &log)};
  model->value = 0;  // an evaluation that keeps the view
  screen.settle();
  EXPECT_EQ(log, (std::vector<std::string>{"appear"}));
  // The disappearing view's action runs after the view has left the graph.
  model->value = 1;
  screen.settle();
  EXPECT_EQ(log, (std::vector<std::string>{"appear", "disappear"}));
}

TEST(DataFlow, BindingsReadAndWriteTheirSource) {
  int stored = 1;
  // The binding stores no value of its own. Both closures refer to the local variable, which has
  // to live as long as the binding is used.
  Binding<int> binding([&] { return stored; }, [&](int v) { stored = v; });
  binding.set(2);
  EXPECT_EQ(stored, 2);
  EXPECT_EQ(Binding<int>::constant(7).get(), 7);
  auto constant = Binding<int>::constant(7);
  // A constant binding accepts the write and drops it, so it still reads 7.
  constant.set(8);
  EXPECT_EQ(constant.get(), 7);

  struct Filter {
    bool overdue = false;
    int order = 0;
  };
  Filter filter;
  Binding<Filter> whole([&] { return filter; }, [&](Filter f) { filter = f; });
  // The only way to write the filter is the setter for the whole struct, so a write to one member
  // has to pass through it with the other members intact. That is why the untouched flag is
  // checked as well.
  whole.member(&Filter::order).set(3);
  EXPECT_EQ(filter.order, 3);
  EXPECT_FALSE(filter.overdue);

  auto model = std::make_shared<Model>();
  // Binds to a published member by way of its owner, so the write reaches the model as a direct
  // assignment would.
  Binding<int>::published(model, &Model::value).set(9);
  EXPECT_EQ(model->value.get(), 9);
}

}  // namespace
