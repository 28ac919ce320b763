// How an ordinary client fares while others hold connections open: opens IDLE connections
// that never send, SLOW_HEADERS that send one header byte a second and SLOW_BODIES that send
// their headers and then one body byte a second (each reopened when the service cuts it
// off), then times REQUESTS listings, one after another on one keep-alive connection.
// Loopback only; it stops after REQUESTS listings or SECONDS, whichever comes first.
//   slow-client-bench PORT IDLE SLOW_HEADERS SLOW_BODIES REQUESTS SECONDS
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

int connectTo(int port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    if (fd < 0 || connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        if (fd >= 0) close(fd);
        return -1;
    }
    const int on = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return fd;
}

bool sendAll(int fd, const std::string& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += static_cast<size_t>(n);
    }
    return true;
}

// One slow client: what it sends, and how far it has got.
struct Trickle {
    std::string request;
    size_t sentUpTo = 0; // the bytes sent at once before the trickle starts
    size_t at = 0;
    int fd = -1;
};

const std::string kListing = "GET /boards/stars/entries HTTP/1.1\r\nHost: bench\r\n\r\n";

// Reads one reply whose body length the headers give; false when the connection failed.
bool readReply(int fd, std::string& pending) {
    for (;;) {
        const size_t end = pending.find("\r\n\r\n");
        if (end != std::string::npos) {
            const size_t field = pending.find("Content-Length: ");
            const size_t length = field < end ? std::strtoul(pending.c_str() + field + 16, nullptr, 10) : 0;
            if (pending.size() >= end + 4 + length) {
                pending.erase(0, end + 4 + length);
                return true;
            }
        }
        char chunk[65536];
        const ssize_t n = recv(fd, chunk, sizeof chunk, 0);
        if (n <= 0) return false;
        pending.append(chunk, static_cast<size_t>(n));
    }
}

double percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<size_t>(share * static_cast<double>(values.size())))];
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 7) {
        std::fprintf(stderr, "usage: slow-client-bench PORT IDLE SLOW_HEADERS SLOW_BODIES REQUESTS SECONDS\n");
        return 2;
    }
    const int port = std::atoi(argv[1]);
    const int idle = std::atoi(argv[2]), slowHeaders = std::atoi(argv[3]), slowBodies = std::atoi(argv[4]);
    const int requests = std::atoi(argv[5]);
    const auto deadline = Clock::now() + std::chrono::seconds(std::atoi(argv[6]));
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);

    std::vector<int> idlers;
    for (int i = 0; i < idle; ++i) {
        const int fd = connectTo(port);
        if (fd < 0) break;
        idlers.push_back(fd);
    }
    const std::string body = R"({"name": "Slow", "score": 1})" + std::string(200, ' ');
    std::vector<Trickle> trickles;
    for (int i = 0; i < slowHeaders; ++i) trickles.push_back({kListing, 0, 0, -1});
    for (int i = 0; i < slowBodies; ++i) {
        const std::string head = "POST /boards/stars/register HTTP/1.1\r\nHost: bench\r\nContent-Length: " +
                                 std::to_string(body.size()) + "\r\n\r\n";
        trickles.push_back({head + body, head.size(), 0, -1});
    }
    std::atomic<bool> done{false};
    std::atomic<int> reopened{0};
    std::thread trickler([&] {
        while (!done && Clock::now() < deadline) {
            for (Trickle& t : trickles) {
                if (t.fd < 0 || t.at >= t.request.size()) {
                    if (t.fd >= 0) {
                        close(t.fd);
                        ++reopened;
                    }
                    t.fd = connectTo(port);
                    t.at = t.sentUpTo;
                    if (t.fd >= 0 && !sendAll(t.fd, t.request.substr(0, t.sentUpTo))) t.at = t.request.size();
                    continue;
                }
                if (!sendAll(t.fd, t.request.substr(t.at++, 1))) t.at = t.request.size(); // cut off: reopen
            }
            std::this_thread::sleep_for(std::chrono::seconds(1));
        }
    });
    std::this_thread::sleep_for(std::chrono::seconds(2)); // every slow client connected and sending

    const int client = connectTo(port);
    std::vector<double> millis;
    std::string pending;
    int failures = 0;
    while (client >= 0 && static_cast<int>(millis.size()) < requests && Clock::now() < deadline) {
        const auto start = Clock::now();
        if (!sendAll(client, kListing) || !readReply(client, pending)) {
            ++failures;
            break;
        }
        millis.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    done = true;
    trickler.join();
    std::printf("held: %zu idle, %d slow headers, %d slow bodies (%d reopened after the service cut them off)\n",
                idlers.size(), slowHeaders, slowBodies, reopened.load());
    std::printf("RESULT listings %zu failed %d p50 %.2f ms p99 %.2f ms max %.2f ms\n", millis.size(), failures,
                percentile(millis, 0.5), percentile(millis, 0.99), percentile(millis, 1.0));
    for (int fd : idlers) close(fd);
    for (Trickle& t : trickles)
        if (t.fd >= 0) close(t.fd);
    if (client >= 0) close(client);
    return failures == 0 && !millis.empty() ? 0 : 1;
}
