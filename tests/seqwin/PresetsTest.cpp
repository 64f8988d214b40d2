// The copy of the menus each window kind carries, on a bare form, and the toolbar keys its
// activation enables.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/ChoixSauve.h"
#include "tests/seqwin/BancSeq.h"

using namespace banc;

namespace {

// What was read from one window's menus. Sets are used so that the order of the menus does not
// matter, and an empty bulles means no help bubble item. proteger stays true when MnuProteger is
// missing, which is why the viewers expect true without having the item.
struct Releve {
    std::set<std::string> inactifs, vides, absents;
    std::map<std::string, std::string> legendes; // only those that differ from the editor's
    std::string bulles, aide, sommaire;
    bool proteger = true;
};

// Items whose name is the same in each window that has them. The help bubble and contents items
// change name from one window to another, so Releve_ looks for them separately. Each name here
// must exist in the editor, because its item there is used without a null test.
const std::vector<std::string> ItemsEditeur = {
    "MnuBanque",     "MnuThemes",     "MnuProgrammes", "MnuTiroir",     "MnuCreer",
    "MnuOuvrir",     "MnuImporter",   "MnuFermer",     "MnuFermerTout", "MnuEnregistrer",
    "MnuImprime",    "MnuQuitter",    "MnuCouper",     "MnuCopier",     "MnuColler",
    "MnuEffacer",    "MnuSelectTout", "MnuDeSelect",   "MnuRechercher", "MnuMinus",
    "MnuMajus",      "MnuInverser",   "MnuTrier",      "MnuConvert",    "MnuCompare",
    "MnuEnzyme",     "MnuDotPlot",    "MnuInfoSel",    "MnuCodeGen",    "MnuProteger",
    "MnuGrandCurs",  "MnuRegle",      "MnuDossier",    "MnuMosaique",   "MnuCascade",
    "MnuReorgIcons", "MnuApropos",    "MnuRechAide",   "MnuComplement"};

// Builds the menus of the given tag on a bare form and the editor's on a second one, then records
// how the first differs. Rules that hold for each kind of window are checked on the spot; what
// varies is returned for the caller to compare.
Releve Releve_(const std::string& tag, BancSeq& b)
{
    forms::Form f(b.env, tag, forms::FormKind::MdiChild);
    FenetreDocument doc;
    VarianteMenus v = PresetMenus(tag);
    ConstruitMenusCommuns(f, doc, b.ctx, v);
    forms::Form editeur(b.env, "Editeur", forms::FormKind::MdiChild);
    ConstruitMenusCommuns(editeur, doc, b.ctx, PresetMenus("Editeur"));
    Releve r;
    for (const auto& menu : f.Menus()) {
        // Disabled menus and disabled items share one set, so an expected list can mix
        // MnuTraitements with MnuCreer.
        if (!menu->Enabled())
            r.inactifs.insert(menu->Name());
        if (menu->Items().empty())
            r.vides.insert(menu->Name());
        // Separators are passed over, since they are not commands.
        for (const auto& item : menu->Items())
            if (!item->IsSeparator() && !item->Enabled())
                r.inactifs.insert(item->Name());
    }
    for (const std::string& nom : ItemsEditeur) {
        forms::Menu* m = f.FindMenu(nom);
        if (!m) {
            // A missing item is recorded and left there; the comparisons below need both items.
            r.absents.insert(nom);
            continue;
        }
        if (m->Caption() != editeur.FindMenu(nom)->Caption())
            r.legendes[nom] = m->Caption();
        // No preset may change a shortcut or the visibility of an item it keeps, so a difference
        // fails here instead of being recorded.
        EXPECT_EQ(m->Shortcut(), editeur.FindMenu(nom)->Shortcut()) << tag << " " << nom;
        EXPECT_EQ(m->Visible(), editeur.FindMenu(nom)->Visible()) << tag << " " << nom;
    }
    for (const char* nom : {"MnuBulleEd", "MnuBulleConv", "MnuBulleComp", "MnuBulleAli",
                            "MnuBulleEnz", "MnuBulleGraf", "MnuBulleDot"})
        if (forms::Menu* m = f.FindMenu(nom)) {
            // A window is expected to have at most one of these names. If a preset built two, the
            // later one in the list would be kept.
            r.bulles = nom;
            EXPECT_TRUE(m->Checked());
            EXPECT_EQ(m->Shortcut(), "Ctrl+B");
        }
    // MnuAide is ambiguous: in the editor it is the contents item, elsewhere the help menu. The
    // presence of MnuPaide settles which, and that of MnuSommaire does the same for the item; the
    // captions checked below confirm that the roles were not swapped.
    r.aide = f.FindMenu("MnuPaide") ? "MnuPaide" : "MnuAide";
    r.sommaire = f.FindMenu("MnuSommaire") ? "MnuSommaire" : "MnuAide";
    if (forms::Menu* m = f.FindMenu("MnuProteger"))
        r.proteger = m->Checked();
    EXPECT_FALSE(f.FindMenu("MnuInformations")->Visible());
    EXPECT_EQ(f.FindMenu(r.aide)->Caption(), "&Aide");
    EXPECT_EQ(f.FindMenu(r.sommaire)->Caption(), "&Sommaire de l'aide");
    return r;
}

using S = std::set<std::string>;
// Common base of what is disabled in the conversion, comparison, alignment and enzyme windows. It
// holds items of several menus, and MnuTraitements itself.
const S Traitement = {"MnuCreer",    "MnuTraitements", "MnuMinus",  "MnuMajus",
                      "MnuInverser", "MnuTrier",       "MnuColler", "MnuProteger"};
// The set is taken by value, so the shared base stays unchanged for the next case. A name already
// present is simply not added twice.
S Plus(S s, std::initializer_list<const char*> autres)
{
    for (const char* a : autres)
        s.insert(a);
    return s;
}
// The whole content of MnuTraitements: a window without these four keeps the menu, but empty.
const S Traiter = {"MnuConvert", "MnuCompare", "MnuEnzyme", "MnuDotPlot"};
// What the viewers lack: the items of the edit, processing and options menus. MnuInfoSel is not
// among them, because viewers keep it and merely disable it.
const S SousMenusVisionneuse = {"MnuCouper",     "MnuCopier",   "MnuColler",     "MnuEffacer",
                                "MnuSelectTout", "MnuDeSelect", "MnuRechercher", "MnuMinus",
                                "MnuMajus",      "MnuInverser", "MnuTrier",      "MnuConvert",
                                "MnuCompare",    "MnuEnzyme",   "MnuDotPlot",    "MnuProteger",
                                "MnuGrandCurs",  "MnuRegle",    "MnuDossier"};
// Differs from the editor's caption by the capital C alone, so the comparison has to be case
// sensitive.
const std::map<std::string, std::string> Classeur = {{"MnuTiroir", "&Voir le Classeur..."}};
// The first caption has "étude" in the singular where the editor has the plural, and the second
// loses its access key.
const std::map<std::string, std::string> Visionneuse = {{"MnuThemes", "&Thèmes d'étude..."},
                                                        {"MnuQuitter", "Quitter"}};

} // namespace

TEST(PresetsMenus, ChaqueGenreDeFenetre)
{
    struct Cas {
        std::string tag;
        S inactifs, vides, absents;
        std::map<std::string, std::string> legendes;
        std::string bulles;
        bool proteger;
    };
    // Being empty and being disabled are separate facts: Exec has an empty MnuEdition that stays
    // enabled, while the other viewers disable theirs. Likewise a missing item appears in absents
    // and not in inactifs, except MnuProteger and a few others whose group is shared between kinds
    // of windows.
    const std::vector<Cas> cas = {
        {"Editeur", {}, {}, {}, {}, "MnuBulleEd", true},
        {"Convert", Traitement, {"MnuTraitements"}, Traiter, Classeur, "MnuBulleConv", false},
        {"Compare",
         Plus(Traitement, {"MnuCouper", "MnuCopier"}),
         {"MnuTraitements"},
         Traiter,
         Classeur,
         "MnuBulleComp",
         false},
        {"Aligne",
         Plus(Traitement, {"MnuCouper", "MnuCopier"}),
         {"MnuTraitements"},
         Traiter,
         {},
         "MnuBulleAli",
         false},
        {"ActionEnz",
         Plus(Traitement, {"MnuCouper", "MnuCopier", "MnuRegle"}),
         {"MnuTraitements"},
         Plus(Traiter, {"MnuDossier"}),
         {},
         "MnuBulleEnz",
         false},
        {"GrafEnz",
         Plus(Traitement, {"MnuCouper", "MnuCopier", "MnuImprime", "MnuEffacer", "MnuSelectTout",
                           "MnuDeSelect", "MnuRechercher", "MnuGrandCurs"}),
         {"MnuTraitements"},
         Traiter,
         {},
         "MnuBulleGraf",
         false},
        {"DotPlot",
         {"MnuCreer", "MnuTraitements", "MnuCouper", "MnuColler", "MnuEffacer", "MnuSelectTout",
          "MnuDeSelect", "MnuRechercher", "MnuMinus", "MnuMajus", "MnuInverser", "MnuTrier",
          "MnuProteger", "MnuGrandCurs", "MnuRegle"},
         {"MnuTraitements"},
         Traiter,
         Classeur,
         "MnuBulleDot",
         false},
        {"Photo",
         {"MnuEdition", "MnuTraitements", "MnuOptions", "MnuInfoSel"},
         {"MnuEdition", "MnuTraitements", "MnuOptions"},
         SousMenusVisionneuse,
         Visionneuse,
         "",
         true},
        {"Word",
         {"MnuEdition", "MnuTraitements", "MnuOptions", "MnuInfoSel"},
         {"MnuEdition", "MnuTraitements", "MnuOptions"},
         SousMenusVisionneuse,
         Visionneuse,
         "",
         true},
        {"Web",
         {"MnuEdition", "MnuTraitements", "MnuOptions", "MnuInfoSel"},
         {"MnuEdition", "MnuTraitements", "MnuOptions"},
         SousMenusVisionneuse,
         Visionneuse,
         "",
         true},
        {"Video",
         {"MnuEdition", "MnuTraitements", "MnuOptions", "MnuInfoSel", "MnuImprime"},
         {"MnuEdition", "MnuTraitements", "MnuOptions"},
         SousMenusVisionneuse,
         Visionneuse,
         "",
         true},
        {"Exec",
         {"MnuTraitements", "MnuOptions", "MnuInfoSel", "MnuImprime"},
         {"MnuEdition", "MnuTraitements", "MnuOptions"},
         SousMenusVisionneuse,
         Visionneuse,
         "",
         true},
    };
    for (const Cas& c : cas) {
        // Adds the tag to each failure message, including those raised inside Releve_.
        SCOPED_TRACE(c.tag);
        // A new bench for each kind, so that no form or shared state passes from one case to the
        // next.
        BancSeq b;
        Releve r = Releve_(c.tag, b);
        EXPECT_EQ(r.inactifs, c.inactifs);
        EXPECT_EQ(r.vides, c.vides);
        EXPECT_EQ(r.absents, c.absents);
        EXPECT_EQ(r.legendes, c.legendes);
        EXPECT_EQ(r.bulles, c.bulles);
        EXPECT_EQ(r.proteger, c.proteger);
        // The editor alone calls its help menu MnuPaide, which frees MnuAide for the contents
        // item.
        const bool editeur = c.tag == "Editeur";
        EXPECT_EQ(r.aide, editeur ? "MnuPaide" : "MnuAide");
        EXPECT_EQ(r.sommaire, editeur ? "MnuAide" : "MnuSommaire");
    }
}

TEST(PresetsMenus, LesTouchesQueLActivationAllume)
{
    // The keys that depend on the window. The five that activation leaves alone are not listed;
    // those of them that start enabled are added just before the comparison.
    const S tout = {"ButCloseAll", "ButSave", "ButPrint", "ButCut", "ButCopy", "ButPaste", "ButDel",
                    "ButConv",     "ButComp", "ButEnz",   "ButDot", "ButCurs", "ButInf"};
    // The same keys without the four that convert, compare, cut with enzymes or draw a dot plot,
    // in step with the windows whose MnuTraitements is empty.
    const S sansTraiter = {"ButCloseAll", "ButSave", "ButPrint", "ButCut", "ButCopy",
                           "ButPaste",    "ButDel",  "ButCurs",  "ButInf"};
    // ButPrint follows the menus: it is missing for GrafEnz, Video and Exec, whose presets disable
    // MnuImprime.
    const std::vector<std::pair<std::string, S>> cas = {
        {"Editeur", tout},
        {"Convert", sansTraiter},
        {"Compare", sansTraiter},
        {"Aligne", sansTraiter},
        {"ActionEnz", sansTraiter},
        {"GrafEnz",
         {"ButCloseAll", "ButSave", "ButCut", "ButCopy", "ButPaste", "ButDel", "ButCurs",
          "ButInf"}},
        {"DotPlot", {"ButCloseAll", "ButSave", "ButPrint"}},
        {"Photo", {"ButCloseAll", "ButSave", "ButPrint"}},
        {"Word", {"ButCloseAll", "ButSave", "ButPrint"}},
        {"Web", {"ButCloseAll", "ButSave", "ButPrint"}},
        {"Video", {"ButCloseAll", "ButSave"}},
        {"Exec", {"ButCloseAll", "ButSave"}},
    };
    for (const auto& [tag, attendu] : cas) {
        SCOPED_TRACE(tag);
        BancSeq b;
        // Keys left on by an earlier window, and the five activation leaves alone.
        for (const std::string& cle : ClesBarre())
            b.barre.Find(cle)->Enabled = cle != "ButDocs" && cle != "ButCod";
        // As nearly all the keys start enabled, activation has to switch off those the window does
        // not use; merely switching on its own would leave the others lit.
        ActiveBoutons(b.ctx, tag);
        S allumees;
        for (const std::string& cle : ClesBarre())
            if (b.Active(cle))
                allumees.insert(cle);
        S prevu = attendu;
        // These three start on and must stay on, while ButDocs and ButCod start off and must stay
        // off. Together they show that activation touches none of the five, in either direction.
        prevu.insert({"ButBanque", "ButThemes", "ButClas"});
        EXPECT_EQ(allumees, prevu);
    }
}

namespace {
// A save dialog that makes no choice and passes on the caption it receives. The text is stored in
// a string owned by the test, so it can still be read once the dialog has been unloaded.
class ChoixEssai : public forms::Form, public FenetreChoixSauve {
public:
    explicit ChoixEssai(forms::Environment& env, std::string& legende)
        : Form(env, "ChoixSauve"), legende_(legende)
    {
    }
    Choix QuoiChoisi() const override { return Aucun; }
    void SetLegendeFenetre(const std::string& l) override { legende_ = l; }

private:
    std::string& legende_;
};

// A conversion window with nothing but its menus. It is both the form that carries them and the
// document that answers them, which is why it passes itself twice; a click on MnuEnregistrer thus
// reaches the override below.
class ConvertNu : public forms::Form, public FenetreDocument {
public:
    ConvertNu(Contexte& c) : Form(c.env, "Convert", forms::FormKind::MdiChild), ctx(c)
    {
        Tag = "Convert";
        SetCaption("Conversion");
        ConstruitMenusCommuns(*this, *this, ctx, PresetMenus("Convert"));
    }
    void MnuEnregistrer_Click() override { Commandes::Enregistrer(ctx, *this, 0); }
    Contexte& ctx;
};
} // namespace

TEST(PresetsMenus, LEnregistrementDUneConversionNommeSaFenetre)
{
    BancSeq b;
    std::string legende;
    // The save command finds its dialog by name, so it must be registered before the click.
    b.fenetres.Enregistre("ChoixSauve",
                          [&] { return std::make_unique<ChoixEssai>(b.env, legende); });
    ConvertNu convert(b.ctx);
    // Unloading the form from the callback ends the modal display, which lets the save command
    // return to the click.
    b.ui.ExpectModal("ChoixSauve", [](forms::Form& f) { f.Unload(); });
    convert.FindMenu("MnuEnregistrer")->UserClick();
    // The text comes from the window's caption: "Conversion" is put in quotes after "La fenêtre".
    EXPECT_EQ(legende, "La fenêtre \"Conversion\"");
    EXPECT_EQ(b.partage.sFenetreCourante, "Convert");
}
