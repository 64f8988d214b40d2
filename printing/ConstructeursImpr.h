#pragma once
// The print-job builders: each appends print lines to LignesImpr and one job to TravauxImpr,
// from the dialog's kept choices (heading, file) and the range it passes. None starts the engine.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Partage.h"

void ImprSeqPointee(Partage& p, int32_t debut, int32_t fin, const SequenceRec& ligne,
                    int16_t genre);
bool ImprSeqSel(Partage& p, int32_t debut, int32_t fin, int16_t genre);
void ImprSeqToutes(Partage& p, int32_t debut, int32_t fin, int16_t genre);

// The grouped windows; distance: how far a block's reference line stands after its header
// (0: no reference). False when nothing was queued.
bool ImprTraitPointe(Partage& p, int32_t debut, int32_t fin, const std::vector<SequenceRec>& seq,
                     int32_t nbSeq, const std::vector<int16_t>& bloc, int16_t genre,
                     int16_t distance);
bool ImprTraitSel(Partage& p, int32_t debut, int32_t fin, const std::vector<SequenceRec>& seq,
                  int32_t nbSeq, const std::vector<int16_t>& bloc, const std::string& titre,
                  int16_t genre, int16_t distance);
void ImprTraitTous(Partage& p, int32_t debut, int32_t fin, const std::vector<SequenceRec>& seq,
                   int32_t nbSeq, const std::vector<int16_t>& bloc, const std::string& titre,
                   int16_t genre, int16_t distance);

void ImprEnzPointe(Partage& p, int32_t debut, int32_t fin, const std::vector<SequenceRec>& seq,
                   int32_t nbSeq, const std::vector<int16_t>& bloc);
bool ImprEnzSel(Partage& p, int32_t debut, int32_t fin, const std::vector<SequenceRec>& seq,
                int32_t nbSeq, const std::vector<int16_t>& bloc, const std::string& titre);
void ImprEnzTous(Partage& p, int32_t debut, int32_t fin, const std::vector<SequenceRec>& seq,
                 int32_t nbSeq, const std::vector<int16_t>& bloc, const std::string& titre);

// The information window's texts; titre is the Tag of the window holding them.
bool ImprInfos(Partage& p, const std::string& titre, const std::string& rapport);
void ImprInfosComment(Partage& p, const std::string& titre, const std::string& rapport,
                      const std::string& commentaire);
