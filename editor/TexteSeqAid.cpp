/*
 * Picks a written form by comparing the sequence with its upper- and lower-cased copies; a text
 * without letters, an empty one included, therefore counts as having neither small letters nor
 * capitals.
 */
#include "editor/TexteSeqAid.h"

#include "companion/Conversions.h"
#include "core/SequenceRec.h"
#include "platform/Texte.h"

std::string TexteSeqAid(int16_t type, const std::string& sequence, bool codeTroisLettres)
{
    const bool aDesMinuscules = vb::UCase(sequence) != sequence;
    const bool aDesMajuscules = vb::LCase(sequence) != sequence;
    if (type == TypeProt && !aDesMinuscules) {
        // The buffer gets its full size before the call, three characters per residue: 4 residues
        // need 12.
        std::string trois(3 * sequence.size(), ' ');
        companion::OneToThree(sequence, trois, codeTroisLettres);
        return trois;
    }
    if ((type == TypeADN || type == TypeARN) && !aDesMajuscules)
        return vb::UCase(sequence);
    return sequence;
}
