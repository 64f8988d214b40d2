#pragma once
// The sequence bank: supplied sequences of the database and personal sequence files, each
// with the picture of its type; the information command reports on an entry.
#include <cstdint>

#include "libraries/Bibliotheque.h"

class Banque : public Bibliotheque, public FenetreBanque {
public:
    explicit Banque(Contexte& ctx);
    static DescriptionBibliotheque Description();
    forms::CommandButton Informe{*this, "Informe"};

    void ChargeBanque(forms::Node& racine, std::string_view octets)
    {
        ChargeBranche(racine, octets);
    }
    // 0 "Lseq", 1 "Ladn", 2 "Larn", 3 "Lprot"; any other type throws ErreurListe.
    static std::string ImageSelonType(int16_t type);
    static int16_t TypeSelonImage(const std::string& image);
    void OuvreSequenceBase(const std::string& cible, const std::string& texte);
    void Informe_Click();
    void menuAjoutSeq_Click() { Ajout_Click(); }

    std::optional<ArticleBanque> ArticleListe(int32_t position) const override;

protected:
    void PlaceEnregistrement(forms::Node& n, const EnregArbre& e) override;
    void RemplitEnregistrement(const forms::Node& n, EnregArbre& e) const override;
    void PrepareChargement() override { Informe.SetEnabled(false); }
    void Ouvre(const std::string& cle, const std::string& texte, bool fourni) override;
    void PrepareMenuArbre() override;
    bool MenuSelectionEnConsultation() const override { return true; }
    void PrepareMenuSelection() override;
    std::string Ajoute() override;
    bool MenuAdminEnClassement() const override { return false; }
    void ApresLien(forms::Node& n, const std::string& icone) override { n.SetImage(icone); }

private:
    std::string AjouteSequence();
};
