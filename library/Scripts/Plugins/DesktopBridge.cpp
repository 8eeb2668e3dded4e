#include "library/Scripts/Plugins/DesktopBridge.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <thread>

#include "engine/core/Context.h"

namespace {

void warn(const std::string& text) { engine::log().write(engine::LogLevel::Warning, text); }

// The errno the child wrote before it ended, or 0 when the pipe closed
// empty because the exec succeeded.
int readChildError(int fd) {
    int error = 0;
    ssize_t got = 0;
    do {
        got = ::read(fd, &error, sizeof error);
    } while (got < 0 && errno == EINTR);
    return got == static_cast<ssize_t>(sizeof error) ? error : 0;
}

// The opener may run as long as the app it starts; it is reaped on a
// thread of its own so that no zombie is left behind.
void reapLater(pid_t pid) {
    std::thread([pid] {
        while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

}  // namespace

bool DesktopBridge::isOpenable(const std::string& url) {
    const auto colon = url.find(':');
    if (colon == std::string::npos) return false;
    std::string scheme = url.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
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

int DesktopBridge::startOpener(const std::string& url) const {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return errno;
    const pid_t pid = ::fork();
    if (pid < 0) {
        const int error = errno;
        ::close(fds[0]);
        ::close(fds[1]);
        return error;
    }
    if (pid == 0) {
        ::close(fds[0]);
        char* const argv[] = {const_cast<char*>(opener_.c_str()), const_cast<char*>(url.c_str()), nullptr};
        ::execvp(argv[0], argv);
        const int error = errno;
        if (::write(fds[1], &error, sizeof error) < 0) ::_exit(127);
        ::_exit(127);
    }
    ::close(fds[1]);
    const int error = readChildError(fds[0]);
    ::close(fds[0]);
    if (error != 0)
        ::waitpid(pid, nullptr, 0);
    else
        reapLater(pid);
    return error;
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
