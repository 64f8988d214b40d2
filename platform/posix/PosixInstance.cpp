#include "platform/posix/PosixInstance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/posix/Systeme.h"

namespace platform {
using namespace posix;

namespace {

using Horloge = std::chrono::steady_clock;
constexpr auto kDemarrage = std::chrono::milliseconds(2000); // a first copy still starting
constexpr auto kReponse = std::chrono::milliseconds(5000);   // its acknowledgement
constexpr auto kLecture = std::chrono::milliseconds(1000);   // a request, once connected
constexpr uint32_t kTailleMax = 1 << 20;
constexpr char kAccuse = 0x06;

Error Refus(const std::string& texte)
{
    return {texte, 70};
}

// Reads or writes exactly n bytes on a non-blocking socket before the deadline.
bool Echange(int fd, char* data, size_t n, Horloge::time_point limite, bool lire)
{
    while (n > 0) {
        auto reste = std::chrono::duration_cast<std::chrono::milliseconds>(limite - Horloge::now());
        if (reste.count() <= 0)
            return false;
        pollfd p{fd, short(lire ? POLLIN : POLLOUT), 0};
        int r = ::poll(&p, 1, int(reste.count()));
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            return false;
        ssize_t k = lire ? ::recv(fd, data, n, 0) : ::send(fd, data, n, MSG_NOSIGNAL);
        if (k < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK))
            continue;
        if (k <= 0)
            return false;
        data += k;
        n -= size_t(k);
    }
    return true;
}

bool Adresse(const std::string& chemin, sockaddr_un& adresse)
{
    std::memset(&adresse, 0, sizeof adresse);
    adresse.sun_family = AF_UNIX;
    if (chemin.size() >= sizeof adresse.sun_path)
        return false;
    std::memcpy(adresse.sun_path, chemin.c_str(), chemin.size() + 1);
    return true;
}

} // namespace

PosixInstance::PosixInstance(std::string name, std::string folder)
    : name_(std::move(name)), folder_(std::move(folder))
{
}

PosixInstance::~PosixInstance()
{
    Release();
}

Status PosixInstance::PrepareFolder()
{
    if (name_.empty() || name_.find('/') != std::string::npos || name_[0] == '.')
        return Refus("Nom d'instance incorrect : " + name_);
    std::string dossier;
    if (folder_.empty()) {
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        dossier = runtime && runtime[0] == '/' ? JoinSysteme(runtime, "tessiva")
                                               : "/tmp/tessiva-" + std::to_string(::getuid());
    } else {
        auto sys = CheminSysteme(folder_);
        if (!sys)
            return FileError(52);
        dossier = *sys;
    }
    if (::mkdir(dossier.c_str(), 0700) != 0 && errno != EEXIST)
        return ErreurSysteme(errno, dossier, true);
    struct stat st;
    if (::lstat(dossier.c_str(), &st) != 0)
        return ErreurSysteme(errno, dossier, true);
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::getuid() || (st.st_mode & 077) != 0)
        return Refus("Le dossier " + dossier + " n'est pas réservé à l'utilisateur");
    folder_ = dossier;
    socket_ = JoinSysteme(dossier, name_ + ".sock");
    lock_ = JoinSysteme(dossier, name_ + ".lock");
    sockaddr_un adresse;
    if (!Adresse(socket_, adresse))
        return Refus("Chemin de la prise trop long : " + socket_);
    return Status::Ok();
}

Result<bool> PosixInstance::Claim(const std::string& request)
{
    if (listen_ >= 0)
        return true;
    if (request.size() > kTailleMax)
        return Error{"Demande trop longue pour la copie déjà lancée", 7};
    if (socket_.empty()) {
        Status s = PrepareFolder();
        if (!s)
            return s.error();
    }
    auto limite = Horloge::now() + kDemarrage;
    for (;;) {
        int fd = Connect();
        if (fd >= 0)
            return HandOver(fd, request);
        if (TryLock())
            return Listen();
        if (Horloge::now() > limite)
            return Error{"Une autre copie de Tessiva démarre sans répondre", 0};
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

int PosixInstance::Connect() const
{
    sockaddr_un adresse;
    Adresse(socket_, adresse);
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool PosixInstance::TryLock()
{
    if (lockFd_ < 0)
        lockFd_ = ::open(lock_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    return lockFd_ >= 0 && ::flock(lockFd_, LOCK_EX | LOCK_NB) == 0;
}

Result<bool> PosixInstance::Listen()
{
    // Holding the lock, no other copy runs: a socket left there is stale.
    ::unlink(socket_.c_str());
    sockaddr_un adresse;
    Adresse(socket_, adresse);
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) != 0 ||
        ::listen(fd, 8) != 0) {
        Error e = ErreurSysteme(errno, socket_);
        if (fd >= 0)
            ::close(fd);
        Release();
        return e;
    }
    listen_ = fd;
    return true;
}

Result<bool> PosixInstance::HandOver(int fd, const std::string& request)
{
    auto limite = Horloge::now() + kReponse;
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    uint32_t n = uint32_t(request.size());
    char entete[4] = {char(n >> 24), char(n >> 16), char(n >> 8), char(n)};
    std::string message = std::string(entete, 4) + request;
    char accuse = 0;
    bool ok = Echange(fd, message.data(), message.size(), limite, false) &&
              Echange(fd, &accuse, 1, limite, true) && accuse == kAccuse;
    ::close(fd);
    if (!ok)
        return Error{"La copie de Tessiva déjà lancée ne répond pas", 0};
    return false;
}

void PosixInstance::Poll()
{
    while (listen_ >= 0) {
        int fd = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR)
                continue;
            return; // nothing pending
        }
        Serve(fd);
    }
}

void PosixInstance::Serve(int fd)
{
    ucred pair{};
    socklen_t taille = sizeof pair;
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &pair, &taille) != 0 || pair.uid != ::getuid()) {
        ::close(fd);
        return;
    }
    auto limite = Horloge::now() + kLecture;
    unsigned char entete[4];
    std::string request;
    bool ok = Echange(fd, reinterpret_cast<char*>(entete), 4, limite, true);
    if (ok) {
        uint32_t n = uint32_t(entete[0]) << 24 | uint32_t(entete[1]) << 16 |
                     uint32_t(entete[2]) << 8 | uint32_t(entete[3]);
        ok = n <= kTailleMax;
        if (ok) {
            request.resize(n);
            ok = Echange(fd, request.data(), n, limite, true);
        }
    }
    char accuse = kAccuse;
    ok = ok && Echange(fd, &accuse, 1, limite, false);
    ::close(fd);
    if (ok && OnRequest)
        OnRequest(request);
}

void PosixInstance::Release()
{
    if (listen_ >= 0) {
        ::close(listen_);
        listen_ = -1;
        ::unlink(socket_.c_str());
    }
    if (lockFd_ >= 0) {
        ::close(lockFd_);
        lockFd_ = -1;
    }
}

} // namespace platform
