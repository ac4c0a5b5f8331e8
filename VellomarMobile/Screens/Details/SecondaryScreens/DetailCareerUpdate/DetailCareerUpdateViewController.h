#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/DeclarativeUI/DeclarativeUI.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailCareerUpdate/DetailCareerUpdateTitleBarView.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailCareerUpdate/DetailCareerUpdateViewModel.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSecondaryPage.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSecondaryViewController.h"
#include "VellomarMobile/Screens/Shared/Openers/DetailCareerUpdateOpener.h"

// The candidate's career update screen: one card with the invitation, the
// profile status and when it changed, the profile video (only with a
// link) and the keywords, then, with courses, one card per course. Empty
// values show their placeholders. The video row presents the profile
// video over the full screen.
//
// Made with makeViewController<DetailCareerUpdateViewController>(viewModel)
// and pushed by the candidate's Details tab.
class DetailCareerUpdateViewController
    : public DetailSecondaryViewController<DetailCareerUpdateViewModel,
                                           DetailCareerUpdateTitleBarView> {
  UI_TYPE_NAME(DetailCareerUpdateViewController)

 public:
  using DetailSecondaryViewController::DetailSecondaryViewController;

  void viewDidLoad() override;
  // Presents the profile video of the link, over the full screen, from the
  // navigation controller; nothing outside one.
  void tapOpenProfileVideo(const std::string& videoLink);
};

// The page over the view model (kept as its state).
class DetailCareerUpdateView : public View {
 public:
  DetailCareerUpdateView(std::shared_ptr<DetailCareerUpdateViewModel> viewModel,
                         std::function<void(const std::string&)> tapOpenProfileVideo);
  AnyView body() const override;

  // The page from the career update; the video row calls `tap` with the
  // video's link.
  struct Content : DetailSecondaryContent<DetailCareerUpdate, const std::string&> {
    using DetailSecondaryContent::DetailSecondaryContent;
    AnyView body() const override;
  };

 private:
  StateObject<DetailCareerUpdateViewModel> viewModel_;
  std::function<void(const std::string&)> tapOpenProfileVideo_;
};

// The career update card under its section title.
struct DetailCareerUpdateSection : DetailSecondaryContent<CareerUpdate, const std::string&> {
  using DetailSecondaryContent::DetailSecondaryContent;
  AnyView body() const override;
};

// The courses, one card each in the order given, under the section title.
struct DetailCareerEducationSection : View {
  explicit DetailCareerEducationSection(std::vector<Education> courses)
      : courses(std::move(courses)) {}
  AnyView body() const override;

  std::vector<Education> courses;
};
