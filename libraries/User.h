#pragma once
// The name of a new personal folder, made in the library named by sFenetreCourante.
#include "core/NewTheme.h"

class User : public DialogueNom {
public:
    explicit User(Contexte& ctx);

protected:
    void Accepte(const std::string& nom) override;
};
