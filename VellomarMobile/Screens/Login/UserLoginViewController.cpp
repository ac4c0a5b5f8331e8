/*
 * Draws the sign-in screen, which works either with an e-mailed link or with a password. The
 * controller embeds a UserLoginView, which observes the view model and gives its Content bindings
 * to the model's published members. Typing, the eye and the mode switch write back through those
 * bindings, and `withPassword` decides whether the password part is drawn and how the buttons are
 * labelled. The main button calls the model's login(), and the view's appearance is passed on to
 * viewAppeared().
 */
#include "VellomarMobile/Screens/Login/UserLoginViewController.h"

#include <utility>

#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/DeclarativeColors.h"
#include "VellomarMobile/Configuration/DeclarativeFonts.h"
#include "VellomarMobile/Configuration/Fonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Configuration/ViewStyling.h"
#include "VellomarMobile/Controls/SwiftUI/ActionButton.h"
#include "VellomarMobile/Controls/SwiftUI/Line.h"
#include "VellomarMobile/Controls/UIKit/DeclarativeBridge.h"
#include "VellomarMobile/Controls/UIKit/UIViewLayout.h"
#include "VellomarMobile/Foundation/Translatable.h"

namespace {

// The widest the sign-in column gets.
constexpr CGFloat userLoginColumnMaxWidth = 360;
// Space between a field's title and the field, and around the rules.
constexpr CGFloat userLoginFieldGap = 6;
constexpr CGFloat userLoginRuleGap = 10;
// Smaller than the gap above because the password row already ends in userLoginFieldGap of
// padding: 6 + 4 puts its rule 10 below the field, the distance that userLoginRuleGap gives the
// user ID field.
constexpr CGFloat userLoginPasswordRuleGap = 4;

}  // namespace

AnyView LoginTitleStyle::body(const AnyView& content) const {
  return content.font(DeclarativeFonts::loginTitle())
      .foregroundColor(DeclarativeColors::textSecondary());
}

AnyView loginTitleStyle(const AnyView& view) {
  return view.modifier(LoginTitleStyle());
}

// Takes and returns a SecurableTextField, not an AnyView, so that callers can go on with field
// modifiers such as keyboardType(). Capitals, corrections and spelling marks are off because an
// e-mail address or a password must stay as typed.
SecurableTextField loginFieldStyle(const SecurableTextField& field) {
  return field.font(Fonts::loginField())
      .textColor(DeclarativeColors::textPrimary())
      .placeholderColor(DeclarativeColors::textPlaceholder())
      .autocapitalizationType(UITextAutocapitalizationType::none)
      .autocorrectionType(UITextAutocorrectionType::no)
      .spellCheckingType(UITextSpellCheckingType::no);
}

UserLoginViewController::UserLoginViewController(std::shared_ptr<UserLoginViewModel> viewModel)
    : BindableViewController(std::move(viewModel)) {}

std::optional<UIColor> UserLoginViewController::navigationBarColor() const {
  return Colors::backgroundPrimary();
}

void UserLoginViewController::viewDidLoad() {
  BindableViewController::viewDidLoad();
  auto hosted = embed(UserLoginView(viewModel), *this);
  constrainToEdges(hosted, *view());
}

UserLoginView::UserLoginView(std::shared_ptr<UserLoginViewModel> viewModel)
    : viewModel_(this, std::move(viewModel)) {}

AnyView UserLoginView::body() const {
  auto model = viewModel_.get();
  // Values that the screen edits go down as bindings; isBusy goes as a plain value because Content
  // just reads it.
  return AnyView(Content(viewModel_.binding(&UserLoginViewModel::userId),
                         viewModel_.binding(&UserLoginViewModel::password),
                         viewModel_.binding(&UserLoginViewModel::withPassword),
                         viewModel_.binding(&UserLoginViewModel::isAwaitingEmailLink),
                         viewModel_.binding(&UserLoginViewModel::showPassword), model->isBusy.get(),
                         [model] { model->login(); }))
      .onAppear([model] { model->viewAppeared(); });
}

UserLoginView::Content::Content(Binding<std::string> userId, Binding<std::string> password,
                                Binding<bool> withPassword,
                                Binding<std::optional<int>> awaitingEmailLink,
                                Binding<bool> showPassword, bool isBusy,
                                std::function<void()> login)
    : userId(std::move(userId)),
      password(std::move(password)),
      withPassword(std::move(withPassword)),
      awaitingEmailLink(std::move(awaitingEmailLink)),
      showPassword(std::move(showPassword)),
      isBusy(isBusy),
      login(std::move(login)) {}

AnyView UserLoginView::Content::passwordPart() const {
  // With link sign-in an empty stack stands in, as the form's list expects a view in this place.
  if (!withPassword.get()) return VStack({.spacing = 0}, {});
  const bool shown = showPassword.get();
  // The icon stands for what a tap will bring, not for the present state. The action reads the
  // binding again at the tap, so it flips the current value and not the one that was drawn.
  AnyView eye =
      Image(shown ? "icon_passcode_invisible" : "icon_passcode_visible")
          .onTapGesture([showPassword = showPassword] { showPassword.set(!showPassword.get()); })
          .accessibilityIdentifier("userloginview-show-password");
  // The last argument masks the text, so it is the opposite of `shown`.
  AnyView field = loginFieldStyle(
      SecurableTextField(Translatable::localized("userloginview-user-password-placeholder"),
                         password, !shown)
          .keyboardType(UIKeyboardType::defaultType));
  return VStack(
      {.spacing = 0},
      {VStack({.alignment = HorizontalAlignment::leading, .spacing = 0},
              {loginTitleStyle(Text(Translatable::localized("userloginview-user-password-title"))),
               HStack({field, eye})
                   .padding(EdgeSet::top(), userLoginFieldGap)
                   .padding(EdgeSet::bottom(), userLoginFieldGap)})
           .padding(EdgeSet::top(), Sizes::spacingL),
       Line().outlineBorder().padding(EdgeSet::top(), userLoginPasswordRuleGap)});
}

AnyView UserLoginView::Content::modeSwitch() const {
  const bool password = withPassword.get();
  // The label names the other way to sign in: in password mode it offers the link, and in link
  // mode the password.
  const Text label = Text(Translatable::localized(password ? "userloginview-sign-in-with-link"
                                                           : "userloginview-sign-in-with-password"))
                         .font(DeclarativeFonts::textTitle())
                         .underline();
  // Flipping the flag inside withAnimation() lets the password part come and go smoothly. Nothing
  // typed is cleared here.
  AnyView button =
      Button([withPassword =
                  withPassword] { withAnimation([&] { withPassword.set(!withPassword.get()); }); },
             label)
          .padding(EdgeSet::top(), Sizes::spacingL)
          .foregroundColor(DeclarativeColors::brandPrimary());
  return removeWhen(button, isHiddenSignOption);
}

AnyView UserLoginView::Content::body() const {
  const bool password = withPassword.get();
  AnyView userIdField =
      loginFieldStyle(
          SecurableTextField(Translatable::localized("userloginview-user-id-placeholder"), userId))
          .keyboardType(UIKeyboardType::emailAddress);
  AnyView form =
      VStack({.spacing = 0},
             {VStack({.alignment = HorizontalAlignment::leading, .spacing = 0},
                     {loginTitleStyle(Text(Translatable::localized("userloginview-user-id-title"))),
                      userIdField.padding(EdgeSet::top(), userLoginFieldGap)})
                  .padding(EdgeSet::top(), Sizes::spacingXXL),
              Line().outlineBorder().padding(EdgeSet::top(), userLoginRuleGap), passwordPart()});
  // One button serves both ways: its title follows the mode, but the same `login` runs without
  // arguments, so telling the modes apart is left to the view model.
  AnyView signIn =
      VStack({ActionButton(
                 Translatable::localized(password ? "userloginview-sign-in"
                                                  : "userloginview-send-link"),
                 {.isTitle = true, .isPadded = true, .isOutline = false, .isBusy = isBusy}, login)})
          .padding(EdgeSet::top(), Sizes::spacingL);
  // The width limit is applied before the horizontal padding, so the padding lies outside it: the
  // form may be 360 wide, and the padded column 360 plus twice spacingL. The final disabled()
  // covers the fields and the buttons together while a request runs.
  AnyView column =
      VStack({.spacing = 0}, {Image("logo")
                                  .renderingMode(Image::TemplateRenderingMode::templateMode)
                                  .foregroundColor(DeclarativeColors::logoPrimary()),
                              form, signIn, modeSwitch(), Spacer(0)})
          .frame({.maxWidth = userLoginColumnMaxWidth})
          .padding(EdgeSet::top(), Sizes::spacingXXL)
          .padding(EdgeSet::horizontal(), Sizes::spacingL)
          .disabled(isBusy);
  // The background ignores the container's safe area to reach the screen's edges, while the column
  // stays inside it, aligned to the top.
  return ZStack({.alignment = Alignment::top()},
                {DeclarativeColors::backgroundPrimary().ignoresSafeArea(
                     SafeAreaRegions::container(), EdgeSet::all()),
                 column});
}
