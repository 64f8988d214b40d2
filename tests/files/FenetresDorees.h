/*
 * Fills a Partage with fixed contents for each kind of window. The same functions serve both ways:
 * a test writes what they set and compares it with a fixture, or reads the fixture and compares
 * the result with a freshly filled Partage, so a value changed here calls for the matching fixture
 * to change. The `Nb` fields hold the index of the last line, one less than the number of lines.
 * The `Bloc` tables give, for each line, the index of the header of its block.
 */
#pragma once
// The windows of the fixtures, as the shared state holds them.
#include "Banc.h"

namespace dore {

inline std::string Imprimables()
{
    // 223 bytes, from 0x20 to 0xFF without 0x7F, which the writer would turn into a blank. The
    // counter is an int because a single byte could not pass 0xFF to end the loop.
    std::string s;
    for (int c = 0x20; c <= 0xFF; ++c)
        if (c != 0x7F)
            s += char(c);
    return s;
}

inline void Editeur(Partage& p)
{
    p.SeqEditeur = {
        Ligne(Imprimables(), TypeTexte, "Tous les octets imprimables."),
        Ligne("Commentaire de 68", TypeADN, "ACGT", 3, C68),
        Ligne("Commentaire de 69", TypeARN, "ACGU", 0, C68 + "."),
        Ligne("Séquence de 140", TypeADN, S140, 12),
        Ligne("Vide", TypeADN, ""),
    };
    p.NbSeqEditeur = 4;
}

inline void PointVirgule(Partage& p)
{
    p.SeqEditeur = {
        Ligne("Sourire", TypeTexte, ";-) commence par un point-virgule"),
        Ligne("Coupure", TypeTexte, std::string(70, 'x') + ";-) à la colonne 71"),
        Ligne("Commentaire", TypeTexte, "; pas un commentaire"),
    };
    p.NbSeqEditeur = 2;
}

inline void Aligne(Partage& p)
{
    const std::string insuline = Trois("FVNQHLCGSHLVEALYL");
    p.SeqAligne = {
        Ligne("Traitement", TypeTexte, "Alignement de 2 séquences"),
        Ligne("lacZ", TypeADN, "ATGACCATGATTACG"),
        Ligne("lacZ muté", TypeADN, "ATGACGATGATTAC", 2),
        Ligne("Traitement", TypeTexte, "Alignement de 2 séquences"),
        Ligne("Insuline humaine", TypeProt, insuline),
        Ligne("Insuline porcine", TypeProt, insuline),
    };
    p.BlocAligne = {0, 0, 0, 3, 3, 3};
    p.NbSeqAligne = 5;
}

inline void Compare(Partage& p)
{
    p.SeqCompare = {
        Ligne("Traitement", TypeTexte, "Comparaison à la référence"),
        Ligne("Référence", TypeADN, "ATGACCATGATTACG"),
        Ligne("lacZ muté", TypeADN, "-----G--------"),
    };
    p.BlocCompare = {0, 0, 0};
    p.NbSeqCompare = 2;
}

inline void Convert(Partage& p)
{
    p.SeqConvert = {
        Ligne("Traitement", TypeTexte, "Traduction en phase 1"),
        Ligne("lacZ", TypeADN, "ATGACCATGATTACG"),
        Ligne("Phase 1", TypeTradPhases, "MetThrMetIleThr"),
    };
    p.BlocConvert = {0, 0, 0};
    p.NbSeqConvert = 2;
}

// Each enzyme takes 50 columns here, 8 characters and 42 blanks, against 10 in the lines of
// SeqActionEnz.
inline const std::string D1 = "6,GAATTC" + std::string(42, ' ') + "6,GGATCC" + std::string(42, ' ');
inline const std::string D2 = "6,AAGCTT" + std::string(42, ' ');

inline void ActionEnz(Partage& p)
{
    // Both tables run in parallel under one last index and one block table. pUC19 below holds
    // GAATTC and GGATCC once each, hence "1" and "1"; lambda has no AAGCTT, hence "0".
    p.SeqActionEnz = {
        Ligne("Traitement", TypeTexte, "EcoRI     BamHI     "),
        Ligne("pUC19", TypeSitesEnz, "1         1         "),
        Ligne("Traitement", TypeTexte, "HindIII   "),
        Ligne("lambda", TypeSitesEnz, "0         "),
    };
    p.EnzActionEnz = {
        Ligne("Sites", TypeTexte, D1, 100),
        Ligne("pUC19", TypeADN, "GAATTCGGATCCAAGCTT", 0, "Vecteur"),
        Ligne("Sites", TypeTexte, D2, 90),
        Ligne("lambda", TypeADN, "GGATCCGAATTC"),
    };
    p.BlocActionEnz = {0, 0, 2, 2};
    p.NbSeqActionEnz = 3;
}

inline void Carte(Partage& p)
{
    p.SeqCarte = {Ligne("pUC19", TypeADN, "GAATTCGGATCCAAGCTT", 0, "Vecteur"),
                  Ligne("lambda", TypeADN, "GGATCCGAATTC")};
    p.NbSeqCarte = 1;
    // The enzymes have their own last index, apart from that of the sequences, and the map has no
    // block table.
    p.EnzCarte = {Ligne("EcoRI", TypeTexte, "6,GAATTC"), Ligne("BamHI", TypeTexte, "6,GGATCC"),
                  Ligne("HindIII", TypeTexte, "6,AAGCTT")};
    p.NbEnzCarte = 2;
}

} // namespace dore
