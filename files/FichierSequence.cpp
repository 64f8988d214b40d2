/*
 * Stores one sequence with its type, title and comment, and reads it back. The leading ";" alone
 * separates comment from sequence, so the writer shapes its lines around that rule.
 */
#include "files/FichierSequence.h"

#include <cstdint>

#include "files/EnregSequence.h"
#include "platform/Nombres.h"

void EcritFichierSequence(FichierEcrit& fichier, SequenceRec& ligne)
{
    fichier.Ligne(EnteteFichierSequence + vb::Str(int64_t(ligne.Type)));
    fichier.Ligne("; " + SansControles(ligne.Titre));
    EcrireCommentaire(fichier, ligne.Commentaire);
    std::string sequence =
        SequenceSurDisque(ligne, ligne.Type == TypeProt, fichier.CodeTroisLettres());
    // Line breaks inside the sequence become blanks, since the reader joins lines and would lose
    // them.
    for (char& c : sequence)
        if (c == '\r' || c == '\n')
            c = ' ';
    // A first line beginning with ";" would be read as comment: an empty line comes first.
    if (!sequence.empty() && sequence[0] == ';')
        fichier.Ligne("");
    // A sequence of 150 characters gives lines of 70, 70 and 10; an empty one gives none.
    for (size_t p = 0; p < sequence.size(); p += LongueurLigneSequence)
        fichier.Ligne(sequence.substr(p, LongueurLigneSequence));
    fichier.Ecrite(ligne);
}

SequenceRec LitFichierSequence(FichierLu& fichier, bool codeTroisLettres)
{
    SequenceRec ligne;
    ligne.Type =
        int16_t(NombreLu(fichier, vb::Mid(fichier.LireLigne(), 17, 3), INT16_MIN, INT16_MAX));
    ligne.Titre = vb::Mid(fichier.LireLigne(), 3);
    // The end of the file right after the comment is an empty sequence.
    while (!fichier.Eof()) {
        const std::string& l = fichier.LireLigne();
        // The first line without ";" ends the comment for good: later lines join the sequence even
        // if they begin with ";".
        if (l.empty() || l[0] != ';') {
            ligne.Sequence = l;
            while (!fichier.Eof())
                ligne.Sequence += fichier.LireLigne();
            break;
        }
        if (l != ";")
            ligne.Commentaire += vb::Mid(l, 3);
    }
    if (ligne.Type == TypeProt)
        ligne.Sequence = SequenceEnMemoire(ligne.Sequence, codeTroisLettres);
    return ligne;
}
