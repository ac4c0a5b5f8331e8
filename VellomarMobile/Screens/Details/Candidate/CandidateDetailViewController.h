#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "VellomarMobile/Controls/Detail/DetailPages/DetailPagesViewController.h"
#include "VellomarMobile/Controls/UIKit/MenuActionButton.h"
#include "VellomarMobile/Screens/Details/Candidate/CandidateDetailViewModel.h"
#include "VellomarMobile/Screens/Details/RecordDetailHeaderCardView.h"
#include "VellomarMobile/Screens/Details/SearchRecordDetailBars.h"

class CandidateDetailHomePageViewController;
class CandidateDetailNotesPageViewController;
class CandidateDetailDocumentsPageViewController;
class CandidateDetailResumePageViewController;
class DetailPhotoViewModel;

// The candidate screen: the candidate's header card over the tabs Details,
// Notes, Documents and Resume, the record title bar in the navigation bar,
// and the Call bar (shown while the candidate has a number) and the "+"
// menu button floating at the bottom. It follows its view model: a
// reloaded candidate's header card is shown in the same card view, the
// task editor is pushed and the file picker opened when the view model
// asks, and the child is popped when its end is reported. A tap on the
// avatar's picture opens the photo screen, zoomed out of the avatar.
//
// Made with makeViewController<CandidateDetailViewController>(viewModel)
// and pushed by the screen that opens the candidate. Main thread only.
class CandidateDetailViewController : public DetailPagesViewController<CandidateDetailViewModel>,
                                      public DetailHeaderCardViewDelegate {
  UI_TYPE_NAME(CandidateDetailViewController)

 public:
  explicit CandidateDetailViewController(std::shared_ptr<CandidateDetailViewModel> viewModel);

  UIStatusBarStyle statusBarStyle() const override { return UIStatusBarStyle::lightContent; }
  UIColor viewBackgroundColor() const override;
  std::shared_ptr<UIView> titleBarView() override { return titleBar(); }
  std::shared_ptr<UIView> commandBarView() override { return commandBar(); }
  std::shared_ptr<UIView> commandActionButton() override { return menuButton(); }
  std::vector<DetailCarouselBarViewCellConfiguration> carouselBarTitles() const override;
  UIColor carouselBarColor() const override;
  UIColor carouselSelectedColor() const override;
  UIColor carouselUnselectedColor() const override;
  std::shared_ptr<UIView> headerView() override { return headerCardView(); }
  Controllers controllers() override;

  void bind() override;
  void viewWillAppear(bool animated) override;
  void showAddDocumentViewController(const URL& fileURL) override;
  void viewAvatarDetail(const std::string& title, const std::shared_ptr<UIImage>& image,
                        UIView& inView) override;

  // MARK: Parts (made on first use)

  const std::shared_ptr<SearchRecordDetailTitleBarView>& titleBar();
  const std::shared_ptr<SearchRecordDetailCommandBarView>& commandBar();
  const std::shared_ptr<MenuActionButton>& menuButton();
  const std::shared_ptr<RecordDetailHeaderCardView>& headerCardView();
  const std::shared_ptr<CandidateDetailHomePageViewController>& homeController();
  const std::shared_ptr<CandidateDetailNotesPageViewController>& notesController();
  const std::shared_ptr<CandidateDetailDocumentsPageViewController>& documentsController();
  const std::shared_ptr<CandidateDetailResumePageViewController>& applicationsController();

 protected:
  // The photo screen over a photo's view model; none while the app has no
  // photo screen.
  virtual std::shared_ptr<UIViewController> photoViewController(
      const std::shared_ptr<DetailPhotoViewModel>& photo);

 private:
  void updateHeaderCard(const std::shared_ptr<RecordDetailHeaderCardViewModel>& card);
  void updateDisplayState(const std::optional<CandidateDetailViewModel::DisplayState>& state);
  void showCreateTaskViewController();

  std::shared_ptr<SearchRecordDetailTitleBarView> titleBar_;
  std::shared_ptr<SearchRecordDetailCommandBarView> commandBar_;
  std::shared_ptr<MenuActionButton> menuButton_;
  std::shared_ptr<RecordDetailHeaderCardView> headerCardView_;
  std::shared_ptr<CandidateDetailHomePageViewController> homeController_;
  std::shared_ptr<CandidateDetailNotesPageViewController> notesController_;
  std::shared_ptr<CandidateDetailDocumentsPageViewController> documentsController_;
  std::shared_ptr<CandidateDetailResumePageViewController> applicationsController_;
};
