/*
 * Runs an HTTP server on libmicrohttpd that answers with messages and files. start() launches the
 * daemon, whose threads call answerRequest(), which hands over to answer(); that refuses other
 * methods and requests with a body, then routes by path to answerMessages() or answerFile(). The
 * messages file is read anew for each request, while files are sent from a descriptor handed to
 * the library. The threads share openConnections_, which countConnection() keeps and stop()
 * watches before it ends the daemon.
 */
#include "MessageServer.h"

#include "ByteRange.h"
#include "MessageChoice.h"

#include <arpa/inet.h>
#include <microhttpd.h>
#include <netinet/in.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <iostream>
#include <string_view>
#include <thread>

namespace {

// The ages are in seconds: clients may reuse a message for five minutes and a file for an hour.
constexpr const char* messagesCache = "public, max-age=300";
constexpr const char* filesCache = "public, max-age=3600";

// The body is copied, so callers may pass a temporary such as message->dump(). A null type or
// cache leaves that header out.
MHD_Result queue(MHD_Connection* connection, unsigned status, std::string_view body, const char* type,
                 const char* cache = nullptr) {
    MHD_Response* response =
        MHD_create_response_from_buffer(body.size(), const_cast<char*>(body.data()), MHD_RESPMEM_MUST_COPY);
    if (response == nullptr) return MHD_NO;
    if (type != nullptr) MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, type);
    if (cache != nullptr) MHD_add_response_header(response, MHD_HTTP_HEADER_CACHE_CONTROL, cache);
    // HTTP requires a 405 answer to name the methods that are allowed.
    if (status == MHD_HTTP_METHOD_NOT_ALLOWED) MHD_add_response_header(response, MHD_HTTP_HEADER_ALLOW, "GET, HEAD");
    const MHD_Result result = MHD_queue_response(connection, status, response);
    // This gives up only our own reference; the connection holds another until the answer is sent.
    MHD_destroy_response(response);
    return result;
}

MHD_Result refuse(MHD_Connection* connection, unsigned status, std::string_view why) {
    return queue(connection, status, why, "text/plain; charset=utf-8");
}

const char* header(MHD_Connection* connection, const char* name) {
    return MHD_lookup_connection_value(connection, MHD_HEADER_KIND, name);
}

// True when the request says a body follows: none is read on any path.
bool carriesBody(MHD_Connection* connection) {
    const char* length = header(connection, MHD_HTTP_HEADER_CONTENT_LENGTH);
    // A chunked body has no length up front, so the transfer header alone counts as a body.
    // "Content-Length: 0" passes.
    return header(connection, MHD_HTTP_HEADER_TRANSFER_ENCODING) != nullptr ||
           (length != nullptr && std::string_view(length) != "0");
}

// The endings are compared with case, so "A.PNG" goes out as application/octet-stream.
const char* contentType(std::string_view name) {
    if (name.ends_with(".png")) return "image/png";
    if (name.ends_with(".jpg") || name.ends_with(".jpeg")) return "image/jpeg";
    if (name.ends_with(".txt")) return "text/plain; charset=utf-8";
    if (name.ends_with(".json")) return "application/json";
    return "application/octet-stream";
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Percent-decodes the path and the query values in place. The library reads
// them back as C strings, where a decoded NUL would cut a name short
// ("a.png%00.txt"): it becomes DEL instead, a byte no served name may hold.
size_t unescape(void*, MHD_Connection*, char* text) {
    // Decoding never lengthens the text, so the writing position cannot overtake the reading one.
    char* out = text;
    for (const char* in = text; *in != '\0'; ++in) {
        // The second digit is looked at only when the first is valid, so a "%" or "%4" at the end
        // does not read past the terminator and is copied as it stands. "%2F" gives 2 * 16 + 15 =
        // 47, a slash.
        const int high = in[0] == '%' ? hexValue(in[1]) : -1;
        const int low = high >= 0 ? hexValue(in[2]) : -1;
        if (low >= 0) {
            const char decoded = static_cast<char>(high * 16 + low);
            *out++ = decoded == '\0' ? '\x7f' : decoded;
            in += 2;
        } else {
            *out++ = *in;
        }
    }
    *out = '\0';
    // The library needs the new length, which is shorter by two for each decoded sequence.
    return static_cast<size_t>(out - text);
}

// The library calls this from its own threads, so the counter is atomic. The first argument is the
// address of openConnections_ that start() passes along.
void countConnection(void* open, MHD_Connection*, void**, MHD_ConnectionNotificationCode code) {
    auto* count = static_cast<std::atomic<unsigned>*>(open);
    if (code == MHD_CONNECTION_NOTIFY_STARTED) ++*count;
    if (code == MHD_CONNECTION_NOTIFY_CLOSED) --*count;
}

// The first argument is the MessageServer given to MHD_start_daemon. The upload parameters stay
// unnamed because no body is read, and no state is kept between calls. An MHD_NO result makes the
// library close the connection.
MHD_Result answerRequest(void* server, MHD_Connection* connection, const char* url, const char* method, const char*,
                         const char*, size_t*, void**) {
    return static_cast<MHD_Result>(static_cast<MessageServer*>(server)->answer(connection, url, method));
}


}  // namespace

MessageServer::MessageServer(std::filesystem::path messages, const std::filesystem::path& folder, Limits limits)
    : messages_(std::move(messages)), images_(folder / "images"), moreGames_(folder / "moregames"), limits_(limits) {}

// The daemon's threads hold a pointer to this object, so they must end before its members go.
// After an explicit stop() this does nothing.
MessageServer::~MessageServer() { stop(); }

bool MessageServer::start(const std::string& host, int port, std::string& error) {
    // Both pointers view the same zeroed storage, which is large enough for either family; the
    // branch that parses the host fills in its fields.
    sockaddr_storage address{};
    auto* v4 = reinterpret_cast<sockaddr_in*>(&address);
    auto* v6 = reinterpret_cast<sockaddr_in6*>(&address);
    // No library log: on an exposed server it would write a line for every
    // connection a client drops or a limit refuses.
    unsigned flags = MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL;
    if (inet_pton(AF_INET, host.c_str(), &v4->sin_addr) == 1) {
        v4->sin_family = AF_INET;
        v4->sin_port = htons(static_cast<uint16_t>(port));
    } else if (inet_pton(AF_INET6, host.c_str(), &v6->sin6_addr) == 1) {
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(static_cast<uint16_t>(port));
        // The flag has to match the family of the address passed below.
        flags |= MHD_USE_IPv6;
    } else {
        error = "not a numeric address: " + host;
        return false;
    }
    // The options are variadic, so the compiler does not convert their values: each must already
    // have the type the library reads, hence the cast to size_t. The unescape and notify options
    // each take a function and its argument, and MHD_OPTION_END must close the list. The library
    // keeps this and the counter's address, so the object must stay in place while the daemon
    // runs.
    daemon_ = MHD_start_daemon(
        flags, static_cast<uint16_t>(port), nullptr, nullptr, &answerRequest, this, MHD_OPTION_SOCK_ADDR, &address,
        MHD_OPTION_CONNECTION_LIMIT, limits_.connections, MHD_OPTION_PER_IP_CONNECTION_LIMIT,
        limits_.connectionsPerAddress, MHD_OPTION_CONNECTION_TIMEOUT, limits_.idleSeconds,
        MHD_OPTION_CONNECTION_MEMORY_LIMIT, static_cast<size_t>(limits_.headerBytes), MHD_OPTION_THREAD_POOL_SIZE,
        limits_.threads, MHD_OPTION_UNESCAPE_CALLBACK, &unescape, nullptr, MHD_OPTION_NOTIFY_CONNECTION,
        &countConnection, &openConnections_, MHD_OPTION_END);
    if (daemon_ == nullptr) {
        error = "cannot listen on " + host + ":" + std::to_string(port);
        return false;
    }
    return true;
}

// Asks the daemon instead of remembering the argument, because port 0 lets the system choose a
// free port. Returns 0 when the server is not running.
int MessageServer::port() const {
    if (daemon_ == nullptr) return 0;
    const MHD_DaemonInfo* info = MHD_get_daemon_info(daemon_, MHD_DAEMON_INFO_BIND_PORT);
    return info == nullptr ? 0 : info->port;
}

// The library (0.9.75) dereferences a response it never made when it
// refuses a request, an over-long header for one, while the daemon stops:
// the connections still open get a moment to finish or be closed by their
// clients before the daemon stops. (Its quiesce call, which would close the
// listening socket first, races its own threads over the epoll set.)
void MessageServer::stop() {
    if (daemon_ == nullptr) return;
    // The steady clock keeps a change of the system time from altering the wait. An idle
    // connection that its client keeps open can use up the whole drain time.
    const auto deadline = std::chrono::steady_clock::now() + limits_.drain;
    while (openConnections_.load() > 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    MHD_stop_daemon(daemon_);
    // The null pointer marks the server as stopped, so a second call returns at once.
    daemon_ = nullptr;
}

// The method is checked before the body, so a POST with a body gets 405 and not 413. For HEAD the
// library sends the headers without the content.
int MessageServer::answer(MHD_Connection* connection, const char* url, const char* method) {
    const std::string_view verb(method);
    if (verb != MHD_HTTP_METHOD_GET && verb != MHD_HTTP_METHOD_HEAD)
        return refuse(connection, MHD_HTTP_METHOD_NOT_ALLOWED, "only GET and HEAD\n");
    if (carriesBody(connection)) return refuse(connection, MHD_HTTP_CONTENT_TOO_LARGE, "no request body is read\n");
    const std::string_view path(url);
    if (path == "/messages") return answerMessages(connection);
    if (path == "/images") {
        const char* id = MHD_lookup_connection_value(connection, MHD_GET_ARGUMENT_KIND, "id");
        // A missing id is passed on as an empty name, which leaves the verdict to
        // ServedFolder::open.
        return answerFile(connection, images_, id == nullptr ? "" : id);
    }
    constexpr std::string_view moreGames = "/moregames/";
    // The url ends in a NUL, so a pointer past the prefix is itself a C string: "/moregames/a.png"
    // gives "a.png". Without the closing slash the path falls through to 404.
    if (path.starts_with(moreGames)) return answerFile(connection, moreGames_, url + moreGames.size());
    return refuse(connection, MHD_HTTP_NOT_FOUND, "not found\n");
}

int MessageServer::answerMessages(MHD_Connection* connection) {
    const QueryParameter parameter = [connection](const char* name) {
        const char* value = MHD_lookup_connection_value(connection, MHD_GET_ARGUMENT_KIND, name);
        return std::string(value == nullptr ? "" : value);
    };
    // The catch also keeps exceptions from travelling through the library's C code, which called
    // this method.
    try {
        const auto message = chooseMessage(readMessagesFile(messages_), parameter);
        // No fitting rule is a normal outcome: 204 without a body, cached as long as a message.
        if (!message) return queue(connection, MHD_HTTP_NO_CONTENT, "", nullptr, messagesCache);
        return queue(connection, MHD_HTTP_OK, message->dump(), "application/json", messagesCache);
    } catch (const std::exception& e) {
        // The reason goes to the server's error output, and the client gets a fixed sentence that
        // reveals neither the path nor the parse error.
        std::cerr << "septet_messageserver: " << messages_ << ": " << e.what() << '\n';
        return refuse(connection, MHD_HTTP_INTERNAL_SERVER_ERROR, "the messages file cannot be read\n");
    }
}

// An opened file's descriptor belongs to this method until a response takes it over, so each
// return before that point has to close it.
int MessageServer::answerFile(MHD_Connection* connection, const ServedFolder& folder, const char* name) {
    ServedFolder::Refusal refusal{};
    const auto file = folder.open(name, refusal);
    if (!file) {
        if (refusal == ServedFolder::Refusal::BadName) return refuse(connection, MHD_HTTP_BAD_REQUEST, "bad name\n");
        return refuse(connection, MHD_HTTP_NOT_FOUND, "not found\n");
    }
    const ByteRange range = ByteRange::of(header(connection, MHD_HTTP_HEADER_RANGE), file->size);
    if (range.kind == ByteRange::Kind::Unsatisfiable) {
        ::close(file->fd);
        MHD_Response* response = MHD_create_response_from_buffer(0, nullptr, MHD_RESPMEM_PERSISTENT);
        if (response == nullptr) return MHD_NO;
        MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_RANGE,
                                ("bytes */" + std::to_string(file->size)).c_str());
        const MHD_Result result = MHD_queue_response(connection, MHD_HTTP_RANGE_NOT_SATISFIABLE, response);
        MHD_destroy_response(response);
        return result;
    }
    // The library closes the descriptor with the response.
    MHD_Response* response = MHD_create_response_from_fd_at_offset64(range.length, file->fd, range.first);
    // Without a response nothing has taken over the descriptor, so it is closed here.
    if (response == nullptr) {
        ::close(file->fd);
        return MHD_NO;
    }
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, contentType(name));
    MHD_add_response_header(response, MHD_HTTP_HEADER_CACHE_CONTROL, filesCache);
    MHD_add_response_header(response, MHD_HTTP_HEADER_ACCEPT_RANGES, "bytes");
    unsigned status = MHD_HTTP_OK;
    if (range.kind == ByteRange::Kind::Part) {
        status = MHD_HTTP_PARTIAL_CONTENT;
        // The header's last byte is inclusive: first 800 and length 200 of 1000 bytes give "bytes
        // 800-999/1000". A Part holds at least one byte, so the subtraction cannot wrap.
        const std::string contentRange = "bytes " + std::to_string(range.first) + "-" +
                                         std::to_string(range.first + range.length - 1) + "/" +
                                         std::to_string(file->size);
        MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_RANGE, contentRange.c_str());
    }
    const MHD_Result result = MHD_queue_response(connection, status, response);
    MHD_destroy_response(response);
    return result;
}
