/*
 * Supplies the parts of FileSystem that can be built on its virtual calls, and the helpers on path
 * text and name patterns. The existence tests rest on Stat, so any failure of Stat reads as "not
 * there". The path helpers work on the text alone and never touch the disk.
 */
#include "platform/FileSystem.h"

#include "platform/Texte.h"

namespace platform {

bool FileSystem::FileExists(const std::string& path)
{
    // Whatever is not a folder counts as a file, since IsRegular is not consulted.
    auto info = Stat(path);
    return info.ok() && !info->IsDirectory;
}

Result<std::string> FileSystem::ReadStart(const std::string& path, size_t count)
{
    // This default reads the whole file and then cuts it; an implementation that can stop early
    // overrides it. A failed read is returned unchanged.
    auto bytes = ReadFile(path);
    if (bytes.ok() && bytes->size() > count)
        bytes.value().resize(count);
    return bytes;
}

bool FileSystem::DirectoryExists(const std::string& path)
{
    auto info = Stat(path);
    return info.ok() && info->IsDirectory;
}

std::string JoinPath(const std::string& folder, const std::string& name)
{
    // Without this test a bare name would become "/name", an absolute path.
    if (folder.empty())
        return name;
    if (folder.back() == '/' || folder.back() == '\\')
        return folder + name;
    return folder + "/" + name;
}

size_t LastSeparator(const std::string& path)
{
    return path.find_last_of("/\\");
}

std::string FolderOf(const std::string& path)
{
    size_t p = LastSeparator(path);
    if (p == std::string::npos)
        return "";
    // The separator at position 0 is the root itself: "/a" gives "/", where an empty result would
    // mean that the path names no folder.
    if (p == 0)
        return "/";
    return path.substr(0, p);
}

std::string NameOf(const std::string& path)
{
    size_t p = LastSeparator(path);
    return p == std::string::npos ? path : path.substr(p + 1);
}

namespace {

// "*" and "?" with backtracking over the last "*", without regard to case.
bool Match(const std::string& name, const std::string& pattern)
{
    // star is the position of the last "*" and mark the place in the name where its match ends. On
    // a mismatch that "*" takes one more character and the rest of the pattern is tried again:
    // with "*ab" on "abcab", the first "ab" leaves "cab" over, so the search moves on until the
    // final "ab" fits.
    size_t n = 0, p = 0, star = std::string::npos, mark = 0;
    while (n < name.size()) {
        if (p < pattern.size() &&
            (pattern[p] == '?' || vb::UCaseChar(pattern[p]) == vb::UCaseChar(name[n]))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = n;
        } else if (star != std::string::npos) {
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    // The name is used up, so what remains of the pattern must be able to match nothing.
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

} // namespace

bool MatchPattern(const std::string& name, const std::string& pattern)
{
    if (Match(name, pattern))
        return true;
    size_t n = pattern.size();
    // The length test comes first because compare throws when its start, n - 2, wraps round on a
    // shorter pattern.
    return n >= 2 && pattern.compare(n - 2, 2, ".*") == 0 && name.find('.') == std::string::npos &&
           Match(name, pattern.substr(0, n - 2));
}

Error FileError(int number)
{
    switch (number) {
    case 52:
        return {"Nom de fichier incorrect", 52};
    case 53:
        return {"Fichier introuvable", 53};
    case 58:
        return {"Le fichier existe déjà", 58};
    case 61:
        return {"Disque plein", 61};
    case 70:
        return {"Permission refusée", 70};
    case 75:
        return {"Erreur d'accès au chemin/fichier", 75};
    case 76:
        return {"Chemin d'accès introuvable", 76};
    // Unlisted numbers become 57, so the returned number can differ from the one passed in.
    default:
        return {"Erreur d'entrée/sortie", 57};
    }
}

} // namespace platform
