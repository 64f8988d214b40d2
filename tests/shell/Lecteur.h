#pragma once
// The program started over the doubles, opening files from outside as a user may pick them:
// each one opens, or is refused with a French message, and nothing crashes or hangs. Shared by
// the test of the emboss-test fixtures and the whole-folder tool (scripts/verifie-emboss.sh).
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "Banc.h"
#include "editor/Dialogues.h"
#include "files/Ouverture.h"
#include "platform/testing/SilentUi.h"

namespace banc {

// Says yes to everything, and accepts the type the sequence-type dialog proposes.
struct Oui : platform::testing::SilentUi {
    void RunModal(forms::Form& form) override
    {
        if (auto* aide = dynamic_cast<SeqAid*>(&form))
            aide->Ok.UserClick();
        SilentUi::RunModal(form);
    }
};

// The titles of the program's own boxes that opening a file may show.
inline const std::set<std::string> Titres = {"Ouvrir", "Lecture de fichier", "Ouverture de fichier",
                                             "Ouvrir un fichier texte", "OMRA-VELT Tessiva"};

// Put before the context, which it is handed to.
struct AvecUiSilencieux {
    Oui silencieux;
};

struct Lecteur : AvecUiSilencieux, BancContexte {
    Lecteur() : BancContexte(silencieux)
    {
        Banc::PrepareProgramme(services.fs);
        EnregistreFenetres(ctx, AnalyseArguments({}, "/ici", Programme));
        fenetres.Charger("Tessiva");
    }

    int32_t Ouverts() const
    {
        const Partage& p = partage;
        return p.NbSeqEditeur + p.NbSeqConvert + p.NbSeqCompare + p.NbSeqAligne + p.NbSeqActionEnz +
               p.NbSeqCarte + p.NbPhoto + p.NbWord + p.NbWeb + p.NbVideo + p.NbExec +
               int32_t(services.process.Starts().size());
    }

    // "ouvert", "refusé : <the last message>", or what went wrong.
    std::string Ouvre(const std::string& chemin)
    {
        const size_t avant = silencieux.messages.size();
        const int32_t ouverts = Ouverts();
        Partage& p = partage;
        p.NbSeqEditeurAvant = p.NbSeqEditeur, p.NbSeqConvertAvant = p.NbSeqConvert;
        p.NbSeqCompareAvant = p.NbSeqCompare, p.NbSeqAligneAvant = p.NbSeqAligne;
        p.NbSeqActionEnzAvant = p.NbSeqActionEnz, p.NbSeqCarteAvant = p.NbSeqCarte;
        std::string fichier = platform::NameOf(chemin);
        OuvrirFichier(ctx, platform::FolderOf(chemin), fichier);
        AffNouveauxBlocs(ctx);
        for (size_t i = avant; i < silencieux.messages.size(); ++i)
            if (!Titres.count(silencieux.messages[i].Title) ||
                silencieux.messages[i].Prompt.empty())
                return "message étranger : " + silencieux.messages[i].Title + " / " +
                       silencieux.messages[i].Prompt;
        if (Ouverts() > ouverts)
            return "ouvert";
        if (silencieux.messages.size() > avant && silencieux.messages.back().Icon != vbQuestion)
            return "refusé : " + silencieux.messages.back().Prompt.substr(
                                     0, silencieux.messages.back().Prompt.find('\n'));
        return "ni ouvert ni refusé";
    }
};

inline std::string Octets(const std::filesystem::path& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    std::ostringstream texte;
    texte << f.rdbuf();
    return texte.str();
}

} // namespace banc
