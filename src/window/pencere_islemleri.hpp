#pragma once
// Window operations that only a native window has; each host implements them (the portable
// browser host does nothing or the page-level equivalent).
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <memory>
#include <string>

#include "host/webview.hpp"

// Toggles full screen; true when the window is now in full screen. UI thread only.
bool tamEkranDegistir(PencereKolu pencere);
// The process's full-screen flag (read by the placement watcher from its own thread).
bool tamEkranMi();
void koyuBaslik(PencereKolu pencere);
void simgeAta(PencereKolu pencere, const std::string& anahtar);
void kucult(PencereKolu pencere);

// The placement restore step for a window key, for HostOptions::BeforeShow.
std::function<bool(PencereKolu)> yerlesimYukle(const std::string& anahtar);

// Stop signal of the placement watcher: raised once by the UI thread.
class DurSinyali {
public:
    void kaldir() {
        std::lock_guard<std::mutex> k(m_);
        kalkti_ = true;
        cv_.notify_all();
    }
    // Runs `f` unless the signal has been raised; the signal waits for a running `f`, so a task
    // of its own can reach the window through `f` without racing its closing.
    template <class F> bool durmadiysa(F&& f) {
        std::lock_guard<std::mutex> k(m_);
        if (kalkti_) return false;
        f();
        return true;
    }
    // Waits up to `ms`; true when the signal has been raised.
    bool bekle(int ms) {
        std::unique_lock<std::mutex> k(m_);
        return cv_.wait_for(k, std::chrono::milliseconds(ms), [this] { return kalkti_; });
    }

private:
    std::mutex m_;
    std::condition_variable cv_;
    bool kalkti_ = false;
};
// Starts the watcher on a task of its own; it writes the placement file every `periyotMs`
// when the placement changed, and ends within one period of the stop signal.
void yerlesimIzle(const std::string& anahtar, PencereKolu pencere, std::shared_ptr<DurSinyali> dur, int periyotMs = 3000);

// Opens an address with the user's default handler (browser, mail, telephone); not waited for.
void disariAc(const std::string& adres);
