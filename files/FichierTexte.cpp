/*
 * Holds a file as lines to read or as text to build, with the field conversions that record
 * readers and writers share.
 */
#include "files/FichierTexte.h"

#include <cmath>

#include "platform/Nombres.h"

ErreurFichier::ErreurFichier(size_t ligne, const std::string& texte)
    : std::runtime_error("Ligne " + vb::CStr(int64_t(ligne)) + " : " + texte)
{
}

const std::string& FichierLu::LireLigne()
{
    if (Eof())
        throw ErreurFichier("Fin de fichier inattendue : le dernier enregistrement est incomplet.");
    return lignes_[suivante_++];
}

platform::Status FichierEcrit::Enregistre(platform::FileSystem& fs, const std::string& chemin)
{
    platform::Status ecrit = fs.WriteFile(chemin, texte_.Text());
    // The pointers kept by Ecrite are followed here, so the records must not move or be destroyed
    // before the save.
    if (ecrit)
        for (SequenceRec* ligne : ecrites_)
            ligne->Modifie = Faux;
    return ecrit;
}

std::string SansPrefixe(const FichierLu& fichier, const std::string& ligne)
{
    if (ligne.size() < 2)
        throw ErreurFichier(fichier.NumeroLigne(), "ligne trop courte.");
    return ligne.substr(2);
}

int64_t NombreLu(const FichierLu& fichier, std::string_view champ, int64_t min, int64_t max)
{
    double valeur = vb::Val(champ);
    // The size is checked before rounding to an integer, so a huge or non-finite value ends in the
    // failure below.
    if (std::isfinite(valeur) && std::fabs(valeur) < 1e15) {
        int64_t n = vb::Round(valeur);
        if (n >= min && n <= max)
            return n;
    }
    throw ErreurFichier(fichier.NumeroLigne(), "dépassement de capacité.");
}

std::string SansControles(std::string texte)
{
    // Without the unsigned cast, accented bytes could be negative where char is signed, and would
    // be blanked too.
    for (char& c : texte)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = ' ';
    return texte;
}
