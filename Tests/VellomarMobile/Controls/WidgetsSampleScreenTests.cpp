/*
 * Builds one screen out of the shared widgets, renders it and compares the picture with a kept
 * reference, then hides one widget to show that the comparison notices. UIKit views go into a
 * vertical stack, declarative ones join it through a hosting view, and the add button is laid over
 * them in the window. Queued work and layout have to be finished before a picture is taken. A
 * second test checks that a missing reference picture is not created under CI, using a scoped
 * change of environment variables.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "AvatarTestRoot.h"
#include "Platform/DeclarativeUI/DeclarativeUI.h"
#include "Platform/DeclarativeUI/HostingView.h"
#include "Platform/Dispatch/RunLoop.h"
#include "Platform/UI/Render/ViewRenderer.h"
#include "Platform/UI/UIWindow.h"
#include "Tests/Support/ReferencePicture.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/Icons/PhotosIcon.h"
#include "VellomarMobile/Controls/SwiftUI/AvatarImageView.h"
#include "VellomarMobile/Controls/SwiftUI/CircleIconView.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/FluentStackView.h"
#include "VellomarMobile/Controls/UIKit/FormKitFactories.h"
#include "VellomarMobile/Controls/UIKit/MenuActionButton.h"
#include "VellomarMobile/Controls/UIKit/MultiAvatarView.h"
#include "VellomarMobile/Controls/UIKit/RecordTypeView.h"
#include "VellomarMobile/Controls/UIKit/SelectorItemCell.h"
#include "VellomarMobile/Controls/UIKit/SoundVisualizer.h"

namespace {

// The design-time screen of the shared widgets: avatars and an avatar row,
// declarative avatars and icons, two picker rows, a record type row, the
// level meter and the floating add button. Written as widgets-sample.png
// beside the test program, in the build folder.
TEST(WidgetsSampleScreen, RendersEveryWidgetOnOneScreen) {
  // Shared by the avatar and picker view models below, and torn down after the last picture.
  auto root = std::make_shared<AvatarTestRoot>();
  auto window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
  window->setBackgroundColor(Colors::backgroundLists());
  auto column = fluent(std::make_shared<UIStackView>())
                    .withAxis(UIStackView::Axis::vertical)
                    .withSpacing(Sizes::spacingM)
                    .withAlignment(UIStackView::Alignment::fill)
                    .prepareforConstraints()
                    .get();
  window->addSubview(column);
  // Top, leading and trailing edges are pinned, the bottom is not: the column is as tall as its
  // rows and grows downwards as they are added.
  NSLayoutConstraint::activate({
      column->topAnchor().constraintEqualTo(window->topAnchor(), 60),
      column->leadingAnchor().constraintEqualTo(window->leadingAnchor()),
      column->trailingAnchor().constraintEqualTo(window->trailingAnchor()),
  });

  // Avatars: initials, a company, a picture with a ring; then a row of five.
  auto person = std::make_shared<AvatarViewModel>(
      root, AvatarConfiguration{.initials = "AL", .style = AvatarStyle::person});
  auto company =
      std::make_shared<AvatarViewModel>(root, AvatarConfiguration{.style = AvatarStyle::company});
  auto pictured = std::make_shared<AvatarViewModel>(
      root, AvatarConfiguration{.avatar = avatarTestImage(Colors::candidatePrimary(), {30, 20})});
  std::vector<AvatarConfiguration> five;
  for (const char* initials : {"AL", "CB", "GH", "KJ", "MM"})
    five.push_back({.initials = initials});
  // The model gets all five configurations; the view built from it further down is given 3 and a
  // negative spacing.
  auto group = std::make_shared<MultiAvatarViewModel>(root, five);
  auto avatars = fluent(std::make_shared<UIStackView>())
                     .withAxis(UIStackView::Axis::horizontal)
                     .withSpacing(Sizes::spacingM)
                     .withAlignment(UIStackView::Alignment::center)
                     .withLayoutMarginsRelativeArrangement(true)
                     .withDirectionalLayoutMargins({0, Sizes::spacingM, 0, Sizes::spacingM})
                     .withArrangedSubviews({
                         makeView<AvatarView>(person, AvatarStyle::person, Sizes::avatarM, false),
                         makeView<AvatarView>(company, AvatarStyle::company, Sizes::avatarM, false),
                         makeView<AvatarView>(pictured, AvatarStyle::person, Sizes::avatarM, true),
                         makeView<MultiAvatarView>(group, 3, AvatarStyle::person, Sizes::avatarS,
                                                   true, -Sizes::spacingS),
                         horizontalSpacer(),
                     })
                     .get();
  column->addArrangedSubview(avatars);

  // Declarative avatars and icons.
  auto declarative = std::make_shared<HostingView>(
      AnyView(HStack({.spacing = Sizes::spacingM},
                     {AvatarImageView(std::make_shared<AvatarViewModel>(root, std::nullopt),
                                      Sizes::avatarM, "GH", true),
                      AvatarImageView(std::make_shared<AvatarViewModel>(root, std::nullopt),
                                      Sizes::avatarM, std::nullopt, false,
                                      DeclarativeColors::avatarBorder(), AvatarStyle::company),
                      CircleIconView("envelope.fill"),
                      AnyView(PhotosIcon())
                          .frame(29, 24)
                          .foregroundColor(DeclarativeColors::brandPrimary()),
                      Spacer()}))
          .padding(EdgeSet::horizontal(), Sizes::spacingM));
  // A clear background lets the window's list colour show behind the declarative row.
  declarative->setBackgroundColor(UIColor::clear());
  // The hosting view gets a fixed height, 8 points more than the avatar size, so its place in the
  // column doesn't depend on measuring the declarative content.
  column->addArrangedSubview(fluent(declarative).withHeightConstraint(Sizes::avatarM + 8).get());

  // Picker rows: an enabled, chosen one and a disabled primary record.
  std::vector<std::shared_ptr<SelectorItemViewModel>> rows;
  const SelectableItem ada{.id = 1,
                           .name = "Ada Lovelace",
                           .initials = "AL",
                           .role = "Analyst",
                           .location = "London",
                           .contactName = "Charles Babbage",
                           .isSelected = true};
  SelectableItem grace{.id = 2,
                       .name = "Grace Hopper",
                       .initials = "GH",
                       .role = "Admiral",
                       .location = "Arlington",
                       .contactName = "Howard Aiken"};
  // Set on the item before the loop copies it into its pair; a change after that would not reach
  // the row's view model.
  grace.isEnabled = false;
  for (const auto& [item, type] :
       {std::pair{ada, SelectorItemType::multiple}, std::pair{grace, SelectorItemType::single}}) {
    // `rows` holds the view models until the test ends, so they outlive the loop pass that made
    // them and are still there when the pictures are drawn.
    rows.push_back(std::make_shared<SelectorItemViewModel>(root, item, type));
    auto cell = std::make_shared<SelectorItemCell>();
    // No list view is involved here, so the test applies the configuration to the cell itself, and
    // below also gives the cell the height a list would have given it.
    rows.back()->configuration().configuration(*cell, nullptr);
    cell->contentView()->setBackgroundColor(Colors::backgroundPrimary());
    column->addArrangedSubview(fluent(std::static_pointer_cast<UIView>(cell))
                                   .withHeightConstraint(Sizes::selectCellViewHeight)
                                   .get());
  }
  auto recordType = actionRecordTypeView("Candidates", "icon_priority_record_type_candidate",
                                         UIAction::make([](UIAction&) {}));
  recordType->setBackgroundColor(Colors::backgroundPrimary());
  column->addArrangedSubview(recordType);

  // The level meter and the floating add button.
  auto meter = std::make_shared<SoundVisualizer>();
  // The column stretches its children to full width, which would conflict with the meter's fixed
  // 120 points. This plain row takes the stretching and centres the meter; its height follows from
  // the meter's, 56, as top and bottom are tied together.
  auto meterRow = std::make_shared<UIView>();
  addConstrainedSubviews(*meterRow, {meter});
  NSLayoutConstraint::activate({
      meter->centerXAnchor().constraintEqualTo(meterRow->centerXAnchor()),
      meter->topAnchor().constraintEqualTo(meterRow->topAnchor()),
      meter->bottomAnchor().constraintEqualTo(meterRow->bottomAnchor()),
      meter->widthAnchor().constraintEqualToConstant(120),
      meter->heightAnchor().constraintEqualToConstant(56),
  });
  column->addArrangedSubview(meterRow);
  auto plus = makeView<MenuActionButton>();
  // Added to the window after the column, so it is drawn over the rows and takes no space in the
  // stack.
  window->addSubview(plus);
  plus->setTranslatesAutoresizingMaskIntoConstraints(false);
  // The constants are negative because an inset from the trailing or bottom edge runs against the
  // axis: the button ends spacingM before the window's trailing edge.
  NSLayoutConstraint::activate({
      plus->trailingAnchor().constraintEqualTo(window->trailingAnchor(), -Sizes::spacingM),
      plus->bottomAnchor().constraintEqualTo(window->bottomAnchor(), -Sizes::fabBottomPadding),
  });

  // The order matters: queued work runs first, then layout gives the meter its size, and after
  // that the meter receives its levels. The second run and layout take in whatever the update set
  // off, so the picture shows a settled screen.
  RunLoop::main().runUntilIdle();
  window->layoutIfNeeded();
  meter->updateVisualizer({0.2f, 0.5f, 0.9f, 1, 0.7f, 0.4f, 0.6f, 0.3f});
  RunLoop::main().runUntilIdle();
  window->layoutIfNeeded();

  // All five avatars stay in the model, although the row's view was built with 3.
  EXPECT_EQ(group->avatars.get().size(), 5u);
  // Every widget's look, against the picture kept of the screen.
  const auto picture = ViewRenderer::image(*window, 2);
  // Stops here if there is no picture, since the next line dereferences it.
  ASSERT_TRUE(picture);
  EXPECT_TRUE(testsupport::matchesReference(
      *picture, "Tests/VellomarMobile/Controls/references/widgets-sample.png"));
  // The floating button gone: fewer blocks differ than may anywhere, all in
  // one patch of the screen.
  plus->setHidden(true);
  window->layoutIfNeeded();
  EXPECT_FALSE(testsupport::matchesKeptReference(
      *ViewRenderer::image(*window, 2),
      "Tests/VellomarMobile/Controls/references/widgets-sample.png"));
  // Comes last, as the view models drawn above were made with this root.
  root->tearDown();
}

// Sets an environment variable for a scope, and puts back what it was.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    // The old value is copied into a string, because the pointer from getenv may no longer be
    // valid after setenv. A variable that was unset leaves old_ empty, while one set to an empty
    // string is kept as such, so the destructor can restore either case exactly.
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value, 1);
  }
  ~ScopedEnvironment() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  // A copy would restore the variable a second time, possibly after someone else had changed it.
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  // Just the pointer is kept, so the name must outlive this object; the string literals used here
  // do.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(ReferencePicture, IsComparedNeverWrittenUnderCI) {
  const std::string reference = "Tests/VellomarMobile/Controls/references/written-under-ci.png";
  const auto picture =
      UIImage::fromBitmap({8, 8, std::vector<std::uint32_t>(64, 0xff336699u), true});
  // Updating is requested and CI is set at the same time, and CI has to win. Both variables are
  // put back in reverse order when the test ends, even after a failed check.
  const ScopedEnvironment update("VELLOMAR_UPDATE_REFERENCES", "1");
  const ScopedEnvironment ci("CI", "true");
  // No picture exists at this path, so the comparison has to fail instead of storing the new
  // picture and passing.
  EXPECT_FALSE(testsupport::matchesReference(*picture, reference));
  const std::filesystem::path path = testsupport::sourceRoot() / reference;
  EXPECT_FALSE(std::filesystem::exists(path));
  // If a picture was written after all, it must not stay behind and be found by the next run.
  // Removing a path that doesn't exist is not an error.
  std::filesystem::remove(path);
}

}  // namespace
