/*
 * Provides a text field that can switch between plain and secure entry without losing its text or
 * selection. The chained settings build up a value; making the view creates the platform field
 * with the bound text and attaches the coordinator as its delegate, and each update then assigns
 * only the properties that differ. Edits travel the other way: the coordinator works out the new
 * text and writes it to the binding before the field applies the change. Colours and the styled
 * placeholder are converted when they are set, so updates can compare them directly with what the
 * field reports.
 */
#include "VellomarMobile/Controls/SwiftUI/SecurableTextField.h"

#include <utility>

#include "VellomarMobile/Configuration/DeclarativeColors.h"
#include "VellomarMobile/Configuration/Fonts.h"
#include "VellomarMobile/Configuration/StringComponent.h"
#include "VellomarMobile/Controls/SwiftUI/ViewSettings.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/FluentTextInput.h"

namespace {

// What a text field shows when given no font or text colour: a field
// reports these (never none) after being given none.
struct PlatformDefaults {
  UIFont font;
  UIColor textColor;
};

const PlatformDefaults& platformDefaults() {
  // A function-local static is initialised once, on the first call. The sample field is dropped
  // afterwards and only its font and colour are kept.
  static const PlatformDefaults defaults = [] {
    const auto field = std::make_shared<UITextField>();
    return PlatformDefaults{field->font(), field->textColor()};
  }();
  return defaults;
}

// Keeps an unset colour unset, so that updates can still tell it from a chosen one.
std::optional<UIColor> createUIColor(const std::optional<Color>& color) {
  if (!color) return std::nullopt;
  return color->uiColor();
}

// Assigns `wanted` through `set` only when it differs from `current`.
template <class T, class U, class Set>
void assignIfChanged(const T& current, const U& wanted, Set set) {
  // Needs only an equality operator between the two types, so a plain value can be compared with
  // an optional one. The setter may ignore its argument and assign something else, as the font and
  // text colour do.
  if (!(current == wanted)) set(wanted);
}

}  // namespace

// MARK: UISecurableTextField

void UISecurableTextField::setSecureTextEntry(bool secure) {
  // The mode has to change first, because becomeFirstResponder reads it to decide whether to enter
  // the text again. A field that is not being edited needs nothing more here; the same work runs
  // when it takes focus.
  UITextField::setSecureTextEntry(secure);
  if (isFirstResponder()) becomeFirstResponder();
}

// A secure platform field drops its existing text at the first insertion after editing begins.
// This override uses up that clearing itself by emptying the field and inserting the old text as
// if typed, so the user's next key adds to the text. It also runs on a field that already has
// focus, when secure entry is switched. The selection is read before the base call, since
// afterwards a newly focused field could not be told from one already being edited.
bool UISecurableTextField::becomeFirstResponder() {
  // Only a field being edited has a selection to keep.
  const std::optional<NSRange> selection =
      isFirstResponder() ? std::optional<NSRange>(selectedRange()) : std::nullopt;
  const bool became = UITextField::becomeFirstResponder();
  // Typed insertion needs a field being edited; one that could not take
  // focus keeps its text as it is.
  if (isSecureTextEntry() && hasText() && isFirstResponder()) {
    const std::string former = text().value_or("");
    setText("");
    insertText(former);
    // If the insertion left anything other than the former text, plain assignment restores it.
    if (text() != former) setText(former);
  }
  // Comes last because replacing the text moves the caret. With "abcd" and the selection at 1 with
  // length 2, the insertion leaves the caret at the end and this selects "bc" again.
  if (selection) setSelectedRange(*selection);
  return became;
}

// MARK: SecurableTextField

SecurableTextField::SecurableTextField(Binding<std::string> text, bool isSecure)
    : SecurableTextField("", std::move(text), isSecure) {}

SecurableTextField::SecurableTextField(std::string placeholder, Binding<std::string> text,
                                       bool isSecure)
    : text_(std::move(text)), isSecure_(isSecure), placeholder_(std::move(placeholder)) {
  // The styled placeholder is derived from other fields, so it is built once those are
  // initialised.
  updateAttributedPlaceholder();
}

// Rebuilds the styled placeholder from the plain one. The settings for the font, the placeholder
// and its colour call it on the copy they return, after storing the new value; calling it earlier
// would style the placeholder with the old one.
void SecurableTextField::updateAttributedPlaceholder() {
  if (placeholder_.empty()) {
    // No placeholder is stored as none rather than as an empty styled string.
    attributedPlaceholder_.reset();
    return;
  }
  // Without a colour of its own the placeholder takes the app's placeholder colour, not the
  // field's text colour.
  const Color& color =
      placeholderColor_ ? *placeholderColor_ : DeclarativeColors::textPlaceholder();
  attributedPlaceholder_ = NSAttributedStringText(placeholder_)
                               .withFont(font_)
                               .withTextColor(color.uiColor())
                               .withTextAlignment(textAlignment_)
                               .attributedString();
}

SecurableTextField SecurableTextField::font(const UIFont& font) const {
  auto copy = withSetting(*this, &SecurableTextField::font_, font);
  // The placeholder carries its own font attribute, so it must be rebuilt to match the typed text.
  copy.updateAttributedPlaceholder();
  return copy;
}

SecurableTextField SecurableTextField::textColor(const Color& color) const {
  auto copy = withSetting(*this, &SecurableTextField::textColor_, color);
  // The platform colour is kept beside the declarative one and must change with it, because
  // updates read only the platform colour.
  copy.uiTextColor_ = createUIColor(copy.textColor_);
  return copy;
}

SecurableTextField SecurableTextField::textBackgroundColor(const Color& color) const {
  auto copy = withSetting(*this, &SecurableTextField::textBackgroundColor_, color);
  copy.uiTextBackgroundColor_ = createUIColor(copy.textBackgroundColor_);
  return copy;
}

SecurableTextField SecurableTextField::textAlignment(NSTextAlignment alignment) const {
  return withSetting(*this, &SecurableTextField::textAlignment_, alignment);
}

SecurableTextField SecurableTextField::borderStyle(UITextField::BorderStyle style) const {
  return withSetting(*this, &SecurableTextField::borderStyle_, style);
}

SecurableTextField SecurableTextField::clearsOnInsertion(bool clears) const {
  return withSetting(*this, &SecurableTextField::clearsOnInsertion_, clears);
}

SecurableTextField SecurableTextField::clearsOnBeginEditing(bool clears) const {
  return withSetting(*this, &SecurableTextField::clearsOnBeginEditing_, clears);
}

SecurableTextField SecurableTextField::clearButtonMode(UITextField::ViewMode mode) const {
  return withSetting(*this, &SecurableTextField::clearButtonMode_, mode);
}

SecurableTextField SecurableTextField::leftViewMode(UITextField::ViewMode mode) const {
  return withSetting(*this, &SecurableTextField::leftViewMode_, mode);
}

SecurableTextField SecurableTextField::rightViewMode(UITextField::ViewMode mode) const {
  return withSetting(*this, &SecurableTextField::rightViewMode_, mode);
}

SecurableTextField SecurableTextField::placeholder(std::string placeholder) const {
  auto copy = withSetting(*this, &SecurableTextField::placeholder_, std::move(placeholder));
  copy.updateAttributedPlaceholder();
  return copy;
}

SecurableTextField SecurableTextField::placeholderColor(const Color& color) const {
  auto copy = withSetting(*this, &SecurableTextField::placeholderColor_, color);
  copy.updateAttributedPlaceholder();
  return copy;
}

// Applies to the field's left and right views; updates do not tint the field itself with it.
SecurableTextField SecurableTextField::tintColor(const Color& color) const {
  auto copy = withSetting(*this, &SecurableTextField::tintColor_, color);
  copy.uiTintColor_ = createUIColor(copy.tintColor_);
  return copy;
}

SecurableTextField SecurableTextField::autocapitalizationType(
    UITextAutocapitalizationType type) const {
  return withSetting(*this, &SecurableTextField::autocapitalizationType_, type);
}

SecurableTextField SecurableTextField::autocorrectionType(UITextAutocorrectionType type) const {
  return withSetting(*this, &SecurableTextField::autocorrectionType_, type);
}

SecurableTextField SecurableTextField::spellCheckingType(UITextSpellCheckingType type) const {
  return withSetting(*this, &SecurableTextField::spellCheckingType_, type);
}

SecurableTextField SecurableTextField::keyboardType(UIKeyboardType type) const {
  return withSetting(*this, &SecurableTextField::keyboardType_, type);
}

// Changes only the value; the field switches mode at the next update.
SecurableTextField SecurableTextField::isSecure(bool secure) const {
  return withSetting(*this, &SecurableTextField::isSecure_, secure);
}

std::shared_ptr<void> SecurableTextField::makeCoordinator() const {
  return std::make_shared<Coordinator>(text_);
}

// The field takes the bound text here, as it is made. From then on the coordinator carries the
// user's edits back to the binding.
std::shared_ptr<UIView> SecurableTextField::makeUIView(Context& context) const {
  std::shared_ptr<UISecurableTextField> field =
      fluent(std::make_shared<UISecurableTextField>(CGRect{0, 0, 0, 0}))
          .withText(text_.get())
          .withContentHugging(UILayoutPriority::required(), {NSLayoutConstraint::Axis::vertical});
  context.coordinatorAs<Coordinator>().setup(*field);
  return field;
}

// Runs whenever the owner's state changes, which includes each typed character, since typing
// writes to the binding. Comparing first keeps such updates from assigning properties that already
// hold the wanted value.
void SecurableTextField::updateUIView(UIView& view, Context&) const {
  auto* found = dynamic_cast<UITextField*>(&view);
  if (!found) return;
  UITextField& field = *found;
  const PlatformDefaults& defaults = platformDefaults();

  // The comparison matters most here: on a field being edited the setter empties the field and
  // inserts its text again, which must not happen at each keystroke.
  assignIfChanged(field.isSecureTextEntry(), isSecure_,
                  [&](bool secure) { field.setSecureTextEntry(secure); });
  // A field given no font reports the platform's default, so comparing with none would find a
  // difference at every update. The default stands in for the comparison only; what is assigned is
  // the setting itself, so dropping a custom font assigns none and brings the default back. The
  // text colour below works the same way.
  assignIfChanged(field.font(), font_.value_or(defaults.font),
                  [&](const UIFont&) { field.setFont(font_); });
  assignIfChanged(field.textColor(), uiTextColor_.value_or(defaults.textColor),
                  [&](const UIColor&) { field.setTextColor(uiTextColor_); });
  // No background is a value the field can report, so the optional is compared as it is, without a
  // default.
  assignIfChanged(field.backgroundColor(), uiTextBackgroundColor_,
                  [&](const std::optional<UIColor>& color) { field.setBackgroundColor(color); });
  assignIfChanged(field.textAlignment(), textAlignment_,
                  [&](NSTextAlignment alignment) { field.setTextAlignment(alignment); });
  assignIfChanged(field.borderStyle(), borderStyle_,
                  [&](UITextField::BorderStyle style) { field.setBorderStyle(style); });
  assignIfChanged(field.clearsOnInsertion(), clearsOnInsertion_,
                  [&](bool clears) { field.setClearsOnInsertion(clears); });
  assignIfChanged(field.clearsOnBeginEditing(), clearsOnBeginEditing_,
                  [&](bool clears) { field.setClearsOnBeginEditing(clears); });
  assignIfChanged(field.clearButtonMode(), clearButtonMode_,
                  [&](UITextField::ViewMode mode) { field.setClearButtonMode(mode); });
  assignIfChanged(field.leftViewMode(), leftViewMode_,
                  [&](UITextField::ViewMode mode) { field.setLeftViewMode(mode); });
  assignIfChanged(field.rightViewMode(), rightViewMode_,
                  [&](UITextField::ViewMode mode) { field.setRightViewMode(mode); });
  assignIfChanged(field.attributedPlaceholder(), attributedPlaceholder_,
                  [&](const std::optional<NSAttributedString>& placeholder) {
                    field.setAttributedPlaceholder(placeholder);
                  });
  // Accessory views are the owner's; a missing one counts as untinted.
  for (const auto& accessory : {field.leftView(), field.rightView()}) {
    // Either side may have no view, and the tint must not be read through a null pointer.
    if (!accessory) continue;
    assignIfChanged(std::optional<UIColor>(accessory->tintColor()), uiTintColor_,
                    [&](const std::optional<UIColor>& tint) { accessory->setTintColor(tint); });
  }
  assignIfChanged(
      field.autocapitalizationType(), autocapitalizationType_,
      [&](UITextAutocapitalizationType type) { field.setAutocapitalizationType(type); });
  assignIfChanged(field.autocorrectionType(), autocorrectionType_,
                  [&](UITextAutocorrectionType type) { field.setAutocorrectionType(type); });
  assignIfChanged(field.keyboardType(), keyboardType_,
                  [&](UIKeyboardType type) { field.setKeyboardType(type); });
  assignIfChanged(field.spellCheckingType(), spellCheckingType_,
                  [&](UITextSpellCheckingType type) { field.setSpellCheckingType(type); });
}

// MARK: Coordinator

SecurableTextField::Coordinator::Coordinator(Binding<std::string> text)
    : text_(std::move(text)), currentText_(text_.get()) {}

// Keeps the binding and the coordinator's own copy equal. The binding is written first because the
// move leaves the argument without a dependable value.
void SecurableTextField::Coordinator::setCurrentText(std::string text) {
  text_.set(text);
  currentText_ = std::move(text);
}

// The delegate is handed over as a shared pointer, which exists only once a shared pointer owns
// the coordinator, as makeCoordinator arranges. That is why this is not done in the constructor;
// without such an owner the field is left without this delegate.
void SecurableTextField::Coordinator::setup(UITextField& textField) {
  auto self = weak_from_this().lock();
  if (!self) return;
  textField.setDelegate(std::static_pointer_cast<Coordinator>(self));
}

// Asked before the field changes, so the text it is about to hold is worked out here from the
// current text, the range and the replacement. Without a text, or when the range does not map onto
// it, the edit is refused and both field and binding stay as they are.
bool SecurableTextField::Coordinator::shouldChangeCharactersIn(UITextField& textField,
                                                               NSRange range,
                                                               const std::string& replacement) {
  const auto text = textField.text();
  if (!text) return false;
  const auto offsets = utf8Offsets(*text, range);
  if (!offsets) return false;
  std::string edited = *text;
  // The range counts UTF-16 units while the string holds UTF-8 bytes. In "añb" the "b" is at
  // position 2 with length 1, but its bytes run from 3 to 4 because "ñ" takes two; replacing one
  // byte at 3 with "c" gives "añc".
  edited.replace(offsets->first, offsets->second - offsets->first, replacement);
  setCurrentText(std::move(edited));
  return true;
}

bool SecurableTextField::Coordinator::textFieldShouldClear(UITextField&) {
  // The binding is emptied before the field is told to go ahead, so both end up empty.
  setCurrentText("");
  return true;
}

bool SecurableTextField::Coordinator::textFieldShouldReturn(UITextField& textField) {
  // Return ends editing and so dismisses the keyboard. The false result tells the field to skip
  // its default handling of the key.
  textField.endEditing(true);
  return false;
}

// MARK: Design time

AnyView TestSecurableTextFieldView::body() const {
  const AnyView field = SecurableTextField("Enter text", text_.binding(), isSecure)
                            .font(Fonts::loginField())
                            .textColor(DeclarativeColors::textPrimary())
                            .placeholderColor(DeclarativeColors::textPlaceholder())
                            .autocorrectionType(UITextAutocorrectionType::no)
                            .spellCheckingType(UITextSpellCheckingType::no);
  // The bound text is repeated below the field, which shows whether edits reach the binding, also
  // while the field hides them.
  return VStack({field.padding().background(DeclarativeColors::backgroundSecondary()),
                 Text::verbatim(text_.get())});
}

// Shows a plain and a secure field together, so that the two modes can be compared.
AnyView SecurableTextField_Previews::previews() {
  return VStack({TestSecurableTextFieldView(false, "Plain text"),
                 TestSecurableTextFieldView(true, "Secret")})
      .padding();
}
