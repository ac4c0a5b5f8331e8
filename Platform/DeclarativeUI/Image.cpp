/*
 * Builds image views as immutable descriptions, each of which makes a node that measures and draws
 * the image. The public Image keeps its own copy of the settings so that modifiers can build a
 * changed Image from them. The node reads the settings back from its description whenever it
 * measures or renders, and takes font, scale, colour and redaction from the environment. Its
 * platform view is made on the first render and reused afterwards.
 */
#include "Platform/DeclarativeUI/Image.h"

#include "Platform/DeclarativeUI/Graph/RenderViews.h"
#include "Platform/DeclarativeUI/Graph/ViewGraph.h"
#include "Platform/UI/UIImage.h"

namespace declarative {

namespace {

// The point size a symbol's own size is drawn at.
constexpr CGFloat kSymbolBaseSize = 17;

CGFloat scaleFactor(ImageScale scale) {
  switch (scale) {
    case ImageScale::small:
      return 0.78;
    case ImageScale::medium:
      return 1;
    case ImageScale::large:
      return 1.29;
  }
  // Reached only by a value outside the enumerators, which then counts as medium.
  return 1;
}

struct ImageFields {
  std::shared_ptr<UIImage> image;
  bool symbol = false;
  bool resizable = false;
  std::optional<Image::TemplateRenderingMode> mode;
};

class ImageFieldsDescription final : public ViewDescription {
 public:
  explicit ImageFieldsDescription(ImageFields fields) : fields_(std::move(fields)) {}
  std::string kindName() const override { return "Image"; }
  std::shared_ptr<ViewNode> makeNode(ViewGraph& graph) const override;
  const ImageFields& fields() const { return fields_; }

 private:
  ImageFields fields_;
};

// Shows an image at its size, or scaled to the space offered when resizable.
class ImageNode final : public ViewNode {
 public:
  using ViewNode::ViewNode;

  std::string summary() const override {
    const auto& image = fields().image;
    return "Image \"" + (image ? image->name() : std::string()) + "\"";
  }

 protected:
  // The cast relies on this node being given only descriptions of the type that made it.
  const ImageFields& fields() const {
    return static_cast<const ImageFieldsDescription&>(*description()).fields();
  }
  void evaluate() override {}

  CGSize naturalSize() const {
    const ImageFields& f = fields();
    if (!f.image) return {};
    const CGSize size = f.image->size();
    if (!f.symbol) return size;
    const EnvironmentValues& env = context().environment;
    const CGFloat pointSize = env.get<FontKey>().value_or(Font::body()).uiFont().pointSize();
    // With a 34 point font and the large scale the factor is 34 / 17 * 1.29 = 2.58, so a 10 by 10
    // symbol measures 25.8 by 25.8.
    const CGFloat factor = pointSize / kSymbolBaseSize * scaleFactor(env.get<ImageScaleKey>());
    return {size.width * factor, size.height * factor};
  }

  // Must agree with computeSize, which ignores the proposal in exactly these cases.
  bool isRigidAlong(Axis) const override { return !fields().resizable || !fields().image; }

  CGSize computeSize(const ProposedViewSize& proposal) override {
    const CGSize natural = naturalSize();
    if (!fields().resizable || !fields().image) return natural;
    // Each axis falls back on its own and the aspect ratio is not kept: a 40 by 30 image offered a
    // width of 100 and no height becomes 100 by 30.
    return {proposal.width.value_or(natural.width), proposal.height.value_or(natural.height)};
  }

  void render(RenderContext& context) override {
    const ImageFields& f = fields();
    if (!view_) {
      view_ = std::make_shared<HostedImageView>();
      view_->node = weak_from_this();
      view_->setUserInteractionEnabled(true);
      view_->setContentMode(UIView::ContentMode::scaleToFill);
      // The closure is stored in the view itself, so it holds a plain pointer; a shared one would
      // keep the view alive for good.
      view_->takesTouch = [view = view_.get()](CGPoint p) { return view->bounds().contains(p); };
    }
    // The parameter hides the node's own context(), hence the explicit this.
    const EnvironmentValues& env = this->context().environment;
    const auto foreground = env.get<ForegroundColorKey>();
    const UIColor tint = foreground ? foreground->uiColor() : UIColor::label();
    std::shared_ptr<UIImage> image = f.image;
    if (image && f.mode) {
      image = image->withRenderingMode(f.mode == Image::TemplateRenderingMode::templateMode
                                           ? UIImage::RenderingMode::alwaysTemplate
                                           : UIImage::RenderingMode::alwaysOriginal);
    }
    if (env.get<RedactionReasonsKey>().contains(RedactionReasons::placeholder())) {
      view_->setImage(nullptr);
      // Scales the tint's own alpha, so a tint at 0.5 gives a block at 0.08.
      view_->setBackgroundColor(tint.withAlphaComponent(tint.alphaComponent() * 0.16));
    } else {
      view_->setImage(image);
      // The view is reused, so a placeholder's background has to be cleared once redaction ends.
      view_->setBackgroundColor(std::nullopt);
    }
    view_->setTintColor(tint);
    renderOwnView(context, view_, frame_);
  }

 private:
  std::shared_ptr<HostedImageView> view_;
};

std::shared_ptr<ViewNode> ImageFieldsDescription::makeNode(ViewGraph& graph) const {
  return std::make_shared<ImageNode>(graph);
}

}  // namespace

}  // namespace declarative

Image::Image(const std::string& name) : Image(UIImage::named(name), false, false, std::nullopt) {}

Image::Image(std::shared_ptr<UIImage> image)
    : Image(std::move(image), false, false, std::nullopt) {}

Image Image::systemName(const std::string& name) {
  return Image(UIImage::systemNamed(name), true, false, std::nullopt);
}

// The base is initialised before the members, so the description copies the pointer first and only
// then is it moved into image_.
Image::Image(std::shared_ptr<UIImage> image, bool symbol, bool resizable,
             std::optional<TemplateRenderingMode> mode)
    : AnyView(std::make_shared<const declarative::ImageFieldsDescription>(
          declarative::ImageFields{image, symbol, resizable, mode})),
      image_(std::move(image)),
      symbol_(symbol),
      resizable_(resizable),
      mode_(mode) {}

// Returns a new Image with its own description and leaves this one as it was; a rendering mode set
// earlier carries over.
Image Image::resizable(EdgeInsets, ResizingMode) const {
  return Image(image_, symbol_, true, mode_);
}

Image Image::renderingMode(TemplateRenderingMode mode) const {
  return Image(image_, symbol_, resizable_, mode);
}
