// The conversion options: their rules on every change, from the mouse and the keyboard.
#include <gtest/gtest.h>

#include "conversion/Conversion.h"
#include "conversion/OptionsConvert.h"
#include "tests/seqwin/BancSeq.h"

using forms::CheckBox;

namespace {

struct BancOptions : banc::BancSeq {
    BancOptions() { EnregistreConversion(ctx); }
    OptionsConvert& Ouvre(bool nucleique)
    {
        partage.TypeSeqTraitees = nucleique ? -1 : 0;
        fenetres.Charger("OptionsConvert");
        return *fenetres.Objet<OptionsConvert>("OptionsConvert");
    }
};

// A click of the mouse: its press, the value, the click and the release.
void Souris(CheckBox& b)
{
    b.UserMouseDown(forms::vbLeftButton, 0, 10, 10);
    b.UserClick();
    b.UserMouseUp(forms::vbLeftButton, 0, 10, 10);
}
// The space bar: the value and the click, no mouse event.
void Clavier(CheckBox& b)
{
    b.UserClick();
}

// The boxes as "NTMPD" ticked (upper case) or not, "-" for disabled ones, then the mode
// chosen and whether OK is enabled: "nTmP- 0 ok".
std::string Etat(OptionsConvert& o)
{
    std::string s;
    const char* lettres = "ntmpd";
    CheckBox* boites[] = {&o.BrinNonTrans, &o.BrinTrans, &o.Messager, &o.Peptide, &o.Direct};
    for (int i = 0; i < 5; ++i)
        s += !boites[i]->Enabled()     ? '-'
             : boites[i]->Value() == 1 ? char(lettres[i] - 32)
                                       : lettres[i];
    s += " ";
    int mode = -1;
    for (int i = 0; i < 4; ++i)
        if (o.Trad(i).Value())
            mode = i;
    s += mode < 0 ? "." : std::to_string(mode);
    s += o.Trad(0).Enabled() ? "" : "x";
    s += o.Demarrer.Enabled() ? " ok" : "";
    return s;
}

TEST(Options, PremiereOuverture)
{
    BancOptions b;
    OptionsConvert& o = b.Ouvre(true);
    EXPECT_EQ(o.Caption(), "Options de conversion d'une séquence nucléique");
    EXPECT_EQ(Etat(o), "ntmpd .x");
    EXPECT_FALSE(o.MesSiProt.Visible());
    EXPECT_EQ(o.Demarrer.Caption(), "&OK");
    EXPECT_TRUE(o.Demarrer.Default);
    EXPECT_TRUE(o.Annuler.Cancel);
    o.Annuler_Click();

    BancOptions c;
    OptionsConvert& q = c.Ouvre(false);
    EXPECT_EQ(q.Caption(), "Recherche des codons possibles pour une séquence peptidique");
    EXPECT_EQ(Etat(q), "n-mp- .x");
    EXPECT_TRUE(q.MesSiProt.Visible());
    EXPECT_EQ(q.MesSiProt.Caption(), "un seul choix");
    EXPECT_TRUE(q.Trait.Visible());
}

// Each row: nucleic or not, the stored mode, a course of clicks, the state after each.
TEST(Options, LesReglesAChaqueChangement)
{
    struct Pas {
        char boite;   // n t m p d, or 0 1 2 3 for a mode
        bool clavier; // the keyboard instead of the mouse
        const char* apres;
    };
    struct Cas {
        const char* nom;
        bool nucleique;
        int16_t mode;
        std::vector<Pas> pas;
    };
    const Cas cas[] = {
        {"peptide coche les modes",
         true,
         1,
         {{'p', false, "ntmPd 1 ok"}, {'p', false, "ntmpd .x"}}},
        {"direct exclut le brin transcrit",
         true,
         0,
         {{'p', false, "ntmPd 0 ok"},
          {'d', false, "n-mPD 0 ok"},
          {'n', false, "NtmP- 0 ok"},
          {'n', false, "ntmPd 0 ok"},
          {'m', true, "ntMP- 0 ok"}}},
        {"les phases excluent direct",
         true,
         0,
         {{'p', false, "ntmPd 0 ok"},
          {'2', false, "ntmP- 2 ok"},
          {'3', false, "ntmP- 3 ok"},
          {'1', false, "ntmPd 1 ok"}}},
        {"peptides : un seul choix",
         false,
         0,
         {{'n', false, "N-mp- .x ok"},
          {'m', false, "n-Mp- .x ok"},
          {'m', false, "n-mp- .x"},
          {'n', true, "N-mp- .x ok"},
          {'m', true, "n-Mp- .x ok"}}},
    };
    auto boite = [](OptionsConvert& o, char c) -> CheckBox& {
        return c == 'n'   ? o.BrinNonTrans
               : c == 't' ? o.BrinTrans
               : c == 'm' ? o.Messager
               : c == 'p' ? o.Peptide
                          : o.Direct;
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        BancOptions b;
        b.partage.ModeTrad = c.mode;
        OptionsConvert& o = b.Ouvre(c.nucleique);
        for (const Pas& p : c.pas) {
            SCOPED_TRACE(std::string(1, p.boite));
            if (p.boite >= '0' && p.boite <= '3')
                o.Trad(p.boite - '0').UserClick();
            else if (p.clavier)
                Clavier(boite(o, p.boite));
            else
                Souris(boite(o, p.boite));
            EXPECT_EQ(Etat(o), p.apres);
        }
        o.Annuler_Click();
    }
}

TEST(Options, AnnulerGardeLesChoixDuDernierOK)
{
    BancOptions b;
    b.partage.SeqEditeur = {};
    OptionsConvert& o = b.Ouvre(true);
    Souris(o.Peptide);
    o.Trad(1).UserClick();
    Souris(o.Messager);
    o.Demarrer_Click();
    EXPECT_EQ(b.partage.OptMessager, 1);
    EXPECT_EQ(b.partage.OptPeptide, 1);
    EXPECT_EQ(b.partage.ModeTrad, 1);
    EXPECT_FALSE(b.fenetres.EstCharge("OptionsConvert"));

    OptionsConvert& q = b.Ouvre(true);
    EXPECT_EQ(Etat(q), "ntMP- 1 ok");
    Souris(q.Messager);
    q.Trad(0).UserClick();
    q.Annuler_Click();
    EXPECT_EQ(b.partage.OptMessager, 1);
    EXPECT_EQ(b.partage.ModeTrad, 1);

    // A direct run stored: the transcribed strand stays out of reach on the next opening.
    b.partage.OptMessager = 0;
    b.partage.OptDirect = 1;
    OptionsConvert& d = b.Ouvre(true);
    EXPECT_EQ(Etat(d), "n-mPD 1 ok");
    d.Annuler_Click();
    b.partage.OptMessager = 1;
    b.partage.OptDirect = 0;

    // Two strands stored from a nucleic run: a peptide's dialog keeps the messenger alone.
    b.partage.OptBrinNonTrans = 1;
    OptionsConvert& r = b.Ouvre(false);
    EXPECT_EQ(Etat(r), "n-MP- .x ok");
}

} // namespace
