#include "libraries/Adminis.h"

#include "platform/Texte.h"

namespace {

const char* IconeSelonType(int type)
{
    switch (type) {
    case 1:
        return "Ladn";
    case 2:
        return "Larn";
    case 3:
        return "Lprot";
    default:
        return "Lseq";
    }
}

} // namespace

Adminis::Adminis(Contexte& ctx) : Form(ctx.env, "Adminis"), ctx_(ctx)
{
    BorderStyle = forms::vbFixedDialog;
    MinButton = MaxButton = false;
    ShowInTaskbar = false;
    SetCaption("Liste des séquences dans la base");
    Label1.SetCaption("Choisissez la séquence à lier :");
    Ok.SetCaption("&OK");
    Ok.Default = true;
    Annuler.SetCaption("&Annuler");
    Annuler.Cancel = true;
    Seqs.SmallIcons = &Images;
    Seqs.SetView(forms::lvwList);
    Seqs.SetMultiSelect(false);
    Seqs.LabelEdit = forms::lvwManual;
    Ok.Click = [this] { Ok_Click(); };
    Annuler.Click = [this] { Annuler_Click(); };
}

void Adminis::Form_Load()
{
    Move(0, 0, 5400, 5400);
    Label1.Move(120, 120, 5000, 255);
    Seqs.Move(120, 480, 5000, 3960);
    Ok.Move(2520, 4560, 1095, 375);
    Annuler.Move(3960, 4560, 1095, 375);
    platform::ScreenInfo ecran = ctx_.services.ui.Screen();
    Move((ecran.Width - Width()) / 2, (ecran.Height - Height()) / 2, Width(), Height());
    const Partage& p = ctx_.partage;
    for (const char* cle : {"Ladn", "Larn", "Lprot", "Lseq"}) {
        auto image = ctx_.services.pictures.Load(platform::JoinPath(
            platform::JoinPath(p.sPathAppli, "images"), std::string("Liste_") + cle + ".png"));
        Images.Add(cle, image ? *image : platform::Picture{});
    }
    auto& db = ctx_.services.db;
    auto cles = db.Keys();
    if (!cles) {
        ctx_.services.ui.MsgBox(cles.error().Text, platform::vbExclamation, "Banque de Séquences");
        return;
    }
    int n = 0;
    for (const std::string& nom : *cles) {
        auto r = db.Seek(nom);
        const int type = r && r->has_value() ? (*r)->Type : 0;
        Seqs.Add(0, "k" + std::to_string(++n), nom, "", IconeSelonType(type));
    }
}

// The close box is a cancel.
void Adminis::Form_QueryUnload(int& cancel, int unloadMode)
{
    if (unloadMode != forms::vbFormControlMenu)
        return;
    cancel = 1;
    Annuler_Click();
}

void Adminis::Ok_Click()
{
    if (!Seqs.SelectedItem() || !Seqs.SelectedItem()->Selected()) {
        ctx_.services.ui.MsgBox("Aucune séquence n'est sélectionnée !", platform::vbExclamation,
                                "Banque de Séquences");
        return;
    }
    Hide();
}

void Adminis::Annuler_Click()
{
    for (int i = 1; i <= Seqs.Count(); ++i)
        Seqs.Item(i).SetSelected(false);
    Seqs.SetSelectedItem(nullptr);
    Hide();
}

std::optional<std::pair<std::string, std::string>> Adminis::Choix() const
{
    const forms::ListItem* item = Seqs.SelectedItem();
    if (!item || !item->Selected())
        return std::nullopt;
    return std::pair{item->Text(), item->SmallIcon()};
}
