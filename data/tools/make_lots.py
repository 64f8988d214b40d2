#!/usr/bin/python3
"""Writes the supplied enzyme lots of data/banque/ from the names and keys of data/rsites.txt.

Run by hand: python3 data/tools/make_lots.py; the outputs are committed. Each lot is written as
the program writes a personal lot: "; Tessiva - Enzymes", "; " and the lot's name, the lines of
data/Entenzym.txt, then one line per enzyme as rsites.txt gives it (length, name, site).
Windows-1252 text with CR LF line ends.
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..")

LOTS = [
    ("courantes.zym", "Enzymes courantes",
     ["EcoRI", "BamHI", "HindIII", "PstI", "SmaI", "SalI", "XbaI", "KpnI", "SacI", "XhoI",
      "EcoRV", "NcoI", "NdeI", "SphI", "BglII", "ClaI", "NotI"]),
    ("franches.zym", "Coupures franches",
     ["SmaI", "EcoRV", "PvuII", "HpaI", "ScaI", "StuI", "NruI", "AluI", "HaeIII", "RsaI"]),
    ("quatre.zym", "Sites à 4 bases",
     ["AluI", "HaeIII", "MboI", "Sau3AI", "TaqI", "MspI", "RsaI", "HhaI", "DpnI"]),
]


def read_lines(path):
    with open(path, encoding="cp1252", newline="") as f:
        return f.read().replace("\r\n", "\n").split("\n")


def main():
    bank = {}
    for line in read_lines(os.path.join(DATA, "rsites.txt")):
        if line[:1] in "123456789" and line:
            length, name, site = line.split(",", 2)
            bank.setdefault(name, line)
    header = [l for l in read_lines(os.path.join(DATA, "Entenzym.txt")) if l]
    os.makedirs(os.path.join(DATA, "banque"), exist_ok=True)
    for file, title, names in LOTS:
        lines = ["; Tessiva - Enzymes", "; " + title] + header + [bank[n] for n in names]
        with open(os.path.join(DATA, "banque", file), "w", encoding="cp1252", newline="") as f:
            f.write("\r\n".join(lines) + "\r\n")


if __name__ == "__main__":
    main()
