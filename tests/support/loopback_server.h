#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>

// A web server on 127.0.0.1 for as long as it lives. A path that it was not given answers 404.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    std::string Address(const std::string& path) const;
    int Requests(const std::string& path) const;

    void Serve(const std::string& path, const std::string& body);
    void Redirect(const std::string& path, const std::string& address);
    // Accepts the request and never answers.
    void Hang(const std::string& path);

private:
    void SetAnswer(const std::string& path, std::string answer);
    void Run();
    std::string AnswerTo(const std::string& request);

    int _socket;
    int _port;
    mutable std::mutex _mutex;
    std::map<std::string, std::string> _answers;
    std::map<std::string, int> _requests;
    std::thread _thread;
};
