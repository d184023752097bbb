// SPDX-License-Identifier: GPL-3.0-or-later
// zuvuzu-sim: mounts the virtual device on a directory.
#include "sim/server/fusefs.h"
#include "sim/session.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Runs the virtual device from the command line to exit. Options are parsed and paths made
// absolute, the session is built, and FUSE serves requests from it until a signal or an unmount
// ends the loop. The session owns the device and the link, while the FuseContext merely points to
// them, so the session has to outlive the filesystem. Shutdown runs in a fixed order: unmount,
// report the link, store the files, destroy the FUSE handle.
constexpr const char* kDevFuse = "/dev/fuse";
constexpr int kExitUsage = 2;

// An empty path stays empty, because it means the option was not given; prefixing it would turn it
// into the working directory. If getcwd fails, the path is returned as it came.
std::string absolute(const std::string& path) {
    if (path.empty() || path[0] == '/') return path;
    char cwd[PATH_MAX];
    if (!::getcwd(cwd, sizeof cwd)) return path;
    return std::string(cwd) + "/" + path;
}

} // namespace

int main(int argc, char** argv) {
    const zsim::ParseResult parsed =
        zsim::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.ok) {
        std::fprintf(stderr, "zuvuzu-sim: %s\n%s\n", parsed.error.c_str(), zsim::usageLine());
        return kExitUsage;
    }
    // A copy, since the paths in it are rewritten below.
    zsim::ServerOptions o = parsed.options;
    if (o.help) {
        std::printf("%s\n%s\n", zsim::usageLine(), zsim::faultUsage());
        return 0;
    }
    if (o.listBoards) {
        std::fputs(zsim::boardList(zsim::boardTable()).c_str(), stdout);
        return 0;
    }
    // A daemon changes to "/", so every path is made absolute first.
    for (std::string* p : {&o.mountpoint, &o.cart, &o.sav, &o.saveFlash, &o.log})
        *p = absolute(*p);

    const char* path = std::getenv("PATH");
    // Checked before the session starts, so a machine without FUSE is reported before a log is
    // opened or an image read.
    const std::string missing =
        zsim::fuseProblem(kDevFuse, path ? path : "/usr/bin:/bin", ::geteuid() == 0);
    if (!missing.empty()) {
        std::fprintf(stderr, "zuvuzu-sim: FUSE is not available: %s\n", missing.c_str());
        return EXIT_FAILURE;
    }
    zsim::SessionResult started = zsim::startSession(o);
    if (!started.session) {
        std::fprintf(stderr, "zuvuzu-sim: %s\n", started.error.c_str());
        return EXIT_FAILURE;
    }
    // After the cartridge: its problems are the ones to report first.
    const std::string inTheWay = zsim::mountPointProblem(o.mountpoint);
    if (!inTheWay.empty()) {
        std::fprintf(stderr, "zuvuzu-sim: %s\n", inTheWay.c_str());
        return EXIT_FAILURE;
    }
    zsim::Session& session = *started.session;
    // The link pointer is null when no link timing was asked for.
    zsim::FuseContext context{session.device.get(), ::getuid(), ::getgid(), std::time(nullptr),
                              session.link.get()};

    // The strings must live, unmoved, as long as fuseArgp points into them, so fuseArgv is
    // complete before the pointers are taken. The first entry stands for the program name, as in
    // argv.
    std::vector<std::string> fuseArgv = {argv[0], "-o", "fsname=zuvuzu,subtype=zuvuzu-sim"};
    std::vector<char*> fuseArgp;
    for (std::string& s : fuseArgv)
        fuseArgp.push_back(s.data());
    fuse_args args = FUSE_ARGS_INIT(static_cast<int>(fuseArgp.size()), fuseArgp.data());
    // The address of context becomes the private data that the operations get back through
    // fuse_get_context().
    fuse* fs = fuse_new(&args, &zsim::deviceOperations(), sizeof(fuse_operations), &context);
    fuse_opt_free_args(&args);
    if (!fs) {
        std::fprintf(stderr, "zuvuzu-sim: cannot start FUSE\n");
        return EXIT_FAILURE;
    }
    if (fuse_mount(fs, o.mountpoint.c_str()) != 0) {
        std::fprintf(stderr, "zuvuzu-sim: cannot mount on %s\n", o.mountpoint.c_str());
        fuse_destroy(fs);
        return EXIT_FAILURE;
    }
    std::string linkModel;
    if (session.link)
        linkModel = ", USB link " + std::to_string(o.link.latencyUs) + " us per request, " +
                    (o.link.kbps ? std::to_string(o.link.kbps) + " kbit/s" : "bytes free");
    // Printed before fuse_daemonize, which sends the standard streams to /dev/null when it goes to
    // the background.
    std::fprintf(stderr, "zuvuzu-sim: %s, mounted on %s%s\n", session.description.c_str(),
                 o.mountpoint.c_str(), linkModel.c_str());
    fuse_session* se = fuse_get_session(fs);
    int rc = EXIT_SUCCESS;
    if (fuse_daemonize(o.foreground ? 1 : 0) != 0 || fuse_set_signal_handlers(se) != 0) {
        rc = EXIT_FAILURE;
    } else {
        // One thread: the blocks of a batch run in the order they arrive.
        // The loop reports the signal that ended it; that is a clean stop.
        const int loop = fuse_loop(fs);
        if (loop != 0 && loop != SIGINT && loop != SIGTERM && loop != SIGHUP) rc = EXIT_FAILURE;
        fuse_remove_signal_handlers(se);
    }
    // Also reached when daemonizing or the signal handlers failed. Unmounting first means no
    // request can change the board while finishSession writes it out.
    fuse_unmount(fs);
    if (session.link)
        std::fprintf(stderr, "zuvuzu-sim: %s\n", zsim::linkSummary(session.link->tally()).c_str());
    std::string error;
    // A failed store turns the exit status into a failure even if the loop ended normally.
    if (!zsim::finishSession(session, o, error)) {
        std::fprintf(stderr, "zuvuzu-sim: %s\n", error.c_str());
        rc = EXIT_FAILURE;
    }
    fuse_destroy(fs);
    return rc;
}
