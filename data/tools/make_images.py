#!/usr/bin/python3
"""Draws the program's pictures: the splash tessiva.ima, the two pictures of the About box,
the 18 toolbar icons of the main window (each with its greyed copy for a disabled key), the
small pictures of the sequence window, the editor palette's undo key, the six node pictures of
the enzyme bank, and the dot plot's compass arrows, magnifier key and magnifier pointer.

Run by hand: python3 data/tools/make_images.py
Needs rsvg-convert (Debian package librsvg2-bin) and the DejaVu fonts (fonts-dejavu-core).
The outputs are committed (data/tessiva.ima and data/images/*.png); the build only copies them.
Every picture is drawn here as SVG, then rendered to PNG. The splash is a PNG named
tessiva.ima: the program's picture loader recognises it by its content.
"""
import math
import os
import re
import subprocess
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..")
IMAGES = os.path.join(DATA, "images")

# Colours of the four bases, as in most teaching material.
BASES = {"A": "#2e9e44", "T": "#d9342b", "G": "#f2b705", "C": "#2f6fd6"}


def render(svg, width, height, path):
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False) as f:
        f.write(svg)
        name = f.name
    try:
        subprocess.run(["rsvg-convert", "-w", str(width), "-h", str(height), name, "-o", path],
                       check=True)
    finally:
        os.remove(name)


def svg(width, height, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">{body}</svg>')


def greyed(text):
    """The disabled look: every colour becomes a light grey of its own brightness."""
    def grey(match):
        h = match.group(1)
        r, g, b = (int(h[i:i + 2], 16) for i in (0, 2, 4))
        y = 0.299 * r + 0.587 * g + 0.114 * b
        v = int(125 + y * 95 / 255)
        return "#%02x%02x%02x" % (v, v, v)
    return re.sub(r"#([0-9a-fA-F]{6})", grey, text)


def helix(x0, x1, cy, amplitude, wavelength, phase=0.0, width=3.0, rungs=True, vertical=False,
          strand1="#e8eef7", strand2="#ffd25a", rung_width=2.0, sequence="ATGCGATTACAGCT"):
    """A double helix along x (or along y when vertical), drawn back strand, rungs, front."""
    def point(t, sign):
        y = cy + sign * amplitude * math.sin(2 * math.pi * (t - x0) / wavelength + phase)
        return (y, t) if vertical else (t, y)

    def path(sign):
        steps = max(2, int((x1 - x0) / 2))
        pts = [point(x0 + (x1 - x0) * i / steps, sign) for i in range(steps + 1)]
        return "M" + " L".join("%.2f %.2f" % p for p in pts)

    parts = []
    if rungs:
        step = wavelength / 10
        count = int((x1 - x0) / step)
        for i in range(count + 1):
            t = x0 + i * step
            a, b = point(t, 1), point(t, -1)
            if abs((a[1] - b[1]) if not vertical else (a[0] - b[0])) < amplitude * 0.35:
                continue
            base = sequence[i % len(sequence)]
            pair = {"A": "T", "T": "A", "G": "C", "C": "G"}[base]
            mx, my = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
            parts.append(f'<line x1="{a[0]:.2f}" y1="{a[1]:.2f}" x2="{mx:.2f}" y2="{my:.2f}" '
                         f'stroke="{BASES[base]}" stroke-width="{rung_width}" '
                         f'stroke-linecap="round"/>')
            parts.append(f'<line x1="{mx:.2f}" y1="{my:.2f}" x2="{b[0]:.2f}" y2="{b[1]:.2f}" '
                         f'stroke="{BASES[pair]}" stroke-width="{rung_width}" '
                         f'stroke-linecap="round"/>')
    back = (f'<path d="{path(-1)}" fill="none" stroke="{strand2}" stroke-width="{width}" '
            f'stroke-linecap="round" opacity="0.85"/>')
    front = (f'<path d="{path(1)}" fill="none" stroke="{strand1}" stroke-width="{width}" '
             f'stroke-linecap="round"/>')
    return back + "".join(parts) + front


def splash():
    w, h = 480, 300
    body = f"""
<defs>
  <linearGradient id="fond" x1="0" y1="0" x2="0.35" y2="1">
    <stop offset="0" stop-color="#0e2447"/><stop offset="0.6" stop-color="#1d4f8c"/>
    <stop offset="1" stop-color="#2a6fb3"/>
  </linearGradient>
  <radialGradient id="halo" cx="0.5" cy="0.38" r="0.55">
    <stop offset="0" stop-color="#ffffff" stop-opacity="0.18"/>
    <stop offset="1" stop-color="#ffffff" stop-opacity="0"/>
  </radialGradient>
</defs>
<rect width="{w}" height="{h}" fill="url(#fond)"/>
<rect width="{w}" height="{h}" fill="url(#halo)"/>
{helix(-10, w + 10, 214, 26, 150, phase=0.6, width=4.5, rung_width=3.2)}
<text x="{w / 2}" y="112" font-family="DejaVu Serif" font-weight="bold" font-size="64"
      fill="#ffffff" text-anchor="middle" letter-spacing="2">Tessiva</text>
<text x="{w / 2}" y="146" font-family="DejaVu Sans" font-size="17" fill="#cfe0f5"
      text-anchor="middle">Atelier de biologie moléculaire</text>
<text x="{w / 2}" y="283" font-family="DejaVu Sans Mono" font-size="13" fill="#9fc0e6"
      text-anchor="middle" letter-spacing="3">ATG GCT TCA AAG GAC TGA</text>
"""
    path = os.path.join(DATA, "tessiva.ima")
    render(svg(w, h, body), w, h, path)


def about():
    # Dessin1: a double helix standing upright in a rounded tile.
    body1 = f"""
<rect x="1" y="1" width="62" height="62" rx="10" fill="#1d4f8c"/>
{helix(4, 60, 32, 13, 40, vertical=True, width=3, rung_width=2.2, strand1="#ffffff",
       strand2="#ffd25a")}
"""
    render(svg(64, 64, body1), 64, 64, os.path.join(IMAGES, "Dessin1.png"))
    # Dessin2: a strand of bases above its translation into amino acids.
    cells = []
    for i, base in enumerate("ATGGCTTCA"):
        cells.append(f'<rect x="{3 + i * 10}" y="8" width="9" height="14" rx="2" '
                     f'fill="{BASES[base]}"/>')
        cells.append(f'<text x="{7.5 + i * 10}" y="19" font-family="DejaVu Sans" '
                     f'font-weight="bold" font-size="9" fill="#ffffff" '
                     f'text-anchor="middle">{base}</text>')
    beads = []
    for i, (amino, colour) in enumerate((("M", "#7b3fa0"), ("A", "#c2571a"), ("S", "#1f8a8a"))):
        cx = 18 + i * 30
        beads.append(f'<circle cx="{cx}" cy="47" r="11" fill="{colour}"/>')
        beads.append(f'<text x="{cx}" y="51.5" font-family="DejaVu Sans" font-weight="bold" '
                     f'font-size="12" fill="#ffffff" text-anchor="middle">{amino}</text>')
    body2 = f"""
<rect x="1" y="1" width="94" height="62" rx="8" fill="#eef3fa" stroke="#1d4f8c" stroke-width="2"/>
{''.join(cells)}
<path d="M18 24 L18 34 M48 24 L48 34 M78 24 L78 34" stroke="#1d4f8c" stroke-width="1.6"/>
<path d="M29 47 L37 47 M59 47 L67 47" stroke="#555555" stroke-width="2.5"/>
{''.join(beads)}
"""
    render(svg(96, 64, body2), 96, 64, os.path.join(IMAGES, "Dessin2.png"))


# The toolbar keys, each drawn on a 24 x 24 grid.
ICONES = {
    # Sequence bank: a database drum marked with the four bases.
    "ButBanque": f"""
<path d="M4 6 v12 a8 3 0 0 0 16 0 v-12" fill="#3f7fd0" stroke="#1b3f73" stroke-width="1"/>
<ellipse cx="12" cy="6" rx="8" ry="3" fill="#8fb8ea" stroke="#1b3f73" stroke-width="1"/>
<path d="M4 10.5 a8 3 0 0 0 16 0" fill="none" stroke="#1b3f73" stroke-width="0.8"/>
<rect x="5.6" y="14" width="2.6" height="3.2" fill="{BASES['A']}"/>
<rect x="8.9" y="14.5" width="2.6" height="3.2" fill="{BASES['T']}"/>
<rect x="12.5" y="14.5" width="2.6" height="3.2" fill="{BASES['G']}"/>
<rect x="15.8" y="14" width="2.6" height="3.2" fill="{BASES['C']}"/>
""",
    # Study themes: an open book.
    "ButThemes": """
<path d="M12 6 C9 4 5 4 2 5 v13 c3 -1 7 -1 10 1 z" fill="#ffffff" stroke="#6b3d12"
      stroke-width="1"/>
<path d="M12 6 C15 4 19 4 22 5 v13 c-3 -1 -7 -1 -10 1 z" fill="#fff7e0" stroke="#6b3d12"
      stroke-width="1"/>
<path d="M4 8 h6 M4 10.5 h6 M4 13 h5 M14 8 h6 M14 10.5 h6 M14 13 h5" stroke="#2f6fd6"
      stroke-width="0.9"/>
<path d="M2 19 c3 -1 7 -1 10 1 c3 -2 7 -2 10 -1 v1.5 h-20 z" fill="#b5651d"/>
""",
    # Programs and documents: a page with a folded corner and a small play mark.
    "ButDocs": """
<path d="M5 2 h10 l5 5 v15 h-15 z" fill="#ffffff" stroke="#44546a" stroke-width="1"/>
<path d="M15 2 v5 h5" fill="#d7dee8" stroke="#44546a" stroke-width="1"/>
<path d="M7.5 9 h8 M7.5 11.5 h9 M7.5 14 h5" stroke="#8a97a8" stroke-width="1"/>
<circle cx="15.5" cy="17.5" r="3.8" fill="#2e9e44"/>
<path d="M14.3 15.6 l3.2 1.9 l-3.2 1.9 z" fill="#ffffff"/>
""",
    # Binder: a red ring binder.
    "ButClas": """
<rect x="5" y="2.5" width="15" height="19" rx="1.5" fill="#c0392b" stroke="#6e1d14"
      stroke-width="1"/>
<rect x="8.5" y="5" width="9" height="5" rx="0.8" fill="#fbeee6" stroke="#6e1d14"
      stroke-width="0.6"/>
<path d="M4 7 h3 M4 12 h3 M4 17 h3" stroke="#555555" stroke-width="1.6"
      stroke-linecap="round"/>
<path d="M10 7 h5 M10 8.6 h4" stroke="#6e1d14" stroke-width="0.7"/>
""",
    # Save: a diskette.
    "ButSave": """
<path d="M3 3 h15 l3 3 v15 h-18 z" fill="#2f5fa8" stroke="#15305c" stroke-width="1"/>
<rect x="7" y="3.5" width="9" height="6" fill="#dfe7f2"/>
<rect x="13" y="4.5" width="2" height="4" fill="#2f5fa8"/>
<rect x="6" y="13" width="12" height="7.5" fill="#ffffff"/>
<path d="M7.5 15.5 h9 M7.5 18 h9" stroke="#9aa9bd" stroke-width="0.9"/>
""",
    # Print: a printer with its sheet.
    "ButPrint": """
<rect x="6.5" y="2.5" width="11" height="7" fill="#ffffff" stroke="#555555" stroke-width="1"/>
<rect x="2.5" y="9" width="19" height="8" rx="1.5" fill="#8795a6" stroke="#3d4653"
      stroke-width="1"/>
<circle cx="18.5" cy="11.5" r="1" fill="#52d36b"/>
<rect x="6.5" y="14" width="11" height="7.5" fill="#ffffff" stroke="#555555" stroke-width="1"/>
<path d="M8.5 16.5 h7 M8.5 19 h5" stroke="#2f6fd6" stroke-width="0.9"/>
""",
    # Cut: scissors.
    "ButCut": """
<path d="M8.5 2.5 L14 14 M15.5 2.5 L10 14" stroke="#8a97a8" stroke-width="2"
      stroke-linecap="round"/>
<circle cx="12" cy="10" r="0.9" fill="#3d4653"/>
<circle cx="8" cy="17.5" r="3.3" fill="none" stroke="#c0392b" stroke-width="2"/>
<circle cx="16" cy="17.5" r="3.3" fill="none" stroke="#c0392b" stroke-width="2"/>
""",
    # Copy: two pages.
    "ButCopy": """
<path d="M3 2.5 h9 l3 3 v11 h-12 z" fill="#ffffff" stroke="#44546a" stroke-width="1"/>
<path d="M5 7 h7 M5 9.5 h7 M5 12 h5" stroke="#8a97a8" stroke-width="0.9"/>
<path d="M9 7.5 h9 l3 3 v11 h-12 z" fill="#eaf1fb" stroke="#2f5fa8" stroke-width="1"/>
<path d="M11 12 h7 M11 14.5 h7 M11 17 h5" stroke="#2f6fd6" stroke-width="0.9"/>
""",
    # Paste: a clipboard with a page.
    "ButPaste": """
<rect x="3.5" y="4" width="13" height="17" rx="1.5" fill="#b5651d" stroke="#6b3d12"
      stroke-width="1"/>
<rect x="7" y="2.5" width="6" height="3.5" rx="1" fill="#cfd6df" stroke="#555555"
      stroke-width="0.8"/>
<path d="M10 9 h8 l3 3 v10 h-11 z" fill="#ffffff" stroke="#44546a" stroke-width="1"/>
<path d="M12 13.5 h6 M12 16 h7 M12 18.5 h5" stroke="#2f6fd6" stroke-width="0.9"/>
""",
    # Delete: a red cross.
    "ButDel": """
<path d="M5 5 L19 19 M19 5 L5 19" stroke="#c0392b" stroke-width="4" stroke-linecap="round"/>
""",
    # Convert: a double strand turned into a single strand.
    "ButConv": f"""
<path d="M2 7 h7 M2 17 h7" stroke="{BASES['C']}" stroke-width="2.4" stroke-linecap="round"/>
<path d="M3.5 8 v8 M6 8 v8 M8.5 8 v8" stroke="#8a97a8" stroke-width="1.1"/>
<path d="M10 12 h5 M12.5 9 l3 3 l-3 3" fill="none" stroke="#2e9e44" stroke-width="2.2"
      stroke-linecap="round" stroke-linejoin="round"/>
<path d="M17 9 h5" stroke="{BASES['T']}" stroke-width="2.4" stroke-linecap="round"/>
<path d="M18 10 v5 M20.5 10 v5" stroke="{BASES['G']}" stroke-width="1.4"/>
""",
    # Compare: two lines with matching marks between them.
    "ButComp": f"""
<path d="M2.5 6 h19" stroke="{BASES['C']}" stroke-width="3" stroke-linecap="round"/>
<path d="M2.5 18 h19" stroke="{BASES['A']}" stroke-width="3" stroke-linecap="round"/>
<path d="M5 9 v6 M9 9 v6 M15 9 v6 M19 9 v6" stroke="#44546a" stroke-width="1.5"/>
<path d="M12 9.5 v5" stroke="#c0392b" stroke-width="1.5" stroke-dasharray="1.2 1.2"/>
""",
    # Enzyme action: a double strand cut in a staggered line.
    "ButEnz": f"""
<path d="M2 8 h9 M13 8 h9" stroke="{BASES['C']}" stroke-width="2.4" stroke-linecap="round"/>
<path d="M2 16 h5 M9 16 h13" stroke="{BASES['A']}" stroke-width="2.4" stroke-linecap="round"/>
<path d="M4 8 v8 M17 8 v8 M20 8 v8" stroke="#8a97a8" stroke-width="0.9"/>
<path d="M12 3 v6 h-4 v6 v6" fill="none" stroke="#c0392b" stroke-width="1.6"
      stroke-dasharray="2 1.3"/>
""",
    # Dot plot: a framed square with a diagonal of dots.
    "ButDot": """
<rect x="3" y="3" width="18" height="18" fill="#ffffff" stroke="#44546a" stroke-width="1"/>
<g fill="#2f5fa8">
<rect x="5" y="5" width="2" height="2"/><rect x="7.5" y="7.5" width="2" height="2"/>
<rect x="10" y="10" width="2" height="2"/><rect x="12.5" y="12.5" width="2" height="2"/>
<rect x="15" y="15" width="2" height="2"/><rect x="17.5" y="17.5" width="2" height="2"/>
</g>
<g fill="#c0392b">
<rect x="12.5" y="5" width="2" height="2"/><rect x="5" y="15" width="2" height="2"/>
<rect x="15" y="7.5" width="2" height="2"/>
</g>
""",
    # Information: a blue disc with an "i".
    "ButInf": """
<circle cx="12" cy="12" r="10" fill="#2f6fd6" stroke="#15305c" stroke-width="1"/>
<circle cx="12" cy="7" r="1.7" fill="#ffffff"/>
<path d="M12 10.5 v8" stroke="#ffffff" stroke-width="3" stroke-linecap="round"/>
""",
    # Genetic-code table: a grid of coloured cells.
    "ButCod": f"""
<rect x="2.5" y="2.5" width="19" height="19" fill="#ffffff" stroke="#44546a" stroke-width="1"/>
<g>
<rect x="4" y="4" width="3.6" height="3.6" fill="{BASES['A']}"/>
<rect x="8.4" y="4" width="3.6" height="3.6" fill="{BASES['C']}"/>
<rect x="12.8" y="4" width="3.6" height="3.6" fill="{BASES['G']}"/>
<rect x="17.2" y="4" width="3" height="3.6" fill="{BASES['T']}"/>
</g>
<path d="M4 10 h16 M4 13.5 h16 M4 17 h16 M9.5 9 v11 M14.5 9 v11" stroke="#8a97a8"
      stroke-width="0.9"/>
""",
    # Big cursor: a tall bar across lines of letters.
    "ButCurs": """
<path d="M3 7 h18 M3 12 h18 M3 17 h18" stroke="#8a97a8" stroke-width="2"
      stroke-linecap="round"/>
<rect x="10" y="2" width="4" height="20" fill="#15305c" opacity="0.85"/>
<path d="M8 2 h8 M8 22 h8" stroke="#15305c" stroke-width="1.4"/>
""",
    # Close all windows: stacked windows and a red cross.
    "ButCloseAll": """
<rect x="2.5" y="2.5" width="13" height="10" fill="#eaf1fb" stroke="#2f5fa8" stroke-width="1"/>
<rect x="2.5" y="2.5" width="13" height="2.5" fill="#2f5fa8"/>
<rect x="6.5" y="7" width="13" height="10" fill="#ffffff" stroke="#2f5fa8" stroke-width="1"/>
<rect x="6.5" y="7" width="13" height="2.5" fill="#2f5fa8"/>
<circle cx="17" cy="17" r="5.5" fill="#c0392b"/>
<path d="M14.7 14.7 l4.6 4.6 M19.3 14.7 l-4.6 4.6" stroke="#ffffff" stroke-width="1.6"
      stroke-linecap="round"/>
""",
}

ORDRE = ["ButBanque", "ButThemes", "ButDocs", "ButClas", "ButSave", "ButPrint", "ButCut",
         "ButCopy", "ButPaste", "ButDel", "ButConv", "ButComp", "ButEnz", "ButDot", "ButInf",
         "ButCod", "ButCurs", "ButCloseAll"]


def toolbar():
    for key in ORDRE:
        body = ICONES[key]
        render(svg(24, 24, body), 24, 24, os.path.join(IMAGES, key + ".png"))
        render(svg(24, 24, greyed(body)), 24, 24, os.path.join(IMAGES, key + "_inactif.png"))


def sequence_window():
    # The bullet: a small red triangle pointing right.
    render(svg(12, 7, '<path d="M1 0.5 L11.5 3.5 L1 6.5 z" fill="#d0021b"/>'), 12, 7,
           os.path.join(IMAGES, "Puce.png"))
    up = '<path d="M6 1 L11 7 H8 V11 H4 V7 H1 z" fill="#8b0000"/>'
    down = '<path d="M6 11 L11 5 H8 V1 H4 V5 H1 z" fill="#8b0000"/>'
    for name, body in (("Monte", up), ("Descend", down)):
        render(svg(12, 12, body), 12, 12, os.path.join(IMAGES, name + ".png"))
        render(svg(12, 12, greyed(body)), 12, 12,
               os.path.join(IMAGES, name + "_inactif.png"))


def palette():
    # The editor palette's undo key: an arrow turning back to the left.
    body = ('<path d="M8 3 L2 8 L8 13 V10 H12 A3.5 3.5 0 0 1 12 17 H7 V19 H12 '
            'A5.5 5.5 0 0 0 12 8 H8 z" fill="#2f6fd6" stroke="#1b3f7a" stroke-width="0.8" '
            'stroke-linejoin="round"/>')
    render(svg(20, 20, body), 20, 20, os.path.join(IMAGES, "Undo.png"))
    render(svg(20, 20, greyed(body)), 20, 20, os.path.join(IMAGES, "Undo_inactif.png"))


# The nodes of the enzyme bank's trees, 16 x 16, under their image-list keys: the supplied list
# (a book), the personal lots (a person), the supplied selections (a ticked list), an enzyme
# (scissors over a DNA strand), a closed and an open container (folders).
ENZ_ICONES = {
    "oem": '<rect x="2.5" y="1.5" width="11" height="13" rx="1" fill="#2f6fd6" stroke="#1b3f7a"/>'
           '<rect x="4.5" y="3.5" width="7" height="3" fill="#e8eef7"/>'
           '<path d="M4.5 9.5 H11.5 M4.5 11.5 H11.5" stroke="#e8eef7"/>',
    "user": '<circle cx="8" cy="5" r="3.2" fill="#f2b705" stroke="#8a6500"/>'
            '<path d="M2 15 C2 10 14 10 14 15 z" fill="#2e9e44" stroke="#1c5e29"/>',
    "sel": '<rect x="2.5" y="1.5" width="11" height="13" fill="#ffffff" stroke="#555555"/>'
           '<path d="M4 5 L5.5 6.5 L8 3.5 M4 10 L5.5 11.5 L8 8.5" stroke="#2e9e44" '
           'stroke-width="1.5" fill="none"/>'
           '<path d="M9 5.5 H12 M9 10.5 H12" stroke="#555555"/>',
    "L": '<path d="M1 12.5 H15" stroke="#2f6fd6" stroke-width="2"/>'
         '<path d="M1 14.5 H15" stroke="#d9342b" stroke-width="1"/>'
         '<path d="M5 2 L9.5 10 M11 2 L6.5 10" stroke="#444444" stroke-width="1.4"/>'
         '<circle cx="4.5" cy="2.5" r="1.8" fill="none" stroke="#444444"/>'
         '<circle cx="11.5" cy="2.5" r="1.8" fill="none" stroke="#444444"/>',
    "C": '<path d="M1.5 3.5 H6 L7.5 5 H14.5 V13.5 H1.5 z" fill="#f2c744" stroke="#9a7400"/>',
    "O": '<path d="M1.5 3.5 H6 L7.5 5 H13.5 V7 H1.5 z" fill="#e0b22f" stroke="#9a7400"/>'
         '<path d="M1.5 13.5 L3.5 7.5 H15.5 L13.5 13.5 z" fill="#f7da7a" stroke="#9a7400"/>',
}


def enzyme_bank():
    for key, body in ENZ_ICONES.items():
        render(svg(16, 16, body), 16, 16, os.path.join(IMAGES, "Enz_" + key + ".png"))


# The dot plot's compass: eight arrows, 9 x 9, by button index (0 up-left ... 8 down-right, no 4),
# each the arrow pointing up turned by its angle.
ROSACE_ANGLES = {0: -45, 1: 0, 2: 45, 3: -90, 5: 90, 6: -135, 7: 180, 8: 135}
ARROW_UP = '<path d="M4.5 0.5 L8.5 5 H6 V8.5 H3 V5 H0.5 z" fill="#1b3f7a"/>'


def magnifier(cx, cy, r, handle, lens="#dcecff", rim="#1b3f7a", grip="#8a5a2b", width=2.0):
    """A magnifying glass: its lens centred on (cx, cy), its handle down to the right."""
    d = r / math.sqrt(2)
    x0, y0 = cx + d, cy + d
    x1, y1 = x0 + handle, y0 + handle
    return (f'<line x1="{x0:.2f}" y1="{y0:.2f}" x2="{x1:.2f}" y2="{y1:.2f}" stroke="{grip}" '
            f'stroke-width="{width * 1.8:.2f}" stroke-linecap="round"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{lens}" stroke="{rim}" '
            f'stroke-width="{width}"/>'
            f'<path d="M{cx - r * 0.5:.2f} {cy - r * 0.15:.2f} A{r * 0.55:.2f} {r * 0.55:.2f} 0 0 1 '
            f'{cx - r * 0.1:.2f} {cy - r * 0.55:.2f}" fill="none" stroke="#ffffff" '
            f'stroke-width="{width * 0.6:.2f}" stroke-linecap="round"/>')


def dot_plot():
    for index, angle in ROSACE_ANGLES.items():
        body = f'<g transform="rotate({angle} 4.5 4.5)">{ARROW_UP}</g>'
        render(svg(9, 9, body), 9, 9, os.path.join(IMAGES, f"Rosace{index}.png"))
    # The magnifier key, and the pointer while the magnifier is on: its lens in the middle of
    # the 32 x 32 picture, where the pointer's hot spot is, so the cell clicked is under it.
    render(svg(20, 20, magnifier(8, 8, 5.5, 6)), 20, 20, os.path.join(IMAGES, "Loupe.png"))
    pointer = ('<circle cx="16" cy="16" r="7.5" fill="none" stroke="#ffffff" stroke-width="4"/>'
               '<line x1="21.5" y1="21.5" x2="29" y2="29" stroke="#ffffff" stroke-width="6" '
               'stroke-linecap="round"/>'
               + magnifier(16, 16, 7.5, 7.5, lens="#dcecff80", width=2.0)
               + '<path d="M13 16 H19 M16 13 V19" stroke="#d0021b" stroke-width="1.5"/>')
    render(svg(32, 32, pointer), 32, 32, os.path.join(IMAGES, "Loupe_pointeur.png"))


def main():
    os.makedirs(IMAGES, exist_ok=True)
    splash()
    about()
    toolbar()
    sequence_window()
    palette()
    enzyme_bank()
    dot_plot()


if __name__ == "__main__":
    main()
