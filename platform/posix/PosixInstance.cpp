/*
 * Keeps one running copy per user and instance name, and passes later launches' requests to it
 * over a Unix socket. Claim tries to connect first. If a listener answers, the request is sent and
 * acknowledged; otherwise the copy that obtains the file lock binds the socket and starts a reader
 * thread. That thread collects complete requests into a mutex-protected queue and raises an
 * eventfd, and Poll then runs the callback on its caller's thread. Release stops the thread before
 * closing the descriptors it uses, and gives up the lock last.
 */
#include "platform/posix/PosixInstance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <vector>

#include "platform/posix/Systeme.h"

namespace platform {
using namespace posix;

namespace {

using Horloge = std::chrono::steady_clock;
constexpr auto kDemarrage = std::chrono::milliseconds(2000); // a first copy still starting
constexpr auto kReponse = std::chrono::milliseconds(5000);   // its acknowledgement
constexpr auto kLecture = std::chrono::milliseconds(1000);   // a request, once connected
// Limit on the request alone, 1,048,576 bytes without the 4-byte length. Claim checks it before
// sending and Lit checks it again on the announced length.
constexpr uint32_t kTailleMax = 1 << 20;
constexpr size_t kConnexionsMax = 32; // read at once; beyond, the oldest is dropped
constexpr int kAttente = 64;          // connections the system queues before the reader takes them
constexpr char kAccuse = 0x06;

Error Refus(const std::string& texte)
{
    return {texte, 70};
}

Error Occupee(const std::string& texte)
{
    return {texte, InstanceBusy};
}

// Reads or writes exactly n bytes on a non-blocking socket before the deadline.
bool Echange(int fd, char* data, size_t n, Horloge::time_point limite, bool lire)
{
    while (n > 0) {
        // The cast truncates, so less than one millisecond left already counts as expired.
        auto reste = std::chrono::duration_cast<std::chrono::milliseconds>(limite - Horloge::now());
        if (reste.count() <= 0)
            return false;
        pollfd p{fd, short(lire ? POLLIN : POLLOUT), 0};
        int r = ::poll(&p, 1, int(reste.count()));
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            return false;
        // MSG_NOSIGNAL turns a write to a closed peer into an error return; otherwise SIGPIPE
        // would by default end the process.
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
    // An equal length is refused too, because the terminating zero needs the last byte of
    // sun_path.
    if (chemin.size() >= sizeof adresse.sun_path)
        return false;
    std::memcpy(adresse.sun_path, chemin.c_str(), chemin.size() + 1);
    return true;
}

// Resetting to -1 makes a second call harmless, and lets Reader recognise the connections it has
// finished with.
void Ferme(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

void Signale(int fd)
{
    uint64_t un = 1;
    while (::write(fd, &un, sizeof un) < 0 && errno == EINTR) {
    }
}

// One connection being read by the reader: the 4-byte length, then the request.
struct Connexion {
    int fd;
    Horloge::time_point limite;
    std::string lu;
};

enum class Lecture { Partielle, Complete, Rejetee };

// Reads what is available without blocking and keeps it in c.lu, so the next call resumes where
// this one stopped. A peer that closes before the announced length is reached gives Rejetee; a
// length of zero is Complete as soon as the header is in.
Lecture Lit(Connexion& c)
{
    for (;;) {
        // Never asks for more than the current part needs. With 2 bytes held it wants 2 more of
        // the header; with a header announcing 258 and 104 bytes held in total, it wants 4 + 258 -
        // 104 = 158.
        size_t voulu = 4 - std::min<size_t>(c.lu.size(), 4);
        if (c.lu.size() >= 4) {
            // Read as unsigned, since a byte of 0x80 or more in a signed char would spread its
            // sign over the higher bits of the length.
            auto o = reinterpret_cast<const unsigned char*>(c.lu.data());
            uint32_t n = uint32_t(o[0]) << 24 | uint32_t(o[1]) << 16 | uint32_t(o[2]) << 8 | o[3];
            if (n > kTailleMax)
                return Lecture::Rejetee;
            voulu = 4 + n - c.lu.size();
        }
        if (voulu == 0)
            return Lecture::Complete;
        char tampon[4096];
        ssize_t k = ::recv(c.fd, tampon, std::min(voulu, sizeof tampon), 0);
        if (k < 0 && errno == EINTR)
            continue;
        if (k < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return Lecture::Partielle;
        if (k <= 0)
            return Lecture::Rejetee;
        c.lu.append(tampon, size_t(k));
    }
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
    // The name becomes a file name in the folder, so a slash would lead elsewhere and a leading
    // dot would allow names such as "..".
    if (name_.empty() || name_.find('/') != std::string::npos || name_[0] == '.')
        return Refus("Nom d'instance incorrect : " + name_);
    std::string dossier;
    if (folder_.empty()) {
        // A relative XDG_RUNTIME_DIR is ignored. The fallback under /tmp carries the user id, so
        // that users do not share a folder.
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
    // lstat does not follow a link, so a symbolic link under this name fails the directory test
    // below. The check also covers a folder that already existed, whose mode mkdir leaves alone:
    // 0750 & 077 gives 050 and is refused, 0700 gives 0.
    if (::lstat(dossier.c_str(), &st) != 0)
        return ErreurSysteme(errno, dossier, true);
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::getuid() || (st.st_mode & 077) != 0)
        return Refus("Le dossier " + dossier + " n'est pas réservé à l'utilisateur");
    folder_ = dossier;
    socket_ = JoinSysteme(dossier, name_ + ".sock");
    lock_ = JoinSysteme(dossier, name_ + ".lock");
    // Connect and Listen ignore the result of Adresse, so the length is tested here.
    sockaddr_un adresse;
    if (!Adresse(socket_, adresse))
        return Refus("Chemin de la prise trop long : " + socket_);
    return Status::Ok();
}

// True means this copy is the one listening, false that a running copy acknowledged the request,
// and an error that neither happened. The loop covers the moment when another copy holds the lock
// but has not yet bound its socket: connecting and locking both fail, and a later round connects.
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
        bool pleine = false;
        int fd = Connect(pleine);
        if (fd >= 0)
            return HandOver(fd, request);
        // A listener whose queue is full is there: only the lock's holder listens.
        if (!pleine && TryLock())
            return Listen();
        if (Horloge::now() > limite)
            return Occupee("Une autre copie de Tessiva est lancée mais ne répond pas");
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

// The caller owns the returned descriptor. A non-blocking connect on a Unix socket fails with
// EAGAIN when the listener's queue is full, which sets full and keeps Claim from trying the lock.
int PosixInstance::Connect(bool& full) const
{
    sockaddr_un adresse;
    Adresse(socket_, adresse);
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return -1;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) != 0) {
        // errno is read before close, which may change it.
        full = errno == EAGAIN;
        ::close(fd);
        return -1;
    }
    return fd;
}

// The descriptor stays open between attempts, so later rounds only retry flock. The lock lasts
// until that descriptor is closed, by Release or by the end of the process.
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
        ::listen(fd, kAttente) != 0) {
        // The error is captured first, because the closing calls may overwrite errno. Release also
        // drops the lock, so another copy can take over.
        Error e = ErreurSysteme(errno, socket_);
        Ferme(fd);
        Release();
        return e;
    }
    listen_ = fd;
    signal_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    stop_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (signal_ < 0 || stop_ < 0) {
        Error e = ErreurSysteme(errno, socket_);
        Release();
        return e;
    }
    // Started last: the thread uses the listening socket and both eventfds without a lock, which
    // holds because they are set before it starts and closed after it is joined.
    try {
        reader_ = std::thread([this] { Reader(); });
    } catch (const std::system_error&) {
        Release();
        return Error{"Impossible de démarrer la lecture des demandes", 7};
    }
    return true;
}

// Takes ownership of fd and closes it in every case. One deadline covers both the sending and the
// wait for the acknowledgement.
Result<bool> PosixInstance::HandOver(int fd, const std::string& request)
{
    auto limite = Horloge::now() + kReponse;
    uint32_t n = uint32_t(request.size());
    // Most significant byte first, as Lit rebuilds it: 258 is sent as 0, 0, 1, 2.
    char entete[4] = {char(n >> 24), char(n >> 16), char(n >> 8), char(n)};
    std::string message = std::string(entete, 4) + request;
    char accuse = 0;
    bool ok = Echange(fd, message.data(), message.size(), limite, false) &&
              Echange(fd, &accuse, 1, limite, true) && accuse == kAccuse;
    ::close(fd);
    if (!ok)
        return Occupee("La copie de Tessiva déjà lancée ne répond pas");
    return false;
}

void PosixInstance::Reader()
{
    std::vector<Connexion> connexions;
    std::vector<pollfd> p;
    for (;;) {
        auto maintenant = Horloge::now();
        int attente = -1;
        // Rebuilt on each turn with fixed places: stop first, listener second, then connexions[i]
        // at p[i + 2]. New connections are accepted only after the reading loop, so the indexes
        // still match there.
        p.assign({{stop_, POLLIN, 0}, {listen_, POLLIN, 0}});
        for (const Connexion& c : connexions) {
            p.push_back({c.fd, POLLIN, 0});
            auto reste =
                std::chrono::duration_cast<std::chrono::milliseconds>(c.limite - maintenant);
            // The added millisecond makes up for the truncation: with 0.4 ms left, poll waits 1 ms
            // and not 0, which would spin until the deadline. Without connections the wait stays
            // -1, without limit.
            int ms = int(std::max<long long>(reste.count(), 0) + 1);
            attente = attente < 0 ? ms : std::min(attente, ms);
        }
        if (::poll(p.data(), p.size(), attente) < 0 && errno != EINTR)
            break;
        if (p[0].revents)
            break;
        maintenant = Horloge::now();
        for (size_t i = 0; i < connexions.size(); ++i) {
            Connexion& c = connexions[i];
            Lecture l = p[i + 2].revents ? Lit(c) : Lecture::Partielle;
            if (l == Lecture::Partielle && maintenant < c.limite)
                continue;
            // The acknowledgement goes out before the request is queued, so it means received
            // whole, not handled. If it cannot be sent, the request is dropped. substr(4) removes
            // the length.
            if (l == Lecture::Complete && ::send(c.fd, &kAccuse, 1, MSG_NOSIGNAL) == 1)
                Received(c.lu.substr(4));
            Ferme(c.fd);
        }
        std::erase_if(connexions, [](const Connexion& c) { return c.fd < 0; });
        if (!(p[1].revents & POLLIN))
            continue;
        for (;;) {
            int fd = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (fd < 0 && errno == EINTR)
                continue;
            if (fd < 0)
                break; // nothing more pending
            // The kernel supplies the peer's user id, and connections from other users are closed
            // unread.
            ucred pair{};
            socklen_t taille = sizeof pair;
            if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &pair, &taille) != 0 ||
                pair.uid != ::getuid()) {
                ::close(fd);
                continue;
            }
            // New connections are added at the back, so the front is the oldest. It is closed by
            // hand because Connexion has no destructor.
            if (connexions.size() >= kConnexionsMax) {
                ::close(connexions.front().fd);
                connexions.erase(connexions.begin());
            }
            connexions.push_back({fd, Horloge::now() + kLecture, {}});
        }
    }
    for (Connexion& c : connexions)
        Ferme(c.fd);
}

// Runs on the reader thread. The request is queued before the signal, so a Poll woken by it finds
// the request.
void PosixInstance::Received(std::string request)
{
    {
        std::lock_guard<std::mutex> garde(mutex_);
        received_.push_back(std::move(request));
    }
    Signale(signal_);
}

void PosixInstance::Poll()
{
    if (signal_ < 0)
        return;
    // The counter is cleared before the queue is taken. A request arriving in between leaves the
    // signal raised for the next Poll; in the reverse order its signal could be erased while it
    // stayed queued.
    uint64_t compte;
    while (::read(signal_, &compte, sizeof compte) < 0 && errno == EINTR) {
    }
    // Swapping the queue out lets the callbacks run without the mutex, so the reader can go on
    // queuing. Without a callback the requests are discarded.
    std::deque<std::string> recues;
    {
        std::lock_guard<std::mutex> garde(mutex_);
        recues.swap(received_);
    }
    for (const std::string& r : recues)
        if (OnRequest)
            OnRequest(r);
}

// Can be called repeatedly or after a partial start. It joins the reader, so it must not run on
// that thread.
void PosixInstance::Release()
{
    if (reader_.joinable()) {
        Signale(stop_);
        reader_.join();
    }
    // Only a copy that listened removes the socket file, and it does so while still holding the
    // lock; once unlocked, the path could already belong to a new copy.
    if (listen_ >= 0) {
        Ferme(listen_);
        ::unlink(socket_.c_str());
    }
    Ferme(signal_);
    Ferme(stop_);
    Ferme(lockFd_);
    std::lock_guard<std::mutex> garde(mutex_);
    received_.clear();
}

} // namespace platform
