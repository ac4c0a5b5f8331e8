/*
 * Shows an avatar model's state as a round picture. AvatarImageView hands REZAsyncImage three
 * builders, and REZAsyncImage picks one from the state each time its body is made. Its appear and
 * disappear handlers call back into the model, whose new state leads to the next choice of
 * builder.
 */
#include "VellomarMobile/Controls/SwiftUI/AvatarImageView.h"
#include "VellomarMobile/Configuration/Sizes.h"

#include <cstdint>
#include <utility>

REZAsyncImage::REZAsyncImage(std::shared_ptr<AvatarViewModel> provider, Content content,
                             Builder placeholder, Builder loading)
    : content_(std::move(content)),
      placeholder_(std::move(placeholder)),
      loading_(std::move(loading)),
      provider_(this, std::move(provider)) {}

// A picture in the state wins over every other test. Without one, `none` and `loading` both give
// the loading view, so the placeholder is left for the remaining states, such as a failed load.
AnyView REZAsyncImage::body() const {
  const AvatarState state = provider_->state.get();
  AnyView shown = EmptyView();
  std::string builder;
  if (auto image = state.image()) {
    shown = content_(*image);
    builder = "content";
  } else if (state == AvatarState::none() || state == AvatarState::loading()) {
    shown = loading_();
    builder = "loading";
  } else {
    shown = placeholder_();
    builder = "placeholder";
  }
  // A view of another builder is a new appearance, and asks again. The
  // picture is kept while the view is in the graph (a lazy list's row a
  // screen away is not) and for the model it was shown for.
  const auto& provider = provider_.get();
  // The handlers capture a copy of the shared pointer, not the reference, so they keep the model
  // alive. That also keeps its address, used as the outer id, from being reused by another model
  // while these handlers exist.
  return AnyView(Group({shown.onAppear([provider] { provider->loadAvatar(); }).id(builder)}))
      .onAppear([provider] { provider->beginShowing(); })
      .onDisappear([provider] { provider->endShowing(); })
      .id(static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(provider.get())));
}

AvatarImageView::AvatarImageView(std::shared_ptr<AvatarViewModel> viewModel, CGFloat height,
                                 std::optional<std::string> initials, bool showBorder,
                                 Color borderColor, AvatarStyle avatarStyle)
    : viewModel(std::move(viewModel)),
      height(height),
      initials(std::move(initials)),
      showBorder(showBorder),
      borderColor(std::move(borderColor)),
      avatarStyle(avatarStyle) {}

CGFloat AvatarImageView::ringWidth(CGFloat height, bool showBorder) {
  if (!showBorder) return 0;
  if (height > Sizes::avatarM) return 3;
  if (height > Sizes::avatarXS) return 2;
  return 1;
}

AnyView AvatarImageView::body() const {
  const bool company = avatarStyle == AvatarStyle::company;
  const CGFloat diameter = height;
  const std::string shownInitials = initials.value_or("");
  // REZAsyncImage runs this builder from its own body, later than this one, so the values it needs
  // are captured by copy and not through `this`. For a diameter of 40 the symbol is 24 points
  // square and the initials are set at 20.
  auto placeholder = [company, diameter, shownInitials]() -> AnyView {
    if (company) {
      return AnyView(Image::systemName("building")
                         .resizable()
                         .renderingMode(Image::TemplateRenderingMode::templateMode))
          .aspectRatio(std::nullopt, ContentMode::fit)
          .foregroundColor(DeclarativeColors::textInverse())
          .frame(diameter * 0.6, diameter * 0.6);
    }
    return AnyView(Text::verbatim(shownInitials))
        .font(Font::system(diameter / 2, Font::Weight::regular))
        .foregroundColor(DeclarativeColors::avatarText());
  };
  // The picture fills and may overflow, so the square frame has to come before the circular clip.
  AnyView avatar =
      AnyView(REZAsyncImage(
                  viewModel,
                  [](const Image& image) {
                    return AnyView(image.resizable()).aspectRatio(std::nullopt, ContentMode::fill);
                  },
                  placeholder, [] { return AnyView(ProgressView()); }))
          .frame(diameter, diameter)
          .clipShape(Circle())
          .background(Circle().fill(company ? DeclarativeColors::companyAvatarBackground()
                                            : DeclarativeColors::avatarBackground()));
  const CGFloat ring = ringWidth(height, showBorder);
  // Laid on after the clip, so that the clip does not cut the ring.
  if (ring > 0) avatar = avatar.overlay(Circle().stroke(borderColor, ring));
  return avatar;
}
