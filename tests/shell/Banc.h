#pragma once
// A program folder in memory and the program started on it, as a user would start it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Contexte.h"
#include "platform/testing/TestServices.h"
#include "shell/Enregistrement.h"
#include "shell/Tessiva.h"
#include "tests/BancContexte.h"

namespace banc {

using namespace platform;
using platform::testing::Operation;

inline const std::string Programme = "/prog";

struct Banc : BancContexte {
    Banc() { PrepareProgramme(fs); }

    // The program folder as the build lays it out.
    static void PrepareProgramme(platform::testing::MemoryFileSystem& fs)
    {
        for (const char* liste : {"tree.dat", "treepers.dat", "them.dat", "them2006.dat",
                                  "thempers.dat", "Docs.dat", "Docspers.dat"})
            fs.AddFile(Programme + "/" + liste, std::string(2, '\0'));
        fs.AddFile(Programme + "/rsites.txt", "; enzymes\r\n6,EcoRI,G^AATTC\r\n");
        fs.AddFile(Programme + "/assoc.txt", ": commentaire\r\nPDF;xdg-open \"%1\"\r\n");
        fs.AddFile(Programme + "/tessiva.ima",
                   platform::testing::FakePictures::Header("png", 480, 300));
        fs.AddDirectory(Programme + "/sauve");
        fs.SetCurrentDirectory(Programme);
    }

    // Starts the program with these arguments; the main window, or nullptr when the start-up
    // ended the program before it.
    Tessiva* Demarre(const std::vector<std::string>& arguments = {})
    {
        EnregistreFenetres(ctx, AnalyseArguments(arguments, "/ici", Programme));
        fenetres.Charger("Tessiva");
        return Principale();
    }
    Tessiva* Principale() { return dynamic_cast<Tessiva*>(fenetres.Charge("Tessiva")); }

    // The user quits and says yes.
    bool Quitte()
    {
        ui.ExpectTitled(vbYes, "Quitter", "Quitter Tessiva ? ");
        return Principale()->Unload();
    }

    bool Termine() const { return services.application.Quits() > 0; }
    std::vector<std::string> Invites() const
    {
        std::vector<std::string> v;
        for (const auto& m : services.ui.Messages())
            v.push_back(m.Prompt);
        return v;
    }
    std::string Lit(const std::string& chemin)
    {
        auto r = fs.ReadFile(chemin);
        return r.ok() ? *r : "<" + r.error().Text + ">";
    }
};

} // namespace banc
