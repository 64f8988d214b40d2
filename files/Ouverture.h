#pragma once
// Opening and importing. Every file that comes in (the Open command, the desktop's request, a
// library, a theme, the binder) goes through OuvrirFichier, which knows it by its first 16
// characters, then by its extension, then by the user's associations, and otherwise offers to
// read it as one sequence. Readers only append lines; a caller that loads files takes the six
// snapshots first (PrendInstantanes) and calls AffNouveauxBlocs once after the batch.
#include <string>
#include <string_view>

#include "core/Contexte.h"
#include "files/Instantanes.h"

// The filter of the Open, Import and Link dialogs, "name|patterns" joined by "|"; the
// associated extensions come last, when there are any.
std::string FiltreFichiers(const Partage& p);

// TexteSequence: any text read as one sequence. A line whose first character is an ASCII
// letter is sequence text, whole; any other line but an empty one gives the comment its text
// after the first character, followed by one blank. The comment is as read (OEM).
struct TexteSequence {
    std::string Sequence;
    std::string Commentaire;
};
TexteSequence LitTexteSequence(std::string_view texte);

// Opens one file; the name is emptied when the file can't be read.
void OuvrirFichier(Contexte& ctx, const std::string& dossier, std::string& fichier);
// The Open command: the files picked, then the windows that grew.
void DialogueOuvrir(Contexte& ctx);
// Brings up each window whose lines grew since the snapshots, scrolled to its first new line,
// then the window a theme named.
void AffNouveauxBlocs(Contexte& ctx);
// The Import command: the file picked goes to the library that fits it.
void DialogueImporter(Contexte& ctx);
void ImporterSelonType(Contexte& ctx, const std::string& dossier, std::string& fichier);
// Reads a text the program does not know as one sequence, whose type the dialog SeqAid asks.
void ImporterTexteSequence(Contexte& ctx, const std::string& dossier, std::string& fichier);
// Lets the user pick a document and copies it into the bank folder: its name there, or "".
std::string LierFichier(Contexte& ctx);
