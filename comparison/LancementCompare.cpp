/*
 * Appends treatments built from the editor's ticked lines to the comparison and alignment arrays,
 * then shows them. A treatment is a block: its header holds its own index in the header array, and
 * the lines after it hold that same index. The counters are last indexes and grow together with
 * both arrays. Deborde has to be asked before anything is appended, and AfficheResultat comes last
 * because it clears the ticks that LignesCochees reads.
 */
#include "comparison/LancementCompare.h"

#include "core/FenetreDefilante.h"
#include "core/Tessiva1.h"
#include "files/OutilsCommandes.h"
#include "seqwin/FenetreSeq.h"

namespace {

// One more line at the end of a window's arrays, every field empty, under header `entete`.
SequenceRec& NouvelleLigne(std::vector<SequenceRec>& lignes, std::vector<int16_t>& blocs,
                           int32_t& dernier, int32_t entete)
{
    // Both arrays are resized to the counter, so entries left beyond it are dropped or reused; the
    // reset clears a reused one. The reference returned is good until the next call, whose resize
    // may move the elements. The index must fit in 16 bits.
    ++dernier;
    lignes.resize(size_t(dernier) + 1);
    blocs.resize(size_t(dernier) + 1);
    lignes[size_t(dernier)] = SequenceRec{};
    blocs[size_t(dernier)] = int16_t(entete);
    return lignes[size_t(dernier)];
}

SequenceRec& Entete(std::vector<SequenceRec>& lignes, std::vector<int16_t>& blocs, int32_t& dernier,
                    const std::string& description)
{
    SequenceRec& e = NouvelleLigne(lignes, blocs, dernier, dernier + 1);
    e.Sequence = description;
    e.Titre = "Traitement";
    e.Commentaire = description;
    return e;
}

// A peptide copy keeps whole residues of shift from its header's (0, the header being new):
// 7 gives 6, 2 gives 0.
int32_t DecalageCopie(const SequenceRec& l, int16_t ignorer)
{
    // The units digit alone decides, so 1 and 11 both drop the shift while 0 and 10 keep it.
    if (ignorer % 10 == 1)
        return 0;
    if (l.Type == TypeProt)
        return 3 * (l.Dec / 3);
    return l.Dec;
}

} // namespace

std::vector<int32_t> LignesCochees(const Partage& p)
{
    std::vector<int32_t> cochees;
    for (int32_t i = 0; i <= p.NbSeqEditeur && size_t(i) < p.SeqEditeur.size(); ++i)
        if (p.SeqEditeur[size_t(i)].Selection != Faux)
            cochees.push_back(i);
    return cochees;
}

std::string TexteGenre(int16_t type)
{
    switch (type) {
    case TypeADN:
        return "séquences d'ADN";
    case TypeARN:
        return "séquences d'ARN";
    case TypeProt:
        return "séquences peptidiques";
    // An unknown type gives an empty text, so a header built from it ends after "de ".
    default:
        return "";
    }
}

bool Deborde(int32_t dernier, int64_t ajoutees)
{
    // The sum is the last index after the addition, taken in 64 bits so that it cannot wrap; a sum
    // equal to the limit still fits.
    return int64_t(dernier) + ajoutees > LimiteLignes;
}

void SignaleDepassement(Contexte& ctx)
{
    ctx.services.ui.MsgBox(MessageDepassement(), platform::vbExclamation, TitreComparer);
}

void AjouteComparaison(Partage& p)
{
    // Kept as an index because each appended line may move the array; the header is fetched again
    // through it after the loop.
    const int32_t h = p.NbSeqCompare + 1;
    // The header is named once the last line's kind is known.
    Entete(p.SeqCompare, p.BlocCompare, p.NbSeqCompare, "");
    int16_t type = 0;
    for (int32_t i : LignesCochees(p)) {
        const SequenceRec& l = p.SeqEditeur[size_t(i)];
        SequenceRec& copie = NouvelleLigne(p.SeqCompare, p.BlocCompare, p.NbSeqCompare, h);
        // l lives in the editor's array, which NouvelleLigne does not resize here, so it stays
        // valid. The copy starts unticked and marked as modified, whatever the editor's line says.
        copie = l;
        copie.Selection = Faux;
        copie.Modifie = Vrai;
        copie.Dec = DecalageCopie(l, p.IgnorerDecalage);
        type = l.Type;
    }
    SequenceRec& e = p.SeqCompare[size_t(h)];
    e.Sequence = "Comparaison simple de " + TexteGenre(type);
    e.Commentaire = e.Sequence;
}

void AjouteAlignement(Partage& p, const std::vector<std::string>& alignees, int16_t type)
{
    const int32_t h = p.NbSeqAligne + 1;
    Entete(p.SeqAligne, p.BlocAligne, p.NbSeqAligne, "Alignement multiple de " + TexteGenre(type));
    SequenceRec& identites = NouvelleLigne(p.SeqAligne, p.BlocAligne, p.NbSeqAligne, h);
    identites.Sequence = alignees.empty() ? "" : alignees[0];
    identites.Titre = "Identités";
    identites.Type = type == TypeProt ? TypeIdentitesProt : TypeIdentitesNuc;
    identites.Modifie = Vrai;
    identites.Commentaire = "Identités pour le groupe de séquences de ce traitement";
    // Index 0 holds the identities, so the first ticked line takes alignees[1]. If there are fewer
    // texts than ticked lines, the remaining lines are left out.
    size_t o = 1;
    for (int32_t i : LignesCochees(p)) {
        if (o >= alignees.size())
            break;
        const SequenceRec& l = p.SeqEditeur[size_t(i)];
        SequenceRec& alignee = NouvelleLigne(p.SeqAligne, p.BlocAligne, p.NbSeqAligne, h);
        alignee.Sequence = alignees[o++];
        alignee.Titre = l.Titre;
        alignee.Type = type;
        alignee.Modifie = Vrai;
        alignee.Commentaire = l.Commentaire;
    }
}

void AfficheResultat(Contexte& ctx, const std::string& nom, int32_t dernier, int32_t& lignes,
                     int32_t ajoutees)
{
    Partage& p = ctx.partage;
    Sablier sablier(ctx);
    // LignesCochees returns a list of its own, so clearing the ticks does not disturb the loop;
    // the count goes down with each one to stay in step.
    for (int32_t i : LignesCochees(p)) {
        p.SeqEditeur[size_t(i)].Selection = Faux;
        --p.NbSelEditeur;
    }
    forms::Form* fenetre = ctx.fenetres.Charge(nom);
    // A window that is not loaded yet is opened in its normal state; one already loaded is changed
    // only if it was minimized.
    if (!fenetre) {
        fenetre = ctx.fenetres.Montrer(nom);
        if (fenetre)
            fenetre->SetWindowState(forms::vbNormal);
    } else if (fenetre->WindowState() == forms::vbMinimized) {
        fenetre->SetWindowState(forms::vbNormal);
    }
    forms::Form* editeur = ctx.fenetres.Charge("Editeur");
    if (editeur && editeur->WindowState() == forms::vbMinimized)
        editeur->SetWindowState(forms::vbNormal);
    auto* haut = dynamic_cast<FenetreDefilante*>(editeur);
    auto* bas = dynamic_cast<FenetreDefilante*>(fenetre);
    // dynamic_cast gives null for a null window, so a missing editor skips the stacking but not
    // the scrolling of the result.
    if (haut && bas)
        SuperposeFenetres(ctx, *haut, *bas);
    if (bas)
        AjusteAscVer(ctx, *bas, dernier, lignes, ajoutees);
    if (FenetreDocument* doc = ctx.fenetres.Document(editeur))
        doc->AffForm();
    if (editeur)
        editeur->Refresh();
    if (FenetreDocument* doc = ctx.fenetres.Document(fenetre))
        doc->AffForm();
}
