#include "library/Scripts/Plugins/Bridges/DesktopBridge.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/core/Context.h"
#include "engine/text/TextEdits.h"

namespace {

void warn(const std::string& text) { engine::log().write(engine::LogLevel::Warning, text); }

}  // namespace

bool DesktopBridge::isOpenable(const std::string& url) {
    const auto colon = url.find(':');
    if (colon == std::string::npos) return false;
    const std::string scheme = engine::asciiLower(url.substr(0, colon));
    const std::string rest = url.substr(colon + 1);
    if (scheme == "mailto") return rest.size() > 0;
    return (scheme == "https" || scheme == "http") && rest.size() > 2 && rest.starts_with("//");
}

DesktopBridge::DesktopBridge(std::string opener) : opener_(std::move(opener)) {}

void DesktopBridge::openUrl(const std::string& url) {
    if (!isOpenable(url)) {
        warn("Not opening the address \"" + url + "\": the desktop opens only https, http and mailto addresses");
        return;
    }
    if (const int error = startOpener(url); error != 0)
        warn("Cannot open \"" + url + "\": " + opener_ + ": " + std::strerror(error));
}

DesktopBridge::~DesktopBridge() { reapFinished(); }

int DesktopBridge::startOpener(const std::string& url) {
    reapFinished();
#ifdef __EMSCRIPTEN__
    // The web build starts no program; its own bridge opens links.
    return ENOSYS;
#endif
    char* const argv[] = {const_cast<char*>(opener_.c_str()), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    // posix_spawnp reports a program it cannot start as its result.
    const int error = ::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv, environ);
    if (error == 0) running_.push_back(pid);
    return error;
}

void DesktopBridge::reapFinished() {
    std::erase_if(running_, [](pid_t pid) {
        pid_t done = 0;
        do {
            done = ::waitpid(pid, nullptr, WNOHANG);
        } while (done < 0 && errno == EINTR);
        return done != 0;
    });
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
