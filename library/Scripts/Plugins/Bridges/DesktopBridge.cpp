/*
 * Opens addresses on the desktop by starting a separate opener program. openUrl filters the
 * address, startOpener launches the process, and watch leaves a detached thread to wait for its
 * end. That thread posts a failure back through the dispatcher, and a shared count of running
 * openers lets the dispatcher's settling wait for such threads.
 */
#include "library/Scripts/Plugins/Bridges/DesktopBridge.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

#include "engine/core/Context.h"
#include "engine/text/TextEdits.h"

namespace {

void warn(const std::string& text) { engine::log().write(engine::LogLevel::Warning, text); }

#ifndef __EMSCRIPTEN__
// How an opener ended, when it failed; empty when it exited with 0.
std::string failureOf(int status) {
    // The exit code can be read only after a normal exit and the signal number only after a kill,
    // so the kind of ending is tested first.
    if (WIFEXITED(status))
        return WEXITSTATUS(status) == 0 ? "" : "it exited with status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return "it was ended by signal " + std::to_string(WTERMSIG(status));
    return "it ended in an unknown way";
}
#endif

}  // namespace

// The count is guarded by the mutex, and each thread signals `ended` after lowering it.
struct DesktopBridge::Openers {
    std::mutex mutex;
    std::condition_variable ended;
    int running = 0;
};

bool DesktopBridge::isOpenable(const std::string& url) {
    const auto colon = url.find(':');
    if (colon == std::string::npos) return false;
    const std::string scheme = engine::asciiLower(url.substr(0, colon));
    const std::string rest = url.substr(colon + 1);
    if (scheme == "mailto") return rest.size() > 0;
    return (scheme == "https" || scheme == "http") && rest.size() > 2 && rest.starts_with("//");
}

DesktopBridge::DesktopBridge(std::string opener)
    : opener_(std::move(opener)), openers_(std::make_shared<Openers>()) {
    if (!engine::hasContext()) return;
    // The settler holds a weak pointer, so it does nothing once the bridge and its waiting threads
    // have all let go of the count.
    engine::ctx().dispatcher().addSettler([weak = std::weak_ptr<Openers>(openers_)] {
        if (auto openers = weak.lock()) {
            std::unique_lock lock(openers->mutex);
            // The wait gives up after settleSeconds even if an opener is still running.
            openers->ended.wait_for(lock, std::chrono::seconds(settleSeconds),
                                    [&] { return openers->running == 0; });
        }
    });
}

void DesktopBridge::openUrl(const std::string& url) {
    if (!isOpenable(url)) {
        const std::string why = "the desktop opens only https, http and mailto addresses";
        warn("Not opening the address \"" + url + "\": " + why);
        tellOpenFailed(url);
        return;
    }
    pid_t pid = 0;
    if (const int error = startOpener(url, pid); error != 0) {
        const std::string why = opener_ + ": " + std::strerror(error);
        warn("Cannot open \"" + url + "\": " + why);
        tellOpenFailed(url);
        return;
    }
    watch(pid, url);
}

int DesktopBridge::startOpener(const std::string& url, pid_t& pid) {
#ifdef __EMSCRIPTEN__
    // The web build starts no program; its own bridge opens links.
    return ENOSYS;
#endif
    // The array ends in a null pointer, as the spawn call requires. The address is one whole
    // argument, so blanks or quotes in it do not split it.
    char* const argv[] = {const_cast<char*>(opener_.c_str()), const_cast<char*>(url.c_str()), nullptr};
    // posix_spawnp reports a program it cannot start as its result.
    return ::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv, environ);
}

void DesktopBridge::watch(pid_t pid, const std::string& url) {
#ifndef __EMSCRIPTEN__
    {
        // Counted before the thread starts, so settling cannot see zero while this opener is still
        // to be waited for.
        std::lock_guard lock(openers_->mutex);
        ++openers_->running;
    }
    // Everything is captured by value and `this` is not, because the thread may outlive the
    // bridge.
    std::thread([pid, url, opener = opener_, openers = openers_, home = engine::ctx().dispatcherHandle(),
                 handler = openFailed()] {
        int status = 0;
        pid_t done = 0;
        // A signal can interrupt waitpid before the child ends, in which case EINTR asks for
        // another try.
        do {
            done = ::waitpid(pid, &status, 0);
        } while (done < 0 && errno == EINTR);
        const std::string why = done == pid ? failureOf(status) : std::string("it could not be waited for");
        if (!why.empty())
            home->post([url, opener, why, handler] {
                warn("Cannot open \"" + url + "\": " + opener + ": " + why);
                if (handler) handler(url);
            });
        // Lowered only after a failure has been posted, so whoever sees the count reach zero also
        // finds that message in the dispatcher.
        std::lock_guard lock(openers->mutex);
        --openers->running;
        openers->ended.notify_all();
    }).detach();
#endif
}

void DesktopBridge::androidStartActivity(const AndroidIntent& intent) {
    warn("No Android activity on the desktop: " + intent.action);
}

bool DesktopBridge::androidLaunchIntentExists(const std::string& package) {
    warn("No Android package manager on the desktop: " + package);
    return false;
}

void DesktopBridge::iosShareSimpleText(const std::string&) { warn("No iOS share sheet on the desktop"); }

void DesktopBridge::iosShareTextWithImage(const std::string&, const std::string&) {
    warn("No iOS share sheet on the desktop");
}

void DesktopBridge::copyToClipboard(const std::string& text) { engine::ctx().clipboard().setText(text); }
