#pragma once
#include <chrono>
#include <string>

namespace board_test {

// A client socket on loopback that sends exactly the bytes a test gives it, however
// malformed or slow, and reads whatever comes back.
class RawConnection {
public:
    explicit RawConnection(int port);
    ~RawConnection();
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    // False once the service has closed the connection (or refused to take more).
    bool send(const std::string& bytes);
    // Everything received until the service closes the connection or `wait` passes.
    std::string readUntilClosed(std::chrono::milliseconds wait);
    // Whatever arrives within `wait` (at most one read).
    std::string readSome(std::chrono::milliseconds wait);
    bool closed() const { return closed_; }

private:
    int fd_ = -1;
    bool closed_ = false;
};

// The status code of the first reply in `received`, or 0.
int statusOf(const std::string& received);
// The body of the first reply in `received` (what follows its headers).
std::string bodyOf(const std::string& received);

} // namespace board_test
