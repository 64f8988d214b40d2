#pragma once
// One running copy per user, through a unix-domain socket in a folder only the user may enter.
//
// The folder is $XDG_RUNTIME_DIR/tessiva, else /tmp/tessiva-<uid> (made 0700; a folder that
// is a link, belongs to someone else or is open to others is refused). In it, "<name>.lock" is
// held (flock) by the first copy for as long as it runs, and "<name>.sock" is where it listens.
// A later copy connects, sends its request (a 4-byte big-endian length, then the CP1252
// bytes), waits for the one-byte acknowledgement and ends. Two copies started together settle
// on the lock: the one that doesn't get it keeps trying to connect for about two seconds.
//
// The first copy reads requests in a thread of its own, many connections at once, each with
// its own deadline: a busy interface or idle connections never keep a later start waiting.
// Complete requests are acknowledged there and queued for Poll, in the interface's thread.
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "platform/Instance.h"

namespace platform {

class PosixInstance : public Instance {
public:
    // name: of the socket and lock ("tessiva" in the program, anything else in tests);
    // folder: CP1252, "" for the default above.
    explicit PosixInstance(std::string name, std::string folder = "");
    ~PosixInstance() override;
    PosixInstance(const PosixInstance&) = delete;
    PosixInstance& operator=(const PosixInstance&) = delete;

    Result<bool> Claim(const std::string& request) override;
    void Release() override;

    // Readable while requests wait for Poll; -1 before a successful Claim. The program watches
    // it and then calls Poll.
    int RequestsFd() const { return signal_; }
    // Hands the requests received so far to OnRequest, in their order, without waiting.
    void Poll();

private:
    Status PrepareFolder();
    int Connect(bool& full) const;
    bool TryLock();
    Result<bool> Listen();
    Result<bool> HandOver(int fd, const std::string& request);
    void Reader();
    void Received(std::string request);

    std::string name_, folder_; // folder_ in UTF-8, resolved by PrepareFolder
    std::string socket_, lock_;
    int listen_ = -1;
    int lockFd_ = -1;
    int signal_ = -1; // eventfd: requests are waiting
    int stop_ = -1;   // eventfd: the reader must end
    std::thread reader_;
    std::mutex mutex_;
    std::deque<std::string> received_;
};

} // namespace platform
