// Kills the game with SIGKILL right after a scripted preference write and
// checks that a new run reads the value back.
//
// Usage: kill_after_write SEPTET DATA_DIR
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

struct Child {
    pid_t pid;
    int in;   // the child's standard input
    int out;  // the child's standard output
};

Child spawn(const char* septet, const char* dataDir) {
    int toChild[2], fromChild[2];
    if (pipe(toChild) != 0 || pipe(fromChild) != 0) std::exit(3);
    const pid_t pid = fork();
    if (pid < 0) std::exit(3);
    if (pid == 0) {
        dup2(toChild[0], 0);
        dup2(fromChild[1], 1);
        close(toChild[1]);
        close(fromChild[0]);
        execl(septet, septet, "--data-dir", dataDir, "--script", "-", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(toChild[0]);
    close(fromChild[1]);
    return {pid, toChild[1], fromChild[0]};
}

void send(const Child& child, const std::string& text) {
    if (write(child.in, text.data(), text.size()) != static_cast<ssize_t>(text.size())) std::exit(3);
}

// Reads until the text has arrived or the output ends.
std::string readUntil(const Child& child, const std::string& wanted) {
    std::string got;
    char buffer[256];
    while (got.find(wanted) == std::string::npos) {
        const ssize_t n = read(child.out, buffer, sizeof buffer);
        if (n <= 0) break;
        got.append(buffer, static_cast<std::size_t>(n));
    }
    return got;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: kill_after_write SEPTET DATA_DIR\n");
        return 2;
    }
    const std::string marker = "written\n";
    // A value of this run only, so that a value left by an earlier run
    // cannot pass for this one.
    const std::string value = std::to_string(getpid());

    Child writer = spawn(argv[1], argv[2]);
    send(writer, "pref set kill_test_coins int " + value + "\npref set kill_test_name string Septet " + value +
                     "\necho written\n");
    if (readUntil(writer, marker).find(marker) == std::string::npos) {
        std::fprintf(stderr, "the game never confirmed the write\n");
        return 1;
    }
    kill(writer.pid, SIGKILL);
    int status = 0;
    waitpid(writer.pid, &status, 0);
    if (!WIFSIGNALED(status)) {
        std::fprintf(stderr, "the game was not killed\n");
        return 1;
    }

    Child reader = spawn(argv[1], argv[2]);
    send(reader, "pref get kill_test_coins int\npref get kill_test_name string\n");
    close(reader.in);
    const std::string expected = "kill_test_coins\t" + value + "\nkill_test_name\tSeptet " + value + "\n";
    const std::string got = readUntil(reader, expected);
    waitpid(reader.pid, &status, 0);
    if (got != expected) {
        std::fprintf(stderr, "after the kill the game read:\n%s", got.c_str());
        return 1;
    }
    std::printf("values survived SIGKILL\n");
    return 0;
}
