/*
 * Turns the selected editor lines into result lines and then brings the result on screen.
 * Convertit first settles the destination and checks the room left, then handles each selected
 * line by its type: nucleic lines go through transcription and TraduitSeq, peptides through
 * InvTrad and TraiteCodons. Results pass through AjouteLigne, which keeps the list, its last index
 * and, for the conversion window, the block table in step. The shift helpers act on the lines
 * appended last, so they must directly follow them. LanceConversion wraps the run and uses the
 * growth of the last index to adjust the scroll bars.
 */
#include "conversion/MoteurConversion.h"

#include "companion/Conversions.h"
#include "companion/Traduction.h"
#include "core/FenetreDefilante.h"
#include "core/Tessiva1.h"
#include "platform/Texte.h"
#include "seqwin/FenetreSeq.h"

// The engine holds references to the context and to Partage, so a copy of it works on the same
// shared lines and options.
MoteurConversion::MoteurConversion(Contexte& ctx)
    : InvTrad(companion::InvTrad), ctx_(ctx), p_(ctx.partage)
{
}

// This and Dernier follow direct_, so they mean nothing for a run until Convertit has set it.
std::vector<SequenceRec>& MoteurConversion::Destination()
{
    return direct_ ? p_.SeqEditeur : p_.SeqConvert;
}

// The last index in use, not a count: AjouteLigne raises it and then writes there, so an empty
// list stands at -1.
int32_t& MoteurConversion::Dernier()
{
    return direct_ ? p_.NbSeqEditeur : p_.NbSeqConvert;
}

// Mirrors what Convertit appends and must change with it. Example: a DNA line sent to the
// conversion window with the non-transcribed strand, the messenger and a three-frame translation
// counts 1 + 1 + 0 + 1 + 3 = 6. For a peptide, six codon lines are counted as a fixed figure,
// since the real number is known only once InvTrad has run.
int64_t MoteurConversion::LignesPrevues() const
{
    int64_t total = 0;
    int64_t brins = p_.OptBrinNonTrans != 0, brinT = p_.OptBrinTrans != 0,
            messager = p_.OptMessager != 0;
    // Modes 0 and 1 add one peptide line; modes 2 and 3 add one line for each of the three reading
    // frames.
    int64_t traduction = p_.OptPeptide == 0 ? 0 : p_.ModeTrad >= 2 ? 3 : 1;
    int64_t entete = direct_ ? 0 : 1;
    for (int32_t j = 0; j <= p_.NbSeqEditeur; ++j) {
        const SequenceRec& l = p_.SeqEditeur[size_t(j)];
        if (l.Selection == Faux)
            continue;
        if (l.Type == TypeADN || l.Type == TypeARN)
            total += entete + brins + brinT + messager + traduction;
        else if (l.Type == TypeProt)
            total += entete + (p_.OptPeptide != 0) + (brins + brinT + messager > 0 ? 6 : 0);
    }
    return total;
}

// Appends one line to the current destination. The type is a reference that direct mode may
// overwrite, which is why callers assign it afresh in each call.
void MoteurConversion::AjouteLigne(const std::string& sequence, const std::string& nom,
                                   int16_t& type, const std::string& commentaire)
{
    SequenceRec l;
    l.Titre = nom;
    l.Sequence = sequence;
    if (direct_) {
        // Direct mode drops the header lines. This test comes before negative types are turned
        // into 0, so a result line of negative type is still appended.
        if (type == TypeTexte)
            return;
        if (type < 0)
            type = 0;
        l.Modifie = Vrai;
    } else {
        l.Modifie = type != TypeTexte ? Vrai : Faux;
        // Done while NbSeqConvert still names the previous line. With a last index of 4, the table
        // grows to 6 entries and entry 5 receives the header index of the line about to be added.
        p_.BlocConvert.resize(size_t(p_.NbSeqConvert + 2));
        p_.BlocConvert[size_t(p_.NbSeqConvert + 1)] = entete_;
    }
    l.Type = type;
    l.Commentaire = commentaire;
    auto& lignes = Destination();
    int32_t& dernier = Dernier();
    // This raises the shared index in Partage itself; the list is then sized to match, so the
    // index and the size always differ by one after an append.
    ++dernier;
    lignes.resize(size_t(dernier + 1));
    lignes[size_t(dernier)] = std::move(l);
}

void MoteurConversion::DecaleLigne(int32_t decalage)
{
    Destination()[size_t(Dernier())].Dec = decalage;
}

// Frames 2 and 3 have lost one and two leading characters in TraduitSeq; these shifts put them
// back under the right columns. The first frame is left alone.
void MoteurConversion::DecaleCadres()
{
    Destination()[size_t(Dernier())].Dec = 2;
    Destination()[size_t(Dernier() - 1)].Dec = 1;
}

// The library calls work in place and overwrite r. Callers must therefore append the RNA line
// before calling this, and must not use their string as RNA afterwards.
void MoteurConversion::TraduitSeq(std::string& r, const std::string& n)
{
    bool code3 = p_.CodeTroisLettres;
    int16_t type = TypeProt;
    switch (p_.ModeTrad) {
    case 0: {
        int32_t longueur = companion::Traduire(r, code3);
        AjouteLigne(vb::Left(r, longueur), "Pro-" + n, type, "Traduction de " + n);
        break;
    }
    case 1: {
        // A negative result means that no start codon was found; otherwise it is the position
        // where the peptide begins in r.
        int32_t pos = companion::TradFirst(r, code3);
        if (pos < 0) {
            // No start codon: a shift would push this line alone out of line with the others.
            AjouteLigne("", "Pro-" + n, type, "Traduction de " + n + ", pas d'ATG trouvé");
            DecaleLigne(0);
        } else {
            // Only the p blanks before the peptide go: a first residue "  M" keeps its own.
            std::string peptide = vb::RTrim(r.substr(size_t(pos)));
            // The frame follows from the position: 7 gives 7 % 3 + 1 = 2. The same position then
            // becomes the line's shift, so the peptide stays level with its codons although the
            // blanks before it were cut.
            AjouteLigne(peptide, "Pro-" + n, type,
                        "Traduction de " + n + ", premier ATG trouvé dans le cadre " +
                            std::to_string(pos % 3 + 1));
            DecaleLigne(pos);
        }
        break;
    }
    default: {
        const bool orf = p_.ModeTrad == 3;
        // Each frame starts again from this copy, since the search for the previous frame has
        // overwritten r.
        const std::string copie = r;
        const size_t longueur = copie.size();
        for (int k = 0; k < 3; ++k) {
            r = copie;
            if (orf)
                companion::RechOrf(r, k);
            else
                companion::RechTrad(r, code3, k);
            int16_t t = orf ? TypePosPhases : TypeTradPhases;
            std::string cadre = " dans le cadre " + std::to_string(k + 1);
            // The size test matters for very short sequences, where substr would throw if k lay
            // beyond the end; such a frame gets an empty line instead.
            std::string ligne = size_t(k) < r.size() ? r.substr(size_t(k), longueur) : "";
            AjouteLigne(ligne, "C" + std::to_string(k + 1) + "-" + n, t,
                        (orf ? "Positions des phases ouvertes de lecture de "
                             : "Traduction des phases ouvertes de lecture de ") +
                            n + cadre);
        }
        // Placed after the loop because it counts back from the last line appended.
        DecaleCadres();
        break;
    }
    }
}

// Completes the codon lines from premiere to the end according to the strand asked for. For the
// transcribed strand, InvTranscrire comes before Complement, the same order as for an RNA line in
// Convertit. The titles gain a prefix for each option set. When InvTrad gave no line, premiere is
// already past the last index and nothing happens.
void MoteurConversion::TraiteCodons(int32_t premiere)
{
    auto& lignes = Destination();
    for (int32_t i = premiere; i <= Dernier(); ++i) {
        SequenceRec& l = lignes[size_t(i)];
        if (p_.OptBrinNonTrans != 0 || p_.OptBrinTrans != 0)
            companion::InvTranscrire(l.Sequence);
        if (p_.OptBrinTrans != 0)
            companion::Complement(l.Sequence);
        if (p_.OptBrinNonTrans != 0)
            l.Titre = "Adn-" + l.Titre;
        if (p_.OptBrinTrans != 0)
            l.Titre = "BrT-" + l.Titre;
        if (p_.OptMessager != 0)
            l.Titre = "Arn-" + l.Titre;
    }
}

bool MoteurConversion::Convertit()
{
    // Must come first: the room check just below depends on the destination through both Dernier
    // and LignesPrevues.
    direct_ = p_.OptDirect != 0;
    // The sum is made in 64 bits and tested before the first append, so a refusal leaves no
    // partial block. The limit also matters for entete_, whose int16_t cannot hold an index above
    // 32767.
    if (int64_t(Dernier()) + LignesPrevues() > LimiteLignes) {
        ctx_.services.ui.MsgBox(MessageDepassement(), platform::vbExclamation, "Convertir");
        return false;
    }
    const bool code3 = p_.CodeTroisLettres;
    // Lines the run adds to the editor are not converted in turn.
    const int32_t borne = p_.NbSeqEditeur;
    for (int32_t j = 0; j <= borne; ++j) {
        if (p_.SeqEditeur[size_t(j)].Selection == Faux)
            continue;
        // A copy: in direct mode the editor's array grows under the reference.
        const SequenceRec source = p_.SeqEditeur[size_t(j)];
        const std::string& n = source.Titre;
        const std::string& c = source.Commentaire;
        // The index that the header will receive, taken before it is appended, so the header's own
        // entry in the block table points to itself.
        entete_ = int16_t(p_.NbSeqConvert + 1);
        int16_t type = TypeTexte;
        if (source.Type == TypeADN) {
            AjouteLigne("Conversion de " + n, "Traitement", type = TypeTexte,
                        "Conversion de " + n + " / " + c);
            if (p_.OptBrinNonTrans != 0)
                AjouteLigne(source.Sequence, n, type = TypeADN, "Brin non transcrit / " + c);
            if (p_.OptBrinTrans != 0) {
                std::string brin = source.Sequence;
                companion::Complement(brin);
                AjouteLigne(brin, "BrT-" + n, type = TypeBrinTranscrit, "Brin transcrit de " + n);
            }
            // Transcribed even when the messenger is not asked for, because the translation starts
            // from the RNA.
            std::string arn = source.Sequence;
            companion::Transcrire(arn);
            if (p_.OptMessager != 0)
                AjouteLigne(arn, "Arn-" + n, type = TypeARN, "ARN messager de " + n);
            if (p_.OptPeptide != 0)
                TraduitSeq(arn, n);
        } else if (source.Type == TypeARN) {
            AjouteLigne("Conversion de " + n, "Traitement", type = TypeTexte,
                        "Conversion de " + n + " / " + c);
            std::string adn = source.Sequence;
            companion::InvTranscrire(adn);
            if (p_.OptBrinNonTrans != 0)
                AjouteLigne(adn, "Adn-" + n, type = TypeADN, "Brin non transcrit de " + n);
            if (p_.OptBrinTrans != 0) {
                // The same string is complemented in place, which is possible only because the
                // non-transcribed strand has already been appended.
                companion::Complement(adn);
                AjouteLigne(adn, "BrT-" + n, type = TypeBrinTranscrit, "Brin transcrit de " + n);
            }
            std::string arn = source.Sequence;
            if (p_.OptMessager != 0)
                AjouteLigne(arn, n, type = TypeARN, "ARN messager / " + c);
            if (p_.OptPeptide != 0)
                TraduitSeq(arn, n);
        } else if (source.Type == TypeProt) {
            AjouteLigne("Codons possibles de " + n, "Traitement", type = TypeTexte,
                        "Recherche des codons possibles de " + n + " / " + c);
            if (p_.OptPeptide != 0)
                AjouteLigne(source.Sequence, n, type = TypeProt, "Séquence peptidique / " + c);
            if (p_.OptBrinNonTrans + p_.OptBrinTrans + p_.OptMessager >= 1) {
                // A work area for InvTrad of six characters for each one of the peptide, plus ten:
                // 20 characters give 130.
                std::string sortie(6 * source.Sequence.size() + 10, '.');
                InvTrad(source.Sequence, sortie, code3);
                // Taken before the lines are added, since Dernier moves with each append.
                const int32_t premiere = Dernier() + 1;
                size_t debut = 0;
                // Each '!' closes one line and '+' ends the whole output: "AUG!GCU!+" gives "AUG"
                // and "GCU". Text after the last '!' is not used.
                for (size_t k = 0; k < sortie.size() && sortie[k] != '+'; ++k)
                    if (sortie[k] == '!') {
                        AjouteLigne(sortie.substr(debut, k - debut), n, type = TypeCodonsPossibles,
                                    "Codons possibles de " + n);
                        debut = k + 1;
                    }
                TraiteCodons(premiere);
            }
        }
    }
    // Covers selected lines of other types too, which produced nothing. The selection count falls
    // by one for each line cleared, so both stay in agreement.
    for (SequenceRec& l : p_.SeqEditeur)
        if (l.Selection != Faux) {
            l.Selection = Faux;
            --p_.NbSelEditeur;
        }
    return true;
}

void LanceConversion(Contexte& ctx, MoteurConversion& moteur)
{
    Partage& p = ctx.partage;
    auto& ui = ctx.services.ui;
    forms::Form* editeur = ctx.fenetres.Charge("Editeur");
    if (editeur)
        editeur->Refresh();
    // The last indexes before the run; their difference from the new ones is the number of lines
    // added, for example 9 - 4 = 5.
    const int32_t e = p.NbSeqEditeur, f = p.NbSeqConvert;
    ui.SetBusy(true);
    // Resets the busy state on each way out, including the early returns and an exception thrown
    // during the run.
    struct Fleche {
        platform::Ui& ui;
        ~Fleche() { ui.SetBusy(false); }
    } fleche{ui};
    if (!moteur.Convertit())
        return;
    // Only a minimized window is restored; a maximized one keeps its state.
    auto normale = [](forms::Form* fenetre) {
        if (fenetre && fenetre->WindowState() == forms::vbMinimized)
            fenetre->SetWindowState(forms::vbNormal);
    };
    auto* defilEditeur = dynamic_cast<FenetreDefilante*>(editeur);
    if (p.OptDirect != 0) {
        normale(editeur);
        if (defilEditeur)
            AjusteAscVer(ctx, *defilEditeur, p.NbSeqEditeur, p.LignesEditeur, p.NbSeqEditeur - e);
        if (FenetreDocument* doc = ctx.fenetres.Document(editeur))
            doc->AffForm();
        return;
    }
    // The conversion window is shown only when it is not loaded yet, so a second run adds to the
    // one already open.
    forms::Form* convert = ctx.fenetres.Charge("Convert");
    if (!convert) {
        convert = ctx.fenetres.Montrer("Convert");
        if (convert)
            convert->SetWindowState(forms::vbNormal);
    }
    normale(convert);
    normale(editeur);
    auto* defilConvert = dynamic_cast<FenetreDefilante*>(convert);
    // Both windows are needed to place one against the other. Without them the layout and the
    // scroll bar are skipped, but the redraws below are still tried.
    if (defilEditeur && defilConvert) {
        SuperposeFenetres(ctx, *defilEditeur, *defilConvert);
        AjusteAscVer(ctx, *defilConvert, p.NbSeqConvert, p.LignesConvert, p.NbSeqConvert - f);
    }
    if (FenetreDocument* doc = ctx.fenetres.Document(editeur))
        doc->AffForm();
    if (editeur)
        editeur->Refresh();
    if (FenetreDocument* doc = ctx.fenetres.Document(convert))
        doc->AffForm();
}
