// septet_messageserver MESSAGES.json FOLDER [PORT [HOST]]: answers the
// game's message request from MESSAGES.json, serves the pictures of
// FOLDER/images at /images?id=NAME and the more-games folder
// FOLDER/moregames at /moregames. The messages file is read again on
// every request, so an edit takes effect at once. See README.md.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// An absent version counts as 0. Text that does not start with a number, or a number too large for
// long, gives -1, which is below the default minVersion of 0.
long versionNumber(const std::string& digits) {
    try {
        return digits.empty() ? 0 : std::stol(digits);
    } catch (const std::exception&) {
        return -1;
    }
}

// A key the rule leaves out acts as "*" and fits any value. A value that is not a string makes
// value() throw, which the request handler turns into status 500.
bool matches(const nlohmann::json& rule, const std::string& key, const std::string& value) {
    const std::string wanted = rule.value(key, "*");
    return wanted == "*" || wanted == value;
}

// The first message whose package, platform, language, version range and
// "after" (the id of the message the player has now) fit the request;
// nothing when none does.
std::optional<nlohmann::json> choose(const nlohmann::json& file, const httplib::Request& req) {
    const long version = versionNumber(req.get_param_value("version"));
    for (const auto& rule : file.value("messages", nlohmann::json::array())) {
        if (!matches(rule, "package", req.get_param_value("package")) ||
            !matches(rule, "platform", req.get_param_value("platform")) ||
            !matches(rule, "language", req.get_param_value("language")))
            continue;
        // Both ends are inclusive: minVersion 5 and maxVersion 7 admit 5, 6 and 7.
        if (version < rule.value("minVersion", 0L) || version > rule.value("maxVersion", 999999999L)) continue;
        if (rule.contains("after") && rule.at("after").get<std::string>() != req.get_param_value("lastDialogId")) continue;
        const auto& message = rule.at("message");
        // Checked only for the rule that matched, so a malformed message further down goes
        // unnoticed until a request reaches it.
        if (!message.is_array() || message.size() != 6) throw std::runtime_error("a message must be six strings");
        return message;
    }
    return std::nullopt;
}

// Refuses names that carry a path, as well as the two dot names, so that an id stands for one
// entry directly in the images folder.
bool isPlainFileName(const std::string& name) {
    return !name.empty() && name.find_first_of("/\\") == std::string::npos && name != "." && name != "..";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: septet_messageserver MESSAGES.json FOLDER [PORT [HOST]]\n";
        return 2;
    }
    const fs::path messages = argv[1];
    const fs::path folder = argv[2];
    const int port = argc > 3 ? std::atoi(argv[3]) : 8080;
    const std::string host = argc > 4 ? argv[4] : "127.0.0.1";

    httplib::Server server;
    // The handlers hold references to locals of main, which stay alive because listen() blocks
    // until the server stops. Each request opens and parses its own copy of the file, so requests
    // share no parsed state.
    server.Get("/messages", [&](const httplib::Request& req, httplib::Response& res) {
        std::ifstream in(messages);
        // With exceptions turned off, a parse error comes back as a discarded value; a file that
        // cannot be opened ends up there too, as empty input.
        const auto file = nlohmann::json::parse(in, nullptr, false);
        if (file.is_discarded()) {
            std::cerr << "septet_messageserver: " << messages << " is not JSON\n";
            res.status = 500;
            return;
        }
        // Catches what choose() throws on a rule of the wrong shape, so a bad edit costs this
        // request a 500 and the server keeps running.
        try {
            if (auto message = choose(file, req)) {
                res.set_content(message->dump(), "application/json");
            } else {
                res.status = 204;
            }
        } catch (const std::exception& e) {
            std::cerr << "septet_messageserver: " << messages << ": " << e.what() << '\n';
            res.status = 500;
        }
    });
    server.Get("/images", [&](const httplib::Request& req, httplib::Response& res) {
        const std::string id = req.get_param_value("id");
        std::ifstream in(folder / "images" / id, std::ios::binary);
        if (!isPlainFileName(id) || !in) {
            res.status = 404;
            return;
        }
        std::ostringstream bytes;
        bytes << in.rdbuf();
        // The type comes from the name alone; whatever lacks these two lower-case endings is sent
        // as PNG.
        res.set_content(bytes.str(), id.ends_with(".jpg") || id.ends_with(".jpeg") ? "image/jpeg" : "image/png");
    });
    if (!server.set_mount_point("/moregames", (folder / "moregames").string()))
        std::cerr << "septet_messageserver: no folder " << (folder / "moregames") << "; /moregames is off\n";
    // Printed before the call because listen() does not return while the server runs.
    std::cout << "septet_messageserver: listening on " << host << ":" << port << std::endl;
    if (!server.listen(host, port)) {
        std::cerr << "septet_messageserver: cannot listen on " << host << ":" << port << '\n';
        return 1;
    }
    return 0;
}
