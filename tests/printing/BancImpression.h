#pragma once
// The program started over the doubles, with a print queue filled by the builders and the
// engine driven by the manual clock.
#include <string>
#include <vector>

#include "platform/Texte.h"
#include "printing/ConstructeursImpr.h"
#include "tests/printing/BancSauvegarde.h"

namespace banc {

// The file's lines, without their CR LF.
inline std::vector<std::string> LignesDe(const std::string& contenu)
{
    std::vector<std::string> v;
    size_t debut = 0;
    for (size_t i; (i = contenu.find("\r\n", debut)) != std::string::npos; debut = i + 2)
        v.push_back(contenu.substr(debut, i - debut));
    if (debut < contenu.size())
        v.push_back(contenu.substr(debut) + "<sans CR LF>");
    return v;
}

inline SequenceRec Seq(const std::string& titre, const std::string& sequence, int32_t dec = 0,
                       bool choisie = false, int16_t type = TypeADN)
{
    SequenceRec l;
    l.Titre = titre;
    l.Sequence = sequence;
    l.Dec = dec;
    l.Type = type;
    l.Selection = choisie ? Vrai : Faux;
    return l;
}

inline std::string Fichier(int n)
{
    std::string s = std::to_string(n);
    return Classeur + "/TesPrt" + (s.size() < 2 ? "0" + s : s) + ".txt";
}

struct BancImpression : BancSauvegarde {
    BancImpression()
    {
        services.clock.SetNow({2026, 12, 20, 10, 30, 0});
        partage.iVersFichier = 1;
    }

    // Ticks until the run ends or stops; the number of ticks.
    int Deroule(int limite = 100000)
    {
        int n = 0;
        while (partage.ImpressionEnCours && n < limite) {
            services.clock.Advance(1);
            ++n;
        }
        return n;
    }
    void Execute(int16_t reprise = 0)
    {
        fenetres.LanceImpression(reprise);
        Deroule();
    }
    void Fin() { ui.ExpectTitled(vbOK, "Imprimer", "Toutes les impressions ont été envoyées."); }
    std::vector<std::string> Page(int n, int fichier = 1)
    {
        std::vector<std::string> l = LignesDe(Lit(Fichier(fichier)));
        if (l.size() < size_t(n) * 65)
            return {};
        return {l.begin() + (n - 1) * 65, l.begin() + n * 65};
    }
};

} // namespace banc
