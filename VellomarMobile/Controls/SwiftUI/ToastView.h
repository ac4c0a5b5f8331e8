#pragma once

#include <functional>
#include <string>

#include "Platform/DeclarativeUI/DeclarativeUI.h"
#include "VellomarMobile/Models/Shared/ToastMessage.h"

// The card of one toast: a round status symbol tinted by the toast's type,
// a thin vertical rule and the message (already localised), on a rounded
// card with a soft shadow, at most 320 points wide and centred, with clear
// space above and below. A tap runs `onTapped`; the card itself never
// hides or times out. The root view controller makes one for each toast
// the toast presenter publishes.
class ToastView : public View {
 public:
  // The drawing of the card from its symbol name, tint and message.
  class Content : public View {
   public:
    Content(std::string icon, Color color, std::string message, std::function<void()> onTapped);

    AnyView body() const override;

    std::string icon;
    Color color;
    std::string message;
    std::function<void()> onTapped;
  };

  ToastView(const ToastMessage& toast, std::function<void()> onTapped);

  AnyView body() const override;

  ToastType toastType;
  std::string message;
  std::function<void()> onTapped;

 private:
  // The system symbol and the tint of the toast's type.
  std::string icon() const;
  Color color() const;
};
