/*
 * Turns one selectable item into the state of a picker row and shows that state in a cell. The row
 * hands itself to the cell, which shows its values and then follows its published properties. Taps
 * go the other way: the control reports the row's id to the delegate, and the control's look
 * changes only when the row's selected property does. Because the row has a fixed height, text
 * changes and disabling end in a new fitting of the lines.
 */
#include "VellomarMobile/Controls/UIKit/SelectorItemCell.h"

#include <algorithm>
#include <utility>

#include "Platform/Foundation/String.h"
#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Fonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/UIKit/Binding.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/FluentButton.h"
#include "VellomarMobile/Controls/UIKit/FluentLabel.h"
#include "VellomarMobile/Controls/UIKit/FluentStackView.h"
#include "VellomarMobile/Foundation/Translatable.h"

namespace {

std::shared_ptr<UILabel> selectorItemLabel(const UIColor& color, const UIFont& font) {
  return fluent(std::make_shared<UILabel>()).withTextColor(color).withFont(font).withMaxLines(1);
}

void showSelectorItemText(UILabel& label, const std::string& text) {
  label.setText(text);
  // A stack view leaves no room for a hidden label, so an empty text costs neither a line nor a
  // gap, and fitSecondaryLines does not count it.
  label.setHidden(text.empty());
}

}  // namespace

SelectorItemViewModel::SelectorItemViewModel(AvatarViewModel::AvatarDependencies dependencies,
                                             const SelectableItem& selectableItem,
                                             SelectorItemType selectorItemType)
    : selectorId(selectableItem.id), selectorItemType(selectorItemType) {
  fullName = selectableItem.name;
  role = selectableItem.role;
  location = selectableItem.location;
  contact = selectableItem.contactName;
  isSelected = selectableItem.isSelected;
  isEnabled = selectableItem.isEnabled;
  auto avatar = std::make_shared<AvatarViewModel>(
      std::move(dependencies), AvatarConfiguration{.url = selectableItem.avatarUrl,
                                                   .initials = selectableItem.initials,
                                                   .style = selectableItem.avatarStyle});
  avatarViewModel = avatar;
  // Started from the constructor, so the image may already be loading before any cell shows the
  // row.
  avatar->loadAvatar();
}

void SelectorItemViewModel::configureCell(SelectorItemCell& cell,
                                          TableViewCellConfiguration::HeightChanged callback) {
  // The row must be owned by a shared_ptr by the time it is bound, because shared_from_this throws
  // otherwise. This also rules out binding from the constructor.
  cell.bind(shared_from_this(), std::move(callback));
}

// The labels are made before the stacks that take them in, so the members must stay declared in
// this order: avatar, labels, text column, content, then the outer stack with its fixed height.
SelectorItemCell::SelectorItemCell(CellStyle style, std::optional<std::string> reuseIdentifier)
    : TableViewCell(style, std::move(reuseIdentifier)),
      selectorAvatarView_(
          makeView<AvatarView>(nullptr, AvatarStyle::person, Sizes::avatarM, false)),
      nameLabel_(selectorItemLabel(Colors::textPrimary(), Fonts::textTitle())),
      roleLabel_(selectorItemLabel(Colors::textPrimary(), Fonts::cardSubtitle())),
      locationLabel_(selectorItemLabel(Colors::textSecondary(), Fonts::cardSubtitle())),
      contactLabel_(selectorItemLabel(Colors::textSecondary(), Fonts::cardSubtitle())),
      primaryLabel_(
          fluent(selectorItemLabel(Colors::textSecondary(), Fonts::cardPrimaryTitle()))
              .withText(uppercased(Translatable::localized("taskentryview-primary-record-title")))),
      selectorContainerView_(fluent(std::make_shared<UIStackView>())
                                 .withAxis(UIStackView::Axis::vertical)
                                 .withSpacing(Sizes::spacingXXS)
                                 .withArrangedSubviews({nameLabel_, roleLabel_, locationLabel_,
                                                        contactLabel_, primaryLabel_})),
      contentDataView_(
          fluent(std::make_shared<UIStackView>())
              .withAxis(UIStackView::Axis::horizontal)
              .withAlignment(UIStackView::Alignment::top)
              .withLayoutMarginsRelativeArrangement(true)
              .withDirectionalLayoutMargins({Sizes::spacingM, Sizes::spacingM, Sizes::spacingM, 0})
              .withSpacing(Sizes::spacingM)
              .withArrangedSubviews({selectorAvatarView_, selectorContainerView_})),
      contentStackView_(fluent(std::make_shared<UIStackView>())
                            .withAxis(UIStackView::Axis::horizontal)
                            .withHeightConstraint(Sizes::selectCellViewHeight)
                            .withArrangedSubview(contentDataView_)) {
  setSelectionStyle(SelectionStyle::none);
  const auto& content = contentView();
  addConstrainedSubviews(*content, {contentStackView_});
  // The bottom edge is less than required because the stack already has a fixed height. While the
  // table gives the content view another height, this constraint yields instead of conflicting
  // with that one.
  NSLayoutConstraint::activate({
      contentStackView_->topAnchor().constraintEqualTo(content->topAnchor()),
      contentStackView_->leadingAnchor().constraintEqualTo(content->leadingAnchor()),
      contentStackView_->trailingAnchor().constraintEqualTo(content->trailingAnchor()),
      fluent(contentStackView_->bottomAnchor().constraintEqualTo(content->bottomAnchor()))
          .withPriority(UILayoutPriority::defaultHigh())
          .get(),
  });
}

void SelectorItemCell::configureSelectionControl(UIButton& control) {
  // A shared_ptr with no owner: it only lends the control to the fluent calls and deletes nothing
  // when it goes. It must not be kept beyond the control's life. The bottom image inset leaves a
  // band of icon height plus 32 points at the top of the 96-point row; the icon, centred in that
  // band, starts 16 points down, level with the avatar.
  fluent(std::shared_ptr<UIButton>(std::shared_ptr<UIButton>(), &control))
      .withWidthConstraint(Sizes::selectBoxWidth)
      .withImageEdgeInsets(
          {0, 0, Sizes::selectCellViewHeight - Sizes::iconL - 2 * Sizes::spacingM, 0});
  // The control belongs to this cell, so its action never outlives it.
  control.addAction(UIAction::make([this](UIAction&) { handleActionItemSelected(); }),
                    UIControl::Event::touchUpInside());
}

const std::shared_ptr<CheckButton>& SelectorItemCell::checkButtonView() {
  // Configured only when it is made, so a cell that is bound again and again still has one tap
  // action on the control and reports each tap once.
  if (!checkButtonView_) {
    checkButtonView_ = std::make_shared<CheckButton>(false);
    configureSelectionControl(*checkButtonView_);
  }
  return checkButtonView_;
}

const std::shared_ptr<RadioButton>& SelectorItemCell::radioButtonView() {
  if (!radioButtonView_) {
    radioButtonView_ = std::make_shared<RadioButton>(false);
    configureSelectionControl(*radioButtonView_);
  }
  return radioButtonView_;
}

void SelectorItemCell::bind(std::shared_ptr<SelectorItemViewModel> model,
                            HeightChanged heightChanged) {
  TableViewCell::bind(model, std::move(heightChanged));
  // Without a row there is nothing to show or follow, though the base class has still been told of
  // the change.
  if (!model) return;
  selectorAvatarView_->bind(model->avatarViewModel.get());
  std::shared_ptr<UIButton> control;
  if (model->selectorItemType == SelectorItemType::single) {
    control = radioButtonView();
  } else {
    control = checkButtonView();
  }
  contentStackView_->addArrangedSubview(control);
  showSelectorItemText(*nameLabel_, model->fullName.get());
  showSelectorItemText(*roleLabel_, model->role.get());
  showSelectorItemText(*locationLabel_, model->location.get());
  showSelectorItemText(*contactLabel_, model->contact.get());
  primaryLabel_->setHidden(model->isEnabled.get());
  fitSecondaryLines();

  // Pairs a text property with the label that shows it. The label is named by a member pointer, so
  // one handler serves all four and reaches the label through the cell it is given.
  struct Line {
    Published<std::string>* property;
    std::shared_ptr<UILabel> SelectorItemCell::*label;
  };
  for (const Line& line : {Line{&model->fullName, &SelectorItemCell::nameLabel_},
                           Line{&model->role, &SelectorItemCell::roleLabel_},
                           Line{&model->location, &SelectorItemCell::locationLabel_},
                           Line{&model->contact, &SelectorItemCell::contactLabel_}}) {
    // `label` is copied into the handler because `line` refers to an array that is gone after the
    // loop, while the handler runs later.
    follow(*line.property, *this,
           [label = line.label](SelectorItemCell& self, const std::string& value) {
             showSelectorItemText(*(self.*label), value);
             self.fitSecondaryLines();
           });
  }
  follow(model->isSelected, *this, control, &UIButton::setSelected);
  // The handler holds the control chosen in this call, so it need not look at the row's type
  // again.
  follow(model->isEnabled, *this,
         [control](SelectorItemCell& self, bool enabled) { self.applyEnabled(enabled, *control); });
}

// Which lines remain depends on which labels are visible now, so the texts must have been put into
// the labels first.
void SelectorItemCell::applyEnabled(bool enabled, UIButton& control) {
  fluent(std::shared_ptr<UIButton>(std::shared_ptr<UIButton>(), &control)).withEnabled(enabled);
  primaryLabel_->setHidden(enabled);
  if (enabled) return;
  // The first visible line wins, in the order role, location, contact. With all three set only the
  // role stays; with location and contact, the location. A contact on its own matches neither
  // branch and stays as it is.
  if (!roleLabel_->isHidden()) {
    locationLabel_->setHidden(true);
    contactLabel_->setHidden(true);
  } else if (!locationLabel_->isHidden()) {
    roleLabel_->setHidden(true);
    contactLabel_->setHidden(true);
  }
  fitSecondaryLines();
}

// Has to run after the labels' visibility and texts are settled, since it measures just the
// visible ones. It uses their intrinsic heights, so it needs no finished layout.
void SelectorItemCell::fitSecondaryLines() {
  // Below the avatar's top margin the row's 96 points hold the column's
  // lines. They keep the column's spacing and the row's lower margin where
  // they fit; lines that need more take the lower margin, and lines that
  // fit only without it close up as well, so that each is drawn whole.
  CGFloat linesHeight = 0;
  int lines = 0;
  for (const auto& label : {nameLabel_, roleLabel_, locationLabel_, contactLabel_, primaryLabel_}) {
    if (label->isHidden()) continue;
    linesHeight += label->intrinsicContentSize().height;
    ++lines;
  }
  // The 96-point row less the 16-point top margin leaves 80 for the lines, their gaps and the
  // lower margin.
  const CGFloat room = Sizes::selectCellViewHeight - Sizes::spacingM;
  // Five lines have four gaps. Without the test, a cell with no visible line would count minus one
  // gap.
  const CGFloat gaps = lines > 1 ? lines - 1 : 0;
  const CGFloat spaced = linesHeight + gaps * Sizes::spacingXXS;
  const CGFloat spacing = spaced <= room ? Sizes::spacingXXS : 0;
  // One line of 20 points leaves 60, cut to the usual 16. Lines totalling 79 that fit only without
  // gaps leave 1. Lines totalling 84 would give -4, which becomes 0, so the margin never turns
  // negative.
  const CGFloat bottom =
      std::clamp(room - linesHeight - gaps * spacing, CGFloat{0}, Sizes::spacingM);
  selectorContainerView_->setSpacing(spacing);
  // The order is top, leading, bottom, trailing; only the bottom differs from what the constructor
  // set.
  contentDataView_->setDirectionalLayoutMargins({Sizes::spacingM, Sizes::spacingM, bottom, 0});
}

void SelectorItemCell::handleActionItemSelected() {
  // The cell does not keep its delegate alive; once the delegate is gone, a tap does nothing.
  auto target = delegate.lock();
  if (!target) return;
  target->didSelectItem(viewModel ? std::optional(viewModel->selectorId) : std::nullopt);
}
