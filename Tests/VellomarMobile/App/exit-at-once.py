#!/usr/bin/env python3
"""Ends the app at once, many times over, and checks that it always ends well.

    exit-at-once.py --app PROGRAM [--samples PROGRAM] --out FOLDER [--runs N]
                    [--stages | --sweep]

By default each program is run --runs times on a fresh profile in each of two
ways:
  - in a window on an Xvfb display of its own, sent SIGTERM as soon as its
    first frame is shown and it sleeps in the window system's wait (the app
    holds there until the signal comes, VELLOMAR_HOLD_UNTIL_SIGNALLED=idle):
    the moment the app starts loading the network library on a worker;
  - headless, ending by itself once idle, with the keychain's and the fonts'
    workers still about.
With --stages, each program is sent SIGTERM, and SIGINT, at each stage of its
start where a request to end could be lost, held there until it comes: the
app's first line before it catches them, while its launcher holds them back
("loaded", also headless), its first line ("start", also headless), the
moment before the window system's event queue is open ("window") and the
idle wait ("idle").
With --sweep, each program is sent SIGTERM or SIGINT (in turn) 0 to 200 ms
after it was started, --runs times at each 10 ms, in a window and headless.
Until the app's launcher holds them back, a few microseconds after the exec,
a signal may end it as it ends any program; once the launcher held it back
(the launcher runs the app only then), the run must end as every other.
/proc tells, just before the signal is sent, which file the process runs
and whether it holds the signal back or catches it.
Every run must end with status 0, by no signal, and print no sanitizer's
report, and one sent a request must end within END_LIMIT seconds of it. A headless
run sent its request before its run began ("start") must end at the run's
first turn, before it is idle and writes its window. Without Xvfb the window
runs are left out (and said to be); under CI (CI=true) that fails the test.
"""

import argparse
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

# What a sanitizer, glibc's allocator checks or a crash print.
REPORTS = ("Sanitizer", "runtime error:", "Tracer caught", "corrupted", "double free",
           "Segmentation fault", "Fatal error")
# A start that takes longer than this has hung; after FAILURES_ENOUGH runs
# that ended badly the rest are left out.
START_LIMIT = 120
# The app ends at once on a request: idle in its window, its end (the leak
# check most of it) takes some 0.6 s on a quiet machine, 2.5 s at most with
# four of these tests and two busy loops on two processors. One that only
# notes the request for its next look at the events ends once something
# else wakes it, mostly 15 to 60 s later, or never.
END_LIMIT = 10
FAILURES_ENOUGH = 3
# What the app says once it is idle headless and has written its window.
WROTE_WINDOW = "wrote the window to"


def environment(home, display):
    kept = {name: value for name, value in os.environ.items()
            if name not in ("HOME", "DISPLAY", "WAYLAND_DISPLAY")
            and not (name.startswith("XDG_") and name != "XDG_RUNTIME_DIR")
            and not name.startswith("VELLOMAR_")}
    kept.update({
        "HOME": home,
        "XDG_CONFIG_HOME": os.path.join(home, ".config"),
        "XDG_DATA_HOME": os.path.join(home, ".local/share"),
        "XDG_CACHE_HOME": os.path.join(home, ".cache"),
        # Nothing answers there: the first screen needs no answer.
        "VELLOMAR_API_HOST": "127.0.0.1:9",
    })
    if display:
        kept["DISPLAY"] = display
    return kept


def start_xvfb(out):
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "800x1000x24",
                             "-nolisten", "tcp"], pass_fds=(write_end,),
                            stderr=open(os.path.join(out, "xvfb.log"), "w"))
    os.close(write_end)
    with os.fdopen(read_end) as numbers:
        display = numbers.readline().strip()
    if not display:
        xvfb.kill()
        xvfb.wait()
        raise SystemExit("Xvfb told no display")
    return xvfb, ":" + display


def verdict(process, log_path):
    """What was wrong with the run's end, or None."""
    with open(log_path, errors="replace") as log:
        output = log.read()
    found = [report for report in REPORTS if report in output]
    if process.returncode < 0:
        return f"died of signal {signal.Signals(-process.returncode).name}", output
    if process.returncode != 0 or found:
        return f"ended with {process.returncode}, printing {found or 'nothing known'}", output
    return None, output


def holding(log_path, stage):
    with open(log_path, errors="replace") as log:
        return f"holding at {stage} until" in log.read()


def runs_file(pid, path):
    """Whether the process runs the program file at `path` (not yet the one
    it may run in its place)."""
    try:
        return os.path.realpath(os.readlink(f"/proc/{pid}/exe")) == os.path.realpath(path)
    except FileNotFoundError:
        return False


def catches(pid, signum):
    """Whether the process holds the signal back (the app's launcher blocks
    it from its first microseconds on, until the app catches it) or catches
    it (it has begun to note requests)."""
    held = False
    try:
        with open(f"/proc/{pid}/status") as status:
            for line in status:
                if line.startswith(("SigBlk:", "SigCgt:")):
                    held |= bool(int(line.split()[1], 16) & (1 << (signum - 1)))
    except FileNotFoundError:
        pass
    return held


def run_once(command, home, display, log_path, end_at=None, end_by=signal.SIGTERM,
             launched=False):
    """Runs the program once; `end_at` is None (it ends by itself), a stage
    it holds at until sent `end_by`, or the seconds after its start that it
    is sent `end_by`. Answers what was wrong with the run, its output, and
    whether the signal came while the program was still being loaded and
    neither held it back nor caught it: then its default action may end it.
    A `launched` program is still being loaded only while it runs its
    launcher (command[0]): the launcher holds the signals back before it
    runs the app, and the app holds them back or catches them from then on."""
    os.makedirs(home)
    shot = os.path.join(home, "first-frame.png")
    env = environment(home, display)
    if isinstance(end_at, str):
        env["VELLOMAR_HOLD_UNTIL_SIGNALLED"] = end_at
    loading = False
    with open(log_path, "w") as log:
        process = subprocess.Popen(command + ["--screenshot", shot], env=env,
                                   stdout=log, stderr=subprocess.STDOUT)
        deadline = time.monotonic() + START_LIMIT
        if isinstance(end_at, str):
            while not holding(log_path, end_at) and process.poll() is None:
                if time.monotonic() > deadline:
                    process.kill()
                    process.wait()
                    return f"did not reach {end_at}", "", False
                time.sleep(0.001)
        elif end_at is not None:
            time.sleep(end_at)
            # Once it holds the signal back or catches it, it goes on doing
            # one or the other.
            loading = not catches(process.pid, end_by) and (
                not launched or runs_file(process.pid, command[0]))
        if end_at is not None and process.poll() is None:
            process.send_signal(end_by)
            deadline = time.monotonic() + END_LIMIT
        try:
            process.wait(timeout=max(1, deadline - time.monotonic()))
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
            with open(log_path, errors="replace") as log:
                limit = f" within {END_LIMIT} s of the request" if end_at is not None else ""
                return f"did not end{limit}", log.read(), loading
    if loading and process.returncode == -end_by:
        return None, "", loading
    problem, output = verdict(process, log_path)
    # Taken before the headless run began, the request ends it at its first
    # turn: a run that goes on to its idle end did not act on it.
    if not problem and end_at == "start" and "--headless" in command and WROTE_WINDOW in output:
        problem = "ran on until idle after the request to end it"
    return problem, output, loading


def runs_wanted(arguments, display, launched):
    """(label, options, display, end_at, end_by) of every run; `launched`:
    the program is started through the app's launcher."""
    window = ("window", ["--scale", "1"], display)
    headless = ("headless", ["--headless"], None)
    ways = [window, headless] if display else [headless]
    wanted = []
    if arguments.stages:
        for way, options, way_display in ways:
            stages = ("start", "window", "idle") if way_display else ("start",)
            if launched:
                stages = ("loaded",) + stages
            for stage in stages:
                for end_by in (signal.SIGTERM, signal.SIGINT):
                    for run in range(arguments.runs):
                        wanted.append((f"{way}-{stage}-{end_by.name}-{run}", options,
                                       way_display, stage, end_by))
    elif arguments.sweep:
        for way, options, way_display in ways:
            for delay in range(0, 201, 10):
                for run in range(arguments.runs):
                    end_by = (signal.SIGTERM, signal.SIGINT)[run % 2]
                    wanted.append((f"{way}-{delay}ms-{end_by.name}-{run}", options, way_display,
                                   delay / 1000, end_by))
    else:
        for way, options, way_display in ways:
            end_at = "idle" if way_display else None
            for run in range(arguments.runs):
                wanted.append((f"{way}-{run}", options, way_display, end_at, signal.SIGTERM))
    return wanted


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--app", required=True)
    parser.add_argument("--samples")
    parser.add_argument("--out", required=True)
    parser.add_argument("--runs", type=int, default=30)
    modes = parser.add_mutually_exclusive_group()
    modes.add_argument("--stages", action="store_true")
    modes.add_argument("--sweep", action="store_true")
    arguments = parser.parse_args()
    # Started in the background by a shell, this script ignores SIGINT, and
    # so would each program it starts until it catches the signal: a SIGINT
    # sent before its launcher held it back would be lost. The programs start
    # with it as from a terminal (a handler is reset by the exec, an ignored
    # signal is not).
    signal.signal(signal.SIGINT, signal.default_int_handler)
    shutil.rmtree(arguments.out, ignore_errors=True)
    os.makedirs(arguments.out)

    programs = [("vellomar", [arguments.app])]
    if arguments.samples:
        programs.append(("samples", [arguments.samples, "--sample", "secondary-screens"]))

    xvfb, display = (None, None)
    if shutil.which("Xvfb"):
        xvfb, display = start_xvfb(arguments.out)
    elif os.environ.get("CI") == "true":
        raise SystemExit("no Xvfb: the window runs cannot be made, and CI makes every run")
    else:
        print("no Xvfb: the window runs are left out")
    failures = []
    profiles = tempfile.mkdtemp(prefix="vellomar-exit-")
    try:
        for name, command in programs:
            wanted = runs_wanted(arguments, display, name == "vellomar")
            while_loading = []
            for way, options, way_display, end_at, end_by in wanted:
                label = f"{name}-{way}"
                problem, output, loading = run_once(
                    command + options, os.path.join(profiles, label), way_display,
                    os.path.join(arguments.out, label + ".log"), end_at, end_by,
                    launched=name == "vellomar")
                if loading:
                    while_loading.append(way)
                if problem:
                    failures.append(label)
                    print(f"{label}: {problem}\n{output[-4000:]}")
                if len(failures) >= FAILURES_ENOUGH:
                    break
            moment = ("before its launcher held the signal back" if name == "vellomar"
                      else "while being loaded")
            print(f"{name}: {len(wanted)} runs, {len(while_loading)} signalled {moment}"
                  + (f" ({', '.join(while_loading)})" if while_loading else ""))
    finally:
        shutil.rmtree(profiles, ignore_errors=True)
        if xvfb:
            xvfb.terminate()
            xvfb.wait()
    if failures:
        print(f"{len(failures)} runs ended badly: {', '.join(failures)}")
        return 1
    print("every run ended well")
    return 0


if __name__ == "__main__":
    sys.exit(main())
