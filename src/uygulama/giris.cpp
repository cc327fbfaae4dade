/*
 * Chooses the single action for a run. anaCalis checks the WebView2 runtime first, then lets
 * tekilCalis handle a standalone edition, then reads --kaldir and --uygulama from the command
 * line, and otherwise opens the launcher. Every effect goes through Platform; the text builders
 * here make the Turkish messages it shows.
 */
#include "uygulama/giris.hpp"

#include "host/webview2/yukleyici.hpp"
#include "ortak/metin.hpp"
#include "ortak/klasor.hpp"
#include "ortak/yol.hpp"

std::string calismaZamaniYokMetni() {
    return "Bu program Microsoft Edge WebView2 çalışma zamanını kullanır ve bilgisayarınızda bulunamadı.\n\n"
           "Windows 10/11'de genellikle kuruludur. Kurmak için:\n" +
           std::string(calismaZamaniAdresi());
}

std::string eksikKopyaMetni(const std::string& surum) {
    return "Bu program kopyası eksik: Microsoft Edge WebView2 çalışma zamanı bilgisayarınızda kurulu (sürüm " + surum +
           "), ancak programın onu kullanmak için yanında taşıması gereken WebView2Loader.dll bu kopyada yok.\n\n"
           "Çalışma zamanını yeniden kurmanız gerekmez. Lütfen bu dosyayı mağazanıza verilen yayın sürümüyle değiştirin.";
}

std::string kurulumSorusu(const uygulama& u) {
    return kisaAd(u) + " — " + u.Aciklama +
           "\n\nProgram bu bilgisayara kurulsun mu?\n\n"
           "• Başlat menüsü › ORVİKA klasörüne ve masaüstüne kısayol eklenir\n"
           "• Yönetici izni gerekmez\n"
           "• Denetim Masası › Programlar'dan kaldırılabilir\n\n"
           "Hayır derseniz program kurulmadan bir kez açılır.";
}

// An empty key returns false, so anaCalis carries on. The web catalogue is searched first, so a
// key in both catalogues uses the web record.
bool tekilCalis(const std::vector<std::string>& argumanlar, Platform& p, std::string_view anahtar) {
    if (anahtar.empty()) return false;
    bool web = true;
    const uygulama* u = bul(webKatalog(), anahtar);
    if (!u) {
        web = false;
        u = bul(yerelKatalog(), anahtar);
    }
    if (!u) return false;
    const std::string ad = kisaAd(*u);

    // --kaldir is matched without regard to case in any position, before any install offer.
    for (const auto& a : argumanlar) {
        if (katlanmisEsit(a, "--kaldir")) {
            p.tekilKaldir(*u);
            return true;
        }
    }

    const OrtamOkuyucu ortam = [&p](std::string_view n) { return p.ortam(n); };
    const std::string klasor = tekilKlasor(ortam, u->Anahtar);
    const auto yol = p.programYolu();
    const bool burada = yol && yollarEsit(yolKlasoru(*yol), klasor);
    // Installing is offered only when the host can install, this run is not from the edition's
    // folder, and the installed executable is missing. Answering No falls through and opens the
    // program once.
    if (p.kurulumVar() && !burada && !p.dosyaVar(yolBirlestir({klasor, tekilDosya(u->Anahtar)}))) {
        if (p.soru(ad + " Kurulum", kurulumSorusu(*u))) {
            const auto kur = p.tekilKur(*u);
            if (!kur.hata()) {
                p.mesaj(ad, ad + " kuruldu. Masaüstündeki ve Başlat menüsündeki kısayoldan açabilirsiniz.\n\nŞimdi açılıyor…");
                (void)p.baslat(kur.deger(), {});
                return true;
            }
            p.mesaj(ad, "Kurulum tamamlanamadı: " + kur.hata().mesaj() + "\n\nProgram kurulmadan açılacak.");
        }
    }

    (void)p.kimlikAta("ORVIKA." + u->Anahtar);
    // Web records open their Adres in a window; local records go to yerelPencere.
    if (web)
        p.pencere({u->Anahtar, u->Adres, ad, 1440, 900, true});
    else
        p.yerelPencere(*u, ad);
    return true;
}

void anaCalis(const std::vector<std::string>& argumanlar, Platform& p, std::string_view anahtar) {
    const auto surum = p.kuruluSurum();
    // An error and an empty version both mean there is no usable runtime.
    if (surum.hata() || surum.deger().empty()) {
        // Without a usable loader the version query cannot tell; the installer's registry record can.
        if (yukleyiciKullanilamadi(surum.hata())) {
            const std::string kayitli = p.kayitliSurum();
            // A recorded version means the runtime exists but this copy can use no loader. The run
            // logs the error and explains, without sending the user to the download page.
            if (!kayitli.empty()) {
                p.gunlukYaz(surum.hata().mesaj());
                p.mesaj("ORVİKA Masaüstü", eksikKopyaMetni(kayitli));
                return;
            }
        }
        p.mesaj("ORVİKA Masaüstü", calismaZamaniYokMetni());
        (void)p.baslat("rundll32", {"url.dll,FileProtocolHandler", std::string(calismaZamaniAdresi())});
        return;
    }
    if (tekilCalis(argumanlar, p, anahtar)) return;

    for (size_t i = 0; i < argumanlar.size(); ++i) {
        // Arguments are lower-cased, not folded, so "--KALDIR" matches. The first of --kaldir or a
        // known --uygulama in argument order decides.
        const std::string a = kucukHarf(argumanlar[i]);
        if (a == "--kaldir") {
            p.kaldir();
            return;
        }
        if (a == "--uygulama" && i + 1 < argumanlar.size()) {
            // --uygulama looks only in the web catalogue.
            const uygulama* u = bul(webKatalog(), kucukHarf(argumanlar[i + 1]));
            if (u) {
                (void)p.kimlikAta("ORVIKA.Masaustu." + u->Anahtar);
                p.pencere({u->Anahtar, u->Adres, u->Ad, 1440, 900, true});
                return;
            }
            // An unknown key is simply the next argument of the walk.
        }
    }
    (void)p.kimlikAta("ORVIKA.Masaustu");
    p.baslatici();
}
