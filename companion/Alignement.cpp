/*
 * Aligns a set of sequences and hands the result back row by row through caller-sized buffers.
 * InitAlign must come first, since it sizes the slots that DonneeAlign fills and Aligner then
 * reads. ResultAlign copies out one row of the last successful run, and AlignToThree spreads such
 * a row over three columns per position.
 */
#include "companion/Alignement.h"

#include "companion/AlignementMultiple.h"
#include "companion/Residus.h"

namespace companion {

int32_t Alignement::InitAlign(const std::string&, int32_t n, int32_t type, int32_t rapide)
{
    type_ = type;
    rapide_ = rapide != 0;
    longueur_ = -1;
    lignes_.clear();
    raison_.clear();
    note_.clear();
    // An empty slot marks a sequence not yet given, which Aligner refuses; an empty text still
    // counts as given.
    sequences_.assign(size_t(std::max(n, 0)), std::nullopt);
    if (n < 2) {
        raison_ = "Il faut au moins deux séquences pour un alignement.";
        return -1;
    }
    return 0;
}

int32_t Alignement::DonneeAlign(int32_t i, const std::string& texte)
{
    // Numbering starts at 1: after n = 3, i runs from 1 to 3.
    if (i < 1 || size_t(i) > sequences_.size())
        return -1;
    std::string residus;
    residus.reserve(texte.size());
    for (unsigned char c : texte)
        if (!residus::EstDiscontinuite(c) && c != '\r' && c != '\n' && c != '\t')
            residus += char(c);
    sequences_[size_t(i) - 1] = std::move(residus);
    return 0;
}

int32_t Alignement::Aligner()
{
    longueur_ = -1;
    lignes_.clear();
    note_.clear();
    if (sequences_.size() < 2) {
        raison_ = "Il faut au moins deux séquences pour un alignement.";
        return -1;
    }
    std::vector<std::string> sequences;
    for (auto& s : sequences_) {
        if (!s) {
            raison_ = "Une des séquences à aligner n'a pas été donnée.";
            return -1;
        }
        sequences.push_back(*s);
    }
    multiple::Options options;
    // Every type other than 1 and 2 is aligned as protein.
    options.proteine = type_ != 1 && type_ != 2;
    options.rapide = rapide_;
    multiple::Resultat r = multiple::Aligne(sequences, options);
    if (r.longueur < 0) {
        raison_ = r.raison;
        return r.longueur;
    }
    raison_.clear();
    note_ = r.note;
    longueur_ = r.longueur;
    // The identity row goes in first, so row o holds sequence o, numbered as in DonneeAlign.
    lignes_.push_back(std::move(r.identites));
    for (auto& l : r.lignes)
        lignes_.push_back(std::move(l));
    return longueur_;
}

int32_t Alignement::ResultAlign(int32_t, int32_t o, std::string& tampon) const
{
    if (longueur_ < 0 || o < 0 || size_t(o) >= lignes_.size())
        return -1;
    const std::string& ligne = lignes_[size_t(o)];
    // The buffer's size decides the width: a longer row is cut, a shorter one padded with blanks.
    for (size_t k = 0; k < tampon.size(); ++k)
        tampon[k] = k < ligne.size() ? ligne[k] : ' ';
    return 0;
}

void Alignement::AlignToThree(const std::string& tampon, std::string& sortie, bool code3,
                              int32_t o) const
{
    size_t p = 0;
    for (unsigned char c : tampon) {
        std::string groupe =
            o == 0 ? std::string(1, char(c)) + "  " : residus::EnTroisColonnes(c, code3);
        for (char g : groupe) {
            // The output never grows: for row 0, 7 characters hold two full groups and the third
            // mark.
            if (p >= sortie.size())
                return;
            sortie[p++] = g;
        }
    }
}

} // namespace companion
