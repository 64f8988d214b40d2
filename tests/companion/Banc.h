#pragma once
// A forms environment over the project's doubles, with one form to hold picture boxes.
#include "platform/forms/Environment.h"
#include "platform/forms/Form.h"
#include "platform/forms/PictureBox.h"
#include "platform/testing/TestServices.h"

namespace banc {

struct Banc {
    platform::testing::TestServices services;
    forms::Environment env{services.clock, services.metrics, services.ui, services.fs};
    forms::Form fenetre{env, "Carte"};
};

} // namespace banc
