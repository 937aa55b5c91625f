// A TCP relay on the loopback interface that holds every forwarded chunk for a set time,
// as a network with that one-way latency would. For the benchmarks only.
//
//   fendrake-bench-relay TARGET_PORT DELAY_MS COUNTS_FILE
//
// Prints the port it listens on, then relays each connection to 127.0.0.1:TARGET_PORT
// until it is ended (SIGTERM). When a connection closes it appends one line to
// COUNTS_FILE: the chunks and bytes the client sent, then those the server sent. A
// chunk is what one read gave, so each client chunk is one request to the server.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct TCounts {
    long chunks = 0;
    long bytes = 0;
};

// A file descriptor closed at the end.
class TSocket {
  public:
    explicit TSocket(int fd) : fd_(fd) {}
    ~TSocket() {
        if (fd_ >= 0) close(fd_);
    }
    TSocket(const TSocket&) = delete;
    TSocket& operator=(const TSocket&) = delete;
    int Get() const { return fd_; }

  private:
    int fd_;
};

// One direction: a reader stamps each chunk, a writer sends it once its time has come,
// so chunks in flight overlap as on a real link.
TCounts Forward(int from, int to, std::chrono::milliseconds delay) {
    struct TChunk {
        Clock::time_point due;
        std::string bytes;
    };
    std::mutex mutex;
    std::condition_variable ready;
    std::deque<TChunk> queue;
    bool ended = false;
    TCounts counts;
    std::thread writer([&] {
        for (;;) {
            std::unique_lock lock(mutex);
            ready.wait(lock, [&] { return ended || !queue.empty(); });
            if (queue.empty()) break;
            TChunk chunk = std::move(queue.front());
            queue.pop_front();
            lock.unlock();
            std::this_thread::sleep_until(chunk.due);
            for (size_t sent = 0; sent < chunk.bytes.size();) {
                const ssize_t n =
                    send(to, chunk.bytes.data() + sent, chunk.bytes.size() - sent, MSG_NOSIGNAL);
                if (n <= 0) return;
                sent += static_cast<size_t>(n);
            }
        }
        shutdown(to, SHUT_WR);
    });
    std::vector<char> buffer(65536);
    for (;;) {
        const ssize_t n = recv(from, buffer.data(), buffer.size(), 0);
        if (n <= 0) break;
        ++counts.chunks;
        counts.bytes += n;
        std::lock_guard lock(mutex);
        queue.push_back({Clock::now() + delay, std::string(buffer.data(), static_cast<size_t>(n))});
        ready.notify_one();
    }
    {
        std::lock_guard lock(mutex);
        ended = true;
    }
    ready.notify_one();
    writer.join();
    return counts;
}

sockaddr_in Loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    return address;
}

void Relay(int clientFd, int targetPort, std::chrono::milliseconds delay,
           const std::string& countsFile) {
    TSocket client(clientFd);
    TSocket server(socket(AF_INET, SOCK_STREAM, 0));
    sockaddr_in target = Loopback(targetPort);
    if (server.Get() < 0 ||
        connect(server.Get(), reinterpret_cast<sockaddr*>(&target), sizeof target) != 0) {
        return;
    }
    const int on = 1;
    setsockopt(client.Get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    setsockopt(server.Get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    TCounts down;
    std::thread back([&] { down = Forward(server.Get(), client.Get(), delay); });
    const TCounts up = Forward(client.Get(), server.Get(), delay);
    back.join();
    static std::mutex fileMutex;
    std::lock_guard lock(fileMutex);
    std::ofstream(countsFile, std::ios::app)
        << up.chunks << ' ' << up.bytes << ' ' << down.chunks << ' ' << down.bytes << '\n';
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s TARGET_PORT DELAY_MS COUNTS_FILE\n", argv[0]);
        return 2;
    }
    const int targetPort = std::atoi(argv[1]);
    const std::chrono::milliseconds delay(std::atoi(argv[2]));
    const std::string countsFile = argv[3];
    TSocket listener(socket(AF_INET, SOCK_STREAM, 0));
    sockaddr_in address = Loopback(0);
    socklen_t length = sizeof address;
    if (listener.Get() < 0 ||
        bind(listener.Get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener.Get(), 16) != 0 ||
        getsockname(listener.Get(), reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        std::perror("fendrake-bench-relay: cannot listen");
        return 1;
    }
    std::printf("%d\n", ntohs(address.sin_port));
    std::fflush(stdout);
    for (;;) {
        const int client = accept(listener.Get(), nullptr, nullptr);
        if (client < 0) continue;
        std::thread(Relay, client, targetPort, delay, countsFile).detach();
    }
}
