/*
 * Shows a candidate's career update from the value held by the view model. The controller embeds
 * the page and gives it a closure for the video row; that closure is passed down through Content
 * to the update section, so a tap ends up back in the controller, which presents the video over
 * the screen. The education section takes just the courses and has no actions.
 */
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailCareerUpdate/DetailCareerUpdateViewController.h"

#include <utility>

#include "VellomarMobile/Application/ViewModelBuilderProtocols/DetailSecondaryViewModelBuilder.h"
#include "VellomarMobile/Configuration/DeclarativeColors.h"
#include "VellomarMobile/Configuration/DeclarativeFonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Configuration/ViewStyling.h"
#include "VellomarMobile/Controls/SwiftUI/DetailRows/DetailItemCellView.h"
#include "VellomarMobile/Controls/SwiftUI/DetailRows/DetailWrappingCellView.h"
#include "VellomarMobile/Controls/UIKit/DeclarativeBridge.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Screens/Shared/Openers/DetailVideoOpener.h"

void DetailCareerUpdateViewController::viewDidLoad() {
  DetailSecondaryViewController::viewDidLoad();
  // Needs the controller to be owned by a shared_ptr already, or shared_from_this fails. The page
  // keeps the closure below, so a strong capture could let the embedded page keep its own
  // controller alive.
  std::weak_ptr<DetailCareerUpdateViewController> weak =
      std::static_pointer_cast<DetailCareerUpdateViewController>(shared_from_this());
  constrainToEdges(embed(DetailCareerUpdateView(viewModel,
                                                [weak](const std::string& link) {
                                                  // The lock holds the controller for the length of
                                                  // the call; once the controller is gone, a tap does
                                                  // nothing.
                                                  if (auto self = weak.lock())
                                                    self->tapOpenProfileVideo(link);
                                                }),
                         *this),
                   *view());
}

void DetailCareerUpdateViewController::tapOpenProfileVideo(const std::string& videoLink) {
  auto* navigation = navigationController();
  // Checked before the video screen and its view model are built, so nothing is created when there
  // is nowhere to present from.
  if (!navigation) return;
  auto video = openScreen<DetailVideoViewController>(
      viewModel->viewModelBuilderAs<DetailSecondaryViewModelBuilder>()->createDetailVideoViewModel(
          Translatable::localized("careerupdateview-videodetailview-title"), videoLink));
  // Must be set before presenting, since UIKit reads the style at that point. This style leaves
  // the views underneath in place.
  video->setModalPresentationStyle(UIModalPresentationStyle::overFullScreen);
  navigation->present(video, true);
}

DetailCareerUpdateView::DetailCareerUpdateView(
    std::shared_ptr<DetailCareerUpdateViewModel> viewModel,
    std::function<void(const std::string&)> tapOpenProfileVideo)
    : viewModel_(this, std::move(viewModel)),
      tapOpenProfileVideo_(std::move(tapOpenProfileVideo)) {}

// Content receives the data and the closure instead of the view model, so it can be drawn from a
// plain value.
AnyView DetailCareerUpdateView::body() const {
  return Content(viewModel_.get()->data, tapOpenProfileVideo_);
}

AnyView DetailCareerUpdateView::Content::body() const {
  const CareerUpdate& careerUpdate = data.careerUpdate;
  std::vector<AnyView> sections{DetailCareerUpdateSection(careerUpdate, tap)};
  // Missing and empty courses are treated alike, so the education title never stands above an
  // empty list. The first test also guards the dereferences.
  if (careerUpdate.courses && !careerUpdate.courses->empty()) {
    sections.emplace_back(DetailCareerEducationSection(*careerUpdate.courses));
  }
  return DetailSecondaryScreens::page(std::move(sections));
}

AnyView DetailCareerUpdateSection::body() const {
  using Translatable::localized;
  const CareerUpdate& careerUpdate = data;
  std::vector<AnyView> rows{
      DetailItemCellView(localized("careerupdateview-detail-invite-status-title"),
                         careerUpdate.lastInvited(),
                         localized("careerupdateview-detail-invite-status-placeholder")),
      DetailItemCellView(localized("careerupdateview-detail-profile-status-title"),
                         careerUpdate.seekingStatus,
                         localized("careerupdateview-detail-profile-status-placeholder")),
      DetailItemCellView(localized("careerupdateview-detail-last-updated-title"),
                         careerUpdate.lastUpdated(),
                         localized("careerupdateview-detail-last-updated-placeholder"))};
  // An empty link leaves the whole row out, unlike the other values, which fall back to a
  // placeholder. The row's text is a fixed label; the link itself is not displayed.
  if (!careerUpdate.videoUrl.empty()) {
    // The closure outlives this call, so it takes its own copies of the link and of the tap
    // handler. Capturing the handler through this would leave it depending on a section value that
    // may be gone by the time of the tap.
    const auto link = careerUpdate.videoUrl;
    rows.push_back(
        AnyView(DetailTextCellView(localized("careerupdateview-detail-profile-video-title"),
                                   localized("detailcellview-view-title"), "", false,
                                   [tap = tap, link] { tap(link); }))
            .accessibilityIdentifier("detail-career-video"));
  }
  // Added after the optional video row, so the keywords close the card with or without a video.
  rows.emplace_back(DetailWrappingCellView(
      localized("careerupdateview-detail-keywords-title"), careerUpdate.keywords(),
      localized("careerupdateview-detail-keywords-placeholder"), false, true));
  return DetailSecondaryScreens::section(localized("careerupdateview-section-career-update-title"),
                                         DetailSecondaryScreens::card(std::move(rows)));
}

AnyView DetailCareerEducationSection::body() const {
  using Translatable::localized;
  // Copied into the closure below because a lazy stack builds its cards as they are needed, which
  // can be after this function has returned.
  const auto list = courses;
  AnyView cards = LazyVStack(
      {.spacing = Sizes::spacingXS}, {ForEach(0, static_cast<int>(list.size()), [list](int i) {
        // The index runs from 0 to one below the size, so three courses give 0, 1 and 2 and an
        // empty list builds no card. Going by position, two courses with equal details still get a
        // card each.
        const Education& course = list[static_cast<std::size_t>(i)];
        return DetailSecondaryScreens::card(
            {DetailWrappingCellView(localized("careerupdateview-detail-qualification-title"),
                                    course.courseTitle,
                                    localized("careerupdateview-detail-qualification-placeholder")),
             DetailItemCellView(localized("careerupdateview-detail-institution-title"),
                                course.institution,
                                localized("careerupdateview-detail-institution-placeholder")),
             DetailItemCellView(
                 localized("careerupdateview-detail-date-of-issue-title"), course.dateOfIssue(),
                 localized("careerupdateview-detail-date-of-issue-placeholder"), true)});
      })});
  return DetailSecondaryScreens::section(localized("careerupdateview-section-education-title"),
                                         cards);
}

// Keeps the construction here, so code that opens the screen can go through the opener.
std::shared_ptr<UIViewController> ScreenOpener<DetailCareerUpdateViewController>::open(
    const std::shared_ptr<DetailCareerUpdateViewModel>& viewModel) {
  return makeViewController<DetailCareerUpdateViewController>(viewModel);
}
