#pragma once
// The enzyme options dialog over the scripted doubles: a program folder /prog with a small
// rsites.txt, a bank folder /prog/banque and a working folder /sauve.
#include <fstream>
#include <sstream>
#include <string>

#include "tests/BancContexte.h"

#include "core/NewTheme.h"
#include "enzymes/OptionsEnzyme.h"
#include "platform/testing/SilentUi.h"

// Two groups; the second ^GATC enzyme takes a key with one trailing blank.
inline const char* const RsitesReduit = "; banque d'essai\r\n"
                                        "4,AluI,AG^CT\r\n"
                                        "4,MboI,^GATC\r\n"
                                        "4,Sau3AI,^GATC\r\n"
                                        "0,Zero,AAAA\r\n"
                                        "\r\n"
                                        "6,EcoRI,G^AATTC\r\n"
                                        "6,BamHI,G^GATCC\r\n";

inline std::string LitDonnee(const std::string& nom)
{
    std::ifstream f(std::string(TESSIVA_DATA) + "/" + nom, std::ios::binary);
    std::ostringstream o;
    o << f.rdbuf();
    return o.str();
}

struct BancEnzymes : BancContexte {
    BancEnzymes() { Prepare(); }
    explicit BancEnzymes(platform::testing::SilentUi& vue) : BancContexte(vue) { Prepare(); }

    void Prepare()
    {
        partage.sPathAppli = "/prog";
        partage.sPathBanque = "/prog/banque";
        partage.sPathSauve = "/sauve";
        fs.AddDirectory("/prog/banque");
        fs.AddDirectory("/sauve");
        fs.AddFile("/prog/rsites.txt", RsitesReduit);
        fenetres.Enregistre("OptionsEnzyme",
                            [this] { return std::make_unique<OptionsEnzyme>(ctx); });
        fenetres.Enregistre("NewTheme", [this] { return std::make_unique<NewTheme>(ctx); });
    }
    OptionsEnzyme& Options() { return *fenetres.Objet<OptionsEnzyme>("OptionsEnzyme"); }
    OptionsEnzyme& Charge()
    {
        fenetres.Charger("OptionsEnzyme");
        return Options();
    }
};

// The keys of the children of a node, in order.
inline std::vector<std::string> ClesEnfants(const forms::Node& n)
{
    std::vector<std::string> cles;
    for (const forms::Node* e : n.ChildNodes())
        cles.push_back(e->Key());
    return cles;
}

// Clicks the container keyed `cle` in the visible tree (lists its enzymes in Selection).
inline void Clique(OptionsEnzyme& o, const std::string& cle)
{
    o.Arbre.UserClickNode(o.Arbre.Item(cle));
}

// Selects the enzymes of Selection named `noms`, the last one clicked, then presses the button.
inline void Ajoute(OptionsEnzyme& o, std::initializer_list<const char*> noms)
{
    std::vector<forms::ListItem*> choisis;
    for (const char* nom : noms)
        for (int i = 1; i <= o.Selection.Count(); ++i)
            if (o.Selection.Item(i).Text() == nom)
                choisis.push_back(&o.Selection.Item(i));
    o.Selection.UserSelect(choisis);
    if (!choisis.empty())
        o.Selection.UserItemClick(*choisis.back());
    o.Add.UserClick();
}

inline std::vector<std::string> Textes(const forms::ListView& liste)
{
    std::vector<std::string> t;
    for (int i = 1; i <= liste.Count(); ++i)
        t.push_back(liste.Item(i).Text());
    return t;
}
