#!/usr/bin/python3
"""Writes data/rsites.txt, the supplied enzyme list, from the REBASE data that Debian's
python3-biopython ships (Bio.Restriction.Restriction_Dictionary).

Run by hand, with Debian's own interpreter (the package installs for it alone):
    /usr/bin/python3 data/tools/make_rsites.py [output]
The output is committed: the build never needs Biopython.

Kept: commercially available enzymes (at least one supplier) whose single top-strand and
bottom-strand cuts both fall inside or at the edge of their recognition site. Left out:
enzymes without a supplier, enzymes that cut outside their site (type IIS and the like), and
enzymes that cut twice (both sides of the site).

Each line is "length,name,site": the number of bases of the site, the name, and the site in
IUPAC letters with "^" before the base that follows the top-strand cut ("6,EcoRI,G^AATTC").
Lines are grouped by site length (the enzyme bank makes one group per run of equal lengths and
refuses a length that comes back), in ascending length, names in alphabetical order within a
group. Comment lines begin with ";" (the bank reads only lines that begin with a digit 1-9).
CR LF line ends, Windows-1252.
"""
import os
import sys

from Bio import __version__ as biopython_version
from Bio.Restriction import Restriction_Dictionary

IUPAC = set("ACGTRYKMSWBDHVN")


def source_version():
    doc = Restriction_Dictionary.__doc__ or ""
    for line in doc.splitlines():
        if "REBASE" in line:
            return line.strip().removeprefix("Used ").rstrip(".")
    return "REBASE"


def kept_enzymes():
    enzymes = []
    for name, d in Restriction_Dictionary.rest_dict.items():
        site, size = d["site"], d["size"]
        fst5, fst3 = d["fst5"], d["fst3"]
        if not d["suppl"]:
            continue
        if d["scd5"] is not None or d["scd3"] is not None:
            continue  # two cuts
        if fst5 is None or fst3 is None:
            continue  # cut unknown
        bottom = size + fst3  # bottom-strand cut, counted from the start of the site
        if not (0 <= fst5 <= size and 0 <= bottom <= size):
            continue  # cuts outside the site
        if len(site) != size or set(site) - IUPAC:
            raise SystemExit(f"unexpected site for {name}: {site!r}")
        enzymes.append((size, name.upper(), name, site[:fst5] + "^" + site[fst5:]))
    enzymes.sort()
    return enzymes


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    output = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "rsites.txt")
    enzymes = kept_enzymes()
    lines = [
        "; Tessiva : banque d'enzymes de restriction",
        "; Chaque ligne : longueur du site (en bases), nom, site en lettres IUPAC ;",
        "; le signe ^ précède la coupure du brin supérieur (ex. : 6,EcoRI,G^AATTC).",
        "; Les enzymes sont groupées par longueur de site croissante.",
        f"; Source : {source_version()}, telles que distribuées par Biopython",
        f"; {biopython_version} (paquet Debian python3-biopython) : {len(enzymes)} enzymes commercialisées",
        "; qui coupent chaque brin une seule fois, à l'intérieur de leur site.",
        ";",
    ]
    lines += [f"{size},{name},{site}" for size, _, name, site in enzymes]
    with open(output, "wb") as f:
        f.write("".join(line + "\r\n" for line in lines).encode("cp1252"))


if __name__ == "__main__":
    main()
