#include "comparison/FenetresComparaison.h"

#include "platform/Drawing.h"

FenetreComparaison::FenetreComparaison(Contexte& ctx, const std::string& tag, TagFenetre genre,
                                       const std::string& legende)
    : FenetreTraitement(ctx, tag, legende, tag, TableauDe(ctx.partage, genre), PresetMenus(tag))
{
}

void FenetreComparaison::CouleurLigne(int rang)
{
    Ligne(rang).SetForeColor(RangEstEntete(rang) ? platform::vbHighlight : platform::vbWindowText);
}

Compare::Compare(Contexte& ctx)
    : FenetreComparaison(ctx, "Compare", TagFenetre::Compare, "Comparaison simple")
{
}

std::string Compare::TexteLigne(int rang)
{
    return RangeeCompare(Lignes(), PremiereLigne + rang, Vue(), p.CodeTroisLettres);
}

std::optional<std::string> Compare::BulleLigne(int32_t i)
{
    return BulleCompare(Lignes(), i);
}

void Compare::PrepareChargement()
{
    FenetreComparaison::PrepareChargement();
    Decal(0).SetEnabled(true);
    Decal(0).SetForeColor(platform::vbBlack);
}

Aligne::Aligne(Contexte& ctx)
    : FenetreComparaison(ctx, "Aligne", TagFenetre::Aligne, "Comparaison avec alignement")
{
}

std::string Aligne::TexteLigne(int rang)
{
    return RangeeAligne(Lignes(), PremiereLigne + rang, Vue(), p.CodeTroisLettres);
}

std::optional<std::string> Aligne::BulleLigne(int32_t i)
{
    return BulleAligne(Lignes(), i);
}

void Aligne::PrepareChargement()
{
    FenetreComparaison::PrepareChargement();
    Decal(0).SetEnabled(false);
    Decal(0).SetForeColor(platform::vbGrayText);
}
