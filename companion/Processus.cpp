/*
 * Asks the platform layer whether a task still runs.
 */
#include "companion/Processus.h"

namespace companion {

int32_t ProcessActif(platform::Process& processus, int32_t tache)
{
    // Task 0 never reaches IsRunning.
    if (tache == 0)
        return 0;
    return processus.IsRunning(tache) ? 1 : 0;
}

} // namespace companion
