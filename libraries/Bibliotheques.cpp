/*
 * Gives the window registry a named factory for the three libraries and for Adminis and User; the
 * factories hold ctx by reference, so it must outlive them.
 */
#include "libraries/Bibliotheques.h"

#include "libraries/Adminis.h"
#include "libraries/Banque.h"
#include "libraries/Documents.h"
#include "libraries/Themes.h"
#include "libraries/User.h"

void EnregistreBibliotheques(Contexte& ctx)
{
    Fenetres& f = ctx.fenetres;
    f.Enregistre("Banque", [&ctx] { return std::make_unique<Banque>(ctx); });
    f.Enregistre("Themes", [&ctx] { return std::make_unique<Themes>(ctx); });
    f.Enregistre("Documents", [&ctx] { return std::make_unique<Documents>(ctx); });
    f.Enregistre("Adminis", [&ctx] { return std::make_unique<Adminis>(ctx); });
    f.Enregistre("User", [&ctx] { return std::make_unique<User>(ctx); });
}
