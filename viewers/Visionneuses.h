#pragma once
// The viewer windows (picture, text, web page, video, external program), their shared frame,
// and the five openers in the registry.
#include <cstdint>
#include <string>

#include "core/Contexte.h"
#include "core/FenetreDocument.h"
#include "core/Genres.h"
#include "core/Visionneuse.h"
#include "platform/forms/Composants.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

// The openers in the registry.
void EnregistreVisionneuses(Contexte& ctx);

// The picture's size in the room left on the screen, the ratio kept; smaller pictures as they
// are.
struct Taille {
    double Largeur = 0, Hauteur = 0;
};
Taille AjusteEcran(double largeur, double hauteur, double placeX, double placeY);
// The largest size of the picture in a client area, centred: black bands on two sides.
struct Cadre {
    int32_t X = 0, Y = 0, Largeur = 0, Hauteur = 0;
};
Cadre Letterbox(double largeurImage, double hauteurImage, double largeurClient,
                double hauteurClient);

// The picture on the page below its heading: scaled by the smaller factor, never enlarged.
Taille AjustePage(double largeur, double hauteur, double largeurPage, double hauteurPage,
                  double entete);

// A local page's address: every byte but the unreserved ones and "/" escaped, so that blanks,
// "#", "%" and accents stay part of the path.
std::string UrlFichier(const std::string& chemin);

// What every viewer shares: the menus, the toolbar keys, the slot.
class Visionneuse : public forms::Form, public FenetreVisionneuse, public FenetreDocument {
public:
    Visionneuse(Contexte& ctx, TagFenetre tag);
    forms::Label CheminEtNomFichier{*this, "CheminEtNomFichier"};
    forms::Label FichData{*this, "FichData"};
    forms::Label ext{*this, "ext"};
    std::string CheminFichier() const override { return CheminEtNomFichier.Caption(); }
    std::string Parametres() const override { return FichData.Caption(); }
    std::string Extension() const override { return ext.Caption(); }
    platform::Picture Image() const override { return {}; }
    std::string TexteAffiche() const override { return {}; }
    void SetEtatModif(int16_t) override {}
    // The slot, from the Tag of the window's slot control.
    int32_t Slot() const;
    void DonneSlot(int32_t slot) { ControleSlot().Tag = std::to_string(slot); }
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;
    void MnuEnregistrer_Click() override;
    void MnuTiroir_Click() override;
    void MnuBanque_click() override;
    void MnuThemes_click() override;
    void MnuProgrammes_Click() override;
    void MnuCodeGen_Click() override;
    const Genre& genre() const { return genre_; }

protected:
    virtual forms::Control& ControleSlot() = 0;
    const forms::Control& ControleSlot() const
    {
        return const_cast<Visionneuse*>(this)->ControleSlot();
    }
    Contexte& ctx_;

private:
    const Genre& genre_;
};

class Photo : public Visionneuse {
public:
    explicit Photo(Contexte& ctx);
    forms::Image Ima{*this, "Ima"};
    platform::Picture Image() const override { return Ima.Picture(); }
    int16_t ImagePrete = 0;
    int32_t LargeurImage = 0, HauteurImage = 0, XImage = 0, YImage = 0;
    void TailleFenetre();
    void Form_Resize() override;
    void Form_DblClick() override;
    void MnuImprime_Click() override;

protected:
    forms::Control& ControleSlot() override { return Ima; }

private:
    void Peint();
};

class Word : public Visionneuse {
public:
    explicit Word(Contexte& ctx);
    forms::RichTextBox Texte{*this, "Texte"};
    std::string TexteAffiche() const override { return Texte.Text(); }
    void Form_Resize() override;
    void MnuImprime_Click() override;

protected:
    forms::Control& ControleSlot() override { return Texte; }
};

class Web : public Visionneuse {
public:
    explicit Web(Contexte& ctx);
    forms::WebBrowser WebBrowser1{*this, "WebBrowser1"};
    void Form_Resize() override;
    void MnuImprime_Click() override;

protected:
    forms::Control& ControleSlot() override { return WebBrowser1; }
};

class Video : public Visionneuse {
public:
    explicit Video(Contexte& ctx);
    forms::MediaPlayer MediaPlayer1{*this, "MediaPlayer1"};
    int16_t LecteurPret = 0;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;

protected:
    forms::Control& ControleSlot() override { return MediaPlayer1; }
};

class Exec : public Visionneuse {
public:
    explicit Exec(Contexte& ctx);
    forms::CommandButton Executer{*this, "Executer"};
    forms::Timer Attente{*this, "Attente"};
    int16_t Modif = 0;
    int16_t EnCours = 0;
    void SetEtatModif(int16_t etat) override;
    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int mode) override;
    void Executer_Click();
    void MnuEdition_Click() override;

protected:
    forms::Control& ControleSlot() override { return Executer; }

private:
    void Attente_Timer();
    void FinAttente();
    int32_t tache_ = 0;
};
