/*
 * Starts programs as child processes and keeps track of them until they can be reaped. Start and
 * OpenWithDesktop both go through Spawn, which converts the arguments, checks the working folder
 * and launches; a failed launch comes back as an Error built by Echec. Started programs are kept
 * in a map from task number to pid, desktop openers in a plain list of pids. Nothing here waits
 * for a child: ended ones are collected by non-blocking waitpid calls made when a later public
 * method runs.
 */
#include "platform/posix/PosixProcess.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <memory>

#include "platform/Cp1252.h"
#include "platform/FileSystem.h"
#include "platform/posix/Systeme.h"

extern char** environ;

namespace platform {
using namespace posix;

namespace {

// err is the error number returned by the spawn call, and programme is the name as the caller gave
// it, before conversion to a system path.
Error Echec(const std::string& programme, int err)
{
    std::string raison;
    int numero;
    switch (err) {
    case ENOENT:
        raison = "programme introuvable", numero = 53;
        break;
    case EACCES:
    case EPERM:
        raison = "permission refusée", numero = 70;
        break;
    case ENOEXEC:
        raison = "ce fichier n'est pas un programme", numero = 75;
        break;
    case ENOTDIR:
        raison = "chemin d'accès introuvable", numero = 76;
        break;
    default:
        raison = "erreur d'entrée/sortie", numero = 57;
        break;
    }
    return {"Impossible de lancer " + programme + " : " + raison, numero};
}

} // namespace

Result<pid_t> PosixProcess::Spawn(const std::vector<std::string>& argv,
                                  const std::string& workingDirectory)
{
    if (argv.empty() || argv[0].empty())
        return Error{"Impossible de lancer un programme sans nom", 52};
    std::vector<std::string> arguments;
    for (const std::string& a : argv) {
        auto sys = CheminSysteme(a);
        if (!sys)
            return Error{"Impossible de lancer " + argv[0] + " : argument incorrect", 5};
        arguments.push_back(*sys);
    }
    // The child changes folder before it runs the program, so a relative path must be fixed to the
    // current folder first. With current folder /home/u, "bin/x" becomes "/home/u/bin/x"; a plain
    // "x" stays as it is for the PATH search.
    if (arguments[0].find('/') != std::string::npos && arguments[0][0] != '/') {
        std::unique_ptr<char, decltype(&std::free)> ici(::getcwd(nullptr, 0), &std::free);
        if (ici)
            arguments[0] = JoinSysteme(ici.get(), arguments[0]);
    }
    std::vector<char*> cargv;
    // These pointers lead into the strings of arguments, so that vector must not change from here
    // until the spawn is done.
    for (std::string& a : arguments)
        cargv.push_back(a.data());
    cargv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    std::string dossier;
    if (!workingDirectory.empty()) {
        auto sys = CheminSysteme(workingDirectory);
        struct stat st;
        // Checked before the launch because a failed change of folder in the child would return
        // ENOENT too, and Echec would then blame the program.
        if (!sys || ::stat(sys->c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
            posix_spawn_file_actions_destroy(&actions);
            return Error{"Impossible de lancer " + argv[0] + " : dossier de travail introuvable",
                         76};
        }
        dossier = *sys;
        posix_spawn_file_actions_addchdir_np(&actions, dossier.c_str());
    }
    // The program starts with no signal blocked and every signal at its default action.
    posix_spawnattr_t attributs;
    posix_spawnattr_init(&attributs);
    sigset_t vide, tous;
    sigemptyset(&vide);
    sigfillset(&tous);
    // The system doesn't let the action of SIGKILL or SIGSTOP be changed, so they are left out of
    // the set.
    sigdelset(&tous, SIGKILL);
    sigdelset(&tous, SIGSTOP);
    posix_spawnattr_setsigmask(&attributs, &vide);
    posix_spawnattr_setsigdefault(&attributs, &tous);
    // Without these flags the mask and the default set stored above are ignored.
    posix_spawnattr_setflags(&attributs, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    pid_t pid = 0;
    // posix_spawnp returns the error number itself and doesn't report through errno.
    int rc = posix_spawnp(&pid, cargv[0], &actions, &attributs, cargv.data(), environ);
    posix_spawnattr_destroy(&attributs);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0)
        return Echec(argv[0], rc);
    return pid;
}

Result<int64_t> PosixProcess::Start(const std::vector<std::string>& argv,
                                    const std::string& workingDirectory)
{
    ReapOpeners();
    auto pid = Spawn(argv, workingDirectory);
    if (!pid)
        return pid.error();
    // Callers get a number of our own, since the system may give a pid to another process once the
    // child is reaped.
    int64_t task = next_++;
    tasks_[task] = *pid;
    return task;
}

bool PosixProcess::IsRunning(int64_t task)
{
    ReapOpeners();
    auto it = tasks_.find(task);
    if (it == tasks_.end())
        return false;
    int status;
    // 0 means the child still runs. Its pid means it has just been reaped, and -1 that there is no
    // such child to wait for; both drop the entry, so that a reused pid is never asked about.
    pid_t r = ::waitpid(it->second, &status, WNOHANG);
    if (r == 0)
        return true;
    tasks_.erase(it);
    return false;
}

Status PosixProcess::OpenWithDesktop(const std::string& path)
{
    ReapOpeners();
    // A name beginning with "-" must not read as an option.
    std::string argument = !path.empty() && path[0] == '-' ? "./" + path : path;
    // The empty working folder keeps the current one, so a relative path still leads to the same
    // file. Success means that xdg-open started, not that the file was opened.
    auto pid = Spawn({"xdg-open", argument}, "");
    if (!pid)
        return pid.error();
    openers_.push_back(*pid);
    return Status::Ok();
}

void PosixProcess::ReapOpeners()
{
    // Keeps only the openers that still run (waitpid gives 0). Without this, each ended xdg-open
    // would stay a zombie as long as the program runs.
    std::erase_if(openers_, [](pid_t pid) {
        int status;
        return ::waitpid(pid, &status, WNOHANG) != 0;
    });
}

} // namespace platform
