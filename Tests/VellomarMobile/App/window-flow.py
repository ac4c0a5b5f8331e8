#!/usr/bin/python3
"""Runs one window flow: `vellomar` (or one of its sample screens) in a real
window on an Xvfb display of its own, driven with real X input (xdotool)
the way a person would, step by step from a table of steps.

    window-flow.py FLOW --app VELLOMAR --out FOLDER [--samples PROGRAM]
                   [--plant KEY=TEXT --fails-naming REGEX] [--crm-seed N]

With `--crm-seed N` the stand-in serves the CRM-sized data set of that seed
beside its sample data.

The app runs with `--inspect`: after every frame it describes what it shows
(each view on screen with its class, accessibility identifier and label,
text and frame in window pixels), and the steps wait for views and click at
them through that description instead of reading the display's pixels. Only
the `ocr` step reads pixels (tesseract), and `pixel` reads one colour. The
pointer's input goes through the XTest extension on the driver's own
connection to the display and screenshots are read from it, without a
process each; typing and keys go through xdotool.

A flow is a text file, one step a line (words split as a shell splits
them; `#` starts a comment; `${NAME}` stands for the environment
variable's value, which the output does not show; the driver sets FLOW_TODAY,
FLOW_TOMORROW (day numbers), FLOW_TODAY_PICK, FLOW_TOMORROW_PICK (which of
the numbers alike in a month's grid is the day: first or last) and
FLOW_MONTH (this month's name in capitals), read off the clock as each step
runs). A flow that starts an app ends with `close`. The steps:

  sample NAME [prefix=P] [scale=N]   starts `PROGRAM --sample NAME` (the
                                     sample tells its events as "P: ...")
  clock HH:MM:SS                     (before `app`) starts the flow's clock
                                     at that local time of the day the flow
                                     starts on: the stand-in arranges its
                                     sample data around that day (--today)
                                     and the app's clock (--now) starts at
                                     that moment of the flow's clock; both
                                     run on from there as time passes, and
                                     FLOW_TODAY and the others follow it
  clock HH:MM:SS                     (again, after `app`) moves the flow's
                                     clock and the running app's ahead to
                                     the next such time of the day, at once,
                                     as if the time between had passed: the
                                     app's timers due by then fire (the app
                                     reads the moves from a named pipe,
                                     --clock-control); the stand-in's day
                                     stays
  app                                starts the app itself against a
                                     stand-in of the service of the flow's
                                     own (started as the flow starts, on a
                                     free port, from its sample data) on a
                                     fresh profile (session bus, keyring,
                                     settings)
  app again                          starts the app again after `close`, on
                                     the same profile and stand-in
  restart-stand-in                   stops the stand-in and starts it again
                                     on its port from its data folder
  stand-in METHOD PATH [JSON]        sends the stand-in's admin endpoint
                                     (PATH under /__stand-in/) a request
  include FILE                       the steps of another file (beside FLOW)
  handler SCHEME...                  makes a desktop application of the
                                     fresh profile the default handler of
                                     the URL schemes (before `app`): it
                                     keeps each URL handed to it
  handed URL                         until the handler was handed the URL
  home-file PATH BYTES [pdf]         writes a file of exactly BYTES bytes at
                                     PATH in the home folder (a one-page PDF
                                     with pdf, else zeros); a flow with such
                                     a step runs on a fresh profile, as `app`
  wait SELECTOR                      until a view matches, the screen at rest
  gone SELECTOR                      until no view matches, the screen at rest,
                                     once one has matched (in a description
                                     read before, or waited for first)
  absent SELECTOR                    no view matches now, where one matched
                                     in a description read before
  gone never SELECTOR                the same where no view need ever have
  absent never SELECTOR              matched: what must not show at all
  tap SELECTOR [PLACE]               clicks the view's middle once it rests,
                                     and fails unless the app's touch went to
                                     the view (or one inside or around it);
                                     PLACE moves it: dx=N dy=N (points) or
                                     sets x=N y=N (points in the window)
  click X Y                          clicks at a point of the window (points)
  drag SELECTOR [PLACE] DX DY        drags from the view's middle by DX DY
                                     points in a fifth of a second (or in
                                     seconds=N)
  drag-at X Y DX DY                  drags from a point of the window
  wheel up|down N [SELECTOR]         turns the wheel over the view (or the
                                     window's middle)
  seek up|down SELECTOR              turns the wheel over the window's middle
                                     until a view matches
  moved up|down N SELECTOR           once the scroll view (one with a
                                     content "offset" in the description)
                                     rests after the last input, any glide
                                     over, it has moved at least N points
                                     that way since the description read as
                                     the input was given
  type TEXT | type-env NAME          types the text (or the variable's value,
                                     which never shows in the output)
  key KEY...                         presses keys (xdotool's names)
  told TEXT | told~ REGEX            until the app has told the line
  told+ TEXT | told+~ REGEX          until it has told it since the last input
  not-told~ REGEX | not-told+~ REGEX no line of its output holds the text
                                     (since the last input)
  journal [op=NAME] [path=P] [grant=G] [has=TEXT]...
                                     until the stand-in's journal holds a
                                     request so answered with 200
  journal REQUEST while REQUEST      the same, for a request that came while
                                     a request of the second kind was on its
                                     way: it had come before, and had not
                                     been answered by then (one the app gave
                                     up unanswered never was)
  journal REQUEST then REQUEST       the same, for a request after which the
                                     next of the second's op (path, grant)
                                     that came, answered or not, holds the
                                     second's texts
  not-journal REQUEST [while|then REQUEST]
                                     no request of the stand-in's journal
                                     answered with 200 is such (and so
                                     related to the second) now, read at
                                     once without waiting
  journal-clear                      empties the stand-in's journal
  page-through OP ROWS page=N        turns the wheel over the window's middle
                                     until the app has asked the stand-in for
                                     ROWS rows of the operation OP (a request
                                     whose offset and limit reach ROWS); fails
                                     when the list stops paging or a request
                                     of OP asks for more than N rows (it reads
                                     and then empties the journal as it goes)
  memory NAME                        once the screen is at rest, the app's
                                     private memory (/proc/PID/smaps_rollup:
                                     Private_Clean and Private_Dirty) and its
                                     anonymous part, kept under NAME in
                                     memory.json with what page-through saw
  setting NAME VALUE                 until the app's settings file holds it
  ocr REGEX...                       the display, read with tesseract, shows
                                     every text
  pixel SELECTOR [PLACE] COLOUR      the display's colour at the view's middle
                                     (or PLACE, as for tap) is COLOUR
                                     ("srgb(r,g,b)")
  unfocus | focus | freeze | thaw    gives the focus to the root window, back
                                     to the app's, stops or resumes the app
  shot NAME                          keeps a screenshot of the display
  rest                               until a description drawn after the
                                     last input tells the app was quiet:
                                     nothing under way that could change the
                                     screen without new input (a scroll's
                                     glide, an animation, a request)
  close [TEXT...]                    ends the app (SIGTERM), which must end
                                     cleanly having told each line

A selector is words of KEY=VALUE (exact) or KEY~REGEX (search), all of which
a view must match: text (what the view shows), id (its accessibility
identifier; with text, a view of that identifier also matches by the texts
inside it), label, class, `enabled=0|1`, `selected=0|1`, `focused=0|1`;
and where it lies: `row=TEXT` (level with the frontmost view showing TEXT),
`below=TEXT`, `in=ID` (inside that view), `has=TEXT` (holding a view
showing TEXT), each also with `~` and a REGEX; and among several
`pick=first|last|top|bottom` (by drawing order, last, the one in front,
by default; or by place).

After each input the pointer moves to a mark in the status area (one of
forty along its top row, by turns); the app tells in its description where
the pointer rests, so a step reads only descriptions drawn after the app
took the input (two marks would not do: after two inputs with no step
waiting in between, a description lagging behind both tells the mark of
the input before, taken for the last one's), and
a view counts as at rest once it is at the same place in such descriptions
read 0.3 s apart with no animation running (0.15 s let a tap on a record
screen's row in: its rows moved once more after a scroll, see
docs/ARCHITECTURE.md), or in two reads a poll apart when the later
description tells the app was quiet: nothing under way that could change
the screen without new input (no block waiting or due within a second on
its main queue, none on its other queues, no request in flight).

The driver checks itself with a planted fault: `--plant KEY=TEXT` runs the
app on a copy of its resources whose strings table gives KEY the wrong
TEXT; the run then passes only when the flow fails and its message matches
`--fails-naming REGEX` (which names the view at fault). `--fails-naming`
alone checks a flow written to fail (a check that must not pass) the same
way.

A flow fails as soon as the app's output tells of a constraint the layout
had to break.

A screenshot of the display is kept at the end of every flow (`end.png`)
and when a step fails (`failed.png`). Exits 77 (skipped) when a tool is
missing, or fails naming it under CI (CI=true).
"""

import collections
import ctypes
import ctypes.util
import difflib
import errno
import json
import os
import re
import shlex
import shutil
import signal
import ssl
import struct
import subprocess
import sys
import tempfile
import time
import urllib.request
import zlib

# How long a step waits for what it wants before it fails: long enough for a
# machine short of memory, where a start or a request can take half a minute.
WAIT_SECONDS = float(os.environ.get("VELLOMAR_FLOW_WAIT", "60"))
POLL = 0.04
# How many of the last descriptions read `gone` and `absent` look back over
# for their view (a step reads a few dozen).
HISTORY = 400
# Where the pointer rests after each input, by turns (window pixels in the
# status area's top row): a description lagging behind by fewer inputs than
# there are marks never tells the mark just set.
MARKS = [(1 + 2 * n, 1) for n in range(40)]


class Failure(Exception):
    pass


def keysym_of(character):
    """The X keysym that types the character: Latin-1 as it stands, the rest
    by its Unicode number."""
    point = ord(character)
    return point if 0x20 <= point <= 0x7e or 0xa0 <= point <= 0xff else 0x1000000 + point


class XImage(ctypes.Structure):
    # The leading fields of Xlib's XImage, up to the colour masks.
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_char)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int), ("red_mask", ctypes.c_ulong),
                ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong)]


class Display:
    """The driver's own connection to the display: the pointer's input
    through the XTest extension (as xdotool sends it, without a process an
    input) and the screen's pixels."""

    def __init__(self):
        x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        xtst = ctypes.CDLL(ctypes.util.find_library("Xtst") or "libXtst.so.6")
        pointer = ctypes.c_void_p
        x11.XOpenDisplay.restype = pointer
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XGetKeyboardMapping.restype = ctypes.POINTER(ctypes.c_ulong)
        x11.XGetKeyboardMapping.argtypes = [pointer, ctypes.c_ubyte, ctypes.c_int,
                                            ctypes.POINTER(ctypes.c_int)]
        x11.XChangeKeyboardMapping.argtypes = [pointer, ctypes.c_int, ctypes.c_int,
                                               ctypes.POINTER(ctypes.c_ulong), ctypes.c_int]
        x11.XDisplayKeycodes.argtypes = [pointer, ctypes.POINTER(ctypes.c_int),
                                         ctypes.POINTER(ctypes.c_int)]
        x11.XDefaultRootWindow.restype = ctypes.c_ulong
        x11.XDefaultRootWindow.argtypes = [pointer]
        x11.XGetImage.restype = ctypes.POINTER(XImage)
        x11.XGetImage.argtypes = [pointer, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                  ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        x11.XDestroyImage.argtypes = [ctypes.POINTER(XImage)]
        x11.XSync.argtypes = [pointer, ctypes.c_int]
        x11.XFree.argtypes = [pointer]
        x11.XCloseDisplay.argtypes = [pointer]
        xtst.XTestFakeMotionEvent.argtypes = [pointer, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                              ctypes.c_ulong]
        xtst.XTestFakeButtonEvent.argtypes = [pointer, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.x11, self.xtst = x11, xtst
        self.display = x11.XOpenDisplay(None)
        if not self.display:
            raise Failure("cannot open the display")

    def close(self):
        if self.display:
            self.x11.XCloseDisplay(self.display)
            self.display = None

    def sync(self):
        """Until the server has taken every request sent: the app has the
        input in its queue."""
        self.x11.XSync(self.display, 0)

    def move(self, x, y):
        self.xtst.XTestFakeMotionEvent(self.display, -1, int(x), int(y), 0)
        self.sync()

    def button(self, number, down):
        self.xtst.XTestFakeButtonEvent(self.display, int(number), 1 if down else 0, 0)
        self.sync()

    def pixels(self, width, height):
        """The screen's top left width x height pixels, as RGB bytes."""
        image = self.x11.XGetImage(self.display, self.x11.XDefaultRootWindow(self.display), 0, 0,
                                   width, height, 0xffffffff, 2)  # ZPixmap
        if not image:
            raise Failure("cannot read the display's pixels")
        try:
            shape = image.contents
            if shape.bits_per_pixel != 32 or shape.byte_order != 0:
                raise Failure(f"the display's pixels are {shape.bits_per_pixel} bits "
                              f"in byte order {shape.byte_order}")
            rows = ctypes.string_at(shape.data, shape.bytes_per_line * height)
            stride = shape.bytes_per_line
        finally:
            self.x11.XDestroyImage(image)
        # Each pixel is blue, green, red and a byte unused.
        if stride != width * 4:
            rows = b"".join(rows[y * stride:y * stride + width * 4] for y in range(height))
        rgb = bytearray(width * height * 3)
        rgb[0::3], rgb[1::3], rgb[2::3] = rows[2::4], rows[1::4], rows[0::4]
        return bytes(rgb)

    def put_on_keys(self, text):
        """Puts every character of the text that no key of the display's
        layout types on a spare key of its own, where it stays. xdotool would
        otherwise map such a character onto a spare key for the moment of its
        key press and take it off again straight after: an app that reads the
        key press after that reads a key that types nothing, and the character
        is lost. Done before the typing starts, the app has taken the new keys
        (the server tells it before the key presses) when the first one
        comes."""
        wanted = {keysym_of(c) for c in text if c >= " "}
        x11, display = self.x11, self.display
        low, high, per = ctypes.c_int(), ctypes.c_int(), ctypes.c_int()
        x11.XDisplayKeycodes(display, ctypes.byref(low), ctypes.byref(high))
        count = high.value - low.value + 1
        table = x11.XGetKeyboardMapping(display, low.value, count, ctypes.byref(per))
        rows = [[table[k * per.value + i] for i in range(per.value)] for k in range(count)]
        x11.XFree(table)
        missing = sorted(wanted - {sym for row in rows for sym in row})
        spare = [low.value + k for k, row in enumerate(rows) if not any(row)]
        if len(missing) > len(spare):
            raise Failure(f"no spare keys left for {len(missing)} characters")
        for keysym, keycode in zip(missing, reversed(spare)):
            # Shifted or not, the key types the character.
            syms = (ctypes.c_ulong * 2)(keysym, keysym)
            x11.XChangeKeyboardMapping(display, keycode, 2, syms, 1)
        self.sync()


def write_png(path, width, height, rgb):
    """An RGB image as a PNG file (rows unfiltered, quickly compressed)."""
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff))

    row = width * 3
    raw = b"".join(b"\0" + rgb[y * row:(y + 1) * row] for y in range(height))
    with open(path, "wb") as file:
        file.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
                   chunk(b"IDAT", zlib.compress(raw, 1)) + chunk(b"IEND", b""))


# Seconds the flow's clock (`clock`) runs ahead of the system clock.
CLOCK_SHIFT = 0.0


def flow_now():
    """The flow's clock: the system clock, or the one `clock` started."""
    return time.time() + CLOCK_SHIFT


def start_clock(steps):
    """Starts the flow's clock at its `clock` step's time of the day, before
    the stand-in starts; a `clock` after `app` comes too late."""
    global CLOCK_SHIFT
    verbs = [words[0] for _, words in steps]
    if "clock" not in verbs:
        return
    where, words = steps[verbs.index("clock")]
    if "app" in verbs and verbs.index("app") < verbs.index("clock"):
        raise Failure(f"{where}: `clock` comes before `app`")
    hours, minutes, seconds = (int(part) for part in words[1].split(":"))
    today = time.localtime()
    start = time.mktime((today.tm_year, today.tm_mon, today.tm_mday, hours, minutes, seconds,
                         0, 0, -1))
    CLOCK_SHIFT = start - time.time()


def next_time_of_day(words):
    """The next moment after the flow's clock at the time of the day
    HH:MM:SS: today's, else tomorrow's."""
    hours, minutes, seconds = (int(part) for part in words[1].split(":"))
    now = flow_now()
    day = time.localtime(now)
    for days in (0, 1):
        moment = time.mktime((day.tm_year, day.tm_mon, day.tm_mday + days, hours, minutes, seconds,
                              0, 0, -1))
        if moment > now:
            return moment
    raise Failure(f"no {words[1]} after the flow's clock")


def set_days():
    """Days for flows on the app's own calendar, read off the clock as each
    step runs (a flow that runs over midnight reads the new day): today's
    and tomorrow's number, the month's name as the calendar card titles it,
    and which of the numbers alike in a month's grid (which shows some days
    of the months around) is the day: a number above 20, or one of the next
    month, is its last occurrence, any other its first."""
    now = flow_now()
    today = time.localtime(now)
    # Noon tomorrow: a day is a day also where the clocks change.
    tomorrow = time.localtime(time.mktime((today.tm_year, today.tm_mon, today.tm_mday + 1,
                                           12, 0, 0, 0, 0, -1)))
    os.environ["FLOW_TODAY"] = str(today.tm_mday)
    os.environ["FLOW_TODAY_PICK"] = "last" if today.tm_mday > 20 else "first"
    os.environ["FLOW_TOMORROW"] = str(tomorrow.tm_mday)
    os.environ["FLOW_TOMORROW_PICK"] = (
        "last" if tomorrow.tm_mday > 20 or tomorrow.tm_mday < today.tm_mday else "first")
    os.environ["FLOW_MONTH"] = time.strftime("%B", today).upper()


def skip_unless(tools):
    """Skips the flow (77) when a tool is missing; under CI (CI=true) fails
    it instead, as a flow CI did not run is a check it did not make."""
    for tool in tools:
        if not shutil.which(tool):
            if os.environ.get("CI") == "true":
                print(f"FAILED: {tool} is not installed (scripts/install-deps.sh installs it), "
                      "and CI runs every flow")
                sys.exit(1)
            print(f"skipped: {tool} is not installed (scripts/install-deps.sh installs it)")
            sys.exit(77)


# MARK: Reading the flow


def read_steps(path, seen=()):
    steps = []
    with open(path, encoding="utf-8") as flow:
        lines = flow.read().split("\n")
    number = 0
    while number < len(lines):
        line, first = lines[number], number + 1
        number += 1
        # A line ending in a backslash goes on on the next.
        while line.endswith("\\") and number < len(lines):
            line = line[:-1] + " " + lines[number]
            number += 1
        words = shlex.split(line, comments=True)
        if not words:
            continue
        where = f"{os.path.basename(path)}:{first}"
        if words[0] == "include":
            included = os.path.join(os.path.dirname(path), words[1])
            if included in seen:
                raise Failure(f"{where}: {words[1]} includes itself")
            steps += read_steps(included, seen + (included,))
        else:
            steps.append((where, words))
    return steps


class Selector:
    KEYS = {"text", "id", "label", "class", "row", "below", "in", "has", "pick", "enabled",
            "selected", "focused"}

    def __init__(self, words):
        self.words = words
        self.exact = {}
        self.search = {}
        for word in words:
            match = re.match(r"^([a-z]+)([=~])(.*)$", word, re.S)
            if not match or match.group(1) not in self.KEYS:
                raise Failure(f"not a selector: {word!r}")
            key, kind, value = match.groups()
            if kind == "=":
                self.exact[key] = value
            else:
                self.search[key] = re.compile(value)

    def __str__(self):
        return " ".join(shlex.quote(word) for word in self.words)

    def own_match(self, view, screen):
        for key in ("text", "id", "label", "class"):
            value = view.get(key)
            if key == "text" and value is None and self.given("id") and self.given("text"):
                # A container named by its identifier shows the texts inside.
                inner = screen.texts_inside(view)
                if not any((t == self.exact["text"]) if "text" in self.exact
                           else self.search["text"].search(t) for t in inner):
                    return False
                continue
            if key in self.exact and value != self.exact[key]:
                return False
            if key in self.search and (value is None or not self.search[key].search(value)):
                return False
        for key in ("enabled", "selected", "focused"):
            if key in self.exact and view.get(key) != (self.exact[key] == "1"):
                return False
        return True

    def given(self, key):
        return key in self.exact or key in self.search

    def names(self, key, value):
        """Whether a view's text or identifier is the one the key names."""
        if value is None:
            return False
        return value == self.exact[key] if key in self.exact else bool(self.search[key].search(value))

    def row_marks(self, shown):
        """The frontmost view showing the row's text: one drawn over others
        (a sheet's row over the list under the sheet)."""
        marks = [v for v in shown if self.names("row", v.get("text"))]
        return marks[-1:]

    def find(self, screen):
        shown = screen.shown()
        views = [v for v in shown if self.own_match(v, screen)]
        if self.given("row"):
            rows = self.row_marks(shown)
            views = [v for v in views if any(top(r) <= middle(v)[1] <= bottom(r) or
                                             top(v) <= middle(r)[1] <= bottom(v) for r in rows)]
        if self.given("below"):
            marks = [v for v in shown if self.names("below", v.get("text"))]
            views = [v for v in views if any(middle(v)[1] > bottom(m) for m in marks)]
        if self.given("in"):
            boxes = [v for v in shown if self.names("in", v.get("id"))]
            views = [v for v in views if any(inside(middle(v), b) for b in boxes)]
        if self.given("has"):
            marks = [v for v in shown if self.names("has", v.get("text"))]
            views = [v for v in views if any(inside(middle(m), v) for m in marks)]
        if not views:
            return None
        if self.given("row") and "pick" not in self.exact:
            # Of several level with it, the nearest.
            rows = self.row_marks(shown)
            return min(views, key=lambda v: min(abs(middle(v)[1] - middle(r)[1]) for r in rows))
        pick = self.exact.get("pick", "last")
        if pick == "first":
            return views[0]
        if pick == "top":
            return min(views, key=lambda v: middle(v)[1])
        if pick == "bottom":
            return max(views, key=lambda v: middle(v)[1])
        return views[-1]


def placing(words):
    """The words that place a tap or drag (x=, y=, dx=, dy=, seconds=) apart
    from the rest."""
    where, rest = {}, []
    for word in words:
        match = re.match(r"^(x|y|dx|dy|seconds)=(-?[0-9.]+)$", word)
        if match:
            where[match.group(1)] = match.group(2)
        else:
            rest.append(word)
    return where, rest


def top(view):
    return view["visible"][1]


def bottom(view):
    return view["visible"][1] + view["visible"][3]


def middle(view):
    x, y, width, height = view["visible"]
    return (x + width // 2, y + height // 2)


def inside(point, view):
    x, y, width, height = view["visible"]
    return x <= point[0] < x + width and y <= point[1] < y + height


def describe(view):
    names = [f"class={view['class']}"]
    for key in ("id", "label", "text"):
        if view.get(key) is not None and (key != "label" or view["label"] != view.get("text")):
            names.append(f"{key}={json.dumps(view[key], ensure_ascii=False)}")
    return " ".join(names) + f" at {view['visible']}"


class Screen:
    """One description of the screen as the app wrote it."""

    def __init__(self, data):
        self.data = data
        self.frame = data["frame"]
        self.animating = data["animating"]
        # Nothing under way in the app that could change the screen without
        # new input (no block due on its main queue, no work outstanding off
        # it, no animation).
        self.quiet = data.get("quiet", False)
        self.scale = data["scale"]

    def shown(self):
        return [v for v in self.data["views"] if not v["hidden"] and v["visible"][2] > 0 and
                v["visible"][3] > 0]

    def summary(self, selector=None):
        """What a failure tells: the views the selector names, else the texts."""
        lines = []
        named = []
        if selector is not None and ("id" in selector.exact or "id" in selector.search):
            named = [v for v in self.data["views"] if
                     ("id" in selector.exact and v.get("id") == selector.exact["id"]) or
                     ("id" in selector.search and v.get("id") and selector.search["id"].search(v["id"]))]
            for view in named:
                texts = [t for t in self.texts_inside(view)]
                hidden = " (hidden)" if view["hidden"] else ""
                lines.append(f"  the view {describe(view)}{hidden} shows {json.dumps(texts, ensure_ascii=False)}")
            if not named:
                lines.append(f"  no view has that identifier")
        if selector is not None and "text" in selector.exact:
            # A text that is nearly the one wanted names the view at fault.
            wanted = selector.exact["text"]
            for view in self.shown():
                text = view.get("text")
                if view in named:
                    continue
                if text and text != wanted and difflib.SequenceMatcher(None, text, wanted).ratio() >= 0.6:
                    lines.append(f"  the view {describe(view)} shows {json.dumps(text, ensure_ascii=False)}, "
                                 f"not {json.dumps(wanted, ensure_ascii=False)}")
        texts = [describe(v) for v in self.shown() if v.get("text") or v.get("id")]
        lines.append(f"  on screen (frame {self.frame}{', animating' if self.animating else ''}):")
        lines += ["    " + text for text in texts[:80]]
        if len(texts) > 80:
            lines.append(f"    ... and {len(texts) - 80} more")
        return "\n".join(lines)

    def by_ref(self, ref):
        return next((v for v in self.data["views"] if v.get("ref") == ref), None)

    def texts_inside(self, box):
        index = self.data["views"].index(box)
        found = []
        for view in self.data["views"][index:]:
            if view is not box and view["depth"] <= box["depth"]:
                break
            if view.get("text") is not None and not view["hidden"]:
                found.append(view["text"])
        return found


# MARK: Running


class StandIn:
    """The flow's own stand-in of the service (Tools/service), on a port the
    system picks, from a data folder of its own: flows that run side by side
    share no service, and each starts from the sample data. Started as the
    flow starts, so that it is up by the time the app needs it."""

    SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..",
                          "Tools", "service", "stand-in.js")

    def __init__(self, folder, crm_seed=None):
        self.folder = folder
        self.crm_seed = crm_seed
        self.port = 0
        self.process = None
        self.service = None
        self.started = None

    def start(self):
        node = shutil.which("node") or shutil.which("nodejs")
        os.makedirs(self.folder, mode=0o700, exist_ok=True)
        with open(os.path.join(self.folder, "stand-in.log"), "a") as log:
            self.process = subprocess.Popen(
                [node, self.SCRIPT, "run", "--port", str(self.port), "--data-dir", self.folder]
                + (["--crm-seed", self.crm_seed] if self.crm_seed else [])
                + (["--today", time.strftime("%Y-%m-%d", time.localtime(flow_now()))]
                   if CLOCK_SHIFT else []),
                stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT)
        self.service = None
        self.started = time.monotonic()

    def ready(self):
        """Waits until it listens (its state file names it); its address and
        CA file."""
        if self.service:
            return self.service
        state_file = os.path.join(self.folder, "stand-in.json")
        while True:
            try:
                with open(state_file, encoding="utf-8") as file:
                    state = json.load(file)
            except (FileNotFoundError, ValueError):
                state = {}
            if state.get("pid") == self.process.pid:
                break
            if self.process.poll() is not None:
                with open(os.path.join(self.folder, "stand-in.log"), errors="replace") as log:
                    told = log.read().splitlines()[-10:]
                raise Failure(f"the stand-in ended ({self.process.returncode}) before it listened; "
                              "it told:\n  " + "\n  ".join(told))
            if time.monotonic() > self.started + WAIT_SECONDS:
                raise Failure(f"the stand-in did not listen within {WAIT_SECONDS:.0f} s")
            time.sleep(POLL)
        host = state["url"].replace("https://", "")
        self.port = int(host.rsplit(":", 1)[1])
        self.service = {"HOST": host, "CA": state["caFile"]}
        return self.service

    def stop(self):
        if not self.process or self.process.poll() is not None:
            return
        # It closes its connections and ends on SIGTERM.
        self.process.terminate()
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()

    def restart(self):
        self.ready()
        self.stop()
        self.start()


class Flow:
    def __init__(self, arguments):
        self.flow_path = arguments["flow"]
        self.app = arguments["app"]
        self.samples = arguments.get("samples") or self.app
        self.out = arguments["out"]
        self.scale = 1
        self.prefix = ""
        self.xvfb = None
        self.process = None
        self.window = None
        self.inspect = os.path.join(self.out, "screen")
        self.clock_pipe = os.path.join(self.out, "clock")
        self.log_path = os.path.join(self.out, "app.log")
        self.log_mark = 0
        self.layout_checked = 0
        self.runs = 0
        # After each input the pointer rests at the next of MARKS in the
        # status area: a description telling the mark just set was drawn
        # after the app took the input.
        self.mark = None
        self.marks_set = 0
        # The last description read: its text and what it says; and the
        # descriptions of this run of the app read before, newest last, in
        # which `gone` and `absent` look for their view having been there.
        self.last_screen = None
        self.history = collections.deque(maxlen=HISTORY)
        # The last description read as the last input was given (`moved`
        # measures from it).
        self.before_input = None
        self.service = None
        self.app_command = None
        self.failure = None
        self.display = None
        self.stand_in_process = StandIn(os.path.join(self.out, "stand-in"),
                                        arguments.get("crm-seed"))
        # What `memory` and `page-through` measured, written to memory.json.
        self.measured = {"memory": {}, "pages": {}}
        self.started = time.monotonic()

    # Processes

    def run(self, *command, input_text=None, check=True):
        result = subprocess.run(command, input=input_text, capture_output=True, text=True)
        if check and result.returncode != 0:
            raise Failure(f"{' '.join(command[:3])} failed: {result.stderr.strip()}")
        return result.stdout

    def xdotool(self, *words, input_text=None):
        return self.run("xdotool", *[str(w) for w in words], input_text=input_text)

    def start_xvfb(self, width, height):
        # Xvfb picks a free display itself; one started beside others now
        # and then tells a display it then loses, so a display that cannot
        # be opened is tried afresh, a few times.
        for attempt in range(3):
            read_end, write_end = os.pipe()
            self.xvfb = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24",
                 "-nolisten", "tcp"], pass_fds=(write_end,),
                stderr=open(os.path.join(self.out, f"xvfb-{attempt}.log" if attempt else "xvfb.log"),
                            "w"))
            os.close(write_end)
            with os.fdopen(read_end) as numbers:
                display = numbers.readline().strip()
            try:
                if not display:
                    raise Failure("Xvfb told no display")
                os.environ["DISPLAY"] = ":" + display
                os.environ.pop("WAYLAND_DISPLAY", None)
                # A layout with every character typed on a key of its own ("@"
                # and "." of an e-mail address included): xdotool types a
                # character missing from the layout by remapping a spare key
                # for a moment, which a busy machine can undo before the app
                # reads the key. Set before the driver's own connection, which
                # keeps the layout it found.
                self.run("setxkbmap", "fr")
                self.display = Display()
                return
            except Failure:
                if attempt == 2:
                    raise
            self.xvfb.kill()
            self.xvfb.wait()

    def start(self, arguments):
        os.makedirs(self.inspect, exist_ok=True)
        if self.xvfb and self.xvfb.poll() is None:
            # Run again: the last description is not the new run's.
            if os.path.exists(os.path.join(self.inspect, "screen.json")):
                os.remove(os.path.join(self.inspect, "screen.json"))
            self.mark = None
            self.before_input = None
        else:
            self.start_xvfb(420 * self.scale, 860 * self.scale)
        if self.process:
            # Run again: the last run's output is kept beside.
            self.runs += 1
            os.replace(self.log_path, f"{self.log_path[:-4]}-{self.runs}.log")
        self.log_mark = self.layout_checked = 0
        self.history.clear()
        log = open(self.log_path, "w")
        self.process = subprocess.Popen(
            arguments + ["--scale", str(self.scale), "--inspect", self.inspect],
            stdout=log, stderr=subprocess.STDOUT)
        # Looked for once the app has described its first frame (xdotool's own
        # --sync looks every half second).
        deadline = time.monotonic() + WAIT_SECONDS
        description = os.path.join(self.inspect, "screen.json")
        while True:
            found = os.path.exists(description) and subprocess.run(
                ["xdotool", "search", "--name", "^Vellomar$"], capture_output=True,
                text=True).stdout.split()
            if found:
                break
            if self.process.poll() is not None:
                raise Failure(f"the app ended ({self.process.returncode}) before showing its window")
            if time.monotonic() > deadline:
                windows = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True,
                                         text=True).stdout
                with open(os.path.join(self.out, "windows.txt"), "w") as file:
                    file.write(windows)
                raise Failure(f"no window named Vellomar within {WAIT_SECONDS:.0f} s; the "
                              f"display's windows are in windows.txt, {self.stacks()}")
            time.sleep(POLL)
        self.window = found[0]
        geometry = self.xdotool("getwindowgeometry", self.window)
        size = f"{390 * self.scale}x{844 * self.scale}"
        if f"Geometry: {size}" not in geometry:
            raise Failure(f"the window is not a phone's screen of 390x844 points: {geometry}")
        self.xdotool("windowmove", "--sync", self.window, 0, 0)
        self.xdotool("windowfocus", "--sync", self.window)

    def start_sample(self, words):
        options = dict(word.split("=", 1) for word in words[2:])
        self.scale = int(options.get("scale", "1"))
        self.prefix = options.get("prefix", words[1]) + ": "
        self.start([self.samples, "--sample", words[1]])

    def start_app(self, again=False):
        if again:
            if not self.service or (self.process and self.process.poll() is None):
                raise Failure("`app again` follows `app` and `close`")
            self.start(self.app_arguments())
            return
        for name in ("USER", "PASSWORD"):
            if not os.environ.get(f"VELLOMAR_SERVICE_{name}"):
                raise Failure(f"VELLOMAR_SERVICE_{name} is not set: run this test through CTest, "
                              "which names the stand-in's sample account")
        # A throwaway keyring, created and unlocked without asking anyone, and
        # serving before the app asks for it.
        start_keyring = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..",
                                     "scripts", "start-keyring.sh")
        subprocess.run(["bash", start_keyring, os.urandom(18).hex()], stdout=subprocess.DEVNULL,
                       check=True)
        # The flow's own stand-in, started with the flow, from its sample data.
        self.service = self.stand_in_process.ready()
        os.environ["VELLOMAR_SERVICE_HOST"] = self.service["HOST"]
        os.environ["VELLOMAR_SERVICE_CA"] = self.service["CA"]
        self.scale = 2
        host = self.service["HOST"]
        self.app_command = [self.app, "--api-host", host, "--ca-file", self.service["CA"],
                            "--web-application-url", f"https://{host}/"]
        self.start(self.app_arguments())

    def app_arguments(self):
        """The app's command, its clock started at the flow's (`clock`), to
        be moved through the pipe `clock_pipe`."""
        if not CLOCK_SHIFT:
            return self.app_command
        return self.app_command + ["--now", f"{flow_now():.3f}", "--clock-control", self.clock_pipe]

    def move_clock(self, words):
        """Moves the flow's clock and the app's ahead to the next time of the
        day the step names, once the app has told it took the move."""
        global CLOCK_SHIFT
        if not CLOCK_SHIFT or not self.process or self.process.poll() is not None:
            raise Failure("a clock moves ahead in a running app whose clock `clock` started")
        moment = next_time_of_day(words)
        line = f"{moment:.3f}"
        told = len(self.log_lines())
        # The app makes the pipe as it starts and reads it from then on: a
        # writer finds no reader only before that.
        deadline = time.monotonic() + WAIT_SECONDS
        while True:
            try:
                pipe = os.open(self.clock_pipe, os.O_WRONLY | os.O_NONBLOCK)
                break
            except OSError as error:
                if error.errno not in (errno.ENOENT, errno.ENXIO):
                    raise
                if self.process.poll() is not None or time.monotonic() > deadline:
                    raise Failure(f"the app does not read its clock's pipe {self.clock_pipe}")
                time.sleep(POLL)
        try:
            os.write(pipe, (line + "\n").encode())
        finally:
            os.close(pipe)
        CLOCK_SHIFT = moment - time.time()
        self.wait_told(lambda told_line: told_line == f"the clock moved to {line}", told,
                       f"its clock moved to {line}")

    def restart_stand_in(self):
        """The stand-in started again on its port from its data folder (the
        sessions it issued outlive the restart)."""
        self.stand_in_process.restart()
        self.service = self.stand_in_process.ready()

    def stand_in(self, method, path, body=None):
        context = ssl.create_default_context(cafile=self.service["CA"])
        request = urllib.request.Request(f"https://{self.service['HOST']}{path}", data=body,
                                         method=method,
                                         headers={"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(request, context=context, timeout=10) as answer:
                return answer.read()
        except OSError as error:
            raise Failure(f"the stand-in does not answer {method} {path}: {error}")

    def stacks(self):
        """Where the app's threads are (for a failure: the app stuck)."""
        if not shutil.which("gdb") or not self.process or self.process.poll() is not None:
            return "the app's threads not read (no gdb)"
        path = os.path.join(self.out, "stacks.txt")
        with open(path, "w") as file:
            subprocess.run(["gdb", "-p", str(self.process.pid), "-batch", "-ex",
                            "thread apply all bt"], stdout=file, stderr=subprocess.STDOUT,
                           timeout=120)
        return f"the app's threads are in {path}"

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        if self.display:
            self.display.close()
        if self.xvfb and self.xvfb.poll() is None:
            self.xvfb.terminate()
            self.xvfb.wait()
        self.stand_in_process.stop()

    # Reading the screen

    def screen(self):
        """The last description the app wrote, parsed again only when its
        text changed (a step polls it many times a second)."""
        try:
            with open(os.path.join(self.inspect, "screen.json"), "rb") as file:
                text = file.read()
        except FileNotFoundError:
            return None
        if self.last_screen and self.last_screen[0] == text:
            return self.last_screen[1]
        try:
            screen = Screen(json.loads(text.decode("utf-8")))
        except ValueError as error:
            raise Failure(f"the screen's description is not JSON: {error}")
        self.last_screen = (text, screen)
        self.history.append(screen)
        return screen

    def seen(self, selector):
        """Whether a view matched the selector in a description of this run
        of the app read so far."""
        return any(selector.find(screen) for screen in reversed(self.history))

    def wait_seen(self, selector, verb):
        """Until a view has matched the selector in some description, at
        rest or not (it may show only for a moment)."""
        deadline = time.monotonic() + WAIT_SECONDS
        while not self.seen(selector):
            if self.process and self.process.poll() is not None:
                raise Failure(f"the app ended ({self.process.returncode}) before {selector} showed")
            if time.monotonic() > deadline:
                screen = self.screen()
                raise Failure(
                    f"{selector} was never on the screen, so its going tells nothing (write "
                    f"`{verb} never ...` where it must not show at all)\n" +
                    (screen.summary(selector) if screen else "  the app described no screen"))
            self.screen()
            time.sleep(POLL)

    def fresh(self, screen):
        """Whether the screen was drawn after the app took the last input."""
        return self.mark is None or screen.data.get("pointer") == list(self.mark)

    def wait_for(self, what, test, selector=None, seconds=WAIT_SECONDS):
        """Polls until test(screen) answers something; returns it."""
        begun = time.monotonic()
        deadline = begun + seconds
        screen = None
        while True:
            if self.process and self.process.poll() is not None:
                raise Failure(f"the app ended ({self.process.returncode}) while waiting for {what}")
            screen = self.screen() or screen
            # An animation that goes on and on (a spinner, say) is waited out
            # for a few seconds only.
            at_rest = screen and (not screen.animating or time.monotonic() > begun + 3)
            if at_rest and self.fresh(screen):
                answer = test(screen)
                if answer:
                    return answer
            if time.monotonic() > deadline:
                summary = screen.summary(selector) if screen else "  the app described no screen"
                if screen and not self.fresh(screen):
                    summary = ("  the app has drawn no frame since the last input (the pointer "
                               f"is not at {list(self.mark)})\n" + summary)
                raise Failure(f"timed out after {seconds:.0f} s waiting for {what}\n{summary}")
            time.sleep(POLL)

    def resting(self, selector, with_screen=False):
        """The view the selector names, once it stays where it is: found at
        the same place in descriptions drawn after the last input and read
        at least 0.3 s apart, no animation running; or read a poll apart
        when the later one tells the app was quiet (nothing under way that
        could move it)."""
        last = {}

        def settled(screen):
            view = selector.find(screen)
            if not view:
                last.clear()
                return None
            key = tuple(view["visible"])
            now = time.monotonic()
            if last.get("key") != key:
                last.update(key=key, since=now)
                return None
            still = now - last["since"]
            return (view, screen) if still >= 0.3 or (screen.quiet and still > 0) else None

        view, screen = self.wait_for(str(selector), settled, selector)
        return (view, screen) if with_screen else view

    def tap(self, selector, where):
        """Clicks the view; a click at its middle must reach it: the app's
        touch went to the view or one inside it, or to a view that lay under
        the click when the view was found there (the button holding a label,
        say). A touch that went elsewhere found the screen changed between
        the description and the click."""
        view, before = self.resting(selector, with_screen=True)
        point = self.place(view, where)
        self.click(*point)
        if where:
            return
        # A frame drawn after the input is not always one that took the
        # press: wait for the touch itself.
        touches = before.data["touch"]["count"]
        try:
            after = self.wait_for("the app to take the tap",
                                  lambda s: s if s.data["touch"]["count"] > touches else None)
        except Failure as failure:
            raise Failure(f"the click at {list(middle(view))} meant for {describe(view)} "
                          f"reached no view\n{failure}") from None
        touch = after.data["touch"]
        chain = touch["views"]
        if view["ref"] in chain:
            return
        # The view it went to, or the nearest holding it that was described
        # (one of no size is not).
        hit = next((before.by_ref(ref) for ref in chain if before.by_ref(ref)), None)
        if hit and inside(point, {"visible": hit["frame"]}):
            return
        hit = hit or next((after.by_ref(ref) for ref in chain if after.by_ref(ref)), None)
        went = describe(hit) if hit else "a view no longer on screen"
        raise Failure(f"the click at {touch['pixel']} meant for {describe(view)} went to {went}\n"
                      f"{after.summary(selector)}")

    def place(self, view, where):
        """The view's middle, moved by dx and dy or put at x or y (points)."""
        x, y = middle(view)
        x = round(float(where["x"]) * self.scale) if "x" in where else x
        y = round(float(where["y"]) * self.scale) if "y" in where else y
        return (x + round(float(where.get("dx", 0)) * self.scale),
                y + round(float(where.get("dy", 0)) * self.scale))

    def act(self, *words, input_text=None):
        """Input through xdotool; what the app tells from then on counts as
        told since the last input. Then the pointer moves to the next mark."""
        self.log_mark = len(self.log_lines())
        self.before_input = self.screen()
        self.xdotool(*words, input_text=input_text)
        self.rest_pointer()

    def pointer_input(self, actions):
        """Pointer input of the driver's own (moves to points, buttons
        pressed and let go, pauses), then the pointer rests at the next mark."""
        self.log_mark = len(self.log_lines())
        self.before_input = self.screen()
        for action in actions:
            if action[0] == "move":
                self.display.move(action[1], action[2])
            elif action[0] == "pause":
                time.sleep(action[1])
            else:
                self.display.button(action[1], action[0] == "down")
        self.rest_pointer()

    def rest_pointer(self):
        self.mark = MARKS[self.marks_set % len(MARKS)]
        self.marks_set += 1
        self.display.move(*self.mark)

    # Input

    def click(self, x, y):
        self.pointer_input([("move", x, y), ("down", 1), ("up", 1)])

    def drag(self, x0, y0, dx, dy, seconds=0.2):
        # Spread over a fifth of a second, as a hand moves: on a busy machine
        # the app would otherwise read the whole drag in one frame.
        actions = [("move", x0, y0), ("down", 1)]
        for step in range(1, 9):
            actions += [("pause", seconds / 8), ("move", x0 + dx * step // 8, y0 + dy * step // 8)]
        self.pointer_input(actions + [("up", 1)])

    def wheel(self, x, y, button, notches):
        self.pointer_input([("move", x, y)] + [(kind, button) for _ in range(notches)
                                                for kind in ("down", "up")])

    def capture(self):
        """The window's pixels as the display shows them (RGB)."""
        width, height = 390 * self.scale, 844 * self.scale
        return width, height, self.display.pixels(width, height)

    def shot(self, name):
        path = os.path.join(self.out, name + ".png")
        write_png(path, *self.capture())
        return path

    def seek(self, direction, selector):
        """Turns the wheel over the window's middle, three notches at a time,
        until a view matches."""
        button = 4 if direction == "up" else 5
        deadline = time.monotonic() + WAIT_SECONDS
        while True:
            screen = self.wait_for("the screen at rest", lambda s: s)
            if selector.find(screen):
                return self.resting(selector)
            if time.monotonic() > deadline:
                raise Failure(f"scrolled {direction} without finding {selector}\n"
                              f"{screen.summary(selector)}")
            self.wheel(195 * self.scale, 500 * self.scale, button, 3)

    def moved(self, direction, points, selector):
        """Once the scroll view rests again after the last input (any glide
        over, so that a glide never carries the next input's check), it
        must have moved `points` that way since the description before the
        input."""
        before = self.before_input
        if before is None:
            raise Failure("no input was given, so nothing can have moved")
        last = {}

        def settled(screen):
            view = selector.find(screen)
            if view is None or "offset" not in view:
                last.clear()
                return None
            key = (view["ref"], tuple(view["offset"]))
            now = time.monotonic()
            if last.get("key") != key:
                last.update(key=key, since=now)
                return None
            still = now - last["since"]
            return view if still >= 0.3 or (screen.quiet and still > 0) else None

        view = self.wait_for(f"a scroll view {selector} at rest", settled, selector)
        old = before.by_ref(view["ref"])
        if old is None or "offset" not in old:
            raise Failure(f"{describe(view)} was not on the screen before the last input\n"
                          f"{before.summary(selector)}")
        gone = (view["offset"][1] - old["offset"][1]) / self.scale
        if direction == "up":
            gone = -gone
        if gone < points:
            raise Failure(f"{describe(view)} moved {gone:.0f} points {direction} from offset "
                          f"{old['offset'][1] / self.scale:.0f} under the last input, not "
                          f"{points:.0f}\n{self.screen().summary(selector)}")

    # The app's output

    def log_lines(self):
        try:
            with open(self.log_path, encoding="utf-8", errors="replace") as log:
                return log.read().splitlines()
        except FileNotFoundError:
            return []

    def wait_told(self, pattern, since, what):
        deadline = time.monotonic() + WAIT_SECONDS
        while True:
            lines = self.log_lines()[since:]
            if any(pattern(line) for line in lines):
                return
            if self.process.poll() is not None:
                raise Failure(f"the app ended ({self.process.returncode}) before telling {what}")
            if time.monotonic() > deadline:
                told = [l for l in self.log_lines() if l.startswith(self.prefix)][-15:]
                raise Failure(f"timed out waiting for the app to tell {what}; it told last:\n  " +
                              "\n  ".join(told))
            time.sleep(POLL)

    LAYOUT_WARNING = "Unable to simultaneously satisfy constraints"

    def check_layout(self):
        """A constraint the layout had to break is a fault of the screen."""
        lines = self.log_lines()
        broken = [line for line in lines[self.layout_checked:] if self.LAYOUT_WARNING in line]
        self.layout_checked = len(lines)
        if broken:
            raise Failure("the app broke a constraint:\n  " + "\n  ".join(broken))

    # The stand-in's journal and the settings file

    JOURNAL_RELATIONS = ("while", "then")

    @staticmethod
    def journal_request(request, words, kind_only=False):
        """Whether a request of the journal is of the kind the words name
        (op, path, grant) and, unless kind_only, its variables hold their
        texts (has)."""
        wanted = dict(word.split("=", 1) for word in words if not word.startswith("has="))
        if "op" in wanted and request.get("operationName") != wanted["op"]:
            return False
        if "path" in wanted and request.get("path") != wanted["path"]:
            return False
        if "grant" in wanted and (request.get("form") or {}).get("grant_type") != wanted["grant"]:
            return False
        if kind_only:
            return True
        sent = json.dumps(request.get("variables"), separators=(",", ":"), ensure_ascii=False)
        return all(word[4:] in sent for word in words if word.startswith("has="))

    def journal_holds(self, words):
        """Whether the journal holds the request a `journal` step asks for;
        as a second value, the request that does (and how it stands to the
        second), or why not, when a request of the first kind was answered
        but the relation to the second does not hold."""
        relations = [word for word in words if word in self.JOURNAL_RELATIONS]
        if len(relations) > 1:
            raise Failure("one relation (while, then) a step, not " + " and ".join(relations))
        first, other = words, []
        if relations:
            at = words.index(relations[0])
            first, other = words[:at], words[at + 1:]
            if not any(word.startswith(("op=", "path=")) for word in other):
                raise Failure(f"{relations[0]} names a request by op= or path=")
        journal = json.loads(self.stand_in("GET", "/__stand-in/requests"))
        why = None
        for index, request in enumerate(journal):
            if request.get("status") != 200 or not self.journal_request(request, first):
                continue
            # Requests are named by their number in the stand-in's journal.
            came = f"{request.get('operationName') or request.get('path')} #{request['number']}"
            if not relations:
                return True, came
            kind = " ".join(other)
            if relations[0] == "while":
                before = [r for r in journal[:index] if self.journal_request(r, other)]
                on_its_way = [r for r in before
                              if r.get("status") is None or r.get("endedAfter") is None
                              or r["endedAfter"] >= request["number"]]
                if on_its_way:
                    return True, f"{came} came while #{on_its_way[0]['number']} was on its way"
                why = (f"{came} came with no {kind} on its way: " +
                       (", ".join(f"#{r['number']}" for r in before) +
                        " had been answered before it came" if before
                        else "none had come before it"))
            else:
                following = next((r for r in journal[index + 1:]
                                  if self.journal_request(r, other, kind_only=True)), None)
                if following:
                    sent = json.dumps(following.get("variables"), separators=(",", ":"),
                                      ensure_ascii=False)
                    why = f"the next of its kind after {came}, #{following['number']}, asked {sent}"
                    if self.journal_request(following, other):
                        return True, why
                else:
                    why = f"none of its kind has come after {came}"
        return False, why

    def wait_for_journal(self, words):
        deadline = time.monotonic() + WAIT_SECONDS
        while True:
            held, why = self.journal_holds(words)
            if held:
                return
            if time.monotonic() > deadline:
                raise Failure("timed out waiting for the stand-in's journal to hold " +
                              " ".join(words) + (f"; {why}" if why else ""))
            time.sleep(0.1)

    def check_not_journal(self, words):
        """A `not-journal` step: the journal holds no such request now."""
        held, which = self.journal_holds(words)
        if held:
            raise Failure("the stand-in's journal holds " + " ".join(words) + f": {which}")

    def page_through(self, operation, rows, page):
        """Scrolls down until the app has asked for `rows` rows of the
        operation, ten notches at a time, reading the journal between turns
        (and emptying it, as it holds only the last 500 requests: the avatars
        of a thousand rows are more)."""
        seen = self.measured["pages"].setdefault(operation, {"requests": 0, "largest": 0,
                                                             "reached": 0})
        progress = time.monotonic()
        while True:
            journal = json.loads(self.stand_in("GET", "/__stand-in/requests"))
            self.stand_in("DELETE", "/__stand-in/requests")
            for request in journal:
                if request.get("operationName") != operation:
                    continue
                variables = request.get("variables") or {}
                limit, offset = variables.get("limit", 0), variables.get("offset", 0)
                seen["requests"] += 1
                seen["largest"] = max(seen["largest"], limit)
                if limit > page:
                    raise Failure(f"a request of {operation} asked for {limit} rows, more than "
                                  f"a page of {page}: {json.dumps(variables)}")
                if request.get("status") != 200:
                    raise Failure(f"a request of {operation} was answered {request.get('status')}")
                if offset + limit > seen["reached"]:
                    seen["reached"] = offset + limit
                    progress = time.monotonic()
            if seen["reached"] >= rows:
                return
            if time.monotonic() > progress + WAIT_SECONDS:
                screen = self.wait_for("the screen at rest", lambda s: s)
                raise Failure(f"the list stopped paging: {operation} asked for {seen['reached']} "
                              f"rows, not {rows}\n{screen.summary()}")
            self.wheel(195 * self.scale, 500 * self.scale, 5, 10)
            self.wait_for("the screen at rest", lambda s: s)

    def sample_memory(self, name):
        fields = {}
        with open(f"/proc/{self.process.pid}/smaps_rollup", encoding="ascii") as rollup:
            for line in rollup:
                parts = line.split()
                if len(parts) == 3 and parts[2] == "kB":
                    fields[parts[0].rstrip(":")] = int(parts[1])
        sample = {"private_kb": fields["Private_Clean"] + fields["Private_Dirty"],
                  "anonymous_kb": fields["Anonymous"], "rss_kb": fields["Rss"]}
        heap = self.heap_in_use()
        if heap is not None:
            sample["heap_kb"] = heap // 1024
        self.measured["memory"][name] = sample
        print(f"        memory {name}: private {sample['private_kb'] / 1024:.1f} MB, "
              f"anonymous {sample['anonymous_kb'] / 1024:.1f} MB"
              + (f", heap in use {heap / 2**20:.1f} MB" if heap is not None else ""), flush=True)
        with open(os.path.join(self.out, "memory.json"), "w", encoding="utf-8") as file:
            json.dump(self.measured, file, indent=1)

    def heap_in_use(self):
        """The bytes the app's allocator has handed out and not had back, as
        glibc's malloc_stats() tells them on the app's standard error (the
        app's output here), called for a moment through gdb; none without
        gdb."""
        if not shutil.which("gdb"):
            return None
        told = len(self.log_lines())
        subprocess.run(["gdb", "-p", str(self.process.pid), "-batch", "-nx", "-ex",
                        "call (void) malloc_stats()"], stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=120)
        lines = self.log_lines()[told:]
        for index, line in enumerate(lines):
            if line.startswith("Total (incl. mmap):"):
                for following in lines[index + 1:index + 3]:
                    found = re.match(r"in use bytes\s*=\s*(\d+)", following.strip())
                    if found:
                        return int(found.group(1))
        raise Failure("malloc_stats() told no heap in use on the app's output:\n  "
                      + "\n  ".join(lines[-12:]))

    def stored_setting(self, name):
        for folder, _, files in os.walk(os.environ.get("XDG_DATA_HOME", "/nonexistent")):
            if "VellomarMobile.json" in files:
                with open(os.path.join(folder, "VellomarMobile.json"), encoding="utf-8") as file:
                    value = json.load(file).get(name)
                return json.dumps(value) if not isinstance(value, str) else value
        return None

    def poll(self, what, test):
        deadline = time.monotonic() + WAIT_SECONDS
        while not test():
            if time.monotonic() > deadline:
                raise Failure(f"timed out waiting for {what}")
            time.sleep(0.1)

    # Reading pixels

    def ocr(self, patterns):
        path = self.shot("ocr")
        read = os.path.join(self.out, "ocr")

        light = os.path.join(self.out, "ocr-light")

        def reads():
            self.shot("ocr")
            # Read once as it is, for dark text on a light ground, and once
            # with light text (on buttons) turned dark on white.
            self.run("convert", path, "-colorspace", "gray", "-threshold", "70%", "-fill", "black",
                     "-draw", "color 0,0 floodfill", "-negate", light + ".png")
            environment = dict(os.environ, OMP_THREAD_LIMIT="1")
            subprocess.run(["tesseract", path, read], capture_output=True, env=environment)
            subprocess.run(["tesseract", light + ".png", light, "--psm", "11"], capture_output=True,
                           env=environment)
            words = ""
            for name in (read, light):
                with open(name + ".txt", encoding="utf-8") as text:
                    words += " " + " ".join(text.read().split())
            return all(re.search(p, words) for p in patterns)

        self.poll("the display to show " + ", ".join(patterns), reads)

    def pixel(self, words):
        where, rest = placing(words[1:-1])
        x, y = self.place(self.resting(Selector(rest)), where)

        def colour():
            width, _, rgb = self.capture()
            at = (y * width + x) * 3
            return "srgb({},{},{})".format(*rgb[at:at + 3]) == words[-1]

        self.poll(f"the colour {words[-1]} at {x} {y}", colour)

    # Steps

    def step(self, words):
        set_days()
        words = [re.sub(r"\$\{([A-Z_]+)\}", lambda m: os.environ.get(m.group(1), ""), w) for w in words]
        verb, rest = words[0], words[1:]
        if verb == "sample":
            self.start_sample(words)
        elif verb == "clock":
            if self.process:
                self.move_clock(words)
            # else started with the flow (start_clock)
        elif verb == "app":
            self.start_app(again=rest == ["again"])
        elif verb == "home-file":
            write_home_file(rest[0], int(rest[1]), rest[2:] == ["pdf"])
        elif verb == "restart-stand-in":
            self.restart_stand_in()
        elif verb == "stand-in":
            body = rest[2].encode() if len(rest) > 2 else None
            self.stand_in(rest[0], "/__stand-in/" + rest[1].lstrip("/"), body)
        elif verb == "wait":
            self.resting(Selector(rest))
        elif verb in ("gone", "absent"):
            never = rest[:1] == ["never"]
            selector = Selector(rest[1:] if never else rest)
            if verb == "absent":
                screen = self.wait_for("the screen at rest", lambda s: s)
                if selector.find(screen):
                    raise Failure(f"{selector} is on the screen\n{screen.summary(selector)}")
                if not never and not self.seen(selector):
                    raise Failure(f"{selector} was never on the screen, so its absence tells "
                                  "nothing (write `absent never ...` where it must not show "
                                  f"at all)\n{screen.summary(selector)}")
            else:
                if not never:
                    self.wait_seen(selector, verb)
                self.wait_for(f"{selector} to go", lambda s: not selector.find(s), selector)
        elif verb == "tap":
            where, rest = placing(rest)
            self.tap(Selector(rest), where)
        elif verb == "click":
            self.click(round(float(rest[0]) * self.scale), round(float(rest[1]) * self.scale))
        elif verb == "drag":
            where, rest = placing(rest)
            x, y = self.place(self.resting(Selector(rest[:-2])), where)
            self.drag(x, y, round(float(rest[-2]) * self.scale), round(float(rest[-1]) * self.scale),
                      float(where.get("seconds", 0.2)))
        elif verb == "drag-at":
            x, y, dx, dy = (round(float(word) * self.scale) for word in rest)
            self.drag(x, y, dx, dy)
        elif verb == "wheel":
            if len(rest) > 2:
                x, y = middle(self.resting(Selector(rest[2:])))
            else:
                x, y = 195 * self.scale, 500 * self.scale
            self.wheel(x, y, 4 if rest[0] == "up" else 5, int(rest[1]))
        elif verb == "seek":
            self.seek(rest[0], Selector(rest[1:]))
        elif verb == "moved":
            if rest[0] not in ("up", "down"):
                raise Failure(f"moved up or down, not {rest[0]!r}")
            self.moved(rest[0], float(rest[1]), Selector(rest[2:]))
        elif verb in ("type", "type-env"):
            text = rest[0] if verb == "type" else os.environ[rest[0]]
            self.display.put_on_keys(text)
            # Through a pipe: a password never shows on a command line.
            self.act("type", "--delay", "20", "--file", "-", input_text=text)
        elif verb == "key":
            self.act("key", "--delay", "20", *rest)
        elif verb in ("told", "told~", "told+", "told+~"):
            since = self.log_mark if "+" in verb else 0
            if verb.endswith("~"):
                pattern = re.compile("^" + re.escape(self.prefix) + rest[0])
                self.wait_told(lambda line: pattern.search(line), since, f"~{rest[0]}")
            else:
                self.wait_told(lambda line: line == self.prefix + rest[0], since, repr(rest[0]))
        elif verb in ("not-told~", "not-told+~"):
            pattern = re.compile(rest[0])
            since = self.log_mark if "+" in verb else 0
            told = [line for line in self.log_lines()[since:] if pattern.search(line)]
            if told:
                raise Failure(f"the app told {told[0]!r}")
        elif verb == "journal":
            self.wait_for_journal(rest)
        elif verb == "not-journal":
            self.check_not_journal(rest)
        elif verb == "journal-clear":
            self.stand_in("DELETE", "/__stand-in/requests")
        elif verb == "page-through":
            options = dict(word.split("=", 1) for word in rest[2:])
            self.page_through(rest[0], int(rest[1]), int(options["page"]))
        elif verb == "memory":
            self.wait_for("the screen at rest", lambda s: s)
            self.sample_memory(rest[0])
        elif verb == "handler":
            install_handler(rest)
        elif verb == "handed":
            try:
                self.poll(f"the handler to be handed {rest[0]}", lambda: rest[0] in handed_urls())
            except Failure as failure:
                raise Failure(f"{failure}; it was handed {handed_urls()}") from None
        elif verb == "setting":
            self.poll(f"the setting {rest[0]} stored as {rest[1]}",
                      lambda: self.stored_setting(rest[0]) == rest[1])
        elif verb == "ocr":
            self.ocr(rest)
        elif verb == "pixel":
            self.pixel(words)
        elif verb == "unfocus":
            root = self.xdotool("search", "--maxdepth", "0", "--name", "").split()[0]
            self.xdotool("windowfocus", "--sync", root)
        elif verb == "focus":
            self.xdotool("windowfocus", self.window)
        elif verb == "freeze":
            self.process.send_signal(signal.SIGSTOP)
        elif verb == "thaw":
            self.process.send_signal(signal.SIGCONT)
        elif verb == "shot":
            self.wait_for("the screen at rest", lambda s: s)
            self.shot(rest[0])
        elif verb == "rest":
            self.wait_for("the app at rest", lambda s: s if s.quiet else None)
        elif verb == "close":
            self.process.send_signal(signal.SIGTERM)
            try:
                status = self.process.wait(timeout=WAIT_SECONDS)
            except subprocess.TimeoutExpired:
                raise Failure(f"the app did not end when asked; {self.stacks()}")
            if status != 0:
                raise Failure(f"the app ended with {status}")
            for line in rest:
                if self.prefix + line not in self.log_lines():
                    raise Failure(f"the app did not tell {line!r} as it ended")
        else:
            raise Failure(f"no step {verb!r}")

    def main(self, steps):
        done = 0
        try:
            start_clock(steps)
            if any(words[0] == "app" for _, words in steps):
                self.stand_in_process.start()
            for where, words in steps:
                shown = " ".join(shlex.quote(w) for w in words)
                if words[0] == "type-env":
                    shown = f"type-env {words[1]}"
                print(f"{time.monotonic() - self.started:6.1f}s  {where}  {shown}", flush=True)
                try:
                    self.step(words)
                    self.check_layout()
                except Failure as failure:
                    raise Failure(f"{where}: {shown}: {failure}")
                except (ValueError, IndexError, KeyError, OSError, subprocess.SubprocessError) as error:
                    raise Failure(f"{where}: {shown}: {type(error).__name__}: {error}")
                done += 1
            if self.process and self.process.poll() is None:
                self.wait_for("the screen at rest", lambda s: s)
            if self.xvfb:
                self.shot("end")
            return 0
        except Failure as failure:
            message = str(failure)
            # What is typed from the environment (a password) never shows.
            for _, words in steps:
                if words[0] == "type-env" and os.environ.get(words[1]):
                    message = message.replace(os.environ[words[1]], "${" + words[1] + "}")
            self.failure = message
            print(f"FAILED: {message}", flush=True)
            if self.xvfb and self.xvfb.poll() is None:
                try:
                    print(f"the display as it was: {self.shot('failed')}")
                except Failure:
                    pass
            if self.service and "CA" in self.service:
                # What the app had asked for, and when it was answered.
                try:
                    path = os.path.join(self.out, "journal.json")
                    with open(path, "wb") as file:
                        file.write(self.stand_in("GET", "/__stand-in/requests"))
                    print(f"the stand-in's journal: {path}")
                except (Failure, OSError):
                    pass
            print("--- the app's output (last lines):")
            print("\n".join(self.log_lines()[-40:]))
            return 1
        finally:
            self.stop()
            print(f"{done} of {len(steps)} steps in {time.monotonic() - self.started:.1f} s; "
                  f"screenshots in {self.out}")


def sized_pdf(size):
    """A one-page PDF of exactly `size` bytes: its page reads "Quarterly
    report"; an object nothing refers to takes up the rest."""
    page = b"BT /F1 36 Tf 72 700 Td (Quarterly report) Tj ET 0.16 0.42 0.85 rg 72 640 468 8 re f"

    def build(padding):
        objects = [b"<< /Type /Catalog /Pages 2 0 R >>",
                   b"<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                   b"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 4 0 R "
                   b"/Resources << /Font << /F1 5 0 R >> >> >>",
                   b"<< /Length %d >>\nstream\n%s\nendstream" % (len(page), page),
                   b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
                   b"<< /Length %d >>\nstream\n%s\nendstream" % (padding, b" " * padding)]
        body = b"%PDF-1.4\n"
        offsets = []
        for number, item in enumerate(objects, 1):
            offsets.append(len(body))
            body += b"%d 0 obj\n%s\nendobj\n" % (number, item)
        xref = len(body)
        body += b"xref\n0 %d\n0000000000 65535 f \n" % (len(objects) + 1)
        body += b"".join(b"%010d 00000 n \n" % offset for offset in offsets)
        body += b"trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (
            len(objects) + 1, xref)
        return body

    padding = max(0, size - len(build(0)))
    # The padding's length is written in the file too: settle on it.
    for _ in range(4):
        body = build(padding)
        if len(body) == size:
            return body
        padding += size - len(body)
    raise Failure(f"no PDF of {size} bytes")


def install_handler(schemes):
    """A desktop application that stands for the phone's dialler and mail
    app: the desktop's default for the schemes, it keeps the URLs it is
    handed, one a line."""
    data, config = os.environ["XDG_DATA_HOME"], os.environ["XDG_CONFIG_HOME"]
    program = os.path.join(data, "flow-handler")
    with open(program, "w", encoding="utf-8") as file:
        file.write('#!/bin/sh\nprintf "%s\\n" "$1" >> "$(dirname "$0")/handed.txt"\n')
    os.chmod(program, 0o755)
    applications = os.path.join(data, "applications")
    os.makedirs(applications, exist_ok=True)
    types = "".join(f"x-scheme-handler/{scheme};" for scheme in schemes)
    with open(os.path.join(applications, "flow-handler.desktop"), "w", encoding="utf-8") as file:
        file.write("[Desktop Entry]\nType=Application\nName=Flow handler\n"
                   f"Exec={program} %u\nMimeType={types}\nNoDisplay=true\n")
    with open(os.path.join(config, "mimeapps.list"), "a", encoding="utf-8") as file:
        file.write("[Default Applications]\n" + "".join(
            f"x-scheme-handler/{scheme}=flow-handler.desktop\n" for scheme in schemes))


def handed_urls():
    try:
        with open(os.path.join(os.environ["XDG_DATA_HOME"], "handed.txt"), encoding="utf-8") as file:
            return file.read().splitlines()
    except FileNotFoundError:
        return []


def write_home_file(path, size, pdf):
    target = os.path.join(os.environ["HOME"], path)
    os.makedirs(os.path.dirname(target), exist_ok=True)
    with open(target, "wb") as file:
        if pdf:
            file.write(sized_pdf(size))
        else:
            file.truncate(size)


def plant(out, entry):
    """A copy of the app's resources whose strings table has the entry
    (KEY=TEXT) changed; the app reads it through VELLOMAR_BUNDLE."""
    key, text = entry.split("=", 1)
    source = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..",
                          "VellomarMobile", "Resources")
    bundle = os.path.join(out, "planted-bundle")
    shutil.copytree(source, bundle)
    strings = os.path.join(bundle, "en.lproj", "Localizable.strings")
    with open(strings, encoding="utf-8") as file:
        table = file.read()
    line = re.compile(r'^"' + re.escape(key) + r'" = ".*";$', re.M)
    if not line.search(table):
        raise Failure(f"the strings table has no entry {key!r}")
    with open(strings, "w", encoding="utf-8") as file:
        file.write(line.sub(lambda _: f'"{key}" = {json.dumps(text, ensure_ascii=False)};', table))
    os.environ["VELLOMAR_BUNDLE"] = bundle


def fresh_session(out):
    """Runs the flow again on a private session bus with a fresh profile (no
    settings, an empty keyring, nothing of the user running the test)."""
    profile = tempfile.mkdtemp(prefix="vellomar-flow-")
    try:
        environment = dict(os.environ, VELLOMAR_FLOW_SESSION="1")
        for name, folder in (("HOME", "home"), ("XDG_DATA_HOME", "data"),
                             ("XDG_CONFIG_HOME", "config"), ("XDG_CACHE_HOME", "cache"),
                             ("XDG_RUNTIME_DIR", "run")):
            environment[name] = os.path.join(profile, folder)
            os.makedirs(environment[name], mode=0o700)
        with open(os.path.join(out, "dbus.log"), "w") as log:
            return subprocess.run(["dbus-run-session", "--", sys.executable] + sys.argv,
                                  env=environment, stderr=log).returncode
    finally:
        shutil.rmtree(profile, ignore_errors=True)


def main():
    arguments = {"flow": None}
    words = sys.argv[1:]
    while words:
        word = words.pop(0)
        if word in ("--app", "--out", "--samples", "--plant", "--fails-naming", "--crm-seed"):
            arguments[word[2:]] = words.pop(0)
        else:
            arguments["flow"] = word
    if not arguments["flow"] or "app" not in arguments or "out" not in arguments:
        print(__doc__)
        return 2
    try:
        steps = read_steps(arguments["flow"])
    except (Failure, OSError, ValueError) as failure:
        print(f"FAILED: cannot read the flow: {failure}")
        return 1
    verbs = {words[0] for _, words in steps}
    # Only `close` checks that the app ends cleanly (and, in a sanitizer
    # build, without a leak), so every flow ends with it.
    if verbs & {"app", "sample"} and steps[-1][1][0] != "close":
        print(f"FAILED: {steps[-1][0]}: the flow ends without `close`, which checks that the "
              "app ends cleanly")
        return 1
    tools = ["Xvfb", "xdotool", "setxkbmap"]
    if "ocr" in verbs:
        tools += ["tesseract", "convert"]
    if "app" in verbs:
        tools += ["dbus-run-session", "gnome-keyring-daemon", "node"]
    if "home-file" in verbs:
        tools.append("dbus-run-session")
    skip_unless(tools)
    out = arguments["out"]
    fresh = "app" in verbs or "home-file" in verbs or "handler" in verbs
    if fresh and not os.environ.get("VELLOMAR_FLOW_SESSION"):
        shutil.rmtree(out, ignore_errors=True)
        os.makedirs(out)
        return fresh_session(out)
    if not os.environ.get("VELLOMAR_FLOW_SESSION"):
        shutil.rmtree(out, ignore_errors=True)
        os.makedirs(out)
    # Sanitizer builds: the desktop libraries' own lifelong allocations are
    # not the app's leaks.
    suppressions = os.path.join(os.path.dirname(os.path.abspath(__file__)), "desktop-lsan.supp")
    previous = os.environ.get("LSAN_OPTIONS")
    os.environ["LSAN_OPTIONS"] = f"suppressions={suppressions}" + (f":{previous}" if previous else "")
    if "plant" in arguments:
        try:
            plant(out, arguments["plant"])
        except (Failure, OSError) as failure:
            print(f"FAILED: cannot plant the fault: {failure}")
            return 1
    flow = Flow(arguments)
    status = flow.main(steps)
    if "plant" not in arguments and "fails-naming" not in arguments:
        return status
    fault = f"the planted fault {arguments['plant']!r}" if "plant" in arguments else "its fault"
    if status == 0:
        print(f"FAILED: the flow passed despite {fault}")
        return 1
    if not re.search(arguments.get("fails-naming", "^$"), flow.failure or ""):
        print(f"FAILED: the flow failed, but not naming the view at fault "
              f"(/{arguments.get('fails-naming')}/)")
        return 1
    print(f"the flow failed at {fault}, naming the view")
    return 0


if __name__ == "__main__":
    sys.exit(main())
