/*
 * Prepares the shared state at start-up and loads what the program needs from disk. InitDonnees
 * drives it: first values, database, personal lists, enzyme file, then associations, in that
 * order. A failure in one of its own steps goes through Incident, which shows the reason, asks the
 * application to quit and returns false, so that the remaining steps are skipped. The first values
 * must come before the rest, since they reset the arrays and indexes held in Partage.
 */
#include <string>

#include "core/Tessiva1.h"
#include "platform/Texte.h"

namespace {

using platform::Status;

const char* const Initialisation = "Initialisation";

// The start-up cannot go on: the reason, then the end of the program.
bool Incident(Contexte& ctx, const std::string& texte)
{
    ctx.services.ui.MsgBox(texte, platform::vbExclamation, Initialisation);
    ctx.services.application.Quit(1);
    // Always false, so that a caller can report and give up in one return statement.
    return false;
}

bool Incident(Contexte& ctx, const platform::Error& erreur, const std::string& phrase)
{
    return Incident(ctx, erreur.Text + "\n" + phrase);
}

// A file of the program folder, as spelled on disk.
std::string Chemin(platform::FileSystem& fs, const std::string& dossier, const std::string& nom)
{
    // If the folder has no such name, the requested spelling is used, and it is the later file
    // operation that reports the failure.
    return platform::JoinPath(dossier, fs.FindName(dossier, nom).value_or(nom));
}

// A personal list is written by the libraries: its read-only mark goes, its others stay.
Status RendInscriptible(platform::FileSystem& fs, const std::string& chemin)
{
    auto attributs = fs.GetAttributes(chemin);
    if (!attributs.ok())
        return attributs.error();
    // Attributes are written only when there is a mark to remove.
    if ((*attributs & platform::vbReadOnly) == 0)
        return Status::Ok();
    // Only the read-only bit is cleared: read-only plus archive, 1 + 32 = 33, becomes 32.
    return fs.SetAttributes(chemin, *attributs & ~platform::vbReadOnly);
}

// One personal list: its file in the data folder, the window that loads it, and the sentence shown
// under the error when its attributes cannot be read or changed.
struct Liste {
    const char* fichier;
    const char* fenetre;
    const char* phrase;
};

const Liste Listes[] = {
    {"treepers.dat", "Banque", "Incident avec une des listes de séquences ! (.DAT)"},
    {"thempers.dat", "Themes", "Incident avec une des listes de thèmes d'études ! (.DAT)"},
    {"Docspers.dat", "Documents", "Incident avec une des listes de documents ! (.DAT)"},
};

bool LitFichierAssociations(Contexte& ctx)
{
    const char* phrase = "Incident avec le fichier d'extensions ! (ASSOC.TXT)";
    Partage& p = ctx.partage;
    auto& fs = ctx.services.fs;
    // LitAssociations appends after the last index, so both are reset here; otherwise a second
    // reading would add to the first.
    p.Associations.assign(1, AssociationRec{});
    p.NbAssociations = -1;
    auto nom = fs.FindName(p.sPathData, "assoc.txt");
    // The associations are optional: without the file the table stays empty and the start-up goes
    // on.
    if (!nom)
        return true;
    auto texte = fs.ReadFile(platform::JoinPath(p.sPathData, *nom));
    if (!texte.ok())
        return Incident(ctx, texte.error(), phrase);
    std::string raison;
    if (!LitAssociations(*texte, p, raison))
        return Incident(ctx, raison + "\n" + phrase);
    return true;
}

} // namespace

// Associations are not reset here but in LitFichierAssociations, just before they are read.
void PremieresValeurs(Partage& p)
{
    p.OuvertureAuto = true;
    p.ImpressionEnCours = false;
    p.iNumFichImpr = 1;
    p.iQuoiImpr = 0;
    p.iEtendueImpr = 0;
    p.lDebutChoix = 1;
    p.lFinChoix = 1;
    p.iRegleCodons = 0;
    p.iVersFichier = 0;
    p.sEntetePerso.clear();
    // Reads CodeTroisLettres, which must already hold the user's choice or its default.
    RemplitTablesNoms(p);
    // Both tables are indexed by a flag plus 1: a Modifie of -1 takes element 0, blue, and 0 takes
    // element 1, the window text colour.
    p.CouleurModifie = {platform::vbBlue, platform::vbWindowText};
    p.CouleurSelection = {platform::vbWindowBackground, platform::vbButtonFace};
    // For the slot tables -1 is enough to read as empty, because TableSlots ignores flags beyond
    // the last index.
    for (int32_t* dernier :
         {&p.NbLignesCopiees, &p.NbSeqEditeur, &p.NbSeqCompare, &p.NbSeqConvert, &p.NbSeqAligne,
          &p.NbSeqActionEnz, &p.NbSeqCarte, &p.NbEnzCarte, &p.NbLignesImpr, &p.NbTravauxImpr,
          &p.NbExec, &p.NbPhoto, &p.NbVideo, &p.NbWord, &p.NbWeb, &p.NbDotPlot})
        *dernier = -1;
    // One blank element each, so that the arrays exist; the last index says they are empty.
    for (std::vector<SequenceRec>* lignes :
         {&p.SeqEditeur, &p.SeqCompare, &p.SeqConvert, &p.SeqAligne, &p.SeqActionEnz,
          &p.EnzActionEnz, &p.SeqCarte, &p.EnzCarte, &p.LignesImpr})
        lignes->assign(1, SequenceRec{});
    for (std::vector<int16_t>* blocs :
         {&p.BlocCompare, &p.BlocConvert, &p.BlocAligne, &p.BlocActionEnz})
        blocs->assign(1, 0);
    p.TravauxImpr.assign(1, TravailImprRec{});
}

// Must run again whenever CodeTroisLettres changes, since only the table for the current setting
// is kept.
void RemplitTablesNoms(Partage& p)
{
    p.BasesADN = {"A Adénine",  "T Thymine",      "G Guanine",
                  "C Cytosine", "N Indéterminée", "  Discontinuité"};
    p.BasesARN = {"A Adénine",  "U Uracile",      "G Guanine",
                  "C Cytosine", "N Indéterminée", "  Discontinuité"};
    // The two lists are sorted by their own codes, so an index has no meaning across them:
    // arginine is 1 here and 14 in the one-letter list. Unknown and gap are 20 and 21 in both.
    if (p.CodeTroisLettres)
        p.AcidesAmines = {
            "Ala Alanine ",    "Arg Arginine",      "Asn Asparagine",       "Asp Acide aspartique",
            "Cys Cystéine",    "Gln Glutamine",     "Glu Acide glutamique", "Gly Glycine",
            "His Histidine",   "Ile Isoleucine",    "Leu Leucine",          "Lys Lysine",
            "Met Methionine",  "Phe Phénylalanine", "Pro Proline",          "Ser Sérine",
            "Thr Thréonine",   "Trp Tryptophane",   "Tyr Tyrosine",         "Val Valine",
            "Xxx Indéterminé", "___ Discontinuité"};
    else
        p.AcidesAmines = {
            "  A Alanine ",      "  C Cystéine",     "  D Acide aspartique", "  E Acide glutamique",
            "  F Phénylalanine", "  G Glycine",      "  H Histidine",        "  I Isoleucine",
            "  K Lysine",        "  L Leucine",      "  M Methionine",       "  N Asparagine",
            "  P Proline",       "  Q Glutamine",    "  R Arginine",         "  S Sérine",
            "  T Thréonine",     "  V Valine",       "  W Tryptophane",      "  Y Tyrosine",
            "  X Indéterminé",   "  _ Discontinuité"};
}

// Each line is cut at its first semicolon, so a command may contain others. "txt;view %1" has it
// at position 4 and gives the extension "TXT" and the command "view %1". On failure the entries
// already read stay in the table and raison names the line.
bool LitAssociations(const std::string& texte, Partage& p, std::string& raison)
{
    vb::LineReader lecteur(texte);
    while (!lecteur.Eof()) {
        std::string ligne = lecteur.ReadLine();
        // Only lines starting with a colon are skipped. An empty line goes on to the semicolon
        // test and stops the reading.
        if (!ligne.empty() && ligne[0] == ':')
            continue;
        long long pointVirgule = vb::InStr(ligne, ";");
        // InStr counts from 1, so 0 can only mean that there is no semicolon.
        if (pointVirgule == 0) {
            raison =
                "La ligne " + std::to_string(lecteur.LinesRead()) + " ne contient pas de \";\".";
            return false;
        }
        // From -1 the first entry gets index 0 and reuses the blank element.
        ++p.NbAssociations;
        AgranditTableau(p.Associations, p.NbAssociations);
        // Taken after the growth, which may move the elements and would leave an earlier reference
        // dangling.
        AssociationRec& a = p.Associations[size_t(p.NbAssociations)];
        a.Extension = vb::UCase(vb::Left(ligne, pointVirgule - 1));
        a.Commande = vb::Mid(ligne, pointVirgule + 1);
    }
    return true;
}

bool InitDonnees(Contexte& ctx)
{
    Partage& p = ctx.partage;
    auto& fs = ctx.services.fs;
    PremieresValeurs(p);

    if (Status s = ctx.services.db.Open(Chemin(fs, p.sPathAppli, "tessiva.mdb")); !s)
        return Incident(ctx, s.error(), "Incident avec le fichier de données ! (.MDB)");

    for (const Liste& liste : Listes) {
        // The mark must go before the window is loaded. A failure here ends the start-up, unlike a
        // list its window cannot read.
        if (Status s = RendInscriptible(fs, Chemin(fs, p.sPathData, liste.fichier)); !s)
            return Incident(ctx, s.error(), liste.phrase);
        // Its own loading reports a list it cannot read; the start-up goes on.
        ctx.fenetres.Charger(liste.fenetre);
    }

    const std::string rsites = Chemin(fs, p.sPathData, "rsites.txt");
    if (!fs.FileExists(rsites)) {
        if (!fs.Exists(rsites))
            return Incident(ctx, "Le fichier d'enzymes (RSITES.TXT) est absent !");
        // A folder of that name is there: the file is not absent, it cannot be read.
        return Incident(ctx, platform::FileError(75),
                        "Incident avec un des fichiers d'enzymes ! (RSITES.TXT ou *.ZYM)");
    }
    ctx.fenetres.Charger("OptionsEnzyme");

    // The incident has already been shown, so only the result is passed on.
    if (!LitFichierAssociations(ctx))
        return false;

    AffToolTipsPartout(ctx, true);
    return true;
}
