#!/usr/bin/env python3
"""Draws the pictures the brand themes name (assets/brul/index and assets/brul/menu).

Run from anywhere: python3 assets/brul/draw_pictures.py. Everything is drawn at four times the
final size and scaled down, so edges come out smooth. Colours follow the Malaysia layout's
purple-and-gold look (pop menu fill 0x383246, text 0xE4BB80).
"""
import math
import os
import random

from PIL import Image, ImageDraw, ImageFilter

HERE = os.path.dirname(os.path.abspath(__file__))
S = 4  # supersampling factor

GOLD = (228, 187, 128, 255)
GOLD_LIGHT = (249, 242, 198, 255)
GOLD_DARK = (219, 163, 84, 255)
PURPLE = (64, 54, 93, 255)
PURPLE_DARK = (47, 30, 60, 255)
PURPLE_LIGHT = (150, 79, 181, 255)
WHITE = (255, 255, 255, 255)


def canvas(w, h, fill=(0, 0, 0, 0)):
    img = Image.new("RGBA", (w * S, h * S), fill)
    return img, ImageDraw.Draw(img)


def save(img, w, h, rel, fmt="PNG"):
    out = img.resize((w, h), Image.LANCZOS)
    path = os.path.join(HERE, rel)
    if fmt == "JPEG":
        out = out.convert("RGB")
        out.save(path, fmt, quality=88, optimize=True)
    else:
        out.save(path, fmt, optimize=True)


def p(*xy):
    return [v * S for v in xy]


def line(d, pts, width, color=GOLD):
    d.line([v * S for v in pts], fill=color, width=int(width * S), joint="curve")
    for i in range(0, len(pts), 2):
        r = width * S / 2
        x, y = pts[i] * S, pts[i + 1] * S
        d.ellipse([x - r, y - r, x + r, y + r], fill=color)


def ring(d, box, width, color=GOLD):
    d.ellipse(p(*box), outline=color, width=int(width * S))


def vertical_gradient(w, h, stops):
    """stops: list of (position 0..1, rgba)."""
    img = Image.new("RGBA", (w, h))
    px = img.load()
    for y in range(h):
        t = y / max(1, h - 1)
        for i in range(len(stops) - 1):
            p0, c0 = stops[i]
            p1, c1 = stops[i + 1]
            if p0 <= t <= p1:
                f = 0 if p1 == p0 else (t - p0) / (p1 - p0)
                c = tuple(int(c0[k] + (c1[k] - c0[k]) * f) for k in range(4))
                break
        else:
            c = stops[-1][1]
        for x in range(w):
            px[x, y] = c
    return img


# ---- pop-menu icons: 64 x 64 gold line drawings ----

def icon(name, draw_fn):
    img, d = canvas(64, 64)
    draw_fn(d)
    save(img, 64, 64, os.path.join("menu", name))


def gear(d):
    cx, cy = 32, 32
    for i in range(8):
        a = i * math.pi / 4
        x0, y0 = cx + 17 * math.cos(a), cy + 17 * math.sin(a)
        x1, y1 = cx + 25 * math.cos(a), cy + 25 * math.sin(a)
        line(d, [x0, y0, x1, y1], 7)
    ring(d, (13, 13, 51, 51), 5)
    ring(d, (25, 25, 39, 39), 4)


def user(d):
    ring(d, (21, 8, 43, 30), 5)
    d.arc(p(10, 34, 54, 78), 180, 360, fill=GOLD, width=5 * S)
    line(d, [10, 56, 54, 56], 5)


def rank(d):
    # a podium with a star above
    d.rectangle(p(6, 38, 22, 56), outline=GOLD, width=4 * S)
    d.rectangle(p(24, 28, 40, 56), outline=GOLD, width=4 * S)
    d.rectangle(p(42, 44, 58, 56), outline=GOLD, width=4 * S)
    star = []
    for i in range(10):
        r = 11 if i % 2 == 0 else 4.5
        a = -math.pi / 2 + i * math.pi / 5
        star += [32 + r * math.cos(a), 14 + r * math.sin(a)]
    d.polygon([v * S for v in star], fill=GOLD)


def change_pwd(d):
    d.rounded_rectangle(p(12, 28, 52, 58), radius=5 * S, outline=GOLD, width=5 * S)
    d.arc(p(19, 6, 45, 36), 180, 360, fill=GOLD, width=5 * S)
    line(d, [19, 21, 19, 28], 5)
    line(d, [45, 21, 45, 28], 5)
    d.ellipse(p(28, 37, 36, 45), fill=GOLD)
    line(d, [32, 44, 32, 50], 4)


def msg(d):
    d.rounded_rectangle(p(7, 14, 57, 50), radius=5 * S, outline=GOLD, width=5 * S)
    line(d, [10, 18, 32, 35, 54, 18], 5)


def suggest(d):
    # a speech bubble with a pencil line
    d.rounded_rectangle(p(7, 8, 57, 44), radius=8 * S, outline=GOLD, width=5 * S)
    d.polygon(p(16, 42, 16, 56, 30, 42), fill=GOLD)
    line(d, [18, 21, 46, 21], 4)
    line(d, [18, 31, 38, 31], 4)


def service(d):
    # a headset
    d.arc(p(10, 8, 54, 52), 180, 360, fill=GOLD, width=5 * S)
    d.rounded_rectangle(p(6, 28, 18, 46), radius=4 * S, fill=GOLD)
    d.rounded_rectangle(p(46, 28, 58, 46), radius=4 * S, fill=GOLD)
    d.arc(p(22, 30, 52, 58), 0, 90, fill=GOLD, width=4 * S)
    d.ellipse(p(28, 52, 38, 60), fill=GOLD)


def reference(d):
    # two people: refer a friend
    ring(d, (8, 12, 26, 30), 4)
    d.arc(p(2, 34, 32, 66), 180, 360, fill=GOLD, width=4 * S)
    ring(d, (34, 8, 54, 28), 4)
    d.arc(p(28, 31, 60, 66), 180, 360, fill=GOLD, width=4 * S)
    line(d, [48, 40, 48, 54], 4)
    line(d, [41, 47, 55, 47], 4)


def appdl(d):
    d.rounded_rectangle(p(16, 4, 48, 60), radius=6 * S, outline=GOLD, width=4 * S)
    line(d, [32, 16, 32, 40], 5)
    line(d, [23, 32, 32, 41, 41, 32], 5)
    line(d, [27, 52, 37, 52], 4)


def logout(d):
    d.arc(p(8, 8, 56, 56), -60, 240, fill=GOLD, width=5 * S)
    line(d, [32, 4, 32, 30], 5)


def trading(d):
    # two opposite arrows: transfer between wallets
    line(d, [10, 22, 52, 22], 5)
    line(d, [42, 12, 52, 22, 42, 32], 5)
    line(d, [54, 44, 12, 44], 5)
    line(d, [22, 34, 12, 44, 22, 54], 5)


# ---- lobby pictures ----

def search_icon():
    img, d = canvas(48, 48)
    ring(d, (7, 7, 33, 33), 5, WHITE)
    line(d, [30, 30, 41, 41], 6, WHITE)
    save(img, 48, 48, "index/icon_search.png")


def bulletin_icon():
    img, d = canvas(48, 48)
    # a megaphone
    d.polygon(p(8, 18, 22, 18, 38, 8, 38, 40, 22, 30, 8, 30), outline=WHITE, width=4 * S)
    line(d, [14, 30, 18, 41], 4, WHITE)
    d.arc(p(36, 14, 46, 34), 300, 60, fill=WHITE, width=3 * S)
    save(img, 48, 48, "index/icon_bulletin.png")


def menu_icon():
    img, d = canvas(48, 48)
    for y in (13, 24, 35):
        line(d, [9, y, 39, y], 4.5, GOLD_LIGHT)
    save(img, 48, 48, "index/menu.png")


def news_icon():
    img, d = canvas(48, 48)
    d.rounded_rectangle(p(6, 8, 42, 40), radius=4 * S, outline=GOLD_LIGHT, width=4 * S)
    d.rectangle(p(12, 14, 23, 24), fill=GOLD_LIGHT)
    for y in (17, 23):
        line(d, [27, y, 36, y], 3, GOLD_LIGHT)
    for y in (30, 35):
        line(d, [12, y, 36, y], 3, GOLD_LIGHT)
    save(img, 48, 48, "index/news.png")


def more_button():
    w, h = 240, 72
    base = vertical_gradient(w * S, h * S, [(0.0, PURPLE_LIGHT), (0.2, (123, 68, 154, 255)),
                                            (0.8, (94, 58, 122, 255)), (1.0, PURPLE_DARK)])
    mask = Image.new("L", base.size, 0)
    ImageDraw.Draw(mask).rounded_rectangle([0, 0, w * S - 1, h * S - 1], radius=h * S // 2, fill=255)
    img = Image.new("RGBA", base.size, (0, 0, 0, 0))
    img.paste(base, (0, 0), mask)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle([S, S, w * S - S - 1, h * S - S - 1], radius=h * S // 2 - S, outline=GOLD_DARK,
                        width=3 * S)
    d.rounded_rectangle([6 * S, 5 * S, w * S - 6 * S, h * S // 2], radius=h * S // 4,
                        fill=(255, 255, 255, 22))
    save(img, w, h, "index/more_btn.png")


def sparkle(d, x, y, r, color):
    d.polygon([(x, y - r), (x + r * 0.25, y - r * 0.25), (x + r, y), (x + r * 0.25, y + r * 0.25),
               (x, y + r), (x - r * 0.25, y + r * 0.25), (x - r, y), (x - r * 0.25, y - r * 0.25)],
              fill=color)


def jackpot_banner():
    w, h = 750, 180
    img = vertical_gradient(w * S // 2, h * S // 2, [(0.0, (58, 20, 84, 255)), (0.5, (104, 40, 140, 255)),
                                                    (1.0, (40, 14, 60, 255))]).resize((w * S, h * S))
    d = ImageDraw.Draw(img)
    rnd = random.Random(7)
    for _ in range(40):
        sparkle(d, rnd.uniform(0, w * S), rnd.uniform(0, h * S), rnd.uniform(4, 14) * S,
                (255, 230, 160, rnd.randint(60, 180)))
    # the gold frame and the window the animated figure sits in
    d.rounded_rectangle([3 * S, 3 * S, (w - 3) * S, (h - 3) * S], radius=22 * S, outline=GOLD_DARK, width=6 * S)
    d.rounded_rectangle([10 * S, 10 * S, (w - 10) * S, (h - 10) * S], radius=16 * S, outline=GOLD_LIGHT,
                        width=2 * S)
    d.rounded_rectangle([120 * S, 70 * S, (w - 120) * S, 150 * S], radius=14 * S, fill=(20, 6, 30, 210),
                        outline=GOLD, width=3 * S)
    for cx in (60, w - 60):
        for k in range(3):
            ring(d, (cx - 28 + k * 4, 62 + k * 4, cx + 28 - k * 4, 118 - k * 4), 3,
                 (GOLD_LIGHT if k % 2 == 0 else GOLD_DARK))
        sparkle(d, cx * S, 90 * S, 16 * S, GOLD_LIGHT)
    save(img, w, h, "index/jp_banner_bg.png")


def main_background():
    w, h = 750, 1334
    small = vertical_gradient(w // 4, h // 4, [(0.0, (36, 26, 58, 255)), (0.45, (58, 40, 92, 255)),
                                             (1.0, (22, 14, 36, 255))])
    img = small.resize((w, h), Image.BICUBIC)
    glow = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    g = ImageDraw.Draw(glow)
    g.ellipse([-200, 180, 520, 900], fill=(150, 79, 181, 70))
    g.ellipse([380, 700, 1050, 1400], fill=(219, 163, 84, 40))
    glow = glow.filter(ImageFilter.GaussianBlur(120))
    img = Image.alpha_composite(img, glow)
    d = ImageDraw.Draw(img)
    # a faint diamond lattice
    for x in range(-h, w, 60):
        d.line([(x, 0), (x + h, h)], fill=(255, 255, 255, 10), width=1)
        d.line([(x + h, 0), (x, h)], fill=(255, 255, 255, 10), width=1)
    path = os.path.join(HERE, "index/bg.jpg")
    img.convert("RGB").save(path, "JPEG", quality=85, optimize=True)


# ---- lobby: hall tabs, provider buttons, sparkles, search page, leader board ----

HALL_TINTS = {
    # hall tab code -> (light, dark) of its badge, after the hall's colour
    "slot": ((255, 190, 90, 255), (232, 146, 17, 255)),
    "live": ((255, 110, 118, 255), (238, 28, 37, 255)),
    "sport": ((255, 190, 90, 255), (232, 146, 17, 255)),
    "lottery": ((150, 220, 140, 255), (94, 173, 89, 255)),
    "rngtable": ((130, 215, 250, 255), (39, 180, 237, 255)),
    "cockfight": ((255, 110, 118, 255), (238, 28, 37, 255)),
    "arcade": ((90, 200, 120, 255), (17, 141, 67, 255)),
    "fish": ((130, 215, 250, 255), (39, 180, 237, 255)),
    "hot": ((255, 190, 90, 255), (232, 146, 17, 255)),
    "recent": ((255, 190, 90, 255), (232, 146, 17, 255)),
}


def star_points(cx, cy, outer, inner, points=5, turn=-math.pi / 2):
    pts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = turn + i * math.pi / points
        pts += [cx + r * math.cos(a), cy + r * math.sin(a)]
    return pts


def badge(w, h, light, dark):
    """A round badge in the hall's colour with a gold rim, centred in a w x h canvas."""
    img = Image.new("RGBA", (w * S, h * S), (0, 0, 0, 0))
    r = min(w, h) / 2 - 2
    cx, cy = w / 2, h / 2
    disc = vertical_gradient(int(2 * r * S), int(2 * r * S), [(0.0, light), (1.0, dark)])
    mask = Image.new("L", disc.size, 0)
    ImageDraw.Draw(mask).ellipse([0, 0, disc.size[0] - 1, disc.size[1] - 1], fill=255)
    img.paste(disc, (int((cx - r) * S), int((cy - r) * S)), mask)
    shine = Image.new("RGBA", img.size, (0, 0, 0, 0))
    ImageDraw.Draw(shine).ellipse(p(cx - r * 0.7, cy - r * 0.88, cx + r * 0.7, cy - r * 0.15), fill=(255, 255, 255, 45))
    img = Image.alpha_composite(img, shine)
    d = ImageDraw.Draw(img)
    ring(d, (cx - r, cy - r, cx + r, cy + r), 2.5, GOLD_LIGHT)
    return img, d, cx, cy, r


def hall_icon(code, glyph):
    w, h = 96, 72
    light, dark = HALL_TINTS[code]
    img, d, cx, cy, r = badge(w, h, light, dark)
    glyph(d, cx, cy, r)
    save(img, w, h, os.path.join("..", "toptabs", "icon_%s_selected.png" % code))


def glyph_slot(d, cx, cy, r):
    # three reels
    for k in (-1, 0, 1):
        x = cx + k * r * 0.42
        d.rounded_rectangle(p(x - r * 0.18, cy - r * 0.42, x + r * 0.18, cy + r * 0.42), radius=2 * S, fill=WHITE)
        line(d, [x - r * 0.08, cy - r * 0.1, x + r * 0.08, cy - r * 0.1, x - r * 0.02, cy + r * 0.18], 2.4, dark_of("slot"))


def dark_of(code):
    return HALL_TINTS[code][1]


def glyph_live(d, cx, cy, r):
    # two playing cards
    d.rounded_rectangle(p(cx - r * 0.55, cy - r * 0.45, cx + r * 0.05, cy + r * 0.5), radius=3 * S, fill=(255, 255, 255, 200))
    d.rounded_rectangle(p(cx - r * 0.15, cy - r * 0.55, cx + r * 0.5, cy + r * 0.45), radius=3 * S, fill=WHITE)
    d.polygon([v * S for v in star_points(cx + r * 0.17, cy - r * 0.05, r * 0.22, r * 0.1)], fill=dark_of("live"))


def glyph_sport(d, cx, cy, r):
    ring(d, (cx - r * 0.55, cy - r * 0.55, cx + r * 0.55, cy + r * 0.55), 3, WHITE)
    pent = []
    for i in range(5):
        a = -math.pi / 2 + i * 2 * math.pi / 5
        pent += [cx + r * 0.2 * math.cos(a), cy + r * 0.2 * math.sin(a)]
    d.polygon([v * S for v in pent], fill=WHITE)
    for i in range(5):
        a = -math.pi / 2 + i * 2 * math.pi / 5
        line(d, [cx + r * 0.2 * math.cos(a), cy + r * 0.2 * math.sin(a),
                 cx + r * 0.5 * math.cos(a), cy + r * 0.5 * math.sin(a)], 2, WHITE)


def glyph_lottery(d, cx, cy, r):
    for k, (dx, dy) in enumerate([(-0.28, 0.18), (0.28, 0.18), (0.0, -0.25)]):
        x, y = cx + dx * r, cy + dy * r
        d.ellipse(p(x - r * 0.27, y - r * 0.27, x + r * 0.27, y + r * 0.27), fill=WHITE)
        d.ellipse(p(x - r * 0.1, y - r * 0.1, x + r * 0.1, y + r * 0.1), fill=dark_of("lottery"))


def glyph_rngtable(d, cx, cy, r):
    # a die
    d.rounded_rectangle(p(cx - r * 0.45, cy - r * 0.45, cx + r * 0.45, cy + r * 0.45), radius=5 * S, fill=WHITE)
    for dx, dy in [(-0.22, -0.22), (0.22, 0.22), (0, 0), (0.22, -0.22), (-0.22, 0.22)]:
        x, y = cx + dx * r, cy + dy * r
        d.ellipse(p(x - r * 0.08, y - r * 0.08, x + r * 0.08, y + r * 0.08), fill=dark_of("rngtable"))


def glyph_cockfight(d, cx, cy, r):
    # a rooster's head: comb, head, beak, wattle
    for k in range(3):
        x = cx - r * 0.2 + k * r * 0.18
        d.ellipse(p(x - r * 0.12, cy - r * 0.62, x + r * 0.12, cy - r * 0.34), fill=WHITE)
    d.ellipse(p(cx - r * 0.38, cy - r * 0.4, cx + r * 0.3, cy + r * 0.3), fill=WHITE)
    d.polygon(p(cx + r * 0.25, cy - r * 0.15, cx + r * 0.6, cy - r * 0.02, cx + r * 0.25, cy + r * 0.1), fill=GOLD_LIGHT)
    d.ellipse(p(cx + r * 0.05, cy + r * 0.1, cx + r * 0.28, cy + r * 0.5), fill=(255, 255, 255, 210))
    d.ellipse(p(cx - r * 0.02, cy - r * 0.16, cx + r * 0.1, cy - r * 0.04), fill=dark_of("cockfight"))


def glyph_arcade(d, cx, cy, r):
    d.rounded_rectangle(p(cx - r * 0.55, cy + r * 0.05, cx + r * 0.55, cy + r * 0.45), radius=4 * S, fill=WHITE)
    line(d, [cx, cy + r * 0.1, cx, cy - r * 0.3], 3.5, WHITE)
    d.ellipse(p(cx - r * 0.2, cy - r * 0.6, cx + r * 0.2, cy - r * 0.2), fill=WHITE)
    d.ellipse(p(cx + r * 0.22, cy + r * 0.16, cx + r * 0.4, cy + r * 0.34), fill=dark_of("arcade"))


def glyph_fish(d, cx, cy, r):
    d.ellipse(p(cx - r * 0.5, cy - r * 0.3, cx + r * 0.3, cy + r * 0.3), fill=WHITE)
    d.polygon(p(cx + r * 0.2, cy, cx + r * 0.6, cy - r * 0.32, cx + r * 0.6, cy + r * 0.32), fill=WHITE)
    d.ellipse(p(cx - r * 0.33, cy - r * 0.1, cx - r * 0.19, cy + r * 0.04), fill=dark_of("fish"))


def glyph_hot(d, cx, cy, r):
    # a flame: a round base with a pointed top, a warm core
    d.ellipse(p(cx - r * 0.38, cy - r * 0.1, cx + r * 0.38, cy + r * 0.55), fill=WHITE)
    d.polygon(p(cx - r * 0.37, cy + r * 0.2, cx - r * 0.05, cy - r * 0.65, cx + r * 0.1, cy - r * 0.3,
                cx + r * 0.3, cy - r * 0.45, cx + r * 0.37, cy + r * 0.2), fill=WHITE)
    d.ellipse(p(cx - r * 0.18, cy + r * 0.12, cx + r * 0.18, cy + r * 0.48), fill=GOLD)


def glyph_recent(d, cx, cy, r):
    ring(d, (cx - r * 0.5, cy - r * 0.5, cx + r * 0.5, cy + r * 0.5), 3.2, WHITE)
    line(d, [cx, cy - r * 0.32, cx, cy, cx + r * 0.25, cy + r * 0.15], 3, WHITE)


def pond_button(selected):
    w, h = 110, 100
    top, bottom = ((255, 222, 222, 255), (233, 0, 0, 255)) if selected else ((66, 61, 98, 255), (56, 48, 80, 255))
    base = vertical_gradient(w * S // 2, h * S // 2, [(0.0, top), (1.0, bottom)]).resize((w * S, h * S))
    mask = Image.new("L", base.size, 0)
    ImageDraw.Draw(mask).rounded_rectangle([0, 0, w * S - 1, h * S - 1], radius=14 * S, fill=255)
    img = Image.new("RGBA", base.size, (0, 0, 0, 0))
    img.paste(base, (0, 0), mask)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle([8 * S, 8 * S, (w - 8) * S, (h - 8) * S], radius=9 * S, fill=(26, 26, 29, 255),
                        outline=(210, 0, 0, 255) if selected else (114, 105, 144, 255), width=3 * S)
    shine = Image.new("RGBA", img.size, (0, 0, 0, 0))
    ImageDraw.Draw(shine).rounded_rectangle([11 * S, 11 * S, (w - 11) * S, h * S // 2], radius=8 * S,
                                            fill=(255, 255, 255, 16))
    img = Image.alpha_composite(img, shine)
    save(img, w, h, "index/pond_selected.png" if selected else "index/pond.png")


def rank_icon():
    img, d = canvas(48, 48)
    # a trophy
    d.pieslice(p(12, -6, 36, 30), 0, 180, fill=GOLD)
    d.arc(p(4, 6, 18, 22), 90, 270, fill=GOLD, width=3 * S)
    d.arc(p(30, 6, 44, 22), 270, 90, fill=GOLD, width=3 * S)
    d.rectangle(p(22, 29, 26, 36), fill=GOLD)
    d.rounded_rectangle(p(14, 36, 34, 42), radius=2 * S, fill=GOLD_DARK)
    d.polygon([v * S for v in star_points(24, 14, 6, 2.5)], fill=GOLD_LIGHT)
    save(img, 48, 48, "index/icon_rank.png")


def spark_frames(colors, seed):
    """Twinkles round the edge of a tile: 8 frames of 160 x 160, transparent."""
    w = h = 160
    rnd = random.Random(seed)
    spots = []
    for _ in range(9):
        side = rnd.randrange(4)
        t = rnd.uniform(0.1, 0.9)
        x, y = [(t * w, 14), (w - 14, t * h), (t * w, h - 14), (14, t * h)][side]
        spots.append((x, y, rnd.uniform(9, 16), rnd.randrange(8), rnd.choice(colors)))
    frames = []
    for f in range(8):
        img = Image.new("RGBA", (w * S, h * S), (0, 0, 0, 0))
        d = ImageDraw.Draw(img)
        for x, y, size, phase, color in spots:
            k = (f - phase) % 8
            scale = [0.0, 0.45, 0.85, 1.0, 0.7, 0.35, 0.0, 0.0][k]
            if scale <= 0:
                continue
            r = size * scale
            sparkle(d, x * S, y * S, r * S, color)
            sparkle(d, x * S, y * S, r * 0.45 * S, WHITE)
        frames.append(img.resize((w, h), Image.LANCZOS))
    return frames


def spark_gif(name, colors, seed):
    frames = spark_frames(colors, seed)
    # GIF keeps one colour for "see-through": threshold the alpha so edges stay crisp.
    out = []
    for frame in frames:
        alpha = frame.getchannel("A").point(lambda a: 255 if a > 110 else 0)
        rgb = frame.convert("RGB")
        pal = rgb.quantize(colors=63, method=Image.MEDIANCUT)
        data = pal.load()
        mask = alpha.load()
        canvas_img = Image.new("P", frame.size, 255)
        canvas_img.putpalette(pal.getpalette()[:63 * 3] + [0, 0, 0] * (256 - 63))
        cd = canvas_img.load()
        for yy in range(frame.size[1]):
            for xx in range(frame.size[0]):
                if mask[xx, yy]:
                    cd[xx, yy] = data[xx, yy]
        out.append(canvas_img)
    path = os.path.join(HERE, "index", name)
    out[0].save(path, save_all=True, append_images=out[1:], duration=110, loop=0, transparency=255,
                disposal=2, optimize=False)


def sparks():
    spark_gif("spark_blue.gif", [(120, 220, 255, 255), (170, 240, 255, 255), (90, 170, 255, 255)], 11)
    spark_gif("spark_red.gif", [(255, 110, 130, 255), (255, 180, 120, 255), (255, 80, 90, 255)], 23)


def search_background():
    w, h = 375, 667
    small = vertical_gradient(w // 3, h // 3, [(0.0, (28, 20, 46, 255)), (0.5, (46, 32, 74, 255)),
                                             (1.0, (18, 12, 30, 255))])
    img = small.resize((w, h), Image.BICUBIC)
    glow = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    g = ImageDraw.Draw(glow)
    g.ellipse([-120, -80, 300, 300], fill=(150, 79, 181, 60))
    glow = glow.filter(ImageFilter.GaussianBlur(60))
    img = Image.alpha_composite(img, glow)
    d = ImageDraw.Draw(img)
    for x in range(-h, w, 30):
        d.line([(x, 0), (x + h, h)], fill=(255, 255, 255, 8), width=1)
        d.line([(x + h, 0), (x, h)], fill=(255, 255, 255, 8), width=1)
    img.save(os.path.join(HERE, "bg2.png"), "PNG", optimize=True)


def back_icon():
    img, d = canvas(48, 48)
    ring(d, (3, 3, 45, 45), 3, GOLD_LIGHT)
    line(d, [27, 13, 16, 24, 27, 35], 5, GOLD_LIGHT)
    save(img, 48, 48, "back_icon.png")


def rank_fire():
    w, h = 720, 160
    img, d = canvas(w, h)
    rnd = random.Random(5)
    # flames rising behind a trophy
    for k in range(26):
        x = rnd.uniform(150, w - 150)
        fh = rnd.uniform(50, 120) * (1.0 - abs(x - w / 2) / (w / 2) * 0.7)
        fw = rnd.uniform(18, 34)
        col = rnd.choice([(255, 120, 20, 200), (255, 170, 40, 200), (240, 70, 20, 180)])
        d.polygon(p(x - fw, h - 20, x, h - 20 - fh, x + fw, h - 20), fill=col)
    fire = img.filter(ImageFilter.GaussianBlur(5 * S))
    d = ImageDraw.Draw(fire)
    cx = w / 2
    d.pieslice(p(cx - 46, 8, cx + 46, 104), 0, 180, fill=GOLD)
    d.arc(p(cx - 74, 40, cx - 30, 86), 90, 270, fill=GOLD, width=8 * S)
    d.arc(p(cx + 30, 40, cx + 74, 86), 270, 90, fill=GOLD, width=8 * S)
    d.rectangle(p(cx - 9, 104, cx + 9, 126), fill=GOLD_DARK)
    d.rounded_rectangle(p(cx - 40, 126, cx + 40, 146), radius=5 * S, fill=GOLD_DARK)
    d.polygon([v * S for v in star_points(cx, 56, 24, 10)], fill=GOLD_LIGHT)
    save(fire, w, h, "menu/rank/rank_fire.png")


def rank_light():
    w, h = 740, 80
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    glow = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    g = ImageDraw.Draw(glow)
    g.ellipse([60, 18, w - 60, h - 18], fill=(255, 214, 120, 150))
    g.ellipse([220, 28, w - 220, h - 28], fill=(255, 244, 200, 200))
    glow = glow.filter(ImageFilter.GaussianBlur(14))
    img = Image.alpha_composite(img, glow)
    d = ImageDraw.Draw(img)
    d.line([(40, h / 2), (w - 40, h / 2)], fill=(255, 240, 190, 120), width=2)
    img.save(os.path.join(HERE, "menu/rank/rank_light.png"), "PNG", optimize=True)


def medal(name, face_light, face_dark, ribbon, mark):
    w = h = 64
    img, d = canvas(w, h)
    d.polygon(p(18, 2, 28, 2, 34, 24, 24, 26), fill=ribbon)
    d.polygon(p(46, 2, 36, 2, 30, 24, 40, 26), fill=ribbon)
    face = vertical_gradient(44 * S, 44 * S, [(0.0, face_light), (1.0, face_dark)])
    mask = Image.new("L", face.size, 0)
    ImageDraw.Draw(mask).ellipse([0, 0, face.size[0] - 1, face.size[1] - 1], fill=255)
    img.paste(face, (10 * S, 18 * S), mask)
    d = ImageDraw.Draw(img)
    ring(d, (10, 18, 54, 62), 2.5, face_dark)
    ring(d, (15, 23, 49, 57), 1.5, (255, 255, 255, 150))
    if mark:
        d.polygon([v * S for v in star_points(32, 40, 12, 5)], fill=(255, 255, 255, 230))
    save(img, w, h, os.path.join("..", "ranklist", name + ".png"))


def medals():
    medal("prize_01", (255, 236, 150, 255), (214, 160, 30, 255), (210, 40, 40, 255), True)
    medal("prize_02", (240, 244, 250, 255), (150, 160, 176, 255), (60, 110, 210, 255), True)
    medal("prize_03", (246, 196, 150, 255), (176, 102, 48, 255), (40, 150, 80, 255), True)
    medal("prize_other", (150, 120, 200, 255), (80, 60, 130, 255), (110, 90, 150, 255), False)


def lobby_pictures():
    for sub in ("../toptabs", "../ranklist", "menu/rank"):
        os.makedirs(os.path.join(HERE, sub), exist_ok=True)
    for code, glyph in [("slot", glyph_slot), ("live", glyph_live), ("sport", glyph_sport),
                        ("lottery", glyph_lottery), ("rngtable", glyph_rngtable), ("cockfight", glyph_cockfight),
                        ("arcade", glyph_arcade), ("fish", glyph_fish), ("hot", glyph_hot),
                        ("recent", glyph_recent)]:
        hall_icon(code, glyph)
    pond_button(False)
    pond_button(True)
    rank_icon()
    sparks()
    search_background()
    back_icon()
    rank_fire()
    rank_light()
    medals()



if __name__ == "__main__":
    os.makedirs(os.path.join(HERE, "index"), exist_ok=True)
    os.makedirs(os.path.join(HERE, "menu"), exist_ok=True)
    for name, fn in [("menu_setting.png", gear), ("menu_user.png", user), ("menu_rank.png", rank),
                     ("menu_changepwd.png", change_pwd), ("menu_msg.png", msg),
                     ("menu_suggest.png", suggest), ("menu_service.png", service),
                     ("menu_reference.png", reference), ("menu_appdl.png", appdl),
                     ("menu_logout.png", logout), ("menu_trading.png", trading)]:
        icon(name, fn)
    search_icon()
    bulletin_icon()
    menu_icon()
    news_icon()
    more_button()
    jackpot_banner()
    main_background()
    lobby_pictures()
