/*
 * Holds a file tree in memory, each entry owned by its folder's map, from root_ down. Components
 * cuts a path into names, and Locate walks them, following links, to a Place: the containing
 * folder, the name in it and the entry found. Operations work on that Place and change the tree
 * only after their checks and any matching injected failure have let them through; WriteFile and
 * Copy share Replace for the change itself. AddFile, AddDirectory and AddLink use Make instead,
 * which creates whatever is absent.
 */
#include "platform/testing/MemoryFileSystem.h"

#include <algorithm>
#include <functional>

#include "platform/Texte.h"

namespace platform::testing {

// One entry of the tree. Its kind decides which fields count: children for a directory, bytes for
// a file or link. Erasing a node from its parent's map destroys everything below it.
struct MemoryFileSystem::Node {
    enum Kind { File, Directory, Link } kind = File;
    std::string bytes; // a file's content, a link's target
    int64_t modified = 0;
    bool readOnly = false;
    bool normal = false; // the Archive mark cleared
    bool owned = false;
    bool executable = false;
    std::map<std::string, std::unique_ptr<Node>> children;
};

namespace {

// Links one lookup may follow. The ninth makes Locate answer as for a missing folder, so links
// that point at each other end the search instead of recursing forever.
constexpr int kMaxLinks = 8;

} // namespace

MemoryFileSystem::MemoryFileSystem() : root_(std::make_unique<Node>())
{
    root_->kind = Node::Directory;
    // Needs the root to be a directory already. It also takes the first date: /tmp gets
    // 1700000000, and the next change 1700000001 unless SetNow is called.
    AddDirectory("/tmp");
}

// Defined here because Node is complete only in this file, and destroying root_ needs the complete
// type.
MemoryFileSystem::~MemoryFileSystem() = default;

// Works on the text alone: "/a/./b//../c" gives {a, c}, and ".." at the root is ignored. As ".."
// is removed before links are looked up, "/link/.." means the folder holding the link, not the
// parent of its target.
std::vector<std::string> MemoryFileSystem::Components(const std::string& path,
                                                      const std::vector<std::string>* base) const
{
    std::vector<std::string> parts;
    bool relative = path.empty() || path[0] != '/';
    if (relative && base)
        parts = *base;
    else if (relative && !current_.empty() && current_[0] == '/')
        parts = Components(current_);
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        std::string part = path.substr(start, end - start);
        if (part == "..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    return parts;
}

// Finds the folder first, always through links, then the last name in it. Parent and node both set
// means found; parent alone means the name is free in an existing folder; neither means the folder
// is missing. The root is the exception, with a node but no parent, so callers must test parent
// before using it.
MemoryFileSystem::Place MemoryFileSystem::Locate(const std::vector<std::string>& parts,
                                                 bool followLast, int& depth)
{
    if (parts.empty())
        return {nullptr, "", root_.get()};
    std::vector<std::string> folder(parts.begin(), parts.end() - 1);
    Node* parent = Locate(folder, true, depth).node;
    if (!parent || parent->kind != Node::Directory)
        return {nullptr, parts.back(), nullptr};
    auto it = parent->children.find(parts.back());
    Node* node = it == parent->children.end() ? nullptr : it->second.get();
    if (node && node->kind == Node::Link && followLast) {
        // The count is shared by the whole lookup, including links met while resolving folders.
        if (++depth > kMaxLinks)
            return {nullptr, parts.back(), nullptr};
        // The answer describes the target, not the link. If /a/l points to b.txt, the Place is
        // b.txt in /a even when that file is missing, so writing through the link creates it.
        return Locate(Components(node->bytes, &folder), true, depth);
    }
    return {parent, parts.back(), node};
}

MemoryFileSystem::Place MemoryFileSystem::Locate(const std::string& path, bool followLast)
{
    int depth = 0;
    return Locate(Components(path), followLast, depth);
}

namespace {

// Callers pass the Place's parent pointer as the flag: 53 when only the entry is missing, 76 when
// its folder is.
Error Missing(bool folderExists)
{
    return FileError(folderExists ? 53 : 76);
}

// A POSIX path cannot contain a NUL. Callers test this before Injected, so a bad name does not use
// up a pending failure.
bool BadName(const std::string& path)
{
    return path.find('\0') != std::string::npos;
}

} // namespace

// The oldest failure that matches wins and is removed, so two injections for the same path fail
// two successive calls. An empty pathContains is found in every string and thus matches any path.
std::optional<Error> MemoryFileSystem::Injected(Operation op, const std::string& path,
                                                const std::string& other)
{
    for (auto it = failures_.begin(); it != failures_.end(); ++it) {
        if (it->op != op)
            continue;
        if (path.find(it->pathContains) != std::string::npos ||
            (!other.empty() && other.find(it->pathContains) != std::string::npos)) {
            // Copied first, as the erase destroys the stored one.
            Error e = it->error;
            failures_.erase(it);
            return e;
        }
    }
    return std::nullopt;
}

void MemoryFileSystem::FailNext(Operation op, std::string pathContains, Error error)
{
    failures_.push_back({op, std::move(pathContains), std::move(error)});
}

// Walks from the root without following links. An existing entry comes back with its kind
// unchanged, which is why AddFile and AddLink set the kind themselves.
MemoryFileSystem::Node& MemoryFileSystem::Make(const std::string& path, bool directory)
{
    Node* n = root_.get();
    std::vector<std::string> parts = Components(path);
    for (size_t i = 0; i < parts.size(); ++i) {
        auto& child = n->children[parts[i]];
        bool last = i + 1 == parts.size();
        if (!child) {
            child = std::make_unique<Node>();
            child->kind = last && !directory ? Node::File : Node::Directory;
            // Each created level takes a date. Adding /a/b.txt to a new instance gives 1700000001
            // to /a and 1700000002 to the file, which AddFile then moves to 1700000003.
            child->modified = Tick();
        }
        n = child.get();
    }
    return *n;
}

void MemoryFileSystem::AddFile(const std::string& path, std::string bytes)
{
    Node& n = Make(path, false);
    n.kind = Node::File;
    n.bytes = std::move(bytes);
    n.modified = Tick();
    // New content brings the Archive mark back; the read-only and executable marks stay as they
    // were.
    n.normal = false;
}

void MemoryFileSystem::AddDirectory(const std::string& path)
{
    Make(path, true);
}

void MemoryFileSystem::AddLink(const std::string& path, std::string target)
{
    Node& n = Make(path, false);
    n.kind = Node::Link;
    n.bytes = std::move(target);
}

void MemoryFileSystem::SetExecutable(const std::string& path, bool executable)
{
    // A missing path is silently ignored, and a link is changed itself rather than its target.
    if (Node* n = Locate(path, false).node)
        n->executable = executable;
}

void MemoryFileSystem::SetModified(const std::string& path, int64_t seconds)
{
    if (Node* n = Locate(path, false).node)
        n->modified = seconds;
}

std::vector<std::string> MemoryFileSystem::Files() const
{
    std::vector<std::string> paths;
    std::function<void(const Node&, const std::string&)> walk = [&](const Node& n,
                                                                    const std::string& path) {
        for (const auto& [name, child] : n.children) {
            std::string full = path + "/" + name;
            if (child->kind == Node::Directory)
                walk(*child, full);
            else
                paths.push_back(full);
        }
    };
    walk(*root_, "");
    // The walk's order is not that of full paths: it meets /a/x before /a.txt, but "." sorts
    // before "/".
    std::sort(paths.begin(), paths.end());
    return paths;
}

namespace {

FileInfo Info(const std::string& name, bool directory, bool link, int64_t size, int64_t modified)
{
    FileInfo info;
    info.Name = name;
    info.IsDirectory = directory;
    info.IsRegular = !directory && !link;
    info.IsLink = link;
    info.Size = size;
    info.Modified = modified;
    return info;
}

} // namespace

// The counter is shared by all prefixes and never goes back, so a name is not offered twice even
// after its file is removed. Writing the empty file reserves the name, and a failure to write it
// ends the search with that error.
Result<std::string> MemoryFileSystem::CreateTempFile(const std::string& prefix,
                                                    const std::string& extension,
                                                    const std::string& folder)
{
    std::string dossier = folder.empty() ? temp_ : folder;
    for (;;) {
        std::string chemin = JoinPath(dossier, prefix + std::to_string(++tempCounter_) + extension);
        if (Exists(chemin))
            continue;
        Status ecrit = WriteFile(chemin, "");
        if (!ecrit.ok())
            return ecrit.error();
        return chemin;
    }
}

Result<std::string> MemoryFileSystem::ReadFile(const std::string& path)
{
    if (BadName(path))
        return FileError(52);
    if (auto e = Injected(Operation::Read, path))
        return *e;
    Place p = Locate(path, true);
    if (!p.node)
        return Missing(p.parent);
    // Links have been followed by now, so this refuses directories.
    if (p.node->kind != Node::File)
        return FileError(75);
    return p.node->bytes;
}

// As on disk: a new file is written beside the old one and renamed over it.
Status MemoryFileSystem::Replace(const std::string& path, const std::string& bytes,
                                 bool ignoreReadOnly)
{
    Place p = Locate(path, true);
    // The root has no parent either, so writing to "/" also ends here.
    if (!p.parent)
        return FileError(76);
    if (p.node && p.node->kind == Node::File && p.node->readOnly && !ignoreReadOnly)
        return FileError(70);
    // Comes after the read-only check and before any change, so a failure here leaves the old
    // content in place.
    if (auto e = Injected(Operation::Rename, path))
        return *e;
    if (p.node && p.node->kind != Node::File)
        return FileError(75); // the rename over a folder fails
    auto& node = p.parent->children[p.name];
    // Only the read-only mark passes to the new node; it starts with the Archive mark and without
    // execute permission. The entry is null when the file is new, hence the test.
    bool readOnly = node && node->readOnly;
    // Destroys the old node, so p.node must not be used from here on, and bytes must not refer
    // into it.
    node = std::make_unique<Node>();
    node->bytes = bytes;
    node->modified = Tick();
    node->readOnly = readOnly;
    return Status::Ok();
}

Status MemoryFileSystem::WriteFile(const std::string& path, const std::string& bytes,
                                   WriteOptions options)
{
    if (BadName(path))
        return FileError(52);
    if (auto e = Injected(Operation::Write, path))
        return *e;
    // Replace can still fail at its own Rename injection, so one write passes two failure points.
    return Replace(path, bytes, options.IgnoreReadOnly);
}

Result<FileInfo> MemoryFileSystem::Stat(const std::string& path)
{
    if (BadName(path))
        return FileError(52);
    if (auto e = Injected(Operation::Stat, path))
        return *e;
    // The last link is not followed: a link is reported as such, with the length of its target
    // text as its size.
    Place p = Locate(path, false);
    if (!p.node)
        return Missing(p.parent);
    const Node& n = *p.node;
    FileInfo info = Info(NameOf(path), n.kind == Node::Directory, n.kind == Node::Link,
                         int64_t(n.bytes.size()), n.modified);
    info.Executable = n.kind == Node::File && n.executable;
    info.Writable = !n.readOnly;
    return info;
}

Result<std::vector<FileInfo>> MemoryFileSystem::List(const std::string& folder,
                                                     const std::string& pattern)
{
    if (BadName(folder))
        return FileError(52);
    if (auto e = Injected(Operation::List, folder))
        return *e;
    Place p = Locate(folder, true);
    if (!p.node || p.node->kind != Node::Directory)
        return FileError(76);
    std::vector<FileInfo> entries;
    for (const auto& [name, child] : p.node->children)
        if (name[0] != '.' && MatchPattern(name, pattern)) {
            entries.push_back(Info(name, child->kind == Node::Directory, child->kind == Node::Link,
                                   int64_t(child->bytes.size()), child->modified));
            entries.back().Writable = !child->readOnly;
        }
    // Names that differ only in case fall back to byte order, so the result is fully determined:
    // "A.txt" comes before "a.txt".
    std::sort(entries.begin(), entries.end(), [](const FileInfo& a, const FileInfo& b) {
        int c = vb::CompareNoCase(a.Name, b.Name);
        return c != 0 ? c < 0 : a.Name < b.Name;
    });
    return entries;
}

std::optional<std::string> MemoryFileSystem::FindName(const std::string& folder,
                                                      const std::string& name)
{
    // The error itself is dropped, since this method can only answer "not found", but the
    // injection is used up.
    if (Injected(Operation::List, folder))
        return std::nullopt;
    Place p = Locate(folder, true);
    if (!p.node || p.node->kind != Node::Directory)
        return std::nullopt;
    // An exact spelling wins over an earlier entry that matches only without regard to case.
    if (p.node->children.count(name))
        return name;
    for (const auto& [entry, child] : p.node->children) // in byte order, as on disk
        if (vb::EqualNoCase(entry, name))
            return entry;
    return std::nullopt;
}

Status MemoryFileSystem::CreateDirectory(const std::string& path)
{
    if (BadName(path))
        return FileError(52);
    if (auto e = Injected(Operation::CreateDirectory, path))
        return *e;
    // Links are not followed, so a link already holding the name gives 75 even if its target is
    // missing.
    Place p = Locate(path, false);
    if (!p.parent)
        return FileError(76);
    if (p.node)
        return FileError(75);
    auto& node = p.parent->children[p.name];
    node = std::make_unique<Node>();
    node->kind = Node::Directory;
    node->modified = Tick();
    return Status::Ok();
}

Status MemoryFileSystem::RemoveDirectory(const std::string& path)
{
    if (BadName(path))
        return FileError(52);
    if (auto e = Injected(Operation::Remove, path))
        return *e;
    Place p = Locate(path, false);
    // The parent test keeps the root from being removed. A link to a folder is refused as well,
    // because it is not followed.
    if (!p.node || p.node->kind != Node::Directory || !p.parent)
        return FileError(76);
    if (!p.node->children.empty())
        return FileError(75);
    p.parent->children.erase(p.name);
    return Status::Ok();
}

Status MemoryFileSystem::Remove(const std::string& path)
{
    if (BadName(path))
        return FileError(52);
    if (auto e = Injected(Operation::Remove, path))
        return *e;
    Place p = Locate(path, false);
    if (!p.node)
        return Missing(p.parent);
    // This also stops the root, whose parent is null, before the erase below.
    if (p.node->kind == Node::Directory)
        return FileError(75);
    p.parent->children.erase(p.name);
    return Status::Ok();
}

Status MemoryFileSystem::Rename(const std::string& from, const std::string& to)
{
    if (BadName(from) || BadName(to))
        return FileError(52);
    if (auto e = Injected(Operation::Rename, from, to))
        return *e;
    Place source = Locate(from, false);
    if (!source.node)
        return Missing(source.parent);
    Place target = Locate(to, false);
    if (!target.parent)
        return FileError(76);
    // An existing target is never replaced, and renaming to the same path fails too. Changing only
    // the case works, as names are exact.
    if (target.node)
        return FileError(58);
    // A folder cannot move inside itself.
    std::vector<std::string> s = Components(from), t = Components(to);
    // Moving /a to /a/b/c compares {a} with the start of {a, b, c} and is refused; otherwise the
    // folder would be detached from the root and end up owning itself.
    if (t.size() > s.size() && std::equal(s.begin(), s.end(), t.begin()))
        return FileError(75);
    // The node itself moves, so its content, children, date and marks go with it.
    auto node = std::move(source.parent->children[source.name]);
    source.parent->children.erase(source.name);
    target.parent->children[target.name] = std::move(node);
    return Status::Ok();
}

Status MemoryFileSystem::Copy(const std::string& from, const std::string& to)
{
    if (BadName(from) || BadName(to))
        return FileError(52);
    if (auto e = Injected(Operation::Copy, from, to))
        return *e;
    Place source = Locate(from, true);
    if (!source.node)
        return Missing(source.parent);
    if (source.node->kind != Node::File)
        return FileError(75);
    // A real copy is needed: when both paths name the same file, Replace destroys the source node
    // before it stores the bytes.
    std::string bytes = source.node->bytes;
    return Replace(to, bytes, false);
}

Result<int> MemoryFileSystem::GetAttributes(const std::string& path)
{
    if (BadName(path))
        return FileError(52);
    if (auto e = Injected(Operation::Stat, path))
        return *e;
    Place p = Locate(path, true);
    if (!p.node)
        return Missing(p.parent);
    int attributes = vbNormal;
    if (p.node->readOnly)
        attributes |= vbReadOnly;
    // Judged on the name as given, not on a link's target. An ordinary file ".x" thus reports
    // vbHidden and vbArchive.
    if (NameOf(path).rfind('.', 0) == 0)
        attributes |= vbHidden;
    if (p.node->kind == Node::Directory)
        attributes |= vbDirectory;
    else if (!p.node->normal)
        attributes |= vbArchive;
    return attributes;
}

Status MemoryFileSystem::SetAttributes(const std::string& path, int attributes)
{
    if (BadName(path))
        return FileError(52);
    if (auto e = Injected(Operation::SetAttributes, path))
        return *e;
    Place p = Locate(path, true);
    if (!p.node)
        return Missing(p.parent);
    // Only read-only and Archive are stored. vbNormal clears both, and the hidden bit has no
    // effect because it comes from the name.
    p.node->readOnly = (attributes & vbReadOnly) != 0;
    if (p.node->kind != Node::Directory)
        p.node->normal = (attributes & vbArchive) == 0;
    return Status::Ok();
}

Status MemoryFileSystem::MarkOwned(const std::string& folder)
{
    if (BadName(folder))
        return FileError(52);
    if (auto e = Injected(Operation::Write, folder))
        return *e;
    Place p = Locate(folder, true);
    if (!p.node || p.node->kind != Node::Directory)
        return FileError(76);
    p.node->owned = true;
    return Status::Ok();
}

// Takes no injected failure and reports no error: a missing folder is simply not owned. The mark
// sits in the node, so it follows a rename and goes when the folder is removed.
bool MemoryFileSystem::IsOwned(const std::string& folder)
{
    Place p = Locate(folder, true);
    return p.node && p.node->kind == Node::Directory && p.node->owned;
}

} // namespace platform::testing
