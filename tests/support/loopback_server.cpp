/*
 * Answers HTTP requests on a thread of its own from a table of ready-made responses. Tests fill
 * the table through Serve, Redirect and Hang while Run accepts one connection after another and
 * looks up the path. The mutex guards the table and the request counts, which both threads use.
 */
#include "support/loopback_server.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <vector>

LoopbackServer::LoopbackServer() : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
    // Keeps HTTP clients that honour this variable from sending loopback requests through a proxy
    // set in the environment.
    setenv("no_proxy", "127.0.0.1", 1);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // The port was left at 0, so the system picks a free one at bind, and getsockname then tells
    // which.
    if (bind(_socket, generic, size) != 0 || listen(_socket, 16) != 0 || getsockname(_socket, generic, &size) != 0) {
        close(_socket);
        throw std::runtime_error("cannot listen on the loopback interface");
    }
    _port = ntohs(address.sin_port);
    // Started last, because Run uses the listening socket and the other members at once.
    _thread = std::thread(&LoopbackServer::Run, this);
}

LoopbackServer::~LoopbackServer() {
    // Wakes the thread out of accept, which then fails and ends its loop. The socket is closed
    // only after the join, so the thread never uses a closed descriptor.
    shutdown(_socket, SHUT_RDWR);
    _thread.join();
    close(_socket);
}

std::string LoopbackServer::Address(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + path;
}

int LoopbackServer::Requests(const std::string& path) const {
    const std::scoped_lock lock(_mutex);
    return _requests.contains(path) ? _requests.at(path) : 0;
}

void LoopbackServer::Serve(const std::string& path, const std::string& body) {
    SetAnswer(path, "HTTP/1.0 200 OK\r\n\r\n" + body);
}

void LoopbackServer::Redirect(const std::string& path, const std::string& address) {
    SetAnswer(path, "HTTP/1.0 302 Found\r\nLocation: " + address + "\r\n\r\n");
}

// An empty answer is the mark by which Run keeps the connection open without replying.
void LoopbackServer::Hang(const std::string& path) { SetAnswer(path, ""); }

void LoopbackServer::SetAnswer(const std::string& path, std::string answer) {
    const std::scoped_lock lock(_mutex);
    _answers[path] = std::move(answer);
}

void LoopbackServer::Run() {
    std::vector<int> keptWaiting;
    for (int client; (client = accept(_socket, nullptr, nullptr)) >= 0;) {
        std::string request;
        // Reads byte by byte up to the blank line that ends the headers; a body is not read.
        for (char c; !request.ends_with("\r\n\r\n") && read(client, &c, 1) == 1;) request += c;
        const auto answer = AnswerTo(request);
        if (answer.empty()) {
            keptWaiting.push_back(client);
            continue;
        }
        // Without this flag, a client that has already hung up would raise SIGPIPE and end the
        // test program.
        send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
        // The responses carry no length, so closing the connection is what tells the client that
        // the body is complete.
        close(client);
    }
    for (const int client : keptWaiting) close(client);
}

std::string LoopbackServer::AnswerTo(const std::string& request) {
    std::string method, path;
    std::istringstream(request) >> method >> path;
    const std::scoped_lock lock(_mutex);
    // Counted before the lookup, so paths that answer 404 or hang are counted too.
    ++_requests[path];
    return _answers.contains(path) ? _answers[path] : "HTTP/1.0 404 Not Found\r\n\r\n";
}
