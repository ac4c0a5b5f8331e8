#include "VellomarMobile/Screens/Home/Interviews/InterviewDetailViewController.h"

#include <utility>

#include "Platform/Reactive/PublisherTransforming.h"
#include "Platform/UI/UIApplication.h"
#include "Platform/UI/UINavigationController.h"
#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Fonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/UIKit/Binding.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/FluentButton.h"
#include "VellomarMobile/Controls/UIKit/FluentLabel.h"
#include "VellomarMobile/Controls/UIKit/FluentScrollView.h"
#include "VellomarMobile/Controls/UIKit/FluentStackView.h"
#include "VellomarMobile/Controls/UIKit/FormKitFactories.h"
#include "VellomarMobile/Controls/UIKit/UIViewLayout.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Screens/Shared/Openers/RecordDetailOpeners.h"

namespace {

std::shared_ptr<UILabel> interviewDetailLabel(const UIFont& font, const UIColor& color,
                                              int lines = 1) {
  return fluent(std::make_shared<UILabel>())
      .withFont(font)
      .withTextColor(color)
      .withMaxLines(lines);
}

// Sets the label's text and hides it without one (or with an empty one).
void interviewDetailShow(UILabel& label, const std::optional<std::string>& text) {
  if (text) label.setText(*text);
  label.setHidden(!text || text->empty());
}

}  // namespace

// MARK: Title bar

const std::shared_ptr<UIButton>& InterviewDetailTitleBarView::backButton() {
  if (!backButton_) {
    std::weak_ptr<NSObject> weak = weak_from_this();
    backButton_ = fluent(std::make_shared<UIButton>(UIButton::ButtonType::custom))
                      .withImageNamed("icon_back_nav", UIControl::State::normal(),
                                      UIImage::RenderingMode::alwaysTemplate)
                      .withImageTintColor(Colors::textInverse())
                      .withAction([weak](UIControl*) {
                        auto self =
                            std::dynamic_pointer_cast<InterviewDetailTitleBarView>(weak.lock());
                        if (self && self->viewModel) self->viewModel->titleBarLeadingButtonTapped();
                      });
  }
  return backButton_;
}

const std::shared_ptr<UILabel>& InterviewDetailTitleBarView::titleLabel() {
  if (!titleLabel_) {
    titleLabel_ = fluent(std::make_shared<UILabel>())
                      .withText(viewModel ? viewModel->titleBar() : std::nullopt)
                      .withTextColor(Colors::textInverse())
                      .withFont(Fonts::titleBarTitle());
  }
  return titleLabel_;
}

std::shared_ptr<UIView> InterviewDetailTitleBarView::leadingView() {
  return backButton();
}

std::shared_ptr<UIView> InterviewDetailTitleBarView::titleView() {
  return titleLabel();
}

// MARK: Interviewer row

InterviewerView::InterviewerView(std::shared_ptr<InterviewerViewModel> interviewer)
    : interviewer_(std::move(interviewer)) {
  avatarView_ = std::make_shared<AvatarView>(nullptr, AvatarStyle::person, Sizes::avatarM, false);
  avatarView_->bind(interviewer_->avatarViewModel.get());
  nameView_ = interviewDetailLabel(Fonts::textTitle(), Colors::textPrimary());
  positionView_ = interviewDetailLabel(Fonts::cardSubtitle(), Colors::textSecondary());
  auto info = fluent(std::make_shared<UIStackView>())
                  .withAxis(NSLayoutConstraint::Axis::vertical)
                  .withSpacing(Sizes::spacingXXS)
                  .withArrangedSubviews({nameView_, positionView_})
                  .get();
  disclosure_ = disclosureImageView();
  setAxis(NSLayoutConstraint::Axis::horizontal);
  setAlignment(Alignment::center);
  setSpacing(Sizes::spacingM);
  setLayoutMarginsRelativeArrangement(true);
  setDirectionalLayoutMargins({Sizes::spacingM, Sizes::spacingM, Sizes::spacingM, Sizes::spacingM});
  for (const auto& view :
       std::vector<std::shared_ptr<UIView>>{avatarView_, info, horizontalSpacer(), disclosure_}) {
    addArrangedSubview(view);
  }
  disclosure_->setHidden(!interviewer_->isDetailAvailable);
}

void InterviewerView::didInit() {
  const auto show = [](std::shared_ptr<UILabel> InterviewerView::*label) {
    return [label](InterviewerView& self, const std::string& text) {
      (self.*label)->setText(text);
      (self.*label)->setHidden(text.empty());
    };
  };
  follow(interviewer_->fullName, *this, show(&InterviewerView::nameView_));
  follow(interviewer_->position, *this, show(&InterviewerView::positionView_));
}

// MARK: Screen

std::shared_ptr<UIAction> InterviewDetailViewController::weakAction(
    void (InterviewDetailViewController::*method)()) {
  std::weak_ptr<InterviewDetailViewController> weak =
      std::static_pointer_cast<InterviewDetailViewController>(shared_from_this());
  return UIAction::make([weak, method](UIAction&) {
    if (auto self = weak.lock()) ((*self).*method)();
  });
}

const std::shared_ptr<InterviewDetailTitleBarView>& InterviewDetailViewController::titleBar() {
  if (!titleBar_) titleBar_ = makeView<InterviewDetailTitleBarView>(viewModel);
  return titleBar_;
}

const std::shared_ptr<AvatarView>& InterviewDetailViewController::companyAvatarView() {
  if (!companyAvatarView_) {
    companyAvatarView_ =
        std::make_shared<AvatarView>(nullptr, AvatarStyle::company, Sizes::avatarM, false);
  }
  return companyAvatarView_;
}

const std::shared_ptr<UIView>& InterviewDetailViewController::companyEmptyAvatarView() {
  if (!companyEmptyAvatarView_) {
    companyEmptyAvatarView_ = fluent(std::make_shared<UIView>())
                                  .withBackgroundColor(Colors::brandMuted())
                                  .withCornerRadius(Sizes::avatarM / 2);
  }
  return companyEmptyAvatarView_;
}

std::shared_ptr<UIView> InterviewDetailViewController::companyAvatarContainer() {
  auto container = std::make_shared<UIView>();
  const auto& disc = companyEmptyAvatarView();
  const auto& avatar = companyAvatarView();
  addConstrainedSubviews(*container, {disc, avatar});
  NSLayoutConstraint::activate({
      disc->centerXAnchor().constraintEqualTo(container->centerXAnchor()),
      disc->centerYAnchor().constraintEqualTo(container->centerYAnchor()),
      avatar->centerXAnchor().constraintEqualTo(container->centerXAnchor()),
      avatar->centerYAnchor().constraintEqualTo(container->centerYAnchor()),
      avatar->widthAnchor().constraintEqualTo(disc->widthAnchor()),
      avatar->heightAnchor().constraintEqualTo(disc->heightAnchor()),
      avatar->widthAnchor().constraintEqualTo(container->widthAnchor()),
      container->heightAnchor().constraintEqualTo(avatar->heightAnchor()),
  });
  return container;
}

const std::shared_ptr<UILabel>& InterviewDetailViewController::jobTitleView() {
  if (!jobTitleView_)
    jobTitleView_ = interviewDetailLabel(Fonts::cardTitle(), Colors::textPrimary(), 2);
  return jobTitleView_;
}

const std::shared_ptr<UILabel>& InterviewDetailViewController::companyNameView() {
  if (!companyNameView_) {
    companyNameView_ = interviewDetailLabel(Fonts::cardSubtitle(), Colors::textPrimary());
  }
  return companyNameView_;
}

const std::shared_ptr<UILabel>& InterviewDetailViewController::companyAddressView() {
  if (!companyAddressView_) {
    companyAddressView_ = interviewDetailLabel(Fonts::cardSubtitle(), Colors::textSecondary());
  }
  return companyAddressView_;
}

const std::shared_ptr<UIStackView>& InterviewDetailViewController::jobDetailsContainer() {
  if (!jobDetailsContainer_) {
    auto details =
        fluent(std::make_shared<UIStackView>())
            .withAxis(NSLayoutConstraint::Axis::vertical)
            .withSpacing(Sizes::spacingXXS)
            .withArrangedSubviews({jobTitleView(), companyNameView(), companyAddressView()})
            .get();
    jobDetailsContainer_ = fluent(std::make_shared<UIStackView>())
                               .withAxis(NSLayoutConstraint::Axis::horizontal)
                               .withAlignment(UIStackView::Alignment::top)
                               .withDistribution(UIStackView::Distribution::fill)
                               .withSpacing(Sizes::spacingM)
                               .withBackgroundColor(Colors::backgroundPrimary())
                               .withLayoutMarginsRelativeArrangement(true)
                               .withDirectionalLayoutMargins({Sizes::spacingM, Sizes::spacingM,
                                                              Sizes::spacingM, Sizes::spacingM})
                               .withShadow(0, 2, 4, Colors::shadow(), 0.1f)
                               .withArrangedSubviews({companyAvatarContainer(), details});
  }
  return jobDetailsContainer_;
}

const std::shared_ptr<UIButton>& InterviewDetailViewController::jobDetailsSelectContainer() {
  if (!jobDetailsSelectContainer_) {
    std::weak_ptr<InterviewDetailViewController> weak =
        std::static_pointer_cast<InterviewDetailViewController>(shared_from_this());
    jobDetailsSelectContainer_ =
        actionTapOnView(jobDetailsContainer(), UIAction::make([weak](UIAction&) {
                          if (auto self = weak.lock()) self->viewModel->showJobDetail();
                        }));
  }
  return jobDetailsSelectContainer_;
}

const std::shared_ptr<UILabel>& InterviewDetailViewController::interviewDateView() {
  if (!interviewDateView_) {
    interviewDateView_ = interviewDetailLabel(Fonts::cardTitle(), Colors::textPrimary());
  }
  return interviewDateView_;
}

const std::shared_ptr<UILabel>& InterviewDetailViewController::interviewTimeView() {
  if (!interviewTimeView_) {
    interviewTimeView_ = interviewDetailLabel(Fonts::cardSubtitle(), Colors::textPrimary());
  }
  return interviewTimeView_;
}

const std::shared_ptr<UILabel>& InterviewDetailViewController::interviewLocationContent() {
  if (!interviewLocationContent_) {
    interviewLocationContent_ =
        interviewDetailLabel(Fonts::cardSubtitle(), Colors::textActionPrimary());
  }
  return interviewLocationContent_;
}

const std::shared_ptr<UIView>& InterviewDetailViewController::interviewLocationChevron() {
  if (!interviewLocationChevron_) {
    interviewLocationChevron_ = disclosureImageView(Colors::textActionPrimary());
    const auto location = viewModel->interviewLocation.get();
    interviewLocationChevron_->setHidden(!location || location->empty());
  }
  return interviewLocationChevron_;
}

const std::shared_ptr<UIButton>& InterviewDetailViewController::interviewSelectLocationView() {
  if (!interviewSelectLocationView_) {
    auto content =
        fluent(std::make_shared<UIStackView>())
            .withAxis(NSLayoutConstraint::Axis::horizontal)
            .withSpacing(Sizes::spacingS)
            .withArrangedSubviews({interviewLocationContent(), interviewLocationChevron()})
            .get();
    interviewSelectLocationView_ = actionTapOnView(
        content, weakAction(&InterviewDetailViewController::interviewLocationTapped));
  }
  return interviewSelectLocationView_;
}

const std::shared_ptr<UIStackView>& InterviewDetailViewController::interviewLocationContainer() {
  if (!interviewLocationContainer_) {
    interviewLocationContainer_ =
        fluent(std::make_shared<UIStackView>())
            .withAxis(NSLayoutConstraint::Axis::horizontal)
            .withArrangedSubviews({interviewSelectLocationView(), horizontalSpacer()});
  }
  return interviewLocationContainer_;
}

const std::shared_ptr<AvatarView>& InterviewDetailViewController::candidateAvatarView() {
  if (!candidateAvatarView_) {
    candidateAvatarView_ =
        std::make_shared<AvatarView>(nullptr, AvatarStyle::person, Sizes::avatarM, false);
  }
  return candidateAvatarView_;
}

const std::shared_ptr<UILabel>& InterviewDetailViewController::candidateNameView() {
  if (!candidateNameView_) {
    candidateNameView_ = interviewDetailLabel(Fonts::textTitle(), Colors::textPrimary());
  }
  return candidateNameView_;
}

const std::shared_ptr<UILabel>& InterviewDetailViewController::candidatePositionView() {
  if (!candidatePositionView_) {
    candidatePositionView_ = interviewDetailLabel(Fonts::cardSubtitle(), Colors::textPrimary());
  }
  return candidatePositionView_;
}

const std::shared_ptr<UILabel>& InterviewDetailViewController::candidateAddressView() {
  if (!candidateAddressView_) {
    candidateAddressView_ = interviewDetailLabel(Fonts::cardSubtitle(), Colors::textSecondary());
  }
  return candidateAddressView_;
}

const std::shared_ptr<UIButton>& InterviewDetailViewController::candidateSelectContainer() {
  if (!candidateSelectContainer_) {
    auto details = fluent(std::make_shared<UIStackView>())
                       .withAxis(NSLayoutConstraint::Axis::vertical)
                       .withSpacing(Sizes::spacingXXS)
                       .withArrangedSubviews(
                           {candidateNameView(), candidatePositionView(), candidateAddressView()})
                       .get();
    auto disclosure =
        fluent(disclosureImageView()).withWidthConstraint(Sizes::disclosureWidth).get();
    auto row =
        fluent(std::make_shared<UIStackView>())
            .withAxis(NSLayoutConstraint::Axis::horizontal)
            .withAlignment(UIStackView::Alignment::center)
            .withSpacing(Sizes::spacingM)
            .withArrangedSubviews({candidateAvatarView(), details, horizontalSpacer(), disclosure})
            .get();
    candidateSelectContainer_ =
        actionTapOnView(row, weakAction(&InterviewDetailViewController::candidateContainerTapped));
  }
  return candidateSelectContainer_;
}

const std::shared_ptr<UIStackView>& InterviewDetailViewController::interviewersContainer() {
  if (!interviewersContainer_) {
    interviewersContainer_ = fluent(std::make_shared<UIStackView>())
                                 .withAxis(NSLayoutConstraint::Axis::vertical)
                                 .withSpacing(Sizes::spacingXS);
    std::weak_ptr<InterviewDetailViewController> weak =
        std::static_pointer_cast<InterviewDetailViewController>(shared_from_this());
    for (const auto& interviewer : viewModel->interviewersViewModel.get()) {
      auto card = sectionContainer();
      auto row = std::make_shared<InterviewerView>(interviewer);
      row->didInit();
      card->addArrangedSubview(actionTapOnView(row, UIAction::make([weak, interviewer](UIAction&) {
                                                 if (auto self = weak.lock())
                                                   self->viewModel->showContactDetail(*interviewer);
                                               })));
      interviewersContainer_->addArrangedSubview(card);
    }
  }
  return interviewersContainer_;
}

std::shared_ptr<UIStackView> InterviewDetailViewController::interviewContainer() {
  auto details = fluent(std::make_shared<UIStackView>())
                     .withAxis(NSLayoutConstraint::Axis::vertical)
                     .withSpacing(Sizes::spacingXXS)
                     .withArrangedSubviews(
                         {interviewDateView(), interviewTimeView(), interviewLocationContainer()})
                     .get();
  auto candidate = fluent(std::make_shared<UIStackView>())
                       .withAxis(NSLayoutConstraint::Axis::vertical)
                       .withArrangedSubviews({candidateSelectContainer()})
                       .get();
  auto interviewers =
      fluent(std::make_shared<UIStackView>())
          .withAxis(NSLayoutConstraint::Axis::vertical)
          .withSpacing(Sizes::spacingXS)
          .withArrangedSubviews(
              {sectionTitle(Translatable::localized("interviewdetail-interviews-section-title")),
               interviewersContainer()})
          .get();
  return fluent(std::make_shared<UIStackView>())
      .withAxis(NSLayoutConstraint::Axis::vertical)
      .withSpacing(Sizes::spacingM + Sizes::spacingXXS)
      .withLayoutMarginsRelativeArrangement(true)
      .withDirectionalLayoutMargins({0, Sizes::spacingXS, 0, Sizes::spacingXS})
      .withArrangedSubviews(
          {formSection(Translatable::localized("interviewdetail-detail-section-title"), details),
           formSection(Translatable::localized("interviewdetail-candidate-section-title"),
                       candidate),
           interviewers});
}

const std::shared_ptr<UIStackView>& InterviewDetailViewController::containerView() {
  if (!containerView_) {
    containerView_ = fluent(std::make_shared<UIStackView>())
                         .withAxis(NSLayoutConstraint::Axis::vertical)
                         .withSpacing(Sizes::spacingM + Sizes::spacingXXS)
                         .withArrangedSubviews({interviewContainer()});
  }
  return containerView_;
}

void InterviewDetailViewController::viewDidLoad() {
  DetailPageViewController::viewDidLoad();
  companyAvatarView()->bind(viewModel->companyAvatarViewModel());
  candidateAvatarView()->bind(viewModel->candidateAvatarViewModel());
  viewModel->companyAvatarViewModel()->loadAvatar();
  viewModel->candidateAvatarViewModel()->loadAvatar();
  const auto& root = view();
  root->setBackgroundColor(Colors::backgroundSecondary());
  auto scroll = std::make_shared<UIScrollView>(CGRect{});
  scroll->setContentInsetAdjustmentBehavior(UIScrollView::ContentInsetAdjustmentBehavior::always);
  scroll->setShowsVerticalScrollIndicator(false);
  addConstrainedSubviews(*scroll, {containerView()});
  constrainToEdges(containerView(), *scroll);
  auto outer = fluent(std::make_shared<UIStackView>()).withBackgroundColor(UIColor::clear()).get();
  addConstrainedSubviews(*outer, {jobDetailsSelectContainer(), scroll});
  addConstrainedSubviews(*root, {outer});
  const auto& card = jobDetailsContainer();
  NSLayoutConstraint::activate({
      outer->topAnchor().constraintEqualTo(root->safeAreaLayoutGuide()->topAnchor()),
      outer->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
      outer->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
      outer->bottomAnchor().constraintEqualTo(root->bottomAnchor()),
      card->topAnchor().constraintEqualTo(outer->topAnchor()),
      card->leadingAnchor().constraintEqualTo(outer->leadingAnchor()),
      card->trailingAnchor().constraintEqualTo(outer->trailingAnchor()),
      scroll->topAnchor().constraintEqualTo(card->bottomAnchor(), Sizes::spacingM),
      scroll->leadingAnchor().constraintEqualTo(outer->leadingAnchor()),
      scroll->trailingAnchor().constraintEqualTo(outer->trailingAnchor()),
      scroll->bottomAnchor().constraintEqualTo(outer->bottomAnchor()),
  });
}

void InterviewDetailViewController::bind() {
  DetailPageViewController::bind();
  using Text = std::optional<std::string>;
  const auto text = [this](Published<Text>& property, auto apply) {
    follow(property, *this, apply);
  };
  auto& model = *viewModel;
  text(model.jobTitle, [](InterviewDetailViewController& self, const Text& value) {
    self.jobTitleView()->setText(value);
  });
  text(model.companyName, [](InterviewDetailViewController& self, const Text& value) {
    self.companyNameView()->setText(value);
    self.companyNameView()->setHidden(!value);
    self.companyAvatarView()->setHidden(!value);
  });
  follow(model.noCompany.publisher().removeDuplicates(), *this,
         [](InterviewDetailViewController& self, bool noCompany) {
           self.companyAvatarView()->setHidden(noCompany);
         });
  text(model.companyAddress, [](InterviewDetailViewController& self, const Text& value) {
    self.companyAddressView()->setText(value);
  });
  text(model.interviewDate, [](InterviewDetailViewController& self, const Text& value) {
    self.interviewDateView()->setText(value);
  });
  text(model.interviewTime, [](InterviewDetailViewController& self, const Text& value) {
    self.interviewTimeView()->setText(value);
  });
  text(model.interviewLocation, [](InterviewDetailViewController& self, const Text& value) {
    if (value) self.interviewLocationContent()->setText(*value);
    self.interviewLocationContainer()->setHidden(!value || value->empty());
  });
  text(model.candidateFullName, [](InterviewDetailViewController& self, const Text& value) {
    interviewDetailShow(*self.candidateNameView(), value);
  });
  text(model.candidateRole, [](InterviewDetailViewController& self, const Text& value) {
    interviewDetailShow(*self.candidatePositionView(), value);
  });
  text(model.candidateAddress, [](InterviewDetailViewController& self, const Text& value) {
    interviewDetailShow(*self.candidateAddressView(), value);
  });
  // A record screen opens on the next turn.
  follow(
      model.displayState.publisher().dropFirst().removeDuplicates(), *this,
      [](InterviewDetailViewController& self,
         const std::optional<InterviewDetailViewModel::DisplayState>& state) {
        if (!state) {
          self.hideChildViewController();
        } else {
          self.showRecordScreen(*state);
        }
      },
      nextTurn());
}

std::shared_ptr<UIViewController> InterviewDetailViewController::recordViewController(
    const InterviewDetailViewModel::DisplayState& state) {
  if (std::holds_alternative<InterviewDetailViewModel::isShowingCandidateDetail>(state)) {
    return openScreen<CandidateDetailViewController>(viewModel->createCandidateDetailViewModel());
  }
  if (const auto* contact = std::get_if<InterviewDetailViewModel::isShowingContactDetail>(&state)) {
    return openScreen<ContactDetailViewController>(
        viewModel->createContactDetailViewModel(contact->interviewer));
  }
  if (std::holds_alternative<InterviewDetailViewModel::isShowingJobDetail>(state)) {
    if (auto job = viewModel->createJobDetailViewModel()) {
      return openScreen<JobDetailViewController>(job);
    }
  }
  return nullptr;
}

void InterviewDetailViewController::showRecordScreen(
    const InterviewDetailViewModel::DisplayState& state) {
  auto screen = recordViewController(state);
  if (!screen) return;
  if (auto* navigation = navigationController()) navigation->pushViewController(screen, true);
}

void InterviewDetailViewController::interviewLocationTapped() {
  const auto url = URL::fromString(viewModel->getDirection());
  if (!url || viewModel->getDirection().empty()) return;
  UIApplication::shared()->open(*url);
}

void InterviewDetailViewController::candidateContainerTapped() {
  viewModel->showCandidateDetail();
}

std::shared_ptr<UIViewController> ScreenOpener<InterviewDetailViewController>::open(
    const std::shared_ptr<InterviewDetailViewModel>& viewModel) {
  return makeViewController<InterviewDetailViewController>(viewModel);
}
