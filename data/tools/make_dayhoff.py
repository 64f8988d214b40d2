#!/usr/bin/python3
"""Writes data/data.day, the dot plot's two scoring matrices, from the PAM250 matrix that
Debian's ncbi-data package ships (/usr/share/ncbi/data/PAM250, public domain).

    /usr/bin/python3 data/tools/make_dayhoff.py [output]          writes the file
    /usr/bin/python3 data/tools/make_dayhoff.py --check data.day  fails when it differs

The output is committed: the build never needs ncbi-data.

The file holds 1058 whole numbers: matrix 1 "Unité", then matrix 2 "Dayhoff", each 23 rows of
23 numbers. Row r holds the scores of the y residue of code r against the x residues of codes
1 to 23, codes being places in "GPDEANQSTKRHVIMCLFYWBZX" (T stands for U in RNA pairs).
"Unité" is this project's own: 1 on the diagonal for the 22 letters other than X, 0 elsewhere.
Numbers are separated by commas, one row a line, CR LF line ends.
"""
import sys

SOURCE = "/usr/share/ncbi/data/PAM250"
ALPHABET = "GPDEANQSTKRHVIMCLFYWBZX"


def read_pam250(path):
    with open(path, encoding="ascii") as f:
        lines = [l.split() for l in f if l.strip() and not l.startswith("#")]
    columns = lines[0]
    table = {}
    for row in lines[1:]:
        letter, values = row[0], [int(v) for v in row[1:]]
        if len(values) != len(columns):
            raise SystemExit(f"{path}: row {letter} has {len(values)} numbers")
        for col, v in zip(columns, values):
            table[(letter, col)] = v
    return table


def matrices():
    pam = read_pam250(SOURCE)
    unite = [[1 if x == y and y != "X" else 0 for x in ALPHABET] for y in ALPHABET]
    dayhoff = [[pam[(y, x)] for x in ALPHABET] for y in ALPHABET]
    return unite, dayhoff


def text():
    out = []
    for m in matrices():
        for row in m:
            out.append(",".join(str(v) for v in row) + "\r\n")
    return "".join(out).encode("ascii")


def main(argv):
    if len(argv) == 3 and argv[1] == "--check":
        with open(argv[2], "rb") as f:
            if f.read() != text():
                raise SystemExit(f"{argv[2]} differs from what {SOURCE} gives")
        return
    path = argv[1] if len(argv) > 1 else "data/data.day"
    with open(path, "wb") as f:
        f.write(text())


if __name__ == "__main__":
    main(sys.argv)
