#pragma once
// The binder: the program's own files in the binder folder, where the user puts work aside and
// takes it back, and where print files land. An item not taken back yet carries the Archive
// mark of the file system service; taking it back clears the mark.
#include <string>

#include "core/Contexte.h"
#include "core/Tiroir.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/forms/ListView.h"

class Tiroir : public forms::Form, public FenetreTiroir {
public:
    explicit Tiroir(Contexte& ctx);

    forms::ListView Liste{*this, "Liste"};
    forms::CommandButton Mettre{*this, "Mettre"}, Prendre{*this, "Prendre"};
    forms::CommandButton Supprimer{*this, "Supprimer"}, Annuler{*this, "Annuler"};
    forms::ImageList ImageList1{*this, "ImageList1"};

    int32_t NombreFichiers() const override { return Liste.Count(); }

    void Form_Load() override;
    void Form_Activate() override;
    // Fills the list from the binder folder; false after a reported error.
    bool RemplitListe();
    void Liste_GotFocus();
    void Liste_ItemClick(forms::ListItem& item);
    void Mettre_Click();
    void Prendre_Click();
    void Supprimer_Click();
    void Annuler_Click();

private:
    void Dessine();
    void Centre();
    void Bulles();
    void MetEditeur(const std::string& classeur);
    void Pointeur(forms::Form* fenetre, int pointeur);
    void SelectionnePremier();

    Contexte& ctx_;
};

// The text of a binder line: the file's time of day, " - ", then a sequence file's title or
// what follows "; Tessiva - " in any other file. Modifie: seconds since 1970.
std::string TexteElementClasseur(const std::string& contenu, int64_t modifie);
