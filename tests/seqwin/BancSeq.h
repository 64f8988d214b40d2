#pragma once
// The program's context with a main window and its toolbar, the shared tables as the start
// fills them, and a one-line notation of a sequence window's lines:
//   lines are separated by " / "; a line may begin with ">" (pointed, line mode), "*"
//   (selected), a type "T:" "R:" "P:" (text, RNA, protein; DNA has none) and one "." per
//   shift column; in text mode the pointed line shows "|" at the cursor, and "[" "]" around a
//   selection with "|" on the cursor's side: "AC[GT|]A" is GT selected, cursor after T.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Tessiva1.h"
#include "platform/Texte.h"
#include "platform/forms/Controls.h"
#include "seqwin/FenetreSeq.h"
#include "tests/BancContexte.h"

namespace banc {

struct Touche {
    Touche(int c, int s = 0) : code(c), shift(s) {}
    int code;
    int shift;
};
inline Touche Maj(int code)
{
    return {code, forms::vbShiftMask};
}
inline Touche Ctrl(int code)
{
    return {code, forms::vbCtrlMask};
}

// The 18 keys of the main toolbar.
inline const std::vector<std::string>& ClesBarre()
{
    static const std::vector<std::string> cles = {
        "ButBanque", "ButThemes", "ButDocs", "ButClas",  "ButCloseAll", "ButSave",
        "ButPrint",  "ButCut",    "ButCopy", "ButPaste", "ButDel",      "ButConv",
        "ButComp",   "ButEnz",    "ButDot",  "ButInf",   "ButCod",      "ButCurs"};
    return cles;
}

inline void RemplitTables(Partage& p)
{
    PremieresValeurs(p);
    p.sPathAppli = "/prog";
    p.sPathSauve = "/sauve";
    p.sPathWeb = "/prog/web";
}

struct LigneNotee {
    SequenceRec rec;
    bool pointee = false, lineaire = false;
    int ancre = 0, curseur = 0; // 0: no mark
};

inline LigneNotee LitLigne(std::string s)
{
    LigneNotee l;
    l.rec.Type = TypeADN;
    size_t i = 0;
    for (; i < s.size(); ++i) {
        if (s[i] == '>')
            l.pointee = l.lineaire = true;
        else if (s[i] == '*')
            l.rec.Selection = Vrai;
        else
            break;
    }
    if (s.size() >= i + 2 && s[i + 1] == ':') {
        l.rec.Type = s[i] == 'T' ? TypeTexte : s[i] == 'R' ? TypeARN : TypeProt;
        i += 2;
    }
    while (i < s.size() && s[i] == '.') {
        ++l.rec.Dec;
        ++i;
    }
    int crochetOuvert = 0, crochetFerme = 0;
    bool curseurAGauche = false;
    for (; i < s.size(); ++i) {
        int position = int(l.rec.Sequence.size()) + 1;
        if (s[i] == '|') {
            l.pointee = true;
            l.curseur = position;
            curseurAGauche = crochetOuvert == position && crochetFerme == 0;
        } else if (s[i] == '[') {
            crochetOuvert = position;
        } else if (s[i] == ']') {
            crochetFerme = position;
        } else {
            l.rec.Sequence += s[i];
        }
    }
    l.ancre = l.curseur;
    if (crochetOuvert != 0) {
        l.curseur = curseurAGauche ? crochetOuvert : crochetFerme;
        l.ancre = curseurAGauche ? crochetFerme : crochetOuvert;
    }
    return l;
}

inline std::vector<std::string> Decoupe(const std::string& notation)
{
    std::vector<std::string> lignes;
    size_t debut = 0;
    while (true) {
        size_t fin = notation.find(" / ", debut);
        lignes.push_back(notation.substr(debut, fin - debut));
        if (fin == std::string::npos)
            return lignes;
        debut = fin + 3;
    }
}

// The window's lines in the notation.
inline std::string Rangees(FenetreSeq& f)
{
    TableauFenetre t = f.Tableau();
    std::string r;
    for (int32_t i = 0; i <= t.NbSeq; ++i) {
        const SequenceRec& l = t.Seq[size_t(i)];
        std::string s;
        bool pointee = i == f.LignePointee;
        if (pointee && f.ModeSaisie == 0)
            s += ">";
        if (l.Selection != Faux)
            s += "*";
        s += l.Type == TypeTexte ? "T:" : l.Type == TypeARN ? "R:" : l.Type == TypeProt ? "P:" : "";
        s += std::string(size_t(std::max(l.Dec, 0)), '.');
        std::string texte = l.Sequence;
        if (pointee && f.ModeSaisie == 1) {
            int a = std::min(f.ColAncre, f.ColCurseur), b = std::max(f.ColAncre, f.ColCurseur);
            auto at = [&](int pos) {
                return size_t(std::clamp(pos - 1, 0, int(l.Sequence.size())));
            };
            if (a == b) {
                texte.insert(at(a), "|");
            } else {
                bool gauche = f.ColCurseur < f.ColAncre;
                texte.insert(at(b), gauche ? "]" : "|]");
                texte.insert(at(a), gauche ? "[|" : "[");
            }
        }
        r += (i ? " / " : "") + s + texte;
    }
    return r;
}

struct BancSeq : BancContexte {
    forms::Form principale{env, "Tessiva", forms::FormKind::MdiParent};
    forms::Toolbar barre{principale, "Barre"};

    BancSeq()
    {
        RemplitTables(partage);
        for (const std::string& cle : ClesBarre())
            barre.AddButton(cle).Enabled = false;
        principale.AddMenu("MnuFichier", "&Fichier")
            .Add("MnuTiroir", "&Voir le classeur...")
            .SetEnabled(false);
        principale.Move(0, 0, 15000, 11000);
        principale.Show();
        EXPECT_TRUE(fs.CreateDirectory("/prog"));
        EXPECT_TRUE(fs.CreateDirectory("/prog/images"));
        for (const char* nom :
             {"Puce.png", "Monte.png", "Monte_inactif.png", "Descend.png", "Descend_inactif.png"})
            EXPECT_TRUE(fs.WriteFile(std::string("/prog/images/") + nom,
                                     platform::testing::FakePictures::Header("png", 12, 12)));
    }

    bool Active(const std::string& cle) { return barre.Find(cle)->Enabled; }

    // Fills the window's array from the notation (marks left out).
    static std::vector<LigneNotee> Remplit(TableauFenetre t, const std::string& notation)
    {
        std::vector<LigneNotee> lignes;
        for (const std::string& s : Decoupe(notation))
            lignes.push_back(LitLigne(s));
        t.Seq.clear();
        t.NbSel = 0;
        for (size_t i = 0; i < lignes.size(); ++i) {
            LigneNotee& l = lignes[i];
            if (l.rec.Titre.empty())
                l.rec.Titre = "L" + std::to_string(i);
            t.Seq.push_back(l.rec);
        }
        t.NbSeq = int32_t(lignes.size()) - 1;
        return lignes;
    }
};

// Puts the cursor or the selection as the notation says, through the mouse as a user would.
inline void PlaceCurseur(FenetreSeq& f, const std::vector<LigneNotee>& lignes)
{
    for (size_t i = 0; i < lignes.size(); ++i) {
        const LigneNotee& l = lignes[i];
        if (!l.pointee)
            continue;
        int rang = int(i) - f.PremiereLigne;
        auto x = [&](int position) { return double(position - f.PremiereCol + l.rec.Dec) * 120; };
        f.Ligne(rang).UserMouseDown(1, 0, x(l.curseur ? l.ancre : 1), 0);
        f.Ligne(rang).UserMouseUp(1, 0, 0, 0);
        if (l.curseur && l.curseur != l.ancre) {
            f.Ligne(rang).UserMouseDown(1, forms::vbShiftMask, x(l.curseur), 0);
            f.Ligne(rang).UserMouseUp(1, forms::vbShiftMask, 0, 0);
        }
        if (l.lineaire)
            f.UserClick();
    }
}

// A key as the user strikes it: a menu's shortcut first, else KeyDown, then KeyPress for the
// keys that make a character.
inline void Frappe(forms::Environment& env, Touche t)
{
    forms::Control* c = env.FocusedControl();
    ASSERT_NE(c, nullptr) << "aucun contrôle n'a le focus";
    if (c->form().UserShortcut(t.code, t.shift))
        return;
    c->UserKeyDown(t.code, t.shift);
    if (t.code == forms::vbKeyReturn || t.code == forms::vbKeySpace)
        c->UserKeyPress(t.code);
}

} // namespace banc
