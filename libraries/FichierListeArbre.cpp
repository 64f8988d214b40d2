/*
 * Turns the bytes of a list into records and back, in memory only. Reading moves a bounds-checked
 * cursor forward and stops at the first fault, keeping the complete records before it. Writing
 * gives either the whole list or an error, so a refused list yields no partial bytes.
 */
#include "libraries/FichierListeArbre.h"

namespace {

const char* const FinDeFichier = "Entrée au-delà de la fin du fichier";

class Lecteur {
public:
    explicit Lecteur(std::string_view octets) : octets_(octets) {}
    bool Entier(int16_t& v)
    {
        if (octets_.size() - pos_ < 2)
            return false;
        // The bytes go through uint8_t so that values from 0x80 up are not sign-extended: 2C 01
        // gives 300, FF FF gives -1.
        v = int16_t(uint16_t(uint8_t(octets_[pos_])) | uint16_t(uint8_t(octets_[pos_ + 1]) << 8));
        pos_ += 2;
        return true;
    }
    bool Texte(std::string& s)
    {
        int16_t n = 0;
        // The sign is tested before the cast to size_t, which would turn a negative count into a
        // huge one.
        if (!Entier(n) || n < 0 || octets_.size() - pos_ < size_t(n))
            return false;
        s.assign(octets_.substr(pos_, size_t(n)));
        pos_ += size_t(n);
        return true;
    }

private:
    std::string_view octets_;
    size_t pos_ = 0;
};

void Entier(std::string& out, int32_t v)
{
    out += char(uint8_t(v & 0xFF));
    out += char(uint8_t((v >> 8) & 0xFF));
}

} // namespace

ListeArbreLue LitListeArbre(std::string_view octets)
{
    ListeArbreLue lue;
    Lecteur l(octets);
    int16_t n = 0;
    if (!l.Entier(n)) {
        lue.Erreur = FinDeFichier;
        return lue;
    }
    if (n < 0) {
        lue.Erreur = "Nombre d'enregistrements incorrect : " + std::to_string(n);
        return lue;
    }
    for (int k = 0; k < n; ++k) {
        EnregArbre e;
        // The order of these reads is the file's field order. A record cut short is dropped.
        if (!l.Texte(e.Libelle) || !l.Entier(e.Niveau) || !l.Entier(e.TypeSequence) ||
            !l.Entier(e.Marque) || !l.Texte(e.Cle)) {
            lue.Erreur = FinDeFichier;
            return lue;
        }
        lue.Enregistrements.push_back(std::move(e));
    }
    return lue;
}

platform::Result<std::string> EcritListeArbre(const std::vector<EnregArbre>& enregistrements)
{
    // The count is read back as signed: 32768 would return as -32768 and be refused.
    if (enregistrements.size() > size_t(NombreMaxEnregistrements))
        return platform::Error{"Trop d'éléments : une liste en contient au plus 32767 (" +
                                   std::to_string(enregistrements.size()) + " à écrire).",
                               6};
    std::string out;
    Entier(out, int32_t(enregistrements.size()));
    for (const EnregArbre& e : enregistrements) {
        for (const std::string* s : {&e.Libelle, &e.Cle})
            if (s->size() > 32767)
                return platform::Error{"Texte trop long pour une liste : " + s->substr(0, 40), 6};
        Entier(out, int32_t(e.Libelle.size()));
        out += e.Libelle;
        Entier(out, e.Niveau);
        Entier(out, e.TypeSequence);
        Entier(out, e.Marque);
        Entier(out, int32_t(e.Cle.size()));
        out += e.Cle;
    }
    return out;
}
