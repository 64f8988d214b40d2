#include "conversion/Convert.h"

#include <memory>

#include "core/Tessiva1.h"

Convert::Convert(Contexte& ctx)
    : FenetreTraitement(ctx, "Convert", "Conversion", "Convert",
                        TableauDe(ctx.partage, TagFenetre::Convert), PresetMenus("Convert"))
{
    // The shifts show in grey: only the spinners change them.
    Decal(0).SetForeColor(platform::vbGrayText);
    Decal(0).Locked = true;
}

bool Convert::TroisColonnes(const SequenceRec& l) const
{
    return l.Type == TypeProt || l.Type < TypeBrinTranscrit;
}

// Headers stand out in the highlight colour. The name box's tooltip follows the line the row
// shows now, which scrolling changes.
void Convert::CouleurLigne(int rang)
{
    Ligne(rang).SetForeColor(RangEstEntete(rang) ? platform::vbHighlight : platform::vbWindowText);
    if (p.BullesAide && NomLigne.Exists(rang))
        AffBulle(NomLigne(rang));
}

std::optional<std::string> Convert::BulleLigne(int32_t i)
{
    switch (LigneDe(i).Type) {
    case TypeTexte:
        return "Description du traitement";
    case TypeADN:
        return "Séquence nucléotidique d'ADN";
    case TypeARN:
        return "Séquence nucléotidique d'ARN";
    case TypeProt:
        return "Séquence peptidique";
    case TypeBrinTranscrit:
        return "Brin transcrit d'ADN";
    case TypeCodonsPossibles:
        return "Codons possibles";
    case TypeTradPhases:
        return "Traduction des segments traductibles";
    case TypePosPhases:
        return "Segments traductibles";
    default:
        return std::nullopt;
    }
}

std::string Convert::BulleNom(const SequenceRec& l) const
{
    return l.Type == TypeTexte ? "Commentaire" : "Nom et type de la séquence";
}

// Result lines reach the editor as text lines.
void Convert::PrepareCopieLigne(SequenceRec& copie) const
{
    if (copie.Type < 0)
        copie.Type = TypeTexte;
}

void EnregistreConvert(Contexte& ctx)
{
    ctx.fenetres.Enregistre("Convert", [&ctx] { return std::make_unique<Convert>(ctx); });
}
