#pragma once
// The default-folder dialogs: dlgDossiers shows the working folder and takes a new one;
// dlgChoixDossiers, opened from it, picks or types a folder and creates it when missing.
#include "core/Contexte.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

class dlgDossiers : public forms::Form {
public:
    explicit dlgDossiers(Contexte& ctx);

    forms::Label Label1{*this, "Label1"};
    forms::TextBox txtRep{*this, "txtRep"};
    forms::CommandButton cmdModifier{*this, "cmdModifier"};
    forms::CommandButton OKButton{*this, "OKButton"};
    forms::CommandButton CancelButton{*this, "CancelButton"};

    void Form_Load() override;
    void cmdModifier_Click();
    void OKButton_Click();
    void CancelButton_Click() { Unload(); }

private:
    platform::Status PrepareSousDossiers(const std::string& travail);

    Contexte& ctx_;
};

class dlgChoixDossiers : public forms::Form {
public:
    explicit dlgChoixDossiers(Contexte& ctx);

    forms::Label Label3{*this, "Label3"};
    forms::TextBox txtRepertoire{*this, "txtRepertoire"};
    forms::Label Label2{*this, "Label2"};
    forms::DriveListBox driveTmp{*this, "driveTmp"};
    forms::Label Label1{*this, "Label1"};
    forms::DirListBox dirTmp{*this, "dirTmp"};
    forms::CommandButton OKButton{*this, "OKButton"};
    forms::CommandButton CancelButton{*this, "CancelButton"};

    void Form_Load() override;
    void driveTmp_Change();
    void dirTmp_Change();
    void txtRepertoire_KeyPress(int& keyAscii);
    void OKButton_Click();
    void CancelButton_Click() { Unload(); }

private:
    dlgDossiers* Appelant();
    // The drive list, then the folder list, to that folder (a copy: the lists change the text).
    platform::Status VaA(std::string dossier);
    // Creates the typed folder when it is missing (one level), then shows it.
    platform::Status CreeEtMontre(std::string dossier);
    // A path not found (76) is the user's typing; any other failure is shown as it is.
    void Erreur(const std::string& procedure, const platform::Error& erreur,
                bool cheminInvalide = true);

    Contexte& ctx_;
};
