#!/usr/bin/env python3
"""Draws cirkels/eenheidscirkel.bmp, the unit circle of the trigonometric
equations' card.

The circle with its axes, the sixteen special angles (multiples of 1/6 pi
and 1/4 pi) marked on it and named outside it as fractions of pi, and for
the three angles of the first quadrant the projections onto the axes with
the coordinates (1/2 V3, 1/2), (1/2 V2, 1/2 V2) and (1/2, 1/2 V3). The
picture holds no words, so it serves both languages. Texts are drawn with a
small stroke font; everything is drawn at three times the size and averaged
down for smooth edges.

Usage: unit_circle.py OUT.bmp
"""
import math
import sys

import supersampled
from supersampled import StrokeFont, arc

W, H = 520, 500
S = 3  # supersampling factor
CX, CY, R = 260, 250, 170

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
GREY = (160, 160, 160)
CIRCLE = (40, 90, 200)
RED = (210, 0, 0)
GREEN = (0, 130, 0)
BLUE = (0, 0, 210)


class Canvas(supersampled.Canvas):
    dash, gap = 5, 4

    def ring(self, cx, cy, r, width, c):
        steps = 240
        pts = [(cx + r * math.cos(2 * math.pi * k / steps), cy - r * math.sin(2 * math.pi * k / steps))
               for k in range(steps + 1)]
        for p, q in zip(pts, pts[1:]):
            self.line(p, q, width, c)

    def dot(self, cx, cy, r, c):
        for y in range(int((cy - r) * S) - 1, int((cy + r) * S) + 2):
            for x in range(int((cx - r) * S) - 1, int((cx + r) * S) + 2):
                if ((x + .5) / S - cx) ** 2 + ((y + .5) / S - cy) ** 2 <= r * r:
                    self.put(x, y, c)

    def clear(self, x0, y0, x1, y1):
        for y in range(int(y0 * S), int(y1 * S) + 1):
            for x in range(int(x0 * S), int(x1 * S) + 1):
                self.put(x, y, WHITE)

    def arrow(self, tail, tip, width, c, head=9):
        ang = math.atan2(tip[1] - tail[1], tip[0] - tail[0])
        self.line(tail, tip, width, c)
        for wing in (math.radians(25), -math.radians(25)):
            self.line(tip, (tip[0] - head * math.cos(ang - wing), tip[1] - head * math.sin(ang - wing)),
                      width, c)


# --- a small stroke font: glyphs on a grid, digits from y = 0 to the
# baseline y = 8 ---

GLYPHS = {
    "0": (4, [arc(2, 4, 2, 4, 0, 360, 28)]),
    "1": (3, [[(0.5, 1.5), (2, 0), (2, 8)]]),
    "2": (4, [arc(2, 2, 2, 2, 160, -40)[:-1] + [(0, 8), (4, 8)]]),
    "3": (4, [arc(2, 2, 1.8, 2, 150, -90), arc(2, 6, 2, 2, 90, -160)]),
    "4": (4, [[(3, 8), (3, 0), (0, 5.5), (4, 5.5)]]),
    "5": (4, [[(3.8, 0), (0.4, 0), (0.2, 3.6)] + arc(2, 5.5, 2, 2.5, 125, -150)]),
    "6": (4, [arc(2.2, 3, 1.8, 3, 60, 180)[:-1] + arc(2, 5.7, 2, 2.3, 180, -180)]),
    "7": (4, [[(0, 0), (4, 0), (1.5, 8)]]),
    "x": (4, [[(0, 3), (4, 8)], [(4, 3), (0, 8)]]),
    "y": (4, [[(0, 3), (2, 7.5)], [(4, 3), (1, 10.5)]]),
    "(": (2, [arc(2.5, 4, 2, 5.5, 120, 240)]),
    ")": (2, [arc(-0.5, 4, 2, 5.5, 60, -60)]),
    ",": (1, [[(0.6, 7.4), (0.2, 9.6)]]),
    "-": (3, [[(0, 4.5), (3, 4.5)]]),
    "p": (5, [[(0, 2.5), (5, 2.5)], [(1.5, 2.5), (1.3, 8)], [(3.6, 2.5), (3.6, 7.2), (4.4, 8)]]),
    " ": (2, []),
}


FONT = StrokeFont(GLYPHS, 1.4, 0.5, 1.2)
text_width = FONT.width
write = FONT.write


# A value is a list of pieces: ("t", text) or ("f", top, bottom) or ("r", n)
# (the root sign over n).
def piece_width(piece, unit):
    if piece[0] == "t":
        return text_width(piece[1], unit)
    if piece[0] == "f":
        return max(text_width(piece[1], unit * 0.75), text_width(piece[2], unit * 0.75)) + 2
    return 7 * unit + text_width(str(piece[1]), unit)


def value_width(pieces, unit):
    return sum(piece_width(p, unit) + 1.5 for p in pieces)


def write_value(canvas, pieces, x, mid, unit, colour):
    """Writes the pieces centred on the height `mid`; returns the x after them."""
    baseline = mid + 4 * unit
    for p in pieces:
        if p[0] == "t":
            x = write(canvas, p[1], x, baseline, unit, colour)
        elif p[0] == "f":
            small = unit * 0.75
            w = piece_width(p, unit)
            for text, base in ((p[1], mid - 2), (p[2], mid + 2 + 8 * small)):
                write(canvas, text, x + (w - text_width(text, small)) / 2, base, small, colour)
            canvas.line((x, mid), (x + w, mid), 1.2, colour)
            x += w
        else:
            top = baseline - 9.5 * unit
            canvas.line((x, baseline - 3.5 * unit), (x + 1.5 * unit, baseline - 4.5 * unit), 1.2, colour)
            canvas.line((x + 1.5 * unit, baseline - 4.5 * unit), (x + 3.5 * unit, baseline), 1.2, colour)
            canvas.line((x + 3.5 * unit, baseline), (x + 6 * unit, top), 1.2, colour)
            end = x + 7 * unit + text_width(str(p[1]), unit)
            canvas.line((x + 6 * unit, top), (end + unit, top), 1.2, colour)
            x = write(canvas, str(p[1]), x + 7 * unit, baseline, unit, colour)
        x += 1.5
    return x


def angle_label(k, n):
    """k/n pi reduced, as pieces."""
    g = math.gcd(k, n)
    k, n = k // g, n // g
    if k == 0:
        return [("t", "0")]
    if n == 1:
        return [("t", ("" if k == 1 else str(k)) + "p")]
    return [("f", str(k), str(n)), ("t", "p")]


HALF = ("f", "1", "2")


def draw(out):
    c = Canvas(W, H, S)
    # The axes and the circle.
    c.arrow((CX - R - 40, CY), (CX + R + 45, CY), 1.4, BLACK)
    c.arrow((CX, CY + R + 40), (CX, CY - R - 45), 1.4, BLACK)
    write(c, "x", CX + R + 32, CY + 20, 1.5, BLACK)
    write(c, "y", CX - 22, CY - R - 30, 1.5, BLACK)
    c.ring(CX, CY, R, 2.2, CIRCLE)
    write(c, "1", CX + R - 12, CY + 20, 1.6, BLACK)
    write(c, "1", CX - 16, CY - R + 22, 1.6, BLACK)
    write(c, "-1", CX - R + 5, CY + 20, 1.6, BLACK)
    write(c, "-1", CX - 24, CY + R - 6, 1.6, BLACK)
    # The projections of the three angles of the first quadrant.
    firsts = {(1, 6): ([("f", "1", "2"), ("r", 3)], [HALF]),
              (1, 4): ([HALF, ("r", 2)], [HALF, ("r", 2)]),
              (1, 3): ([HALF], [HALF, ("r", 3)])}
    for (k, n), (xs, ys) in firsts.items():
        a = math.pi * k / n
        px, py = CX + R * math.cos(a), CY - R * math.sin(a)
        c.dashed((px, py), (px, CY), 1.0, GREY)
        c.dashed((px, py), (CX, py), 1.0, GREY)
    # Angles: every multiple of pi/6 and of pi/4.
    angles = sorted({(k, 6) for k in range(12)} | {(k, 4) for k in range(8)},
                    key=lambda t: t[0] / t[1])
    seen = set()
    for k, n in angles:
        value = k / n
        if round(value * 12) in seen:
            continue
        seen.add(round(value * 12))
        a = math.pi * value
        px, py = CX + R * math.cos(a), CY - R * math.sin(a)
        c.dot(px, py, 3.8, RED)
        label = angle_label(k, n)
        unit = 1.8
        w = value_width(label, unit)
        lx, ly = CX + (R + 30) * math.cos(a), CY - (R + 28) * math.sin(a)
        # Beside the axes rather than on them.
        if k * 2 % n == 0 and (k * 2 // n) % 2 == 1:
            lx += w / 2 + 8
        elif k % n == 0:
            ly -= 16
        write_value(c, label, lx - w / 2, ly, unit, RED)
    # The coordinates of the first quadrant's points, inside the circle.
    unit = 1.35
    for (k, n), (xs, ys) in firsts.items():
        a = math.pi * k / n
        px, py = CX + R * math.cos(a), CY - R * math.sin(a)
        pieces = [("t", "(")] + xs + [("t", ", ")] + ys + [("t", ")")]
        w = value_width(pieces, unit)
        x0 = px - w - 8
        c.clear(x0 - 2, py - 13, x0 + w + 2, py + 13)
        write_value(c, pieces, x0, py, unit, GREEN)
    c.save(out)


if __name__ == "__main__":
    draw(sys.argv[1])
