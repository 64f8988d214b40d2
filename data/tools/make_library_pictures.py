#!/usr/bin/python3
"""Draws the pictures of the libraries: the 16 x 16 icons of their image lists
(data/images/Liste_<key>.png) and the teaching pictures of the bank folder (data/banque/),
which the picture viewer shows: a GIF, a JPEG and a BMP.

Run by hand: python3 data/tools/make_library_pictures.py
Needs rsvg-convert (librsvg2-bin), ImageMagick's convert (imagemagick) and the DejaVu fonts
(fonts-dejavu-core). The outputs are committed; the build only copies them.
"""
import os
import subprocess
import tempfile

from make_images import BASES, helix, render, svg

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..")
IMAGES = os.path.join(DATA, "images")
BANQUE = os.path.join(DATA, "banque")

FONT = 'font-family="DejaVu Sans"'


def folder(open_):
    flap = ('<path d="M1.5 4 L6 4 L7.5 5.5 L14.5 5.5 L14.5 13.5 L1.5 13.5 z" fill="#f2c14e" '
            'stroke="#9a6b00"/>')
    if open_:
        flap += ('<path d="M1.5 13.5 L4 7.5 L15.5 7.5 L13 13.5 z" fill="#ffe08a" '
                 'stroke="#9a6b00"/>')
    return flap


def sheet(mark):
    return ('<path d="M3.5 1.5 L10 1.5 L13.5 5 L13.5 14.5 L3.5 14.5 z" fill="#ffffff" '
            'stroke="#51606f"/><path d="M10 1.5 L10 5 L13.5 5" fill="none" stroke="#51606f"/>'
            + mark)


ICONS = {
    "C": folder(False),
    "O": folder(True),
    "L": sheet('<path d="M5.5 8 h6 M5.5 10 h6 M5.5 12 h4" stroke="#8796a5"/>'),
    # The supplied shelf: books in a case; the personal one: a pupil.
    "oem": ('<rect x="1.5" y="2.5" width="13" height="11" fill="#e8eef7" stroke="#2f5d8a"/>'
            '<rect x="3" y="4" width="2" height="8" fill="#2f6fd6"/>'
            '<rect x="5.5" y="5" width="2" height="7" fill="#d9342b"/>'
            '<rect x="8" y="4" width="2" height="8" fill="#2e9e44"/>'
            '<rect x="10.5" y="5.5" width="2.5" height="6.5" fill="#f2b705"/>'),
    "user": ('<circle cx="8" cy="5" r="3" fill="#f0b27a" stroke="#8a5a2b"/>'
             '<path d="M2.5 15 C2.5 10 13.5 10 13.5 15 z" fill="#2f6fd6" stroke="#1d4a8f"/>'),
    # Two strands for DNA, one for RNA, a chain of residues for a protein.
    "Ladn": ('<path d="M3 1 C13 5 3 11 13 15" fill="none" stroke="#2f6fd6" stroke-width="2"/>'
             '<path d="M13 1 C3 5 13 11 3 15" fill="none" stroke="#d9342b" stroke-width="2"/>'
             '<path d="M5 3.5 h6 M5 12.5 h6 M6.5 8 h3" stroke="#2e9e44" stroke-width="1.5"/>'),
    "Larn": ('<path d="M4 1 C14 5 2 11 12 15" fill="none" stroke="#2e9e44" stroke-width="2.2"/>'
             '<path d="M8 4 h5 M7.5 8 h-5 M8 12 h5" stroke="#f2b705" stroke-width="1.5"/>'),
    "Lprot": ''.join(f'<circle cx="{x}" cy="{y}" r="2.6" fill="{c}" stroke="#5b1a16" '
                     f'stroke-width="0.8"/>'
                     for x, y, c in [(3.5, 12, "#d9342b"), (6.5, 7, "#f2b705"),
                                     (10, 10.5, "#d9342b"), (12.5, 4.5, "#9b59b6")]),
    "Lseq": sheet('<path d="M5.5 8 h6 M5.5 10 h6" stroke="#8796a5"/>'),
}


def icons():
    for key, body in ICONS.items():
        render(svg(16, 16, body), 16, 16, os.path.join(IMAGES, f"Liste_{key}.png"))


def converted(body, width, height, name):
    """Renders to PNG, then to the format of the name's extension."""
    with tempfile.TemporaryDirectory() as d:
        png = os.path.join(d, "p.png")
        render(svg(width, height, body), width, height, png)
        out = os.path.join(BANQUE, name)
        extra = ["-type", "Palette", "BMP3:" + out] if name.endswith(".bmp") else [out]
        subprocess.run(["convert", png, "-background", "white", "-flatten", "-strip"] + extra,
                       check=True)


def title(text, y=28, size=18):
    return (f'<text x="240" y="{y}" {FONT} font-size="{size}" font-weight="bold" '
            f'fill="#1d3557" text-anchor="middle">{text}</text>')


def caption(x, y, text, size=12, colour="#1d3557", anchor="middle"):
    return (f'<text x="{x}" y="{y}" {FONT} font-size="{size}" fill="{colour}" '
            f'text-anchor="{anchor}">{text}</text>')


def double_helix():
    body = ('<rect width="480" height="240" fill="#0f2a47"/>'
            + helix(30, 450, 130, 50, 140, width=5, rung_width=3)
            + '<text x="240" y="30" ' + FONT + ' font-size="18" font-weight="bold" '
            'fill="#ffffff" text-anchor="middle">La double hélice d\'ADN</text>'
            + caption(240, 225, "Deux brins antiparallèles ; A face à T, G face à C", 12,
                      "#e8eef7"))
    for i, (b, name) in enumerate([("A", "Adénine"), ("T", "Thymine"), ("G", "Guanine"),
                                   ("C", "Cytosine")]):
        body += (f'<rect x="{40 + i * 105}" y="192" width="12" height="12" fill="{BASES[b]}"/>'
                 + caption(58 + i * 105, 203, name, 11, "#ffffff", "start"))
    converted(body, 480, 240, "helice.gif")


def haemoglobin():
    colours = ["#d9342b", "#e8706a", "#2f6fd6", "#6f9be6"]
    names = ["α1", "α2", "β1", "β2"]
    body = '<rect width="480" height="300" fill="#fdf6ec"/>' + title("L'hémoglobine : α2β2")
    for i, (cx, cy) in enumerate([(190, 120), (290, 200), (290, 120), (190, 200)]):
        body += (f'<ellipse cx="{cx}" cy="{cy}" rx="58" ry="42" fill="{colours[i]}" '
                 f'stroke="#5b1a16" stroke-width="2" opacity="0.92"/>'
                 f'<rect x="{cx - 9}" y="{cy - 6}" width="18" height="12" fill="#7a3e00" '
                 f'stroke="#ffd25a" stroke-width="2"/>'
                 + caption(cx, cy + 30, names[i], 15, "#ffffff"))
    body += (caption(240, 268, "Quatre chaînes de globine, chacune portant un hème (le fer "
                     "fixe l'oxygène)", 12)
             + caption(240, 288, "Chaînes alpha : 141 acides aminés ; chaînes bêta : 146", 12))
    converted(body, 480, 300, "hemoglobine.jpg")


def lac_operon():
    body = '<rect width="480" height="200" fill="#ffffff"/>' + title("L'opéron lactose d'E. coli")
    body += '<line x1="10" y1="100" x2="470" y2="100" stroke="#333333" stroke-width="3"/>'
    genes = [("lacI", 20, 70, "#9b59b6"), ("P", 110, 25, "#95a5a6"), ("O", 138, 25, "#e67e22"),
             ("lacZ", 168, 150, "#2f6fd6"), ("lacY", 322, 80, "#2e9e44"),
             ("lacA", 406, 55, "#d9342b")]
    for name, x, w, colour in genes:
        body += (f'<rect x="{x}" y="84" width="{w}" height="32" fill="{colour}" '
                 f'stroke="#222222"/>' + caption(x + w / 2, 105, name, 12, "#ffffff"))
    body += ('<path d="M160 140 L460 140" stroke="#2e9e44" stroke-width="2" '
             'marker-end="url(#f)"/>'
             '<defs><marker id="f" markerWidth="8" markerHeight="8" refX="6" refY="3" '
             'orient="auto"><path d="M0 0 L6 3 L0 6 z" fill="#2e9e44"/></marker></defs>'
             + caption(310, 160, "un seul ARN messager, trois protéines", 12, "#2e9e44")
             + caption(150, 70, "le répresseur se fixe sur l'opérateur O", 11, "#9b59b6")
             + caption(240, 190, "Sans lactose, le répresseur LacI bloque la transcription.",
                       11))
    converted(body, 480, 200, "operon_lactose.bmp")


def main():
    os.makedirs(BANQUE, exist_ok=True)
    icons()
    double_helix()
    haemoglobin()
    lac_operon()


if __name__ == "__main__":
    main()
