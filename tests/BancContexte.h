#pragma once
// The program's context over the scripted doubles: what a test of a window or a procedure, or
// a benchmark, starts from. By default the scripted Ui shows the boxes and plays the modal
// forms; another Ui that is also an event loop (a silent one, for runs over outside input) may
// take its place.
#include <concepts>

#include "core/Contexte.h"
#include "platform/testing/TestServices.h"

struct BancContexte {
    BancContexte() : BancContexte(services.ui) {}
    template <class U>
    requires std::derived_from<U, platform::Ui> && std::derived_from<U, forms::EventLoop>
    explicit BancContexte(U& vue) : vue_(vue) { env.SetEventLoop(&vue); }
    BancContexte(const BancContexte&) = delete;
    BancContexte& operator=(const BancContexte&) = delete;

    platform::testing::TestServices services;

private:
    platform::Ui& vue_;

public:
    forms::Environment env{services.clock, services.metrics, vue_, services.fs};
    Partage partage;
    Fenetres fenetres{env, env.ui()};
    platform::Services s = services.services(env.ui());
    Contexte ctx{partage, fenetres, s, env};
    platform::testing::ScriptedUi& ui = services.ui;
    platform::testing::MemoryFileSystem& fs = services.fs;
};
