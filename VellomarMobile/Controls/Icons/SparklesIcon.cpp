#include "VellomarMobile/Controls/Icons/SparklesIcon.h"

#include <array>
#include <utility>
#include <vector>

#include "Platform/Dispatch/DispatchQueue.h"
#include "Platform/Dispatch/RunLoop.h"
#include "VellomarMobile/Configuration/DeclarativeColors.h"

namespace {

// One segment of a sparkle's outline, in fractions of the frame: a move, a
// line or a cubic curve (end point, then the two control points).
struct SparkleSegment {
  enum class Kind { move, line, curve };
  Kind kind;
  CGPoint end;
  CGPoint control1{};
  CGPoint control2{};
};

using SK = SparkleSegment::Kind;

const std::vector<SparkleSegment>& sparkleLargeOutline() {
  static const std::vector<SparkleSegment> outline{
      {SK::move, {0.9864, 0.70705}},
      {SK::curve, {0.96292, 0.70395}, {0.97837, 0.70581}, {0.97095, 0.70457}},
      {SK::curve, {0.911, 0.69592}, {0.94438, 0.70148}, {0.92769, 0.69901}},
      {SK::curve, {0.83745, 0.67614}, {0.89061, 0.6916}, {0.86341, 0.68541}},
      {SK::curve, {0.79667, 0.65018}, {0.82139, 0.67058}, {0.80779, 0.66193}},
      {SK::curve, {0.77071, 0.60939}, {0.78492, 0.63906}, {0.77627, 0.62546}},
      {SK::curve, {0.75093, 0.53585}, {0.76144, 0.58282}, {0.75525, 0.55624}},
      {SK::curve, {0.7429, 0.48393}, {0.74784, 0.51916}, {0.74537, 0.50247}},
      {SK::curve, {0.7398, 0.46045}, {0.74166, 0.4759}, {0.74104, 0.46786}},
      {SK::curve, {0.72374, 0.44685}, {0.73857, 0.45241}, {0.73177, 0.44685}},
      {SK::curve, {0.70767, 0.46045}, {0.7157, 0.44685}, {0.7089, 0.45241}},
      {SK::curve, {0.70458, 0.48393}, {0.70643, 0.46848}, {0.7052, 0.4759}},
      {SK::curve, {0.69654, 0.53585}, {0.7021, 0.50247}, {0.69963, 0.51916}},
      {SK::curve, {0.67676, 0.60939}, {0.69222, 0.55624}, {0.68603, 0.58344}},
      {SK::curve, {0.65081, 0.65018}, {0.6712, 0.62546}, {0.66255, 0.63906}},
      {SK::curve, {0.61002, 0.67614}, {0.63968, 0.66193}, {0.62608, 0.67058}},
      {SK::curve, {0.53647, 0.69592}, {0.58344, 0.68541}, {0.55686, 0.6916}},
      {SK::curve, {0.48455, 0.70395}, {0.51978, 0.69901}, {0.50309, 0.70148}},
      {SK::curve, {0.46107, 0.70705}, {0.47652, 0.70519}, {0.46848, 0.70581}},
      {SK::curve, {0.44747, 0.72311}, {0.45303, 0.70828}, {0.44747, 0.71508}},
      {SK::curve, {0.46107, 0.73918}, {0.44747, 0.73115}, {0.45303, 0.73795}},
      {SK::curve, {0.48455, 0.74227}, {0.4691, 0.74042}, {0.47652, 0.74165}},
      {SK::curve, {0.53647, 0.75031}, {0.50309, 0.74475}, {0.51978, 0.74722}},
      {SK::curve, {0.61002, 0.77009}, {0.55686, 0.75463}, {0.58406, 0.76082}},
      {SK::curve, {0.65081, 0.79604}, {0.62608, 0.77565}, {0.63968, 0.7843}},
      {SK::curve, {0.67676, 0.83683}, {0.66255, 0.80717}, {0.6712, 0.82077}},
      {SK::curve, {0.69654, 0.91038}, {0.68603, 0.86341}, {0.69222, 0.88999}},
      {SK::curve, {0.70458, 0.9623}, {0.69963, 0.92707}, {0.7021, 0.94376}},
      {SK::curve, {0.70767, 0.98578}, {0.70581, 0.97033}, {0.70643, 0.97837}},
      {SK::curve, {0.72374, 0.99938}, {0.7089, 0.99382}, {0.7157, 0.99938}},
      {SK::curve, {0.7398, 0.98578}, {0.73177, 0.99938}, {0.73857, 0.99382}},
      {SK::curve, {0.7429, 0.9623}, {0.74104, 0.97775}, {0.74228, 0.97033}},
      {SK::curve, {0.75093, 0.91038}, {0.74537, 0.94376}, {0.74784, 0.92707}},
      {SK::curve, {0.77071, 0.83683}, {0.75525, 0.88999}, {0.76144, 0.86279}},
      {SK::curve, {0.79667, 0.79604}, {0.77627, 0.82077}, {0.78492, 0.80717}},
      {SK::curve, {0.83745, 0.77009}, {0.80779, 0.7843}, {0.82139, 0.77565}},
      {SK::curve, {0.911, 0.75031}, {0.86403, 0.76082}, {0.89061, 0.75463}},
      {SK::curve, {0.96292, 0.74227}, {0.92769, 0.74722}, {0.94438, 0.74475}},
      {SK::curve, {0.9864, 0.73918}, {0.97095, 0.74104}, {0.97899, 0.74042}},
      {SK::curve, {1, 0.72311}, {0.99444, 0.73795}, {1, 0.73115}},
      {SK::curve, {0.9864, 0.70705}, {1, 0.7157}, {0.99444, 0.70828}},
  };
  return outline;
}

const std::vector<SparkleSegment>& sparkleMiddleOutline() {
  static const std::vector<SparkleSegment> outline{
      {SK::move, {0.44376, 0.33436}},
      {SK::curve, {0.43202, 0.322}, {0.44376, 0.32818}, {0.43881, 0.32262}},
      {SK::line, {0.40853, 0.32015}},
      {SK::curve, {0.35538, 0.3152}, {0.39122, 0.31891}, {0.3733, 0.31706}},
      {SK::curve, {0.2738, 0.28245}, {0.31768, 0.31088}, {0.29172, 0.30099}},
      {SK::curve, {0.24104, 0.20086}, {0.25525, 0.26514}, {0.24536, 0.23918}},
      {SK::curve, {0.23609, 0.14771}, {0.23918, 0.18294}, {0.23733, 0.16502}},
      {SK::line, {0.23424, 0.12423}},
      {SK::curve, {0.22188, 0.11248}, {0.23362, 0.11743}, {0.22806, 0.11248}},
      {SK::curve, {0.20952, 0.12423}, {0.2157, 0.11248}, {0.21014, 0.11743}},
      {SK::line, {0.20766, 0.14771}},
      {SK::curve, {0.20272, 0.20086}, {0.20643, 0.16502}, {0.20457, 0.18294}},
      {SK::curve, {0.16996, 0.28245}, {0.19839, 0.23857}, {0.1885, 0.26452}},
      {SK::curve, {0.08838, 0.3152}, {0.15266, 0.30099}, {0.1267, 0.31088}},
      {SK::curve, {0.03523, 0.32015}, {0.07046, 0.31706}, {0.05253, 0.31891}},
      {SK::line, {0.01174, 0.322}},
      {SK::curve, {0, 0.33436}, {0.00494, 0.32262}, {0, 0.32818}},
      {SK::curve, {0.01174, 0.34672}, {0, 0.34054}, {0.00494, 0.34611}},
      {SK::line, {0.03523, 0.34858}},
      {SK::curve, {0.08838, 0.35352}, {0.05253, 0.34981}, {0.07046, 0.35167}},
      {SK::curve, {0.16996, 0.38628}, {0.12608, 0.35785}, {0.15204, 0.36774}},
      {SK::curve, {0.20272, 0.46786}, {0.1885, 0.40358}, {0.19839, 0.42954}},
      {SK::curve, {0.20766, 0.52101}, {0.20457, 0.48578}, {0.20643, 0.50371}},
      {SK::line, {0.20952, 0.5445}},
      {SK::curve, {0.22188, 0.55624}, {0.21014, 0.5513}, {0.2157, 0.55624}},
      {SK::curve, {0.23424, 0.5445}, {0.22806, 0.55624}, {0.23362, 0.5513}},
      {SK::line, {0.23609, 0.52101}},
      {SK::curve, {0.24104, 0.46786}, {0.23733, 0.50371}, {0.23918, 0.48578}},
      {SK::curve, {0.2738, 0.38628}, {0.24536, 0.43016}, {0.25525, 0.4042}},
      {SK::curve, {0.35538, 0.35352}, {0.2911, 0.36774}, {0.31706, 0.35785}},
      {SK::curve, {0.40853, 0.34858}, {0.3733, 0.35167}, {0.39122, 0.34981}},
      {SK::line, {0.43202, 0.34672}},
      {SK::curve, {0.44376, 0.33436}, {0.43881, 0.34611}, {0.44376, 0.34054}},
  };
  return outline;
}

// The small sparkle is the middle one scaled down about the top-left corner
// of its extent and moved to the upper right.
constexpr CGFloat sparkleSmallScale = 0.7521;
constexpr CGPoint sparkleSmallCorner{0, 0.11248};
constexpr CGPoint sparkleSmallOrigin{0.66625, 0};

CGPoint sparkleSmallPoint(CGPoint point) {
  return {sparkleSmallOrigin.x + sparkleSmallScale * (point.x - sparkleSmallCorner.x),
          sparkleSmallOrigin.y + sparkleSmallScale * (point.y - sparkleSmallCorner.y)};
}

// The outline drawn in a rectangle of the given size (its origin is not
// added), each point mapped by `place` first, then closed.
template <class Place>
UIBezierPath sparklePath(const std::vector<SparkleSegment>& outline, const CGRect& rect,
                         Place place) {
  const CGFloat width = rect.size.width;
  const CGFloat height = rect.size.height;
  const auto scaled = [&](CGPoint fraction) {
    const CGPoint point = place(fraction);
    return CGPoint{point.x * width, point.y * height};
  };
  UIBezierPath path;
  for (const SparkleSegment& segment : outline) {
    switch (segment.kind) {
      case SK::move:
        path.move(scaled(segment.end));
        break;
      case SK::line:
        path.addLine(scaled(segment.end));
        break;
      case SK::curve:
        path.addCurve(scaled(segment.end), scaled(segment.control1), scaled(segment.control2));
        break;
    }
  }
  path.close();
  return path;
}

CGPoint sparkleAsGiven(CGPoint point) {
  return point;
}

}  // namespace

// Each sparkle's fading: it waits for its start, fades out, then turns back
// every cycle until the icon disappears.
class SparklesIcon::Pulse {
 public:
  void start(CGFloat cycleTime, std::array<State<double>, 3> opacities) {
    stop();
    stopped_ = std::make_shared<bool>(false);
    const std::array<double, 3> delays{cycleTime, cycleTime * 1.5, cycleTime * 2};
    for (std::size_t index = 0; index < opacities.size(); ++index) {
      DispatchQueue::main().asyncAfter(
          RunLoop::main().now() + delays[index],
          [this, stopped = stopped_, opacity = opacities[index], cycleTime] {
            if (*stopped) return;
            fade(opacity, 0, cycleTime);
            timers_.push_back(Timer::scheduledTimer(
                cycleTime, true,
                [opacity, cycleTime, target = std::make_shared<double>(0)](Timer&) {
                  *target = 1 - *target;
                  fade(opacity, *target, cycleTime);
                }));
          });
    }
  }

  void stop() {
    if (stopped_) *stopped_ = true;
    for (const auto& timer : timers_) timer->invalidate();
    timers_.clear();
  }

  ~Pulse() { stop(); }

 private:
  static void fade(const State<double>& opacity, double target, CGFloat cycleTime) {
    withAnimation(Animation::easeInOut(cycleTime), [&] { opacity.set(target); });
  }

  std::shared_ptr<bool> stopped_;
  std::vector<std::shared_ptr<Timer>> timers_;
};

SparklesIcon::SparklesIcon()
    : color1_(DeclarativeColors::hex(0x80858E)),
      color2_(DeclarativeColors::hex(0xB3B6BB)),
      color3_(DeclarativeColors::hex(0xD9DADD)),
      pulse_(this, std::make_shared<Pulse>()) {}

UIBezierPath SparklesIcon::Sparkle1::path(const CGRect& rect) const {
  return sparklePath(sparkleLargeOutline(), rect, sparkleAsGiven);
}

UIBezierPath SparklesIcon::Sparkle2::path(const CGRect& rect) const {
  return sparklePath(sparkleMiddleOutline(), rect, sparkleAsGiven);
}

UIBezierPath SparklesIcon::Sparkle3::path(const CGRect& rect) const {
  return sparklePath(sparkleMiddleOutline(), rect, sparkleSmallPoint);
}

void SparklesIcon::startPulse() const {
  pulse_.get()->start(cycleTime, {opacity1_, opacity2_, opacity3_});
}

AnyView SparklesIcon::body() const {
  return ZStack({ShapeView(Sparkle1()).foregroundColor(color1_).opacity(opacity1_.get()),
                 ShapeView(Sparkle2()).foregroundColor(color2_).opacity(opacity2_.get()),
                 ShapeView(Sparkle3()).foregroundColor(color3_).opacity(opacity3_.get())})
      .onAppear([this] { startPulse(); })
      .onDisappear([pulse = pulse_] { pulse.get()->stop(); });
}
