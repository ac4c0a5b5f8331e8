#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "VellomarMobile/Controls/Detail/DetailHeaderCard/DetailHeaderCardViewDelegate.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPagesViewControllerBase.h"
#include "VellomarMobile/Screens/Details/Record/ChildScreens.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailViewModel.h"

class MenuActionButton;
class RecordDetailHeaderCardView;
class SearchRecordDetailCommandBarView;
class SearchRecordDetailTitleBarView;
class URL;

// A record screen (see RecordDetailViewModel): the record's header card
// over its tabs, the record title bar in the navigation bar, the Call bar
// (shown while the record has a number) and the "+" menu button floating
// at the bottom. It follows its view model: a reloaded record's header
// card is shown in the same card view, the task editor is pushed and the
// file picker opened when the view model asks, and the child is popped
// when its end is reported.
//
// Subclasses give the tabs' title keys and page controllers, index for
// index with the view model's pages. What does not depend on the record's
// own view model lives here, once for every record screen (the task editor
// and the add-document form too, whose view models the record's screen
// makes through RecordDetailViewModel); RecordDetailViewController adds
// the typed view model. Main thread only.
class RecordDetailViewControllerBase : public DetailPagesViewControllerBase,
                                       public DetailHeaderCardViewDelegate {
 public:
  explicit RecordDetailViewControllerBase(std::shared_ptr<RecordDetailViewModel> recordViewModel);
  ~RecordDetailViewControllerBase() override;

  // The localisation keys of the tabs' titles.
  virtual std::vector<std::string> tabTitleKeys() const = 0;

  UIStatusBarStyle statusBarStyle() const override;
  UIColor viewBackgroundColor() const override;
  std::shared_ptr<UIView> titleBarView() override;
  std::shared_ptr<UIView> commandBarView() override;
  std::shared_ptr<UIView> commandActionButton() override;
  std::vector<DetailCarouselBarViewCellConfiguration> carouselBarTitles() const override;
  UIColor carouselBarColor() const override;
  UIColor carouselSelectedColor() const override;
  UIColor carouselUnselectedColor() const override;
  std::shared_ptr<UIView> headerView() override;

  // MARK: Parts (made on first use)

  const std::shared_ptr<SearchRecordDetailTitleBarView>& titleBar();
  const std::shared_ptr<SearchRecordDetailCommandBarView>& commandBar();
  const std::shared_ptr<MenuActionButton>& menuButton();
  const std::shared_ptr<RecordDetailHeaderCardView>& headerCardView();

  // MARK: Life cycle

  void bind() override;
  void viewWillAppear(bool animated) override;
  void showAddDocumentViewController(const URL& fileURL) override;

  // A tap on the avatar's loaded picture presents the photo screen, zoomed
  // out of the avatar (which hides until the zoom takes the photo back).
  void viewAvatarDetail(const std::string& title, const std::shared_ptr<UIImage>& image,
                        UIView& inView) override;

 private:
  std::shared_ptr<RecordDetailViewControllerBase> recordSelf();
  void updateHeaderCard(const std::shared_ptr<RecordDetailHeaderCardViewModel>& card);
  void updateDisplayState(const std::optional<RecordDetailViewModel::DisplayState>& state);

  std::shared_ptr<RecordDetailViewModel> recordViewModel_;
  std::shared_ptr<SearchRecordDetailTitleBarView> titleBar_;
  std::shared_ptr<SearchRecordDetailCommandBarView> commandBar_;
  std::shared_ptr<MenuActionButton> menuButton_;
  std::shared_ptr<RecordDetailHeaderCardView> headerCardView_;
};
