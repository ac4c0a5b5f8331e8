/*
 * Draws the dashboard and turns its taps into calls on the view model. The controller embeds a
 * DashboardView, whose body reads the view model's published values and hands them to Content with
 * a binding for the switch and two callbacks; Content knows the view model only through these.
 * Turning the switch on leads through a change handler to a confirmation alert. The alert's action
 * and the continue button both run saveOptions, so either way out stores the switch as it stands
 * at that moment.
 */
#include "VellomarMobile/Screens/Dashboard/DashboardViewController.h"

#include <cstdint>
#include <utility>

#include "VellomarMobile/Configuration/DeclarativeColors.h"
#include "VellomarMobile/Configuration/DeclarativeFonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/UIKit/DeclarativeBridge.h"
#include "VellomarMobile/Controls/UIKit/UIViewLayout.h"
#include "VellomarMobile/Foundation/Translatable.h"

namespace {

constexpr CGFloat dashboardHeadingTop = 30;
constexpr CGFloat dashboardPanelWidth = 312;
constexpr CGFloat dashboardPanelMinHeight = 94;
constexpr CGFloat dashboardPanelMaxHeight = 104;
// Reserving a fixed width for the figure makes the captions of the panels line up; 312 - 148
// leaves 164 for the caption, its trailing padding included.
constexpr CGFloat dashboardFigureWidth = 148;
constexpr CGFloat dashboardCheckBoxSize = 24;

}  // namespace

DashboardViewController::DashboardViewController(std::shared_ptr<DashboardViewModel> viewModel)
    : BindableViewController(std::move(viewModel)) {}

// The base class runs first; the hosted view that embed returns is then tied to the edges of
// view(), so the dashboard follows the controller's size.
void DashboardViewController::viewDidLoad() {
  BindableViewController::viewDidLoad();
  auto hosted = embed(DashboardView(viewModel), *this);
  constrainToEdges(hosted, *view());
}

DashboardView::DashboardView(std::shared_ptr<DashboardViewModel> viewModel)
    : viewModel_(this, std::move(viewModel)) {}

// Reads the name, date and item list afresh on each call; only the switch goes down as a two-way
// binding. The lambdas hold the shared pointer by value and so keep the view model alive as long
// as they exist. Before onAppear has run viewAppeared, the name, date and list still have their
// empty initial values.
AnyView DashboardView::body() const {
  auto model = viewModel_.get();
  return AnyView(Content(
                     model->userName.get(), model->currentDate.get(),
                     viewModel_.binding(&DashboardViewModel::hideDashboard), model->items.get(),
                     [model](const AlertMessage& message) { model->confirmHideDashboard(message); },
                     [model] { model->saveOptions(); }))
      .onAppear([model] { model->viewAppeared(); });
}

DashboardView::Content::Content(std::string userName, std::string currentDate,
                                Binding<bool> hideDashboard,
                                std::vector<std::shared_ptr<DashboardItemViewModel>> items,
                                std::function<void(const AlertMessage&)> confirmHideDashboard,
                                std::function<void()> saveOptions)
    : userName(std::move(userName)),
      currentDate(std::move(currentDate)),
      hideDashboard(std::move(hideDashboard)),
      items(std::move(items)),
      confirmHideDashboard(std::move(confirmHideDashboard)),
      saveOptions(std::move(saveOptions)) {}

// Switching off asks nothing. When this runs with true, the binding already holds the new value,
// so the alert's action can be plain saveOptions, which reads the switch from the view model.
void DashboardView::Content::hideDashboardChanged(bool hide) const {
  if (!hide) return;
  confirmHideDashboard(AlertMessage{
      .title = Translatable::localized("dashboardview-confirm-title"),
      .message = Translatable::localized("dashboardview-confirm-message"),
      .highlight = Translatable::localized("dashboardview-confirm-message-highlight"),
      .actionTitle = Translatable::localized("dashboardview-confirm-action"),
      .action = saveOptions,
  });
}

AnyView DashboardView::Content::body() const {
  // The greeting is held to one line, so a long name cannot push the date down.
  AnyView heading = VStack({.spacing = Sizes::spacingXS},
                           {Text(Translatable::localized("dashboardview-user-greeting", userName))
                                .font(DeclarativeFonts::dashboardToolbarTitle())
                                .foregroundColor(DeclarativeColors::textInverse())
                                .padding(EdgeSet::horizontal(), Sizes::spacingM)
                                .lineLimit(1),
                            Text(currentDate)
                                .font(DeclarativeFonts::dashboardSubtitle())
                                .foregroundColor(DeclarativeColors::textInverse())})
                        .padding(EdgeSet::top(), dashboardHeadingTop);

  std::vector<AnyView> panels;
  // A panel's identity is the address of its item. DashboardViewModel::setup makes new items while
  // the old ones are still held, so after each appearance the addresses, and with them the
  // identities, differ. The items in the list must be distinct objects, or two panels would share
  // one id.
  for (const auto& item : items) {
    panels.push_back(AnyView(DashboardNumberPanel(item->title.get(), item->formattedNumber.get(),
                                                  item->placeholder.get()))
                         .id(ViewID(reinterpret_cast<std::intptr_t>(item.get()))));
  }
  // The outer spacing is 0, so the gap between the group title and the first panel comes from the
  // title's bottom padding alone; the panels are spaced by their own inner stack.
  AnyView panelGroup =
      VStack({.alignment = HorizontalAlignment::leading, .spacing = 0},
             {VStack({.alignment = HorizontalAlignment::leading},
                     {Text(Translatable::localized("dashboardview-panels-title"))
                          .font(DeclarativeFonts::dashboardPanelGroupTitle())
                          .foregroundColor(DeclarativeColors::dashboardPanelGroupTitle())})
                  .padding(EdgeSet::bottom(), Sizes::spacingXS),
              VStack({.spacing = Sizes::spacingM}, std::move(panels))});
  // The text colour set here is for the label; the check mark picks its own in
  // DashboardToggleStyle.
  AnyView toggle =
      Toggle(hideDashboard, Text(Translatable::localized("dashboardview-dont-show-again")))
          .toggleStyle(std::make_shared<DashboardToggleStyle>())
          .foregroundColor(DeclarativeColors::textInverse())
          .padding(EdgeSet::top(), Sizes::spacingM);
  AnyView middle = VStack({panelGroup, toggle});

  // Template mode draws the arrow in the foreground colour, so it matches the text beside it.
  AnyView continueLabel =
      HStack(
          {Text(Translatable::localized("dashboardview-continue"))
               .font(DeclarativeFonts::dashboardToolbarTitle()),
           Image("icon_forward_arrow").renderingMode(Image::TemplateRenderingMode::templateMode)})
          .foregroundColor(DeclarativeColors::textInverse())
          .padding(EdgeSet::top(), Sizes::spacingM)
          .padding(EdgeSet::bottom(), Sizes::spacingXL);
  // The bottom inset is ignored here, so the label's own bottom padding is what keeps it off the
  // screen edge.
  AnyView bottom = VStack({.spacing = 0}, {Button(saveOptions, continueLabel)})
                       .ignoresSafeArea(SafeAreaRegions::container(), EdgeSet::bottom());

  // The colour lies beneath and runs under the top and bottom insets. The two spacers share the
  // free height, which centres the panels and the switch between heading and button. The handler
  // watches the switch's value, not the tap, so a change made by other code asks for confirmation
  // too.
  return ZStack({.alignment = Alignment::top()},
                {DeclarativeColors::brandPrimary().ignoresSafeArea(SafeAreaRegions::container(),
                                                                   EdgeSet::vertical()),
                 VStack({heading, Spacer(), middle, Spacer(), bottom})})
      .onChange<bool>(hideDashboard.get(),
                      [this](const bool& hide) { hideDashboardChanged(hide); });
}

// A placeholder is drawn with opacity 0 instead of being left out, so it takes the same room as a
// visible panel. The figure keeps its natural width and is not shortened, while its frame reserves
// 148: "12" and "1.2k" leave their captions in the same place.
AnyView DashboardView::Content::DashboardNumberPanel::body() const {
  return ZStack({.alignment = Alignment::leading()},
                {Rectangle()
                     .fill(DeclarativeColors::backgroundPrimary())
                     .frame({.minHeight = dashboardPanelMinHeight,
                             .maxHeight = dashboardPanelMaxHeight}),
                 HStack({.spacing = 0},
                        {Text(formattedQuantity)
                             .font(DeclarativeFonts::dashboardPanelNumber())
                             .foregroundColor(DeclarativeColors::dashboardPanelNumber())
                             .lineLimit(1)
                             .fixedSize()
                             .frame(dashboardFigureWidth, std::nullopt),
                         Text(title)
                             .font(DeclarativeFonts::dashboardPanelTitle())
                             .foregroundColor(DeclarativeColors::dashboardPanelTitle())
                             .lineLimit(2)
                             .multilineTextAlignment(TextAlignment::leading)
                             .padding(EdgeSet::trailing(), Sizes::spacingM)})})
      .opacity(isPlaceholder ? 0 : 1)
      .frame(dashboardPanelWidth, std::nullopt)
      .clipShape(RoundedRectangle(Sizes::radiusM));
}

// The mark is laid out in both states because it is what takes the tap: when off it has the colour
// of the box, so it cannot be seen but still reacts. The box colour and the label let taps
// through. The handler copies the binding, which writes to the same source: a tap while off sets
// true, and that change brings up the alert.
AnyView DashboardView::Content::DashboardToggleStyle::makeBody(
    const Configuration& configuration) const {
  const bool on = configuration.isOn.get();
  AnyView mark = Image("icon_check")
                     .renderingMode(Image::TemplateRenderingMode::templateMode)
                     .foregroundColor(on ? DeclarativeColors::brandPrimary()
                                         : DeclarativeColors::backgroundPrimary())
                     .onTapGesture([isOn = configuration.isOn] { isOn.set(!isOn.get()); })
                     .accessibilityIdentifier("dashboardview-hide-check");
  AnyView box = ZStack({DeclarativeColors::backgroundPrimary().allowsHitTesting(false), mark})
                    .frame(dashboardCheckBoxSize, dashboardCheckBoxSize)
                    .clipShape(RoundedRectangle(Sizes::radiusS));
  return HStack({.spacing = Sizes::spacingM}, {box, configuration.label.allowsHitTesting(false)});
}

// Builds Content without a view model: the constant binding stays false whatever the switch does,
// and the two callbacks do nothing.
AnyView DashboardViewController_Previews::previews() {
  std::vector<std::shared_ptr<DashboardItemViewModel>> items{
      std::make_shared<DashboardItemViewModel>("Interviews", "12"),
      std::make_shared<DashboardItemViewModel>("Open Jobs", "1.2k"),
      std::make_shared<DashboardItemViewModel>("Placements", "37"),
      std::make_shared<DashboardItemViewModel>("Revenue", "$1.5M")};
  return DashboardView::Content(
      "Maximiliana-Alexandrina", "Thursday, 14 March 2024", Binding<bool>::constant(false), items,
      [](const AlertMessage&) {}, [] {});
}
