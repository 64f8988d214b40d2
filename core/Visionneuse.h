#pragma once
// What the file layer reads of a viewer window (picture, video, program, text, web page) and
// sets on it.
#include <cstdint>
#include <string>

#include "platform/Drawing.h"

class FenetreVisionneuse {
public:
    virtual ~FenetreVisionneuse() = default;
    // The full path of the file shown (CheminEtNomFichier).
    virtual std::string CheminFichier() const = 0;
    // A program's parameters (FichData).
    virtual std::string Parametres() const = 0;
    // The file's extension in small letters with its dot (ext): ".jpg".
    virtual std::string Extension() const = 0;
    // What a picture viewer shows (Ima) and what a text viewer holds (Texte).
    virtual platform::Picture Image() const = 0;
    virtual std::string TexteAffiche() const = 0;
    // A program window's EtatModif: 0 once its parameters are saved.
    virtual void SetEtatModif(int16_t etat) = 0;
};
