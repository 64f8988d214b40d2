#pragma once
// The program started over the scripted doubles, with lines put straight into the windows'
// arrays, and the user's moves in the save dialog and the binder.
#include <functional>
#include <string>
#include <vector>

#include "core/Genres.h"
#include "core/NewTheme.h"
#include "core/Visionneuse.h"
#include "libraries/Bibliotheques.h"
#include "platform/Texte.h"
#include "printing/ChoixSauve.h"
#include "printing/Tiroir.h"
#include "tests/shell/Banc.h"

namespace banc {

inline const std::string Sauve = Programme + "/sauve";
inline const std::string Classeur = Sauve + "/classeur";

inline SequenceRec Ligne(const std::string& titre, int16_t type = TypeADN, bool modifiee = false,
                         bool selectionnee = false)
{
    SequenceRec l;
    l.Titre = titre;
    l.Sequence = type == TypeTexte ? "texte" : "ACGT";
    l.Type = type;
    l.Modifie = modifiee ? Vrai : Faux;
    l.Selection = selectionnee ? Vrai : Faux;
    return l;
}

// The user's choice in the save dialog: what, where, then OK.
inline std::function<void(forms::Form&)> Choisit(int quoi, int ou)
{
    return [quoi, ou](forms::Form& f) {
        auto& choix = static_cast<ChoixSauve&>(f);
        choix.Quoi(quoi).UserClick();
        choix.Ou(ou).UserClick();
        choix.Ok.UserClick();
    };
}

struct BancSauvegarde : Banc {
    Tessiva* principale = nullptr;

    BancSauvegarde()
    {
        principale = Demarre();
        EXPECT_NE(principale, nullptr);
    }

    // Lines of a window opened once, then the window shown.
    forms::Form* Ouvre(TagFenetre tag, std::vector<SequenceRec> lignes)
    {
        const Genre& g = GenreDe(tag);
        auto& seq = partage.*g.Lignes.Seq;
        seq = lignes;
        partage.*g.Lignes.NbSeq = int32_t(lignes.size()) - 1;
        if (g.Lignes.Bloc) {
            auto& bloc = partage.*g.Lignes.Bloc;
            bloc.assign(lignes.size(), 0);
        }
        return fenetres.Montrer(g.Nom);
    }
    FenetreDocument* Document(const std::string& nom) { return fenetres.Document(nom); }
    FenetreDocument* Document(forms::Form* fenetre) { return fenetres.Document(fenetre); }
};

} // namespace banc
