#include "platform/FileSystem.h"

#include "platform/Texte.h"

namespace platform {

bool FileSystem::FileExists(const std::string& path)
{
    auto info = Stat(path);
    return info.ok() && !info->IsDirectory;
}

bool FileSystem::DirectoryExists(const std::string& path)
{
    auto info = Stat(path);
    return info.ok() && info->IsDirectory;
}

std::string JoinPath(const std::string& folder, const std::string& name)
{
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
    if (p == 0)
        return "/";
    return path.substr(0, p);
}

std::string NameOf(const std::string& path)
{
    size_t p = LastSeparator(path);
    return p == std::string::npos ? path : path.substr(p + 1);
}

// "*" and "?" with backtracking over the last "*", without regard to case.
bool MatchPattern(const std::string& name, const std::string& pattern)
{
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
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

} // namespace platform
