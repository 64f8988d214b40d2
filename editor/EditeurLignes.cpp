// The editor's operations on whole lines: create, sort, reverse, change case.
#include <algorithm>

#include "core/Tessiva1.h"
#include "editor/Editeur.h"
#include "platform/Texte.h"

// The new line becomes the pointed one, at the start, ready for typing; a protected editor
// leaves protect mode for it.
void Editeur::MnuCreer_Click()
{
    MasqueSaisie();
    p.DialogueOK = 0;
    ctx.fenetres.Montrer("Creation", forms::vbModal, this);
    if (p.DialogueOK != 1)
        return;
    // Text mode comes next: the bullet leaves the row pointed so far, and none stays on the
    // new line's row, where the layout may draw it while the window is still in line mode.
    int16_t non = Faux;
    CursSeqVisible(non);
    LignePointee = t.NbSeq;
    RangPointe = LignePointee - PremiereLigne;
    PrepareUndo(false);
    if (Protege())
        MnuProteger_Click();
    else
        AffForm();
    AjusteAscVer(ctx, *this, t.NbSeq, t.Lignes, 1);
    RangPointe = LignePointee - PremiereLigne;
    ColAncre = ColCurseur = 1;
    ColEcran = 1 - PremiereCol + Pointee().Dec;
    CursSeqVisible(non);
    FocusVers(FocTxt);
}

// Stable: equal keys keep their order. Names compare upper-cased, code by code, so that an
// accented capital comes after every plain one ("Zè" after "ZO").
void Editeur::MnuTrier_Click()
{
    MasqueSaisie();
    p.TypeTri = -1;
    ctx.fenetres.Montrer("Tri", forms::vbModal, this);
    const int16_t ordre = p.TypeTri;
    if (ordre < 0 || ordre > 3 || Vide())
        return;
    auto premiere = t.Seq.begin(), fin = t.Seq.begin() + (t.NbSeq + 1);
    if (ordre <= 1) {
        std::vector<std::pair<std::string, SequenceRec>> cles;
        for (auto it = premiere; it != fin; ++it)
            cles.emplace_back(vb::UCase(it->Titre), *it);
        std::stable_sort(cles.begin(), cles.end(), [ordre](const auto& a, const auto& b) {
            return ordre == 0 ? a.first < b.first : b.first < a.first;
        });
        for (size_t i = 0; i < cles.size(); ++i)
            t.Seq[i] = std::move(cles[i].second);
    } else {
        std::stable_sort(premiere, fin, [ordre](const SequenceRec& a, const SequenceRec& b) {
            return ordre == 2 ? a.Type < b.Type : b.Type < a.Type;
        });
    }
    AffLignes();
}

void Editeur::MnuInverser_Click()
{
    if (Vide())
        return;
    SequenceRec& l = Pointee();
    if (l.Type == TypeProt) {
        ctx.services.ui.MsgBox("Impossible d'inverser une séquence peptidique !",
                               platform::vbExclamation, "Inverser");
        return;
    }
    PrepareUndo(true);
    std::reverse(l.Sequence.begin(), l.Sequence.end());
    l.Modifie = Vrai;
    l.Titre = "i-" + l.Titre;
    AffLignes();
}

void Editeur::MnuMajus_Click()
{
    ChangeCasse(true);
}

void Editeur::MnuMinus_Click()
{
    ChangeCasse(false);
}

// A change of case is an edit like any other: the line is marked when its text changed.
void Editeur::ChangeCasse(bool majuscules)
{
    if (Vide())
        return;
    SequenceRec& l = Pointee();
    size_t a = size_t(std::max(std::min(ColAncre, ColCurseur), 1) - 1);
    size_t b = std::min(size_t(std::max(ColAncre, ColCurseur) - 1), l.Sequence.size());
    const std::string avant = l.Sequence;
    for (size_t i = a; i < b; ++i) {
        auto c = static_cast<unsigned char>(l.Sequence[i]);
        l.Sequence[i] = char(majuscules ? vb::UCaseChar(c) : vb::LCaseChar(c));
    }
    if (l.Sequence != avant) {
        l.Modifie = Vrai;
        if (NomLigne.Exists(RangPointe) && PointeeAEcran())
            NomLigne(RangPointe).SetForeColor(p.CouleurModifie[0]);
    }
    AffLigne(RangPointe);
}
