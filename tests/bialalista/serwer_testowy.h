#pragma once

// A minimal HTTP server on 127.0.0.1 for the download tests: answers every request with one status and
// body, on a port of its own, until destroyed. Never reaches beyond this machine. A stalling server
// sends the headers and half the body, then holds the connection until the client hangs up.

#include <atomic>
#include <string>
#include <thread>

namespace zlx::test {

class SerwerTestowy {
  public:
    SerwerTestowy(int status, std::string tresc, bool wstrzymaj = false);
    ~SerwerTestowy();
    SerwerTestowy(const SerwerTestowy&) = delete;
    SerwerTestowy& operator=(const SerwerTestowy&) = delete;

    // Returns "http://127.0.0.1:PORT" + the path.
    std::string adres(const std::string& sciezka) const;
    // Returns how many requests have been answered.
    int zapytan() const { return zapytan_; }

  private:
    void obsluguj();

    int status_;
    std::string tresc_;
    bool wstrzymaj_;
    int gniazdo_ = -1;
    int port_ = 0;
    std::atomic<bool> koniec_{false};
    std::atomic<int> zapytan_{0};
    std::thread watek_;
};

}  // namespace zlx::test
