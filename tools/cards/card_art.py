"""The card art kit: backdrops per album, fur, faces, costumes, hats and props, composed into the 64 card pictures,
the six rank frames, the five pack covers, the album tiles, the stand-in of a card not owned and the proxy card icon.
Writes assets/art/cards/*.svg. Shapes only: the renderer takes no clips, masks, text or patterns."""

import math
import pathlib

import card_set

INK = "#4A2318"
W, H = 256, 300  # a card picture, in canvas units


class Svg:
    def __init__(self):
        self.defs = []
        self.body = []

    def gradient(self, top, bottom, mid=None, horizontal=False):
        gid = f"g{len(self.defs)}"
        x2, y2 = ("100%", "0%") if horizontal else ("0%", "100%")
        stops = [(0, top)] + ([(0.5, mid)] if mid else []) + [(1, bottom)]
        rows = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
        self.defs.append(f'<linearGradient id="{gid}" x1="0%" y1="0%" x2="{x2}" y2="{y2}">{rows}</linearGradient>')
        return f"url(#{gid})"

    def add(self, tag, **attrs):
        text = " ".join(f'{k.rstrip("_").replace("_", "-")}="{v}"' for k, v in attrs.items() if v is not None)
        self.body.append(f"<{tag} {text}/>")

    def path(self, d, fill="none", stroke=None, width=None, opacity=None):
        self.add("path", d=d, fill=fill, stroke=stroke, stroke_width=width, opacity=opacity)

    def circle(self, x, y, r, fill, stroke=None, width=None, opacity=None):
        self.add("circle", cx=f"{x:g}", cy=f"{y:g}", r=f"{r:g}", fill=fill, stroke=stroke, stroke_width=width,
                 opacity=opacity)

    def ellipse(self, x, y, rx, ry, fill, stroke=None, width=None, opacity=None):
        self.add("ellipse", cx=f"{x:g}", cy=f"{y:g}", rx=f"{rx:g}", ry=f"{ry:g}", fill=fill, stroke=stroke,
                 stroke_width=width, opacity=opacity)

    def rect(self, x, y, w, h, fill, rx=0, stroke=None, width=None, opacity=None):
        self.add("rect", x=f"{x:g}", y=f"{y:g}", width=f"{w:g}", height=f"{h:g}", rx=f"{rx:g}", fill=fill,
                 stroke=stroke, stroke_width=width, opacity=opacity)

    def text(self, width, height, scale=2, slice_=None):
        extra = f' data-slice="{slice_}"' if slice_ else ""
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width * scale:g}" height="{height * scale:g}" '
                f'viewBox="0 0 {width} {height}"{extra}>\n<defs>\n' + "\n".join(self.defs) + "\n</defs>\n"
                '<g stroke-linejoin="round" stroke-linecap="round">\n' + "\n".join(self.body) + "\n</g>\n</svg>\n")


def poly(points, close=True):
    d = "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in points)
    return d + ("Z" if close else "")


def star_points(x, y, outer, inner, n=5, turn=-90):
    return [(x + (outer if i % 2 == 0 else inner) * math.cos(math.radians(turn + i * 180 / n)),
             y + (outer if i % 2 == 0 else inner) * math.sin(math.radians(turn + i * 180 / n))) for i in range(2 * n)]


# ---- backdrops -------------------------------------------------------------------------------------------------

def backdrop(s, theme, variant, w=W, h=H):
    tints = variant % 4
    if theme == "spring":
        s.rect(0, 0, w, h, s.gradient(["#9FDCF7", "#B4E6F5", "#A8D8FF", "#C2E9F2"][tints], "#FFF4D6"))
        s.circle(w - 42, 44, 24, "#FFE066", opacity="0.9")
        s.path(f"M0 {h * .72:.0f} Q{w * .3:.0f} {h * .6:.0f} {w * .6:.0f} {h * .7:.0f} T{w} {h * .66:.0f} V{h} H0Z",
               fill="#8FD46A")
        s.path(f"M0 {h * .82:.0f} Q{w * .5:.0f} {h * .74:.0f} {w} {h * .84:.0f} V{h} H0Z", fill="#6CBF4E")
        for i, (x, y) in enumerate([(30, 70), (70, 40), (200, 95), (26, 160), (230, 170)]):
            s.circle(x, y, 4, ["#FFB7D0", "#FFFFFF"][i % 2], opacity="0.9")
    elif theme == "life":
        s.rect(0, 0, w, h, s.gradient(["#FFD9B8", "#FCE3C6", "#F9CFC2", "#FDE6B8"][tints], "#F4B98E"))
        s.rect(w * .08, 26, w * .34, 82, "#BFE6FF", rx=6, stroke="#C98E5E", width=5)
        s.path(f"M{w * .25:.0f} 26 V108 M{w * .08:.0f} 67 H{w * .42:.0f}", stroke="#C98E5E", width=4)
        s.rect(0, h * .8, w, h * .2, "#C98E5E")
        s.path(f"M{w - 40} {h * .8:.0f} l6 -40 h22 l6 40Z", fill="#E8875A")
        s.ellipse(w - 26, h * .8 - 52, 20, 16, "#6CBF4E")
    elif theme == "heritage":
        s.rect(0, 0, w, h, s.gradient(["#F6DFA8", "#F2D49A", "#EFD8B4", "#F7E3B0"][tints], "#D9AE6A"))
        s.path(poly([(w * .5, 40), (w * .95, 170), (w * .05, 170)]), fill="#E8C27E", opacity="0.7")
        for x in (14, w - 44):
            s.rect(x, 70, 30, h * .8 - 70, "#F4E6C8", stroke="#C9A36A", width=3)
            s.rect(x - 6, 60, 42, 14, "#F4E6C8", stroke="#C9A36A", width=3)
        s.rect(0, h * .8, w, h * .2, "#C9A36A")
    elif theme == "east":
        s.rect(0, 0, w, h, s.gradient(["#FFE3E3", "#FFEBD6", "#FDE2F0", "#FFF0DA"][tints], "#FFD0B0"))
        s.circle(w * .5, 92, 58, "#FF6B5A", opacity="0.85")
        s.path(f"M0 {h * .75:.0f} L{w * .22:.0f} {h * .55:.0f} L{w * .42:.0f} {h * .74:.0f} L{w * .66:.0f} "
               f"{h * .5:.0f} L{w} {h * .76:.0f} V{h} H0Z", fill="#8C5A7A", opacity="0.55")
        s.path(f"M{w} 30 Q{w - 50} 40 {w - 90} 20", stroke="#6E4226", width=4)
        for x, y in [(w - 40, 36), (w - 70, 30), (w - 96, 22)]:
            s.circle(x, y, 7, "#FFB7D0")
    elif theme == "tech":
        s.rect(0, 0, w, h, s.gradient(["#1E2A5A", "#23205A", "#18324F", "#2A1E52"][tints], "#3A5AA8"))
        for i in range(1, 6):
            s.path(f"M0 {i * h / 6:.0f} H{w} M{i * w / 6:.0f} 0 V{h}", stroke="#6FD6FF", width=1, opacity="0.25")
        s.path(f"M14 40 H60 V80 H96 M{w - 14} 120 H{w - 60} V160", stroke="#6FD6FF", width=3, opacity="0.7")
        for x, y in [(96, 80), (w - 60, 160), (14, 40)]:
            s.circle(x, y, 5, "#6FD6FF")
    elif theme == "ocean":
        s.rect(0, 0, w, h, s.gradient(["#8ED8FF", "#A0E4FF", "#86CFF5", "#B0E8FF"][tints], "#E8F8FF"))
        s.circle(46, 50, 22, "#FFE066")
        s.rect(0, h * .62, w, h * .38, s.gradient("#3FB6E8", "#1E7FC0"))
        for k in range(3):
            y = h * .66 + k * 26
            s.path(f"M0 {y:.0f} q16 -8 32 0 t32 0 t32 0 t32 0 t32 0 t32 0 t32 0 t32 0", stroke="#FFFFFF", width=3,
                   opacity="0.6")
    elif theme == "hero":
        s.rect(0, 0, w, h, s.gradient(["#FF8A5A", "#7A5AE8", "#FF5A7A", "#4A8AF0"][tints], "#2A1E52"))
        for i in range(12):
            a0, a1 = math.radians(i * 30), math.radians(i * 30 + 12)
            s.path(poly([(w / 2, h * .4), (w / 2 + 400 * math.cos(a0), h * .4 + 400 * math.sin(a0)),
                         (w / 2 + 400 * math.cos(a1), h * .4 + 400 * math.sin(a1))]), fill="#FFFFFF", opacity="0.12")
        xs = [0, 30, 30, 62, 62, 90, 90, 128, 128, 160, 160, 196, 196, 226, 226, w]
        ys = [190, 190, 150, 150, 200, 200, 170, 170, 210, 210, 140, 140, 185, 185, 160, 160]
        s.path(poly([(0, h)] + list(zip(xs, ys)) + [(w, h)]), fill="#2A1E52", opacity="0.6")
    else:  # fantasy
        s.rect(0, 0, w, h, s.gradient(["#3A2A7A", "#4A2A6A", "#2A3A7A", "#5A2A7A"][tints], "#B08AE8"))
        s.path("M196 30 a26 26 0 1 0 26 34 a20 20 0 1 1 -26 -34Z", fill="#FFF0A0")
        for x, y in [(30, 40), (80, 22), (140, 50), (40, 110), (230, 120)]:
            s.path(poly(star_points(x, y, 6, 2.5)), fill="#FFFFFF", opacity="0.85")
        s.path(f"M150 {h * .78:.0f} V150 h12 v-14 h10 v14 h12 v-14 h10 v14 h12 V{h * .78:.0f}Z", fill="#2A1E52",
               opacity="0.6")
        s.rect(0, h * .78, w, h * .22, "#5A3A8A", opacity="0.8")


# ---- the cat ---------------------------------------------------------------------------------------------------

FURS = {
    "orange": ("#FF9C3A", "#D96A12"), "grey": ("#A3ACBE", "#5E6678"), "white": ("#FAF4EE", "#D9CFC6"),
    "black": ("#4E4452", "#2E2832"), "cream": ("#F6D9A8", "#D9A865"), "brown": ("#B07A50", "#6E4226"),
    "lilac": ("#CDBBDD", "#8E74A8"), "ginger": ("#F6B56A", "#C9782E"),
}
EYES = {"green": "#6BC04A", "blue": "#4AA8E8", "amber": "#F2B01E", "copper": "#E07A2A"}

HX, HY, HRX, HRY = 128, 150, 64, 54  # the head


def on_head(angle, inset=0.0):
    a = math.radians(angle)
    return HX + (HRX - inset) * math.cos(a), HY + (HRY - inset) * math.sin(a)


def cap_patch(a0, a1, inner):
    """A patch of fur that follows the head's outline from angle a0 to a1 and comes back through `inner`."""
    pts = [on_head(a0 + (a1 - a0) * i / 8, 1) for i in range(9)]
    return poly(pts + inner)


def body(s, fur, dark, outfit):
    # Shoulders and chest.
    s.path(f"M40 {H} Q44 210 96 196 H160 Q212 210 216 {H}Z", fill=fur, stroke=INK, width=4)
    kind, color, trim = outfit
    if kind == "none":
        s.ellipse(128, 250, 34, 40, "#FFFFFF", opacity="0.55")
    elif kind in ("shirt", "hoodie", "suit", "coat", "armor", "space", "hero", "robe", "dress", "kimono", "toga",
                  "vest", "sailor", "apron"):
        top = 206
        s.path(f"M46 {H} Q50 {top + 8} 98 {top} L128 {top + 22} L158 {top} Q206 {top + 8} 210 {H}Z",
               fill=color, stroke=INK, width=4)
        if kind == "suit":
            s.path(f"M112 {top + 14} L128 {H} L144 {top + 14} L128 {top + 22}Z", fill="#FFFFFF", stroke=INK, width=2)
            s.path(poly([(128, 232), (112, 224), (112, 240)]) + poly([(128, 232), (144, 224), (144, 240)]),
                   fill=trim, stroke=INK, width=2)
        elif kind == "coat":
            s.path(f"M128 {top + 22} V{H}", stroke=INK, width=3)
            s.rect(148, 250, 20, 16, trim, rx=3, stroke=INK, width=2)
        elif kind == "armor":
            s.path(f"M80 {top + 12} Q128 {top + 40} 176 {top + 12}", stroke=trim, width=6)
            s.circle(128, 258, 14, trim, stroke=INK, width=3)
        elif kind == "space":
            s.rect(104, 236, 48, 36, "#FFFFFF", rx=6, stroke=INK, width=3)
            s.circle(116, 254, 5, "#FF5A5A")
            s.circle(140, 254, 5, "#4AA8E8")
        elif kind == "hero":
            s.circle(128, 250, 22, trim, stroke=INK, width=3)
            s.path(poly(star_points(128, 251, 14, 6)), fill=color)
        elif kind == "robe":
            for x, y in [(80, 250), (170, 240), (120, 280)]:
                s.path(poly(star_points(x, y, 8, 3.5)), fill=trim)
        elif kind == "kimono":
            s.path(f"M98 {top} L140 {H} M158 {top} L116 {H - 30}", stroke=trim, width=8)
            s.rect(60, 270, 136, 16, trim, stroke=INK, width=2)
        elif kind == "toga":
            s.path(f"M160 {top} Q120 250 60 {H}", stroke=trim, width=14)
        elif kind == "vest":
            s.path(f"M98 {top} L110 {H} M158 {top} L146 {H}", stroke=trim, width=12)
        elif kind == "sailor":
            s.path(f"M98 {top} L128 250 L158 {top} L176 226 L128 262 L80 226Z", fill=trim, stroke=INK, width=2)
            s.path(poly([(128, 250), (118, 272), (138, 272)]), fill="#FF5A5A", stroke=INK, width=2)
        elif kind == "apron":
            s.rect(92, 228, 72, 72, "#FFFFFF", rx=10, stroke=INK, width=3)
            s.rect(112, 248, 32, 18, trim, rx=4)
        elif kind == "hoodie":
            s.path(f"M96 {top} Q128 {top + 30} 160 {top}", stroke=trim, width=8)
            s.path("M118 230 v24 M138 230 v24", stroke="#FFFFFF", width=3)
        elif kind == "dress":
            s.path(f"M70 {top + 30} Q128 {top + 50} 186 {top + 30}", stroke=trim, width=6)
            s.circle(128, 224, 6, trim, stroke=INK, width=2)
        else:
            s.path(f"M98 {top} Q128 {top + 26} 158 {top}", stroke=trim, width=5)
    elif kind == "scarf":
        s.path("M82 204 Q128 226 174 204 L176 220 Q128 242 80 220Z", fill=color, stroke=INK, width=3)
        s.path("M150 220 l8 44 l18 -4 l-8 -42Z", fill=color, stroke=INK, width=3)
        s.path("M88 212 H170", stroke=trim, width=3, opacity="0.7")
    elif kind == "bow":
        s.path(poly([(128, 212), (106, 200), (106, 224)]) + poly([(128, 212), (150, 200), (150, 224)]),
               fill=color, stroke=INK, width=3)
        s.circle(128, 212, 6, trim, stroke=INK, width=2)
    elif kind == "collar":
        s.path("M86 206 Q128 226 170 206", stroke=color, width=9)
        s.circle(128, 226, 8, trim, stroke=INK, width=2)


def cape(s, color):
    s.path(f"M70 204 Q30 250 24 {H} H232 Q226 250 186 204Z", fill=color, stroke=INK, width=4)


def head(s, cat):
    fur, dark = FURS[cat["fur"]]
    points = cat.get("points")
    ear = dark if points else fur
    # Ears.
    for side in (-1, 1):
        tip = (HX + side * 56, 74)
        s.path(poly([(HX + side * 16, 104), tip, (HX + side * 62, 130)]), fill=ear, stroke=INK, width=4)
        s.path(poly([(HX + side * 26, 106), (HX + side * 52, 86), (HX + side * 54, 122)]), fill="#FF9EAE")
    s.ellipse(HX, HY, HRX, HRY, fur, stroke=INK, width=4)
    pattern = cat.get("pattern", "plain")
    if pattern == "tabby":
        for dx in (-14, 0, 14):
            s.path(f"M{HX + dx} {HY - HRY + 4} v16", stroke=dark, width=5)
        for side in (-1, 1):
            s.path(f"M{HX + side * 62} {HY - 6} h-{side * 14} M{HX + side * 61} {HY + 8} h-{side * 12}".replace("h--",
                   "h"), stroke=dark, width=4)
    elif pattern == "calico":
        s.path(cap_patch(195, 250, [(HX - 8, HY - 30), (HX - 36, HY - 6)]), fill="#FF9C3A")
        s.path(cap_patch(290, 345, [(HX + 40, HY - 4), (HX + 12, HY - 28)]), fill="#4E4452")
    elif pattern == "tuxedo":
        s.path(cap_patch(190, 350, [(HX + 30, HY + 6), (HX + 6, HY - 14), (HX, HY + 10), (HX - 6, HY - 14),
                                     (HX - 30, HY + 6)]), fill=dark)
    elif pattern == "patch":
        s.path(cap_patch(200, 265, [(HX - 12, HY - 10), (HX - 40, HY + 8)]), fill=dark)
    elif pattern == "spots":
        for x, y, r in [(HX - 34, HY - 24, 9), (HX + 30, HY - 30, 7), (HX + 42, HY - 4, 6)]:
            s.circle(x, y, r, dark)
    if points:
        s.ellipse(HX, HY + 18, 40, 28, dark, opacity="0.75")
    # Muzzle, eyes, nose, mouth, cheeks, whiskers.
    s.ellipse(HX, HY + 22, 30, 20, "#FFFFFF", opacity="0.9")
    eye = EYES[cat.get("eyes", "green")]
    style = cat.get("face", "open")
    for side in (-1, 1):
        x = HX + side * 26
        if style == "happy" or (style == "wink" and side == 1):
            s.path(f"M{x - 10} {HY + 2} Q{x} {HY - 10} {x + 10} {HY + 2}", stroke=INK, width=4)
        else:
            s.ellipse(x, HY - 2, 10, 12, eye, stroke=INK, width=3)
            s.ellipse(x, HY, 5, 8, "#2E2028")
            s.circle(x + 3, HY - 6, 3, "#FFFFFF")
    s.path(f"M{HX - 6} {HY + 12} H{HX + 6} L{HX} {HY + 18}Z", fill="#FF7E96", stroke=INK, width=2)
    mouth = cat.get("mouth", "smile")
    if mouth == "open":
        s.path(f"M{HX - 9} {HY + 24} Q{HX} {HY + 40} {HX + 9} {HY + 24}Z", fill="#C94060", stroke=INK, width=2.5)
    else:
        s.path(f"M{HX - 10} {HY + 22} Q{HX - 5} {HY + 28} {HX} {HY + 21} Q{HX + 5} {HY + 28} {HX + 10} {HY + 22}",
               stroke=INK, width=2.5)
    for side in (-1, 1):
        s.ellipse(HX + side * 40, HY + 18, 9, 5, "#FF9EAE", opacity="0.7")
        s.path(f"M{HX + side * 32} {HY + 14} l{side * 26} -4 M{HX + side * 32} {HY + 20} l{side * 26} 4",
               stroke=INK, width=1.5, opacity="0.6")


# ---- hats ------------------------------------------------------------------------------------------------------

def hat(s, kind, c1, c2):
    top = HY - HRY
    if kind == "none":
        return
    if kind == "flowers":
        for i, x in enumerate(range(HX - 48, HX + 49, 16)):
            y = top + 14 + abs(x - HX) * 0.25
            s.circle(x, y, 8, [c1, c2, "#FFFFFF"][i % 3], stroke=INK, width=2)
            s.circle(x, y, 3, "#FFE066")
    elif kind == "straw":
        s.ellipse(HX, top + 12, 86, 16, c1, stroke=INK, width=4)
        s.path(f"M{HX - 40} {top + 10} Q{HX - 36} {top - 32} {HX} {top - 34} Q{HX + 36} {top - 32} {HX + 40} "
               f"{top + 10}Z", fill=c1, stroke=INK, width=4)
        s.path(f"M{HX - 40} {top + 2} Q{HX} {top + 10} {HX + 40} {top + 2}", stroke=c2, width=8)
    elif kind == "rain":
        s.path(f"M{HX - 70} {top + 20} Q{HX} {top - 50} {HX + 70} {top + 20} Q{HX} {top + 6} {HX - 70} {top + 20}Z",
               fill=c1, stroke=INK, width=4)
    elif kind == "cap":
        s.path(f"M{HX - 50} {top + 16} Q{HX} {top - 40} {HX + 50} {top + 16}Z", fill=c1, stroke=INK, width=4)
        s.path(f"M{HX + 20} {top + 16} Q{HX + 70} {top + 8} {HX + 84} {top + 22} L{HX + 30} {top + 24}Z", fill=c2,
               stroke=INK, width=4)
    elif kind == "beanie":
        s.path(f"M{HX - 56} {top + 22} Q{HX} {top - 52} {HX + 56} {top + 22}Z", fill=c1, stroke=INK, width=4)
        s.rect(HX - 60, top + 12, 120, 18, c2, rx=8, stroke=INK, width=3)
        s.circle(HX, top - 30, 12, c2, stroke=INK, width=3)
    elif kind == "chef":
        s.rect(HX - 34, top - 16, 68, 30, "#FFFFFF", rx=4, stroke=INK, width=4)
        for x in (HX - 26, HX, HX + 26):
            s.circle(x, top - 26, 20, "#FFFFFF", stroke=INK, width=4)
        s.rect(HX - 32, top - 20, 64, 22, "#FFFFFF")
    elif kind == "headphones":
        s.path(f"M{HX - 62} {HY - 6} Q{HX - 60} {top - 26} {HX} {top - 26} Q{HX + 60} {top - 26} {HX + 62} {HY - 6}",
               stroke=c1, width=8)
        for side in (-1, 1):
            s.rect(HX + side * 66 - 12, HY - 24, 24, 40, c2, rx=10, stroke=INK, width=3)
    elif kind == "pharaoh":
        s.path(f"M{HX - 50} {top + 20} Q{HX} {top - 30} {HX + 50} {top + 20} L{HX + 78} {HY + 40} L{HX + 56} "
               f"{HY + 40} L{HX + 48} {HY - 10} M{HX - 48} {HY - 10} L{HX - 56} {HY + 40} L{HX - 78} {HY + 40} "
               f"L{HX - 50} {top + 20}Z", fill=c1, stroke=INK, width=4)
        for k in range(3):
            s.path(f"M{HX - 60 - k * 4} {HY + k * 14} h-14 M{HX + 60 + k * 4} {HY + k * 14} h14", stroke=c2, width=5)
        s.path(f"M{HX - 40} {top + 14} Q{HX} {top - 8} {HX + 40} {top + 14}", stroke=c2, width=6)
    elif kind == "knight":
        s.path(f"M{HX - 58} {HY - 4} Q{HX - 60} {top - 28} {HX} {top - 30} Q{HX + 60} {top - 28} {HX + 58} {HY - 4}"
               f" L{HX + 46} {HY - 12} Q{HX} {top + 4} {HX - 46} {HY - 12}Z", fill=c1, stroke=INK, width=4)
        s.path(f"M{HX} {top - 30} Q{HX + 20} {top - 60} {HX + 40} {top - 50}", stroke=c2, width=10)
    elif kind == "viking":
        s.path(f"M{HX - 54} {top + 22} Q{HX} {top - 44} {HX + 54} {top + 22}Z", fill=c1, stroke=INK, width=4)
        s.rect(HX - 58, top + 10, 116, 14, c2, rx=5, stroke=INK, width=3)
        for side in (-1, 1):
            s.path(f"M{HX + side * 48} {top + 6} Q{HX + side * 86} {top - 6} {HX + side * 82} {top - 46} "
                   f"Q{HX + side * 70} {top - 14} {HX + side * 40} {top - 8}Z", fill="#FFF4D6", stroke=INK, width=3)
    elif kind == "laurel":
        for side in (-1, 1):
            for k in range(5):
                a = math.radians(200 + k * 14) if side < 0 else math.radians(340 - k * 14)
                x, y = HX + 60 * math.cos(a), HY - 4 + 56 * math.sin(a)
                s.ellipse(x, y, 9, 5, c1, stroke=INK, width=2)
    elif kind == "crown":
        pts = [(HX - 44, top + 14), (HX - 48, top - 30), (HX - 22, top - 6), (HX, top - 40), (HX + 22, top - 6),
               (HX + 48, top - 30), (HX + 44, top + 14)]
        s.path(poly(pts), fill=s.gradient("#FFF08A", "#F59A12", "#FFC428"), stroke=INK, width=4)
        for x in (HX - 22, HX, HX + 22):
            s.circle(x, top + 4, 5, c1, stroke=INK, width=2)
    elif kind == "gladiator":
        s.path(f"M{HX - 56} {HY - 8} Q{HX - 56} {top - 26} {HX} {top - 28} Q{HX + 56} {top - 26} {HX + 56} {HY - 8}"
               f" Q{HX} {top + 6} {HX - 56} {HY - 8}Z", fill=c1, stroke=INK, width=4)
        s.path(f"M{HX - 40} {top - 30} Q{HX} {top - 80} {HX + 40} {top - 30}", fill=c2, stroke=INK, width=3)
    elif kind == "feather":
        s.path(f"M{HX - 60} {top + 16} L{HX + 60} {top + 16} L{HX + 10} {top - 30}Z", fill=c1, stroke=INK, width=4)
        s.path(f"M{HX + 20} {top - 10} Q{HX + 70} {top - 60} {HX + 90} {top - 50} Q{HX + 60} {top - 20} {HX + 24}"
               f" {top}Z", fill=c2, stroke=INK, width=3)
    elif kind == "headdress":
        s.path(f"M{HX - 52} {top + 20} Q{HX} {top - 26} {HX + 52} {top + 20}", stroke=c1, width=12)
        s.path(f"M{HX - 20} {top - 2} Q{HX} {top - 40} {HX + 20} {top - 2}Z", fill=c2, stroke=INK, width=3)
        s.circle(HX, top - 4, 8, "#4AA8E8", stroke=INK, width=2)
    elif kind == "bun":
        s.circle(HX, top - 12, 22, c1, stroke=INK, width=4)
        s.path(f"M{HX - 34} {top - 30} L{HX + 30} {top + 4} M{HX + 34} {top - 30} L{HX - 30} {top + 4}", stroke=c2,
               width=5)
    elif kind == "conical":
        s.path(poly([(HX - 90, top + 24), (HX, top - 40), (HX + 90, top + 24)]), fill=c1, stroke=INK, width=4)
        s.path(f"M{HX - 50} {top + 4} L{HX + 50} {top + 4}", stroke=c2, width=3, opacity="0.7")
    elif kind == "ninja":
        s.path(f"M{HX - 66} {HY - 22} Q{HX} {HY - 30} {HX + 66} {HY - 22} L{HX + 64} {HY + 6} Q{HX} {HY - 6} "
               f"{HX - 64} {HY + 6}Z", fill=c1, opacity="0.9")
        s.path(f"M{HX + 60} {HY - 16} l30 -10 l-6 18Z", fill=c1, stroke=INK, width=2)
        s.path(f"M{HX - 66} {top + 26} Q{HX} {top - 10} {HX + 66} {top + 26}", stroke=c1, width=12)
    elif kind == "headband":
        s.path(f"M{HX - 62} {HY - 26} Q{HX} {HY - 46} {HX + 62} {HY - 26}", stroke=c1, width=10)
        s.circle(HX, HY - 38, 9, c2, stroke=INK, width=2)
    elif kind == "horns":
        for side in (-1, 1):
            s.path(f"M{HX + side * 24} {top + 8} Q{HX + side * 36} {top - 36} {HX + side * 14} {top - 52} "
                   f"Q{HX + side * 20} {top - 24} {HX + side * 8} {top + 6}Z", fill=c1, stroke=INK, width=3)
        s.path(f"M{HX - 10} {top - 2} l10 -14 l10 14", fill=c2, stroke=INK, width=2)
    elif kind == "goggles":
        s.path(f"M{HX - 64} {top + 22} H{HX + 64}", stroke=INK, width=6)
        for side in (-1, 1):
            s.circle(HX + side * 22, top + 20, 16, c1, stroke=INK, width=4)
            s.circle(HX + side * 22 - 5, top + 15, 5, "#FFFFFF", opacity="0.8")
    elif kind == "antenna":
        s.rect(HX - 40, top - 6, 80, 20, c1, rx=6, stroke=INK, width=3)
        s.path(f"M{HX} {top - 6} V{top - 34}", stroke=INK, width=3)
        s.circle(HX, top - 38, 8, c2, stroke=INK, width=3)
    elif kind == "astronaut":
        s.circle(HX, HY + 4, 80, "#BFE6FF", stroke=INK, width=4, opacity="0.35")
        s.path(f"M{HX - 50} {HY - 50} Q{HX - 20} {HY - 76} {HX + 10} {HY - 72}", stroke="#FFFFFF", width=6,
               opacity="0.8")
    elif kind == "sailor":
        s.ellipse(HX, top + 8, 46, 12, "#FFFFFF", stroke=INK, width=4)
        s.path(f"M{HX - 38} {top + 4} Q{HX} {top - 30} {HX + 38} {top + 4}Z", fill="#FFFFFF", stroke=INK, width=4)
        s.rect(HX - 40, top + 4, 80, 8, c1)
    elif kind == "captain":
        s.path(f"M{HX - 56} {top + 12} Q{HX - 60} {top - 34} {HX} {top - 36} Q{HX + 60} {top - 34} {HX + 56} "
               f"{top + 12}Z", fill="#FFFFFF", stroke=INK, width=4)
        s.path(f"M{HX - 60} {top + 12} H{HX + 60} L{HX + 50} {top + 26} H{HX - 50}Z", fill=c1, stroke=INK, width=3)
        s.path(poly(star_points(HX, top - 10, 10, 4.5)), fill=c2, stroke=INK, width=1.5)
    elif kind == "snorkel":
        s.rect(HX - 48, HY - 20, 96, 34, "#BFE6FF", rx=14, stroke=c1, width=6, opacity="0.85")
        s.path(f"M{HX + 52} {HY - 4} V{top - 40}", stroke=c2, width=8)
    elif kind == "tiara":
        s.path(poly(star_points(HX, top + 4, 16, 7)), fill=c1, stroke=INK, width=2.5)
        for side in (-1, 1):
            s.path(f"M{HX + side * 14} {top + 8} Q{HX + side * 40} {top + 4} {HX + side * 56} {top + 20}", stroke=c2,
                   width=5)
            s.circle(HX + side * 36, top + 6, 6, c2, stroke=INK, width=2)
    elif kind == "mask":
        s.path(f"M{HX - 56} {HY - 12} Q{HX} {HY - 30} {HX + 56} {HY - 12} Q{HX + 50} {HY + 14} {HX + 20} {HY + 8} "
               f"Q{HX} {HY} {HX - 20} {HY + 8} Q{HX - 50} {HY + 14} {HX - 56} {HY - 12}Z", fill=c1, stroke=INK,
               width=3, opacity="0.92")
    elif kind == "cowl":
        s.path(f"M{HX - 66} {HY + 10} Q{HX - 70} {top - 10} {HX - 46} {top - 40} L{HX - 24} {top + 4} "
               f"Q{HX} {top - 6} {HX + 24} {top + 4} L{HX + 46} {top - 40} Q{HX + 70} {top - 10} {HX + 66} {HY + 10}"
               f" Q{HX + 40} {HY - 30} {HX} {HY - 30} Q{HX - 40} {HY - 30} {HX - 66} {HY + 10}Z", fill=c1, stroke=INK,
               width=4)
    elif kind == "wings":
        s.path(f"M{HX - 50} {top + 20} Q{HX} {top - 30} {HX + 50} {top + 20}Z", fill=c1, stroke=INK, width=4)
        for side in (-1, 1):
            s.path(f"M{HX + side * 44} {top + 6} Q{HX + side * 80} {top - 30} {HX + side * 96} {top - 22} "
                   f"Q{HX + side * 74} {top - 8} {HX + side * 84} {top + 2} Q{HX + side * 66} {top + 6} "
                   f"{HX + side * 50} {top + 16}Z", fill=c2, stroke=INK, width=3)
    elif kind == "bolt":
        s.path(f"M{HX - 62} {HY - 26} Q{HX} {HY - 46} {HX + 62} {HY - 26}", stroke=c1, width=12)
        s.path(poly([(HX + 6, top - 20), (HX - 12, top + 8), (HX, top + 8), (HX - 8, top + 30), (HX + 14, top),
                     (HX + 2, top)]), fill=c2, stroke=INK, width=2)
    elif kind == "star_tiara":
        s.path(f"M{HX - 50} {top + 18} Q{HX} {top - 8} {HX + 50} {top + 18}", stroke=c2, width=6)
        s.path(poly(star_points(HX, top - 8, 20, 9)), fill=c1, stroke=INK, width=3)
    elif kind == "elf":
        for side in (-1, 1):
            s.path(poly([(HX + side * 54, HY - 10), (HX + side * 100, HY - 50), (HX + side * 60, HY + 10)]),
                   fill=c1, stroke=INK, width=3)
        s.path(f"M{HX - 60} {top + 24} Q{HX} {top - 6} {HX + 60} {top + 24}", stroke=c2, width=8)
    elif kind == "gnome":
        s.path(poly([(HX - 60, top + 22), (HX + 10, top - 80), (HX + 60, top + 22)]), fill=c1, stroke=INK, width=4)
        s.rect(HX - 62, top + 12, 124, 16, c2, rx=7, stroke=INK, width=3)
    elif kind == "witch":
        s.ellipse(HX, top + 14, 90, 14, c1, stroke=INK, width=4)
        s.path(f"M{HX - 40} {top + 10} L{HX + 30} {top - 80} L{HX + 40} {top + 10}Z", fill=c1, stroke=INK, width=4)
        s.rect(HX - 38, top - 4, 78, 12, c2)
    elif kind == "unicorn":
        s.path(poly([(HX - 12, top + 6), (HX, top - 56), (HX + 12, top + 6)]), fill=s.gradient("#FFF08A", "#FFB7D0"),
               stroke=INK, width=3)
        for x, c in [(HX - 40, c1), (HX - 24, c2), (HX + 26, c1), (HX + 42, c2)]:
            s.circle(x, top + 10, 9, c, stroke=INK, width=2)
    elif kind == "wizard":
        s.ellipse(HX, top + 14, 80, 14, c1, stroke=INK, width=4)
        s.path(f"M{HX - 46} {top + 10} Q{HX - 10} {top - 40} {HX + 40} {top - 76} Q{HX + 20} {top - 30} {HX + 46} "
               f"{top + 10}Z", fill=c1, stroke=INK, width=4)
        for x, y in [(HX - 10, top - 14), (HX + 18, top - 40)]:
            s.path(poly(star_points(x, y, 8, 3.5)), fill=c2)
    elif kind == "rider":
        s.path(f"M{HX - 56} {top + 22} Q{HX} {top - 40} {HX + 56} {top + 22}Z", fill=c1, stroke=INK, width=4)
        s.path(f"M{HX - 30} {top + 18} H{HX + 30}", stroke=c2, width=6)
        for side in (-1, 1):
            s.circle(HX + side * 20, top + 16, 12, "#BFE6FF", stroke=INK, width=3)
    elif kind == "fairy_crown":
        for i, x in enumerate(range(HX - 40, HX + 41, 20)):
            s.path(poly(star_points(x, top + 8 - (20 if x == HX else 8), 9, 4)), fill=[c1, c2][i % 2], stroke=INK,
                   width=2)
        s.path(f"M{HX - 50} {top + 18} Q{HX} {top + 2} {HX + 50} {top + 18}", stroke=c2, width=5)
    elif kind == "halo":
        s.ellipse(HX, top - 20, 40, 10, "none", stroke=c1, width=6)
    elif kind == "bow_hair":
        s.path(poly([(HX + 30, top + 4), (HX + 6, top - 16), (HX + 8, top + 20)]) +
               poly([(HX + 30, top + 4), (HX + 54, top - 16), (HX + 52, top + 20)]), fill=c1, stroke=INK, width=3)
        s.circle(HX + 30, top + 4, 6, c2, stroke=INK, width=2)


# ---- props -----------------------------------------------------------------------------------------------------

def prop(s, kind, c1, c2):
    x, y = 196, 236  # held in the right paw
    if kind == "none":
        return
    if kind == "flower":
        s.path(f"M{x} {y + 24} V{y - 20}", stroke="#4CAF50", width=5)
        for a in range(0, 360, 72):
            s.circle(x + 11 * math.cos(math.radians(a)), y - 26 + 11 * math.sin(math.radians(a)), 9, c1, stroke=INK,
                     width=2)
        s.circle(x, y - 26, 7, "#FFE066", stroke=INK, width=2)
    elif kind == "umbrella":
        s.path(f"M{x} {y + 30} V{y - 30} M{x} {y + 30} q0 8 -8 8", stroke=INK, width=4)
        s.path(f"M{x - 40} {y - 30} Q{x} {y - 80} {x + 40} {y - 30} Q{x} {y - 40} {x - 40} {y - 30}Z", fill=c1,
               stroke=INK, width=3)
    elif kind == "kite":
        s.path(poly([(x + 10, y - 90), (x + 34, y - 60), (x + 10, y - 20), (x - 14, y - 60)]), fill=c1, stroke=INK,
               width=3)
        s.path(f"M{x + 10} {y - 20} Q{x - 10} {y + 10} {x} {y + 30}", stroke=INK, width=2)
        s.path(f"M{x - 14} {y - 60} H{x + 34} M{x + 10} {y - 90} V{y - 20}", stroke=c2, width=2)
    elif kind == "cup":
        s.rect(x - 16, y - 14, 32, 34, c1, rx=5, stroke=INK, width=3)
        s.path(f"M{x + 16} {y - 6} q14 0 14 10 q0 10 -14 10", stroke=INK, width=3)
        s.path(f"M{x - 6} {y - 22} q4 -8 0 -14 M{x + 6} {y - 22} q4 -8 0 -14", stroke="#FFFFFF", width=3,
               opacity="0.8")
    elif kind == "fish":
        s.path(f"M{x - 26} {y} Q{x} {y - 20} {x + 20} {y} Q{x} {y + 20} {x - 26} {y}Z", fill=c1, stroke=INK, width=3)
        s.path(poly([(x + 16, y), (x + 34, y - 14), (x + 34, y + 14)]), fill=c1, stroke=INK, width=3)
        s.circle(x - 14, y - 3, 3, INK)
    elif kind == "scroll":
        s.rect(x - 18, y - 30, 36, 56, "#FFF4D6", stroke=INK, width=3)
        s.rect(x - 24, y - 36, 48, 10, c1, rx=5, stroke=INK, width=2)
        s.rect(x - 24, y + 22, 48, 10, c1, rx=5, stroke=INK, width=2)
        s.path(f"M{x - 10} {y - 16} h20 M{x - 10} {y - 6} h20 M{x - 10} {y + 4} h14", stroke=INK, width=2)
    elif kind == "sword":
        s.path(poly([(x - 4, y + 10), (x - 4, y - 70), (x, y - 80), (x + 4, y - 70), (x + 4, y + 10)]), fill="#E8EEF6",
               stroke=INK, width=3)
        s.rect(x - 18, y + 8, 36, 8, c1, rx=3, stroke=INK, width=2)
        s.rect(x - 4, y + 16, 8, 18, c2, stroke=INK, width=2)
    elif kind == "shield":
        s.path(f"M{x - 30} {y - 36} H{x + 30} V{y} Q{x + 30} {y + 30} {x} {y + 42} Q{x - 30} {y + 30} {x - 30} {y}Z",
               fill=c1, stroke=INK, width=4)
        s.path(poly(star_points(x, y, 14, 6)), fill=c2, stroke=INK, width=2)
    elif kind == "bow_arrow":
        s.path(f"M{x - 6} {y - 60} Q{x + 40} {y} {x - 6} {y + 60}", stroke=c1, width=6)
        s.path(f"M{x - 6} {y - 60} V{y + 60}", stroke=INK, width=1.5)
        s.path(f"M{x - 40} {y} H{x + 30} M{x + 30} {y} l-10 -6 M{x + 30} {y} l-10 6", stroke=c2, width=3)
    elif kind == "trident":
        s.path(f"M{x} {y + 40} V{y - 60} M{x - 18} {y - 70} V{y - 50} Q{x} {y - 40} {x + 18} {y - 50} V{y - 70}",
               stroke=c1, width=5)
    elif kind == "wand":
        s.path(f"M{x - 14} {y + 30} L{x + 10} {y - 34}", stroke="#6E4226", width=5)
        s.path(poly(star_points(x + 12, y - 42, 16, 7)), fill=c1, stroke=INK, width=2.5)
    elif kind == "lantern":
        s.path(f"M{x} {y - 60} V{y - 40}", stroke=INK, width=3)
        s.ellipse(x, y - 14, 26, 30, c1, stroke=INK, width=3)
        s.path(f"M{x - 26} {y - 14} H{x + 26} M{x} {y - 44} V{y + 16}", stroke=c2, width=2, opacity="0.7")
        s.rect(x - 12, y + 14, 24, 8, c2, stroke=INK, width=2)
    elif kind == "fan":
        s.path(f"M{x} {y + 20} L{x - 40} {y - 30} Q{x} {y - 54} {x + 40} {y - 30}Z", fill=c1, stroke=INK, width=3)
        for a in (-30, -10, 10, 30):
            s.path(f"M{x} {y + 20} L{x + a * 1.2:.0f} {y - 40}", stroke=c2, width=2)
    elif kind == "gamepad":
        s.rect(x - 32, y - 18, 64, 36, c1, rx=16, stroke=INK, width=3)
        s.path(f"M{x - 18} {y} h12 M{x - 12} {y - 6} v12", stroke="#FFFFFF", width=4)
        s.circle(x + 14, y - 4, 4, "#FF5A5A")
        s.circle(x + 22, y + 4, 4, "#FFE066")
    elif kind == "wrench":
        s.path(f"M{x - 20} {y + 30} L{x + 10} {y - 20}", stroke=c1, width=10)
        s.circle(x + 14, y - 26, 14, c1, stroke=INK, width=3)
        s.circle(x + 18, y - 32, 6, "#FFFFFF")
    elif kind == "shell":
        s.path(f"M{x - 28} {y + 14} Q{x} {y - 50} {x + 28} {y + 14}Z", fill=c1, stroke=INK, width=3)
        for a in (-16, -6, 6, 16):
            s.path(f"M{x} {y + 14} L{x + a * 1.3:.0f} {y - 22}", stroke=c2, width=2)
    elif kind == "anchor":
        s.path(f"M{x} {y - 40} V{y + 30} M{x - 26} {y + 10} Q{x} {y + 44} {x + 26} {y + 10} M{x - 14} {y - 22} h28",
               stroke=c1, width=6)
        s.circle(x, y - 46, 8, "none", stroke=c1, width=5)
    elif kind == "bolt":
        s.path(poly([(x + 8, y - 50), (x - 20, y + 4), (x - 2, y + 4), (x - 12, y + 44), (x + 22, y - 10),
                     (x + 4, y - 10)]), fill=c1, stroke=INK, width=3)
    elif kind == "star":
        s.path(poly(star_points(x, y - 10, 28, 12)), fill=c1, stroke=INK, width=3)
    elif kind == "book":
        s.rect(x - 26, y - 22, 52, 40, c1, rx=4, stroke=INK, width=3)
        s.path(f"M{x} {y - 22} V{y + 18}", stroke=INK, width=2)
        s.path(poly(star_points(x + 13, y - 2, 7, 3)), fill=c2)
    elif kind == "balloon":
        s.path(f"M{x} {y + 30} Q{x + 8} {y - 10} {x} {y - 40}", stroke=INK, width=2)
        s.ellipse(x, y - 64, 22, 26, c1, stroke=INK, width=3)
    elif kind == "potion":
        s.path(f"M{x - 8} {y - 40} V{y - 22} Q{x - 28} {y - 10} {x - 26} {y + 10} Q{x - 20} {y + 30} {x} {y + 30} "
               f"Q{x + 20} {y + 30} {x + 26} {y + 10} Q{x + 28} {y - 10} {x + 8} {y - 22} V{y - 40}Z", fill=c1,
               stroke=INK, width=3)
        s.rect(x - 10, y - 48, 20, 10, c2, rx=3, stroke=INK, width=2)
    elif kind == "mushroom":
        s.rect(x - 8, y - 10, 16, 34, "#FFF4D6", rx=5, stroke=INK, width=3)
        s.path(f"M{x - 32} {y - 8} Q{x} {y - 56} {x + 32} {y - 8}Z", fill=c1, stroke=INK, width=3)
        s.circle(x - 10, y - 24, 5, "#FFFFFF")
        s.circle(x + 12, y - 20, 4, "#FFFFFF")
    elif kind == "magnifier":
        s.path(f"M{x - 10} {y + 26} L{x + 8} {y}", stroke="#6E4226", width=8)
        s.circle(x + 16, y - 14, 20, "#BFE6FF", stroke=c1, width=6, opacity="0.9")
    elif kind == "phone":
        s.rect(x - 16, y - 30, 32, 56, c1, rx=6, stroke=INK, width=3)
        s.rect(x - 11, y - 24, 22, 40, "#BFE6FF")
        s.circle(x, y - 8, 6, "#FF9EAE")
    elif kind == "dumbbell":
        s.path(f"M{x - 28} {y} H{x + 28}", stroke=INK, width=5)
        for side in (-1, 1):
            s.rect(x + side * 28 - 7, y - 16, 14, 32, c1, rx=4, stroke=INK, width=3)
    # The paw that holds it.
    s.ellipse(x - 2, y + 30, 16, 12, "#FFFFFF", stroke=INK, width=3)


# ---- the 64 cats -----------------------------------------------------------------------------------------------

# fur, pattern, eyes, face, mouth, outfit (kind, colour, trim), hat (kind, c1, c2), prop (kind, c1, c2), cape, points
CATS = {
    "spring_1": ("white", "calico", "green", "happy", "smile", ("bow", "#FFB7D0", "#FFFFFF"), ("flowers", "#FFB7D0", "#FF8AB0"), ("flower", "#FFB7D0", "")),
    "spring_2": ("grey", "tabby", "blue", "open", "open", ("coat", "#FFD43A", "#E8A800"), ("rain", "#FFD43A", ""), ("umbrella", "#4AA8E8", "")),
    "spring_3": ("orange", "plain", "green", "open", "smile", ("dress", "#8FD46A", "#FFB7D0"), ("bow_hair", "#FF6B8A", "#FFFFFF"), ("flower", "#FF6B5A", "")),
    "spring_4": ("cream", "spots", "amber", "wink", "open", ("shirt", "#FFE066", "#4E4452"), ("beanie", "#FFE066", "#4E4452"), ("none", "", "")),
    "spring_5": ("brown", "tabby", "green", "happy", "open", ("shirt", "#4AA8E8", "#FFFFFF"), ("cap", "#FF5A5A", "#FFFFFF"), ("kite", "#FF5A5A", "#FFE066")),
    "spring_6": ("black", "tuxedo", "green", "open", "smile", ("vest", "#8FD46A", "#4CAF50"), ("straw", "#F2C46A", "#4CAF50"), ("flower", "#8FD46A", "")),
    "spring_7": ("white", "plain", "blue", "happy", "open", ("robe", "#B08AE8", "#FFE066"), ("halo", "#FF8AB0", ""), ("balloon", "#FF8AB0", "")),
    "spring_8": ("ginger", "patch", "amber", "open", "smile", ("dress", "#FFB7D0", "#FFFFFF"), ("crown", "#FF6B8A", ""), ("flower", "#FFFFFF", "")),
    "life_1": ("cream", "plain", "copper", "happy", "smile", ("hoodie", "#C98E5E", "#FFFFFF"), ("none", "", ""), ("cup", "#FFFFFF", "")),
    "life_2": ("grey", "plain", "green", "open", "open", ("shirt", "#FF5A5A", "#FFFFFF"), ("headband", "#FFFFFF", "#FF5A5A"), ("dumbbell", "#4E4452", "")),
    "life_3": ("orange", "tabby", "amber", "happy", "open", ("apron", "#FFB05A", "#FF5A5A"), ("none", "", ""), ("fish", "#7FC8F0", "")),
    "life_4": ("lilac", "plain", "blue", "wink", "smile", ("hoodie", "#8E74A8", "#FFFFFF"), ("headphones", "#4E4452", "#FF8AB0"), ("phone", "#4E4452", "")),
    "life_5": ("brown", "patch", "green", "open", "smile", ("apron", "#FFFFFF", "#C98E5E"), ("chef", "", ""), ("cup", "#F2C46A", "")),
    "life_6": ("white", "spots", "blue", "happy", "open", ("dress", "#4AA8E8", "#FFFFFF"), ("bow_hair", "#4AA8E8", "#FFFFFF"), ("flower", "#FFB7D0", "")),
    "life_7": ("black", "plain", "amber", "happy", "smile", ("shirt", "#8FD46A", "#FFFFFF"), ("headband", "#8FD46A", "#FFFFFF"), ("none", "", "")),
    "life_8": ("ginger", "tabby", "green", "open", "open", ("apron", "#FFFFFF", "#FF5A5A"), ("chef", "", ""), ("fish", "#FF9C3A", "")),
    "heritage_1": ("cream", "plain", "amber", "open", "smile", ("robe", "#C98E5E", "#FFE066"), ("none", "", ""), ("scroll", "#C98E5E", "")),
    "heritage_2": ("black", "plain", "amber", "open", "smile", ("collar", "#4AA8E8", "#FFC428"), ("pharaoh", "#FFC428", "#4AA8E8"), ("none", "", "")),
    "heritage_3": ("grey", "tabby", "blue", "open", "open", ("armor", "#A3ACBE", "#FFC428"), ("knight", "#C9D2E0", "#FF5A5A"), ("sword", "#FFC428", "#6E4226")),
    "heritage_4": ("orange", "tabby", "blue", "happy", "open", ("vest", "#8C5A3A", "#C9D2E0"), ("viking", "#A3ACBE", "#6E4226"), ("shield", "#C98E5E", "#FFC428")),
    "heritage_5": ("brown", "plain", "green", "wink", "smile", ("armor", "#C98E5E", "#FFC428"), ("gladiator", "#FFC428", "#FF5A5A"), ("shield", "#FF5A5A", "#FFE066")),
    "heritage_6": ("ginger", "patch", "green", "open", "smile", ("vest", "#4CAF50", "#6E4226"), ("feather", "#4CAF50", "#FF5A5A"), ("bow_arrow", "#8C5A3A", "#6E4226")),
    "heritage_7": ("white", "plain", "blue", "open", "smile", ("collar", "#FFC428", "#4AA8E8"), ("headdress", "#FFC428", "#FFC428"), ("none", "", "")),
    "heritage_8": ("cream", "tabby", "copper", "open", "smile", ("toga", "#FFFFFF", "#B03A48"), ("laurel", "#8FD46A", ""), ("scroll", "#FFC428", "")),
    "east_1": ("white", "calico", "amber", "happy", "smile", ("kimono", "#FF8AB0", "#B03A48"), ("none", "", ""), ("lantern", "#FF5A5A", "#FFC428")),
    "east_2": ("white", "plain", "blue", "happy", "open", ("kimono", "#FFFFFF", "#FFB7D0"), ("bun", "#FFE3E3", "#B03A48"), ("none", "", "")),
    "east_3": ("black", "tuxedo", "green", "open", "smile", ("kimono", "#4CAF50", "#2E7D32"), ("conical", "#F2C46A", "#6E4226"), ("none", "", "")),
    "east_4": ("cream", "plain", "blue", "wink", "smile", ("kimono", "#B08AE8", "#FFC428"), ("bun", "#4E4452", "#FF5A5A"), ("fan", "#FF8AB0", "#B03A48")),
    "east_5": ("orange", "tabby", "green", "open", "open", ("kimono", "#4AA8E8", "#FFFFFF"), ("none", "", ""), ("fish", "#FF6B3A", "")),
    "east_6": ("cream", "patch", "amber", "happy", "smile", ("kimono", "#FFFFFF", "#4E4452"), ("headband", "#FFFFFF", "#FF5A5A"), ("none", "", "")),
    "east_7": ("black", "plain", "amber", "open", "smile", ("kimono", "#2E2832", "#5E5668"), ("ninja", "#2E2832", ""), ("star", "#A3ACBE", "")),
    "east_8": ("ginger", "tabby", "amber", "open", "open", ("kimono", "#FF5A5A", "#FFC428"), ("horns", "#FFC428", "#FF5A5A"), ("lantern", "#FFC428", "#FF5A5A")),
    "tech_1": ("grey", "plain", "green", "happy", "smile", ("hoodie", "#4E4452", "#6FD6FF"), ("none", "", ""), ("phone", "#2E2832", "")),
    "tech_2": ("orange", "tabby", "blue", "open", "open", ("apron", "#4AA8E8", "#FFC428"), ("goggles", "#6FD6FF", ""), ("wrench", "#A3ACBE", "")),
    "tech_3": ("white", "spots", "blue", "wink", "smile", ("shirt", "#FF8AB0", "#FFFFFF"), ("cap", "#6FD6FF", "#FF8AB0"), ("gamepad", "#4E4452", "")),
    "tech_4": ("black", "plain", "green", "open", "open", ("hoodie", "#FF5A5A", "#4E4452"), ("headphones", "#2E2832", "#6FD6FF"), ("gamepad", "#FF5A5A", "")),
    "tech_5": ("cream", "plain", "copper", "open", "smile", ("coat", "#FFFFFF", "#6FD6FF"), ("goggles", "#FFC428", ""), ("bolt", "#FFE066", "")),
    "tech_6": ("grey", "plain", "blue", "open", "smile", ("armor", "#C9D2E0", "#6FD6FF"), ("antenna", "#C9D2E0", "#FF5A5A"), ("none", "", "")),
    "tech_7": ("lilac", "plain", "blue", "happy", "open", ("space", "#FFFFFF", "#4AA8E8"), ("astronaut", "", ""), ("none", "", "")),
    "tech_8": ("white", "patch", "amber", "open", "smile", ("coat", "#FFFFFF", "#4AA8E8"), ("goggles", "#8FD46A", ""), ("magnifier", "#FFC428", "")),
    "ocean_1": ("cream", "calico", "blue", "happy", "smile", ("shirt", "#7FD8C8", "#FFFFFF"), ("bow_hair", "#FF8AB0", "#FFE066"), ("shell", "#FFB7D0", "#FF8AB0")),
    "ocean_2": ("orange", "plain", "blue", "wink", "open", ("vest", "#FFE066", "#FF5A5A"), ("none", "", ""), ("none", "", "")),
    "ocean_3": ("grey", "spots", "green", "open", "open", ("shirt", "#4AA8E8", "#FFE066"), ("snorkel", "#FF9C3A", "#FFE066"), ("none", "", "")),
    "ocean_4": ("white", "tuxedo", "blue", "open", "smile", ("sailor", "#FFFFFF", "#2A5AA8"), ("sailor", "#2A5AA8", ""), ("anchor", "#2A5AA8", "")),
    "ocean_5": ("ginger", "plain", "green", "happy", "smile", ("dress", "#FF7E96", "#FFFFFF"), ("tiara", "#FF7E96", "#FFB7D0"), ("fish", "#FFE066", "")),
    "ocean_6": ("brown", "tabby", "amber", "open", "smile", ("coat", "#FFD43A", "#E8A800"), ("rain", "#FFD43A", ""), ("lantern", "#FFE066", "#FF5A5A")),
    "ocean_7": ("black", "plain", "amber", "open", "smile", ("suit", "#2A3A6A", "#FFC428"), ("captain", "#2A3A6A", "#FFC428"), ("anchor", "#FFC428", "")),
    "ocean_8": ("white", "plain", "blue", "happy", "smile", ("dress", "#7FD8C8", "#FFFFFF"), ("tiara", "#FFFFFF", "#7FD8C8"), ("shell", "#FFFFFF", "#7FD8C8")),
    "hero_1": ("orange", "tabby", "blue", "open", "open", ("hero", "#2A5AA8", "#FFE066"), ("mask", "#FF5A5A", ""), ("none", "", ""), "#FF5A5A"),
    "hero_2": ("black", "plain", "amber", "open", "smile", ("suit", "#2E2832", "#FF5A5A"), ("mask", "#2E2832", ""), ("none", "", "")),
    "hero_3": ("ginger", "plain", "green", "wink", "open", ("hero", "#FF5A5A", "#FFE066"), ("wings", "#FFE066", "#FFFFFF"), ("bolt", "#FFE066", "")),
    "hero_4": ("grey", "plain", "blue", "open", "smile", ("hero", "#4AA8E8", "#FFFFFF"), ("mask", "#2A5AA8", ""), ("shield", "#FF5A5A", "#FFFFFF")),
    "hero_5": ("white", "patch", "blue", "open", "open", ("hero", "#FFE066", "#2A5AA8"), ("bolt", "#2A5AA8", "#FFE066"), ("bolt", "#FFE066", ""), "#2A5AA8"),
    "hero_6": ("brown", "plain", "amber", "open", "smile", ("hero", "#5A3A8A", "#FFE066"), ("cowl", "#5A3A8A", ""), ("none", "", ""), "#2E2832"),
    "hero_7": ("cream", "tabby", "green", "happy", "open", ("hero", "#FF5A5A", "#FFFFFF"), ("headband", "#FF5A5A", "#FFE066"), ("dumbbell", "#2E2832", ""), "#FFC428"),
    "hero_8": ("lilac", "plain", "blue", "open", "smile", ("hero", "#FFFFFF", "#B08AE8"), ("star_tiara", "#FFE066", "#B08AE8"), ("star", "#FFE066", ""), "#6A4AC8"),
    "fantasy_1": ("white", "plain", "blue", "happy", "smile", ("dress", "#9FE6C8", "#FFB7D0"), ("fairy_crown", "#FFB7D0", "#9FE6C8"), ("wand", "#FFE066", "")),
    "fantasy_2": ("cream", "plain", "green", "open", "smile", ("vest", "#4CAF50", "#6E4226"), ("elf", "#F6D9A8", "#4CAF50"), ("bow_arrow", "#6E4226", "#C9D2E0")),
    "fantasy_3": ("grey", "tabby", "amber", "happy", "open", ("shirt", "#4AA8E8", "#FFFFFF"), ("gnome", "#FF5A5A", "#FFFFFF"), ("mushroom", "#FF5A5A", "")),
    "fantasy_4": ("black", "plain", "green", "wink", "open", ("robe", "#5A3A8A", "#8FD46A"), ("witch", "#2E2832", "#8FD46A"), ("potion", "#8FD46A", "#6E4226")),
    "fantasy_5": ("white", "plain", "blue", "happy", "smile", ("collar", "#FFB7D0", "#FFE066"), ("unicorn", "#FFB7D0", "#B08AE8"), ("star", "#FFB7D0", "")),
    "fantasy_6": ("grey", "patch", "amber", "open", "smile", ("robe", "#2A3A8A", "#FFE066"), ("wizard", "#2A3A8A", "#FFE066"), ("book", "#B03A48", "#FFE066")),
    "fantasy_7": ("orange", "tabby", "green", "open", "open", ("armor", "#8C5A3A", "#FF5A5A"), ("rider", "#8C5A3A", "#FFC428"), ("sword", "#FF5A5A", "#6E4226"), "#B03A48"),
    "fantasy_8": ("lilac", "plain", "blue", "happy", "smile", ("dress", "#FFB7D0", "#FFE066"), ("crown", "#B08AE8", ""), ("wand", "#FFB7D0", ""), "#B08AE8"),
}
POINTED = {"east_2", "tech_7"}  # Siamese-style dark points


def cat_spec(card_id):
    fur, pattern, eyes, face, mouth, outfit, hat_, prop_, *rest = CATS[card_id]
    return {"fur": fur, "pattern": pattern, "eyes": eyes, "face": face, "mouth": mouth, "outfit": outfit, "hat": hat_,
            "prop": prop_, "cape": rest[0] if rest else None, "points": card_id in POINTED}


def draw_cat(s, cat):
    fur, dark = FURS[cat["fur"]]
    if cat["cape"]:
        cape(s, cat["cape"])
    body(s, fur, dark, cat["outfit"])
    head(s, cat)
    hat(s, *cat["hat"])
    prop(s, *cat["prop"])


def card_picture(theme, index, card_id):
    s = Svg()
    backdrop(s, theme, index)
    draw_cat(s, cat_spec(card_id))
    return s.text(W, H)


# ---- frames, packs, tiles --------------------------------------------------------------------------------------

RANK_COLORS = [  # light, base, dark
    ("#E8B07A", "#B0703A", "#6E4226"), ("#D4D8E0", "#9AA0AE", "#5E6678"), ("#FFC08A", "#D9803A", "#8C4A1E"),
    ("#F4F8FF", "#B8C6DA", "#6A7A96"), ("#FFF08A", "#FFC428", "#C98A12"), ("#E8F4FF", "#9AD8F8", "#6A5AC8"),
]
RANK_NAMES = ["wood", "stone", "bronze", "silver", "gold", "platinum"]


def frame(rank):
    light, base, dark = RANK_COLORS[rank]
    s = Svg()
    fill = s.gradient(light, dark, base)
    # The border, with a window for the picture (x 22..278, y 18..318) cut out by the even-odd rule.
    outer = "M24 0 H276 Q300 0 300 24 V376 Q300 400 276 400 H24 Q0 400 0 376 V24 Q0 0 24 0Z"
    window = "M36 18 H264 Q278 18 278 32 V304 Q278 318 264 318 H36 Q22 318 22 304 V32 Q22 18 36 18Z"
    s.add("path", d=outer + " " + window, fill=fill, fill_rule="evenodd", stroke=INK, stroke_width=5)
    s.path(window, stroke=INK, width=4)
    s.path(window, stroke="#FFFFFF", width=2, opacity="0.5")
    # The name plate.
    s.rect(30, 334, 240, 56, s.gradient("#FFFDF4", "#FFE3B0"), rx=16, stroke=INK, width=4)
    if rank >= 3:
        for x in (14, 286):
            s.path(poly(star_points(x, 200, 9, 4)), fill="#FFFFFF", opacity="0.9")
    if rank >= 4:
        s.path(poly(star_points(150, 12, 18, 8)), fill=s.gradient("#FFFFFF", base), stroke=INK, width=3)
    if rank == 5:
        s.path(poly([(150, -4), (166, 12), (150, 30), (134, 12)]), fill="#FF8AE0", stroke=INK, width=3)
    return s.text(300, 400)


def locked():
    s = Svg()
    s.rect(2, 2, 296, 396, s.gradient("#C8C4D0", "#8E8A9A"), rx=24, stroke=INK, width=5)
    s.rect(22, 18, 256, 300, "#A8A2B6", rx=14)
    # A cat's silhouette and a question mark made of shapes.
    s.path("M86 318 Q86 230 150 222 Q214 230 214 318Z", fill="#6E6880")
    s.ellipse(150, 170, 62, 52, "#6E6880")
    for side in (-1, 1):
        s.path(poly([(150 + side * 16, 126), (150 + side * 54, 92), (150 + side * 60, 150)]), fill="#6E6880")
    s.path("M134 160 Q134 138 150 138 Q166 138 166 156 Q166 168 152 174 V186", stroke="#FFFFFF", width=9)
    s.circle(152, 204, 6, "#FFFFFF")
    s.rect(30, 334, 240, 56, "#B4AEC2", rx=16, stroke=INK, width=4)
    s.rect(236, 4, 46, 40, "#FFC428", rx=8, stroke=INK, width=4)
    s.path("M248 6 V-8 Q259 -22 270 -8 V6", stroke=INK, width=5)
    return s.text(300, 400)


def proxy_icon():
    s = Svg()
    for dx, rot, color in [(-14, -12, "#B08AE8"), (14, 12, "#8E74A8"), (0, 0, "#6A4AC8")]:
        s.body.append(f'<g transform="translate({56 + dx} 60) rotate({rot})">')
        s.rect(-26, -36, 52, 72, s.gradient("#C9A8FF", color), rx=8, stroke=INK, width=4)
        s.body.append("</g>")
    s.path(poly(star_points(56, 60, 18, 8)), fill=s.gradient("#FFF08A", "#F59A12"), stroke=INK, width=3)
    return s.text(112, 112, scale=3)


PACK_COLORS = [("#A6F044", "#2E9214"), ("#8ED8FF", "#1E6FC0"), ("#D9A8FF", "#6A3AB8"), ("#FFC08A", "#D9602A"),
               ("#FFF08A", "#D98A12")]


def pack_half(tier, side):
    light, dark = PACK_COLORS[tier - 1]
    s = Svg()
    w, h = 520, 680
    # The whole pack, of which this half keeps its side: the tear runs down the middle in a zigzag.
    zig = [(260 + (12 if i % 2 else -12), 40 + i * 30) for i in range(21)]
    if side == "left":
        outline = [(30, 40)] + [(30 + k * 20, 40 + (-12 if k % 2 else 0)) for k in range(1, 12)] + zig + \
                  [(30 + k * 20, 640 + (12 if k % 2 else 0)) for k in range(11, 0, -1)] + [(30, 640)]
    else:
        outline = zig[:1] + [(260 + k * 20, 40 + (-12 if k % 2 else 0)) for k in range(1, 12)] + [(490, 40), (490, 640)] + \
                  [(260 + k * 20, 640 + (12 if k % 2 else 0)) for k in range(11, 0, -1)] + list(reversed(zig))
    s.path(poly(outline), fill=s.gradient(light, dark), stroke=INK, width=6)
    # The emblem, a cat's face on a round badge, torn in two with the pack: each half draws its own side.
    k = -1 if side == "left" else 1
    sweep = 0 if side == "left" else 1
    cx, cy = 260, 300

    def half_ellipse(rx, ry, y=cy, fill="#FFFDF4", width=6):
        s.path(f"M{cx} {y - ry} A{rx} {ry} 0 0 {sweep} {cx} {y + ry}Z", fill=fill, stroke=INK, width=width)

    half_ellipse(120, 120)
    s.path(poly([(cx + k * 30, cy - 60), (cx + k * 80, cy - 110), (cx + k * 90, cy - 30)]), fill="#FF9C3A",
           stroke=INK, width=5)
    half_ellipse(92, 76, fill="#FF9C3A", width=5)
    s.path(f"M{cx} {cy + 2} A44 28 0 0 {sweep} {cx} {cy + 58}Z", fill="#FFFFFF")
    s.path(f"M{cx + k * 36 - 14} {cy} Q{cx + k * 36} {cy - 18} {cx + k * 36 + 14} {cy}", stroke=INK, width=6)
    s.path(f"M{cx} {cy + 16} H{cx + k * 8} L{cx} {cy + 26}Z", fill="#FF7E96", stroke=INK, width=3)
    for i in range(tier):
        x = cx + (i - (tier - 1) / 2) * 70
        if (x < cx) == (side == "left") and x != cx or (x == cx and side == "left"):
            s.path(poly(star_points(x, 520, 30, 13)), fill=s.gradient("#FFF08A", "#F59A12"), stroke=INK, width=4)
    s.rect(60 if side == "left" else 290, 80, 170, 12, "#FFFFFF", rx=6, opacity="0.4")
    return s.text(w, h, scale=1)


def album_tile(theme, ids):
    s = Svg()
    w, h = 390, 190
    backdrop(s, theme, 0, w, h)
    for k, card_id in enumerate(ids):
        x = 70 + k * 125
        s.body.append(f'<g transform="translate({x - 128 * 0.62:.1f} {60 - 100 * 0.62:.1f}) scale(0.62)">')
        draw_cat(s, cat_spec(card_id))
        s.body.append("</g>")
    return s.text(w, h)


def main():
    out = pathlib.Path(__file__).resolve().parents[2] / "assets/art/cards"
    out.mkdir(parents=True, exist_ok=True)
    for concept, stem, index, name, description, rank in card_set.cards():
        (out / f"{stem}_{index + 1}.svg").write_text(card_picture(stem, index, f"{stem}_{index + 1}"))
    for rank, name in enumerate(RANK_NAMES):
        (out / f"frame_{name}.svg").write_text(frame(rank))
    (out / "locked.svg").write_text(locked())
    (out / "proxy.svg").write_text(proxy_icon())
    for tier in range(1, 6):
        for side in ("left", "right"):
            (out / f"pack_{tier}_{side}.svg").write_text(pack_half(tier, side))
    for concept, title, stem, entries in card_set.ALBUMS:
        (out / f"album_{stem}.svg").write_text(album_tile(stem, [f"{stem}_1", f"{stem}_8", f"{stem}_5"]))


if __name__ == "__main__":
    main()
