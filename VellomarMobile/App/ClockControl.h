#pragma once

#include <optional>
#include <string>

// For window tests: moves the app's clock ahead while it runs, as if the
// time between had passed at once, so that a test of what happens at a
// moment of the day (midnight, say) waits for nothing (`--clock-control
// FIFO`). Only an app started with that option listens: a normal run's
// clock follows the system's alone.
//
// The test writes lines to a named pipe, each an instant in seconds since
// 1970. Each moves `Date::now()` there and brings the main run loop's timers
// and deadlines as much closer (RunLoop::skipAhead): a timer armed for
// midnight fires once the clock is moved past it. Each move is told on
// standard output ("the clock moved to SECONDS"); a line that gives no
// instant, one before the clock's (it only moves ahead) or one further ahead
// than the run loop's deadlines can be brought (SchedulerStride::longest(),
// about 146 years) is refused on standard error.
//
// The pipe must be this user's own, a named pipe (not a link to one) that
// no other user may write to, as the one it makes (mode 0600): a pipe others
// could write to would let them move the app's clock.
class ClockControl {
 public:
  // Reads the pipe at `path` (made when missing) on a thread of its own
  // from now on, each line moving the clock on the main queue. The reason
  // when there is no pipe to read there, or not one to take moves from.
  static std::optional<std::string> listen(const std::string& path);
  // Moves the clock to the instant of the line (seconds since 1970); the
  // reason when it cannot. From the main thread.
  static std::optional<std::string> moveTo(const std::string& line);
};
