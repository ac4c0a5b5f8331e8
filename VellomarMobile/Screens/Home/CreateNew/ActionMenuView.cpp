/*
 * Builds a grid of create-new buttons from a fixed table and turns a tap into a write through a
 * binding. The outer view only wraps its view model's command as such a binding. The inner content
 * walks the table, makes one button per entry, groups the buttons into rows and centres them on a
 * coloured band. The order of the table is the order on screen, so moving an entry moves its
 * button.
 */
#include "VellomarMobile/Screens/Home/CreateNew/ActionMenuView.h"

#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "VellomarMobile/Configuration/DeclarativeColors.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/Icons/PhotosIcon.h"
#include "VellomarMobile/Foundation/Translatable.h"

namespace {

// Applied above and below the grid, so it adds 44 points to the height of the band.
constexpr CGFloat actionMenuBandPadding = 22;
constexpr CGFloat actionMenuPhotosWidth = 29;
constexpr CGFloat actionMenuPhotosHeight = 24;

// One entry of the menu: what it writes, its caption key, its image asset
// (none: the drawn photos icon) and its colour.
struct ActionMenuEntry {
  CreateNewCommand command;
  const char* captionKey;
  const char* image;
  // A function and not a colour, so the colour is asked for when the body is built, not when the
  // table is first made.
  const Color& (*color)();
};

// The entries row by row, in the order of the commands.
const std::array<ActionMenuEntry, 9>& actionMenuEntries() {
  static const std::array<ActionMenuEntry, 9> entries{{
      {CreateNewCommand::candidate, "homeview-create-new-candidate", "icon_candidate_alt_outline",
       &DeclarativeColors::candidatePrimary},
      {CreateNewCommand::job, "homeview-create-new-job", "icon_jobs_outline",
       &DeclarativeColors::jobPrimary},
      {CreateNewCommand::contact, "homeview-create-new-contact", "icon_contacts_outline",
       &DeclarativeColors::contactPrimary},
      {CreateNewCommand::company, "homeview-create-new-company", "icon_companies_outline",
       &DeclarativeColors::companyPrimary},
      {CreateNewCommand::placement, "homeview-create-new-placement",
       "icon_progress_candidate_outline", &DeclarativeColors::placementPrimary},
      {CreateNewCommand::task, "homeview-create-new-task", "icon_calendar",
       &DeclarativeColors::taskPrimary},
      {CreateNewCommand::documentUpload, "homeview-create-new-upload-doc", "icon_upload_outline",
       &DeclarativeColors::brandPrimary},
      {CreateNewCommand::imageUpload, "homeview-create-new-upload-photo", nullptr,
       &DeclarativeColors::brandPrimary},
      {CreateNewCommand::cameraImage, "homeview-create-new-use-camera", "icon_camera_outline",
       &DeclarativeColors::brandPrimary},
  }};
  return entries;
}

}  // namespace

ActionMenuView::ActionMenuView(std::shared_ptr<ActionMenuViewModel> viewModel)
    : viewModel_(this, std::move(viewModel)) {}

AnyView ActionMenuView::body() const {
  return Content(viewModel_.binding(&ActionMenuViewModel::command));
}

ActionMenuView::Content::Content(Binding<std::optional<CreateNewCommand>> command)
    : command(std::move(command)) {}

AnyView ActionMenuView::Content::body() const {
  std::vector<AnyView> buttons;
  for (const ActionMenuEntry& entry : actionMenuEntries()) {
    // Captures only the asset name's pointer, by value, because the closure outlives this pass of
    // the loop; the names are string literals and stay valid.
    std::function<AnyView()> icon = [image = entry.image] {
      if (!image) {
        return AnyView(PhotosIcon()).frame(actionMenuPhotosWidth, actionMenuPhotosHeight);
      }
      return AnyView(ActionMenuImage(image));
    };
    // The caption is looked up whenever the label is built.
    AnyView label =
        AnyView(ActionMenuItem(Translatable::localized(entry.captionKey), std::move(icon), [] {
        })).foregroundColor(entry.color());
    // The binding and the command are copied into the closure, so a tap depends neither on this
    // view nor on the table entry.
    buttons.push_back(
        Button([binding = command, written = entry.command] { binding.set(written); }, label));
  }
  std::vector<AnyView> rows;
  // Reads three buttons per step without a bounds check, so the table's length must stay a
  // multiple of three: nine entries give first = 0, 3 and 6, while a tenth would make the step at
  // 9 read past the end.
  for (std::size_t first = 0; first < buttons.size(); first += 3) {
    rows.push_back(HStack({.alignment = VerticalAlignment::center, .spacing = Sizes::spacingXS},
                          {buttons[first], buttons[first + 1], buttons[first + 2]}));
  }
  AnyView grid =
      VStack({.alignment = HorizontalAlignment::center, .spacing = Sizes::spacingXS}, rows);
  // The two spacers share the leftover width equally. The padding comes before the background, so
  // the colour covers the padded strips too.
  return HStack({.alignment = VerticalAlignment::center}, {Spacer(), grid, Spacer()})
      .padding(EdgeSet::vertical(), actionMenuBandPadding)
      .background(DeclarativeColors::backgroundPrimary());
}
