#pragma once
#include <cstdint>

#include "platform/Process.h"

namespace companion {

// Non-zero while the program started under that task number runs; 0 afterwards, and always 0
// for task 0, which a failed start returns.
int32_t ProcessActif(platform::Process& processus, int32_t tache);

} // namespace companion
