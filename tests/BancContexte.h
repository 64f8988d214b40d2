#pragma once
// The program's context over the scripted doubles: what a test of a window or a procedure
// starts from. The scripted Ui also plays the modal forms.
#include "core/Contexte.h"
#include "platform/testing/TestServices.h"

struct BancContexte {
    platform::testing::TestServices services;
    forms::Environment env{services.clock, services.metrics, services.ui, services.fs};
    Partage partage;
    Fenetres fenetres{env, env.ui()};
    platform::Services s = services.services(env.ui());
    Contexte ctx{partage, fenetres, s, env};
    platform::testing::ScriptedUi& ui = services.ui;
    platform::testing::MemoryFileSystem& fs = services.fs;

    BancContexte() { env.SetEventLoop(&services.ui); }
};
