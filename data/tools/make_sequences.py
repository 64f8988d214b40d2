#!/usr/bin/python3
"""Writes data/sequences.txt, the text source of the supplied sequence database tessiva.mdb,
from the test data of Debian's emboss-test package (/usr/share/EMBOSS/test).

Run by hand (standard library only): python3 data/tools/make_sequences.py [output]
The output is committed; the build turns it into tessiva.mdb with make_database.

The format of sequences.txt (UTF-8; the database tool converts to Windows-1252):
  - a line beginning with "#" is a comment; empty lines are ignored;
  - a record starts with ">" followed by its name (the database key "Nom");
  - then "type=1" (DNA), "type=2" (RNA) or "type=3" (protein);
  - then "info=" followed by the record's information (one line, may be empty);
  - then the sequence on as many lines as needed, one letter per residue;
  - the record ends at the next ">" or at the end of the file.
"""
import os
import re
import sys

TEST = os.environ.get("EMBOSS_TEST", "/usr/share/EMBOSS/test")
ORIGINE = "données de test d'EMBOSS (paquet Debian emboss-test), fichier {}"

# (name, type, reader, file, identifier, description). The description is ours; the database
# accession and entry name are read from the file itself.
CHOIX = [
    # Globins
    ("Hémoglobine humaine alpha", 3, "swiss", "swiss/seq.dat", "HBA_HUMAN",
     "Hémoglobine, chaîne alpha, Homo sapiens (homme)"),
    ("Hémoglobine humaine bêta", 3, "swiss", "swiss/seq.dat", "HBB_HUMAN",
     "Hémoglobine, chaîne bêta, Homo sapiens (homme)"),
    ("Hémoglobine de chimpanzé alpha", 3, "swiss", "swiss/seq.dat", "HBA_PANTR",
     "Hémoglobine, chaîne alpha, Pan troglodytes (chimpanzé)"),
    ("Hémoglobine de chimpanzé bêta", 3, "swiss", "swiss/seq.dat", "HBB_PANTR",
     "Hémoglobine, chaîne bêta, Pan troglodytes (chimpanzé)"),
    ("Hémoglobine de cheval alpha", 3, "fasta", "data/globins.fasta", "HBA_HORSE",
     "Hémoglobine, chaîne alpha, Equus caballus (cheval)"),
    ("Hémoglobine de cheval bêta", 3, "fasta", "data/globins.fasta", "HBB_HORSE",
     "Hémoglobine, chaîne bêta, Equus caballus (cheval)"),
    ("Myoglobine de cachalot", 3, "fasta", "data/globins.fasta", "MYG_PHYCA",
     "Myoglobine, Physeter catodon (cachalot)"),
    ("Globine de lamproie", 3, "fasta", "data/globins.fasta", "GLB5_PETMA",
     "Globine V, Petromyzon marinus (lamproie marine)"),
    ("Leghémoglobine de lupin", 3, "fasta", "data/globins.fasta", "LGB2_LUPLU",
     "Leghémoglobine II, Lupinus luteus (lupin jaune)"),
    # Opsins
    ("Rhodopsine humaine", 3, "swiss", "swiss/seq.dat", "OPSD_HUMAN",
     "Rhodopsine, Homo sapiens (homme)"),
    ("Rhodopsine de xénope", 3, "swiss", "swiss/seq.dat", "OPSD_XENLA",
     "Rhodopsine, Xenopus laevis (xénope)"),
    ("Rhodopsine d'alligator", 3, "fasta", "data/ops.fasta", "OPSD_ALLMI",
     "Rhodopsine, Alligator mississippiensis (alligator)"),
    ("Opsine Rh2 de drosophile", 3, "swiss", "swiss/seq.dat", "OPS2_DROME",
     "Opsine Rh2 des ocelles, Drosophila melanogaster (drosophile)"),
    # Development, hormones, enzymes
    ("Protéine PAX6 humaine", 3, "swiss", "swiss/seq.dat", "PAX6_HUMAN",
     "Facteur de transcription PAX6 (paired box 6), Homo sapiens (homme)"),
    ("Insuline bovine chaîne A", 3, "pdb", "data/2ins.pdb", "A",
     "Insuline, chaîne A, Bos taurus (boeuf)"),
    ("Insuline bovine chaîne B", 3, "pdb", "data/2ins.pdb", "B",
     "Insuline dépourvue de la phénylalanine B1, chaîne B (29 acides aminés), "
     "Bos taurus (boeuf)"),
    ("Répresseur lactose d'E. coli", 3, "swiss", "swiss/seq.dat", "LACI_ECOLI",
     "Répresseur de l'opéron lactose (LacI), Escherichia coli K-12"),
    ("Bêta-galactosidase d'E. coli", 3, "swiss", "swiss/seq.dat", "BGAL_ECOLI",
     "Bêta-galactosidase (LacZ), Escherichia coli K-12"),
    ("Aquaporine 1 humaine", 3, "swiss", "swiss/seq.dat", "AQP1_HUMAN",
     "Aquaporine 1 (canal à eau des hématies), Homo sapiens (homme)"),
    ("Protéine GCN4 de levure", 3, "swiss", "swiss/seq.dat", "GCN4_YEAST",
     "Activateur de transcription GCN4, Saccharomyces cerevisiae (levure)"),
    # Cytochromes c, a classic of molecular evolution
    ("Cytochrome c humain", 3, "pir", "pir/pir1.seq", "CCHU",
     "Cytochrome c, Homo sapiens (homme)"),
    ("Cytochrome c de cheval", 3, "pir", "pir/pir1.seq", "CCHO",
     "Cytochrome c, Equus caballus (cheval)"),
    ("Cytochrome c de poulet", 3, "pir", "pir/pir1.seq", "CCCH",
     "Cytochrome c, Gallus gallus (poulet)"),
    ("Cytochrome c de thon", 3, "pir", "pir/pir1.seq", "CCBN",
     "Cytochrome c, Katsuwonus pelamis (bonite à ventre rayé)"),
    ("Cytochrome c de drosophile", 3, "pir", "pir/pir1.seq", "CCFFDM",
     "Cytochrome c DC4, Drosophila melanogaster (drosophile)"),
    ("Cytochrome c de levure", 3, "pir", "pir/pir2.seq", "S29350",
     "Cytochrome c, Kluyveromyces marxianus var. lactis (levure)"),
    # DNA
    ("Gène lacI d'E. coli", 1, "embl", "embl/pro.dat", "V00294",
     "Gène lacI du répresseur lactose, Escherichia coli"),
    ("Opéron lactose d'E. coli", 1, "embl", "embl/pro.dat", "J01636",
     "Opéron lactose (gènes lacI, lacZ, lacY et lacA), Escherichia coli"),
    ("ADNc de PAX6", 1, "fasta", "data/pax6_cdna.fasta", "pax6",
     "ADN complémentaire de PAX6 (espèce non indiquée par la source) ; "
     "sa phase ouverte code 422 acides aminés"),
    ("ADNc de rhodopsine de xénope", 1, "embl", "embl/vrt.dat", "L07770",
     "ARN messager de la rhodopsine, Xenopus laevis (xénope), copié en ADN"),
    ("ADNc de rhodopsine de rat", 1, "embl", "embl/rod.dat", "Z46957",
     "ARN messager de la rhodopsine, Rattus norvegicus (rat), copié en ADN"),
    ("ADNc de rhodopsine de poulpe", 1, "embl", "embl/inv.dat", "X07797",
     "ARN messager de la rhodopsine, Enteroctopus dofleini (pieuvre géante du Pacifique), "
     "copié en ADN"),
    ("Gène de la globine epsilon humaine", 1, "embl", "embl/hum1.dat", "V00508",
     "Gène de la globine epsilon, Homo sapiens (homme)"),
    ("Gène de la ferritine H humaine, exon 1", 1, "embl", "embl/hum1.dat", "X03487",
     "Gène de l'apoferritine H, exon 1, Homo sapiens (homme)"),
    ("Gène de leghémoglobine de soja", 1, "embl", "embl/pln.dat", "V00451",
     "Gène (ou pseudogène) de leghémoglobine, Glycine max (soja)"),
    # RNA
    ("ARN 6S d'E. coli", 2, "stockholm-fasta", "data/ecoli6s.fasta", "X01238.1/1-183",
     "ARN 6S, Escherichia coli ; première séquence (positions 1 à 183 de l'entrée) "
     "d'un alignement d'ARN 6S, sans ses signes de trou"),
]

THREE_TO_ONE = {
    "ALA": "A", "ARG": "R", "ASN": "N", "ASP": "D", "CYS": "C", "GLN": "Q", "GLU": "E",
    "GLY": "G", "HIS": "H", "ILE": "I", "LEU": "L", "LYS": "K", "MET": "M", "PHE": "F",
    "PRO": "P", "SER": "S", "THR": "T", "TRP": "W", "TYR": "Y", "VAL": "V",
}
ALPHABET = {1: set("ACGTN"), 2: set("ACGUN"), 3: set("ACDEFGHIKLMNPQRSTVWYX")}


def read(path):
    with open(os.path.join(TEST, path), encoding="latin-1") as f:
        return f.read().splitlines()


def flat_entry(lines, ident, embl):
    """Swiss-Prot or EMBL flat file: returns (accession, entry name, sequence)."""
    entry, inside = None, False
    for line in lines:
        if line.startswith("ID   "):
            name = line[5:].split(";")[0].split()[0]
            entry = {"name": name, "ac": None, "seq": []} if name == ident else None
            inside = False
        elif entry is None:
            continue
        elif line.startswith("AC   ") and entry["ac"] is None:
            entry["ac"] = line[5:].split(";")[0].strip()
        elif line.startswith("SQ   "):
            inside = True
        elif line.startswith("//"):
            seq = "".join(entry["seq"])
            return entry["ac"], entry["name"], re.sub(r"[\s\d]", "", seq).upper()
        elif inside:
            entry["seq"].append(line)
    raise SystemExit(f"{ident}: not found")


def fasta_entry(lines, ident):
    seq, found = [], False
    for line in lines:
        if line.startswith(">"):
            if found:
                break
            found = line[1:].split()[0] == ident
        elif found:
            seq.append(line)
    if not found:
        raise SystemExit(f"{ident}: not found")
    return re.sub(r"[\s.\-]", "", "".join(seq)).upper()


def pir_entry(lines, ident):
    for i, line in enumerate(lines):
        if line == ">P1;" + ident:
            return lines[i + 1].strip(), lines[i + 2].strip().rstrip("*").upper()
    raise SystemExit(f"{ident}: not found")


def pdb_chain(lines, chain):
    residues = []
    for line in lines:
        if line.startswith("SEQRES") and line[11] == chain:
            residues += line[19:70].split()
    return "".join(THREE_TO_ONE[r] for r in residues)


def record(name, kind, reader, path, ident, description):
    lines = read(path)
    source = ORIGINE.format(path)
    if reader == "swiss":
        ac, entry, seq = flat_entry(lines, ident, embl=False)
        info = f"{description}. Swiss-Prot {ac} ({entry}). Source : {source}."
    elif reader == "embl":
        ac, entry, seq = flat_entry(lines, ident, embl=True)
        info = f"{description}. EMBL {ac}. Source : {source}."
    elif reader == "fasta":
        seq = fasta_entry(lines, ident)
        where = f"Swiss-Prot {ident}. " if "_" in ident else ""
        info = f"{description}. {where}Source : {source}."
    elif reader == "stockholm-fasta":
        seq = fasta_entry(lines, ident)
        info = f"{description}. EMBL {ident.split('/')[0]}. Source : {source}."
    elif reader == "pir":
        title, seq = pir_entry(lines, ident)
        info = f"{description}. PIR {ident} ({title}). Source : {source}."
    elif reader == "pdb":
        seq = pdb_chain(lines, ident)
        info = f"{description}. PDB 2INS, chaîne {ident}. Source : {source}."
    else:
        raise SystemExit(reader)
    if kind == 2:
        seq = seq.replace("T", "U")
    bad = set(seq) - ALPHABET[kind]
    if not seq or bad:
        raise SystemExit(f"{name}: letters {sorted(bad)} outside the alphabet of type {kind}")
    return name, kind, info, seq


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    output = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "sequences.txt")
    out = [
        "# Tessiva : source de la base de séquences fournie (tessiva.mdb), écrite par",
        "# data/tools/make_sequences.py à partir des données de test d'EMBOSS.",
        "# Un enregistrement : \">\" et son nom, \"type=\" (1 ADN, 2 ARN, 3 protéine),",
        "# \"info=\" et son origine, puis la séquence, une lettre par résidu.",
    ]
    for choice in CHOIX:
        name, kind, info, seq = record(*choice)
        out += ["", ">" + name, f"type={kind}", "info=" + info]
        out += [seq[i:i + 60] for i in range(0, len(seq), 60)]
    with open(output, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
