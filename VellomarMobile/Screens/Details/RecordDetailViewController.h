#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "VellomarMobile/Application/ViewModelBuilder/ViewModelBuilder.h"
#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPagesViewController.h"
#include "VellomarMobile/Controls/UIKit/Binding.h"
#include "VellomarMobile/Controls/UIKit/MenuActionButton.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Models/Tasks/TaskPrimaryRecord.h"
#include "VellomarMobile/Screens/Details/ChildScreens.h"
#include "VellomarMobile/Screens/Details/RecordDetailHeaderCardView.h"
#include "VellomarMobile/Screens/Details/RecordDetailViewModel.h"
#include "VellomarMobile/Screens/Details/SearchRecordDetailBars.h"
#include "VellomarMobile/Screens/Shared/RecordSummary/SearchesItemViewModel.h"
#include "VellomarMobile/Screens/Shared/Openers/AddDocumentOpener.h"
#include "VellomarMobile/Screens/Shared/Openers/DetailPhotoOpener.h"
#include "VellomarMobile/Screens/Shared/Openers/TaskEntryOpener.h"

// A record screen (see RecordDetailViewModel): the record's header card
// over its tabs, the record title bar in the navigation bar, the Call bar
// (shown while the record has a number) and the "+" menu button floating
// at the bottom. It follows its view model: a reloaded record's header
// card is shown in the same card view, the task editor is pushed and the
// file picker opened when the view model asks, and the child is popped
// when its end is reported.
//
// Subclasses give the tabs' title keys and page controllers, index for
// index with the view model's pages. Main thread only.
template <std::derived_from<RecordDetailViewModel> ViewModel>
class RecordDetailViewController : public DetailPagesViewController<ViewModel>,
                                   public DetailHeaderCardViewDelegate {
 public:
  using Base = DetailPagesViewController<ViewModel>;

  explicit RecordDetailViewController(std::shared_ptr<ViewModel> viewModel)
      : Base(std::move(viewModel)) {}

  // The localisation keys of the tabs' titles.
  virtual std::vector<std::string> tabTitleKeys() const = 0;

  UIStatusBarStyle statusBarStyle() const override { return UIStatusBarStyle::lightContent; }
  UIColor viewBackgroundColor() const override { return Colors::backgroundLists(); }
  std::shared_ptr<UIView> titleBarView() override { return titleBar(); }
  std::shared_ptr<UIView> commandBarView() override { return commandBar(); }
  std::shared_ptr<UIView> commandActionButton() override { return menuButton(); }
  std::vector<DetailCarouselBarViewCellConfiguration> carouselBarTitles() const override {
    std::vector<DetailCarouselBarViewCellConfiguration> titles;
    for (const auto& key : tabTitleKeys()) {
      titles.push_back(
          {DetailCarouselBarViewCellConfiguration::title{Translatable::localized(key)}});
    }
    return titles;
  }
  UIColor carouselBarColor() const override { return Colors::backgroundPrimary(); }
  UIColor carouselSelectedColor() const override { return Colors::brandPrimary(); }
  UIColor carouselUnselectedColor() const override { return Colors::textSecondary(); }
  std::shared_ptr<UIView> headerView() override { return headerCardView(); }

  // MARK: Parts (made on first use)

  // The part `made` over the screen's view model as its `Model`, made the
  // first time.
  template <class Model, class View>
  const std::shared_ptr<View>& part(std::shared_ptr<View>& made) {
    if (!made) made = makeView<View>(std::static_pointer_cast<Model>(this->viewModel));
    return made;
  }

  const std::shared_ptr<SearchRecordDetailTitleBarView>& titleBar() {
    return part<DetailTitleBarViewModel>(titleBar_);
  }
  const std::shared_ptr<SearchRecordDetailCommandBarView>& commandBar() {
    return part<DetailCommandBarViewModel>(commandBar_);
  }
  const std::shared_ptr<MenuActionButton>& menuButton() {
    return part<MenuActionButtonViewModel>(menuButton_);
  }
  const std::shared_ptr<RecordDetailHeaderCardView>& headerCardView() {
    if (!headerCardView_) {
      headerCardView_ =
          makeView<RecordDetailHeaderCardView>(this->viewModel->headerCardViewModel.get());
    }
    return headerCardView_;
  }

  // MARK: Life cycle

  void bind() override {
    Base::bind();
    headerCardView()->setDelegate(
        std::static_pointer_cast<RecordDetailViewController>(this->shared_from_this()));
    // A reloaded record's header card shows in the same turn as its rows.
    follow(this->viewModel->headerCardViewModel.publisher().dropFirst(), *this,
           &RecordDetailViewController::updateHeaderCard);
    // Every request counts, a repeated one too: a cancelled file picker
    // opens again when asked again.
    follow(this->viewModel->displayState.publisher().dropFirst(), *this,
           &RecordDetailViewController::updateDisplayState, AnyScheduler::main());
    follow(
        this->viewModel->contactNumber.publisher().dropFirst().removeDuplicates(), *this,
        [](RecordDetailViewController& self, const std::string& number) {
          self.commandBar()->setHidden(number.empty());
        },
        AnyScheduler::main());
  }

  void viewWillAppear(bool animated) override {
    Base::viewWillAppear(animated);
    if (auto* navigation = this->navigationController()) {
      navigation->setNavigationBarHidden(false, false);
    }
  }

  void showAddDocumentViewController(const URL& fileURL) override {
    if (!this->navigationController()) return;
    pushChildScreen(*this, screenOver<AddDocumentViewController>(
                               this->viewModel->createAddDocumentViewModel(fileURL)));
  }

  // A tap on the avatar's loaded picture presents the photo screen, zoomed
  // out of the avatar (which hides until the zoom takes the photo back).
  void viewAvatarDetail(const std::string& title, const std::shared_ptr<UIImage>& image,
                        UIView& inView) override {
    auto* navigation = this->navigationController();
    if (!navigation) return;
    auto screen = openScreen<DetailPhotoViewController>(
        this->viewModel->createPhotoDetailViewModel(title, image));
    auto avatar = std::static_pointer_cast<UIView>(inView.shared_from_this());
    this->setTransitionView(avatar);
    avatar->setAlpha(0);
    screen->setModalPresentationStyle(UIModalPresentationStyle::custom);
    screen->setTransitioningDelegate(
        std::static_pointer_cast<UIViewControllerTransitioningDelegate>(
            std::static_pointer_cast<RecordDetailViewController>(this->shared_from_this())));
    navigation->present(screen, true);
  }

 private:
  void updateHeaderCard(const std::shared_ptr<RecordDetailHeaderCardViewModel>& card) {
    const auto& header = headerCardView();
    header->bind(card);
    this->viewModel->headerHeight = header->bounds().height();
  }

  void updateDisplayState(const std::optional<RecordDetailViewModel::DisplayState>& state) {
    if (!state) {
      this->hideChildViewController();
    } else if (*state == RecordDetailViewModel::DisplayState::isShowingCreateTask) {
      if (!this->navigationController()) return;
      pushChildScreen(*this, screenOver<TaskEntryViewController>(
                                 this->viewModel->createTaskEntryCreateViewModel()));
    } else {
      this->showFilePicker();
    }
  }

  std::shared_ptr<SearchRecordDetailTitleBarView> titleBar_;
  std::shared_ptr<SearchRecordDetailCommandBarView> commandBar_;
  std::shared_ptr<MenuActionButton> menuButton_;
  std::shared_ptr<RecordDetailHeaderCardView> headerCardView_;
};
