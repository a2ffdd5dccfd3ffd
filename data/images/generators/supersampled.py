"""What the drawn pictures share: a canvas drawn at s times the picture's
size and averaged down when it is saved (smooth edges), and a small stroke
font whose glyphs are lines and arcs on a grid (the top at y = 0, the
baseline at y = 8, descenders below it).
"""
import math

from bmp24 import write_bmp

WHITE = (255, 255, 255)


class Canvas:
    """Coordinates are picture pixels; `dash` and `gap` are the dashed
    line's lengths."""
    dash, gap = 8, 6

    def __init__(self, w, h, s=3):
        self.width, self.height, self.s = w, h, s
        self.w, self.h = w * s, h * s
        self.px = bytearray(WHITE * (self.w * self.h))

    def put(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            i = 3 * (y * self.w + x)
            self.px[i:i + 3] = bytes(c)

    def line(self, p, q, width, c):
        """A thick line with round ends from p to q."""
        S = self.s
        (x1, y1), (x2, y2) = (p[0] * S, p[1] * S), (q[0] * S, q[1] * S)
        r = width * S / 2
        dx, dy = x2 - x1, y2 - y1
        ll = dx * dx + dy * dy
        for y in range(int(min(y1, y2) - r - 1), int(max(y1, y2) + r + 2)):
            for x in range(int(min(x1, x2) - r - 1), int(max(x1, x2) + r + 2)):
                t = 0 if ll == 0 else max(0, min(1, ((x + .5 - x1) * dx + (y + .5 - y1) * dy) / ll))
                ex, ey = x1 + t * dx - x - .5, y1 + t * dy - y - .5
                if ex * ex + ey * ey <= r * r:
                    self.put(x, y, c)

    def dashed(self, p, q, width, c):
        length = math.hypot(q[0] - p[0], q[1] - p[1])
        if length == 0:
            return
        ux, uy = (q[0] - p[0]) / length, (q[1] - p[1]) / length
        s = 0
        while s < length:
            e = min(length, s + self.dash)
            self.line((p[0] + ux * s, p[1] + uy * s), (p[0] + ux * e, p[1] + uy * e), width, c)
            s = e + self.gap

    def save(self, out):
        S = self.s
        rows = []
        for py in range(self.height):
            row = bytearray()
            for px in range(self.width):
                r = g = b = 0
                for sy in range(S):
                    i = 3 * ((py * S + sy) * self.w + px * S)
                    for sx in range(S):
                        r += self.px[i]
                        g += self.px[i + 1]
                        b += self.px[i + 2]
                        i += 3
                n = S * S
                row += bytes((round(b / n), round(g / n), round(r / n)))
            rows.append(row)
        write_bmp(out, self.width, self.height, rows)


def arc(cx, cy, rx, ry, a0, a1, steps=16):
    """The points of an elliptic arc from angle a0 to a1 (degrees, counter-
    clockwise with y pointing down)."""
    pts = []
    for k in range(steps + 1):
        a = math.radians(a0 + (a1 - a0) * k / steps)
        pts.append((cx + rx * math.cos(a), cy - ry * math.sin(a)))
    return pts


class StrokeFont:
    """Glyphs as (advance, strokes), `spacing` grid units between them; the
    stroke width is `thickness` times the unit, at least `least` pixels."""

    def __init__(self, glyphs, spacing, thickness, least):
        self.glyphs, self.spacing = glyphs, spacing
        self.thickness, self.least = thickness, least

    def width(self, text, unit):
        return sum((self.glyphs[ch][0] + self.spacing) * unit for ch in text) - self.spacing * unit

    def write(self, canvas, text, x, baseline, unit, colour, width=None):
        """Writes `text` with its baseline at `baseline` from x; returns the x
        after it."""
        width = width or max(self.least, unit * self.thickness)
        top = baseline - 8 * unit
        for ch in text:
            advance, strokes = self.glyphs[ch]
            for stroke in strokes:
                pts = [(x + px * unit, top + py * unit) for px, py in stroke]
                for p, q in zip(pts, pts[1:]):
                    canvas.line(p, q, width, colour)
            x += (advance + self.spacing) * unit
        return x
