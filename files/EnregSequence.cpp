/*
 * Turns a sequence line into its text record and back: title, type, shift, comment lines, sequence
 * lines, then ";-". The writer and the reader rely on the same columns and line beginnings, so a
 * change to one must be made in the other. Peptides are converted on the way out and back on the
 * way in. LireSequence adds a line to the tables before filling it, under a LectureAnnulable that
 * takes it away again if the record proves bad.
 */
#include "files/EnregSequence.h"

#include <algorithm>
#include <cstdint>

#include "companion/Conversions.h"
#include "platform/Nombres.h"

namespace {

bool CommencePar(const std::string& texte, size_t position, const char* debut)
{
    // Near the end of the text compare takes fewer characters and simply finds no match; position
    // must not exceed the text's size.
    return texte.compare(position, std::char_traits<char>::length(debut), debut) == 0;
}

// Lines of 70 characters. A sequence that begins with ";" starts with an empty line, and no
// line may begin with ";-", which would end the record: the slice before such a line takes 69
// characters, and a sequence beginning with ";-" gives the line ";" alone (the reader joins
// the lines back without anything between them).
std::vector<std::string> LignesEnregistrement(const std::string& sequence)
{
    std::vector<std::string> lignes;
    // The reader takes lines beginning with ";" as comment until one does not. Without this empty
    // line it would take the start of such a sequence, or the closing ";-" of an empty one, for
    // comment.
    if (sequence.empty() || sequence[0] == ';')
        lignes.emplace_back();
    for (size_t p = 0; p < sequence.size();) {
        size_t n = std::min<size_t>(LongueurLigneSequence, sequence.size() - p);
        if (CommencePar(sequence, p, ";-"))
            n = 1;
        else if (p + n < sequence.size() && CommencePar(sequence, p + n, ";-"))
            --n;
        lignes.push_back(sequence.substr(p, n));
        p += n;
    }
    return lignes;
}

} // namespace

void EcrireCommentaire(FichierEcrit& fichier, const std::string& commentaire)
{
    std::string texte = SansControles(commentaire);
    std::string tranche;
    size_t p = 0;
    // The loop ends after writing an empty slice, so even an empty comment gives one "; " line.
    // Mid counts from 1, hence p + 1.
    do {
        tranche = vb::Mid(texte, static_cast<long long>(p) + 1, LongueurTrancheCommentaire);
        fichier.Ligne("; " + tranche);
        p += LongueurTrancheCommentaire;
    } while (!tranche.empty());
}

std::string SequenceSurDisque(const SequenceRec& ligne, bool peptide, bool codeTroisLettres)
{
    std::string copie = ligne.Sequence;
    if (peptide) {
        // The conversion works in a copy, so the line in memory keeps its form. The count returned
        // is clamped so that resize can only shorten the copy.
        int32_t n = companion::ThreeToOne(copie, codeTroisLettres);
        copie.resize(size_t(std::clamp<int32_t>(n, 0, int32_t(copie.size()))));
    }
    return copie;
}

std::string SequenceEnMemoire(const std::string& lue, bool codeTroisLettres)
{
    // Three characters are reserved for each letter before the conversion: 5 letters need 15.
    std::string tampon(3 * lue.size(), '.');
    companion::OneToThree(lue, tampon, codeTroisLettres);
    return tampon;
}

void EcrireSequence(FichierEcrit& fichier, SequenceRec& ligne)
{
    fichier.Ligne("; " + SansControles(ligne.Titre));
    // "; Type" and "; Dec " are both six characters long, so each number begins in column 7, where
    // the reader looks for it. Str's leading blank or minus sign takes that column.
    fichier.Ligne("; Type" + vb::Str(int64_t(ligne.Type)));
    fichier.Ligne("; Dec " + vb::Str(int64_t(ligne.Dec)));
    EcrireCommentaire(fichier, ligne.Commentaire);
    bool peptide = ligne.Type == TypeProt || ligne.Type == -TypeProt;
    std::string sequence = SequenceSurDisque(ligne, peptide, fichier.CodeTroisLettres());
    // A line break would cut a record line in two; one blank in its place keeps every later
    // position the same.
    for (char& c : sequence)
        if (c == '\r' || c == '\n')
            c = ' ';
    for (const std::string& l : LignesEnregistrement(sequence))
        fichier.Ligne(l);
    fichier.Ligne(";-");
    fichier.Ecrite(ligne);
}

void AjouteLigne(std::vector<SequenceRec>& lignes, int32_t& dernier)
{
    // dernier is the last index, not a count, hence the + 1 in the message. The test comes before
    // the increment, so a refusal changes nothing.
    if (dernier >= LimiteLignes)
        throw ErreurFichier("Dépassement de capacité : une fenêtre ne peut contenir plus de " +
                            vb::CStr(int64_t(LimiteLignes) + 1) + " lignes.");
    ++dernier;
    AgranditTableau(lignes, dernier);
    lignes[size_t(dernier)] = SequenceRec{};
}

namespace {

// No window makes a shift anywhere near this; beyond it the differences between two lines'
// shifts, and the padding the comparison search builds from them, would no longer be safe.
constexpr int64_t DecalageLuMax = 10000000;

void LitEnregistrement(FichierLu& fichier, SequenceRec& ligne, int32_t index, int16_t& debutBlocLu,
                       bool codeTroisLettres)
{
    std::string l = fichier.LireLigne();
    if (l.compare(0, 4, ";* d") == 0) {
        debutBlocLu = int16_t(index);
        l = fichier.LireLigne();
    }
    ligne.Titre = SansPrefixe(fichier, l);
    ligne.Type =
        int16_t(NombreLu(fichier, vb::Mid(fichier.LireLigne(), 7, 3), INT16_MIN, INT16_MAX));
    ligne.Dec = int32_t(
        NombreLu(fichier, vb::Mid(fichier.LireLigne(), 7, 10), -DecalageLuMax, DecalageLuMax));
    l = fichier.LireLigne();
    // The empty line the writer puts before some sequences ends this loop and then adds nothing to
    // the sequence.
    while (!l.empty() && l[0] == ';') {
        ligne.Commentaire += SansPrefixe(fichier, l);
        l = fichier.LireLigne();
    }
    while (l.compare(0, 2, ";-") != 0) {
        ligne.Sequence += l;
        l = fichier.LireLigne();
    }
    if (ligne.Type == TypeProt || ligne.Type == -TypeProt)
        ligne.Sequence = SequenceEnMemoire(ligne.Sequence, codeTroisLettres);
}

} // namespace

// Remembers the last index and the block start as they are now, so it must be made before a line
// is added.
LectureAnnulable::LectureAnnulable(std::vector<SequenceRec>& lignes, int32_t& dernier,
                                   std::vector<int16_t>* blocs, int16_t* debutBlocLu)
    : lignes_(lignes), dernier_(dernier), blocs_(blocs), debutBlocLu_(debutBlocLu), avant_(dernier),
      debutAvant_(debutBlocLu ? *debutBlocLu : 0)
{
}

// Unless Garde was called, puts back the index, the block start and the table sizes, also when an
// exception is passing.
LectureAnnulable::~LectureAnnulable()
{
    if (garde_)
        return;
    dernier_ = avant_;
    RetrecitTableau(lignes_, avant_);
    if (blocs_)
        RetrecitTableau(*blocs_, avant_);
    if (debutBlocLu_)
        *debutBlocLu_ = debutAvant_;
}

void LireSequence(FichierLu& fichier, std::vector<SequenceRec>& lignes, int32_t& dernier,
                  std::vector<int16_t>* blocs, int16_t& debutBlocLu, bool codeTroisLettres)
{
    // Taken before reading, so that the error below names the record's first line rather than its
    // last.
    const size_t premiereLigne = fichier.NumeroLigne() + 1;
    LectureAnnulable lecture(lignes, dernier, blocs, &debutBlocLu);
    AjouteLigne(lignes, dernier);
    if (blocs)
        AgranditTableau(*blocs, dernier);
    LitEnregistrement(fichier, lignes[size_t(dernier)], dernier, debutBlocLu, codeTroisLettres);
    if (blocs) {
        // Still negative when no block start has been met; checked only if the caller keeps block
        // starts.
        if (debutBlocLu < 0)
            throw ErreurFichier(premiereLigne,
                                "le premier enregistrement ne porte pas de début de bloc.");
        (*blocs)[size_t(dernier)] = debutBlocLu;
    }
    // Last of all, so that a throw from any step above undoes the added line.
    lecture.Garde();
}
