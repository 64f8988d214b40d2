#pragma once
// The stand-in of a window whose subsystem is not built yet: shown modally, it says plainly that
// its function comes later. A name nobody registered gets the registry's own message instead.
#include <string>

#include "core/Contexte.h"
#include "platform/forms/Form.h"

namespace provisoire {

// Shown modally, it says its function comes later and closes with DialogueOK = 0.
class Fenetre : public forms::Form {
public:
    Fenetre(Contexte& ctx, const std::string& nom, std::string fonction);
    void Form_Activate() override;

protected:
    Contexte& ctx_;
    std::string fonction_;
};

} // namespace provisoire
