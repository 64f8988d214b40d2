#pragma once
// The comparison and alignment windows over lines given as (header index, type, shift, text).
#include <string>
#include <vector>

#include "comparison/Comparaison.h"
#include "comparison/FenetresComparaison.h"
#include "tests/seqwin/BancSeq.h"

namespace banc {

struct L {
    int16_t bloc, type;
    int32_t dec;
    std::string seq;
};

// Widths that give a number of columns: 3230 twips of margins, 120 per column.
inline double LargeurPour(int colonnes)
{
    return 3230 + 120.0 * colonnes + 60;
}

struct BancFenetres : BancSeq {
    BancFenetres()
    {
        EnregistreComparaison(ctx);
        partage.BullesAide = true;
    }
    // The window over its lines, `colonnes` wide; every line marked modified or not.
    FenetreComparaison& Ouvre(const std::string& nom, const std::vector<L>& lignes,
                              int colonnes = 6, int16_t modifie = Faux)
    {
        const bool compare = nom == "Compare";
        auto& seq = compare ? partage.SeqCompare : partage.SeqAligne;
        auto& bloc = compare ? partage.BlocCompare : partage.BlocAligne;
        seq.clear();
        bloc.clear();
        for (const L& l : lignes) {
            SequenceRec r;
            r.Type = l.type;
            r.Dec = l.dec;
            r.Sequence = l.seq;
            r.Titre = "L" + std::to_string(seq.size());
            r.Modifie = modifie;
            seq.push_back(r);
            bloc.push_back(l.bloc);
        }
        (compare ? partage.NbSeqCompare : partage.NbSeqAligne) = int32_t(lignes.size()) - 1;
        auto* f = fenetres.Objet<FenetreComparaison>(nom);
        f->Move(0, 0, LargeurPour(colonnes), 4000);
        fenetres.Montrer(nom);
        return *f;
    }
};

} // namespace banc
