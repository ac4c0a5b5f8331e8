#!/usr/bin/env python3
"""Draws the app's image assets (VellomarMobile/Resources/Images/*.png).

Run from the project root after changing a drawing:
    python3 Tools/artwork/make-images.py
Every shape is drawn in points at scale 1, sampled 4 x 4 times per pixel.
Icons that the screens tint (templates) are drawn in black on transparency;
only their shape counts.
"""

import math
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "VellomarMobile", "Resources", "Images")
SAMPLES = 4


class Canvas:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.pixels = [[(0.0, 0.0, 0.0, 0.0)] * width for _ in range(height)]

    def paint(self, color, inside):
        """Composites `color` (r, g, b in 0..1) over every pixel, weighted by the
        share of its samples for which inside(x, y) holds."""
        r, g, b = color
        step = 1.0 / SAMPLES
        for py in range(self.height):
            for px in range(self.width):
                hits = 0
                for sy in range(SAMPLES):
                    for sx in range(SAMPLES):
                        if inside(px + (sx + 0.5) * step, py + (sy + 0.5) * step):
                            hits += 1
                if not hits:
                    continue
                a = hits / (SAMPLES * SAMPLES)
                dr, dg, db, da = self.pixels[py][px]
                oa = a + da * (1 - a)
                mix = lambda s, d: (s * a + d * da * (1 - a)) / oa
                self.pixels[py][px] = (mix(r, dr), mix(g, dg), mix(b, db), oa)

    def save(self, name):
        rows = b""
        for row in self.pixels:
            rows += b"\0" + b"".join(
                bytes(round(max(0.0, min(1.0, c)) * 255) for c in pixel) for pixel in row)
        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))
        png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height,
                                                               8, 6, 0, 0, 0))
        png += chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
        with open(os.path.join(OUT, name + ".png"), "wb") as file:
            file.write(png)


# Shapes: each answers whether a point lies in it.

def segment_distance(x, y, a, b):
    (ax, ay), (bx, by) = a, b
    dx, dy = bx - ax, by - ay
    length = dx * dx + dy * dy
    t = 0 if length == 0 else max(0, min(1, ((x - ax) * dx + (y - ay) * dy) / length))
    return math.hypot(x - ax - t * dx, y - ay - t * dy)


def stroke(points, width, closed=False):
    segments = list(zip(points, points[1:] + (points[:1] if closed else [])))
    return lambda x, y: any(segment_distance(x, y, a, b) <= width / 2 for a, b in segments)


def polygon(points):
    def inside(x, y):
        crossings = False
        for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                crossings = not crossings
        return crossings
    return inside


def disc(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) <= r


def arc(cx, cy, r, width, start, end):
    """An arc stroke from angle `start` to `end` (degrees, clockwise from
    the right, y down), with round caps."""
    a0, a1 = math.radians(start), math.radians(end)
    caps = [(cx + r * math.cos(a), cy + r * math.sin(a)) for a in (a0, a1)]
    def inside(x, y):
        if any(math.hypot(x - px, y - py) <= width / 2 for px, py in caps):
            return True
        if abs(math.hypot(x - cx, y - cy) - r) > width / 2:
            return False
        angle = math.atan2(y - cy, x - cx)
        while angle < a0:
            angle += 2 * math.pi
        return angle <= a1
    return inside


def rounded_rect(x0, y0, x1, y1, r):
    def inside(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        cx = min(max(x, x0 + r), x1 - r)
        cy = min(max(y, y0 + r), y1 - r)
        return math.hypot(x - cx, y - cy) <= r
    return inside


def ring(shape_outer, shape_inner):
    return lambda x, y: shape_outer(x, y) and not shape_inner(x, y)


def any_of(*shapes):
    return lambda x, y: any(shape(x, y) for shape in shapes)


INK = (0, 0, 0)


def logo():
    # A bold "V" in a ring, the app's mark.
    c = Canvas(72, 72)
    c.paint(INK, ring(disc(36, 36, 34), disc(36, 36, 29)))
    c.paint(INK, polygon([(17, 20), (26, 20), (36, 44), (46, 20), (55, 20), (40, 54), (32, 54)]))
    c.save("logo")


def delete_key():
    c = Canvas(40, 30)
    outline = [(13, 4), (36, 4), (36, 26), (13, 26), (3, 15)]
    c.paint(INK, stroke(outline, 2.2, closed=True))
    c.paint(INK, any_of(stroke([(18, 10), (28, 20)], 2.2), stroke([(28, 10), (18, 20)], 2.2)))
    c.save("icon_passcode_delete")


def touch_id():
    c = Canvas(40, 40)
    for r, start, end in [(17, 200, 340), (13, 190, 350), (9, 180, 360), (5, 160, 380)]:
        c.paint(INK, arc(20, 22, r, 2, start, end))
    c.paint(INK, any_of(stroke([(20, 22), (20, 33)], 2), stroke([(11, 22), (12, 33)], 2),
                        stroke([(29, 22), (28, 31)], 2), stroke([(7, 24), (8, 30)], 2),
                        stroke([(33, 24), (32, 28)], 2)))
    c.save("icon_passcode_touchid")


def face_id():
    c = Canvas(40, 40)
    corners = [
        [(3, 12), (3, 7), (7, 3), (12, 3)], [(28, 3), (33, 3), (37, 7), (37, 12)],
        [(37, 28), (37, 33), (33, 37), (28, 37)], [(12, 37), (7, 37), (3, 33), (3, 28)]]
    for corner in corners:
        c.paint(INK, stroke(corner, 2.2))
    c.paint(INK, any_of(stroke([(13, 14), (13, 18)], 2.4), stroke([(27, 14), (27, 18)], 2.4),
                        stroke([(20, 14), (20, 22), (18, 22)], 2), arc(20, 22, 8, 2.2, 30, 150)))
    c.save("icon_passcode_faceid")


def eye(crossed):
    # Drawn in the secondary text grey, as the sign-in screen shows it.
    grey = (0.42, 0.47, 0.55)
    c = Canvas(24, 24)
    # Two lids that meet at the corners of the eye (7 to 17 points high).
    upper = arc(12, 20, 13, 1.8, 218, 322)
    lower = arc(12, 4, 13, 1.8, 38, 142)
    c.paint(grey, any_of(upper, lower, ring(disc(12, 12, 4), disc(12, 12, 2.2))))
    if crossed:
        c.paint(grey, stroke([(4, 20), (20, 4)], 1.8))
    c.save("icon_passcode_invisible" if crossed else "icon_passcode_visible")


def forward_arrow():
    c = Canvas(24, 24)
    c.paint(INK, any_of(stroke([(4, 12), (19, 12)], 2.4), stroke([(13, 6), (19, 12), (13, 18)], 2.4)))
    c.save("icon_forward_arrow")


def back_nav():
    # The back button of the title bars: a chevron pointing to the leading edge.
    c = Canvas(24, 24)
    c.paint(INK, stroke([(15, 5), (8, 12), (15, 19)], 2.4))
    c.save("icon_back_nav")


def back_arrow():
    # The forward arrow mirrored: the calendar's previous-month button.
    c = Canvas(24, 24)
    c.paint(INK, any_of(stroke([(20, 12), (5, 12)], 2.4), stroke([(11, 6), (5, 12), (11, 18)], 2.4)))
    c.save("icon_back_arrow")


def check():
    # The tick of check boxes and check marks, centred in a 24-point square.
    c = Canvas(24, 24)
    c.paint(INK, stroke([(7, 12.5), (10.5, 16), (17, 8.5)], 2.2))
    c.save("icon_check")


def priority(level):
    # The priority beside a task: a chevron down (low), two bars (medium) or
    # two chevrons up (high), in the priority's colour.
    colors = {"low": (0.16, 0.47, 0.85), "medium": (0.93, 0.55, 0.13), "high": (0.86, 0.23, 0.2)}
    c = Canvas(24, 24)
    if level == "low":
        shape = stroke([(6, 9), (12, 15), (18, 9)], 2.6)
    elif level == "medium":
        shape = any_of(stroke([(6, 9), (18, 9)], 2.6), stroke([(6, 15), (18, 15)], 2.6))
    else:
        shape = any_of(stroke([(6, 12), (12, 6), (18, 12)], 2.6),
                       stroke([(6, 18), (12, 12), (18, 18)], 2.6))
    c.paint(colors[level], shape)
    c.save("icon_priority_" + level)


def calendar():
    # A wall calendar: two rings over a page with a header band and days.
    c = Canvas(32, 32)
    c.paint(INK, stroke([(5, 8), (27, 8), (27, 28), (5, 28)], 2, closed=True))
    c.paint(INK, stroke([(5, 13), (27, 13)], 2))
    c.paint(INK, any_of(stroke([(11, 4), (11, 10)], 2.2), stroke([(21, 4), (21, 10)], 2.2)))
    for x in (10.5, 16, 21.5):
        for y in (18.5, 23.5):
            c.paint(INK, disc(x, y, 1.4))
    c.save("icon_calendar")


def upload():
    # An arrow rising out of an open tray.
    c = Canvas(32, 32)
    c.paint(INK, stroke([(16, 21), (16, 5)], 2.2))
    c.paint(INK, stroke([(9.5, 11.5), (16, 5), (22.5, 11.5)], 2.2))
    c.paint(INK, stroke([(5, 19), (5, 27), (27, 27), (27, 19)], 2.2))
    c.save("icon_upload_outline")


def speech_to_text():
    # The dictation button: a white microphone on a round brand-blue ground,
    # drawn in its own colours.
    blue = (0.16, 0.42, 0.85)
    white = (1.0, 1.0, 1.0)
    c = Canvas(36, 36)
    c.paint(blue, disc(18, 18, 18))
    c.paint(white, any_of(rounded_rect(14, 8, 22, 21, 4),
                          arc(18, 17, 7.5, 2, 0, 180),
                          stroke([(18, 24.5), (18, 28)], 2),
                          stroke([(14, 28), (22, 28)], 2)))
    c.save("icon_speech_to_text")


def success_email():
    # An open envelope with a sent letter and a green tick.
    blue, pale, white, green = (0.11, 0.42, 0.78), (0.86, 0.92, 0.98), (1, 1, 1), (0.2, 0.66, 0.33)
    c = Canvas(160, 128)
    c.paint(pale, disc(80, 66, 60))
    c.paint(white, polygon([(46, 30), (114, 30), (114, 86), (46, 86)]))
    c.paint(blue, stroke([(46, 86), (46, 30), (114, 30), (114, 86)], 2.5))
    c.paint(blue, any_of(stroke([(56, 44), (104, 44)], 2.5), stroke([(56, 54), (96, 54)], 2.5)))
    c.paint(pale, polygon([(36, 62), (80, 92), (124, 62), (124, 110), (36, 110)]))
    c.paint(blue, stroke([(36, 62), (36, 110), (124, 110), (124, 62)], 3))
    c.paint(blue, any_of(stroke([(36, 62), (80, 92), (124, 62)], 3),
                         stroke([(36, 110), (70, 86)], 3), stroke([(124, 110), (90, 86)], 3)))
    c.paint(green, disc(124, 34, 16))
    c.paint(white, stroke([(116, 34), (122, 40), (132, 28)], 3.2))
    c.save("illustration_success_email")


def dismiss():
    # The remove button of a chosen entry's chip: a cross in a filled circle.
    c = Canvas(24, 24)
    c.paint(INK, ring(disc(12, 12, 10), any_of(stroke([(8, 8), (16, 16)], 2.4),
                                               stroke([(16, 8), (8, 16)], 2.4))))
    c.save("icon_dismiss")


def record_type(kind):
    # The kinds of record a task links, each in its kind's colour.
    colors = {"candidate": (0.13, 0.62, 0.5), "company": (0.11, 0.42, 0.78),
              "contact": (0.55, 0.36, 0.8), "job": (0.91, 0.5, 0.13),
              "application": (0.2, 0.55, 0.75), "placement": (0.18, 0.6, 0.3),
              "opportunity": (0.85, 0.36, 0.45)}
    c = Canvas(24, 24)
    if kind == "candidate":
        shape = any_of(disc(12, 8, 4.2), lambda x, y: math.hypot(x - 12, y - 22) <= 8.5 and y <= 21)
    elif kind == "company":
        shape = any_of(ring(rounded_rect(5, 3, 19, 21, 1.5), rounded_rect(7, 5, 17, 19, 0.5)),
                       *[rounded_rect(x, y, x + 2.5, y + 2.5, 0.3)
                         for x in (8.5, 13) for y in (7, 11.5)],
                       rounded_rect(10.5, 16, 13.5, 21, 0.3))
    elif kind == "contact":
        shape = any_of(ring(rounded_rect(3, 5, 21, 19, 2), rounded_rect(5, 7, 19, 17, 1)),
                       disc(9.5, 10.5, 2), rounded_rect(6.5, 13, 12.5, 15.5, 1.2),
                       stroke([(14.5, 10), (17.5, 10)], 1.6), stroke([(14.5, 14), (17.5, 14)], 1.6))
    elif kind == "application":
        # A form with a tick: a candidate applying to a job.
        shape = any_of(ring(rounded_rect(5, 3, 19, 21, 1.5), rounded_rect(7, 5, 17, 19, 0.5)),
                       stroke([(9, 8.5), (15, 8.5)], 1.6),
                       stroke([(9, 13.5), (11, 15.5), (15, 11)], 1.8))
    elif kind == "placement":
        # A tick in a ring: a post filled.
        shape = any_of(ring(disc(12, 12, 9), disc(12, 12, 7)),
                       stroke([(8, 12.5), (11, 15.5), (16.5, 9)], 2.2))
    elif kind == "opportunity":
        # A star: a chance to win work.
        points = [(12 + (8.5 if i % 2 == 0 else 3.8) * math.sin(i * math.pi / 5),
                   12.5 - (8.5 if i % 2 == 0 else 3.8) * math.cos(i * math.pi / 5))
                  for i in range(10)]
        shape = polygon(points)
    else:
        shape = any_of(ring(rounded_rect(3, 8, 21, 20, 2), rounded_rect(5, 10, 19, 18, 1)),
                       ring(rounded_rect(8.5, 4, 15.5, 10, 1.5), rounded_rect(10.5, 6, 13.5, 10, 0.5)),
                       stroke([(3, 13.5), (21, 13.5)], 1.6))
    c.paint(colors[kind], shape)
    c.save("icon_attached_record_type_" + kind)


def telescope():
    # The empty state of a search: a telescope on a tripod under the stars.
    # At most 217 points high, the empty states' picture height.
    pale, blue, dark, star = (0.9, 0.94, 0.99), (0.36, 0.6, 0.9), (0.16, 0.3, 0.52), (0.98, 0.77, 0.25)
    c = Canvas(240, 217)
    up = lambda points: [(x, y - 12) for x, y in points]
    c.paint(pale, disc(120, 116, 96))
    tube = polygon(up([(62, 132), (168, 72), (180, 94), (74, 154)]))
    c.paint(blue, tube)
    c.paint(dark, polygon(up([(160, 76), (172, 69), (185, 92), (173, 99)])))
    c.paint(dark, polygon(up([(56, 136), (66, 130), (76, 148), (66, 154)])))
    c.paint(dark, disc(122, 104, 9))
    c.paint(dark, any_of(stroke(up([(122, 120), (92, 196)]), 5), stroke(up([(122, 120), (152, 196)]), 5),
                         stroke(up([(122, 120), (122, 200)]), 5)))
    for x, y, r in [(60, 62, 5), (92, 40, 3.5), (190, 130, 4), (200, 52, 3), (44, 100, 3)]:
        c.paint(star, disc(x, y - 12, r))
    c.save("illustration_emptystate_telescope")


def interviews():
    # The end of the day's interview list: a calendar page with two people.
    # At most 147 points high, the footer's smaller look.
    pale, blue, dark, white = (0.9, 0.94, 0.99), (0.36, 0.6, 0.9), (0.16, 0.3, 0.52), (1, 1, 1)
    k = 0.64
    c = Canvas(205, 139)
    c.paint(pale, lambda x, y: ((x / k - 160) / 150) ** 2 + ((y / k - 112) / 100) ** 2 <= 1)
    box = lambda x0, y0, x1, y1, r: rounded_rect(x0 * k, y0 * k, x1 * k, y1 * k, r * k)
    c.paint(white, box(92, 34, 228, 176, 10))
    c.paint(blue, box(92, 34, 228, 66, 10))
    c.paint(blue, box(92, 56, 228, 66, 0))
    c.paint(dark, any_of(box(120, 24, 128, 46, 4), box(192, 24, 200, 46, 4)))
    for cx in (132, 188):
        c.paint(dark, disc(cx * k, 102 * k, 15 * k))
        c.paint(dark, lambda x, y, cx=cx: math.hypot(x / k - cx, y / k - 154) <= 30 and y / k <= 150)
    c.paint(white, box(150, 118, 170, 128, 5))
    c.save("illustration_emptystate_interviews")


def search():
    # A magnifying glass: a ring with a handle towards the lower right.
    c = Canvas(32, 32)
    c.paint(INK, ring(disc(14, 14, 9), disc(14, 14, 6.8)))
    c.paint(INK, stroke([(20.5, 20.5), (27, 27)], 2.8))
    c.save("icon_search")


def jobs():
    # A briefcase: a handle over a rounded case with a clasp band.
    c = Canvas(32, 32)
    c.paint(INK, stroke([(12, 10), (12, 6), (20, 6), (20, 10)], 2))
    c.paint(INK, ring(rounded_rect(4, 10, 28, 27, 3), rounded_rect(6, 12, 26, 25, 1.5)))
    c.paint(INK, stroke([(5, 17), (27, 17)], 2))
    c.save("icon_jobs")


def folder():
    # A folder with its tab on the upper left.
    c = Canvas(32, 32)
    c.paint(INK, stroke([(4, 8), (12, 8), (15, 11), (28, 11), (28, 26), (4, 26)], 2, closed=True))
    c.paint(INK, stroke([(4, 15), (28, 15)], 2))
    c.save("icon_folder")


def notification():
    # A bell with its clapper.
    c = Canvas(32, 32)
    c.paint(INK, polygon([(16, 5), (22, 8), (23, 20), (26, 23), (6, 23), (9, 20), (10, 8)]))
    c.paint(INK, disc(16, 26, 2.6))
    c.save("icon_notification")


def empty_tasks():
    # A clipboard with a ticked list and a pencil, on a pale disc; no taller
    # than the footer's short picture (147 points).
    blue, pale, white, green = (0.11, 0.42, 0.78), (0.86, 0.92, 0.98), (1, 1, 1), (0.2, 0.66, 0.33)
    grey = (0.75, 0.8, 0.86)
    c = Canvas(160, 128)
    c.paint(pale, disc(80, 67, 58))
    c.paint(white, rounded_rect(50, 22, 110, 110, 5))
    c.paint(blue, ring(rounded_rect(50, 22, 110, 110, 5), rounded_rect(52.5, 24.5, 107.5, 107.5, 3)))
    c.paint(blue, rounded_rect(67, 16, 93, 29, 3))
    for row, y in enumerate((45, 64, 83)):
        c.paint(green if row < 2 else grey, disc(62, y, 5))
        if row < 2:
            c.paint(white, stroke([(59.5, y), (61.5, y + 2), (64.8, y - 2)], 1.4))
        c.paint(grey, stroke([(73, y), (99, y)], 3.2))
    c.paint(blue, polygon([(120, 48), (128, 56), (101, 98), (91, 102), (93, 90)]))
    c.paint(white, stroke([(120, 53), (123, 56)], 1.2))
    c.save("illustration_emptystate_tasks")


# The outlined icons of the create-new action menu, tinted with the colour of
# the kind of record each creates.

def person_outline(c, cx, top, scale=1.0):
    # A head ring over the outline of a pair of shoulders.
    r = 4.6 * scale
    c.paint(INK, ring(disc(cx, top + r + 1, r + 1), disc(cx, top + r + 1, r - 1)))
    shoulders_y = top + 2 * r + 15 * scale
    c.paint(INK, arc(cx, shoulders_y, 9 * scale, 2, 180, 360))
    c.paint(INK, stroke([(cx - 9 * scale, shoulders_y), (cx + 9 * scale, shoulders_y)], 2))


def candidate_alt_outline(name="icon_candidate_alt_outline"):
    # A person with a small star badge at the shoulder.
    c = Canvas(32, 32)
    person_outline(c, 12, 3)
    star = [(25.5 + 4.5 * (1 if i % 2 == 0 else 0.45) * math.cos(math.radians(-90 + 36 * i)),
             20 + 4.5 * (1 if i % 2 == 0 else 0.45) * math.sin(math.radians(-90 + 36 * i)))
            for i in range(10)]
    c.paint(INK, polygon(star))
    c.save(name)


def jobs_outline():
    # A briefcase: a handle over an outlined case with a clasp.
    c = Canvas(32, 32)
    c.paint(INK, ring(rounded_rect(11, 4, 21, 11, 2), rounded_rect(13, 6, 19, 11, 0.8)))
    c.paint(INK, ring(rounded_rect(4, 10, 28, 27, 3), rounded_rect(6, 12, 26, 25, 1.5)))
    c.paint(INK, any_of(stroke([(5, 17), (13, 17)], 2), stroke([(19, 17), (27, 17)], 2)))
    c.paint(INK, ring(rounded_rect(13, 15, 19, 20, 1), rounded_rect(14.6, 16.6, 17.4, 18.4, 0.3)))
    c.save("icon_jobs_outline")


def contacts_outline(name="icon_contacts_outline"):
    # An address card: a person beside three lines.
    c = Canvas(32, 32)
    c.paint(INK, ring(rounded_rect(3, 6, 29, 26, 3), rounded_rect(5, 8, 27, 24, 1.5)))
    c.paint(INK, ring(disc(11.5, 13, 3.2), disc(11.5, 13, 1.6)))
    c.paint(INK, arc(11.5, 21.5, 4.5, 1.8, 180, 360))
    c.paint(INK, any_of(stroke([(18, 12), (24, 12)], 2), stroke([(18, 16), (24, 16)], 2),
                        stroke([(18, 20), (22, 20)], 2)))
    c.save(name)


def companies_outline(name="icon_companies_outline"):
    # An office block with rows of windows and a door.
    c = Canvas(32, 32)
    c.paint(INK, ring(rounded_rect(7, 4, 25, 28, 1.5), rounded_rect(9, 6, 23, 26, 0.5)))
    for x in (11.5, 17.5):
        for y in (8.5, 13, 17.5):
            c.paint(INK, rounded_rect(x, y, x + 3, y + 2.6, 0.4))
    c.paint(INK, rounded_rect(14.5, 21.5, 17.5, 28, 0.4))
    c.paint(INK, stroke([(4, 27), (28, 27)], 2))
    c.save(name)


def progress_candidate_outline():
    # A person with a tick: a candidate placed.
    c = Canvas(32, 32)
    person_outline(c, 11, 3)
    c.paint(INK, stroke([(20.5, 21.5), (23.5, 24.5), (29, 17.5)], 2.4))
    c.save("icon_progress_candidate_outline")


def camera_outline():
    # A camera body with its viewfinder hump and a ringed lens.
    c = Canvas(32, 32)
    body = rounded_rect(3, 9, 29, 27, 3)
    c.paint(INK, ring(any_of(body, rounded_rect(11, 5, 21, 11, 2)),
                      any_of(rounded_rect(5, 11, 27, 25, 1.5), rounded_rect(13, 7, 19, 12, 0.8))))
    c.paint(INK, ring(disc(16, 18, 5.5), disc(16, 18, 3.5)))
    c.paint(INK, disc(24, 14, 1.2))
    c.save("icon_camera_outline")


# The file icons of the document rows: a page with a folded corner and a mark
# of its kind, tinted by the row.

def document_page(c):
    page = polygon([(3, 1), (10, 1), (13.5, 4.5), (13.5, 15), (3, 15)])
    c.paint(INK, ring(page, polygon([(4.4, 2.4), (9.4, 2.4), (12.1, 5.1), (12.1, 13.6), (4.4, 13.6)])))
    c.paint(INK, polygon([(9.4, 1.5), (13, 5.1), (9.4, 5.1)]))


def document_icon(kind):
    c = Canvas(16, 16)
    document_page(c)
    if kind == "image":
        c.paint(INK, polygon([(5.5, 12.5), (8, 8.5), (9.5, 10.5), (10.5, 9.5), (11.5, 12.5)]))
        c.paint(INK, disc(7, 7, 1))
    elif kind == "pdf":
        c.paint(INK, rounded_rect(5.5, 7.5, 11, 9, 0.5))
        c.paint(INK, rounded_rect(5.5, 10.5, 9.5, 12, 0.5))
    elif kind == "word":
        c.paint(INK, stroke([(5.5, 7.5), (6.6, 12), (8.2, 9), (9.8, 12), (11, 7.5)], 1.2))
    else:
        for y in (7.5, 9.8, 12.1):
            c.paint(INK, stroke([(5.8, y), (10.8, y)], 1.1))
    c.save("icon_" + kind)


def empty_documents():
    # Two stacked pages and a paper clip on a pale disc.
    blue, pale, white, grey = (0.11, 0.42, 0.78), (0.86, 0.92, 0.98), (1, 1, 1), (0.75, 0.8, 0.86)
    c = Canvas(160, 128)
    c.paint(pale, disc(80, 67, 58))
    c.paint(grey, rounded_rect(62, 18, 116, 96, 4))
    c.paint(white, rounded_rect(46, 30, 100, 110, 4))
    c.paint(blue, ring(rounded_rect(46, 30, 100, 110, 4), rounded_rect(48.5, 32.5, 97.5, 107.5, 2.5)))
    for y in (50, 62, 74, 86):
        c.paint(grey, stroke([(56, y), (90, y)], 3.2))
    c.paint(blue, ring(rounded_rect(88, 20, 98, 48, 5), rounded_rect(90.2, 22.2, 95.8, 45.8, 2.8)))
    c.save("illustration_emptystate_documents")


def social_logos():
    # The three social networks' marks in white, for their round brand-colour
    # icons of 32 points: "in", "f" and a bird.
    white = (1, 1, 1)
    c = Canvas(32, 32)
    c.paint(white, any_of(polygon([(9, 13), (12.4, 13), (12.4, 23), (9, 23)]), disc(10.7, 9.6, 1.9),
                          stroke([(16.7, 23), (16.7, 14.5)], 3.3),
                          stroke([(16.7, 16.5), (18.5, 14.6), (21.5, 14.2), (24, 15.2),
                                  (25.1, 17.4), (25.1, 23)], 3.3)))
    c.save("icon_logo_linkedIn")
    c = Canvas(32, 32)
    c.paint(white, any_of(stroke([(15.8, 25), (15.8, 12.5), (16.8, 9.8), (19, 8.6), (21.5, 8.6)], 3.4),
                          polygon([(12.2, 14), (20.6, 14), (20.2, 16.9), (12.2, 16.9)])))
    c.save("icon_logo_facebook")
    c = Canvas(32, 32)
    c.paint(white, any_of(disc(15.5, 18, 5.6), disc(20.5, 13.2, 3.4),
                          polygon([(22.8, 11.2), (26.8, 11.6), (23.6, 14.4)]),
                          polygon([(10.6, 18.8), (6, 13.6), (12, 15.2)]),
                          polygon([(11, 21.6), (7.6, 22.4), (12.8, 23.4)])))
    c.save("icon_logo_twitter")


# The search result cards: the kind badges (the create-new icons under the
# cards' names), the contact and resume buttons, and the page without
# recent records.

def phone():
    # A telephone handset, earpiece at the top left.
    c = Canvas(24, 24)
    c.paint(INK, any_of(rounded_rect(4, 3, 9, 9, 1.5), rounded_rect(15, 15, 21, 20, 1.5),
                        stroke([(6.5, 7), (6.5, 10), (9, 14), (13, 17.5), (17, 17.5)], 3.2)))
    c.save("icon_phone")


def resume():
    # A page with a folded corner and lines of text.
    c = Canvas(24, 24)
    c.paint(INK, ring(polygon([(5, 3), (15, 3), (19, 7), (19, 21), (5, 21)]),
                      polygon([(7, 5), (14, 5), (17, 8), (17, 19), (7, 19)])))
    c.paint(INK, any_of(stroke([(9, 10), (15, 10)], 1.6), stroke([(9, 13.5), (15, 13.5)], 1.6),
                        stroke([(9, 17), (13, 17)], 1.6)))
    c.save("icon_resume")


def email():
    # An envelope: its outline and the flap's fold.
    c = Canvas(24, 24)
    c.paint(INK, any_of(ring(rounded_rect(3, 5, 21, 19, 2), rounded_rect(4.8, 6.8, 19.2, 17.2, 0.8)),
                        stroke([(4.5, 7), (12, 13), (19.5, 7)], 1.8)))
    c.save("icon_email")


def note():
    # A note page with a pencil across its corner.
    c = Canvas(24, 24)
    c.paint(INK, ring(rounded_rect(4, 3, 17, 21, 1.5), rounded_rect(5.8, 4.8, 15.2, 19.2, 0.6)))
    c.paint(INK, any_of(stroke([(8, 8.5), (13, 8.5)], 1.6), stroke([(8, 12), (12, 12)], 1.6)))
    c.paint(INK, any_of(stroke([(11.5, 19), (20, 10.5)], 3), polygon([(9.5, 21), (10.2, 18), (12.5, 20.3)])))
    c.save("icon_note")


def skills_arrows():
    # The skills screen's expand-all triangles: outlined, pointing down while
    # every card is open and up while they are closed.
    for name, points in (("arrowtriangle.down", [(1.5, 1.5), (12.5, 1.5), (7, 10.5)]),
                         ("arrowtriangle.up", [(1.5, 10.5), (12.5, 10.5), (7, 1.5)])):
        c = Canvas(14, 12)
        c.paint(INK, stroke(points, 1.6, closed=True))
        c.save(name)


# The add-document sheet's rows: where a document comes from.

def sheet_camera():
    # A camera body with its viewfinder hump and a ringed lens.
    c = Canvas(24, 24)
    body = any_of(rounded_rect(2, 7, 22, 20, 2.5), rounded_rect(8, 4, 16, 9, 1.5))
    c.paint(INK, ring(body, any_of(rounded_rect(3.8, 8.8, 20.2, 18.2, 1.2),
                                   rounded_rect(9.6, 5.6, 14.4, 9.6, 0.6))))
    c.paint(INK, ring(disc(12, 13.5, 4.2), disc(12, 13.5, 2.6)))
    c.save("icon-camera")


def sheet_photo_library():
    # A photo, a mountain and the sun in it, over a second photo behind.
    c = Canvas(24, 24)
    c.paint(INK, ring(rounded_rect(2, 6, 18, 20, 2), rounded_rect(3.8, 7.8, 16.2, 18.2, 0.8)))
    c.paint(INK, stroke([(6, 3.5), (19.5, 3.5), (20.5, 4.5), (20.5, 16)], 1.8))
    c.paint(INK, polygon([(4.5, 17.5), (8.5, 11.5), (11, 15), (12.5, 13.5), (15.5, 17.5)]))
    c.paint(INK, disc(13, 10.5, 1.5))
    c.save("icon-photo-library")


def sheet_documents():
    # A folder with a page standing out of it.
    c = Canvas(24, 24)
    c.paint(INK, ring(polygon([(7, 3), (15, 3), (18, 6), (18, 12), (7, 12)]),
                      polygon([(8.6, 4.6), (14.3, 4.6), (16.4, 6.7), (16.4, 12), (8.6, 12)])))
    c.paint(INK, ring(any_of(rounded_rect(2, 9, 22, 21, 2), rounded_rect(2, 7, 9, 11, 1.5)),
                      rounded_rect(3.8, 12, 20.2, 19.2, 0.8)))
    c.save("icon-documents")


def empty_recent_records():
    # No recent records: a clock face beside an empty card.
    pale, blue, dark, white = (0.9, 0.94, 0.99), (0.36, 0.6, 0.9), (0.16, 0.3, 0.52), (1, 1, 1)
    c = Canvas(240, 217)
    c.paint(pale, disc(120, 112, 96))
    c.paint(white, rounded_rect(52, 70, 170, 160, 8))
    c.paint(blue, ring(rounded_rect(52, 70, 170, 160, 8), rounded_rect(55, 73, 167, 157, 6)))
    for y in (96, 114, 132):
        c.paint(pale, stroke([(70, y), (140, y)], 6))
    c.paint(white, disc(168, 76, 30))
    c.paint(dark, ring(disc(168, 76, 30), disc(168, 76, 25)))
    c.paint(dark, any_of(stroke([(168, 76), (168, 60)], 4), stroke([(168, 76), (180, 84)], 4)))
    c.save("illustration_emptystate_error")


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    drawings = [logo, delete_key, touch_id, face_id, forward_arrow, back_nav, back_arrow, check,
                success_email]
    drawings += [lambda: eye(False), lambda: eye(True)]
    drawings += [lambda: priority("low"), lambda: priority("medium"), lambda: priority("high"),
                 calendar, upload, dismiss, telescope, interviews, search, jobs, folder,
                 notification, empty_tasks, speech_to_text]
    drawings += [lambda kind=kind: record_type(kind)
                 for kind in ("candidate", "company", "contact", "job", "application",
                              "placement", "opportunity")]
    drawings += [candidate_alt_outline, jobs_outline, contacts_outline, companies_outline,
                 progress_candidate_outline, camera_outline]
    drawings += [lambda kind=kind: document_icon(kind) for kind in ("image", "pdf", "word", "generic")]
    drawings += [empty_documents, social_logos]
    drawings += [lambda: candidate_alt_outline("icon_candidate_alt"),
                 lambda: contacts_outline("icon_contacts"),
                 lambda: companies_outline("icon_companies"), phone, resume,
                 empty_recent_records, email, note]
    drawings += [sheet_camera, sheet_photo_library, sheet_documents, skills_arrows]
    for draw in drawings:
        draw()
