#!/usr/bin/env python3
"""Draws the game's background pictures, the virus window's warning sign, the
window icon and the menu icons.

Every picture is painted from scratch with shapes, gradients and a little
grain, so the art belongs to the game and can be rebuilt at any time:

    python3 resources/make_pictures.py

Each scene has its own fixed random seed, so the output is identical on
every run. Text labels are drawn over these pictures in light cyan,
green, yellow, orange and white, which is why everything here is kept dark
and low in contrast, with a darker band where a column of texts stands;
the software window's dark captions stand on light strips instead. The
self-check at the end prints the mean luminance of each file and warns when
a picture drifts too bright.
"""

import math
import os
import random
import struct
import sys
import zlib

try:
    from PIL import Image, ImageChops, ImageDraw, ImageFilter
except ImportError:
    # A private interpreter (pyenv, venv) often lacks Pillow while the
    # system one has it from python3-pil; retry there before giving up.
    system_python = "/usr/bin/python3"
    if (os.path.exists(system_python)
            and os.path.realpath(sys.executable) != os.path.realpath(system_python)
            and not os.environ.get("QM_PICTURES_REEXEC")):
        os.environ["QM_PICTURES_REEXEC"] = "1"
        os.execv(system_python, [system_python] + sys.argv)
    sys.exit("make_pictures.py needs Pillow (Debian package python3-pil)")

HERE = os.path.dirname(os.path.abspath(__file__))
OUT_DIR = os.path.join(HERE, "pictures")
ICON_DIR = os.path.join(HERE, "icons")

# The window icon, and the icon of the desktop's theme, in the sizes that the
# theme looks up; each size is drawn from the design rather than scaled from
# another size.
THEME_ICON_SIZES = (16, 32, 48, 64, 128, 256)
# The sizes built into the program, which decodes them at every start.
BUILT_IN_ICON_SIZES = (16, 32, 48, 64)

# Scenes are painted at twice the final size and scaled down, which gives
# cheap anti-aliasing for all the polygons and thin lines.
SS = 2
# The final size as a multiple of the designed one. Every picture is also
# drawn at twice its size, from the same shapes, for screens of two device
# pixels per pixel; the drawing code works in designed pixels and only
# `SS` and this factor change between the two passes.
OUT_SCALE = 1

JPEG_QUALITY = 85


# ---------------------------------------------------------------------------
# Colour helpers
# ---------------------------------------------------------------------------

def clamp8(v):
    return max(0, min(255, int(round(v))))


def mix(c0, c1, t):
    return tuple(clamp8(a + (b - a) * t) for a, b in zip(c0, c1))


def shade(c, f):
    return tuple(clamp8(v * f) for v in c[:3]) + tuple(c[3:])


def with_alpha(c, a):
    return tuple(c[:3]) + (clamp8(a),)


def luminance(img):
    """Mean Rec.601 luma of an image as a fraction of full white."""
    g = img.convert("L")
    hist = g.histogram()
    total = sum(hist)
    return sum(i * n for i, n in enumerate(hist)) / (255.0 * total)


def bright_fraction(img, limit=0.45, radius=6):
    """Share of the picture whose local average is brighter than `limit`.

    Single bright pixels do no harm to text legibility; blurred first, only
    patches of light that a label could sit on are counted.
    """
    g = img.convert("L").filter(ImageFilter.BoxBlur(radius))
    hist = g.histogram()
    cut = int(limit * 255)
    return sum(hist[cut + 1:]) / float(sum(hist))


# ---------------------------------------------------------------------------
# Drawing surface working in final-picture coordinates
# ---------------------------------------------------------------------------

class Canvas:
    def __init__(self, w, h, bg=(0, 0, 0), mode="RGB"):
        self.w, self.h = w, h
        self.mode = mode
        if mode == "RGBA" and len(bg) == 3:
            bg = bg + (0,)
        self.im = Image.new(mode, (w * SS, h * SS), bg)
        self.d = ImageDraw.Draw(self.im)

    # coordinate scaling -----------------------------------------------------
    @staticmethod
    def _s(v):
        return v * SS

    def _pts(self, pts):
        return [(x * SS, y * SS) for x, y in pts]

    def _box(self, x0, y0, x1, y1):
        return [x0 * SS, y0 * SS, x1 * SS - 1, y1 * SS - 1]

    @staticmethod
    def _wd(width):
        return max(1, int(round(width * SS)))

    # primitives -------------------------------------------------------------
    def rect(self, x0, y0, x1, y1, fill=None, outline=None, width=1):
        if x1 <= x0 or y1 <= y0:
            return
        self.d.rectangle(self._box(x0, y0, x1, y1), fill=fill,
                         outline=outline, width=self._wd(width))

    def rrect(self, x0, y0, x1, y1, r, fill=None, outline=None, width=1):
        if x1 <= x0 or y1 <= y0:
            return
        self.d.rounded_rectangle(self._box(x0, y0, x1, y1), radius=r * SS,
                                 fill=fill, outline=outline,
                                 width=self._wd(width))

    def ellipse(self, x0, y0, x1, y1, fill=None, outline=None, width=1):
        self.d.ellipse([x0 * SS, y0 * SS, x1 * SS, y1 * SS], fill=fill,
                       outline=outline, width=self._wd(width))

    def circle(self, cx, cy, r, fill=None, outline=None, width=1):
        self.ellipse(cx - r, cy - r, cx + r, cy + r, fill, outline, width)

    def arc(self, x0, y0, x1, y1, start, end, fill, width=1):
        self.d.arc([x0 * SS, y0 * SS, x1 * SS, y1 * SS], start, end,
                   fill=fill, width=self._wd(width))

    def poly(self, pts, fill=None, outline=None):
        self.d.polygon(self._pts(pts), fill=fill, outline=outline)

    def line(self, pts, fill, width=1):
        self.d.line(self._pts(pts), fill=fill, width=self._wd(width),
                    joint="curve")

    def vgrad(self, x0, y0, x1, y1, c0, c1):
        """Vertical gradient from c0 at the top to c1 at the bottom."""
        ys0, ys1 = int(y0 * SS), int(y1 * SS)
        n = max(1, ys1 - ys0 - 1)
        for i, y in enumerate(range(ys0, ys1)):
            self.d.line([(x0 * SS, y), (x1 * SS - 1, y)], fill=mix(c0, c1, i / n))

    def hgrad(self, x0, y0, x1, y1, c0, c1):
        xs0, xs1 = int(x0 * SS), int(x1 * SS)
        n = max(1, xs1 - xs0 - 1)
        for i, x in enumerate(range(xs0, xs1)):
            self.d.line([(x, y0 * SS), (x, y1 * SS - 1)], fill=mix(c0, c1, i / n))

    # light and layers -------------------------------------------------------
    def glow(self, cx, cy, r, color, ry=None, spread=0.6):
        """Adds a soft pool of light (additive, so it only ever brightens)."""
        ry = r if ry is None else ry
        blur = max(r, ry) * spread * SS
        pad = int(max(r, ry) * SS + blur * 3) + 2
        bx0, by0 = int(cx * SS) - pad, int(cy * SS) - pad
        size = (2 * pad, 2 * pad)
        patch = Image.new("RGB", size, (0, 0, 0))
        pd = ImageDraw.Draw(patch)
        pd.ellipse([pad - r * SS, pad - ry * SS, pad + r * SS, pad + ry * SS],
                   fill=tuple(color[:3]))
        patch = patch.filter(ImageFilter.GaussianBlur(blur))
        self.add_patch(patch, bx0, by0)

    def add_patch(self, patch, bx0, by0):
        W, H = self.im.size
        x0, y0 = max(0, bx0), max(0, by0)
        x1, y1 = min(W, bx0 + patch.size[0]), min(H, by0 + patch.size[1])
        if x1 <= x0 or y1 <= y0:
            return
        region = self.im.crop((x0, y0, x1, y1))
        piece = patch.crop((x0 - bx0, y0 - by0, x1 - bx0, y1 - by0))
        if region.mode == "RGBA":
            rgb = ImageChops.add(region.convert("RGB"), piece.convert("RGB"))
            rgb.putalpha(region.getchannel("A"))
            region = rgb
        else:
            region = ImageChops.add(region, piece.convert(region.mode))
        self.im.paste(region, (x0, y0))

    def layer(self):
        """A transparent sheet of the same size for translucent shapes."""
        return Canvas(self.w, self.h, (0, 0, 0, 0), mode="RGBA")

    def merge(self, lay, blur=0.0, mode="alpha"):
        src = lay.im
        if blur > 0:
            src = src.filter(ImageFilter.GaussianBlur(blur * SS))
        if mode == "add":
            # premultiply so the sheet's alpha scales its light
            black = Image.new("RGBA", src.size, (0, 0, 0, 255))
            rgb = Image.alpha_composite(black, src).convert("RGB")
            self.im = ImageChops.add(self.im.convert("RGB"), rgb)
        else:
            base = self.im.convert("RGBA")
            self.im = Image.alpha_composite(base, src).convert(self.mode)
        self.d = ImageDraw.Draw(self.im)

    # finishing --------------------------------------------------------------
    def finish(self, rng, grain=6, vignette=0.35):
        img = self.im.convert("RGB").resize((self.w * OUT_SCALE, self.h * OUT_SCALE),
                                            Image.LANCZOS)
        if vignette > 0:
            img = apply_vignette(img, vignette)
        if grain > 0:
            img = apply_grain(img, rng, grain)
        return img


def apply_vignette(img, strength):
    """Darkens the corners a little, which also keeps labels there legible."""
    w, h = img.size
    radial = Image.radial_gradient("L").resize((w, h), Image.BILINEAR)
    lut = [clamp8(255 * (1.0 - strength * min(1.0, v / 255.0) ** 2.2))
           for v in range(256)]
    mask = radial.point(lut)
    return ImageChops.multiply(img, Image.merge("RGB", (mask, mask, mask)))


def apply_grain(img, rng, amount):
    """Fine monochrome noise; hides gradient banding after JPEG."""
    w, h = img.size
    raw = Image.frombytes("L", (w, h), rng.randbytes(w * h))
    # average two noise fields for a softer, roughly bell-shaped grain
    raw2 = Image.frombytes("L", (w, h), rng.randbytes(w * h))
    raw = ImageChops.add(raw, raw2, scale=2.0)
    lut = [clamp8(v * 2 * amount / 255.0) for v in range(256)]
    noise = raw.point(lut)
    n3 = Image.merge("RGB", (noise, noise, noise))
    return ImageChops.add(img, n3, scale=1.0, offset=-amount)


# ---------------------------------------------------------------------------
# Shared shapes
# ---------------------------------------------------------------------------

def rot_rect(cx, cy, w, h, ang_deg):
    a = math.radians(ang_deg)
    ca, sa = math.cos(a), math.sin(a)
    pts = []
    for dx, dy in ((-w / 2, -h / 2), (w / 2, -h / 2), (w / 2, h / 2), (-w / 2, h / 2)):
        pts.append((cx + dx * ca - dy * sa, cy + dx * sa + dy * ca))
    return pts


def rot_point(cx, cy, dx, dy, ang_deg):
    a = math.radians(ang_deg)
    return (cx + dx * math.cos(a) - dy * math.sin(a),
            cy + dx * math.sin(a) + dy * math.cos(a))


def scribble(c, rng, x0, y0, x1, color, width=0.8, amp=1.2):
    """A wavy stroke standing for a line of handwriting (no real letters)."""
    pts = []
    x = x0
    while x < x1:
        pts.append((x, y0 + rng.uniform(-amp, amp)))
        x += rng.uniform(1.5, 3.0)
    if len(pts) > 1:
        c.line(pts, color, width)


def text_lines(c, rng, x0, y0, x1, y1, color, step=2.6, width=0.7):
    """Grey bars that read as printed lines on a sheet of paper."""
    y = y0
    while y < y1:
        end = x1 - (rng.uniform(0, (x1 - x0) * 0.45) if rng.random() < 0.35 else 0)
        c.line([(x0, y), (end, y)], color, width)
        y += step


def crt_monitor(c, x0, y0, w, h, body, screen, glow_col=None, stand=True):
    """A boxy 1990s monitor seen from the front."""
    x1, y1 = x0 + w, y0 + h
    c.rrect(x0, y0, x1, y1, max(1, w * 0.06), fill=body)
    c.line([(x0 + 1, y0 + 1), (x1 - 1, y0 + 1)], shade(body, 1.25), 0.8)
    c.line([(x0 + 1, y1 - 1), (x1 - 1, y1 - 1)], shade(body, 0.7), 0.8)
    bx = w * 0.1
    by = h * 0.1
    c.rrect(x0 + bx, y0 + by, x1 - bx, y1 - by * 1.8, max(1, w * 0.05), fill=screen)
    # power light
    c.circle(x1 - bx * 0.9, y1 - by * 0.9, max(0.6, w * 0.02), fill=(60, 140, 70))
    if glow_col is not None:
        c.glow((x0 + x1) / 2, (y0 + y1) / 2 - by * 0.4, w * 0.3, glow_col, ry=h * 0.25)
    if stand:
        c.poly([(x0 + w * 0.32, y1), (x1 - w * 0.32, y1),
                (x1 - w * 0.22, y1 + h * 0.12), (x0 + w * 0.22, y1 + h * 0.12)],
               fill=shade(body, 0.8))
    return (x0 + bx, y0 + by, x1 - bx, y1 - by * 1.8)


def wood_planks(c, rng, x0, y0, x1, y1, base, horizon_x=None, lines=True):
    """A plank floor; seams converge on a vanishing point for a bit of depth."""
    c.vgrad(x0, y0, x1, y1, shade(base, 0.75), base)
    if not lines:
        return
    vx = (x0 + x1) / 2 if horizon_x is None else horizon_x
    seam = shade(base, 0.6)
    n = 14
    for i in range(-n, 2 * n):
        xb = x0 + (x1 - x0) * i / n
        xt = vx + (xb - vx) * 0.35
        c.line([(xt, y0), (xb, y1)], seam, 0.5)
    y = y0 + 3
    step = 3
    while y < y1:
        c.line([(x0, y), (x1, y)], shade(base, 0.85), 0.4)
        step *= 1.35
        y += step


def window_blinds(c, x0, y0, x1, y1, frame, slat, cover=0.5, gap=3.0):
    yb = y0 + (y1 - y0) * cover
    y = y0
    while y < yb:
        c.rect(x0, y, x1, y + gap * 0.62, fill=slat)
        c.line([(x0, y + gap * 0.62), (x1, y + gap * 0.62)], shade(slat, 0.6), 0.4)
        y += gap
    c.rect(x0, yb - 1, x1, yb + 1.2, fill=shade(frame, 0.9))
    c.line([(x0 + (x1 - x0) * 0.8, y0), (x0 + (x1 - x0) * 0.8, yb + 14)],
           shade(frame, 1.1), 0.4)


def night_sky(c, rng, x0, y0, x1, y1, top, bottom, stars=0):
    c.vgrad(x0, y0, x1, y1, top, bottom)
    for _ in range(stars):
        sx, sy = rng.uniform(x0, x1), rng.uniform(y0, y0 + (y1 - y0) * 0.7)
        v = rng.randint(55, 115)
        c.rect(sx, sy, sx + 0.6, sy + 0.6, fill=(v, v, min(255, v + 15)))


def skyline(c, rng, x0, x1, base_y, min_h, max_h, color, win_on, win_off,
            lit=0.15, win=1.6):
    x = x0
    while x < x1:
        bw = rng.uniform(14, 34)
        bh = rng.uniform(min_h, max_h)
        top = base_y - bh
        c.rect(x, top, x + bw, base_y, fill=color)
        if rng.random() < 0.3:
            c.rect(x + bw * 0.3, top - 5, x + bw * 0.38, top, fill=color)
        wy = top + 3
        while wy < base_y - 3:
            wx = x + 2
            while wx < x + bw - 2.5:
                on = rng.random() < lit
                c.rect(wx, wy, wx + win, wy + win * 1.2, fill=win_on if on else win_off)
                wx += win * 2.2
            wy += win * 2.6
        x += bw + rng.uniform(-2, 3)


def ceiling_lamp(c, cx, y, w, body, light):
    c.line([(cx, 0), (cx, y)], shade(body, 0.7), 0.6)
    c.poly([(cx - w * 0.2, y), (cx + w * 0.2, y), (cx + w / 2, y + w * 0.35),
            (cx - w / 2, y + w * 0.35)], fill=body)
    c.ellipse(cx - w / 2, y + w * 0.3, cx + w / 2, y + w * 0.42, fill=light)
    c.glow(cx, y + w * 0.5, w * 1.2, shade(light, 0.22), ry=w * 0.7)


# ---------------------------------------------------------------------------
# MAIN: the town at night, under the whole dashboard
# ---------------------------------------------------------------------------

def twips_box(left, top, width, height):
    """A control's place in twips as a box in designed pixels (15 twips to one)."""
    return (left / 15.0, top / 15.0, (left + width) / 15.0, (top + height) / 15.0)


def text_bands(c, boxes, colour, alpha, pad=(3, 1, 3, 2), radius=3, blur=0.6):
    """Calms the picture where texts stand: a translucent band behind each box.

    The boxes are the labels' places in designed pixels; a band reaches a
    little beyond its label on every side (`pad`: left, top, right, bottom),
    so that no letter stands on the busy picture at the band's edge.
    """
    lay = c.layer()
    for x0, y0, x1, y1 in boxes:
        lay.rrect(x0 - pad[0], y0 - pad[1], x1 + pad[2], y1 + pad[3], radius,
                  fill=with_alpha(colour, alpha))
    c.merge(lay, blur=blur)


# Texts over the pictures are a line of 8.25-point text at the top of their
# label: the band behind a label is this many pixels deep, not the label's
# full height, so that the picture shows between two rows.
LINE_DEPTH = 15


def label_rows(left, top, width, step, count, depth=LINE_DEPTH):
    """The boxes of a column of labels `step` twips apart, each `depth` pixels deep."""
    boxes = []
    for k in range(count):
        x0, y0, x1, _ = twips_box(left, top + k * step, width, 0)
        boxes.append((x0, y0, x1, y0 + depth))
    return boxes


def scene_main():
    W, H = SCENE_SIZES["MAIN.jpg"]
    rng = random.Random(1101)
    c = Canvas(W, H)
    horizon = 300

    night_sky(c, rng, 0, 0, W, horizon, (24, 30, 64), (64, 64, 100), stars=110)
    # faint haze of town light near the horizon
    c.glow(220, horizon - 20, 260, (20, 14, 20), ry=70, spread=0.5)

    # a dim moon, kept small and grey so a label over it still reads
    c.glow(372, 58, 26, (22, 24, 34), spread=0.8)
    c.circle(372, 58, 13, fill=(98, 100, 96))
    for dx, dy, r in ((-4, -3, 2.5), (3, 4, 1.8), (5, -5, 1.4), (-2, 6, 1.2)):
        c.circle(372 + dx, 58 + dy, r, fill=(84, 86, 84))

    # far skyline, bluish and hazy
    skyline(c, rng, -5, W + 5, 265, 70, 175, (34, 37, 62), (86, 78, 54),
            (38, 41, 64), lit=0.18)
    # a factory chimney with a warning light
    c.poly([(282, 265), (292, 265), (290, 66), (284, 66)], fill=(32, 34, 56))
    c.rect(282.5, 80, 291.5, 83, fill=(56, 36, 44))
    c.circle(287, 64, 1.6, fill=(150, 40, 40))
    c.glow(287, 64, 4, (60, 10, 10))
    # television mast on the far right
    c.line([(410, 265), (410, 105)], (34, 36, 58), 1.4)
    for yy in (140, 175, 210):
        c.line([(405, yy), (415, yy)], (34, 36, 58), 0.8)
    c.circle(410, 104, 1.4, fill=(140, 40, 40))
    c.glow(410, 104, 4, (50, 10, 10))

    front_base = 330
    # near row of buildings ---------------------------------------------------

    def windows(x0, y0, x1, y1, cols, rows, lit, on=(112, 94, 52), tv=(48, 58, 92),
                off=(26, 28, 40), frame=None, balcony=None):
        cw = (x1 - x0) / cols
        rh = (y1 - y0) / rows
        for r in range(rows):
            for k in range(cols):
                wx0 = x0 + k * cw + cw * 0.22
                wy0 = y0 + r * rh + rh * 0.25
                wx1 = wx0 + cw * 0.56
                wy1 = wy0 + rh * 0.5
                roll = rng.random()
                if roll < lit:
                    col = mix(on, (70, 56, 34), rng.random() * 0.6)
                elif roll < lit + 0.06:
                    col = tv
                else:
                    col = off
                c.rect(wx0, wy0, wx1, wy1, fill=col)
                if col is not off and rng.random() < 0.5:
                    # curtain half drawn
                    c.rect(wx0, wy0, wx0 + (wx1 - wx0) * 0.35, wy1,
                           fill=shade(col, 0.6))
                if frame:
                    c.line([((wx0 + wx1) / 2, wy0), ((wx0 + wx1) / 2, wy1)], frame, 0.4)
                if balcony and k % 2 == 1:
                    c.rect(wx0 - 1, wy1 + 0.5, wx1 + 1, wy1 + rh * 0.2, fill=balcony)

    # panel block, left
    c.rect(0, 108, 150, front_base, fill=(44, 45, 56))
    c.rect(0, 104, 150, 110, fill=(52, 53, 64))
    for yy in range(130, front_base, 22):
        c.line([(0, yy - 4), (150, yy - 4)], (38, 39, 49), 0.5)
    windows(4, 114, 146, front_base - 22, 8, 9, 0.28, balcony=(50, 51, 62))
    c.rect(60, front_base - 20, 84, front_base, fill=(20, 20, 26))   # entrance
    c.rect(58, front_base - 23, 86, front_base - 20, fill=(40, 40, 48))
    c.glow(72, front_base - 20, 6, (40, 34, 18))

    # old brick house with a pitched roof
    bx0, bx1 = 150, 252
    c.rect(bx0, 200, bx1, front_base, fill=(60, 40, 36))
    for yy in range(204, front_base, 4):
        off = 0 if (yy // 4) % 2 else 4
        for xx in range(bx0 + off, bx1, 8):
            c.line([(xx, yy), (xx, yy + 4)], (52, 35, 32), 0.3)
        c.line([(bx0, yy), (bx1, yy)], (53, 36, 32), 0.3)
    c.poly([(bx0 - 6, 202), (bx1 + 6, 202), (bx1 - 16, 160), (bx0 + 16, 160)],
           fill=(40, 34, 42))
    for k in range(8):
        yy = 162 + k * 5
        c.line([(bx0 + 16 - k * 2.7, yy), (bx1 - 16 + k * 2.7, yy)], (48, 41, 49), 0.4)
    c.rect(225, 146, 235, 166, fill=(34, 26, 26))   # chimney
    windows(bx0 + 6, 208, bx1 - 6, front_base - 36, 4, 2, 0.5, frame=(30, 24, 22))
    c.rect(190, front_base - 32, 212, front_base, fill=(30, 22, 18))  # door
    c.circle(200, 182, 5, fill=(64, 58, 40))   # attic round window
    c.circle(200, 182, 5, outline=(30, 24, 28), width=0.8)

    # small corner shop with an awning
    sx0, sx1 = 252, 322
    c.rect(sx0, 226, sx1, front_base, fill=(48, 48, 54))
    c.rect(sx0, 222, sx1, 228, fill=(58, 58, 64))
    windows(sx0 + 4, 230, sx1 - 4, 268, 3, 1, 0.6)
    c.rect(sx0 + 6, 290, sx1 - 24, front_base - 4, fill=(58, 52, 36))  # shop window
    c.glow((sx0 + sx1 - 18) / 2, 308, 22, (30, 26, 12), ry=12)
    for k in range(6):   # goods as dark shapes in the window
        gx = sx0 + 9 + k * 7
        c.rect(gx, 306 + (k % 2) * 3, gx + 4, front_base - 5, fill=(40, 34, 26))
    c.rect(sx1 - 20, 292, sx1 - 6, front_base, fill=(26, 24, 22))      # door
    stripes = [(64, 28, 28), (58, 52, 44)]
    for k in range(10):
        ax = sx0 + k * (sx1 - sx0) / 10
        c.poly([(ax, 280), (ax + 7, 280), (ax + 8.5, 290), (ax + 1.5, 290)],
               fill=stripes[k % 2])
    c.rect(sx0 + 10, 272, sx1 - 10, 279, fill=(36, 44, 46))            # blank sign board

    # tall block on the right
    c.rect(322, 138, W, front_base, fill=(42, 44, 52))
    c.rect(322, 134, W, 140, fill=(50, 52, 60))
    c.rect(340, 124, 360, 134, fill=(44, 46, 56))
    windows(326, 144, W, front_base - 16, 6, 8, 0.25, frame=(36, 38, 44))
    c.rect(380, front_base - 16, 400, front_base, fill=(22, 22, 28))

    # bare tree in front of the brick house
    def branch(x, y, ang, length, width, depth):
        if depth == 0 or length < 2:
            return
        x2 = x + math.cos(math.radians(ang)) * length
        y2 = y - math.sin(math.radians(ang)) * length
        c.line([(x, y), (x2, y2)], (16, 15, 20), width)
        for da in (-28 + rng.uniform(-8, 8), 24 + rng.uniform(-8, 8)):
            branch(x2, y2, ang + da, length * rng.uniform(0.62, 0.78), width * 0.65, depth - 1)
    branch(168, front_base + 6, 90, 36, 3.2, 6)

    # pavement, kerb and road ------------------------------------------------
    c.vgrad(0, front_base, W, front_base + 22, (44, 44, 48), (52, 52, 56))
    for xx in range(0, W, 14):
        c.line([(xx, front_base), (xx - 4, front_base + 22)], (38, 38, 42), 0.4)
    c.rect(0, front_base + 22, W, front_base + 25, fill=(64, 64, 68))
    road_top = front_base + 25
    c.vgrad(0, road_top, W, H, (38, 38, 44), (48, 48, 54))
    # lane markings
    for xx in range(-10, W, 44):
        c.poly([(xx, 410), (xx + 24, 410), (xx + 26, 414), (xx + 2, 414)], fill=(74, 74, 64))
    # tram rails close to the viewer
    for yy in (446, 458):
        c.line([(0, yy), (W, yy)], (56, 56, 60), 0.9)
        c.line([(0, yy + 1.2), (W, yy + 1.2)], (24, 24, 28), 0.5)

    # parked cars
    def car(x, y, body, w=58):
        h = w * 0.3
        c.poly([(x, y), (x + w, y), (x + w, y - h * 0.55), (x + w * 0.78, y - h * 0.62),
                (x + w * 0.64, y - h), (x + w * 0.3, y - h), (x + w * 0.18, y - h * 0.6),
                (x, y - h * 0.5)], fill=body)
        c.poly([(x + w * 0.33, y - h * 0.92), (x + w * 0.62, y - h * 0.92),
                (x + w * 0.72, y - h * 0.6), (x + w * 0.24, y - h * 0.6)],
               fill=shade(body, 0.6))
        c.line([(x + w * 0.48, y - h * 0.92), (x + w * 0.48, y - h * 0.6)], body, 0.8)
        for wx in (x + w * 0.2, x + w * 0.8):
            c.circle(wx, y, w * 0.09, fill=(12, 12, 14))
            c.circle(wx, y, w * 0.04, fill=(36, 36, 40))
        c.line([(x + 2, y - h * 0.35), (x + w - 2, y - h * 0.35)], shade(body, 1.3), 0.5)
        c.rect(x + w - 3, y - h * 0.45, x + w, y - h * 0.3, fill=(70, 24, 20))
    car(86, 376, (38, 40, 52))
    car(300, 378, (48, 32, 30), w=62)

    # street lamps with warm pools of light -----------------------------------
    refl = c.layer()
    for lx in (36, 246, 418):
        pole = (22, 22, 26)
        c.rect(lx - 1.2, 232, lx + 1.2, front_base + 18, fill=pole)
        c.rect(lx - 2.4, front_base + 12, lx + 2.4, front_base + 19, fill=pole)
        c.line([(lx, 234), (lx + 4, 226), (lx + 14, 224)], pole, 1.6)
        c.poly([(lx + 8, 222), (lx + 20, 222), (lx + 22, 227), (lx + 6, 227)], fill=(30, 30, 34))
        c.ellipse(lx + 8, 226, lx + 20, 229, fill=(170, 140, 80))
        c.glow(lx + 14, 230, 14, (58, 42, 18), spread=0.9)
        c.glow(lx + 14, front_base + 12, 32, (36, 27, 12), ry=10, spread=0.7)
        refl.rect(lx + 11, road_top + 4, lx + 17, H - 60, fill=(70, 52, 24, 80))
    c.merge(refl, blur=5, mode="add")

    # a few lit windows spill light onto the wet road
    refl = c.layer()
    for rx in (20, 110, 170, 280, 350, 390):
        refl.rect(rx, road_top + 6, rx + 4, road_top + 50, fill=(40, 34, 20, 50))
    c.merge(refl, blur=4, mode="add")

    return c.finish(rng, grain=5, vignette=0.25)


# ---------------------------------------------------------------------------
# WORK: the employment office
# ---------------------------------------------------------------------------

def scene_work():
    W, H = SCENE_SIZES["WORK.jpg"]
    rng = random.Random(2202)
    c = Canvas(W, H)
    floor_y = 196

    c.vgrad(0, 0, W, floor_y, (58, 54, 46), (46, 43, 37))
    c.rect(0, 0, W, 8, fill=(40, 38, 34))
    # wooden wainscot
    c.rect(0, 150, W, floor_y, fill=(46, 36, 27))
    c.line([(0, 150), (W, 150)], (62, 48, 34), 1.2)
    for xx in range(10, W, 36):
        c.rect(xx, 156, xx + 28, floor_y - 6, outline=(38, 30, 22), width=0.8)
    # linoleum floor
    c.vgrad(0, floor_y, W, H, (34, 33, 32), (44, 42, 40))
    vx, vy = W / 2, 120
    for k in range(-10, 21):
        xb = k * W / 10
        t = (floor_y - vy) / (H - vy)
        c.line([(vx + (xb - vx) * t, floor_y), (xb, H)], (30, 29, 28), 0.5)
    yy, step = floor_y + 4, 4
    while yy < H:
        c.line([(0, yy), (W, yy)], (30, 29, 28), 0.5)
        step *= 1.4
        yy += step

    # window with blinds, evening town outside
    wx0, wy0, wx1, wy1 = 18, 24, 112, 138
    c.rect(wx0 - 4, wy0 - 4, wx1 + 4, wy1 + 4, fill=(66, 62, 54))
    night_sky(c, rng, wx0, wy0, wx1, wy1, (22, 30, 58), (64, 48, 56), stars=6)
    skyline(c, rng, wx0, wx1, wy1, 12, 40, (24, 24, 34), (90, 76, 44), (26, 26, 36), lit=0.2)
    c.rect(wx0 + (wx1 - wx0) / 2 - 1.2, wy0, wx0 + (wx1 - wx0) / 2 + 1.2, wy1, fill=(66, 62, 54))
    c.rect(wx0, wy0 + (wy1 - wy0) * 0.55 - 1, wx1, wy0 + (wy1 - wy0) * 0.55 + 1, fill=(66, 62, 54))
    window_blinds(c, wx0, wy0, wx1, wy1, (70, 66, 58), (78, 74, 64), cover=0.42)
    c.rect(wx0 - 8, wy1 + 3, wx1 + 8, wy1 + 8, fill=(72, 66, 56))     # sill
    # plant on the sill
    c.poly([(88, wy1 + 3), (102, wy1 + 3), (100, wy1 - 8), (90, wy1 - 8)], fill=(70, 42, 30))
    for a in range(-70, 80, 22):
        tip = rot_point(95, wy1 - 8, 0, -16, a)
        c.line([(95, wy1 - 8), tip], (36, 62, 36), 2.2)

    # notice board with job sheets
    nx0, ny0, nx1, ny1 = 140, 22, 300, 118
    c.rect(nx0 - 4, ny0 - 4, nx1 + 4, ny1 + 4, fill=(62, 42, 28))
    c.rect(nx0, ny0, nx1, ny1, fill=(84, 64, 42))
    for _ in range(260):   # cork speckle
        px, py = rng.uniform(nx0, nx1), rng.uniform(ny0, ny1)
        c.rect(px, py, px + 0.6, py + 0.6, fill=(70, 52, 34))
    pins = [(140, 40, 40), (40, 80, 140), (50, 120, 60), (150, 130, 40)]
    sheets = [(160, 44, 24, 32, -4), (190, 46, 22, 30, 3), (218, 42, 26, 34, -2),
              (250, 47, 22, 28, 5), (280, 46, 20, 28, -3),
              (170, 90, 26, 30, 2), (204, 90, 22, 28, -5), (236, 92, 28, 32, 1),
              (272, 92, 22, 28, 4)]
    for (sx, sy, sw, sh, ang) in sheets:
        paper = mix((118, 116, 104), (110, 108, 88), rng.random())
        c.poly(rot_rect(sx + 1.2, sy + 1.5, sw, sh, ang), fill=(60, 44, 30))
        c.poly(rot_rect(sx, sy, sw, sh, ang), fill=paper)
        # heading bar and lines of print
        for k in range(7):
            dy = -sh / 2 + 5 + k * 3.4
            ln = sw * (0.7 if k == 0 else rng.uniform(0.45, 0.8))
            p0 = rot_point(sx, sy, -sw / 2 + 3, dy, ang)
            p1 = rot_point(sx, sy, -sw / 2 + 3 + ln, dy, ang)
            c.line([p0, p1], (70, 68, 62) if k else (86, 40, 36), 1.0 if k == 0 else 0.6)
        # tear-off phone strips along the bottom
        for k in range(4):
            p0 = rot_point(sx, sy, -sw / 2 + 2 + k * (sw - 4) / 4, sh / 2 - 6, ang)
            p1 = rot_point(sx, sy, -sw / 2 + 2 + k * (sw - 4) / 4, sh / 2, ang)
            c.line([p0, p1], (84, 82, 74), 0.4)
        pin = rot_point(sx, sy, 0, -sh / 2 + 2, ang)
        c.circle(pin[0], pin[1], 1.4, fill=rng.choice(pins))

    # wall clock
    c.circle(340, 48, 15, fill=(40, 38, 36))
    c.circle(340, 48, 13, fill=(96, 94, 86))
    for k in range(12):
        p0 = rot_point(340, 48, 0, -11, k * 30)
        p1 = rot_point(340, 48, 0, -9, k * 30)
        c.line([p0, p1], (40, 38, 36), 0.6)
    c.line([(340, 48), rot_point(340, 48, 0, -9, 60)], (30, 30, 30), 0.8)
    c.line([(340, 48), rot_point(340, 48, 0, -6, 300)], (30, 30, 30), 1.2)

    # ceiling light
    c.rect(150, 0, 260, 5, fill=(70, 70, 66))
    c.glow(205, 4, 70, (26, 26, 22), ry=16)

    # queue bench against the right wall
    c.rect(318, 150, 384, 156, fill=(40, 30, 24))
    c.rect(320, 156, 324, 178, fill=(30, 24, 20))
    c.rect(378, 156, 382, 178, fill=(30, 24, 20))
    c.rect(316, 128, 386, 134, fill=(42, 32, 26))

    # main clerk's desk --------------------------------------------------------
    top = (82, 60, 40)
    c.poly([(40, 176), (272, 176), (292, 196), (20, 196)], fill=top)
    c.line([(20, 196), (292, 196)], (96, 72, 50), 0.8)
    c.rect(20, 196, 292, 252, fill=(54, 39, 27))
    for k in range(3):   # drawers
        c.rect(214, 202 + k * 16, 284, 214 + k * 16, outline=(42, 30, 20), width=0.8)
        c.rect(244, 207 + k * 16, 254, 209 + k * 16, fill=(90, 80, 60))
    c.rect(30, 200, 200, 248, outline=(44, 32, 22), width=0.8)
    c.rect(20, 252, 28, H, fill=(40, 30, 22))
    c.rect(284, 252, 292, H, fill=(40, 30, 22))

    # monitor and keyboard on the desk
    scr = crt_monitor(c, 150, 126, 60, 48, (86, 84, 74), (14, 26, 22), glow_col=(8, 22, 14))
    for k in range(5):
        c.line([(scr[0] + 4, scr[1] + 5 + k * 4), (scr[0] + 4 + rng.uniform(12, 36), scr[1] + 5 + k * 4)],
               (40, 86, 52), 0.8)
    c.poly([(146, 182), (214, 182), (218, 190), (142, 190)], fill=(78, 76, 68))
    for k in range(3):
        c.line([(148 + k, 184.5 + k * 2), (212 - k, 184.5 + k * 2)], (58, 56, 50), 0.5)
    # stacks of files
    for k in range(6):
        c.rect(44 + k * 0.6, 170 - k * 3, 92 + k * 0.6, 173 - k * 3,
               fill=mix((96, 92, 78), (70, 60, 44), (k % 3) / 2.0))
    c.rect(100, 172, 128, 180, fill=(60, 72, 88))    # open folder
    c.poly([(100, 172), (128, 172), (132, 166), (104, 166)], fill=(92, 90, 80))
    text_lines(c, rng, 106, 167.5, 128, 171, (60, 58, 54), step=1.5, width=0.4)
    # desk lamp throwing a warm circle
    c.ellipse(240, 172, 262, 178, fill=(40, 40, 36))
    c.line([(251, 175), (244, 150), (262, 140)], (46, 46, 42), 1.6)
    c.poly([(256, 136), (272, 140), (270, 150), (258, 148)], fill=(40, 58, 44))
    c.glow(262, 176, 26, (40, 32, 14), ry=6)
    # telephone
    c.rrect(222, 174, 238, 182, 2, fill=(30, 28, 30))
    c.rrect(220, 170, 240, 174, 2, fill=(36, 34, 36))

    # empty visitor chair in front
    chair = (34, 42, 52)
    c.rrect(300, 214, 346, 256, 4, fill=chair)
    c.rect(298, 254, 350, 262, fill=shade(chair, 1.2))
    c.rect(302, 262, 305, H, fill=(24, 24, 28))
    c.rect(343, 262, 346, H, fill=(24, 24, 28))

    # potted palm at the left edge
    c.poly([(0, H), (0, 236), (14, 236), (18, H)], fill=(56, 38, 28))
    for a in (-60, -35, -15, 5, 25, 45):
        tip = rot_point(8, 236, 0, -44, a)
        mid = rot_point(8, 236, 4, -24, a)
        c.line([(8, 236), mid, tip], (30, 54, 34), 3.5)

    return c.finish(rng, grain=5, vignette=0.35)


# ---------------------------------------------------------------------------
# SHOP: grocery counter and shelves
# ---------------------------------------------------------------------------

GOODS_COLOURS = [
    (116, 42, 38), (44, 72, 112), (120, 96, 44), (48, 94, 58), (98, 56, 100),
    (118, 110, 92), (132, 72, 36), (56, 100, 104), (92, 40, 56), (80, 84, 40),
]


def shelf_goods(c, rng, x0, x1, base_y, max_h):
    """Fills one shelf with a row of boxes, tins, bottles and jars."""
    x = x0 + rng.uniform(0, 3)
    while x < x1 - 6:
        kind = rng.random()
        col = shade(rng.choice(GOODS_COLOURS), rng.uniform(0.7, 1.0))
        n = rng.randint(2, 4)   # goods stand in little runs of the same item
        for _ in range(n):
            if x >= x1 - 6:
                break
            if kind < 0.35:                                    # box
                w, h = rng.uniform(9, 15), rng.uniform(max_h * 0.55, max_h * 0.95)
                c.rect(x, base_y - h, x + w, base_y, fill=col)
                c.rect(x + 1.5, base_y - h * 0.65, x + w - 1.5, base_y - h * 0.35,
                       fill=shade(col, 1.35))
                c.line([(x + w - 0.6, base_y - h), (x + w - 0.6, base_y)], shade(col, 0.6), 0.8)
            elif kind < 0.6:                                   # tin
                w, h = rng.uniform(7, 9), max_h * rng.uniform(0.4, 0.55)
                c.rect(x, base_y - h, x + w, base_y, fill=col)
                c.rect(x, base_y - h * 0.7, x + w, base_y - h * 0.3, fill=(96, 92, 82))
                c.ellipse(x, base_y - h - 1, x + w, base_y - h + 1, fill=shade(col, 1.3))
            elif kind < 0.82:                                  # bottle
                w, h = rng.uniform(6, 8), max_h * rng.uniform(0.75, 0.95)
                glass = shade(col, 0.8)
                c.rrect(x, base_y - h * 0.65, x + w, base_y, 2, fill=glass)
                c.poly([(x, base_y - h * 0.62), (x + w, base_y - h * 0.62),
                        (x + w * 0.65, base_y - h * 0.8), (x + w * 0.35, base_y - h * 0.8)],
                       fill=glass)
                c.rect(x + w * 0.35, base_y - h, x + w * 0.65, base_y - h * 0.78, fill=glass)
                c.rect(x + 0.8, base_y - h * 0.45, x + w - 0.8, base_y - h * 0.2,
                       fill=(100, 96, 84))
                c.line([(x + 1.2, base_y - h * 0.6), (x + 1.2, base_y - 2)], shade(glass, 1.6), 0.5)
            else:                                              # jar
                w, h = rng.uniform(9, 11), max_h * rng.uniform(0.4, 0.5)
                c.rrect(x, base_y - h, x + w, base_y, 2, fill=shade(col, 0.85))
                c.rect(x - 0.5, base_y - h - 2, x + w + 0.5, base_y - h + 0.5, fill=(88, 80, 60))
            x += w + rng.uniform(0.4, 1.4)
        x += rng.uniform(1, 3)


def scene_shop():
    W, H = SCENE_SIZES["SHOP.jpg"]
    rng = random.Random(3303)
    c = Canvas(W, H)

    c.vgrad(0, 0, W, H, (44, 38, 46), (34, 30, 34))
    # shelving unit on the back wall
    sx0, sx1 = 8, 309
    c.rect(sx0 - 4, 12, sx1 + 4, 176, fill=(46, 34, 26))
    c.rect(sx0, 16, sx1, 176, fill=(28, 24, 26))
    shelf_ys = [52, 90, 128, 166]
    prev = 16
    for sy in shelf_ys:
        c.vgrad(sx0, prev, sx1, sy, (24, 21, 24), (34, 30, 32))
        shelf_goods(c, rng, sx0 + 2, sx1 - 2, sy, sy - prev - 4)
        c.rect(sx0, sy, sx1, sy + 4, fill=(78, 60, 42))
        c.line([(sx0, sy), (sx1, sy)], (96, 76, 54), 0.6)
        # price tags on the shelf edge
        for tx in range(sx0 + 12, sx1 - 8, 34):
            c.rect(tx, sy + 0.8, tx + 8, sy + 3.6, fill=(104, 100, 84))
            c.line([(tx + 1.5, sy + 2.2), (tx + 6, sy + 2.2)], (60, 50, 40), 0.4)
        prev = sy + 4
    for vx in (sx0, 110, 210, sx1 - 4):
        c.rect(vx, 16, vx + 4, 176, fill=(56, 42, 30))

    # hanging lamps
    for lx in (70, 160, 250):
        ceiling_lamp(c, lx, 4, 22, (40, 52, 44), (150, 132, 90))

    # counter -----------------------------------------------------------------
    c.rect(0, 176, W, 184, fill=(92, 70, 48))
    c.line([(0, 176), (W, 176)], (110, 86, 60), 0.8)
    c.vgrad(0, 184, W, H, (62, 46, 32), (46, 34, 24))
    for xx in range(0, W, 40):
        c.rect(xx + 4, 190, xx + 36, H - 6, outline=(50, 36, 26), width=0.8)
    # glass display case set into the left of the counter
    c.rect(8, 188, 120, 232, fill=(30, 38, 40))
    c.rect(8, 188, 120, 232, outline=(80, 84, 86), width=0.8)
    for k in range(5):
        cx = 20 + k * 21
        c.ellipse(cx - 8, 212, cx + 8, 226, fill=mix((110, 70, 40), (120, 100, 60), k / 4))
        c.ellipse(cx - 6, 213, cx + 6, 219, fill=mix((130, 90, 56), (138, 116, 74), k / 4))
    c.line([(12, 192), (40, 228)], (60, 70, 74), 0.8)

    # cash register
    rx0, rx1 = 196, 276
    c.poly([(rx0, 176), (rx1, 176), (rx1 - 4, 150), (rx0 + 4, 150)], fill=(64, 66, 72))
    c.rect(rx0 - 2, 170, rx1 + 2, 178, fill=(52, 54, 60))
    for r in range(3):
        for k in range(6):
            kx = rx0 + 10 + k * 10 - r * 1.2
            ky = 153 + r * 5.5
            c.rrect(kx, ky, kx + 7, ky + 4, 1, fill=(96, 94, 90) if k < 5 else (110, 50, 40))
    c.rect(rx0 + 20, 130, rx1 - 20, 150, fill=(58, 60, 66))
    c.rect(rx0 + 24, 133, rx1 - 24, 144, fill=(18, 40, 30))
    for k in range(5):
        c.rect(rx0 + 27 + k * 6, 136, rx0 + 31 + k * 6, 141, fill=(50, 110, 70))
    c.glow((rx0 + rx1) / 2, 139, 12, (6, 20, 10), ry=6)
    # scales
    c.rect(140, 168, 180, 176, fill=(70, 74, 76))
    c.rect(156, 150, 164, 168, fill=(60, 64, 66))
    c.circle(160, 146, 10, fill=(62, 66, 68))
    c.circle(160, 146, 8, fill=(104, 104, 96))
    c.line([(160, 146), (164, 140)], (120, 40, 40), 0.7)
    # paper bag and loaf on the counter
    c.poly([(286, 176), (310, 176), (308, 144), (288, 144)], fill=(96, 78, 54))
    c.poly([(288, 144), (308, 144), (304, 140), (292, 140)], fill=(84, 68, 46))
    c.ellipse(100, 166, 132, 178, fill=(104, 70, 40))
    for k in range(3):
        c.line([(108 + k * 8, 168), (112 + k * 8, 175)], (80, 50, 30), 0.8)

    # The orange items stand on the shelves: a dark band behind each keeps
    # them off the coloured goods.
    items = [twips_box(600, 480, 1215, 255)]
    # as wide as the longest caption in the stand-in fonts, beyond the label
    items += label_rows(360, 720, 4200, 480, 5, depth=17)
    text_bands(c, items, (10, 8, 10), 215)

    return c.finish(rng, grain=5, vignette=0.35)


# ---------------------------------------------------------------------------
# HOSP: a hospital ward
# ---------------------------------------------------------------------------

def scene_hosp():
    W, H = SCENE_SIZES["HOSP.jpg"]
    rng = random.Random(4404)
    c = Canvas(W, H)
    floor_y = 178

    c.vgrad(0, 0, W, floor_y, (50, 66, 68), (42, 56, 58))
    c.rect(0, 120, W, floor_y, fill=(40, 58, 60))        # painted lower wall
    c.line([(0, 120), (W, 120)], (60, 78, 80), 1.0)
    # tiled floor
    c.vgrad(0, floor_y, W, H, (44, 48, 50), (56, 60, 62))
    for k in range(-8, 18):
        xb = k * W / 8
        t = (floor_y - 100) / (H - 100)
        c.line([(W / 2 + (xb - W / 2) * t, floor_y), (xb, H)], (38, 42, 44), 0.6)
    yy, step = floor_y + 5, 5
    while yy < H:
        c.line([(0, yy), (W, yy)], (38, 42, 44), 0.6)
        step *= 1.35
        yy += step

    # red cross on a white disc
    cx, cy = 66, 40
    c.circle(cx, cy, 20, fill=(86, 92, 92))
    c.circle(cx, cy, 20, outline=(70, 76, 76), width=1)
    c.rect(cx - 4.5, cy - 14, cx + 4.5, cy + 14, fill=(150, 36, 36))
    c.rect(cx - 14, cy - 4.5, cx + 14, cy + 4.5, fill=(150, 36, 36))

    # window with a curtain
    wx0, wy0, wx1, wy1 = 120, 18, 170, 84
    c.rect(wx0 - 3, wy0 - 3, wx1 + 3, wy1 + 3, fill=(80, 88, 88))
    night_sky(c, rng, wx0, wy0, wx1, wy1, (16, 22, 44), (38, 40, 62), stars=5)
    skyline(c, rng, wx0, wx1, wy1, 8, 26, (20, 22, 32), (86, 74, 44), (22, 24, 34), lit=0.2)
    c.rect(wx0 + 24, wy0, wx0 + 26, wy1, fill=(80, 88, 88))
    c.line([(wx0 - 8, wy0 - 7), (wx1 + 8, wy0 - 7)], (70, 70, 70), 1.0)
    for k in range(6):
        fx = wx1 - 4 + k * 3
        c.rect(fx, wy0 - 6, fx + 3, wy1 + 10, fill=mix((70, 92, 100), (52, 72, 80), (k % 2)))

    # medicine cabinet on the right
    mx0, my0, mx1, my1 = 176, 92, 228, 196
    c.rect(mx0, my0, mx1, my1, fill=(92, 98, 100))
    c.rect(mx0 + 3, my0 + 4, mx1 - 3, my1 - 28, fill=(40, 56, 62))
    c.line([((mx0 + mx1) / 2, my0 + 4), ((mx0 + mx1) / 2, my1 - 28)], (92, 98, 100), 1.2)
    for sy in (my0 + 28, my0 + 50, my0 + 72):
        c.rect(mx0 + 3, sy, mx1 - 3, sy + 1.4, fill=(74, 84, 88))
        x = mx0 + 5
        while x < mx1 - 7:
            col = rng.choice([(100, 60, 30), (54, 80, 120), (110, 110, 104), (60, 100, 70)])
            bw, bh = rng.uniform(3.5, 5.5), rng.uniform(8, 16)
            c.rect(x, sy - bh, x + bw, sy, fill=col)
            c.rect(x + 0.6, sy - bh - 2, x + bw - 0.6, sy - bh, fill=(120, 120, 116))
            x += bw + rng.uniform(0.8, 2)
    c.line([(mx0 + 6, my0 + 8), (mx0 + 14, my0 + 20)], (70, 90, 96), 0.6)
    c.rect(mx0 + 3, my1 - 24, mx1 - 3, my1 - 4, fill=(84, 90, 92))
    c.rect((mx0 + mx1) / 2 - 4, my1 - 16, (mx0 + mx1) / 2 + 4, my1 - 14, fill=(60, 64, 64))
    c.rect(mx0 + 21, my0 - 10, mx1 - 21, my0, fill=(92, 98, 100))
    c.rect((mx0 + mx1) / 2 - 1.5, my0 - 9, (mx0 + mx1) / 2 + 1.5, my0 - 1, fill=(150, 36, 36))
    c.rect((mx0 + mx1) / 2 - 4, my0 - 6.5, (mx0 + mx1) / 2 + 4, my0 - 3.5, fill=(150, 36, 36))
    c.rect(mx0 + 2, my1, mx0 + 6, my1 + 6, fill=(60, 64, 66))
    c.rect(mx1 - 6, my1, mx1 - 2, my1 + 6, fill=(60, 64, 66))

    # heart monitor on a bracket
    c.rect(10, 82, 50, 108, fill=(52, 56, 60))
    c.rect(13, 85, 47, 104, fill=(10, 22, 18))
    pts = []
    for i in range(35):
        x = 14 + i
        y = 96
        ph = i % 12
        if ph == 5:
            y = 90
        elif ph == 6:
            y = 101
        elif ph == 7:
            y = 95
        pts.append((x, y))
    c.line(pts, (50, 140, 80), 0.7)
    c.glow(30, 95, 12, (4, 18, 10))
    c.rect(28, 108, 32, 118, fill=(52, 56, 60))

    # the bed ---------------------------------------------------------------
    frame = (88, 94, 98)
    # headboard with bars
    c.rect(8, 118, 14, 206, fill=frame)
    c.rect(8, 118, 60, 124, fill=frame)
    c.rect(56, 118, 62, 170, fill=frame)
    for bx in range(20, 56, 8):
        c.rect(bx, 124, bx + 2, 160, fill=shade(frame, 0.85))
    # mattress and sheets
    c.rect(12, 158, 168, 178, fill=(102, 108, 112))
    c.poly([(20, 150), (58, 150), (62, 160), (16, 160)], fill=(118, 122, 124))   # pillow
    c.ellipse(16, 146, 62, 162, fill=(114, 118, 120))
    # blanket with a fold
    c.poly([(56, 154), (170, 156), (174, 186), (52, 184)], fill=(52, 78, 98))
    c.poly([(56, 154), (76, 154), (72, 184), (52, 184)], fill=(98, 104, 108))
    for k in range(4):
        c.line([(84 + k * 22, 158), (80 + k * 22, 184)], (44, 68, 86), 0.6)
    c.rect(12, 178, 170, 186, fill=(70, 76, 80))
    # foot end and legs with castors
    c.rect(164, 146, 170, 206, fill=frame)
    c.rect(164, 146, 174, 150, fill=frame)
    for lx in (10, 166):
        c.circle(lx + 1, 209, 3, fill=(30, 30, 34))

    # drip stand
    c.rect(80, 60, 81.6, 200, fill=(92, 98, 100))
    c.line([(72, 62), (90, 62)], (92, 98, 100), 1.2)
    c.rrect(82, 64, 94, 84, 3, fill=(70, 90, 100))
    c.rect(84, 72, 92, 82, fill=(88, 110, 118))
    c.line([(88, 84), (88, 110), (70, 150)], (80, 96, 100), 0.5)
    for a in (-30, 30, 150, 210):
        c.line([(80.8, 200), rot_point(80.8, 200, 10, 0, a)], (80, 86, 90), 1.2)

    # bedside table
    c.rect(180, 196, 222, 236, fill=(74, 80, 82))
    c.rect(184, 206, 218, 226, outline=(60, 64, 66), width=0.8)
    c.rect(198, 182, 204, 196, fill=(110, 110, 104))   # glass of water
    c.rect(206, 188, 216, 196, fill=(120, 60, 50))      # pill box

    # ceiling lamp glow
    c.rect(80, 0, 160, 4, fill=(80, 88, 88))
    c.glow(120, 3, 50, (22, 26, 26), ry=14)

    return c.finish(rng, grain=5, vignette=0.4)


# ---------------------------------------------------------------------------
# HAPPY: the night club / cinema hall
# ---------------------------------------------------------------------------

def scene_happy():
    W, H = SCENE_SIZES["HAPPY.jpg"]
    rng = random.Random(5505)
    c = Canvas(W, H)

    c.vgrad(0, 0, W, H, (22, 14, 36), (30, 16, 34))

    # stage with a glowing screen
    c.rect(0, 124, W, 140, fill=(36, 20, 22))
    c.line([(0, 124), (W, 124)], (70, 40, 36), 1.0)
    sx0, sy0, sx1, sy1 = 42, 34, 186, 112
    c.rect(sx0 - 3, sy0 - 3, sx1 + 3, sy1 + 3, fill=(10, 8, 12))
    c.vgrad(sx0, sy0, sx1, sy1, (30, 36, 70), (52, 36, 66))
    # a soft abstract film frame: hills under a setting sun
    c.circle(128, 78, 14, fill=(104, 70, 60))
    c.poly([(sx0, sy1), (sx0, 90), (80, 76), (120, 92), (150, 82), (sx1, 94), (sx1, sy1)],
           fill=(26, 30, 46))
    c.poly([(sx0, sy1), (sx0, 100), (100, 92), (160, 104), (sx1, 98), (sx1, sy1)],
           fill=(18, 20, 34))
    c.glow((sx0 + sx1) / 2, (sy0 + sy1) / 2, 74, (16, 18, 34), ry=40)

    # red curtains, gathered at the sides
    for side in (0, 1):
        for k in range(9):
            if side == 0:
                fx = k * 4.6
            else:
                fx = W - (k + 1) * 4.6
            col = mix((80, 16, 26), (52, 10, 18), (k % 2) * 0.8)
            c.rect(fx, 0, fx + 4.6, 132, fill=col)
        c.line([(0 if side == 0 else W, 70), (40 if side == 0 else W - 40, 78)], (120, 90, 40), 1.0)
    c.rect(0, 0, W, 14, fill=(70, 14, 22))
    for k in range(0, W, 12):
        c.ellipse(k - 2, 8, k + 14, 20, fill=(70, 14, 22))

    # lighting truss with lamps and coloured beams
    c.rect(0, 20, W, 24, fill=(30, 30, 36))
    for k in range(0, W, 8):
        c.line([(k, 20), (k + 4, 24)], (44, 44, 50), 0.5)
    beams = c.layer()
    lamps = [(30, (200, 40, 160)), (76, (40, 160, 200)), (152, (200, 170, 40)),
             (198, (120, 60, 220))]
    targets = [(120, 210), (40, 220), (190, 215), (96, 230)]
    for (lx, col), (tx, ty) in zip(lamps, targets):
        dx, dy = tx - lx, ty - 26
        ln = math.hypot(dx, dy)
        nx, ny = -dy / ln, dx / ln
        spread = 22
        beams.poly([(lx + nx * 2, 26 + ny * 2), (lx - nx * 2, 26 - ny * 2),
                    (tx - nx * spread, ty - ny * spread), (tx + nx * spread, ty + ny * spread)],
                   fill=with_alpha(col, 34))
        beams.ellipse(tx - 24, ty - 6, tx + 24, ty + 6, fill=with_alpha(col, 40))
    c.merge(beams, blur=3, mode="add")
    for lx, col in lamps:
        c.rect(lx - 4, 24, lx + 4, 31, fill=(24, 24, 28))
        c.ellipse(lx - 3, 28, lx + 3, 33, fill=shade(col, 0.8))
        c.glow(lx, 31, 5, shade(col, 0.3))

    # mirror ball
    bx, by = 114, 40
    c.line([(bx, 24), (bx, by - 9)], (50, 50, 56), 0.6)
    c.circle(bx, by, 9, fill=(70, 72, 84))
    for k in range(-3, 4):
        c.line([(bx - 9, by + k * 2.4), (bx + 9, by + k * 2.4)], (46, 48, 58), 0.4)
        c.line([(bx + k * 2.4, by - 9), (bx + k * 2.4, by + 9)], (46, 48, 58), 0.4)
    for _ in range(30):
        px, py = rng.uniform(20, W - 20), rng.uniform(40, 200)
        col = rng.choice([(90, 90, 110), (100, 70, 100), (70, 100, 110)])
        c.rect(px, py, px + 0.8, py + 0.8, fill=col)
    c.glow(bx - 3, by - 3, 3, (60, 60, 70))

    # dance floor and rows of seats
    c.vgrad(0, 140, W, H, (30, 18, 38), (40, 24, 42))
    for k in range(-6, 14):
        xb = k * W / 6
        c.line([(W / 2 + (xb - W / 2) * 0.35, 140), (xb, H)], (30, 20, 36), 0.5)
    rows = [(170, 15, (58, 24, 38)), (196, 18, (68, 26, 42)), (226, 22, (78, 28, 46))]
    for ry, sw, col in rows:
        x = -sw * 0.4 + (ry % 7)
        while x < W:
            c.rrect(x + 1, ry - sw * 0.9, x + sw - 1, ry + sw * 0.3, sw * 0.3, fill=col)
            c.line([(x + 3, ry - sw * 0.8), (x + sw - 3, ry - sw * 0.8)], shade(col, 1.5), 0.6)
            x += sw
        c.rect(0, ry + sw * 0.3, W, ry + sw * 0.45, fill=shade(col, 0.5))

    # small bar lights on the left wall
    for k in range(5):
        c.circle(12, 150 + k * 8, 1.2, fill=(140, 110, 50))
        c.glow(12, 150 + k * 8, 3, (30, 22, 8))

    return c.finish(rng, grain=5, vignette=0.4)


# ---------------------------------------------------------------------------
# EDUC: a classroom
# ---------------------------------------------------------------------------

def scene_educ():
    W, H = SCENE_SIZES["EDUC.jpg"]
    rng = random.Random(6606)
    c = Canvas(W, H)
    floor_y = 168

    c.vgrad(0, 0, W, floor_y, (50, 60, 50), (44, 52, 44))
    c.rect(0, 136, W, floor_y, fill=(40, 48, 40))
    c.line([(0, 136), (W, 136)], (58, 68, 56), 1.0)
    wood_planks(c, rng, 0, floor_y, W, H, (62, 44, 30))

    # blackboard with chalk geometry
    bx0, by0, bx1, by1 = 70, 22, 258, 116
    c.rect(bx0 - 5, by0 - 5, bx1 + 5, by1 + 5, fill=(72, 52, 32))
    c.vgrad(bx0, by0, bx1, by1, (22, 44, 34), (26, 50, 38))
    for _ in range(40):   # wiped chalk smears
        px, py = rng.uniform(bx0, bx1 - 20), rng.uniform(by0, by1 - 6)
        c.ellipse(px, py, px + rng.uniform(8, 22), py + rng.uniform(2, 5), fill=(30, 52, 42))
    chalk = (120, 128, 120)
    # right triangle with its altitude
    c.line([(90, 100), (150, 100), (90, 44), (90, 100)], chalk, 0.9)
    c.line([(90, 100), (118, 74)], chalk, 0.6)
    c.rect(90, 94, 96, 100, outline=chalk, width=0.6)
    # circle with a radius
    c.circle(190, 66, 24, outline=chalk, width=0.9)
    c.line([(190, 66), (207, 49)], chalk, 0.7)
    c.circle(190, 66, 1, fill=chalk)
    # axes with a parabola
    c.line([(222, 106), (252, 106)], chalk, 0.7)
    c.line([(237, 110), (237, 30)], chalk, 0.7)
    c.line([(237 + t, 100 - (t * t) * 0.28) for t in [x * 0.5 - 15 for x in range(61)]
            if 100 - (t * t) * 0.28 > 34], chalk, 0.7)
    # lines of handwriting (scribbles, not letters)
    for k in range(2):
        scribble(c, rng, 160, 96 + k * 7, 214 - k * 6, (104, 112, 104), 0.6, 1.0)
    # chalk tray, chalk and a sponge
    c.rect(bx0 - 3, by1 + 4, bx1 + 3, by1 + 8, fill=(80, 60, 38))
    c.rect(100, by1 + 2, 108, by1 + 4.5, fill=(130, 130, 124))
    c.rect(112, by1 + 2.4, 116, by1 + 4.5, fill=(120, 104, 80))
    c.rect(230, by1, 244, by1 + 4.5, fill=(70, 60, 40))

    # window on the left, dusk outside
    wx0, wy0, wx1, wy1 = 10, 26, 52, 120
    c.rect(wx0 - 3, wy0 - 3, wx1 + 3, wy1 + 3, fill=(78, 78, 70))
    night_sky(c, rng, wx0, wy0, wx1, wy1, (30, 38, 66), (86, 58, 54), stars=3)
    c.poly([(wx0, wy1), (wx0, 96), (24, 92), (40, 100), (wx1, 94), (wx1, wy1)], fill=(20, 28, 24))
    c.rect(wx0 + 20, wy0, wx0 + 22, wy1, fill=(78, 78, 70))
    c.rect(wx0, wy0 + 36, wx1, wy0 + 38, fill=(78, 78, 70))
    c.rect(wx0 - 6, wy1 + 2, wx1 + 6, wy1 + 6, fill=(84, 84, 76))

    # wall map: oceans and rough continents
    mx0, my0, mx1, my1 = 270, 30, 312, 84
    c.rect(mx0 - 1.5, my0 - 2, mx1 + 1.5, my1 + 2, fill=(60, 44, 28))
    c.rect(mx0, my0, mx1, my1, fill=(44, 66, 88))
    for (px, py, rx, ry, col) in ((278, 44, 6, 8, (78, 96, 52)), (292, 40, 8, 5, (100, 88, 54)),
                                  (300, 54, 6, 9, (84, 100, 56)), (282, 66, 4, 7, (96, 84, 50)),
                                  (304, 74, 5, 3, (80, 96, 52))):
        c.ellipse(px - rx, py - ry, px + rx, py + ry, fill=col)

    # teacher's desk with a globe
    c.poly([(204, 150), (300, 150), (308, 160), (196, 160)], fill=(82, 58, 38))
    c.rect(196, 160, 308, 196, fill=(56, 40, 28))
    c.rect(200, 164, 252, 192, outline=(46, 32, 22), width=0.8)
    c.rect(224, 140, 228, 150, fill=(60, 50, 36))
    c.circle(226, 130, 11, fill=(40, 70, 96))
    c.ellipse(219, 122, 229, 134, fill=(76, 94, 54))
    c.ellipse(226, 128, 234, 138, fill=(90, 84, 50))
    c.arc(213, 117, 239, 143, 200, 340, (100, 90, 60), 0.8)
    c.rect(260, 144, 290, 150, fill=(100, 96, 86))     # exercise books
    c.rect(262, 140, 288, 144, fill=(60, 80, 110))

    # pupils' desks in three rows, nearer ones larger
    def school_desk(x, y, w):
        h = w * 0.28
        top = (84, 62, 40)
        c.poly([(x + w * 0.06, y), (x + w * 0.94, y), (x + w, y + h * 0.45), (x, y + h * 0.45)],
               fill=top)
        c.rect(x, y + h * 0.45, x + w, y + h * 0.6, fill=shade(top, 0.7))
        c.rect(x + w * 0.08, y + h * 0.6, x + w * 0.92, y + h * 1.1, fill=(50, 36, 26))
        for lx in (x + w * 0.06, x + w * 0.9):
            c.rect(lx, y + h * 0.6, lx + w * 0.04, y + h * 2.2, fill=(40, 42, 44))
        # books and a pencil case on some desks
        if rng.random() < 0.7:
            bw = w * 0.22
            bx = x + w * rng.uniform(0.15, 0.6)
            c.poly([(bx, y + h * 0.1), (bx + bw, y + h * 0.1), (bx + bw * 1.05, y + h * 0.38),
                    (bx - bw * 0.05, y + h * 0.38)], fill=(96, 94, 84))
            c.line([(bx + bw / 2, y + h * 0.1), (bx + bw / 2, y + h * 0.38)], (70, 68, 60), 0.5)
        # chair behind the desk, seen from the back
        cx0 = x + w * 0.25
        cw = w * 0.5
        c.rect(cx0, y + h * 1.25, cx0 + cw, y + h * 1.9, fill=(44, 60, 70))
        c.rect(cx0 + cw * 0.05, y + h * 1.9, cx0 + cw * 0.12, y + h * 2.9, fill=(36, 38, 40))
        c.rect(cx0 + cw * 0.88, y + h * 1.9, cx0 + cw * 0.95, y + h * 2.9, fill=(36, 38, 40))

    for (y, w, xs) in ((172, 62, (20, 110, 200)), (206, 80, (4, 114, 224)),
                       (248, 104, (-20, 106, 232))):
        for x in xs:
            school_desk(x, y, w)

    # ceiling lamps
    for lx in (90, 230):
        c.rect(lx - 30, 0, lx + 30, 4, fill=(78, 80, 72))
        c.glow(lx, 3, 34, (20, 22, 18), ry=10)

    return c.finish(rng, grain=5, vignette=0.38)


# ---------------------------------------------------------------------------
# HARD: the computer hardware store
# ---------------------------------------------------------------------------

def circuit_board(c, rng, x0, y0, x1, y1, base=(10, 34, 24), trace=(26, 74, 48),
                  pad=(84, 86, 50)):
    """Green board with traces, vias and a few chips."""
    c.rect(x0, y0, x1, y1, fill=base)
    step = 6
    for _ in range(int((x1 - x0) * (y1 - y0) / 120)):
        x = x0 + step * rng.randint(0, int((x1 - x0) / step))
        y = y0 + step * rng.randint(0, int((y1 - y0) / step))
        pts = [(x, y)]
        for _ in range(rng.randint(2, 4)):
            d = rng.choice([(1, 0), (0, 1), (1, 1), (-1, 1), (-1, 0), (0, -1)])
            ln = step * rng.randint(1, 4)
            x = min(x1, max(x0, x + d[0] * ln))
            y = min(y1, max(y0, y + d[1] * ln))
            pts.append((x, y))
        c.line(pts, trace, 0.8)
        c.circle(pts[0][0], pts[0][1], 1.1, fill=pad)
        c.circle(pts[-1][0], pts[-1][1], 0.9, fill=shade(pad, 0.8))
    for _ in range(int((x1 - x0) * (y1 - y0) / 2200) + 1):
        w, h = rng.uniform(12, 24), rng.uniform(8, 14)
        cx = rng.uniform(x0 + w, x1 - w)
        cy = rng.uniform(y0 + h, y1 - h)
        for k in range(int(w / 2.5)):
            px = cx - w / 2 + 1.5 + k * 2.5
            c.rect(px, cy - h / 2 - 1.6, px + 1, cy + h / 2 + 1.6, fill=(90, 90, 84))
        c.rect(cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2, fill=(18, 18, 22))
        c.circle(cx - w / 2 + 2, cy - h / 2 + 2, 0.7, fill=(40, 40, 44))


def product_box(c, rng, x, y, w, h, col):
    c.rect(x, y, x + w, y + h, fill=col)
    c.poly([(x, y), (x + w, y), (x + w + 2, y - 2), (x + 2, y - 2)], fill=shade(col, 1.25))
    c.poly([(x + w, y), (x + w + 2, y - 2), (x + w + 2, y + h - 2), (x + w, y + h)],
           fill=shade(col, 0.65))
    kind = rng.random()
    if kind < 0.4:
        c.rect(x, y + h * 0.2, x + w, y + h * 0.35, fill=shade(col, 1.45))
        c.rect(x + w * 0.15, y + h * 0.5, x + w * 0.85, y + h * 0.85, fill=shade(col, 0.6))
    elif kind < 0.75:
        c.circle(x + w / 2, y + h * 0.55, min(w, h) * 0.25, fill=shade(col, 1.4))
        c.rect(x + 1.5, y + 1.5, x + w * 0.6, y + h * 0.15, fill=shade(col, 0.55))
    else:
        c.poly([(x, y + h), (x + w, y + h * 0.4), (x + w, y + h)], fill=shade(col, 0.7))
        c.rect(x + 1.5, y + 1.5, x + w - 1.5, y + h * 0.18, fill=shade(col, 1.35))


def scene_hard():
    W, H = SCENE_SIZES["HARD.jpg"]
    rng = random.Random(7707)
    c = Canvas(W, H)

    c.vgrad(0, 0, W, H, (30, 32, 38), (24, 24, 28))
    # circuit-board frieze along the top wall
    circuit_board(c, rng, 0, 0, W, 58)
    c.rect(0, 58, W, 62, fill=(50, 52, 58))

    # metal shelving with boxed parts, a circuit panel showing behind
    sx0, sx1 = 6, 233
    circuit_board(c, rng, sx0, 66, sx1, 246, base=(12, 28, 24), trace=(22, 54, 40),
                  pad=(60, 62, 44))
    shelf_ys = [118, 176, 238]
    palette = [(40, 64, 110), (110, 44, 40), (44, 86, 62), (100, 88, 46), (70, 54, 96),
               (86, 88, 94), (40, 90, 100)]
    prev = 66
    for sy in shelf_ys:
        x = sx0 + 3
        while x < sx1 - 14:
            w = rng.uniform(16, 32)
            h = rng.uniform((sy - prev) * 0.45, (sy - prev) * 0.85)
            if x + w > sx1 - 4:
                w = sx1 - 4 - x
            col = shade(rng.choice(palette), rng.uniform(0.7, 1.0))
            product_box(c, rng, x, sy - h, w, h, col)
            # sometimes a second box stacked on top
            if rng.random() < 0.35 and h < (sy - prev) * 0.55:
                h2 = rng.uniform(8, (sy - prev) - h - 6)
                if h2 > 6:
                    product_box(c, rng, x + 2, sy - h - h2, w - 5, h2,
                                shade(rng.choice(palette), 0.8))
            x += w + rng.uniform(2.5, 5)
        c.rect(sx0, sy, sx1, sy + 5, fill=(66, 68, 74))
        c.line([(sx0, sy), (sx1, sy)], (90, 92, 98), 0.6)
        prev = sy + 5
    c.rect(sx0 - 3, 62, sx0 + 1, 246, fill=(58, 60, 66))
    c.rect(sx1 - 1, 62, sx1 + 3, 246, fill=(58, 60, 66))

    # counter
    c.rect(0, 290, W, 298, fill=(70, 66, 62))
    c.line([(0, 290), (W, 290)], (92, 88, 82), 0.8)
    c.vgrad(0, 298, W, H, (44, 42, 42), (32, 30, 30))
    for xx in range(0, W, 48):
        c.rect(xx + 5, 306, xx + 43, H - 8, outline=(38, 36, 36), width=0.8)
    c.rect(0, 246, W, 290, fill=(26, 26, 30))

    # PC tower standing on the counter
    tx0, ty0, tx1, ty1 = 30, 196, 92, 292
    beige = (84, 80, 68)
    c.poly([(tx1, ty0), (tx1 + 10, ty0 - 6), (tx1 + 10, ty1 - 6), (tx1, ty1)], fill=shade(beige, 0.65))
    c.poly([(tx0, ty0), (tx1, ty0), (tx1 + 10, ty0 - 6), (tx0 + 10, ty0 - 6)], fill=shade(beige, 1.15))
    c.rect(tx0, ty0, tx1, ty1, fill=beige)
    for k in range(3):   # 5.25-inch bays
        yb = ty0 + 6 + k * 11
        c.rect(tx0 + 5, yb, tx1 - 5, yb + 9, fill=shade(beige, 0.85))
        c.line([(tx0 + 5, yb + 9), (tx1 - 5, yb + 9)], shade(beige, 0.6), 0.5)
        if k == 0:
            c.rect(tx0 + 10, yb + 4, tx1 - 10, yb + 5.5, fill=(30, 30, 30))
            c.rect(tx1 - 14, yb + 6.5, tx1 - 8, yb + 8, fill=shade(beige, 0.7))
    for k in range(2):   # 3.5-inch bays
        yb = ty0 + 42 + k * 9
        c.rect(tx0 + 14, yb, tx1 - 14, yb + 6, fill=shade(beige, 0.88))
        c.rect(tx0 + 18, yb + 2.4, tx1 - 22, yb + 3.4, fill=(34, 34, 34))
    c.circle((tx0 + tx1) / 2, ty0 + 70, 3.5, fill=shade(beige, 0.8))
    c.circle((tx0 + tx1) / 2, ty0 + 70, 2.2, fill=shade(beige, 1.1))
    c.circle(tx0 + 12, ty0 + 80, 1, fill=(60, 160, 70))
    c.glow(tx0 + 12, ty0 + 80, 3, (10, 40, 14))
    c.circle(tx0 + 18, ty0 + 80, 1, fill=(170, 90, 30))
    for k in range(6):
        c.line([(tx0 + 8, ty1 - 10 + k * 1.4), (tx1 - 8, ty1 - 10 + k * 1.4)], shade(beige, 0.7), 0.4)

    # monitor on the counter
    scr = crt_monitor(c, 116, 214, 78, 64, (76, 74, 66), (14, 22, 34), glow_col=(8, 14, 26))
    c.rect(scr[0] + 4, scr[1] + 4, scr[2] - 4, scr[1] + 9, fill=(24, 36, 60))
    for k in range(3):
        c.rect(scr[0] + 6 + k * 16, scr[1] + 14, scr[0] + 16 + k * 16, scr[1] + 24,
               fill=(28, 44, 62))
    # keyboard and mouse
    c.poly([(108, 300), (198, 300), (204, 310), (102, 310)], fill=(84, 82, 72))
    for r in range(3):
        for k in range(16):
            kx = 106 + k * 5.8 - r * 0.6
            c.rect(kx, 302 + r * 2.6, kx + 4.6, 304 + r * 2.6, fill=(68, 66, 58))
    c.ellipse(210, 300, 222, 310, fill=(84, 82, 72))

    # expansion cards on display on the counter's front
    for k in range(2):
        x0 = 14 + k * 110
        circuit_board(c, rng, x0, 322, x0 + 90, 356, base=(14, 44, 30), trace=(30, 86, 54))
        c.rect(x0, 356, x0 + 60, 360, fill=(110, 96, 46))
        for p in range(20):
            c.rect(x0 + 2 + p * 2.9, 356, x0 + 3.5 + p * 2.9, 360, fill=(130, 114, 56))

    # One dark band behind each slot's caption, across the busy boards.
    text_bands(c, label_rows(120, 840, 3255, 360, 9), (6, 8, 10), 215)

    return c.finish(rng, grain=5, vignette=0.38)


# ---------------------------------------------------------------------------
# SOFT: the software store
# ---------------------------------------------------------------------------

def disc(c, cx, cy, r, tint=(0, 0, 0)):
    """A compact disc with a faint rainbow sheen."""
    c.circle(cx, cy, r, fill=mix((92, 94, 102), tint, 0.25))
    sheen = [(90, 60, 90), (60, 80, 100), (70, 96, 70), (100, 90, 60)]
    for k, col in enumerate(sheen):
        c.arc(cx - r * 0.8, cy - r * 0.8, cx + r * 0.8, cy + r * 0.8,
              200 + k * 14, 214 + k * 14, col, r * 0.5)
        c.arc(cx - r * 0.8, cy - r * 0.8, cx + r * 0.8, cy + r * 0.8,
              20 + k * 14, 34 + k * 14, col, r * 0.5)
    c.circle(cx, cy, r * 0.34, fill=(70, 72, 78))
    c.circle(cx, cy, r * 0.14, fill=(22, 20, 30))
    c.circle(cx, cy, r, outline=(58, 58, 66), width=0.6)


def software_box(c, rng, x, y, w, h, col):
    c.rect(x, y, x + w, y + h, fill=col)
    dark = shade(col, 0.55)
    light = shade(col, 1.5)
    design = rng.randrange(4)
    if design == 0:        # big circle emblem
        c.circle(x + w / 2, y + h * 0.45, w * 0.3, fill=light)
        c.circle(x + w / 2, y + h * 0.45, w * 0.16, fill=dark)
    elif design == 1:      # diagonal swoosh
        c.poly([(x, y + h * 0.7), (x + w, y + h * 0.3), (x + w, y + h * 0.45), (x, y + h * 0.85)],
               fill=light)
    elif design == 2:      # pyramid
        c.poly([(x + w * 0.15, y + h * 0.7), (x + w * 0.5, y + h * 0.2), (x + w * 0.85, y + h * 0.7)],
               fill=light)
        c.poly([(x + w * 0.5, y + h * 0.2), (x + w * 0.85, y + h * 0.7), (x + w * 0.5, y + h * 0.7)],
               fill=shade(light, 0.8))
    else:                  # window-like panes
        c.rect(x + w * 0.2, y + h * 0.25, x + w * 0.8, y + h * 0.65, fill=dark)
        c.rect(x + w * 0.25, y + h * 0.3, x + w * 0.48, y + h * 0.43, fill=light)
        c.rect(x + w * 0.52, y + h * 0.3, x + w * 0.75, y + h * 0.43, fill=shade(light, 0.9))
        c.rect(x + w * 0.25, y + h * 0.47, x + w * 0.48, y + h * 0.6, fill=shade(light, 0.85))
        c.rect(x + w * 0.52, y + h * 0.47, x + w * 0.75, y + h * 0.6, fill=shade(light, 0.75))
    c.rect(x, y, x + w, y + h * 0.12, fill=dark)                 # title band (blank)
    c.rect(x + w * 0.1, y + h * 0.86, x + w * 0.6, y + h * 0.92, fill=shade(col, 1.25))
    c.line([(x + w - 0.5, y), (x + w - 0.5, y + h)], shade(col, 0.45), 0.8)


def scene_soft():
    W, H = SCENE_SIZES["SOFT.jpg"]
    rng = random.Random(8808)
    c = Canvas(W, H)

    c.vgrad(0, 0, W, H, (34, 28, 50), (26, 22, 36))
    # starburst sale sign, no lettering
    pts = []
    for k in range(24):
        r = 20 if k % 2 == 0 else 13
        a = math.radians(k * 15)
        pts.append((240 + math.cos(a) * r, 28 + math.sin(a) * r))
    c.poly(pts, fill=(120, 44, 40))
    c.circle(240, 28, 10, fill=(130, 104, 40))
    c.circle(240, 28, 6, fill=(120, 44, 40))

    palette = [(50, 70, 130), (130, 50, 60), (50, 110, 80), (120, 100, 40), (90, 50, 120),
               (40, 100, 120), (110, 70, 40), (70, 80, 90)]
    # tall shelving with boxes standing face out
    sx0, sx1 = 8, 206
    c.rect(sx0 - 4, 10, sx1 + 4, 190, fill=(50, 40, 34))
    c.rect(sx0, 14, sx1, 190, fill=(22, 18, 28))
    shelf_ys = [66, 126, 186]
    prev = 14
    for i, sy in enumerate(shelf_ys):
        c.vgrad(sx0, prev, sx1, sy, (20, 16, 26), (32, 26, 38))
        x = sx0 + 3
        while x < sx1 - 12:
            if rng.random() < 0.25:
                # a run of spines of boxes standing sideways
                for _ in range(rng.randint(3, 6)):
                    sw = rng.uniform(4, 6)
                    sh = (sy - prev) * rng.uniform(0.78, 0.92)
                    if x + sw > sx1 - 3:
                        break
                    col = shade(rng.choice(palette), rng.uniform(0.7, 0.95))
                    c.rect(x, sy - sh, x + sw, sy, fill=col)
                    c.rect(x + 0.8, sy - sh + 3, x + sw - 0.8, sy - sh + 8, fill=shade(col, 1.4))
                    c.line([(x + sw, sy - sh), (x + sw, sy)], shade(col, 0.5), 0.5)
                    x += sw + 0.3
                x += 2
            else:
                w = rng.uniform(26, 34)
                h = (sy - prev) * rng.uniform(0.8, 0.9)
                if x + w > sx1 - 3:
                    break
                software_box(c, rng, x, sy - h, w, h, shade(rng.choice(palette), rng.uniform(0.7, 0.9)))
                x += w + rng.uniform(2, 4)
        c.rect(sx0, sy, sx1, sy + 4, fill=(72, 58, 46))
        c.line([(sx0, sy), (sx1, sy)], (92, 76, 60), 0.6)
        prev = sy + 4

    # rack of discs on the right wall
    rx0, rx1 = 214, 274
    c.rect(rx0, 56, rx1, 190, fill=(40, 36, 46))
    c.rect(rx0, 56, rx1, 190, outline=(62, 56, 66), width=1)
    for r in range(4):
        for k in range(2):
            cx = rx0 + 15 + k * 30
            cy = 74 + r * 32
            if (r + k) % 3 == 0:
                # jewel case face out
                c.rect(cx - 13, cy - 13, cx + 13, cy + 13, fill=shade(rng.choice(palette), 0.6))
                c.rect(cx - 13, cy - 13, cx - 10, cy + 13, fill=(60, 60, 70))
                c.line([(cx - 9, cy - 12), (cx + 12, cy - 12)], (90, 90, 100), 0.5)
                c.circle(cx + 1.5, cy, 7, fill=shade(rng.choice(palette), 0.9))
            else:
                disc(c, cx, cy, 12, tint=rng.choice(palette))
        c.rect(rx0 + 2, 88 + r * 32, rx1 - 2, 90 + r * 32, fill=(66, 60, 70))

    # counter with a display of discs and floppies
    c.rect(0, 204, W, 212, fill=(84, 64, 50))
    c.line([(0, 204), (W, 204)], (104, 82, 64), 0.8)
    c.vgrad(0, 212, W, H, (54, 40, 34), (40, 30, 26))
    c.rect(0, 190, W, 204, fill=(24, 20, 30))
    for xx in range(0, W, 46):
        c.rect(xx + 5, 218, xx + 41, H - 6, outline=(46, 34, 28), width=0.8)
    # a tilted stack of floppy disks
    for k in range(4):
        fx, fy = 24 + k * 3, 198 - k * 3.4
        col = [(40, 40, 46), (50, 60, 90), (90, 40, 40), (40, 70, 50)][k]
        c.poly(rot_rect(fx + 14, fy, 28, 6, -2), fill=col)
    fx0, fy0 = 70, 170
    c.rect(fx0, fy0, fx0 + 34, fy0 + 34, fill=(36, 42, 64))
    c.rect(fx0 + 9, fy0, fx0 + 25, fy0 + 11, fill=(100, 102, 108))
    c.rect(fx0 + 19, fy0 + 2, fx0 + 23, fy0 + 9, fill=(36, 42, 64))
    c.rect(fx0 + 5, fy0 + 16, fx0 + 29, fy0 + 34, fill=(92, 90, 84))
    for k in range(3):
        c.line([(fx0 + 8, fy0 + 21 + k * 4), (fx0 + 26, fy0 + 21 + k * 4)], (66, 64, 60), 0.5)
    # featured disc on a stand, with a soft spotlight
    c.glow(160, 168, 36, (22, 18, 30), ry=28)
    c.poly([(150, 204), (170, 204), (164, 192), (156, 192)], fill=(50, 46, 56))
    disc(c, 160, 168, 24, tint=(90, 50, 120))
    # a small box lying flat
    c.poly([(206, 204), (262, 204), (256, 192), (212, 192)], fill=(60, 44, 90))
    c.rect(206, 204, 262, 206, fill=(40, 30, 60))

    # The category captions are dark: each stands on a light paper strip
    # pinned along the shelves.
    strips = label_rows(180, 480, 3855, 360, 6)
    text_bands(c, strips, (236, 228, 206), 240, radius=1.5, blur=0.3)
    for x0, y0, x1, y1 in strips:
        c.rect(x0 - 3, y1 + 1.2, x1 + 3, y1 + 2, fill=(20, 16, 24))

    return c.finish(rng, grain=5, vignette=0.38)


# ---------------------------------------------------------------------------
# NET: cyberspace behind the modem
# ---------------------------------------------------------------------------

def scene_net():
    W, H = SCENE_SIZES["NET.jpg"]
    rng = random.Random(9909)
    c = Canvas(W, H)

    c.vgrad(0, 0, W, H, (10, 16, 40), (16, 30, 62))
    # perspective grid floor
    hy = 210
    vx = W / 2
    for k in range(-12, 13):
        xb = vx + k * 34
        c.line([(vx + k * 2, hy), (xb, H)], (24, 70, 92), 0.6)
    yy, step = hy + 2, 2
    while yy < H:
        c.line([(0, yy), (W, yy)], (24, 68, 90), 0.6)
        step *= 1.3
        yy += step
    c.glow(vx, hy, 160, (8, 26, 40), ry=20)

    # network of nodes and links around the monitor
    nodes = []
    for _ in range(30):
        while True:
            x, y = rng.uniform(10, W - 10), rng.uniform(10, 200)
            if not (56 < x < 256 and 56 < y < 214):
                break
        nodes.append((x, y))
    links = c.layer()
    for i, (x, y) in enumerate(nodes):
        near = sorted(range(len(nodes)), key=lambda j: (nodes[j][0] - x) ** 2 + (nodes[j][1] - y) ** 2)
        for j in near[1:3]:
            links.line([(x, y), nodes[j]], (40, 150, 170, 90), 0.6)
        if rng.random() < 0.35:   # some nodes talk to the monitor
            links.line([(x, y), (W / 2, 128)], (60, 120, 180, 50), 0.5)
    c.merge(links, mode="add")
    for x, y in nodes:
        col = rng.choice([(60, 170, 190), (80, 180, 110), (150, 120, 200)])
        c.glow(x, y, 4, shade(col, 0.35))
        c.circle(x, y, 1.6, fill=shade(col, 0.8))
    # data packets travelling along the links
    for _ in range(26):
        a, b = rng.sample(nodes, 2)
        t = rng.random()
        px, py = a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t
        c.rect(px - 0.8, py - 0.8, px + 0.8, py + 0.8, fill=(120, 150, 110))

    # the monitor with a wire-frame globe
    mx0, my0, mw, mh = 76, 60, 160, 136
    c.glow(mx0 + mw / 2, my0 + mh / 2, 90, (6, 16, 30), ry=80)
    scr = crt_monitor(c, mx0, my0, mw, mh, (62, 64, 72), (6, 14, 26), stand=True)
    c.rect(mx0 + 40, my0 + mh + mh * 0.12, mx0 + mw - 40, my0 + mh + mh * 0.12 + 5,
           fill=(48, 50, 56))
    gx, gy = (scr[0] + scr[2]) / 2, (scr[1] + scr[3]) / 2
    gr = min(scr[2] - scr[0], scr[3] - scr[1]) * 0.4
    c.glow(gx, gy, gr, (6, 22, 36))
    c.circle(gx, gy, gr, fill=(10, 34, 58))
    # continents clipped to the globe: drawn on a layer and masked
    land = c.layer()
    # each land mass is a random walk of overlapping round patches, which
    # gives ragged coastlines instead of tidy ellipses
    for sx, sy, steps in ((-0.55, -0.45, 22), (-0.35, 0.2, 16), (0.25, -0.5, 26),
                          (0.45, 0.15, 14), (0.0, 0.78, 8)):
        x, y = sx, sy
        for _ in range(steps):
            r = rng.uniform(0.07, 0.14)
            land.circle(gx + x * gr, gy + y * gr, r * gr, fill=(24, 84, 54, 255))
            x += rng.uniform(-0.09, 0.1)
            y += rng.uniform(-0.06, 0.1)
    mask = Image.new("L", land.im.size, 0)
    ImageDraw.Draw(mask).ellipse([(gx - gr) * SS, (gy - gr) * SS, (gx + gr) * SS, (gy + gr) * SS],
                                 fill=255)
    land.im.putalpha(ImageChops.multiply(land.im.getchannel("A"), mask))
    c.merge(land)
    wire = (40, 130, 140)
    for k in (0.35, 0.7):
        c.ellipse(gx - gr * k, gy - gr, gx + gr * k, gy + gr, outline=wire, width=0.6)
    c.line([(gx, gy - gr), (gx, gy + gr)], wire, 0.6)
    for lat in (-0.6, -0.3, 0.0, 0.3, 0.6):
        half = gr * math.sqrt(1 - lat * lat)
        c.line([(gx - half, gy + lat * gr), (gx + half, gy + lat * gr)], wire, 0.6)
    c.circle(gx, gy, gr, outline=(60, 160, 170), width=0.9)
    # orbit ring around the globe
    c.ellipse(gx - gr * 1.35, gy - gr * 0.32, gx + gr * 1.35, gy + gr * 0.32,
              outline=(90, 110, 160), width=0.6)
    c.circle(gx + gr * 1.2, gy + gr * 0.15, 1.6, fill=(150, 160, 190))
    # scanlines on the screen glass
    for y in range(int(scr[1]), int(scr[3]), 2):
        c.line([(scr[0] + 2, y), (scr[2] - 2, y)], (4, 10, 18), 0.25)

    # a couple of data streams rising from the grid
    streams = c.layer()
    for sx in (30, 60, 252, 284):
        streams.rect(sx, 60, sx + 1.5, hy + 40, fill=(40, 160, 120, 50))
        for k in range(8):
            yy = rng.uniform(70, hy + 30)
            streams.rect(sx - 0.5, yy, sx + 2, yy + rng.uniform(3, 8), fill=(60, 190, 140, 120))
    c.merge(streams, blur=0.6, mode="add")

    return c.finish(rng, grain=4, vignette=0.42)


# ---------------------------------------------------------------------------
# The virus window's warning sign: a yellow triangle with a black "!" and a
# grey shadow, on a see-through ground
# ---------------------------------------------------------------------------

VIRUS_SIGN_COLOURS = {"k": (0, 0, 0, 255), "y": (255, 255, 0, 255),
                      "s": (153, 153, 153, 255), ".": (0, 0, 0, 0)}
VIRUS_SIGN_SIZE = 32


def virus_sign(scale):
    """The sign drawn as shapes at `scale` times its size, for screens of
    that many device pixels per pixel, in the coordinates of its 32 pixels:
    an edge between two pixels is a whole number."""
    k = 8   # drawn large, scaled down with a good filter
    big = VIRUS_SIGN_SIZE * scale * k
    im = Image.new("RGBA", (big, big), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)

    def pts(points, dx=0.0, dy=0.0):
        return [((x + dx) * scale * k, (y + dy) * scale * k) for x, y in points]

    # The outer edge of the black border, and the yellow within it.
    outer = [(14.5, 0), (16.5, 0.6), (29, 24.5), (29, 28), (27, 30), (2, 30), (0, 28),
             (0, 24.5), (12.5, 0.6)]
    inner = [(14.5, 1.1), (15.8, 1.6), (28, 25), (28, 27.6), (26.6, 29), (2.4, 29),
             (1, 27.6), (1, 25), (13.2, 1.6)]
    d.polygon(pts(outer, 2.6, 2), fill=VIRUS_SIGN_COLOURS["s"])
    d.polygon(pts(outer), fill=VIRUS_SIGN_COLOURS["k"])
    d.polygon(pts(inner), fill=VIRUS_SIGN_COLOURS["y"])
    black = VIRUS_SIGN_COLOURS["k"]
    # the stroke of the "!": rounded at the top, narrowing to its foot
    d.ellipse(pts([(12, 9), (17, 13)]), fill=black)
    d.polygon(pts([(12, 11), (17, 11), (17, 16), (15.5, 21), (13.5, 21), (12, 16)]),
              fill=black)
    # and its point
    d.ellipse(pts([(12.8, 22), (17.2, 26)]), fill=black)
    return im.resize((VIRUS_SIGN_SIZE * scale,) * 2, Image.LANCZOS)


def write_virus_sign():
    for scale in (1, 2):
        sign = virus_sign(scale)
        name = "VIRUS.png" if scale == 1 else "VIRUS@%dx.png" % scale
        path = os.path.join(OUT_DIR, name)
        save_plain_png(sign, path)
        print("%-13s %3dx%-4d %6d bytes" % (name, sign.size[0], sign.size[1],
                                             os.path.getsize(path)))


# ---------------------------------------------------------------------------
# Window icon: a small beige monitor with a blue screen and a globe
# ---------------------------------------------------------------------------

def make_icon(size=32):
    k = 8   # drawn large, scaled down with a good filter
    big = size * k
    im = Image.new("RGBA", (big, big), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)

    def s(v):
        return v * big / 32.0

    outline = (28, 26, 24, 255)
    # stand and base
    d.polygon([(s(12), s(23)), (s(20), s(23)), (s(22), s(27)), (s(10), s(27))],
              fill=(150, 144, 124, 255), outline=outline, width=int(s(0.8)))
    d.rounded_rectangle([s(7), s(26.5), s(25), s(30)], radius=s(1.2),
                        fill=(170, 164, 142, 255), outline=outline, width=int(s(0.8)))
    # cabinet
    d.rounded_rectangle([s(2), s(2), s(30), s(24)], radius=s(2.5),
                        fill=(196, 190, 168, 255), outline=outline, width=int(s(0.9)))
    d.line([(s(3.5), s(3.2)), (s(28.5), s(3.2))], fill=(226, 222, 204, 255), width=int(s(0.7)))
    # screen
    d.rounded_rectangle([s(5), s(5), s(27), s(20)], radius=s(1.5),
                        fill=(20, 50, 120, 255), outline=(70, 66, 56, 255), width=int(s(0.7)))
    # globe on the screen
    gx, gy, gr = s(16), s(12.5), s(5.6)
    d.ellipse([gx - gr, gy - gr, gx + gr, gy + gr], fill=(40, 110, 190, 255))
    d.ellipse([gx - gr * 0.9, gy - gr * 0.7, gx - gr * 0.1, gy + gr * 0.1], fill=(60, 170, 90, 255))
    d.ellipse([gx + gr * 0.05, gy - gr * 0.1, gx + gr * 0.8, gy + gr * 0.75], fill=(60, 170, 90, 255))
    d.ellipse([gx - gr * 0.45, gy - gr, gx + gr * 0.45, gy + gr], outline=(170, 230, 240, 255),
              width=int(s(0.5)))
    d.line([(gx - gr, gy), (gx + gr, gy)], fill=(170, 230, 240, 255), width=int(s(0.5)))
    d.ellipse([gx - gr, gy - gr, gx + gr, gy + gr], outline=(200, 240, 250, 255), width=int(s(0.6)))
    # screen reflection
    d.polygon([(s(6), s(6)), (s(11), s(6)), (s(6), s(11))], fill=(255, 255, 255, 60))
    # power light
    d.ellipse([s(25), s(21), s(27), s(23)], fill=(60, 200, 80, 255))
    return im.resize((size, size), Image.LANCZOS)


# ---------------------------------------------------------------------------

# Each picture is at least as large as the area it is shown in (the client
# area of its window, at 15 twips a pixel), in both directions: one short of
# it leaves a stripe of the window's plain colour along its edge.
SCENES = [
    ("MAIN.jpg", scene_main, (440, 520)),
    ("WORK.jpg", scene_work, (387, 282)),
    ("SHOP.jpg", scene_shop, (317, 247)),
    ("HOSP.jpg", scene_hosp, (232, 248)),
    ("HAPPY.jpg", scene_happy, (228, 247)),
    ("EDUC.jpg", scene_educ, (318, 303)),
    ("HARD.jpg", scene_hard, (239, 383)),
    ("SOFT.jpg", scene_soft, (281, 280)),
    ("NET.jpg", scene_net, (313, 335)),
]
SCENE_SIZES = {name: size for name, _, size in SCENES}

# Above this the light labels start to lose contrast somewhere on the
# picture; the dashboard has labels almost everywhere, so it is stricter.
MAX_MEAN = {"MAIN.jpg": 0.25, "SOFT.jpg": 0.40}
DEFAULT_MAX_MEAN = 0.28
MAX_BRIGHT_SHARE = 0.02
# The software window's captions are dark on light paper strips.
BRIGHT_ON_PURPOSE = {"SOFT.jpg": 0.40}
MAX_BYTES = 60 * 1024


def draw_at(draw, scale):
    """Runs a scene's drawing with the picture `scale` times its designed size."""
    global SS, OUT_SCALE
    SS, OUT_SCALE = 2 * scale, scale
    try:
        return draw()
    finally:
        SS, OUT_SCALE = 2, 1


# The name dialog's two views of the town's street, one above the other in one
# small picture: cut from the dashboard's picture as the program decodes it,
# and kept without loss, so that the dialog looks the same without the whole
# town being decoded before it can show.
NAME_VIEW_SIZE = (168, 56)
NAME_VIEWS = ((0, 200), (440 - 168, 260))


def save_plain_png(image, path):
    """Saves an RGB or RGBA picture as PNG with every row unfiltered and the
    data stored without compression: the program decodes these before its
    first window shows, where undoing the filters and the compression costs
    more time than the bytes they save are worth."""
    colour_type = {"RGB": 2, "RGBA": 6}[image.mode]
    width, height = image.size
    stride = width * len(image.mode)
    pixels = image.tobytes()
    rows = b"".join(b"\0" + pixels[y * stride:(y + 1) * stride] for y in range(height))

    def chunk(kind, data):
        crc = zlib.crc32(kind + data) & 0xFFFFFFFF
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", crc)

    header = struct.pack(">IIBBBBB", width, height, 8, colour_type, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                  + chunk(b"IDAT", zlib.compress(rows, 0)) + chunk(b"IEND", b""))


def write_name_views():
    for scale in (1, 2):
        suffix = "" if scale == 1 else "@%dx" % scale
        town = Image.open(os.path.join(OUT_DIR, "MAIN%s.jpg" % suffix)).convert("RGB")
        w, h = NAME_VIEW_SIZE[0] * scale, NAME_VIEW_SIZE[1] * scale
        sheet = Image.new("RGB", (w, h * len(NAME_VIEWS)))
        for row, (x, y) in enumerate(NAME_VIEWS):
            part = town.crop((x * scale, y * scale, x * scale + w, y * scale + h))
            sheet.paste(part, (0, row * h))
        path = os.path.join(OUT_DIR, "NAME%s.png" % suffix)
        save_plain_png(sheet, path)
        print("%-13s %3dx%-4d %6d bytes" % (os.path.basename(path), sheet.size[0],
                                             sheet.size[1], os.path.getsize(path)))


def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    problems = []
    for (base, draw, (w, h)), scale in [(scene, k) for scene in SCENES for k in (1, 2)]:
        # MAIN.jpg at twice the size is MAIN@2x.jpg
        name = base if scale == 1 else base.replace(".jpg", "@%dx.jpg" % scale)
        size = (w * scale, h * scale)
        img = draw_at(draw, scale)
        if img.size != size:
            problems.append("%s is %dx%d, expected %dx%d" % ((name,) + img.size + size))
        path = os.path.join(OUT_DIR, name)
        img.save(path, "JPEG", quality=JPEG_QUALITY, optimize=True, progressive=False,
                 subsampling=2)
        check = Image.open(path)
        check.load()
        lum = luminance(check)
        # only the top 465 rows of the dashboard picture are on screen
        area = check.crop((0, 0, 440 * scale, 465 * scale)) if base == "MAIN.jpg" else check
        bright = bright_fraction(area)
        nbytes = os.path.getsize(path)
        print("%-13s %3dx%-4d %6d bytes  mean luminance %4.1f%%  bright patches %4.2f%%"
              % (name, check.size[0], check.size[1], nbytes, lum * 100, bright * 100))
        if lum > MAX_MEAN.get(base, DEFAULT_MAX_MEAN):
            problems.append("%s is too bright for light text (%.1f%%)" % (name, lum * 100))
        if bright > BRIGHT_ON_PURPOSE.get(base, MAX_BRIGHT_SHARE):
            problems.append("%s has too many bright patches (%.2f%%)" % (name, bright * 100))
        if nbytes > MAX_BYTES * scale * scale:
            problems.append("%s is %d bytes" % (name, nbytes))

    write_name_views()
    write_virus_sign()

    os.makedirs(ICON_DIR, exist_ok=True)
    for size in THEME_ICON_SIZES:
        name = "quillmoret-%d.png" % size
        path = os.path.join(ICON_DIR, name)
        icon = make_icon(size)
        if size in BUILT_IN_ICON_SIZES:
            save_plain_png(icon, path)
        else:
            icon.save(path, "PNG", optimize=True)
        print("%-18s %6d bytes" % ("icons/" + name, os.path.getsize(path)))

    for p in problems:
        print("warning:", p, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
