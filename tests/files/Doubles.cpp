#include "Doubles.h"

#include <gtest/gtest.h>

namespace {

bool* Drapeau(Partage& p, const std::string& nom)
{
    if (nom == "Editeur")
        return &p.EditeurOuvert;
    if (nom == "Convert")
        return &p.ConvertOuvert;
    if (nom == "Compare")
        return &p.CompareOuvert;
    if (nom == "Aligne")
        return &p.AligneOuvert;
    if (nom == "ActionEnz")
        return &p.ActionEnzOuvert;
    if (nom == "GrafEnz")
        return &p.GrafEnzOuvert;
    return nullptr;
}

} // namespace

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

TableSlots TableDe(Partage& p, const std::string& tag)
{
    if (tag == "Photo")
        return {p.FenPhoto, p.PhotoUtilise, p.NbPhoto};
    if (tag == "Word")
        return {p.FenWord, p.WordUtilise, p.NbWord};
    if (tag == "Web")
        return {p.FenWeb, p.WebUtilise, p.NbWeb};
    if (tag == "Video")
        return {p.FenVideo, p.VideoUtilise, p.NbVideo};
    if (tag == "Exec")
        return {p.FenExec, p.ExecUtilise, p.NbExec};
    return {p.FenDotPlot, p.DotPlotUtilise, p.NbDotPlot};
}

SlotTemoin::SlotTemoin(Banc& banc, const std::string& tag, int32_t slot, Journal& journal)
    : forms::Form(banc.env, tag, forms::FormKind::MdiChild), banc_(banc), slot_(slot),
      journal_(journal)
{
    Tag = tag;
}

void SlotTemoin::Form_Unload(int&)
{
    TableSlots t = TableDe(banc_.partage, Tag);
    t.utilise[size_t(slot_)] = 0;
    t.fenetres[size_t(slot_)] = nullptr;
    if (slot_ == t.dernier)
        --t.dernier;
    journal_.push_back("Unload " + Tag + " " + std::to_string(slot_));
}

ChoixSauveTemoin::ChoixSauveTemoin(forms::Environment& env) : forms::Form(env, "ChoixSauve")
{
    Tag = "ChoixSauve";
    for (int i = 1; i < 4; ++i)
        Quoi.Load(i);
}

SeqAidTemoin::SeqAidTemoin(forms::Environment& env) : forms::Form(env, "SeqAid")
{
    for (int i = 1; i < 4; ++i)
        typ.Load(i);
}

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

void ImportationTemoin::ImporterFichier(const std::string& dossier, const std::string& fichier)
{
    journal_.push_back(Name() + " " + std::to_string(ModeEdition) + " " +
                       platform::JoinPath(dossier, fichier));
}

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

DocumentTemoin& Doubles::Document(const std::string& nom, bool charge)
{
    banc.fenetres.Enregistre(nom, [this, nom] {
        return std::make_unique<DocumentTemoin>(banc.env, nom, Drapeau(banc.partage, nom), journal);
    });
    auto* fenetre = banc.fenetres.Objet<DocumentTemoin>(nom);
    if (charge)
        fenetre->Show();
    return *fenetre;
}

SlotTemoin& Doubles::Slot(const std::string& tag, int32_t slot, const std::string& legende)
{
    TableSlots t = TableDe(banc.partage, tag);
    auto& fenetre = static_cast<SlotTemoin&>(
        banc.fenetres.Adopte(std::make_unique<SlotTemoin>(banc, tag, slot, journal)));
    fenetre.SetCaption(legende);
    AgranditTableau(t.fenetres, slot);
    AgranditTableau(t.utilise, slot);
    t.fenetres[size_t(slot)] = &fenetre;
    t.utilise[size_t(slot)] = Vrai;
    t.dernier = std::max(t.dernier, slot);
    fenetre.Show();
    return fenetre;
}
