#pragma once
// The texts of the enzyme bank: rsites.txt (groups of enzymes by site length) and the lot files
// (.zym). Readers take the whole text and throw ErreurLot, whose text says the line at fault;
// they return nothing of a text they refuse, so that a bad file never leaves half its enzymes.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace enzymes {

class ErreurLot : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Site lengths a key may carry: a longer site is no enzyme any supplier sells.
constexpr int LongueurSiteMax = 64;

struct EnzymeLue {
    int longueur = 0;
    std::string nom;
    std::string site; // everything after the second comma, further commas included
    // The key before it is made unique: "6,G^AATTC".
    std::string Cle() const { return std::to_string(longueur) + "," + site; }
};

// Lines beginning with a digit 1–9 describe an enzyme; every other line is passed over.
bool EstLigneEnzyme(std::string_view ligne);
// "length,name,site"; numero is the line's number for the message.
EnzymeLue LitLigneEnzyme(const std::string& ligne, size_t numero);

struct GroupeLu {
    int longueur = 0;
    std::vector<EnzymeLue> enzymes;
    std::string Cle() const;   // "# 6"
    std::string Texte() const; // "Sites à 6 bases"
};
// Enzymes of one length follow each other: a length that comes back is refused.
std::vector<GroupeLu> LitBanque(std::string_view texte);

struct LotLu {
    std::string nom;
    bool nomEnLigne1 = false; // named by a ":" first line
    std::vector<EnzymeLue> enzymes;
};
// The lot's name comes from its second line after a "; Tessiva - Enz…" header, from its first
// after ":", else (and when empty) it is the file's name.
LotLu LitLot(std::string_view texte, const std::string& fichier);

// The line a lot holds for an enzyme: its length, its name, then its key from the first comma
// on, trailing blanks included ("6,EcoRI,G^AATTC ").
std::string LigneLot(const std::string& nom, const std::string& cle);

} // namespace enzymes
