/*
 * Converts paths for system calls, turns errno values into numbered file errors, and offers small
 * path and write helpers. The functions share no state. Apart from CheminSysteme, the path
 * functions expect text already converted by it, and split or join at "/" alone.
 */
#include "platform/posix/Systeme.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/Cp1252.h"
#include "platform/FileSystem.h"

namespace platform::posix {

std::optional<std::string> CheminSysteme(const std::string& path)
{
    // System calls stop at the first NUL, so "a", NUL, "b" would silently name "a".
    if (path.find('\0') != std::string::npos)
        return std::nullopt;
    return Cp1252ToUtf8(path);
}

Error ErreurSysteme(int err, const std::string& systemPath, bool dossier)
{
    switch (err) {
    case ENOENT: {
        if (dossier)
            return FileError(76);
        // ENOENT doesn't say which part is missing, so the parent is looked up: for "/a/b", error
        // 53 if "/a" is a folder and 76 if not.
        std::string parent = DossierSysteme(systemPath);
        struct stat st;
        bool parentExiste = ::stat(parent.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
        return FileError(parentExiste ? 53 : 76);
    }
    case ENOTDIR:
        return FileError(76);
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
        return FileError(70);
    case EEXIST:
        return FileError(58);
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return FileError(61);
    case EISDIR:
    case ENOTEMPTY:
    case EBUSY:
    case EXDEV:
    case ELOOP:
    case EINVAL:
    case EMLINK:
        return FileError(75);
    case ENAMETOOLONG:
        return FileError(52);
    default:
        return FileError(57);
    }
}

std::string DossierSysteme(const std::string& systemPath)
{
    size_t p = systemPath.find_last_of('/');
    if (p == std::string::npos)
        return ".";
    return p == 0 ? "/" : systemPath.substr(0, p);
}

std::string NomSysteme(const std::string& systemPath)
{
    size_t p = systemPath.find_last_of('/');
    return p == std::string::npos ? systemPath : systemPath.substr(p + 1);
}

std::string JoinSysteme(const std::string& folder, const std::string& name)
{
    if (folder.empty())
        return name;
    // Avoids a doubled slash: "/" and "b" give "/b".
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

bool EcritTout(int fd, const char* data, size_t size)
{
    while (size > 0) {
        // write may take only part: if 600 of 1000 bytes go out, the loop continues at byte 600
        // with 400 left. A size of 0 succeeds without a call.
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= size_t(n);
    }
    return true;
}

} // namespace platform::posix
