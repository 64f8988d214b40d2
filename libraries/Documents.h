#pragma once
// Programs and documents: files of the bank folder (supplied) or of the working folder
// (personal), opened in the viewers under the entry's text.
#include "libraries/Bibliotheque.h"

class Documents : public Bibliotheque {
public:
    explicit Documents(Contexte& ctx);
    static DescriptionBibliotheque Description();
    void menuAjoutDoc_Click() { Ajout_Click(); }
    void ChargeDocuments(forms::Node& racine, std::string_view octets)
    {
        ChargeBranche(racine, octets);
    }

protected:
    void ImageAutre(forms::Node& n) override { n.SetImage("L"); }
    bool DossiersDansDossiers() const override { return false; }
    void Ouvre(const std::string& cle, const std::string& texte, bool fourni) override;
    std::string Ajoute() override;

private:
    std::string AjouteDocument();
    forms::Form* FenetreAClasser() const;
};
