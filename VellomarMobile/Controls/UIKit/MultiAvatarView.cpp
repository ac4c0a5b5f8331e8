/*
 * Shows a group as a row of avatar views with a limit, followed by a bubble for the remainder.
 * Binding the row loads the avatars within the limit and then follows the published list; each
 * list delivered goes to rebuild, which discards the whole row and makes it anew. The bubble is
 * created there with a count model of its own, whose number it follows as text.
 */
#include "VellomarMobile/Controls/UIKit/MultiAvatarView.h"

#include <string>
#include <utility>

#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Controls/UIKit/Binding.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/FluentLabel.h"
#include "VellomarMobile/Controls/UIKit/FluentStackView.h"
#include "VellomarMobile/Controls/UIKit/UIViewLayout.h"
#include "VellomarMobile/Foundation/FatalError.h"

// The view is a square whose corner radius is half its side, which makes it a circle: a size of 32
// gives a radius of 16. The radius is computed once from `size`, so it fits only while the width
// constraint keeps that value.
ExtraAvatarsView::ExtraAvatarsView(std::shared_ptr<ExtraAvatarsViewModel> viewModel,
                                   AvatarStyle style, CGFloat size, bool withBorder)
    : BindableView(std::move(viewModel)),
      style_(style),
      size_(size),
      initialsView_(fluent(std::make_shared<UILabel>())
                        .withBackgroundColor(UIColor::clear())
                        .withFont(AvatarLook::font(size))
                        .withTextColor(Colors::textInverse())
                        .withTextAlignment(NSTextAlignment::center)) {
  layer().setBorderWidth(AvatarLook::borderWidth(size, withBorder));
  layer().setBorderColor(Colors::avatarBorder());
  setBackgroundColor(Colors::avatarBadge());
  layer().setCornerRadius(size / 2);
  addConstrainedSubviews(*this, {initialsView_});
  constrainToEdges(initialsView_, *this, ViewPinning::allEdges());
  const std::string name(kTypeName);
  NSLayoutConstraint::activate({
      fluent(initialsView_->centerYAnchor().constraintEqualTo(centerYAnchor()))
          .withIdentifier(name + "-InitialsView-CenterY")
          .get(),
      fluent(initialsView_->leadingAnchor().constraintGreaterThanOrEqualTo(leadingAnchor()))
          .withIdentifier(name + "-InitialsView-Leading")
          .get(),
      fluent(initialsView_->trailingAnchor().constraintGreaterThanOrEqualTo(trailingAnchor()))
          .withIdentifier(name + "-InitialsView-Trailing")
          .get(),
      fluent(widthAnchor().constraintEqualToConstant(size)).withIdentifier(name + "-Width").get(),
      fluent(heightAnchor().constraintEqualTo(widthAnchor()))
          .withIdentifier(name + "-Height")
          .get(),
  });
  setClipsToBounds(true);
}

void ExtraAvatarsView::bind(std::shared_ptr<ExtraAvatarsViewModel> model) {
  // A null model changes nothing: the number shown and any running subscription stay.
  if (!model) return;
  // The subscription keeps the count's source alive.
  follow(model->extras, *this, [model](ExtraAvatarsView& view, int extras) {
    view.initialsView_->setText(std::to_string(extras));
  });
}

UIColor ExtraAvatarsView::redactedColor() const {
  return Redactable(initialsView_).redactedColor();
}

// A negative limit becomes 0, and rebuild depends on that: it converts the limit to an unsigned
// type, where -1 would turn into a huge number and show everyone. With a limit of 0 the row is
// only the bubble, counting the whole group.
MultiAvatarView::MultiAvatarView(std::shared_ptr<MultiAvatarViewModel> viewModel, int maxAvatars,
                                 AvatarStyle style, CGFloat size, bool withBorder, CGFloat spacing)
    : BindableView(std::move(viewModel)),
      stackView_(std::make_shared<UIStackView>()),
      maxAvatars_(maxAvatars < 0 ? 0 : maxAvatars),
      style_(style),
      size_(size),
      spacing_(spacing),
      border_(withBorder) {
  stackView_->setSpacing(spacing_);
  addConstrainedSubviews(*this, {stackView_});
  constrainToEdges(stackView_, *this, ViewPinning::allEdges());
}

void MultiAvatarView::bind(std::shared_ptr<MultiAvatarViewModel> model) {
  // A rebound row follows its latest group only.
  notifierSubscriptions.clear();
  // The base class stores the model in `viewModel`. The parameter is moved from here on, so the
  // lines below must read the member.
  BindableView::bind(std::move(model));
  if (!viewModel) return;
  viewModel->loadAvatars(maxAvatars_);
  follow(viewModel->avatars, *this, &MultiAvatarView::rebuild);
}

// With a limit of 3, a group of 5 gives three avatars and a bubble reading 2, while a group of 3
// gives three avatars and no bubble.
void MultiAvatarView::rebuild(const std::vector<std::shared_ptr<AvatarViewModel>>& avatars) {
  if (!viewModel) fatalError("MultiAvatarView rebuilt without a view model");
  // Taking a view out of the arrangement leaves it a subview of the stack, so it must also be
  // removed from its superview or it would stay on screen. The local pointer keeps the view alive
  // between the two calls.
  while (!stackView_->arrangedSubviews().empty()) {
    auto last = stackView_->arrangedSubviews().back();
    stackView_->removeArrangedSubview(*last);
    last->removeFromSuperview();
  }
  const std::size_t shown = std::min(avatars.size(), static_cast<std::size_t>(maxAvatars_));
  for (std::size_t i = 0; i < shown; ++i) {
    // A style found on an avatar is stored in the member, so it also applies to later avatars
    // without one, to the bubble and to the next rebuild.
    if (auto style = avatars[i]->style.get()) style_ = *style;
    auto avatar = makeView<AvatarView>(nullptr, style_, size_, border_);
    avatar->bind(avatars[i]);
    stackView_->addArrangedSubview(avatar);
  }
  // Counted from the list delivered: the group stores a new list only after
  // announcing it.
  const int extras = static_cast<int>(avatars.size()) - maxAvatars_;
  // The difference is taken in signed numbers: 2 avatars with a limit of 3 give -1 and no bubble,
  // where an unsigned subtraction would wrap round.
  if (extras > 0) {
    stackView_->addArrangedSubview(makeView<ExtraAvatarsView>(
        std::make_shared<ExtraAvatarsViewModel>(extras), style_, size_, border_));
  }
}
