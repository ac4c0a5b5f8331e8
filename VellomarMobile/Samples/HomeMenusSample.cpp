/*
 * Puts two menus on sample screens of their own and tells as text lines what is chosen in them.
 * Each register function gives SampleDelegates a sample name and a factory, and the factory turns
 * the report callback into the sample's root controller. In the action menu sample a shared view
 * model carries the choice: the view draws the command held there, and the controller follows the
 * same property to report it. The popup sample needs no model, since its view keeps the shown flag
 * and the last choice as State and reports both itself. Both controllers also own a reporter that
 * reads the texts out of their view.
 */
#include "VellomarMobile/Samples/HomeMenusSample.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/DeclarativeUI/DeclarativeUI.h"
#include "Platform/DeclarativeUI/UIHostingController.h"
#include "Platform/Reactive/Cancellable.h"
#include "Platform/Reactive/PublisherTransforming.h"
#include "VellomarMobile/Configuration/DeclarativeColors.h"
#include "VellomarMobile/Configuration/DeclarativeFonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/UIKit/Binding.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Samples/SampleDelegates.h"
#include "VellomarMobile/Screens/Home/CreateNew/ActionMenuView.h"
#include "VellomarMobile/Screens/Home/PopupMenuView.h"

namespace HomeMenusSample {
namespace {

using Report = SampleDelegates::Report;

// The enum's value is the index, so the names must stand in the order in which CreateNewCommand
// declares its commands. Value 2 gives "contact". There are nine names, for the values 0 to 8, so
// a new command needs its name added at the matching place.
const char* homeMenusSampleCommandName(CreateNewCommand command) {
  static const char* const names[] = {"candidate",      "job",         "contact",
                                      "company",        "placement",   "task",
                                      "documentUpload", "imageUpload", "cameraImage"};
  return names[static_cast<int>(command)];
}

// The action menu at the top of the screen, at its own height, over the
// last command it wrote.
class ActionMenuSampleView : public View {
 public:
  explicit ActionMenuSampleView(std::shared_ptr<ActionMenuViewModel> model)
      : model_(this, std::move(model)) {}

  AnyView body() const override {
    // The command is empty until the first tap, and the line under the menu then reads "Chose:
    // nothing".
    const auto command = model_->command.get();
    const std::string chosen = command ? homeMenusSampleCommandName(*command) : "nothing";
    // fixedSize(false, true) lets the menu take the width on offer but holds it to its ideal
    // height. The Spacer at the end takes the remaining height, which keeps the menu and the text
    // at the top.
    return VStack({.spacing = 0}, {AnyView(ActionMenuView(model_.get())).fixedSize(false, true),
                                   AnyView(Text::verbatim("Chose: " + chosen))
                                       .font(DeclarativeFonts::textTitle())
                                       .foregroundColor(DeclarativeColors::textPrimary())
                                       .padding(Sizes::spacingM),
                                   Spacer()})
        .frame({.maxWidth = infinity, .maxHeight = infinity})
        .background(DeclarativeColors::backgroundLists().ignoresSafeArea());
  }

 private:
  ObservedObject<ActionMenuViewModel> model_;
};

// The sample's screen; it keeps the view model (the menu only observes it)
// and tells the commands written and where the texts are.
class ActionMenuSampleController : public UIHostingController {
  UI_TYPE_NAME(ActionMenuSampleController)

 public:
  // The reporter gets a function and not the view itself, so the view is looked up when the texts
  // are read and not while the members are being built. The captured `this` stays valid for it
  // because the reporter is a member of the controller.
  ActionMenuSampleController(const std::shared_ptr<ActionMenuViewModel>& model, Report report)
      : UIHostingController(ActionMenuSampleView(model)),
        model_(model),
        report_(report),
        texts_([this] { return view().get(); }, report) {}

  // Tells each command chosen, in step with the choice; once the controller
  // is shared (it loads its view as it is made).
  void reportCommands() {
    // The first value is the one the model already holds, not a tap, so it is dropped. The
    // immediate scheduler runs the handler within the write to `command`, so the line comes out
    // before the code that wrote it goes on.
    follow(
        model_->command.publisher().dropFirst(), *this,
        [](ActionMenuSampleController& self, const std::optional<CreateNewCommand>& command) {
          // An empty command is a reset and not a choice, so it tells nothing.
          if (command) self.report_(std::string("chose ") + homeMenusSampleCommandName(*command));
        },
        ImmediateScheduler::shared());
  }

  CancellableSet notifierSubscriptions;

 private:
  std::shared_ptr<ActionMenuViewModel> model_;
  Report report_;
  SampleDelegates::SettledTextsReporter texts_;
};

// One row of the sample popup's menu.
struct PopupMenuSampleRow {
  // Goes as it is into the "chose" line and the "Chose:" text. Only the caption is translated.
  const char* name;
  const char* captionKey;
  const char* icon;
};

// Some content under the popup, which opens shown: a title bar and three
// rows; a row closes it like a pick would.
class PopupMenuSampleView : public View {
 public:
  explicit PopupMenuSampleView(Report report) : report_(std::move(report)) {}

  // Builds the page and the popup side by side from the same flag. The closures capture copies of
  // the State members and not `this`, because a view is a short-lived value that may be gone when
  // a button is tapped.
  AnyView body() const override {
    AnyView content =
        VStack({.alignment = HorizontalAlignment::leading, .spacing = Sizes::spacingS},
               {AnyView(Text::verbatim("Popup menu sample")).font(DeclarativeFonts::textTitle()),
                AnyView(Text::verbatim("Chose: " + chosen_.get()))
                    .foregroundColor(DeclarativeColors::textPrimary()),
                Button(
                    [showing = isShowing_] {
                      withAnimation(Animation::defaultAnimation(), [&] { showing.set(true); });
                    },
                    AnyView(Text::verbatim("Show menu"))
                        .foregroundColor(DeclarativeColors::brandPrimary())),
                Spacer()})
            .padding(Sizes::spacingM)
            .frame(
                {.maxWidth = infinity, .maxHeight = infinity, .alignment = Alignment::topLeading()})
            .background(DeclarativeColors::backgroundLists().ignoresSafeArea());
    // The popup gets a binding and not the plain value, so it can clear the flag itself as well as
    // read it.
    AnyView popup = PopupMenuView(
        isShowing_.binding(),
        [] {
          // The caption is already translated here, and `verbatim` keeps it from being looked up
          // as a key again.
          return AnyView(Text::verbatim(Translatable::localized("homeview-create-new")))
              .font(DeclarativeFonts::textTitle())
              .foregroundColor(DeclarativeColors::textPrimary())
              .frame({.maxWidth = infinity});
        },
        [self = *this] { return self.menu(); });
    // Later children of a ZStack are drawn over earlier ones, so the popup must come second.
    // onChange reacts to changes only: the popup opens shown without a "shown" line, and the first
    // line about the flag is "hidden". As it watches the flag, it does not matter who cleared it.
    return ZStack({content, popup})
        .onChange(isShowing_.get(), [report = report_](const bool& showing) {
          report(showing ? "shown" : "hidden");
        });
  }

 private:
  // Called on the copy of the view that the popup's content closure holds. That copy's State
  // members still lead to the flag and the choice which the page under the popup displays.
  AnyView menu() const {
    static const PopupMenuSampleRow rows[] = {
        {"task", "homeview-create-new-task", "icon_calendar"},
        {"upload", "homeview-create-new-upload-doc", "icon_upload_outline"},
        {"camera", "homeview-create-new-use-camera", "icon_camera_outline"},
    };
    std::vector<AnyView> buttons;
    for (const auto& row : rows) {
      // The Spacer keeps icon and caption at the leading edge while the row spans the full width.
      // The row is at least 52 points high, and a taller caption can stretch it.
      AnyView label = HStack({.spacing = Sizes::spacingS},
                             {AnyView(Image(row.icon)
                                          .renderingMode(Image::TemplateRenderingMode::templateMode)
                                          .resizable())
                                  .frame(24, 24)
                                  .foregroundColor(DeclarativeColors::brandPrimary()),
                              AnyView(Text::verbatim(Translatable::localized(row.captionKey)))
                                  .foregroundColor(DeclarativeColors::textPrimary()),
                              Spacer()})
                          .padding(EdgeSet::horizontal(), Sizes::spacingM)
                          .frame({.maxWidth = infinity, .minHeight = 52});
      buttons.push_back(Button(
          [showing = isShowing_, chosen = chosen_, report = report_, name = row.name] {
            // The choice is stored and told before the flag is cleared, so a tap on the first row
            // gives "chose task" and then "hidden". Only the flag changes inside withAnimation, so
            // the closing is what gets animated.
            chosen.set(name);
            report(std::string("chose ") + name);
            withAnimation(Animation::defaultAnimation(), [&] { showing.set(false); });
          },
          label));
    }
    // The rows' background runs on under the home indicator.
    return VStack({.spacing = 0}, buttons)
        .padding(EdgeSet::vertical(), Sizes::spacingXS)
        .frame({.maxWidth = infinity})
        .background(DeclarativeColors::backgroundPrimary().ignoresSafeArea(SafeAreaRegions::all(),
                                                                           EdgeSet::bottom()));
  }

  Report report_;
  // Starts as true, so the sample opens with the popup up and needs no tap on "Show menu".
  State<bool> isShowing_{this, true};
  State<std::string> chosen_{this, "nothing"};
};

// Only hosts the view and reads its texts. The view reports choices and the flag itself, so there
// is nothing to follow here.
class PopupMenuSampleController : public UIHostingController {
  UI_TYPE_NAME(PopupMenuSampleController)

 public:
  explicit PopupMenuSampleController(const Report& report)
      : UIHostingController(PopupMenuSampleView(report)),
        texts_([this] { return view().get(); }, report) {}

 private:
  SampleDelegates::SettledTextsReporter texts_;
};

}  // namespace

std::string registerActionMenuClasses() {
  return SampleDelegates::registerSample("action-menu", [](const Report& report) {
    auto controller = std::make_shared<ActionMenuSampleController>(
        std::make_shared<ActionMenuViewModel>(), report);
    // Following the model needs a controller that a shared_ptr already owns, so this runs after
    // make_shared and not in the constructor.
    controller->reportCommands();
    return controller;
  });
}

std::string registerPopupMenuClasses() {
  return SampleDelegates::registerSample("popup-menu", [](const Report& report) {
    return std::make_shared<PopupMenuSampleController>(report);
  });
}

}  // namespace HomeMenusSample
