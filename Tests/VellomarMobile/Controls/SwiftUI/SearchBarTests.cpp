/*
 * Hosts a search bar in a window and checks it from both ends: through the platform views it
 * creates and through the model its bindings lead to. The screen builds the bar anew at each
 * evaluation and passes it through a style function, which is how a test applies modifiers. Edits
 * in the field travel through a binding that logs each write before storing it. In the other
 * direction, a test changes the model, settles the host and then reads the bar. host() has to run
 * first, because bar and field are null until then.
 */
#include <gtest/gtest.h>

#include "HostedControl.h"
#include "Platform/Reactive/Reactive.h"
#include "Platform/UI/Testing/UITesting.h"
#include "VellomarMobile/Configuration/DeclarativeColors.h"
#include "VellomarMobile/Controls/SwiftUI/SearchBar.h"

namespace {

class SearchModel : public ObservableObject {
 public:
  Published<std::string> query{this, ""};
  Published<bool> focused{this, false};
  // A plain vector, not a published value, so logging a write does not itself notify the screen.
  // Repeated writes stay in the list and would show up in a comparison.
  std::vector<std::string> queries;
};

class SearchScreen : public View {
 public:
  SearchScreen(std::shared_ptr<SearchModel> model, std::function<SearchBar(SearchBar)> style)
      : model_(this, std::move(model)), style_(std::move(style)) {}
  AnyView body() const override {
    auto model = model_.get();
    // Written by hand so that each write is logged. The text is copied into queries before it is
    // moved into query; the other order would log a moved-from string. Both closures hold the
    // shared pointer, which keeps the model alive as long as the binding.
    Binding<std::string> query([model] { return model->query.get(); },
                               [model](std::string text) {
                                 model->queries.push_back(text);
                                 model->query = std::move(text);
                               });
    return VStack({style_(SearchBar(query, model_.binding(&SearchModel::focused))), Spacer()});
  }

 private:
  ObservedObject<SearchModel> model_;
  std::function<SearchBar(SearchBar)> style_;
};

class SearchBarTest : public ::testing::Test {
 protected:
  void host(std::function<SearchBar(SearchBar)> style = [](SearchBar bar) { return bar; }) {
    hosted = std::make_unique<HostedControl>(SearchScreen(model, std::move(style)));
    bar = UITesting::findView<UISearchBar>(hosted->window);
    ASSERT_TRUE(bar);
    field = bar->searchTextField();
  }

  std::shared_ptr<SearchModel> model = std::make_shared<SearchModel>();
  std::unique_ptr<HostedControl> hosted;
  std::shared_ptr<UISearchBar> bar;
  std::shared_ptr<UISearchTextField> field;
};

TEST_F(SearchBarTest, DefaultLook) {
  host();
  EXPECT_EQ(bar->searchBarStyle(), UISearchBar::Style::minimal);
  EXPECT_EQ(bar->prompt(), "");
  // With no placeholder given, the field still carries an attributed string of length zero rather
  // than null.
  ASSERT_TRUE(field->attributedPlaceholder());
  EXPECT_EQ(field->attributedPlaceholder()->string(), "");
  EXPECT_EQ(field->backgroundColor(), DeclarativeColors::searchBarBackgroundColor().uiColor());
  EXPECT_EQ(field->textColor(), DeclarativeColors::searchBarTextColor().uiColor());
  EXPECT_EQ(field->leftView()->tintColor(), DeclarativeColors::searchBarTintColor().uiColor());
  EXPECT_EQ(bar->autocapitalizationType(), UITextAutocapitalizationType::none);
  EXPECT_EQ(bar->autocorrectionType(), UITextAutocorrectionType::no);
}

TEST_F(SearchBarTest, TextFlowsBothWays) {
  host();
  field->becomeFirstResponder();
  for (const char* letter : {"j", "o", "b"}) field->insertText(letter);
  EXPECT_EQ(model->queries, (std::vector<std::string>{"j", "jo", "job"}));

  // The field is still first responder, so these two steps show that model changes reach the bar
  // during editing as well.
  model->query = "";
  hosted->settle();
  EXPECT_EQ(bar->text(), "");
  model->query = "nurse";
  hosted->settle();
  EXPECT_EQ(bar->text(), "nurse");
}

TEST_F(SearchBarTest, FocusIsReportedButNeverObeyed) {
  host();
  field->becomeFirstResponder();
  EXPECT_TRUE(model->focused.get());
  field->resignFirstResponder();
  EXPECT_FALSE(model->focused.get());

  // The field has just resigned, so the model's value is the one thing here that could make the
  // bar first responder again.
  model->focused = true;
  hosted->settle();
  EXPECT_FALSE(bar->isFirstResponder());
}

TEST_F(SearchBarTest, ColoursReachOnlyTheirOwnParts) {
  const Color placeholder = DeclarativeColors::alertError();
  const Color tint = DeclarativeColors::alertSuccess();
  const Color text = DeclarativeColors::textPrimary();
  // Of the two placeholder calls the later one wins, and the colour set after it applies to that
  // text.
  host([&](SearchBar bar) {
    return bar.searchPlaceholder("Search jobs")
        .searchPlaceholder("Search candidates")
        .searchPlaceholderColor(placeholder)
        .searchTintColor(tint)
        .searchTextColor(text)
        .searchPrompt("Candidates")
        .searchBarStyle(UISearchBar::Style::prominent);
  });
  const auto& shown = *field->attributedPlaceholder();
  EXPECT_EQ(shown.string(), "Search candidates");
  EXPECT_EQ(*NSAttributedString::get<UIColor>(shown.attributes(0),
                                              NSAttributedString::Key::foregroundColor),
            placeholder.uiColor());
  EXPECT_EQ(field->textColor(), text.uiColor());
  // The caret (the field's tint) is drawn in the text's colour, not the
  // icons' tint nor the platform's blue.
  EXPECT_EQ(field->tintColor(), text.uiColor());
  EXPECT_EQ(field->leftView()->tintColor(), tint.uiColor());
  // The tint goes to the icon view and must not become the tint of the bar itself.
  EXPECT_NE(bar->tintColor(), tint.uiColor());
  EXPECT_EQ(bar->prompt(), "Candidates");
  EXPECT_EQ(bar->searchBarStyle(), UISearchBar::Style::prominent);
}

}  // namespace
