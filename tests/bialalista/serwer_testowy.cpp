/*
 * Runs a one-thread HTTP server on the loopback address. The constructor binds a port the system
 * picks and starts obsluguj. obsluguj accepts connections one after another and sends each one the
 * same reply. The request is read only up to the blank line that ends its headers and is otherwise
 * ignored. The destructor raises koniec_ and joins the thread before closing the listening socket.
 */
#include "tests/bialalista/serwer_testowy.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace zlx::test {

SerwerTestowy::SerwerTestowy(int status, std::string tresc, bool wstrzymaj)
    : status_(status), tresc_(std::move(tresc)), wstrzymaj_(wstrzymaj) {
    gniazdo_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (gniazdo_ < 0) throw std::runtime_error("socket");
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port, and getsockname then reads which one it chose.
    a.sin_port = 0;
    socklen_t dl = sizeof a;
    if (::bind(gniazdo_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(gniazdo_, 4) != 0 ||
        ::getsockname(gniazdo_, reinterpret_cast<sockaddr*>(&a), &dl) != 0) {
        ::close(gniazdo_);
        throw std::runtime_error("bind");
    }
    port_ = ntohs(a.sin_port);
    // The thread is started last, once the socket and port_ are ready, because it uses them.
    watek_ = std::thread([this] { obsluguj(); });
}

SerwerTestowy::~SerwerTestowy() {
    koniec_ = true;
    watek_.join();
    ::close(gniazdo_);
}

std::string SerwerTestowy::adres(const std::string& sciezka) const {
    return "http://127.0.0.1:" + std::to_string(port_) + sciezka;
}

void SerwerTestowy::obsluguj() {
    while (!koniec_) {
        // Wakes up now and then to see whether the test is over.
        pollfd p{gniazdo_, POLLIN, 0};
        // Waits 20 ms at a time, so the destructor's koniec_ is noticed within about that long
        // when no client connects.
        if (::poll(&p, 1, 20) <= 0) continue;
        const int k = ::accept(gniazdo_, nullptr, nullptr);
        if (k < 0) continue;
        std::string zapytanie;
        char buf[1024];
        while (zapytanie.find("\r\n\r\n") == std::string::npos) {
            const ssize_t n = ::recv(k, buf, sizeof buf, 0);
            if (n <= 0) break;
            zapytanie.append(buf, static_cast<std::size_t>(n));
        }
        const std::string odpowiedz = "HTTP/1.1 " + std::to_string(status_) +
                                      " X\r\nContent-Length: " + std::to_string(tresc_.size()) +
                                      "\r\nConnection: close\r\n\r\n" + tresc_;
        // A stalling server leaves out the second half of the body: with a 4000000-byte body it
        // sends the headers and 2000000 bytes.
        const std::size_t do_wyslania = wstrzymaj_ ? odpowiedz.size() - tresc_.size() / 2 : odpowiedz.size();
        for (std::size_t wyslane = 0; wyslane < do_wyslania;) {
            // MSG_NOSIGNAL makes a client that hung up an error return rather than a SIGPIPE,
            // which would end the test process.
            const ssize_t n = ::send(k, odpowiedz.data() + wyslane, do_wyslania - wyslane, MSG_NOSIGNAL);
            if (n <= 0) break;  // the client hung up, as a cancelled download does
            wyslane += static_cast<std::size_t>(n);
        }
        // Held until the client hangs up (its end reads as readable with nothing to read).
        while (wstrzymaj_ && !koniec_) {
            pollfd c{k, POLLIN, 0};
            if (::poll(&c, 1, 20) > 0 && ::recv(k, buf, sizeof buf, 0) <= 0) break;
        }
        ::close(k);
        ++zapytan_;
    }
}

}  // namespace zlx::test
