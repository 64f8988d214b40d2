#pragma once
// The file layer's working file: the whole text of a file, read line by line as Line Input
// reads it, or built line by line and written in one replacing write. Reading failures are
// thrown as ErreurFichier and caught by the procedure that opened the file, which shows them.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/SequenceRec.h"
#include "platform/FileSystem.h"
#include "platform/Texte.h"

// The text of a failure, ready for the message box.
class ErreurFichier : public std::runtime_error {
public:
    explicit ErreurFichier(const std::string& texte) : std::runtime_error(texte) {}
    // "Ligne 12 : " followed by the text.
    ErreurFichier(size_t ligne, const std::string& texte);
};

class FichierLu {
public:
    explicit FichierLu(std::string_view texte) : lignes_(vb::SplitLines(texte)) {}
    bool Eof() const { return suivante_ >= lignes_.size(); }
    // The next line; past the end of the file, an ErreurFichier.
    const std::string& LireLigne();
    // The next line without taking it, nullptr at the end.
    const std::string* Suivante() const { return Eof() ? nullptr : &lignes_[suivante_]; }
    // Whether only one line is left.
    bool DerniereLigne() const { return suivante_ + 1 == lignes_.size(); }
    size_t NumeroLigne() const { return suivante_; } // 1-based, of the line read last

private:
    std::vector<std::string> lignes_;
    size_t suivante_ = 0;
};

class FichierEcrit {
public:
    explicit FichierEcrit(bool codeTroisLettres) : codeTroisLettres_(codeTroisLettres) {}
    void Ligne(std::string_view ligne) { texte_.Line(ligne); }
    bool CodeTroisLettres() const { return codeTroisLettres_; }
    // A record written into this file: it is marked not modified once the file is on disk.
    void Ecrite(SequenceRec& ligne) { ecrites_.push_back(&ligne); }
    const std::string& Texte() const { return texte_.Text(); }
    // One replacing write of the whole text: a failure leaves the old file whole and the
    // records as they were.
    platform::Status Enregistre(platform::FileSystem& fs, const std::string& chemin);

private:
    bool codeTroisLettres_;
    vb::LineWriter texte_;
    std::vector<SequenceRec*> ecrites_;
};

// The line without its first two characters; a shorter line is a failure of the file.
std::string SansPrefixe(const FichierLu& fichier, const std::string& ligne);
// A whole number from a fixed-column field: blanks ignored, an optional sign, digits up to the
// first other character, 0 when empty; a value beyond [min, max] is a failure of the file.
int64_t NombreLu(const FichierLu& fichier, std::string_view champ, int64_t min, int64_t max);
// Control characters become blanks, so that a title or a comment stays on its line.
std::string SansControles(std::string texte);

// Shrinks an array to its last index after a record was dropped, keeping one element.
template <class T> void RetrecitTableau(std::vector<T>& tableau, int32_t dernier)
{
    size_t taille = dernier >= 0 ? size_t(dernier) + 1 : 1;
    if (tableau.size() > taille)
        tableau.resize(taille);
}
