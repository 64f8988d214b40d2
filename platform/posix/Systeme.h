#pragma once
// The border with the system: CP1252 paths become UTF-8 here, errno becomes the program's
// French file errors. Internal to platform/posix.
#include <optional>
#include <string>

#include "platform/FileSystem.h"
#include "platform/Result.h"

namespace platform::posix {

// UTF-8 for the system; empty optional when the path cannot be one (a NUL byte).
std::optional<std::string> CheminSysteme(const std::string& path);
// The error of a failed call on systemPath. A missing entry is "Fichier introuvable" when its
// folder exists and "Chemin d'accès introuvable" otherwise (always for a folder operation).
Error ErreurSysteme(int err, const std::string& systemPath, bool dossier = false);
// Folder and name of a system path, split at its last "/" only ("\" is a name character on
// this system): "/a/b" gives "/a" and "b", "/b" gives "/" and "b", "b" gives "." and "b".
std::string DossierSysteme(const std::string& systemPath);
std::string NomSysteme(const std::string& systemPath);
std::string JoinSysteme(const std::string& folder, const std::string& name);
// Writes all of it, through EINTR and short writes; false with errno set on failure.
bool EcritTout(int fd, const char* data, size_t size);

} // namespace platform::posix
