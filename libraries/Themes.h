#pragma once
// The study themes: the supplied themes of 2006 and 1997 and the personal ones. A supplied
// theme holding links ("##" in its key) opens each link: a sequence of the supplied database,
// or else a file of the bank folder.
#include "libraries/Bibliotheque.h"

class Themes : public Bibliotheque {
public:
    explicit Themes(Contexte& ctx);
    static DescriptionBibliotheque Description();
    forms::CommandButton cmdAddNode{*this, "cmdAddNode"};

    // Reads a list under the root; a fault is told here, the nodes read before it stay.
    void ChargeThemes(forms::Node& racine, std::string_view octets);
    void OuvreThemeFourni(const std::string& cle);

    bool EstDossier(const forms::Node& n) const override;
    bool EstArticle(const forms::Node& n) const override;
    std::vector<std::string> BranchesPersonnelles() const override;
    void menuAjouThem_Click() { Ajout_Click(); }

protected:
    void PlaceEnregistrement(forms::Node& n, const EnregArbre& e) override;
    void RemplitEnregistrement(const forms::Node& n, EnregArbre& e) const override;
    void LitListe(forms::Node& racine, std::string_view octets) override
    {
        ChargeThemes(racine, octets);
    }
    void ImageAutre(forms::Node& n) override;
    bool Eligible(const forms::Node& n) const override;
    void Ouvre(const std::string& cle, const std::string& texte, bool fourni) override;
    std::string Ajoute() override;
    bool RefuseCibleAvecDossiers() const override { return true; }
    forms::Node* ParentDossier(forms::Node& choisi) override;
    void MarqueDossier(forms::Node& n) override { n.Tag = "User"; }
    void SupprimeFichiers(const std::string& cible) override;
    std::vector<std::string> RacinesFournies() const override { return {"oem", "newrep"}; }
    bool PeutAjouterFils(const forms::Node& n) const override;
    bool PeutLier(const forms::Node& n) const override;
    void ApresLien(forms::Node& n, const std::string& icone) override;
    void ApresSuppressionSeul(forms::Node& parent) override;

private:
    std::string AjouteTheme();
};
