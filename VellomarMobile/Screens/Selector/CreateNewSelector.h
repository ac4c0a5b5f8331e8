#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Platform/DeclarativeUI/DeclarativeUI.h"
#include "VellomarMobile/Models/Shared/MenuCommand.h"
#include "VellomarMobile/Screens/Selector/SelectorView.h"

// The selector sheet's create-new menu: round icon entries with captions in
// three rows, the last row under a "coming next" divider. Of the nine
// commands the app offers two so far, a task and a document upload; the
// others keep their places but are taken out of the layout. A tap on an
// entry writes `command` with it, unless it is the entry tapped last (the
// menu may open on a command, which a tap on it then does not write).
class SelectorView::CreateNewSelector : public View {
 public:
  // The look of one entry: the icon (in the entry's colour) on a 56-point
  // outlined disc over the caption. The tap belongs to the button around
  // it; `action` is kept for the caller and never run here.
  class ActionMenuItem : public View {
   public:
    ActionMenuItem(std::string text, std::function<AnyView()> icon, std::function<void()> action);

    AnyView body() const override;

    const std::string text;
    const std::function<AnyView()> icon;
    const std::function<void()> action;
  };

  // An image asset drawn in the surrounding foreground colour, filling its
  // frame.
  class ActionMenuImage : public View {
   public:
    explicit ActionMenuImage(std::string icon);

    AnyView body() const override;

    const std::string icon;
  };

  // An image asset drawn in the disabled text colour whatever the colour
  // around it; only the icon looks disabled.
  class DisableMenuImage : public View {
   public:
    explicit DisableMenuImage(std::string icon);

    AnyView body() const override;

    const std::string icon;
    const Color color;
  };

  CreateNewSelector(Selection selectedOption, std::optional<CreateNewCommand> selectedCommand);

  AnyView body() const override;

  Selection selectedOption;

  // The entries not offered yet.
  static constexpr bool isHideCandidateSelect = true;
  static constexpr bool isHideJobSelect = true;
  static constexpr bool isHideContactSelect = true;
  static constexpr bool isHideCompanySelect = true;
  static constexpr bool isHideHireSelect = true;
  static constexpr bool isHideUploadPhotoSelect = true;
  static constexpr bool isHideUseCameraSelect = true;

 private:
  // The button of one entry: its caption key, icon, colour and whether it
  // is taken out.
  AnyView entry(CreateNewCommand command, const char* captionKey, std::function<AnyView()> icon,
                const Color& color, bool removed) const;

  State<std::optional<CreateNewCommand>> selectedCommand_;
};
