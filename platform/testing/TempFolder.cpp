/*
 * Makes a uniquely named folder on construction and removes its tree on destruction; the path is
 * held in CP1252 and turned back into UTF-8 for the file system.
 */
#include "platform/testing/TempFolder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>

#include "platform/Cp1252.h"

namespace platform::testing {

TempFolder::TempFolder()
{
    const char* tmp = std::getenv("TMPDIR");
    std::string modele = std::string(tmp && *tmp ? tmp : "/tmp") + "/tessiva-essai-XXXXXX";
    // mkdtemp replaces the X's in place, so it needs the writable buffer and path_ is set only
    // afterwards.
    if (::mkdtemp(modele.data()) == nullptr)
        ADD_FAILURE() << "mkdtemp " << modele;
    path_ = Utf8ToCp1252Lossy(modele);
}

TempFolder::~TempFolder()
{
    namespace fs = std::filesystem;
    // Receives file system errors that would otherwise be thrown from the destructor.
    std::error_code erreur;
    std::string racine = Cp1252ToUtf8(path_);
    // A test may have taken the write bit off a folder: give it back before removing.
    for (auto it = fs::recursive_directory_iterator(racine, erreur);
         !erreur && it != fs::recursive_directory_iterator(); it.increment(erreur))
        if (it->is_directory(erreur) && !it->is_symlink(erreur))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, erreur);
    fs::remove_all(racine, erreur);
}

} // namespace platform::testing
