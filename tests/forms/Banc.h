#pragma once
// A forms runtime over the scripted doubles, with a log of what handlers and the renderer saw.
#include <string>
#include <vector>

#include "platform/forms/ControlArray.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Environment.h"
#include "platform/forms/Form.h"
#include "platform/forms/PictureBox.h"
#include "platform/testing/TestServices.h"

struct Journal {
    std::vector<std::string> lignes;
    void operator()(const std::string& s) { lignes.push_back(s); }
    std::string Tout() const
    {
        std::string r;
        for (auto& l : lignes)
            r += (r.empty() ? "" : ",") + l;
        return r;
    }
    void Vide() { lignes.clear(); }
};

// Records the renderer's side of things.
class ObservateurTest : public forms::Observer {
public:
    Journal journal;
    void FormLoaded(forms::Form& f) override { journal("charge " + f.Name()); }
    void FormUnloaded(forms::Form& f) override { journal("decharge " + f.Name()); }
    void ControlLoaded(forms::Control& c) override
    {
        journal("+" + c.Name() + std::to_string(c.Index()));
    }
    void ControlUnloaded(forms::Control& c) override
    {
        journal("-" + c.Name() + std::to_string(c.Index()));
    }
    void FocusSet(forms::Control& c) override { journal("focus " + c.Name()); }
};

// Runs a modal form by calling the test's function, as a user would act inside it.
class BoucleTest : public forms::EventLoop {
public:
    std::function<void(forms::Form&)> script;
    int modaux = 0;
    void RunModal(forms::Form& f) override
    {
        ++modaux;
        if (script)
            script(f);
    }
};

struct Banc {
    platform::testing::TestServices services;
    forms::Environment env{services.clock, services.metrics, services.ui, services.fs};
    ObservateurTest observateur;
    BoucleTest boucle;
    Banc()
    {
        env.SetObserver(&observateur);
        env.SetEventLoop(&boucle);
    }
};
