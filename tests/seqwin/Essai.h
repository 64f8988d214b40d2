#pragma once
// The sequence window alone, over the editor's lines, as a window made of it would use it.
#include <memory>
#include <string>

#include "tests/seqwin/BancSeq.h"

class FenetreEssai : public FenetreSeq {
public:
    explicit FenetreEssai(Contexte& ctx)
        : FenetreSeq(ctx, "Editeur",
                     TableauEditeur(ctx.partage))
    {
        Tag = "Editeur";
        SetCaption("Edition des séquences");
    }
};

struct BancEssai : banc::BancSeq {
    FenetreEssai* f = nullptr;

    BancEssai()
    {
        fenetres.Enregistre("Editeur", [this] { return std::make_unique<FenetreEssai>(ctx); });
    }

    // Opens the window over the lines of the notation, then places the cursor as it says.
    FenetreEssai& Ouvre(const std::string& notation, double largeur = 7590, double hauteur = 2850)
    {
        f = fenetres.Objet<FenetreEssai>("Editeur");
        auto lignes = Remplit(f->Tableau(), notation);
        f->Move(0, 0, largeur, hauteur);
        fenetres.Montrer("Editeur");
        banc::PlaceCurseur(*f, lignes);
        return *f;
    }

    void Touches(std::initializer_list<banc::Touche> touches)
    {
        for (banc::Touche t : touches)
            banc::Frappe(env, t);
    }
};

// Widths that give a number of columns: 3230 twips of margins, 120 per column.
inline double LargeurPour(int colonnes)
{
    return 3230 + 120.0 * colonnes + 60;
}
// Heights that give a number of rows: 1235 twips of margins, 285 per row.
inline double HauteurPour(int rangs)
{
    return 1235 + 285.0 * rangs + 100;
}
