#pragma once
// The editor over the scripted doubles, with its dialogs and the search dialog registered.
#include <string>

#include "editor/Editeur.h"
#include "seqwin/Recher.h"
#include "tests/seqwin/BancSeq.h"

struct BancEditeur : banc::BancSeq {
    BancEditeur()
    {
        EnregistreEditeur(ctx);
        EnregistreRecherche(ctx);
    }

    // Opens the editor over the lines of the notation; `edition` leaves protect mode first.
    Editeur& Ouvre(const std::string& notation, bool edition = true)
    {
        Editeur& e = *fenetres.Objet<Editeur>("Editeur");
        auto lignes = Remplit(e.Tableau(), notation);
        fenetres.Montrer("Editeur");
        if (edition)
            e.MnuProteger_Click();
        banc::PlaceCurseur(e, lignes);
        partage.NbSelEditeur = 0;
        for (const auto& l : lignes)
            partage.NbSelEditeur += l.rec.Selection != Faux;
        e.AffForm();
        return e;
    }

    // An editor with no line, in line mode.
    Editeur& OuvreVide()
    {
        Editeur& e = *fenetres.Objet<Editeur>("Editeur");
        fenetres.Montrer("Editeur");
        e.UserClick();
        return e;
    }

    void Touches(std::initializer_list<banc::Touche> touches)
    {
        for (banc::Touche t : touches)
            banc::Frappe(env, t);
    }

    // A character typed into a box as the user does: its handlers, then the box edits.
    static void Tape(forms::TextBox& boite, const std::string& texte)
    {
        for (char c : texte) {
            boite.UserKeyDown(vb::UCaseChar((unsigned char)c), 0);
            boite.UserType((unsigned char)c);
        }
    }

    platform::testing::RecordingClipboard& PressePapier() { return services.clipboard; }
};
