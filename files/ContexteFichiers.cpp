/*
 * Gives file reading and writing one common frame: the caller supplies the parsing or the building
 * as a function, and an ErreurFichier from it ends as a message and false. Other exceptions pass
 * through to the caller.
 */
#include "files/ContexteFichiers.h"

#include "files/FichierTexte.h"

bool LitFichierEntier(ContexteFichiers& contexte, const std::string& dossier,
                      const std::string& nomFichier, const std::function<void(FichierLu&)>& corps)
{
    try {
        auto texte = contexte.fs.ReadFile(platform::JoinPath(dossier, nomFichier));
        // A failed read is thrown as the type the parser uses, so one handler shows both.
        if (!texte)
            throw ErreurFichier(texte.error().Text);
        FichierLu fichier(*texte);
        corps(fichier);
        return true;
    } catch (const ErreurFichier& erreur) {
        contexte.ui.MsgBox(erreur.what(), platform::vbExclamation, TitreLecture);
        return false;
    }
}

bool EcritFichierEntier(ContexteFichiers& contexte, const std::string& dossier,
                        std::string& nomFichier, const std::string& phraseEchec,
                        const std::function<void(FichierEcrit&)>& corps,
                        const std::function<void()>& ensuite)
{
    std::string erreur;
    try {
        // The text is built in memory first: if corps throws ErreurFichier, the file on disk has
        // not been touched.
        FichierEcrit fichier(contexte.partage.CodeTroisLettres);
        corps(fichier);
        platform::Status ecrit =
            fichier.Enregistre(contexte.fs, platform::JoinPath(dossier, nomFichier));
        if (ecrit) {
            if (ensuite)
                ensuite();
            return true;
        }
        erreur = ecrit.error().Text;
    } catch (const ErreurFichier& e) {
        erreur = e.what();
    }
    contexte.ui.MsgBox(erreur + "\n" + phraseEchec, platform::vbExclamation, TitreEcriture);
    // Both kinds of failure meet here, so the name is emptied either way.
    nomFichier.clear();
    return false;
}

void AffFormSiChargee(ContexteFichiers& contexte, const std::string& fenetre)
{
    // A null document means there is nothing to redraw.
    if (FenetreDocument* document = contexte.fenetres.Document(fenetre))
        document->AffForm();
}
