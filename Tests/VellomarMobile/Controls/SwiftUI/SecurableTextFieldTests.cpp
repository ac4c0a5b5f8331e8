/*
 * Checks a text field with switchable masking at three levels: hosted in a form and edited like a
 * user would, through its coordinator alone, and as a bare platform field built from its settings.
 * The bound text counts its writes, so a test can tell an untouched text from one written back
 * with the same value. The form evaluates again when its model changes, while a direct change to
 * the bound text goes unnoticed. Hosted tests call host() first and settle after each model change
 * before they look at the field.
 */
#include <gtest/gtest.h>

#include "HostedControl.h"
#include "Platform/Reactive/Reactive.h"
#include "Platform/UI/Testing/UITesting.h"
#include "VellomarMobile/Configuration/DeclarativeColors.h"
#include "VellomarMobile/Configuration/Fonts.h"
#include "VellomarMobile/Controls/SwiftUI/SecurableTextField.h"

namespace {

// The caller's text, counting the writes the field makes into it.
struct BoundText {
  std::string value;
  int writes = 0;

  // Both closures capture this, so the struct must stay in place and outlive each binding made
  // from it.
  Binding<std::string> binding() {
    return Binding<std::string>([this] { return value; },
                                [this](std::string text) {
                                  value = std::move(text);
                                  ++writes;
                                });
  }
};

class FormModel : public ObservableObject {
 public:
  Published<bool> isSecure{this, true};
  // Changing it evaluates the form again and changes nothing else.
  Published<int> revision{this, 0};
};

class PasswordForm : public View {
 public:
  PasswordForm(std::shared_ptr<FormModel> model, BoundText* text)
      : model_(this, std::move(model)), text_(text) {}
  AnyView body() const override {
    // The revision is shown as text, which makes the body depend on it: raising it gives the field
    // a fresh evaluation with the same masking.
    return VStack({SecurableTextField("Password", text_->binding(), model_->isSecure.get()),
                   Text(std::to_string(model_->revision.get()))});
  }

 private:
  ObservedObject<FormModel> model_;
  BoundText* text_;
};

class SecurableTextFieldTest : public ::testing::Test {
 protected:
  // Hosts the form once the bound text holds its starting value.
  void host(std::string initial = "") {
    text.value = std::move(initial);
    hosted = std::make_unique<HostedControl>(PasswordForm(model, &text));
    field = UITesting::findView<UISecurableTextField>(hosted->window);
    ASSERT_TRUE(field);
  }
  // Inserts one byte at a time, so the characters must be ASCII; a multi-byte UTF-8 character
  // would be split. A newline goes in the same way and stands for the Return key.
  void type(const std::string& characters) {
    for (char c : characters) field->insertText(std::string(1, c));
  }
  void settle() { hosted->settle(); }

  std::shared_ptr<FormModel> model = std::make_shared<FormModel>();
  // Declared before hosted, so it is destroyed after it: the hosted form keeps a raw pointer to
  // this text.
  BoundText text;
  std::unique_ptr<HostedControl> hosted;
  std::shared_ptr<UISecurableTextField> field;
};

TEST_F(SecurableTextFieldTest, SwitchingMaskingWhileEditingKeepsTextAndCaret) {
  host();
  field->becomeFirstResponder();
  type("abc");
  // Puts the caret between "b" and "c", where a caret reset to either end can be told apart.
  field->setSelectedRange({2, 0});

  model->isSecure = false;
  settle();
  EXPECT_FALSE(field->isSecureTextEntry());
  model->isSecure = true;
  settle();
  EXPECT_TRUE(field->isSecureTextEntry());
  EXPECT_EQ(field->text(), "abc");
  EXPECT_EQ(field->selectedRange(), (NSRange{2, 0}));
  EXPECT_EQ(text.value, "abc");

  // Typing shows where the caret really is: at 2 the result is "abxc", while a caret moved to the
  // end would give "abcx" and a field that replaces its content would give "x".
  type("x");
  EXPECT_EQ(field->text(), "abxc");
  EXPECT_EQ(text.value, "abxc");
}

TEST_F(SecurableTextFieldTest, RefocusedSecureFieldGoesOnTypingInsteadOfReplacing) {
  host();
  field->becomeFirstResponder();
  type("abc");
  field->resignFirstResponder();

  // A platform secure field normally drops its content at the first insertion after it regains
  // focus, which would leave just "d" below.
  UITesting::tap(*field);
  ASSERT_TRUE(field->isFirstResponder());
  EXPECT_EQ(field->text(), "abc");
  type("d");
  EXPECT_EQ(field->text(), "abcd");
  EXPECT_EQ(text.value, "abcd");
}

TEST_F(SecurableTextFieldTest, UpdatesTouchOnlyWhatChanged) {
  host("abc");
  // Not being edited: only the masking changes, nothing is put back.
  model->isSecure = false;
  settle();
  EXPECT_FALSE(field->isSecureTextEntry());
  EXPECT_EQ(field->text(), "abc");
  EXPECT_EQ(text.writes, 0);

  // Being edited, an evaluation that changes nothing does not switch the
  // masking again (which would put the text back through the binding).
  model->isSecure = true;
  settle();
  field->becomeFirstResponder();
  // Taken after the masking switch and the focus change, so the comparison covers the revision
  // alone.
  const int writes = text.writes;
  model->revision = 1;
  settle();
  EXPECT_EQ(text.writes, writes);
}

TEST_F(SecurableTextFieldTest, TextFlowsFromTheBindingOnlyWhenTheFieldIsMade) {
  host("abc");
  // Assigned past the binding, so nothing is counted and nothing is evaluated; the new revision
  // forces the evaluation. The field keeps "abc", and the next typed letter overwrites "elsewhere"
  // with "abcd".
  text.value = "elsewhere";
  model->revision = 1;
  settle();
  EXPECT_EQ(field->text(), "abc");

  field->becomeFirstResponder();
  type("d");
  EXPECT_EQ(text.value, "abcd");

  field->clear();
  EXPECT_EQ(field->text(), "");
  EXPECT_EQ(text.value, "");

  // Return only ends editing.
  type("e\n");
  EXPECT_FALSE(field->isFirstResponder());
  EXPECT_EQ(text.value, "e");
}

TEST(SecurableTextFieldCoordinator, WritesAcceptedEditsAndRefusesRangesOffTheText) {
  struct Case {
    std::string text;
    NSRange range;
    std::string replacement;
    bool accepted;
    std::string bound;
  };
  // Ranges are a location and a length in UTF-16 units and must end within the text: {3, 0}
  // appends to "abc", whereas {2, 5} would end at 7 in a text of 3 units. The emoji text is also 3
  // units long, so {2, 1} fits by length but is refused because it starts between the two halves
  // of a surrogate pair.
  const std::vector<Case> cases = {
      {"abc", {1, 1}, "X", true, "aXc"},
      {"abc", {3, 0}, "d", true, "abcd"},
      {"", {0, 0}, "a", true, "a"},
      {"abc", {0, 3}, "", true, ""},
      {"abc", {2, 5}, "x", false, "before"},
      {"abc", {4, 0}, "x", false, "before"},
      {"a\xF0\x9F\x98\x80", {2, 1}, "x", false, "before"},  // inside the emoji's pair
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.text << " " << c.range.location << "+" << c.range.length);
    // The bound text starts out different from the field's text, so a refused edit that still
    // wrote something would be noticed.
    BoundText bound{"before"};
    auto coordinator = std::make_shared<SecurableTextField::Coordinator>(bound.binding());
    auto textField = std::make_shared<UITextField>();
    textField->setText(c.text);
    // The coordinator is asked directly, so the resulting text in the binding comes from its own
    // calculation on the field's text, the range and the replacement.
    EXPECT_EQ(coordinator->shouldChangeCharactersIn(*textField, c.range, c.replacement),
              c.accepted);
    EXPECT_EQ(bound.value, c.bound) << c.text;
    EXPECT_EQ(bound.writes, c.accepted ? 1 : 0);
  }
}

// The platform field as the first update leaves it.
std::shared_ptr<UITextField> madeFrom(const SecurableTextField& value) {
  // Both calls share one context and so one coordinator. Settings are read after the update, so it
  // does not matter which of the two steps applies them.
  RepresentableContext context{value.makeCoordinator(), {}, {}};
  auto view = value.makeUIView(context);
  value.updateUIView(*view, context);
  return std::dynamic_pointer_cast<UITextField>(view);
}

// Needs a placeholder that is present and not empty, since it reads the attributes of the first
// character.
const NSAttributedString::Attributes& placeholderAttributes(const UITextField& field) {
  return field.attributedPlaceholder()->attributes(0);
}

TEST(SecurableTextFieldSettings, DefaultsOfAFieldMadeOnlyWithTheInitialiser) {
  BoundText bound{"typed"};
  auto field = madeFrom(SecurableTextField("Name", bound.binding()));
  EXPECT_EQ(field->text(), "typed");
  EXPECT_FALSE(field->isSecureTextEntry());
  EXPECT_EQ(field->autocapitalizationType(), UITextAutocapitalizationType::none);
  EXPECT_EQ(field->clearButtonMode(), UITextField::ViewMode::whileEditing);
  EXPECT_EQ(field->textAlignment(), NSTextAlignment::natural);
  EXPECT_EQ(field->borderStyle(), UITextField::BorderStyle::none);
  // Required vertical hugging keeps the field at its natural height instead of letting it stretch
  // to fill spare space.
  EXPECT_EQ(field->contentHuggingPriority(NSLayoutConstraint::Axis::vertical),
            UILayoutPriority::required());

  ASSERT_TRUE(field->attributedPlaceholder());
  EXPECT_EQ(field->attributedPlaceholder()->string(), "Name");
  const auto& attributes = placeholderAttributes(*field);
  EXPECT_EQ(*NSAttributedString::get<UIColor>(attributes, NSAttributedString::Key::foregroundColor),
            DeclarativeColors::textPlaceholder().uiColor());
  // The font attribute is absent until font() is called, not filled with a default.
  EXPECT_FALSE(NSAttributedString::get<UIFont>(attributes, NSAttributedString::Key::font));

  // Without a placeholder argument the attributed placeholder is null, unlike an empty string.
  EXPECT_FALSE(madeFrom(SecurableTextField(bound.binding()))->attributedPlaceholder());
}

TEST(SecurableTextFieldSettings, PlaceholderTakesFontAndColourInEitherOrder) {
  BoundText bound;
  const SecurableTextField base("Password", bound.binding());
  const Color& color = DeclarativeColors::brandPrimary();
  // Modifiers return a changed copy, so both chains start from the same unstyled base. Setting one
  // attribute must keep the other.
  for (const auto& value : {base.font(Fonts::loginField()).placeholderColor(color),
                            base.placeholderColor(color).font(Fonts::loginField())}) {
    auto field = madeFrom(value);
    const auto& attributes = placeholderAttributes(*field);
    EXPECT_EQ(
        *NSAttributedString::get<UIColor>(attributes, NSAttributedString::Key::foregroundColor),
        color.uiColor());
    EXPECT_EQ(*NSAttributedString::get<UIFont>(attributes, NSAttributedString::Key::font),
              Fonts::loginField());
    EXPECT_EQ(field->font(), Fonts::loginField());
  }
}

TEST(SecurableTextFieldSettings, AlignmentReachesThePlaceholderOnlyWithItsNextChange) {
  BoundText bound;
  auto alignmentOf = [](const UITextField& field) {
    return NSAttributedString::get<NSParagraphStyle>(placeholderAttributes(field),
                                                     NSAttributedString::Key::paragraphStyle)
        ->alignment;
  };
  // The placeholder takes its paragraph style when it is built. Here the initialiser builds it
  // before the alignment is set, so the field is centred while the placeholder stays natural.
  const auto centred =
      SecurableTextField("Password", bound.binding()).textAlignment(NSTextAlignment::center);
  auto field = madeFrom(centred);
  EXPECT_EQ(field->textAlignment(), NSTextAlignment::center);
  EXPECT_EQ(alignmentOf(*field), NSTextAlignment::natural);

  // Setting a font or a new placeholder rebuilds the attributed string, which then picks up the
  // centred alignment already stored.
  EXPECT_EQ(alignmentOf(*madeFrom(centred.font(Fonts::loginField()))), NSTextAlignment::center);
  EXPECT_EQ(alignmentOf(*madeFrom(centred.placeholder("PIN"))), NSTextAlignment::center);
}

TEST(SecurableTextFieldSettings, ModifiersReachTheField) {
  BoundText bound;
  // Masking is switched on by the initialiser and off by the last modifier; the later value wins.
  auto field = madeFrom(SecurableTextField("Email", bound.binding(), true)
                            .textColor(DeclarativeColors::textPrimary())
                            .textBackgroundColor(DeclarativeColors::backgroundSecondary())
                            .borderStyle(UITextField::BorderStyle::roundedRect)
                            .clearsOnBeginEditing(true)
                            .clearButtonMode(UITextField::ViewMode::never)
                            .autocorrectionType(UITextAutocorrectionType::no)
                            .spellCheckingType(UITextSpellCheckingType::no)
                            .keyboardType(UIKeyboardType::emailAddress)
                            .isSecure(false));
  EXPECT_FALSE(field->isSecureTextEntry());
  EXPECT_EQ(field->textColor(), DeclarativeColors::textPrimary().uiColor());
  EXPECT_EQ(field->backgroundColor(), DeclarativeColors::backgroundSecondary().uiColor());
  EXPECT_EQ(field->borderStyle(), UITextField::BorderStyle::roundedRect);
  EXPECT_TRUE(field->clearsOnBeginEditing());
  EXPECT_EQ(field->clearButtonMode(), UITextField::ViewMode::never);
  EXPECT_EQ(field->autocorrectionType(), UITextAutocorrectionType::no);
  EXPECT_EQ(field->spellCheckingType(), UITextSpellCheckingType::no);
  EXPECT_EQ(field->keyboardType(), UIKeyboardType::emailAddress);
}

}  // namespace
