#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Reactive/Scheduler.h"
#include "Platform/UI/CALayer.h"
#include "Platform/UI/CGAffineTransform.h"
#include "Platform/UI/CGGeometry.h"
#include "Platform/UI/LayoutItem.h"
#include "Platform/UI/NSLayoutConstraint.h"
#include "Platform/UI/UIColor.h"
#include "Platform/UI/UIGeometry.h"
#include "Platform/UI/UILayoutGuide.h"
#include "Platform/UI/UIResponder.h"

class CGContext;
class LayoutEngine;
class UIGestureRecognizer;
class UIWindow;

// A rectangle on screen with a subview tree: geometry, look, layout by
// constraints, hit testing and drawing.
//
// Views are held by std::shared_ptr; a superview owns its subviews, and a
// subview refers back to its superview without owning it (`superview()` and
// `window()` are plain pointers, valid while the view is in that tree). Views
// are used on the main thread only.
//
// Layout: constraints are solved for the whole tree of the topmost view
// (a view that owns a layout engine solves its own subtree apart);
// `layoutIfNeeded()` brings every frame of the tree up to date, and
// `setNeedsLayout()` (or any constraint change) in a window schedules that on
// the main queue. Each view whose frame or constraints changed gets
// `layoutSubviews()`, top-down; the base version places the subviews that
// use constraints. A hidden view takes part in the solution, but the pass
// lays its subtree out only once it is shown again (before the frame that
// shows it) or when its own layoutIfNeeded() asks.
class UIView : public UIResponder, public LayoutItem {
  UI_TYPE_NAME(UIView)

 public:
  enum class ContentMode {
    scaleToFill,
    scaleAspectFit,
    scaleAspectFill,
    redraw,
    center,
    top,
    bottom,
    left,
    right,
    topLeft,
    topRight,
    bottomLeft,
    bottomRight,
  };

  // Which parts of a view's frame follow its superview's size changes, for
  // views that do not use constraints (an option set).
  struct AutoresizingMask {
    unsigned rawValue = 0;
    static constexpr AutoresizingMask flexibleLeftMargin() { return {1}; }
    static constexpr AutoresizingMask flexibleWidth() { return {2}; }
    static constexpr AutoresizingMask flexibleRightMargin() { return {4}; }
    static constexpr AutoresizingMask flexibleTopMargin() { return {8}; }
    static constexpr AutoresizingMask flexibleHeight() { return {16}; }
    static constexpr AutoresizingMask flexibleBottomMargin() { return {32}; }
    constexpr bool contains(AutoresizingMask o) const {
      return (rawValue & o.rawValue) == o.rawValue;
    }
    constexpr AutoresizingMask operator|(AutoresizingMask o) const {
      return {rawValue | o.rawValue};
    }
    bool operator==(const AutoresizingMask&) const = default;
  };

  // How an animation runs (an option set): its timing curve, repetition and,
  // for transitions, the change it shows.
  struct AnimationOptions {
    unsigned rawValue = 0;
    static constexpr AnimationOptions layoutSubviews() { return {1u << 0}; }
    static constexpr AnimationOptions allowUserInteraction() { return {1u << 1}; }
    static constexpr AnimationOptions beginFromCurrentState() { return {1u << 2}; }
    static constexpr AnimationOptions repeat() { return {1u << 3}; }
    static constexpr AnimationOptions autoreverse() { return {1u << 4}; }
    static constexpr AnimationOptions showHideTransitionViews() { return {1u << 8}; }
    static constexpr AnimationOptions curveEaseInOut() { return {0u << 16}; }
    static constexpr AnimationOptions curveEaseIn() { return {1u << 16}; }
    static constexpr AnimationOptions curveEaseOut() { return {2u << 16}; }
    static constexpr AnimationOptions curveLinear() { return {3u << 16}; }
    static constexpr AnimationOptions transitionNone() { return {0u << 20}; }
    static constexpr AnimationOptions transitionFlipFromLeft() { return {1u << 20}; }
    static constexpr AnimationOptions transitionFlipFromRight() { return {2u << 20}; }
    static constexpr AnimationOptions transitionCurlUp() { return {3u << 20}; }
    static constexpr AnimationOptions transitionCurlDown() { return {4u << 20}; }
    static constexpr AnimationOptions transitionCrossDissolve() { return {5u << 20}; }
    static constexpr AnimationOptions transitionFlipFromTop() { return {6u << 20}; }
    static constexpr AnimationOptions transitionFlipFromBottom() { return {7u << 20}; }
    constexpr bool contains(AnimationOptions o) const {
      return (rawValue & o.rawValue) == o.rawValue;
    }
    constexpr AnimationOptions operator|(AnimationOptions o) const {
      return {rawValue | o.rawValue};
    }
    bool operator==(const AnimationOptions&) const = default;
  };
  // Timing curves by their raw values; a raw value without a name (the
  // keyboard's 7) is kept as it is.
  enum class AnimationCurve : int { easeInOut = 0, easeIn = 1, easeOut = 2, linear = 3 };

  // An intrinsic size component the view does not have.
  static constexpr CGFloat noIntrinsicMetric = -1;
  // Targets of systemLayoutSizeFitting: as small or as large as possible.
  static constexpr CGSize layoutFittingCompressedSize() { return {0, 0}; }
  static constexpr CGSize layoutFittingExpandedSize() { return {1e6, 1e6}; }

  UIView();
  explicit UIView(const CGRect& frame);
  ~UIView() override;

  // MARK: Geometry

  // The frame in the superview's coordinates: the box around the bounds as
  // the transform places them around the centre.
  CGRect frame() const;
  virtual void setFrame(const CGRect& frame);
  const CGRect& bounds() const { return bounds_; }
  virtual void setBounds(const CGRect& bounds);
  CGPoint center() const { return center_; }
  virtual void setCenter(CGPoint center);
  // Rotation and scale about the centre; layout ignores it.
  const CGAffineTransform& transform() const { return transform_; }
  virtual void setTransform(const CGAffineTransform& transform);

  CGPoint convertTo(CGPoint point, const UIView* view) const;
  CGPoint convertFrom(CGPoint point, const UIView* view) const;
  CGRect convertTo(const CGRect& rect, const UIView* view) const;
  CGRect convertFrom(const CGRect& rect, const UIView* view) const;

  // MARK: Hierarchy

  UIView* superview() const { return superview_; }
  const std::vector<std::shared_ptr<UIView>>& subviews() const { return subviews_; }
  // The window the view is in (the topmost view when that is a window).
  UIWindow* window() const;
  // The topmost view of the tree the view is in (the view itself without a superview).
  UIView* rootView() const;

  // Adds the view on top of the others (from its former superview, if any).
  void addSubview(std::shared_ptr<UIView> view);
  void insertSubview(std::shared_ptr<UIView> view, std::size_t index);
  void insertSubviewAbove(std::shared_ptr<UIView> view, const UIView& sibling);
  void insertSubviewBelow(std::shared_ptr<UIView> view, const UIView& sibling);
  void bringSubviewToFront(const UIView& view);
  void sendSubviewToBack(const UIView& view);
  void exchangeSubviews(std::size_t index1, std::size_t index2);
  // Leaves the superview; constraints between this subtree and the rest of
  // the former tree are deactivated.
  void removeFromSuperview();
  bool isDescendant(const UIView& view) const;
  // The first view with the tag, depth first, the receiver included.
  UIView* viewWithTag(int tag);

  // Hooks, called around changes of the hierarchy.
  virtual void willMoveToSuperview(UIView* newSuperview);
  virtual void didMoveToSuperview();
  virtual void willMoveToWindow(UIWindow* newWindow);
  virtual void didMoveToWindow();
  virtual void didAddSubview(UIView* subview);
  virtual void willRemoveSubview(UIView* subview);

  // MARK: Look

  // The view's own background colour (drawn through its layer).
  const std::optional<UIColor>& backgroundColor() const { return backgroundColor_; }
  virtual void setBackgroundColor(std::optional<UIColor> color);
  CGFloat alpha() const { return layer_.opacity(); }
  virtual void setAlpha(CGFloat alpha);
  bool isHidden() const { return layer_.isHidden(); }
  virtual void setHidden(bool hidden);
  bool clipsToBounds() const { return layer_.masksToBounds(); }
  void setClipsToBounds(bool clips) { layer_.setMasksToBounds(clips); }
  ContentMode contentMode() const { return contentMode_; }
  void setContentMode(ContentMode mode);

  // The tint: the view's own, else its superview's, else the system blue.
  UIColor tintColor() const;
  // Sets the view's own tint (none: inherit again).
  void setTintColor(std::optional<UIColor> color);
  // Called when the tint the view shows changes (also through a superview).
  virtual void tintColorDidChange();

  CALayer& layer() { return layer_; }
  const CALayer& layer() const { return layer_; }

  // MARK: Identity and interaction

  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  const std::optional<std::string>& accessibilityIdentifier() const {
    return accessibilityIdentifier_;
  }
  void setAccessibilityIdentifier(std::optional<std::string> identifier) {
    accessibilityIdentifier_ = std::move(identifier);
  }
  // The text read out for the view: the one set, else what the view shows
  // (a label's text, a button's title).
  virtual std::optional<std::string> accessibilityLabel() const { return accessibilityLabel_; }
  void setAccessibilityLabel(std::optional<std::string> label) {
    accessibilityLabel_ = std::move(label);
  }
  bool isUserInteractionEnabled() const { return userInteractionEnabled_; }
  void setUserInteractionEnabled(bool enabled) { userInteractionEnabled_ = enabled; }

  // The deepest visible, interactive view that contains the point (in the
  // receiver's coordinates), or null.
  virtual UIView* hitTest(CGPoint point, const UIEvent* event);
  virtual bool pointInside(CGPoint point, const UIEvent* event) const;

  UIResponder* next() const override;
  // The responder after this view instead of its superview: the view
  // controller whose root view it is.
  void setNextResponderOverride(UIResponder* responder) { nextResponderOverride_ = responder; }
  bool becomeFirstResponder() override;
  bool resignFirstResponder() override;
  bool isFirstResponder() const override;
  // Makes the first responder inside this view (the view included) resign;
  // `force` makes it resign even when it would rather not. True when no
  // responder in the view is first any more.
  bool endEditing(bool force);

  // Gesture recognisers watching touches in this view and its subviews. The
  // view owns them.
  const std::vector<std::shared_ptr<UIGestureRecognizer>>& gestureRecognizers() const {
    return gestureRecognizers_;
  }
  void addGestureRecognizer(const std::shared_ptr<UIGestureRecognizer>& recognizer);
  void removeGestureRecognizer(const UIGestureRecognizer& recognizer);
  // Whether a recogniser attached to this view or above it may begin for a
  // touch in this view. A control keeps single taps to itself: a one-finger
  // single-tap recogniser of a view above it does not see its touches.
  virtual bool gestureRecognizerShouldBegin(UIGestureRecognizer& recognizer);

  // MARK: Layout

  virtual void layoutSubviews();
  void setNeedsLayout();
  bool needsLayout() const { return needsLayout_; }
  // Solves the constraints of the view's tree and lays it out now.
  void layoutIfNeeded();

  virtual void updateConstraints();
  void setNeedsUpdateConstraints();
  bool needsUpdateConstraints() const { return needsUpdateConstraints_; }
  // Runs updateConstraints() where it is due in the view's subtree.
  void updateConstraintsIfNeeded();

  bool translatesAutoresizingMaskIntoConstraints() const { return translatesAutoresizingMask_; }
  void setTranslatesAutoresizingMaskIntoConstraints(bool translates);
  AutoresizingMask autoresizingMask() const { return autoresizingMask_; }
  void setAutoresizingMask(AutoresizingMask mask) { autoresizingMask_ = mask; }
  bool autoresizesSubviews() const { return autoresizesSubviews_; }
  void setAutoresizesSubviews(bool autoresizes) { autoresizesSubviews_ = autoresizes; }

  // The size the content wants; noIntrinsicMetric where it has none.
  virtual CGSize intrinsicContentSize() const;
  void invalidateIntrinsicContentSize();
  virtual CGSize sizeThatFits(CGSize size) const;
  void sizeToFit();

  UILayoutPriority contentHuggingPriority(NSLayoutConstraint::Axis axis) const;
  void setContentHuggingPriority(UILayoutPriority priority, NSLayoutConstraint::Axis axis);
  UILayoutPriority contentCompressionResistancePriority(NSLayoutConstraint::Axis axis) const;
  void setContentCompressionResistancePriority(UILayoutPriority priority,
                                               NSLayoutConstraint::Axis axis);

  // The size the view's constraints give it, as near the target as the
  // priorities allow (only constraints inside the view's subtree count).
  CGSize systemLayoutSizeFitting(CGSize targetSize);
  CGSize systemLayoutSizeFitting(CGSize targetSize, UILayoutPriority horizontalFitting,
                                 UILayoutPriority verticalFitting);

  // Constraints held by this view (active ones whose items it contains).
  const NSLayoutConstraints& constraints() const { return constraints_; }
  void addConstraint(const std::shared_ptr<NSLayoutConstraint>& constraint);
  void addConstraints(const NSLayoutConstraints& constraints);
  void removeConstraint(const std::shared_ptr<NSLayoutConstraint>& constraint);
  void removeConstraints(const NSLayoutConstraints& constraints);
  // Every active constraint that ties this view (held anywhere in its tree).
  NSLayoutConstraints constraintsAffectingLayout() const;

  const UIEdgeInsets& layoutMargins() const { return layoutMargins_; }
  void setLayoutMargins(const UIEdgeInsets& margins);
  NSDirectionalEdgeInsets directionalLayoutMargins() const {
    return NSDirectionalEdgeInsets::from(layoutMargins_);
  }
  void setDirectionalLayoutMargins(const NSDirectionalEdgeInsets& margins) {
    setLayoutMargins(margins.edgeInsets());
  }
  // Whether the margins guide also keeps clear of the safe area.
  bool insetsLayoutMarginsFromSafeArea() const { return insetsLayoutMarginsFromSafeArea_; }
  void setInsetsLayoutMarginsFromSafeArea(bool insets);
  // The part of the view covered by the window's unsafe edges, and by the
  // bars that view controllers add (see setAdditionalSafeAreaInsets).
  UIEdgeInsets safeAreaInsets() const;
  // Insets added to the view's safe area on top of what the window and its
  // ancestors give it; view controllers set them on their root views for
  // their own `additionalSafeAreaInsets` and for the bars of their containers.
  const UIEdgeInsets& additionalSafeAreaInsets() const { return additionalSafeAreaInsets_; }
  void setAdditionalSafeAreaInsets(const UIEdgeInsets& insets);
  // The safe rectangle, in window coordinates, of a view whose rectangle in
  // the window is `rectInWindow`: the window's safe area narrowed by the
  // additional insets of the view and its ancestors.
  CGRect safeRectInWindow(const CGRect& rectInWindow) const;
  virtual void safeAreaInsetsDidChange();
  virtual void layoutMarginsDidChange();

  const std::shared_ptr<UILayoutGuide>& safeAreaLayoutGuide() const;
  const std::shared_ptr<UILayoutGuide>& layoutMarginsGuide() const;
  void addLayoutGuide(const std::shared_ptr<UILayoutGuide>& guide);
  void removeLayoutGuide(const UILayoutGuide& guide);
  const std::vector<std::shared_ptr<UILayoutGuide>>& layoutGuides() const { return layoutGuides_; }

  NSLayoutXAxisAnchor leadingAnchor() const { return {layoutHandle(), NSLayoutAttribute::leading}; }
  NSLayoutXAxisAnchor trailingAnchor() const {
    return {layoutHandle(), NSLayoutAttribute::trailing};
  }
  NSLayoutXAxisAnchor leftAnchor() const { return {layoutHandle(), NSLayoutAttribute::left}; }
  NSLayoutXAxisAnchor rightAnchor() const { return {layoutHandle(), NSLayoutAttribute::right}; }
  NSLayoutXAxisAnchor centerXAnchor() const { return {layoutHandle(), NSLayoutAttribute::centerX}; }
  NSLayoutYAxisAnchor topAnchor() const { return {layoutHandle(), NSLayoutAttribute::top}; }
  NSLayoutYAxisAnchor bottomAnchor() const { return {layoutHandle(), NSLayoutAttribute::bottom}; }
  NSLayoutYAxisAnchor centerYAnchor() const { return {layoutHandle(), NSLayoutAttribute::centerY}; }
  NSLayoutYAxisAnchor firstBaselineAnchor() const {
    return {layoutHandle(), NSLayoutAttribute::firstBaseline};
  }
  NSLayoutYAxisAnchor lastBaselineAnchor() const {
    return {layoutHandle(), NSLayoutAttribute::lastBaseline};
  }
  NSLayoutDimension widthAnchor() const { return {layoutHandle(), NSLayoutAttribute::width}; }
  NSLayoutDimension heightAnchor() const { return {layoutHandle(), NSLayoutAttribute::height}; }

  // Where the first and last baseline lie: heightFactor × height + offset
  // below the top. A view without text has both at its bottom.
  struct VerticalPosition {
    CGFloat heightFactor = 1;
    CGFloat offset = 0;
  };
  virtual VerticalPosition firstBaselinePosition() const { return {}; }
  virtual VerticalPosition lastBaselinePosition() const { return {}; }

  // The item that edge anchors of this view stand for when a constraint ties
  // them to `descendant`; a scroll view answers its content guide.
  virtual LayoutItem* edgeItemSeenFrom(const UIView& descendant);

  // The height for a width, for views whose intrinsic height depends on
  // their width (multi-line text): layout asks again once widths are known.
  virtual bool hasIntrinsicHeightForWidth() const { return false; }
  virtual CGSize intrinsicContentSizeForWidth(CGFloat width) const;

  // MARK: Animation

  // Runs `animations`, whose changes of frames, alpha, colours and
  // transforms are the animation's end values, and calls `completion`
  // (finished: true) once the animation is over. The values are applied at
  // once; the animation clock decides when the animation is over: with no
  // clock (the default, and what tests use) at once, before `animate`
  // returns; with a scheduler, after the delay and the duration on that
  // scheduler (the app sets the main queue's, so animations end in real
  // time on the main loop; a test may pass a TestScheduler). On a clock the
  // changes of centre, size, transform, alpha and background colour of a
  // view in a window also become animations on its layer, from what is drawn now
  // to the new value, with the block's delay, duration and curve (ease in
  // and out unless the options say otherwise; the spring form settles like
  // a damped spring): the presentation values move there in time, while
  // the properties themselves, hit testing and layout have the end values.
  // A change outside a running animation block ends the property's
  // animation (the view shows where it was put).
  static void animate(TimeInterval duration, const std::function<void()>& animations,
                      std::function<void(bool)> completion = nullptr);
  static void animate(TimeInterval duration, TimeInterval delay, AnimationOptions options,
                      const std::function<void()>& animations,
                      std::function<void(bool)> completion = nullptr);
  // A spring animation: it ends after its duration like the others.
  static void animate(TimeInterval duration, TimeInterval delay, CGFloat dampingRatio,
                      CGFloat initialSpringVelocity, AnimationOptions options,
                      const std::function<void()>& animations,
                      std::function<void(bool)> completion = nullptr);
  // A transition of the view's content (cross dissolve, flips).
  static void transition(UIView& view, TimeInterval duration, AnimationOptions options,
                         const std::function<void()>& animations,
                         std::function<void(bool)> completion = nullptr);
  // Puts `to` in the place of `from` in from's superview (or, with
  // showHideTransitionViews, hides `from` and shows `to`).
  static void transition(const std::shared_ptr<UIView>& from, const std::shared_ptr<UIView>& to,
                         TimeInterval duration, AnimationOptions options,
                         std::function<void(bool)> completion = nullptr);
  // Runs the changes without animation: animations started inside end at once.
  static void performWithoutAnimation(const std::function<void()>& actions);
  static bool areAnimationsEnabled();
  static void setAnimationsEnabled(bool enabled);
  // The duration of the animation block running now; 0 outside one.
  static TimeInterval inheritedAnimationDuration();
  // The clock animations end by (see animate); none: at once.
  static void setAnimationScheduler(std::optional<AnyScheduler> scheduler);
  static const std::optional<AnyScheduler>& animationScheduler();
  // Whether an animation recorded on the clock is still running (a window
  // host draws a frame every refresh while one is).
  static bool hasRunningAnimations();

  // What is drawn now (the platform's presentation layer): where the view's
  // running animations have got to, else the properties' own values. The
  // bounds' origin (a scroll position) never animates.
  CGPoint presentationCenter() const;
  CGRect presentationBounds() const;
  CGAffineTransform presentationTransform() const;
  CGFloat presentationAlpha() const;
  std::optional<UIColor> presentationBackgroundColor() const;

  // MARK: Drawing

  // Draws the view's own content into `rect` (its bounds) of the context,
  // over the background and under the subviews. The base draws nothing.
  virtual void draw(CGContext& context, const CGRect& rect) const;
  // True when `draw` paints every pixel of the bounds opaquely (a button
  // over a background image of one opaque colour): the view is opaque
  // there whatever its background. The base draws nothing.
  virtual bool drawsBoundsOpaquely() const { return false; }

  // Marks the view's drawing as out of date, so that the next frame draws
  // it again. The view's own properties (geometry, scroll position, colours,
  // alpha, hidden, tint, subviews added, removed or reordered, its layer's
  // properties and animations) do so when they change; a view that draws
  // its own content (`draw`) calls it whenever a property that content
  // depends on changes. A window host draws no frame while nothing did.
  void setNeedsDisplay() { layer_.setNeedsDisplay(); }
  bool needsDisplay() const { return layer_.needsDisplay(); }

  // MARK: Identification

  UIView* owningView() const override { return const_cast<UIView*>(this); }
  std::string_view itemTypeName() const override { return typeName(); }
  // A short description for tree dumps ("UILabel text=\"Hello\"").
  virtual std::string debugDescription() const;

  // The view's layout engine when it is the root of a laid-out tree, or
  // owns one.
  LayoutEngine* layoutEngine() const { return engine_.get(); }
  // Whether the view solves its subtree's constraints in a layout engine of
  // its own, sized by the view's bounds, while the view itself is placed as
  // any other (by its frame, or by the constraints of the tree above). For
  // views whose subviews' constraints stay inside them (a table cell's
  // content view): measuring the view (systemLayoutSizeFitting) and placing
  // its subviews then use the one engine, which a recycled view keeps, and
  // the engine above holds no more than the view's place. A constraint held
  // above the view that names a view inside it (or a guide of one) brings
  // the subtree back into the engine above.
  bool ownsLayoutEngine() const { return ownsLayoutEngine_; }
  void setOwnsLayoutEngine(bool owns);
  // The engine that holds the constraints this view holds and places its
  // subviews: the view's own when it owns one, else that of the nearest
  // ancestor that does, else the tree's; none before the first layout.
  LayoutEngine* subtreeLayoutEngine() const;

 protected:
  // True while endEditing(true) makes the first responder resign: text
  // inputs then end editing without asking their delegates.
  static bool isForcingEndEditing();
  // Changes the frame from a layout result (no change notification to the engine).
  void applyLayoutFrame(const CGRect& frame);
  // Tell a superview that a subview was hidden or shown, or that its
  // intrinsic size changed.
  virtual void didChangeHiddenOfSubview(UIView& subview);
  virtual void didInvalidateIntrinsicContentSizeOfSubview(UIView& subview);
  // Adjusts subviews that do not use constraints after a size change.
  void resizeSubviews(CGSize oldSize);

 private:
  friend class NSLayoutConstraint;
  friend class LayoutEngine;
  friend class UIWindow;

  void attachSubview(std::shared_ptr<UIView> view, std::size_t index);
  void detachFromSuperview(bool notifyEngine);
  void moveToWindow(UIWindow* oldWindow, UIWindow* newWindow);
  void installConstraint(const std::shared_ptr<NSLayoutConstraint>& constraint);
  void uninstallConstraint(NSLayoutConstraint& constraint);
  // Records the change of an animatable property of the layer (see animate).
  void noteAnimatableChange(const char* keyPath, const CAAnimationValue& from,
                            const CAAnimationValue& to);
  void noteLayoutChange();
  void noteItemChange();
  // Marks the view and its ancestors as holding a constraints update due.
  static void markConstraintsUpdateDue(UIView* view);
  void boundsSizeChanged(CGSize oldSize);
  void notifyTintChange();
  LayoutEngine& ensureEngine();
  // The view whose engine holds this view's own place: the nearest ancestor
  // that owns an engine, else the root (the view itself without a
  // superview).
  UIView* layoutHost() const;
  LayoutEngine* placingEngine() const { return layoutHost()->engine_.get(); }
  // Whether the constraint, held above this view, ties a view below it or
  // one of its guides (or theirs).
  bool reachedInsideBy(const NSLayoutConstraint& constraint) const;
  // Brings back into the engine above every view between the constraint's
  // items and the view holding it that owns an engine the constraint
  // reaches inside.
  static void openEnginesReachedBy(const NSLayoutConstraint& constraint, const UIView& container);
  // Tells every engine in the subtree that the safe area changed.
  void safeAreaChangedInSubtree();
  void runLayoutPass();
  void layoutSubtree();
  // What a layout pass carries down a window's tree to find each view's safe
  // area without walking up to the window again: the superview's bounds
  // origin in the window and its safe rectangle there. Only along views
  // that do no more than move (no rotation or scale).
  struct SafeAreaWalk {
    const UIWindow* window;
    CGPoint offset;
    CGRect safe;
  };
  void layoutSubtree(const SafeAreaWalk* above);
  // Tells the view of its safe-area insets as the layout pass found them.
  void noteSafeAreaInsets(const UIEdgeInsets& insets);
  void collectConstraints(NSLayoutConstraints& out) const;
  const std::shared_ptr<UILayoutGuide>& guide(std::shared_ptr<UILayoutGuide>& slot,
                                              UILayoutGuide::Role role) const;

  CGRect bounds_;
  CGPoint center_;
  CGAffineTransform transform_;
  CALayer layer_;
  std::optional<UIColor> backgroundColor_;
  std::optional<UIColor> tintColor_;
  ContentMode contentMode_ = ContentMode::scaleToFill;

  UIView* superview_ = nullptr;
  std::vector<std::shared_ptr<UIView>> subviews_;
  UIResponder* nextResponderOverride_ = nullptr;
  std::vector<std::shared_ptr<UIGestureRecognizer>> gestureRecognizers_;

  int tag_ = 0;
  std::optional<std::string> accessibilityIdentifier_;
  std::optional<std::string> accessibilityLabel_;
  bool userInteractionEnabled_ = true;

  bool needsLayout_ = true;
  bool needsUpdateConstraints_ = false;
  // This view or one in its subtree needs its constraints updated: the
  // update walks only where one does.
  bool constraintsUpdateDue_ = false;
  bool translatesAutoresizingMask_ = true;
  bool autoresizesSubviews_ = true;
  bool insetsLayoutMarginsFromSafeArea_ = true;
  AutoresizingMask autoresizingMask_;
  UIEdgeInsets layoutMargins_{8, 8, 8, 8};
  UIEdgeInsets lastSafeAreaInsets_;
  UIEdgeInsets additionalSafeAreaInsets_;
  float hugging_[2] = {250, 250};
  float compressionResistance_[2] = {750, 750};

  NSLayoutConstraints constraints_;
  mutable std::shared_ptr<UILayoutGuide> safeAreaGuide_;
  mutable std::shared_ptr<UILayoutGuide> marginsGuide_;
  std::vector<std::shared_ptr<UILayoutGuide>> layoutGuides_;

  std::unique_ptr<LayoutEngine> engine_;
  bool layoutScheduled_ = false;
  bool inLayoutPass_ = false;
  bool treeLayoutDirty_ = false;
  bool ownsLayoutEngine_ = false;
  // Hidden when a layout pass went by without laying its subtree out.
  bool layoutPassedBy_ = false;
};
