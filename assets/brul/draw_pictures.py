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
