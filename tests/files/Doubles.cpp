/*
 * Provides test windows that log what happens to them, and the Doubles helper that registers and
 * opens them. Loads, unloads, redraws and imports are appended to one shared journal, so a test
 * can check their order across windows. Windows that open once also keep their loaded flag in the
 * shared state up to date, while slot windows occupy an entry in a slot table and free it when
 * they unload.
 */
#include "Doubles.h"

#include <gtest/gtest.h>

// ouvert may be null, for a window that has no loaded flag; load and unload then only write to the
// journal.
DocumentTemoin::DocumentTemoin(forms::Environment& env, const std::string& nom, bool* ouvert,
                               Journal& journal)
    : forms::Form(env, nom, forms::FormKind::MdiChild), ouvert_(ouvert), journal_(journal)
{
    Tag = nom;
    SetCaption(nom);
}

void DocumentTemoin::Form_Load()
{
    if (ouvert_)
        *ouvert_ = true;
    journal_.push_back("Load " + Name());
}

void DocumentTemoin::Form_Unload(int&)
{
    if (ouvert_)
        *ouvert_ = false;
    journal_.push_back("Unload " + Name());
}

void DocumentTemoin::AffForm()
{
    journal_.push_back("AffForm " + Name());
}

SlotTemoin::SlotTemoin(Banc& banc, const std::string& tag, int32_t slot, Journal& journal)
    : forms::Form(banc.env, tag, forms::FormKind::MdiChild), banc_(banc), slot_(slot),
      journal_(journal)
{
    Tag = tag;
}

// The slot is released through the table of the window's kind, found by Tag. GenreDe is
// dereferenced unchecked, so Tag must name a known kind.
void SlotTemoin::Form_Unload(int&)
{
    TableSlots(banc_.partage, *GenreDe(Tag)).Libere(slot_);
    journal_.push_back("Unload " + Tag + " " + std::to_string(slot_));
}

void SlotTemoin::SetEtatModif(int16_t etat)
{
    banc_.etatsModif.push_back({this, etat});
}

ChoixSauveTemoin::ChoixSauveTemoin(forms::Environment& env) : forms::Form(env, "ChoixSauve")
{
    Tag = "ChoixSauve";
    // Index 0 of the control array already exists; only 1 to 3 have to be loaded.
    for (int i = 1; i < 4; ++i)
        Quoi.Load(i);
}

// Returns the first option that is set. The cast relies on the Choix values 0 to 3 following the
// order of the buttons.
FenetreChoixSauve::Choix ChoixSauveTemoin::QuoiChoisi() const
{
    for (int i = 0; i < 4; ++i)
        if (Quoi(i).Value())
            return Choix(i);
    return Aucun;
}

SeqAidTemoin::SeqAidTemoin(forms::Environment& env) : forms::Form(env, "SeqAid")
{
    for (int i = 1; i < 4; ++i)
        typ.Load(i);
}

// Gives the index of the first option set, 0 to 3, or -1 when none is.
int SeqAidTemoin::Coche() const
{
    for (int i = 0; i < 4; ++i)
        if (typ(i).Value())
            return i;
    return -1;
}

ImportationTemoin::ImportationTemoin(forms::Environment& env, const std::string& nom,
                                     Journal& journal)
    : forms::Form(env, nom), journal_(journal)
{
}

// Logs name, mode and joined path separated by spaces, so a test can compare one string per
// import.
void ImportationTemoin::ImporterFichier(const std::string& dossier, const std::string& fichier)
{
    journal_.push_back(Name() + " " + std::to_string(ModeEdition) + " " +
                       platform::JoinPath(dossier, fichier));
}

// The factories capture this and run later, so the Doubles object must stay in place while windows
// can still be created.
Doubles::Doubles(Banc& b) : banc(b)
{
    for (const char* nom : {"Banque", "Themes", "Documents", "OptionsEnzyme"})
        b.fenetres.Enregistre(nom, [this, nom] {
            return std::make_unique<ImportationTemoin>(banc.env, nom, journal);
        });
    b.fenetres.Enregistre("ChoixSauve",
                          [this] { return std::make_unique<ChoixSauveTemoin>(banc.env); });
    b.fenetres.Enregistre("SeqAid", [this] { return std::make_unique<SeqAidTemoin>(banc.env); });
}

// The loaded flag of a kind opened once, nullptr for another window.
bool* Doubles::Drapeau(const std::string& nom)
{
    const Genre* genre = GenreDe(nom);
    // Ouvert is a pointer to a member of Partage, applied here to the shared state of this Banc.
    // It is null for kinds that have no such flag.
    return genre && genre->Ouvert ? &(banc.partage.*genre->Ouvert) : nullptr;
}

DocumentTemoin& Doubles::Document(const std::string& nom, bool charge)
{
    banc.fenetres.Enregistre(nom, [this, nom] {
        return std::make_unique<DocumentTemoin>(banc.env, nom, Drapeau(nom), journal);
    });
    auto* fenetre = banc.fenetres.Objet<DocumentTemoin>(nom);
    // With charge false the window is returned without being shown, for tests that start from a
    // window not yet open.
    if (charge)
        fenetre->Show();
    return *fenetre;
}

SlotTemoin& Doubles::Slot(const std::string& tag, int32_t slot, const std::string& legende)
{
    // The registry takes ownership, and the reference stays usable while it keeps the window. The
    // slot is occupied before Show, so the table already knows the window when it appears.
    auto& fenetre = static_cast<SlotTemoin&>(
        banc.fenetres.Adopte(std::make_unique<SlotTemoin>(banc, tag, slot, journal)));
    fenetre.SetCaption(legende);
    TableSlots(banc.partage, *GenreDe(tag)).Occupe(slot, fenetre);
    fenetre.Show();
    return fenetre;
}
