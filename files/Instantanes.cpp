/*
 * Copies each kind's last line index into its snapshot, where one exists.
 */
#include "files/Instantanes.h"

#include "core/Genres.h"

void PrendInstantanes(Partage& p)
{
    for (const Genre& g : Genres())
        if (g.Lignes.NbSeqAvant)
            p.*g.Lignes.NbSeqAvant = p.*g.Lignes.NbSeq;
}
