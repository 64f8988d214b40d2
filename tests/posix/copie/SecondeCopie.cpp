// A later start of the program, as a process of its own: it claims the place under the given
// name and folder with the given request and says what became of it.
//   exit 0: handed over, 1: it was the first copy, 2: the running copy is busy, 3: other error
#include <cstdio>

#include "platform/Cp1252.h"
#include "platform/posix/PosixInstance.h"

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s DOSSIER NOM DEMANDE\n", argv[0]);
        return 64;
    }
    platform::PosixInstance instance(argv[2], argv[1]);
    auto r = instance.Claim(argv[3]);
    if (!r) {
        std::printf("%s\n", platform::Cp1252ToUtf8(r.error().Text).c_str());
        return r.error().Number == platform::InstanceBusy ? 2 : 3;
    }
    return *r ? 1 : 0;
}
