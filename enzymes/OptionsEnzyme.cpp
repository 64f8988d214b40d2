// The dialog itself: its controls, the lists, the threshold, the buttons and the tooltips.
#include "enzymes/OptionsEnzyme.h"

#include <unordered_set>

#include "core/Tessiva1.h"
#include "enzymes/Seuil.h"
#include "platform/Nombres.h"
#include "platform/Texte.h"
#include "platform/forms/Keys.h"

namespace {

// Least width of the threshold text. Five characters stay under the 6 given to the key filter, so
// a digit can still be typed beside the padding.
constexpr int LongueurSeuil = 5;

} // namespace

// The menu references are bound in the order the header declares them, whatever the order written
// here. Each parent must stay declared before its entries, because an entry is made by calling Add
// on the parent reference.
OptionsEnzyme::OptionsEnzyme(Contexte& ctx)
    : Form(ctx.env, "OptionsEnzyme"), menuArbre(AddMenu("menuArbre", "menuArbre")),
      menuSave(menuArbre.Add("menuSave", "Ajouter un lot personnel")),
      menuRen(menuArbre.Add("menuRen", "Renommer le lot")),
      menuExport(menuArbre.Add("menuExport", "Exporter le lot")),
      menuSelection(AddMenu("menuSelection", "menuSelection")),
      menuAdd(menuSelection.Add("menuAdd", "Ajouter à la sélection")),
      menuListe(AddMenu("menuListe", "menuListe")),
      menuRemove(menuListe.Add("menuRemove", "Effacer")),
      menuRemAll(menuListe.Add("menuRemAll", "Effacer la liste")), ctx_(ctx)
{
    BorderStyle = forms::vbFixedDialog;
    MinButton = MaxButton = false;
    ShowInTaskbar = false;
    SetCaption("Options de l'action enzymatique");
    // These three serve as pop-up menus: hidden, they make no menu bar, and the mouse handlers
    // open them with PopupMenu.
    for (forms::Menu* m : {&menuArbre, &menuSelection, &menuListe})
        m->SetVisible(false);
    // The layout comes before the handlers are attached, so ticking Action(0) in it cannot run
    // Action_Click on a half-built dialog.
    Dispose();

    Action.Wire([this](forms::CheckBox& c, int i) { c.Click = [this, i] { Action_Click(i); }; });
    SeuilScore.GotFocus = [this] { SeuilScore_GotFocus(); };
    SeuilScore.KeyPress = [this](int& k) { SeuilScore_KeyPress(k); };
    SeuilScore.LostFocus = [this] { SeuilScore_LostFocus(); };
    Demarrer.Click = [this] { Demarrer_Click(); };
    Annuler.Click = [this] { Annuler_Click(); };
    Arbre.NodeClick = [this](forms::Node& n) { Arbre_NodeClick(n); };
    Arbre.BeforeLabelEdit = [this](int& cancel) { Arbre_BeforeLabelEdit(cancel); };
    Arbre.AfterLabelEdit = [this](int& cancel, std::string& s) { Arbre_AfterLabelEdit(cancel, s); };
    Arbre.MouseUp = [this](int b, int s, double x, double y) { Arbre_MouseUp(b, s, x, y); };
    Selection.ItemClick = [this](forms::ListItem& i) { Selection_ItemClick(i); };
    Selection.DblClick = [this] { Selection_DblClick(); };
    Selection.GotFocus = [this] { Selection_GotFocus(); };
    Selection.MouseUp = [this](int b, int s, double x, double y) { Selection_MouseUp(b, s, x, y); };
    ListeSites.MouseUp = [this](int b, int s, double x, double y) {
        ListeSites_MouseUp(b, s, x, y);
    };
    // A tick changed by the keyboard counts as one changed by the mouse.
    ListeSites.ItemCheck = [this](forms::ListItem&) { MajBoutonsEnz(); };
    Add.Click = [this] { Add_Click(); };
    Remove.Click = [this] { Remove_Click(); };
    RemAll.Click = [this] { RemAll_Click(); };
    menuSave.Click = [this] { menuSave_Click(); };
    menuRen.Click = [this] { menuRen_Click(); };
    menuExport.Click = [this] { menuExport_Click(); };
    // The menu entries run the buttons' own procedures, so both ways leave the marks and the
    // enabled states alike.
    menuAdd.Click = [this] { Add_Click(); };
    menuRemove.Click = [this] { Remove_Click(); };
    menuRemAll.Click = [this] { RemAll_Click(); };
}

// The design: representations, threshold and buttons along the top; the bank (tree and
// enzymes) on the left below them, the treatment list on the right.
void OptionsEnzyme::Dispose()
{
    Move(0, 0, 9180, 6960);
    ChoixAction.SetCaption(" Représentation : ");
    ChoixAction.Move(120, 60, 3300, 675);
    // Element 1 must be loaded before the lines below address it.
    Action.Load(1);
    Action(0).SetCaption("Graphique");
    Action(1).SetCaption("Tableau");
    for (int i : {0, 1}) {
        Action(i).SetContainer(&ChoixAction);
        // The boxes start at 180 and 1740; the second ends at 3180, inside the 3300 of the frame.
        Action(i).Move(180 + i * 1560, 300, 1440, 255);
        Action(i).SetVisible(true);
        Action(i).TabIndex = i;
    }
    // With one representation ticked from the start, OK waits only for a ticked enzyme.
    Action(0).SetValue(1);
    CadreSeuil.SetCaption(" % d'identités : ");
    CadreSeuil.Move(3540, 60, 1800, 675);
    SeuilScore.SetContainer(&CadreSeuil);
    SeuilScore.Move(180, 270, 1440, 285);
    SeuilScore.Alignment = 1;
    SeuilScore.TabIndex = 2;
    Demarrer.SetCaption("&OK");
    Demarrer.Move(7740, 120, 1215, 375);
    Demarrer.TabIndex = 3;
    Annuler.SetCaption("&Annuler");
    Annuler.Cancel = true;
    Annuler.Move(7740, 570, 1215, 375);
    Annuler.TabIndex = 4;

    CadreBanque.SetCaption(" Banque d'enzymes ");
    CadreBanque.Move(120, 855, 5880, 5580);
    Arbre.SetContainer(&CadreBanque);
    Arbre.Move(120, 270, 2880, 5160);
    Arbre.Images = &ImageList1;
    // AffLotEnz moves the focus to Selection; the container must still show as chosen in the tree.
    Arbre.HideSelection = false;
    Arbre.TabIndex = 5;
    Selection.SetContainer(&CadreBanque);
    Selection.Move(3090, 270, 2670, 4680);
    Selection.SetView(forms::lvwList);
    Selection.SetMultiSelect(true);
    Selection.SmallIcons = &ImageList1;
    Selection.HideSelection = false;
    // Names are not edited in place here, since the marks compare this list with ListeSites by
    // name.
    Selection.LabelEdit = forms::lvwManual;
    Selection.TabIndex = 6;
    Add.SetContainer(&CadreBanque);
    Add.SetCaption(" >> Ajouter >>");
    Add.Move(3090, 5040, 2670, 375);
    Add.TabIndex = 7;

    Label1.SetCaption("Sélection :");
    Label1.Move(6120, 900, 2835, 255);
    ListeSites.Move(6120, 1170, 2835, 4320);
    ListeSites.SetView(forms::lvwList);
    ListeSites.SetCheckboxes(true);
    ListeSites.HideSelection = false;
    ListeSites.LabelEdit = forms::lvwManual;
    ListeSites.TabIndex = 8;
    Remove.SetCaption("<<  Retirer <<");
    Remove.Move(6120, 5595, 2835, 375);
    Remove.TabIndex = 9;
    RemAll.SetCaption("  Effacer la &liste");
    RemAll.Move(6120, 6045, 2835, 375);
    RemAll.TabIndex = 10;
    // Never shown: this tree is the store from which AffLotEnz takes a container's enzymes.
    ArbreGlobal.SetVisible(false);
    ArbreGlobal.Images = &ImageList1;
}

// --- listing a container and the marks ---

void OptionsEnzyme::AffLotEnz()
{
    // Selection is rebuilt from nothing and its marks are worked out again from ListeSites. That
    // is why the removal procedures call this after changing the list: the marks of removed
    // enzymes go away.
    Selection.Clear();
    forms::Node* choisi = Arbre.SelectedItem();
    if (!choisi)
        return;
    const std::string& cle = choisi->Key();
    // The three roots hold containers, not enzymes: the list stays empty and the focus stays where
    // it was.
    if (cle == "sel" || cle == "oem" || cle == "user")
        return;
    // A container has the same key in both trees, so the node chosen in Arbre finds its full copy
    // here. Children that have children of their own are containers and are passed over.
    if (forms::Node* g = ArbreGlobal.Find(cle))
        for (forms::Node* enfant : g->ChildNodes())
            if (enfant->Children() == 0)
                Selection.Add(0, enfant->Key(), enfant->Text(), "", enfant->Image());
    // Marks go by name: an enzyme of another container with the same name counts as chosen.
    std::unordered_set<std::string> choisies;
    for (int i = 1; i <= ListeSites.Count(); ++i)
        choisies.insert(ListeSites.Item(i).Text());
    for (int i = 1; i <= Selection.Count(); ++i) {
        forms::ListItem& item = Selection.Item(i);
        if (choisies.count(item.Text()))
            item.SetGhosted(true);
    }
    // When this brings the focus to Selection, Selection_GotFocus sets the Add button from the
    // first item.
    Selection.SetFocus();
}

void OptionsEnzyme::Arbre_NodeClick(forms::Node& node)
{
    // A click opens a closed node but never closes an open one.
    if (!node.Expanded())
        node.SetExpanded(true);
    AffLotEnz();
}

void OptionsEnzyme::AjouteSelectionEnz()
{
    // Each selected item is judged alone, so one refusal does not stop the rest: of three selected
    // with the second already ghosted, the first and third are added and one beep is heard.
    for (int i = 1; i <= Selection.Count(); ++i) {
        forms::ListItem& item = Selection.Item(i);
        if (!item.Selected())
            continue;
        if (item.Ghosted()) {
            ctx_.services.ui.Beep();
            continue;
        }
        try {
            // The mark comes after the addition: if Add throws, the item stays unmarked and is not
            // taken for a chosen one.
            ListeSites.Add(0, item.Key(), item.Text()).SetChecked(true);
            item.SetGhosted(true);
        } catch (const std::exception&) {
            ctx_.services.ui.Beep();
        }
    }
    MajBoutonsEnz();
    ListeSites.SetFocus();
}

void OptionsEnzyme::Add_Click()
{
    if (Selection.SelCount() > 0)
        AjouteSelectionEnz();
    // MajBoutonsEnz does not touch Add, so the button stays off until a click on an item or the
    // focus returning to Selection judges it again.
    Add.SetEnabled(false);
    ListeSites.SetFocus();
    MajBoutonsEnz();
}

void OptionsEnzyme::Selection_DblClick()
{
    forms::ListItem* item = Selection.SelectedItem();
    // An enzyme already chosen is ignored without a beep, unlike in AjouteSelectionEnz.
    if (!item || item->Ghosted())
        return;
    forms::ListItem* ajoute = nullptr;
    try {
        ajoute = &ListeSites.Add(0, item->Key(), item->Text());
    } catch (const std::exception&) {
        ctx_.services.ui.Beep();
        return;
    }
    item->SetGhosted(true);
    // The new line becomes the current one before MajBoutonsEnz runs, because that procedure
    // enables Remove only when ListeSites has a current item.
    ListeSites.SetSelectedItem(ajoute);
    ajoute->SetChecked(true);
    ListeSites.SetFocus();
    MajBoutonsEnz();
}

void OptionsEnzyme::Selection_ItemClick(forms::ListItem& item)
{
    // Only the clicked item counts here; in a multiple selection AjouteSelectionEnz sorts out the
    // ghosted ones.
    Add.SetEnabled(!item.Ghosted());
}

void OptionsEnzyme::Selection_GotFocus()
{
    // An empty list leaves Add as it was.
    if (Selection.Count() > 0)
        Add.SetEnabled(!Selection.Item(1).Ghosted());
}

void OptionsEnzyme::Selection_MouseUp(int button, int, double x, double y)
{
    if (!Selection.HitTest(x, y) || button != forms::vbRightButton)
        return;
    forms::ListItem* choisi = Selection.SelectedItem();
    // There may be no current item even though the click hit one, hence the null test.
    menuAdd.SetEnabled(choisi && !choisi->Ghosted());
    PopupMenu(menuSelection);
}

void OptionsEnzyme::ListeSites_MouseUp(int button, int, double x, double y)
{
    // The menu also opens over the empty part of the list: there "Effacer" is greyed, while
    // "Effacer la liste" needs no item. A left click on an item may have changed its tick, so the
    // buttons are worked out again.
    if (!ListeSites.HitTest(x, y)) {
        menuRemove.SetEnabled(false);
    } else {
        menuRemove.SetEnabled(true);
        if (button == forms::vbLeftButton)
            MajBoutonsEnz();
    }
    if (button == forms::vbRightButton)
        PopupMenu(menuListe);
}

void OptionsEnzyme::Remove_Click()
{
    // The item goes first, because MajBoutonsEnz and AffLotEnz both read what is left in
    // ListeSites. With no current item nothing is removed.
    if (forms::ListItem* choisi = ListeSites.SelectedItem())
        ListeSites.Remove(choisi->Index());
    MajBoutonsEnz();
    AffLotEnz();
}

void OptionsEnzyme::RemAll_Click()
{
    // An empty list is cleared without a question; "No" leaves before anything has changed.
    if (ListeSites.Count() > 0 &&
        ctx_.services.ui.MsgBox("Effacer la liste ?", platform::vbQuestion | platform::vbYesNo,
                                "Effacer tout") == platform::vbNo)
        return;
    ListeSites.Clear();
    MajBoutonsEnz();
    AffLotEnz();
}

void OptionsEnzyme::Action_Click(int)
{
    // The index is not needed: MajBoutonsEnz reads both boxes.
    MajBoutonsEnz();
}

void OptionsEnzyme::MajBoutonsEnz()
{
    // Must be called after any change to the list, its ticks or the representations. OK needs at
    // least one ticked enzyme and one representation; the other states need no tick. With two
    // enzymes listed and none ticked, OK is off while RemAll and menuSave are on.
    bool cochee = false;
    for (int i = 1; i <= ListeSites.Count() && !cochee; ++i)
        cochee = ListeSites.Item(i).Checked();
    bool representation = Action(0).Value() == 1 || Action(1).Value() == 1;
    Demarrer.SetEnabled(cochee && representation);
    Remove.SetEnabled(ListeSites.SelectedItem() != nullptr);
    RemAll.SetEnabled(ListeSites.Count() > 0);
    menuSave.SetEnabled(ListeSites.Count() > 0);
}

// --- the threshold ---

std::string OptionsEnzyme::TexteSeuil(int valeur) const
{
    // Str puts a blank before a number that is not negative: 100 gives " 100", then one more blank
    // makes five characters; 7 gets three more. LitSeuil trims these blanks when the text is read
    // back.
    std::string texte = vb::Str(int64_t(valeur));
    if (texte.size() < size_t(LongueurSeuil))
        texte.insert(0, size_t(LongueurSeuil) - texte.size(), ' ');
    return texte;
}

void OptionsEnzyme::SeuilScore_GotFocus()
{
    SeuilScore.SetSelStart(0);
    // Ten exceeds the padded width, so the whole text is selected and the next key replaces it.
    SeuilScore.SetSelLength(10);
}

void OptionsEnzyme::SeuilScore_KeyPress(int& keyAscii)
{
    // A key set to 0 is dropped. With 6 as the limit, a text of six characters still takes one
    // more.
    enzymes::FiltreToucheSeuil(keyAscii, SeuilScore.Text(), SeuilScore.SelLength(), 6);
}

void OptionsEnzyme::SeuilScore_LostFocus()
{
    SeuilScore.SetSelStart(0);
    int valeur = 0;
    // A refused text such as "101" stays in the box and SeuilIdentites keeps its last value. " 45
    // " gives 45, shown again padded to five characters; an empty box gives 0.
    if (!enzymes::LitSeuil(SeuilScore.Text(), valeur)) {
        ctx_.services.ui.MsgBox("Valeur incorrecte !", platform::vbExclamation, "% identités");
        return;
    }
    SeuilIdentites = int16_t(valeur);
    SeuilScore.SetText(TexteSeuil(valeur));
}

// --- tooltips ---

void OptionsEnzyme::AffBulle(forms::Control& c)
{
    const std::string& nom = c.Name();
    // The match is on the names given to the controls in the header: a control renamed there loses
    // its text here without any error. A name not listed gets an empty tooltip.
    const char* texte = nom == "ListeSites"   ? "Enzymes sélectionnées pour le traitement"
                        : nom == "Add"        ? "Ajouter les enzymes fournies au traitement"
                        : nom == "Remove"     ? "Supprimer l'enzyme courante"
                        : nom == "RemAll"     ? "Vider la liste d'enzymes du traitement"
                        : nom == "SeuilScore" ? "Entrer le pourcentage d'identités"
                                              : "";
    c.SetToolTipText(texte);
}

void OptionsEnzyme::AffToolTips(int16_t& aff)
{
    for (forms::Control* c : Controls()) {
        if (!c->HasToolTip())
            continue;
        // Non-zero sets the texts, zero empties them; aff itself is only read.
        if (aff != 0)
            AffBulle(*c);
        else
            c->SetToolTipText("");
    }
}
