#include "enzymes/Provisoires.h"

namespace provisoire {

GrafEnz::GrafEnz(Contexte& ctx)
    : Resultat(ctx, "GrafEnz", "Carte de restriction", "La carte de restriction",
               {ctx.partage.SeqCarte, ctx.partage.NbSeqCarte, ctx.partage.GrafEnzOuvert})
{
    ListeSeq.Move(60, 405, 4000, 315);
    ListeEnz.Move(4200, 405, 4000, 315);
    Liste.Move(60, 800, 9000, 2000);
}

void GrafEnz::Form_Load()
{
    Partage& p = ctx_.partage;
    for (int32_t i = 0; i <= p.NbSeqCarte && size_t(i) < p.SeqCarte.size(); ++i)
        ListeSeq.AddItem(p.SeqCarte[size_t(i)].Titre);
    for (int32_t i = 0; i <= p.NbEnzCarte && size_t(i) < p.EnzCarte.size(); ++i)
        ListeEnz.AddItem(p.EnzCarte[size_t(i)].Titre);
    Resultat::Form_Load();
}

void GrafEnz::AjouteLignes()
{
    Resultat::AjouteLignes();
    AjouteTableau(ctx_.partage.EnzCarte, ctx_.partage.NbEnzCarte);
}

std::unique_ptr<forms::Form> ActionEnz(Contexte& ctx)
{
    Partage& p = ctx.partage;
    return std::make_unique<Resultat>(
        ctx, "ActionEnz", "Action enzymatique", "L'action enzymatique",
        Resultat::Tableau{p.SeqActionEnz, p.NbSeqActionEnz, p.ActionEnzOuvert});
}

} // namespace provisoire
