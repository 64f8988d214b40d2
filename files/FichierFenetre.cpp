/*
 * Turns the body of a window into text and back by visiting the CorpsFenetre variant, whose active
 * alternative chooses the layout. The caller therefore sets the alternative before reading, with
 * MotFenetre giving the kind word from the header. Grouped bodies go to the shared block
 * functions; dot plots and documents are handled here.
 */
#include "files/FichierFenetre.h"

#include "files/EnregSequence.h"
#include "platform/Texte.h"

namespace {

struct Ecriture {
    FichierEcrit& fichier;

    void operator()(const corps::Lignes& c) const
    {
        EcritGroupe(fichier, c.lignes, c.dernier, c.blocs);
    }
    void operator()(const corps::ActionEnz& c) const
    {
        EcritPairesActionEnz(fichier, c.lignes, c.enzymes, c.dernier, c.blocs);
    }
    void operator()(const corps::Carte& c) const
    {
        EcritCarte(fichier, c.lignes, c.dernier, c.enzymes, c.dernierEnzymes);
    }
    void operator()(const corps::DotPlot& c) const
    {
        fichier.Ligne(MarqueDebutBloc);
        EcrireSequence(fichier, c.premiere);
        fichier.Ligne(MarqueDebutBloc);
        EcrireSequence(fichier, c.seconde);
    }
    void operator()(const corps::Document& c) const
    {
        fichier.Ligne("; " + c.chemin);
        // An absent value writes no line, but an empty string still writes "; ", so LitParametres
        // finds a line to read.
        if (c.parametres)
            fichier.Ligne("; " + *c.parametres);
    }
};

struct Lecture {
    FichierLu& fichier;
    LectureGroupee lecture;

    void operator()(corps::Lignes& c) const
    {
        LitGroupe(lecture, fichier, c.lignes, c.dernier, c.blocs);
    }
    void operator()(corps::ActionEnz& c) const
    {
        LitPairesActionEnz(lecture, fichier, c.lignes, c.enzymes, c.dernier, c.blocs);
    }
    void operator()(corps::Carte& c) const
    {
        LitCarte(lecture, fichier, c.lignes, c.dernier, c.enzymes, c.dernierEnzymes);
    }
    void operator()(corps::DotPlot& c) const
    {
        // The records go into a local array, so a refused file leaves both of the caller's
        // sequences untouched.
        std::vector<SequenceRec> paire;
        int32_t dernier = -1;
        // Stops after a third record at most: index 2 is enough to prove that there are too many.
        while (!fichier.Eof() && dernier < 2)
            LireSequence(fichier, paire, dernier, nullptr, lecture.DebutBlocLu,
                         lecture.CodeTroisLettres);
        auto sequence = [](const SequenceRec& l) {
            return l.Type >= TypeADN && l.Type <= TypeProt;
        };
        // The count is tested first, so paire[0] and paire[1] are reached only when both exist.
        if (dernier != 1 || !fichier.Eof() || !sequence(paire[0]) || paire[1].Type != paire[0].Type)
            throw ErreurFichier(
                "Un graphique de ressemblance compare deux séquences de même type : le fichier "
                "n'en contient pas exactement deux.");
        c.premiere = paire[0];
        c.seconde = paire[1];
    }
    void operator()(corps::Document& c) const { c.chemin = vb::Mid(fichier.LireLigne(), 3); }
};

} // namespace

void EcritEnteteFenetre(FichierEcrit& fichier, const std::string& mot)
{
    fichier.Ligne(std::string(EnteteFichierFenetre) + mot);
}

std::string MotFenetre(const std::string& entete)
{
    // The prefix fills 20 characters, so "Alignement" gives "Alig" and a shorter word such as
    // "Web" comes back whole.
    return vb::Mid(entete, 21, 4);
}

void EcritCorpsFenetre(FichierEcrit& fichier, const CorpsFenetre& corps)
{
    std::visit(Ecriture{fichier}, corps);
}

void LitCorpsFenetre(FichierLu& fichier, LectureGroupee lecture, CorpsFenetre& corps)
{
    std::visit(Lecture{fichier, lecture}, corps);
}

std::string LitParametres(FichierLu& fichier)
{
    return vb::Mid(fichier.LireLigne(), 3);
}
