/*
 * Lays out the create-new entries and passes the tapped command to the sheet's selection in two
 * steps. The button made by `entry` only sets `selectedCommand_`; the change handler at the end of
 * `body` then writes that command to `selectedOption`. Because the handler reacts to changes
 * alone, the state also filters out repeated taps on one entry. The hide flags take entries out
 * through `entry`, without touching the rows' structure.
 */
#include "VellomarMobile/Screens/Selector/CreateNewSelector.h"

#include <utility>

#include "VellomarMobile/Configuration/DeclarativeColors.h"
#include "VellomarMobile/Configuration/DeclarativeFonts.h"
#include "VellomarMobile/Configuration/Fonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Configuration/ViewStyling.h"
#include "VellomarMobile/Controls/Icons/PhotosIcon.h"
#include "VellomarMobile/Controls/SwiftUI/Line.h"
#include "VellomarMobile/Foundation/StringHelpers.h"
#include "VellomarMobile/Foundation/Translatable.h"

namespace {

// Each entry fills a cell of this fixed width whatever its caption's length. The column width
// below relies on that: three cells make 306 points, plus two gaps.
constexpr CGFloat createNewItemWidth = 102;
constexpr CGFloat createNewItemHeight = 100;
// The 32-point icon is centred on the 56-point disc, which leaves (56 - 32) / 2 = 12 points on
// each side.
constexpr CGFloat createNewDiscSize = 56;
constexpr CGFloat createNewIconSize = 32;
constexpr CGFloat createNewCaptionSize = 12;
// The photos icon is not square, so it gets its own frame; 29 by 24 still fits inside the 32-point
// square that the item puts around every icon.
constexpr CGFloat createNewPhotosWidth = 29;
constexpr CGFloat createNewPhotosHeight = 24;
constexpr CGFloat createNewMenuPadding = 22;
// The width of a full row of three entries: the grid's column is no wider,
// so the rows keep their places under one another and the column is centred.
constexpr CGFloat createNewColumnWidth = 3 * createNewItemWidth + 2 * Sizes::spacingXS;

}  // namespace

SelectorView::CreateNewSelector::ActionMenuItem::ActionMenuItem(std::string text,
                                                                std::function<AnyView()> icon,
                                                                std::function<void()> action)
    : text(std::move(text)), icon(std::move(icon)), action(std::move(action)) {}

AnyView SelectorView::CreateNewSelector::ActionMenuItem::body() const {
  // An empty `icon` function gives an empty view, so the outlined disc is still drawn. The border
  // is stroked inside the circle's edge and does not widen the disc beyond its 56 points.
  AnyView disc = ZStack({AnyView(Circle().strokeBorder(DeclarativeColors::borderOutline(), 1))
                             .background(Color::clear()),
                         (icon ? icon() : AnyView()).frame(createNewIconSize, createNewIconSize)})
                     .frame(createNewDiscSize, createNewDiscSize);
  // The caption sets its own colour, which wins over the one `entry` puts around the whole item;
  // that colour therefore reaches only the icon. The text is drawn verbatim because `entry` has
  // already localized it.
  AnyView caption = AnyView(Text::verbatim(text))
                        .font(Font(Fonts::systemFont(createNewCaptionSize, 500)))
                        .foregroundColor(DeclarativeColors::textPlaceholder());
  return ZStack({VStack({.alignment = HorizontalAlignment::center}, {disc, caption})})
      .frame(createNewItemWidth, createNewItemHeight);
}

SelectorView::CreateNewSelector::ActionMenuImage::ActionMenuImage(std::string icon)
    : icon(std::move(icon)) {}

AnyView SelectorView::CreateNewSelector::ActionMenuImage::body() const {
  // Template mode ignores the asset's own colours and paints its shape in the foreground colour.
  // Without `resizable` the image would keep its natural size instead of filling the frame.
  return Image(icon).renderingMode(Image::TemplateRenderingMode::templateMode).resizable();
}

SelectorView::CreateNewSelector::DisableMenuImage::DisableMenuImage(std::string icon)
    : icon(std::move(icon)), color(DeclarativeColors::textDisabled()) {}

AnyView SelectorView::CreateNewSelector::DisableMenuImage::body() const {
  // This colour is set closer to the image than the entry's colour and so takes precedence over
  // it.
  return AnyView(Image(icon).resizable().renderingMode(Image::TemplateRenderingMode::templateMode))
      .foregroundColor(color);
}

SelectorView::CreateNewSelector::CreateNewSelector(Selection selectedOption,
                                                   std::optional<CreateNewCommand> selectedCommand)
    : selectedOption(std::move(selectedOption)), selectedCommand_(this, selectedCommand) {}

AnyView SelectorView::CreateNewSelector::entry(CreateNewCommand command, const char* captionKey,
                                               std::function<AnyView()> icon, const Color& color,
                                               bool removed) const {
  // The closure captures the state and the command, not `this`. The item's own action is left
  // empty because the button handles the tap.
  AnyView button =
      Button([selected = selectedCommand_, command] { selected.set(command); },
             AnyView(ActionMenuItem(Translatable::localized(captionKey), std::move(icon), [] {
             })).foregroundColor(color));
  // The button is built in either case and `removed` is applied last, so offering an entry takes
  // no more than turning its flag to false.
  return removeWhen(button, removed);
}

AnyView SelectorView::CreateNewSelector::body() const {
  // Wraps an asset name in the kind of icon function `entry` expects. The inner closure keeps only
  // the pointer, so the name must outlive it, as the string literals used here do.
  auto image = [](const char* name) { return [name] { return AnyView(ActionMenuImage(name)); }; };
  const HStackOptions rowOptions{.alignment = VerticalAlignment::center,
                                 .spacing = Sizes::spacingXS};
  // All three flags of this row are true at present, so none of its entries shows.
  AnyView first =
      HStack(rowOptions,
             {entry(CreateNewCommand::candidate, "homeview-create-new-candidate",
                    image("icon_candidate_alt_outline"), DeclarativeColors::candidatePrimary(),
                    isHideCandidateSelect),
              entry(CreateNewCommand::job, "homeview-create-new-job", image("icon_jobs_outline"),
                    DeclarativeColors::jobPrimary(), isHideJobSelect),
              entry(CreateNewCommand::contact, "homeview-create-new-contact",
                    image("icon_contacts_outline"), DeclarativeColors::contactPrimary(),
                    isHideContactSelect)});
  // Only the task has no flag here. With its neighbours taken out it stands at the column's
  // leading edge, not in the middle, because the column aligns its rows to that side.
  AnyView second =
      HStack(rowOptions, {entry(CreateNewCommand::task, "homeview-create-new-task",
                                image("icon_calendar"), DeclarativeColors::taskPrimary(), false),
                          entry(CreateNewCommand::company, "homeview-create-new-company",
                                image("icon_companies_outline"),
                                DeclarativeColors::companyPrimary(), isHideCompanySelect),
                          entry(CreateNewCommand::placement, "homeview-create-new-placement",
                                image("icon_progress_candidate_outline"),
                                DeclarativeColors::placementPrimary(), isHideHireSelect)});
  // The rules on both sides of the text share the width it leaves, which keeps the text centred in
  // the column.
  AnyView divider =
      HStack({.alignment = VerticalAlignment::center, .spacing = Sizes::spacingSS},
             {AnyView(Line()).foregroundColor(DeclarativeColors::backgroundSecondary()),
              AnyView(Text::verbatim(String::localized("homeview-create-new-coming-next")))
                  .font(DeclarativeFonts::stageTitle())
                  .foregroundColor(DeclarativeColors::textSecondary()),
              AnyView(Line()).foregroundColor(DeclarativeColors::backgroundSecondary())});
  // The brand colour has no effect on the document icon, since `DisableMenuImage` sets its own.
  // That entry looks disabled, but its button works like the others and its command is written.
  AnyView third = HStack(
      rowOptions,
      {entry(
           CreateNewCommand::documentUpload, "homeview-create-new-upload-doc",
           [] { return AnyView(DisableMenuImage("icon_upload_outline")); },
           DeclarativeColors::brandPrimary(), false),
       entry(
           CreateNewCommand::imageUpload, "homeview-create-new-upload-photo",
           [] { return AnyView(PhotosIcon()).frame(createNewPhotosWidth, createNewPhotosHeight); },
           DeclarativeColors::brandPrimary(), isHideUploadPhotoSelect),
       entry(CreateNewCommand::cameraImage, "homeview-create-new-use-camera",
             image("icon_camera_outline"), DeclarativeColors::brandPrimary(),
             isHideUseCameraSelect)});

  // The two spacers can shrink to zero and share the leftover width equally, which centres the
  // column while its rows stay leading-aligned. The paddings add up at the bottom: 22 points plus
  // twice `spacingM`, against 22 at the top.
  return HStack({.alignment = VerticalAlignment::center, .spacing = 0},
                {Spacer(0),
                 VStack({.alignment = HorizontalAlignment::leading, .spacing = Sizes::spacingXS},
                        {first, second, divider, third})
                     .frame({.maxWidth = createNewColumnWidth}),
                 Spacer(0)})
      .padding(EdgeSet::vertical(), createNewMenuPadding)
      .padding(EdgeSet::bottom(), 2 * Sizes::spacingM)
      .onChange(selectedCommand_.get(),
                [selection = selectedOption](const std::optional<CreateNewCommand>& command) {
                  // Opened on the task, a tap on the task writes nothing; a tap on the document
                  // upload writes it, and a further tap on the task is then written too. The check
                  // keeps an empty optional from being dereferenced.
                  if (command) selection.set(SelectorChoice{SelectorChoice::command{*command}});
                });
}
