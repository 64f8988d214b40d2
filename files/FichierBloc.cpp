/*
 * Reads and writes treatment blocks, enzyme-action pairs and restriction maps as runs of records.
 * The block-file functions handle the name line, then share their record layout with the window
 * files. A block is identified by the index of its header line, so a line whose block index equals
 * its own index is a header. While reading, the block start passes from record to record through
 * the DebutBlocLu reference, which the block-file readers reset first.
 */
#include "files/FichierBloc.h"

#include "files/EnregSequence.h"

namespace {

// Only four plain characters are compared, so the accented letter after them plays no part. A
// shorter line is no match, and a "; " line fails at its second character.
bool EstMarque(const std::string& ligne)
{
    return ligne.compare(0, 4, ";* d") == 0;
}

// Each file starts afresh: a grouped file must bring its own first marker.
void NouveauFichier(LectureGroupee& lecture)
{
    // The field is a reference, so the reset reaches the caller's variable although lecture is
    // passed by value. In a map, -1 cannot equal the index of a record just read, so an unmarked
    // first record is noticed.
    lecture.DebutBlocLu = -1;
}

void EnteteBloc(FichierEcrit& fichier, const std::string& libelle)
{
    fichier.Ligne(EnteteFichierBloc + libelle);
    fichier.Ligne(MarqueDebutBloc);
}

// Lines of the block that holds line `pointee`, header first, in index order.
template <class EcritLigne>
void EcritBloc(FichierEcrit& fichier, int32_t pointee, int32_t dernier,
               const std::vector<int16_t>& blocs, const std::string& libelle, EcritLigne ecrit)
{
    if (pointee < 0 || pointee > dernier)
        throw ErreurFichier("Aucune ligne du bloc n'est pointée.");
    const int16_t k = Element(blocs, pointee);
    bool entete = false;
    for (int32_t i = 0; i <= dernier; ++i) {
        if (Element(blocs, i) != k)
            continue;
        if (i == k) {
            EnteteBloc(fichier, libelle);
            entete = true;
        }
        if (!entete)
            throw ErreurFichier("Le bloc de la ligne pointée n'a pas d'en-tête.");
        ecrit(i);
    }
    if (!entete)
        throw ErreurFichier("Le bloc de la ligne pointée n'a pas d'en-tête.");
}

} // namespace

void LitGroupe(LectureGroupee lecture, FichierLu& fichier, std::vector<SequenceRec>& lignes,
               int32_t& dernier, std::vector<int16_t>* blocs)
{
    while (!fichier.Eof())
        LireSequence(fichier, lignes, dernier, blocs, lecture.DebutBlocLu,
                     lecture.CodeTroisLettres);
}

void LitPairesActionEnz(LectureGroupee lecture, FichierLu& fichier,
                        std::vector<SequenceRec>& lignes, std::vector<SequenceRec>& enzymes,
                        int32_t& dernier, std::vector<int16_t>& blocs)
{
    while (!fichier.Eof()) {
        // One guard per pair: if either read fails, the line and the block start go back to their
        // state before this pair, while earlier pairs stay. Garde comes only after both reads, so
        // no line is left without its enzyme record.
        LectureAnnulable paire(lignes, dernier, &blocs, &lecture.DebutBlocLu);
        LireSequence(fichier, lignes, dernier, &blocs, lecture.DebutBlocLu,
                     lecture.CodeTroisLettres);
        // The enzyme record takes the same index: the second read raises it again. Blocks
        // begin at lines, never at enzyme records: a marker there is passed over.
        --dernier;
        int16_t marqueEnzyme = lecture.DebutBlocLu;
        LireSequence(fichier, enzymes, dernier, nullptr, marqueEnzyme, lecture.CodeTroisLettres);
        paire.Garde();
    }
}

void LitCarte(LectureGroupee lecture, FichierLu& fichier, std::vector<SequenceRec>& lignes,
              int32_t& dernier, std::vector<SequenceRec>& enzymes, int32_t& dernierEnzymes)
{
    // NumeroLigne gives the line read last, so the record starts one further. It is taken before
    // the read, which moves the position.
    const size_t premiereLigne = fichier.NumeroLigne() + 1;
    LireSequence(fichier, lignes, dernier, nullptr, lecture.DebutBlocLu, lecture.CodeTroisLettres);
    // A marker on the record just read sets DebutBlocLu to that record's index, so any other value
    // means that it carried none.
    if (lecture.DebutBlocLu != dernier) {
        --dernier;
        RetrecitTableau(lignes, dernier);
        throw ErreurFichier(premiereLigne,
                            "le premier enregistrement ne porte pas de début de bloc.");
    }
    // The sequences run up to the record that carries the second marker: the first enzyme.
    do {
        // The loop tests its condition at the end because the first record already satisfies it;
        // at least one more step is needed to look for the second marker.
        if (fichier.Eof())
            throw ErreurFichier("Les enzymes de la carte de restriction sont absentes.");
        // EcritCarte ends a map without enzymes on a bare marker. It has to be caught here, since
        // LireSequence would look for a record after it. The Eof test above keeps Suivante from
        // being null.
        if (EstMarque(*fichier.Suivante()) && fichier.DerniereLigne()) {
            fichier.LireLigne(); // a map without enzymes
            return;
        }
        // The first enzyme can only be recognised once read, so it lands among the sequences for a
        // moment. Starting from an empty array with three sequences, it gets index 3, DebutBlocLu
        // becomes 3 and the loop ends.
        LireSequence(fichier, lignes, dernier, nullptr, lecture.DebutBlocLu,
                     lecture.CodeTroisLettres);
    } while (dernier != lecture.DebutBlocLu);
    try {
        AjouteLigne(enzymes, dernierEnzymes);
    } catch (...) {
        // When the enzyme array is full, the record must still leave the sequences, or the map
        // would show an enzyme as its last sequence.
        --dernier;
        RetrecitTableau(lignes, dernier);
        throw;
    }
    // The copy comes before the index is lowered and the array shrunk, which discards the
    // original.
    enzymes[size_t(dernierEnzymes)] = lignes[size_t(dernier)];
    --dernier;
    RetrecitTableau(lignes, dernier);
    while (!fichier.Eof())
        LireSequence(fichier, enzymes, dernierEnzymes, nullptr, lecture.DebutBlocLu,
                     lecture.CodeTroisLettres);
}

void EcritGroupe(FichierEcrit& fichier, std::vector<SequenceRec>& lignes, int32_t dernier,
                 const std::vector<int16_t>* blocs)
{
    for (int32_t i = 0; i <= dernier; ++i) {
        // Without block indexes no marker is written, which lets EcritCarte place its own two
        // markers around this loop.
        if (blocs && Element(*blocs, i) == i)
            fichier.Ligne(MarqueDebutBloc);
        EcrireSequence(fichier, Element(lignes, i));
    }
}

void EcritPairesActionEnz(FichierEcrit& fichier, std::vector<SequenceRec>& lignes,
                          std::vector<SequenceRec>& enzymes, int32_t dernier,
                          const std::vector<int16_t>& blocs)
{
    for (int32_t i = 0; i <= dernier; ++i) {
        if (Element(blocs, i) == i)
            fichier.Ligne(MarqueDebutBloc);
        EcrireSequence(fichier, Element(lignes, i));
        EcrireSequence(fichier, Element(enzymes, i));
    }
}

void EcritCarte(FichierEcrit& fichier, std::vector<SequenceRec>& lignes, int32_t dernier,
                std::vector<SequenceRec>& enzymes, int32_t dernierEnzymes)
{
    fichier.Ligne(MarqueDebutBloc);
    EcritGroupe(fichier, lignes, dernier, nullptr);
    // Written even when dernierEnzymes is -1, because LitCarte treats a missing second marker as a
    // failure.
    fichier.Ligne(MarqueDebutBloc);
    EcritGroupe(fichier, enzymes, dernierEnzymes, nullptr);
}

void LitBlocTraitement(LectureGroupee lecture, FichierLu& fichier, std::vector<SequenceRec>& lignes,
                       int32_t& dernier, std::vector<int16_t>& blocs)
{
    NouveauFichier(lecture);
    fichier.LireLigne();
    LitGroupe(lecture, fichier, lignes, dernier, &blocs);
}

void LitBlocActionEnz(LectureGroupee lecture, FichierLu& fichier, std::vector<SequenceRec>& lignes,
                      std::vector<SequenceRec>& enzymes, int32_t& dernier,
                      std::vector<int16_t>& blocs)
{
    NouveauFichier(lecture);
    fichier.LireLigne();
    LitPairesActionEnz(lecture, fichier, lignes, enzymes, dernier, blocs);
}

void LitBlocCarte(LectureGroupee lecture, FichierLu& fichier, std::vector<SequenceRec>& lignes,
                  int32_t& dernier, std::vector<SequenceRec>& enzymes, int32_t& dernierEnzymes)
{
    NouveauFichier(lecture);
    fichier.LireLigne();
    LitCarte(lecture, fichier, lignes, dernier, enzymes, dernierEnzymes);
}

void EcritBlocTraitement(FichierEcrit& fichier, int32_t pointee, std::vector<SequenceRec>& lignes,
                         int32_t dernier, const std::vector<int16_t>& blocs,
                         const std::string& libelle)
{
    EcritBloc(fichier, pointee, dernier, blocs, libelle,
              [&](int32_t i) { EcrireSequence(fichier, Element(lignes, i)); });
}

void EcritBlocActionEnz(FichierEcrit& fichier, int32_t pointee, std::vector<SequenceRec>& lignes,
                        std::vector<SequenceRec>& enzymes, int32_t dernier,
                        const std::vector<int16_t>& blocs, const std::string& libelle)
{
    EcritBloc(fichier, pointee, dernier, blocs, libelle, [&](int32_t i) {
        EcrireSequence(fichier, Element(lignes, i));
        EcrireSequence(fichier, Element(enzymes, i));
    });
}

void EcritBlocCarte(FichierEcrit& fichier, std::vector<SequenceRec>& lignes, int32_t dernier,
                    std::vector<SequenceRec>& enzymes, int32_t dernierEnzymes,
                    const std::string& libelle)
{
    // EnteteBloc is not used here: EcritCarte already begins with the marker, and a second one
    // would precede the first sequence.
    fichier.Ligne(EnteteFichierBloc + libelle);
    EcritCarte(fichier, lignes, dernier, enzymes, dernierEnzymes);
}
