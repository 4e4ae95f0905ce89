"""Pictures the demo site draws for itself with Pillow: provider logos, game tiles, banners,
site logos, avatars and a few decorations. Every picture is made on first request and kept in
memory, so the site needs no image files."""

import colorsys
import hashlib
import io
from functools import lru_cache

from PIL import Image, ImageDraw, ImageFont

_FONT_PATHS = [
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
]


def _font(size):
    for path in _FONT_PATHS:
        try:
            return ImageFont.truetype(path, size)
        except OSError:
            continue
    return ImageFont.load_default()


def _colour(seed, saturation=0.65, value=0.85):
    digest = hashlib.sha1(seed.encode("utf-8")).digest()
    hue = digest[0] / 255.0
    r, g, b = colorsys.hsv_to_rgb(hue, saturation, value)
    return int(r * 255), int(g * 255), int(b * 255)


def _darker(rgb, factor=0.55):
    return tuple(int(c * factor) for c in rgb)


def _png(image):
    out = io.BytesIO()
    image.save(out, format="PNG", optimize=False)
    return out.getvalue()


def _centered_text(draw, box, text, size, fill=(255, 255, 255)):
    font = _font(size)
    # Shrink until the text fits the box width.
    while size > 8:
        left, top, right, bottom = draw.textbbox((0, 0), text, font=font)
        if right - left <= (box[2] - box[0]) * 0.9:
            break
        size -= 2
        font = _font(size)
    left, top, right, bottom = draw.textbbox((0, 0), text, font=font)
    x = box[0] + ((box[2] - box[0]) - (right - left)) / 2 - left
    y = box[1] + ((box[3] - box[1]) - (bottom - top)) / 2 - top
    draw.text((x, y), text, font=font, fill=fill)


def _gradient(size, top, bottom):
    width, height = size
    image = Image.new("RGB", size, top)
    draw = ImageDraw.Draw(image)
    for y in range(height):
        t = y / max(1, height - 1)
        colour = tuple(int(top[i] + (bottom[i] - top[i]) * t) for i in range(3))
        draw.line([(0, y), (width, y)], fill=colour)
    return image


@lru_cache(maxsize=512)
def provider_logo(code, new_style=False):
    """A provider logo: a rounded badge in the provider's colour with its code."""
    size = (200, 200) if new_style else (240, 120)
    base = _colour(code or "unknown")
    image = Image.new("RGBA", size, (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    draw.rounded_rectangle([4, 4, size[0] - 4, size[1] - 4], radius=28, fill=base + (255,),
                           outline=_darker(base) + (255,), width=6)
    _centered_text(draw, (10, 10, size[0] - 10, size[1] - 10), (code or "?").upper(), 44)
    return _png(image)


@lru_cache(maxsize=1024)
def game_tile(platform_code, game_code, title, wide=False):
    """A game tile: gradient card, a big initial and the game's title; a wide card for a platform
    listed as a card."""
    top = _colour(platform_code + game_code, 0.55, 0.95)
    if wide:
        image = _gradient((600, 280), top, _darker(top, 0.45)).convert("RGBA")
        draw = ImageDraw.Draw(image)
        for i in range(5):
            draw.ellipse([380 + i * 30, 40 + i * 18, 560 + i * 10, 220 + i * 10], outline=(255, 255, 255, 50), width=3)
        draw.ellipse([40, 70, 180, 210], fill=(255, 255, 255, 60), outline=(255, 255, 255, 200), width=4)
        _centered_text(draw, (40, 70, 180, 210), (title[:1] or "?").upper(), 80)
        _centered_text(draw, (200, 80, 580, 160), title, 40)
        _centered_text(draw, (200, 160, 580, 210), platform_code.upper(), 28, fill=(255, 230, 160))
        return _png(image)
    image = _gradient((300, 300), top, _darker(top, 0.45)).convert("RGBA")
    draw = ImageDraw.Draw(image)
    draw.ellipse([90, 40, 210, 160], fill=(255, 255, 255, 60), outline=(255, 255, 255, 200), width=4)
    _centered_text(draw, (90, 40, 210, 160), (title[:1] or "?").upper(), 72)
    _centered_text(draw, (10, 180, 290, 240), title, 30)
    _centered_text(draw, (10, 245, 290, 285), platform_code.upper(), 22, fill=(255, 230, 160))
    return _png(image)


@lru_cache(maxsize=64)
def banner(index, text):
    """A promotion slide, square as the Malaysia carousel shows them."""
    top = _colour("banner%d" % index, 0.7, 0.9)
    image = _gradient((720, 720), top, _darker(top, 0.4)).convert("RGBA")
    draw = ImageDraw.Draw(image)
    for i in range(6):
        x = 40 + i * 110
        draw.ellipse([x, 520 - i * 30, x + 90, 610 - i * 30], fill=(255, 255, 255, 40))
    draw.rounded_rectangle([60, 200, 660, 420], radius=40, outline=(255, 255, 255, 160), width=6)
    _centered_text(draw, (80, 220, 640, 400), text, 60)
    return _png(image)


@lru_cache(maxsize=8)
def site_logo(kind, name):
    if kind == "banner":
        size, text_size = (480, 120), 64
    else:
        size, text_size = (360, 360), 60
    image = Image.new("RGBA", size, (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    gold = (242, 196, 84)
    if kind != "banner":
        draw.ellipse([20, 20, size[0] - 20, size[1] - 20], fill=(40, 24, 70, 255), outline=gold + (255,), width=10)
    _centered_text(draw, (0, 0, size[0], size[1]), name, text_size, fill=gold)
    return _png(image)


@lru_cache(maxsize=64)
def avatar(code):
    """A round avatar with a simple face; the code picks the colour."""
    base = _colour(code, 0.45, 0.9)
    image = Image.new("RGBA", (200, 200), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    draw.ellipse([0, 0, 199, 199], fill=base + (255,))
    skin = (255, 224, 189, 255)
    draw.ellipse([55, 35, 145, 125], fill=skin)
    draw.pieslice([30, 110, 170, 250], 180, 360, fill=_darker(base, 0.7) + (255,))
    draw.ellipse([78, 70, 88, 80], fill=(40, 40, 40, 255))
    draw.ellipse([112, 70, 122, 80], fill=(40, 40, 40, 255))
    draw.arc([80, 80, 120, 110], 20, 160, fill=(160, 60, 60, 255), width=3)
    if code.upper().startswith("F"):
        draw.pieslice([45, 20, 155, 110], 180, 360, fill=(90, 50, 30, 255))
    _centered_text(draw, (0, 160, 200, 195), code, 18, fill=(255, 255, 255))
    return _png(image)


@lru_cache(maxsize=64)
def picture(name, text, width=600, height=300):
    """A generic picture for promotions, pop-ups, red packets, floats and QR placeholders."""
    top = _colour(name, 0.6, 0.9)
    image = _gradient((width, height), top, _darker(top, 0.5)).convert("RGBA")
    draw = ImageDraw.Draw(image)
    _centered_text(draw, (20, 20, width - 20, height - 20), text, max(18, height // 5))
    return _png(image)
