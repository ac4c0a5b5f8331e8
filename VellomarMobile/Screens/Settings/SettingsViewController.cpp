/*
 * Hosts the declarative settings page in a view controller and turns the model's `displayState`
 * into pushes and pops on the navigation stack. The page is split into small views: `SettingsView`
 * unpacks the settings model into section models, closures and plain values, and `Content` passes
 * each section just what it shows. Taps travel back through those closures to the models, so the
 * section views below `Content` need no knowledge of the settings model or of navigation.
 */
#include "VellomarMobile/Screens/Settings/SettingsViewController.h"

#include <utility>

#include "Platform/Reactive/PublisherTransforming.h"
#include "VellomarMobile/Application/ViewModel/ContactOptionHandOff.h"
#include "VellomarMobile/Configuration/DeclarativeColors.h"
#include "VellomarMobile/Configuration/DeclarativeFonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Configuration/ViewStyling.h"
#include "VellomarMobile/Controls/UIKit/Binding.h"
#include "VellomarMobile/Controls/UIKit/DeclarativeBridge.h"
#include "VellomarMobile/Controls/UIKit/UIViewLayout.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Screens/Settings/SettingsRows.h"
#include "VellomarMobile/Screens/Shared/Openers/PinSettingsOpener.h"

std::shared_ptr<UIView> SettingsViewController::titleBarView() {
  // The bar is kept so that repeated calls return one view, together with the button and label it
  // has already made.
  if (!titleBar_) titleBar_ = makeView<SettingsTitleBarView>(viewModel);
  return titleBar_;
}

void SettingsViewController::bind() {
  BindableViewController::bind();
  // The state held when binding is skipped, so opening the screen neither pushes nor pops. Repeats
  // are dropped so that one request cannot push two PIN screens: after the start, the states PIN,
  // PIN, empty give one push and one pop.
  follow(
      viewModel->displayState.publisher().dropFirst().removeDuplicates(), *this,
      [](SettingsViewController& self,
         const std::optional<SettingsViewModel::DisplayState>& state) {
        // An empty optional never equals a state, so clearing `displayState` takes the other
        // branch and returns to this screen.
        if (state == SettingsViewModel::DisplayState::isShowingPinView) {
          self.showPinViewController();
        } else {
          self.hideChildViewController();
        }
      },
      nextTurn());
}

void SettingsViewController::viewDidLoad() {
  BindableViewController::viewDidLoad();
  // Embedding comes first because constraints need both views in the same hierarchy.
  auto hosted = embed(SettingsView(viewModel), *this);
  constrainToEdges(hosted, *view());
}

void SettingsViewController::showPinViewController() {
  // A new PIN model and controller are made for each showing, so nothing typed or switched in an
  // earlier controller's views carries over. Without a navigation controller nothing is shown.
  auto pinSettings = openScreen<PinSettingsViewController>(viewModel->createPinViewModel());
  if (auto* navigation = navigationController()) {
    navigation->pushViewController(pinSettings, true);
  }
}

void SettingsViewController::hideChildViewController() {
  // Popping to this controller, not popping one level, clears whatever is stacked above it. It
  // also does no harm after a swipe back: this screen is then already on top and stays, where a
  // plain pop would remove it.
  if (auto* navigation = navigationController()) navigation->popToViewController(*this, true);
}

SettingsView::SettingsView(std::shared_ptr<SettingsViewModel> viewModel)
    : viewModel_(this, std::move(viewModel)) {}

AnyView SettingsView::body() const {
  const auto& model = viewModel_.get();
  // Capturing `model` by value copies the shared pointer, so the closures keep the settings model
  // alive after this call. When no review can be written an empty function is passed, which
  // `SupportView` takes as the sign to leave out the rating row.
  return Content(
      model->userViewModel.get(), model->appSettingsViewModel.get(), model->supportViewModel.get(),
      [model] { model->openPinView(); }, [model] { model->logout(); },
      model->canWriteReview() ? std::function<void()>([model] { model->writeReview(); }) : nullptr,
      [model] { model->openEmailSupport(); }, model->buildVersion.get());
}

// `Content` holds the section models as observed objects of its own, since a change inside one of
// them, such as a newly picked mail app, is not a change of the settings model that `SettingsView`
// watches.
SettingsView::Content::Content(std::shared_ptr<SettingsUserCardViewModel> user,
                               std::shared_ptr<SettingsAppSettingsViewModel> appSettings,
                               std::shared_ptr<SettingsSupportViewModel> support,
                               std::function<void()> openPinView, std::function<void()> logout,
                               std::function<void()> writeReview,
                               std::function<void()> openEmailSupport, std::string buildVersion)
    : openPinView(std::move(openPinView)),
      logout(std::move(logout)),
      writeReview(std::move(writeReview)),
      openEmailSupport(std::move(openEmailSupport)),
      buildVersion(std::move(buildVersion)),
      user_(this, std::move(user)),
      appSettings_(this, std::move(appSettings)),
      support_(this, std::move(support)) {}

AnyView SettingsView::Content::body() const {
  const auto& appSettings = appSettings_.get();
  // The switch gets a binding, so flipping it assigns `dailyUpdate` on the model, which stores it.
  // The app names are plain strings read at this moment; a new pick shows when this body is
  // evaluated again.
  AnyView sections =
      VStack(
          {.alignment = HorizontalAlignment::leading, .spacing = 0},
          {AppSettingsView(
               appSettings_.binding(&SettingsAppSettingsViewModel::dailyUpdate),
               name(appSettings->emailPreferences.get()), name(appSettings->callPreferences.get()),
               [appSettings] { appSettings->selectEmailPreferences(); },
               [appSettings] { appSettings->selectCallPreferences(); }, openPinView),
           SupportView(writeReview, openEmailSupport),
           AnyView(LogoutView(logout))
               .padding(EdgeSet::top(), Sizes::spacingL)
               .padding(EdgeSet::bottom(), Sizes::spacingXL),
           AnyView(BuildDetailsView(buildVersion)).padding(EdgeSet::vertical(), Sizes::spacingXS)})
          .padding(EdgeSet::horizontal(), Sizes::spacingXS);
  // The side padding belongs to the sections alone, so the header can reach both edges of the
  // page.
  AnyView page = VStack({.alignment = HorizontalAlignment::leading, .spacing = 0},
                        {HeaderView(user_.get()), sections});
  // Only the bottom safe area is ignored: the page and its background run on to the lower edge of
  // the screen, while the top still respects the inset.
  return ZStack({.alignment = Alignment::top()},
                {ScrollView(Axis::vertical, false, page)
                     .background(DeclarativeColors::backgroundSecondary())})
      .clipped()
      .ignoresSafeArea(SafeAreaRegions::all(), EdgeSet::bottom());
}

SettingsView::Content::HeaderView::HeaderView(std::shared_ptr<SettingsUserCardViewModel> user)
    : user_(this, std::move(user)) {}

AnyView SettingsView::Content::HeaderView::body() const {
  const auto& user = user_.get();
  // The primary colour on the stack reaches the name and the e-mail address; the employer's own
  // secondary colour is set nearer and wins.
  AnyView texts =
      VStack({.alignment = HorizontalAlignment::leading, .spacing = Sizes::spacingXXS},
             {Text(user->userName.get())
                  .font(DeclarativeFonts::textTitle())
                  .lineLimit(2)
                  .accessibilityIdentifier("settings-user-name"),
              Text(user->email.get()).font(DeclarativeFonts::cardSubtitle()).lineLimit(2),
              Text(user->employer.get())
                  .font(DeclarativeFonts::cardSubtitle())
                  .lineLimit(2)
                  .foregroundColor(DeclarativeColors::textSecondary())})
          .foregroundColor(DeclarativeColors::textPrimary());
  // The trailing `Spacer` takes the remaining width and so holds the avatar and texts at the
  // leading side.
  return headerView(
      HStack({.alignment = VerticalAlignment::top, .spacing = Sizes::spacingM},
             {SettingsAvatarView(user->avatarViewModel.get(), Sizes::avatarM), texts, Spacer()})
          .padding(Sizes::spacingM));
}

SettingsView::Content::HeaderView::SettingsAvatarView::SettingsAvatarView(
    std::shared_ptr<AvatarViewModel> viewModel, CGFloat size)
    : size(size), viewModel_(this, std::move(viewModel)) {}

AnyView SettingsView::Content::HeaderView::SettingsAvatarView::body() const {
  const auto& model = viewModel_.get();
  AnyView layer = AnyView(Text(""));
  // A loaded picture comes first, then the initials. With no model or no initials the text is
  // empty, yet the coloured disc is still drawn, so the header keeps its layout.
  if (model && model->avatar.get()) {
    // Filling keeps the picture's proportions and may overflow the frame: a 200 by 100 picture at
    // size 50 becomes 100 by 50, with 25 over at each side, which the circle below cuts off.
    layer = AnyView(Image(model->avatar.get()).resizable()).scaledToFill().frame(size, size);
  } else {
    // Medium type at half the side for a medium avatar or larger, else
    // regular type at two fifths of it.
    const bool large = size >= Sizes::avatarM;
    // A side of 50 gives 25-point medium initials if it counts as large and 20-point regular ones
    // if not. The header passes `avatarM` itself, which the `>=` counts as large.
    const Font initialsFont = Font::system(large ? size / 2 : size / 2.5,
                                           large ? Font::Weight::medium : Font::Weight::regular);
    layer = Text(model ? model->initials.get().value_or("") : "")
                .font(initialsFont)
                .foregroundColor(DeclarativeColors::avatarText())
                .frame(size, size)
                .background(DeclarativeColors::avatarBackground());
  }
  return ZStack({layer}).clipShape(Circle());
}

// Inside the initialisers the bracketed names are the parameters, which hide the members of the
// same name. Code added to the constructor body would see the moved-from parameters unless it used
// `this->`.
SettingsView::Content::AppSettingsView::AppSettingsView(
    Binding<bool> dailyUpdate, std::string emailClient, std::string callService,
    std::function<void()> selectEmailPreferences, std::function<void()> selectCallPreferences,
    std::function<void()> openPinView)
    : dailyUpdate(std::move(dailyUpdate)),
      emailClient(std::move(emailClient)),
      callService(std::move(callService)),
      selectEmailPreferences(std::move(selectEmailPreferences)),
      selectCallPreferences(std::move(selectCallPreferences)),
      openPinView(std::move(openPinView)) {}

AnyView SettingsView::Content::AppSettingsView::body() const {
  using namespace SettingsRows;
  // The list opens with a rule, which parts the title from the first row. The two app rows pass
  // true for `tapInContent`, so their badges and insets do not react; the PIN row leaves it false
  // and reacts all over. That row also has no value, so only its chevron follows the blank space.
  return section(
      Translatable::localized("settingsview-app-settings-title"),
      {rule(),
       switchRow("calendar",
                 Translatable::localized("settingsview-app-settings-daily-update-label"),
                 dailyUpdate)
           .accessibilityIdentifier("settings-daily-update"),
       rule(),
       linkRow("envelope.fill",
               Translatable::localized("settingsview-app-settings-email-preferences-label"),
               emailClient, selectEmailPreferences, true)
           .accessibilityIdentifier("settings-email-preferences"),
       rule(),
       linkRow("phone.fill",
               Translatable::localized("settingsview-app-settings-call-preferences-label"),
               callService, selectCallPreferences, true)
           .accessibilityIdentifier("settings-call-preferences"),
       rule(),
       linkRow("lock.fill", Translatable::localized("settingsview-app-settings-pin-label"),
               std::nullopt, openPinView)
           .accessibilityIdentifier("settings-pin")});
}

AnyView SettingsView::Content::SupportView::body() const {
  using namespace SettingsRows;
  std::vector<AnyView> rows = {
      linkRow("headphones", Translatable::localized("settingsview-support-contact-label"),
              std::nullopt, openEmailSupport)
          .accessibilityIdentifier("settings-contact-support")};
  // The rule is added together with the optional row, so a lone contact row has no rule left
  // hanging beneath it.
  if (writeReview) {
    rows.push_back(rule());
    rows.push_back(linkRow("heart.text.square.fill",
                           Translatable::localized("settingsview-support-rate-label"), std::nullopt,
                           writeReview)
                       .accessibilityIdentifier("settings-rate"));
  }
  return section(Translatable::localized("settingsview-support-title"), std::move(rows));
}

AnyView SettingsView::Content::LogoutView::body() const {
  // The spacers centre the text and, being part of the button's label, stretch the button itself
  // across the card.
  AnyView label = HStack({Spacer(),
                          Text(Translatable::localized("settingsview-logout"))
                              .font(DeclarativeFonts::cardTitle())
                              .foregroundColor(DeclarativeColors::textDestructive()),
                          Spacer()});
  return cardView(HStack({Button(logout, label).accessibilityIdentifier("settings-logout")}));
}

AnyView SettingsView::Content::BuildDetailsView::body() const {
  // Template rendering uses only the logo's shape and paints it in the disabled colour, which is
  // set nearer than the stack's placeholder colour; the latter therefore reaches just the build
  // text. Fitting before the frame keeps the logo's proportions within the given width and height.
  AnyView details =
      VStack({.spacing = Sizes::spacingXS},
             {AnyView(Image("logo").resizable().renderingMode(
                          Image::TemplateRenderingMode::templateMode))
                  .aspectRatio(std::nullopt, ContentMode::fit)
                  .foregroundColor(DeclarativeColors::textDisabled())
                  .frame(Sizes::logoSettingFooterWidth, Sizes::logoSettingFooterHeight),
              Text(Translatable::localized("settingsview-build-number", buildVersion))
                  .font(DeclarativeFonts::settingsOptionTitle())
                  .padding(EdgeSet::bottom(), Sizes::spacingM)})
          .foregroundColor(DeclarativeColors::textPlaceholder());
  // Equal spacers on both sides centre the block, although the stack of sections aligns its
  // children to the leading edge.
  return HStack({Spacer(), details, Spacer()});
}

// Lets a caller open this screen from its view model alone and receive a plain `UIViewController`,
// without depending on the concrete controller type.
std::shared_ptr<UIViewController> ScreenOpener<SettingsViewController>::open(
    const std::shared_ptr<SettingsViewModel>& viewModel) {
  return makeViewController<SettingsViewController>(viewModel);
}
