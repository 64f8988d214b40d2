/*
 * Registers the creation and sequence-type dialogs and runs the latter. Choosing a type rebuilds
 * the displayed text, and accepting adds it as a new last line of the editor. Shown modally, the
 * dialog accepts by itself on activation, so its caller must set type, sequence, caption and tag
 * beforehand.
 */
#include "editor/Provisoires.h"

#include "core/Provisoire.h"
#include "editor/TexteSeqAid.h"
#include "files/EnregSequence.h"
#include "platform/Texte.h"

void EnregistreDialoguesEditeur(Contexte& ctx)
{
    ctx.fenetres.Enregistre("Creation", [&ctx] {
        return std::make_unique<provisoire::Fenetre>(ctx, "Creation", "La création d'une séquence");
    });
    ctx.fenetres.Enregistre("SeqAid", [&ctx] { return std::make_unique<provisoire::SeqAid>(ctx); });
}

namespace provisoire {

// --- the sequence-type dialog ---

SeqAid::SeqAid(Contexte& ctx) : Form(ctx.env, "SeqAid"), ctx_(ctx)
{
    Tag = "";
    SetCaption("Chargement en cours");
    BorderStyle = forms::vbFixedDialog;
    ShowInTaskbar = false;
    const char* types[] = {"Texte", "ADN", "ARN", "Protéine"};
    for (int i = 0; i < 4; ++i)
        (i == 0 ? typ(0) : typ.Load(i)).SetCaption(types[i]);
    typ.Wire([this](forms::OptionButton& b, int i) { b.Click = [this, i] { typ_Click(i); }; });
    Texte.SetFont(platform::Font{"Courier New", 10.5});
}

void SeqAid::typ_Click(int index)
{
    TypeChoisi = int16_t(index);
    // Rebuilt from Sequence, not from the text shown, so changing type twice loses nothing.
    Texte.SetText(TexteSeqAid(TypeChoisi, Sequence, ctx_.partage.CodeTroisLettres));
}

void SeqAid::Form_Activate()
{
    if (IsModal())
        Ok_Click();
}

void SeqAid::Ok_Click()
{
    Partage& p = ctx_.partage;
    try {
        AjouteLigne(p.SeqEditeur, p.NbSeqEditeur);
        // Read after AjouteLigne, so the index is that of the added line.
        SequenceRec& l = p.SeqEditeur[size_t(p.NbSeqEditeur)];
        l = SequenceRec{};
        // With no type chosen, -1 becomes a plain text.
        l.Type = TypeChoisi < 0 ? TypeTexte : TypeChoisi;
        l.Titre = Caption();
        l.Commentaire = Tag;
        l.Sequence = Texte.Text();
    } catch (const ErreurFichier& erreur) {
        ctx_.services.ui.MsgBox(erreur.what(), platform::vbExclamation, "Lecture de fichier");
    }
    // The dialog closes even after a reported error.
    Unload();
}

} // namespace provisoire
