#!/usr/bin/env python3
"""Ends the app at once, many times over, and checks that it always ends well.

    exit-at-once.py --app PROGRAM [--samples PROGRAM] --out FOLDER [--runs N]

Each program is run --runs times on a fresh profile in each of two ways:
  - in a window on an Xvfb display of its own, sent SIGTERM as soon as its
    first frame is shown (the PNG that --screenshot writes then): the moment
    the app starts loading the network library on a worker;
  - headless, ending by itself once idle, with the keychain's and the fonts'
    workers still about.
Every run must end with status 0, by no signal, and print no sanitizer's
report. Without Xvfb the window runs are left out (and said to be).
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
# A start that takes longer than this has hung, as has an end that takes
# longer than END_LIMIT; after FAILURES_ENOUGH runs that ended badly the
# rest are left out.
START_LIMIT = 120
END_LIMIT = 30
FAILURES_ENOUGH = 3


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


def run_once(command, home, display, log_path, end_at_first_frame):
    os.makedirs(home)
    shot = os.path.join(home, "first-frame.png")
    with open(log_path, "w") as log:
        process = subprocess.Popen(command + ["--screenshot", shot], env=environment(home, display),
                                   stdout=log, stderr=subprocess.STDOUT)
        deadline = time.monotonic() + START_LIMIT
        if end_at_first_frame:
            while not os.path.exists(shot) and process.poll() is None:
                if time.monotonic() > deadline:
                    process.kill()
                    process.wait()
                    return "showed no first frame", ""
                time.sleep(0.001)
            if process.poll() is None:
                process.send_signal(signal.SIGTERM)
                deadline = time.monotonic() + END_LIMIT
        try:
            process.wait(timeout=max(1, deadline - time.monotonic()))
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
            return "did not end", ""
    return verdict(process, log_path)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--app", required=True)
    parser.add_argument("--samples")
    parser.add_argument("--out", required=True)
    parser.add_argument("--runs", type=int, default=30)
    arguments = parser.parse_args()
    shutil.rmtree(arguments.out, ignore_errors=True)
    os.makedirs(arguments.out)

    programs = [("vellomar", [arguments.app])]
    if arguments.samples:
        programs.append(("samples", [arguments.samples, "--sample", "secondary-screens"]))

    xvfb, display = (None, None)
    if shutil.which("Xvfb"):
        xvfb, display = start_xvfb(arguments.out)
    else:
        print("no Xvfb: the window runs are left out")
    failures = []
    profiles = tempfile.mkdtemp(prefix="vellomar-exit-")
    try:
        ways = [("headless", ["--headless"], None, False)]
        if display:
            ways.insert(0, ("window", ["--scale", "1"], display, True))
        for name, command in programs:
            for way, options, way_display, at_first_frame in ways:
                for run in range(arguments.runs):
                    label = f"{name}-{way}-{run}"
                    problem, output = run_once(command + options, os.path.join(profiles, label),
                                               way_display,
                                               os.path.join(arguments.out, label + ".log"),
                                               at_first_frame)
                    if problem:
                        failures.append(label)
                        print(f"{label}: {problem}\n{output[-4000:]}")
                    if len(failures) >= FAILURES_ENOUGH:
                        break
                print(f"{name} {way}: {arguments.runs} runs")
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
