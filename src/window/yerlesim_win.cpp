/*
 * Restores and saves window placement on Windows. yerlesimYukle gives the host a step that applies
 * the saved file to the window. yerlesimIzle starts a detached thread that calls yerlesimKaydet
 * every period until the stop signal; it keeps the last text written, so an unchanged placement is
 * not rewritten.
 */
#include "window/yerlesim_win.hpp"

#include <thread>

#include "host/pencere_kolu_win.hpp"
#include "ortak/dosya.hpp"
#include "ortak/klasor.hpp"
#include "window/pencere_islemleri.hpp"
#include "window/yerlesim.hpp"

std::function<bool(PencereKolu)> yerlesimYukle(const std::string& anahtar) {
    return [anahtar](PencereKolu p) {
        const auto metin = dosyaOku(yerlesimDosyasi(anahtar));
        // Every failure path returns false and leaves the window untouched.
        if (metin.hata()) return false;
        const auto y = yerlesimCoz(metin.deger());
        if (!y) return false;
        const RECT r{(*y)[1], (*y)[2], (*y)[3], (*y)[4]};
        if (!MonitorFromRect(&r, MONITOR_DEFAULTTONULL)) return false;  // the monitor it was on has gone
        WINDOWPLACEMENT wp{};
        wp.length = sizeof wp;
        // Only a stored 3 maximises; any other first value shows the window normally.
        wp.showCmd = (*y)[0] == 3 ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
        wp.rcNormalPosition = r;
        return SetWindowPlacement(pencereHwnd(p), &wp) != FALSE;
    };
}

void yerlesimKaydet(const std::string& anahtar, HWND h, std::string& sonYazilan) {
    if (!IsWindow(h) || tamEkranMi()) return;
    WINDOWPLACEMENT wp{};
    wp.length = sizeof wp;
    if (!GetWindowPlacement(h, &wp) || wp.showCmd == SW_SHOWMINIMIZED) return;
    const Yerlesim y{wp.showCmd == SW_SHOWMAXIMIZED ? 3 : 1, wp.rcNormalPosition.left, wp.rcNormalPosition.top, wp.rcNormalPosition.right,
                     wp.rcNormalPosition.bottom};
    const std::string metin = yerlesimMetni(y);
    if (metin == sonYazilan) return;
    sonYazilan = metin;  // a failed write is not retried until the placement changes again
    (void)klasorOlustur(veriKlasoru());
    (void)dosyaYaz(yerlesimDosyasi(anahtar), metin);
}

void yerlesimIzle(const std::string& anahtar, PencereKolu p, std::shared_ptr<DurSinyali> dur, int periyotMs) {
    // The thread holds copies of the key and the HWND and a share of the signal, so it outlives
    // this call. IsWindow in yerlesimKaydet guards against a handle that is gone.
    std::thread([anahtar, h = pencereHwnd(p), dur, periyotMs] {
        std::string son;
        while (!dur->bekle(periyotMs)) yerlesimKaydet(anahtar, h, son);
    }).detach();
}
