#pragma once
// What every window and procedure of the program works with: the shared state, the window
// registry, the platform services and the forms runtime.
#include "core/Fenetres.h"
#include "core/Partage.h"
#include "platform/Services.h"
#include "platform/forms/Environment.h"

struct Contexte {
    Partage& partage;
    Fenetres& fenetres;
    platform::Services& services;
    forms::Environment& env;
};
