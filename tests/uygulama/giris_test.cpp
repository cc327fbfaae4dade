// The start-up decision as a table: circumstances of a run → the one action, with its texts.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "uygulama/giris.hpp"

namespace {

const std::string kLocal = "C:\\Users\\Ayşe\\AppData\\Local";
const std::string kIndirilen = "C:\\Users\\Ayşe\\Downloads\\RAFLIN-1.2.0.exe";
// The path tekilKur reports on success. It is also the installed copy that some rows add to
// dosyalar.
const std::string kKurulu = "C:\\Users\\Ayşe\\AppData\\Local\\Programs\\ORVIKA-raflin\\RAFLIN.exe";

// Records every request as one line "what|argument|argument..." for the table to compare.
struct KayitciPlatform final : Platform {
    // When false, kuruluSurum reports an empty version with no error.
    bool calismaZamani = true;
    // Makes kuruluSurum fail with a loader message. The decision under test logs that message
    // verbatim in one case.
    bool surumHatasi = false;
    // The version returned by kayitliSurum; empty means nothing is recorded.
    std::string kayitli;
    // std::less<> lets ortam look up a string_view without building a string. A name that is
    // missing reads as empty.
    std::map<std::string, std::string, std::less<>> env = {{"LOCALAPPDATA", kLocal}};
    // The reported executable path; rows reset it to simulate an unknown path.
    std::optional<std::string> exe = kIndirilen;
    // The paths dosyaVar reports as existing, compared exactly, letter case included.
    std::set<std::string> dosyalar;
    // The answer returned by every soru call.
    bool evet = false;
    // An empty Hata makes tekilKur succeed; a set one is returned as its error.
    Hata kurHatasi;
    std::vector<std::string> kayit;

    // Joins the parts with |, with the request kind first, so each request is one comparable row.
    void yaz(std::initializer_list<std::string> p) {
        std::string s;
        for (const auto& x : p) s += (s.empty() ? "" : "|") + x;
        kayit.push_back(s);
    }
    // The version is empty only when calismaZamani is false, and the error path returns no value.
    Sonuc<std::string> kuruluSurum() override {
        if (surumHatasi) return {{}, Hata::yeni("Unable to load WebView2Loader.dll from disk: a -- or from memory: b")};
        return {calismaZamani ? "120.0.2210.91" : "", {}};
    }
    std::string kayitliSurum() override { return kayitli; }
    void gunlukYaz(const std::string& s) override { yaz({"gunluk", s}); }
    void mesaj(const std::string& b, const std::string& m) override { yaz({"mesaj", b, m}); }
    bool soru(const std::string& b, const std::string& m) override {
        yaz({"soru", b, m});
        return evet;
    }
    // Records the program and each argument, then reports failure. The expected rows therefore
    // show that a failed start changes nothing that follows it.
    Hata baslat(const std::string& p, const std::vector<std::string>& a) override {
        std::string s = "baslat|" + p;
        for (const auto& x : a) s += "|" + x;
        kayit.push_back(s);
        return Hata::yeni("failures to start are ignored");
    }
    // Also fails, so no row depends on the id being set.
    Hata kimlikAta(const std::string& k) override {
        yaz({"kimlik", k});
        return Hata::yeni("ignored as well");
    }
    std::string ortam(std::string_view ad) override {
        const auto it = env.find(ad);
        return it == env.end() ? "" : it->second;
    }
    std::optional<std::string> programYolu() override { return exe; }
    bool dosyaVar(const std::string& y) override { return dosyalar.count(y) > 0; }
    // Records size and the buyuk flag as text, so rows can check 1440, 900 and buyuk.
    void pencere(const PencereIstegi& i) override {
        yaz({"pencere", i.anahtar, i.adres, i.baslik, std::to_string(i.genislik), std::to_string(i.yukseklik),
             i.buyuk ? "buyuk" : "normal"});
    }
    void yerelPencere(const uygulama& u, const std::string& b) override { yaz({"yerelPencere", u.Anahtar, b}); }
    void baslatici() override { yaz({"baslatici"}); }
    void kaldir() override { yaz({"kaldir"}); }
    Sonuc<std::string> tekilKur(const uygulama& u) override {
        yaz({"tekilKur", u.Anahtar});
        if (kurHatasi) return {{}, kurHatasi};
        return {kKurulu, {}};
    }
    void tekilKaldir(const uygulama& u) override { yaz({"tekilKaldir", u.Anahtar}); }
};

// The notice box shown when no runtime is found. In the table it is always followed by kIndir.
const std::string kCalismaZamaniYok =
    "mesaj|ORVİKA Masaüstü|Bu program Microsoft Edge WebView2 çalışma zamanını kullanır ve bilgisayarınızda "
    "bulunamadı.\n\nWindows 10/11'de genellikle kuruludur. Kurmak için:\nhttps://go.microsoft.com/fwlink/p/?LinkId=2124703";
const std::string kIndir = "baslat|rundll32|url.dll,FileProtocolHandler|https://go.microsoft.com/fwlink/p/?LinkId=2124703";
const std::string kRaflinSoru =
    "soru|RAFLİN Kurulum|RAFLİN — Raf etiketi, barkod ve fiyat etiketi\n\nProgram bu bilgisayara kurulsun mu?\n\n"
    "• Başlat menüsü › ORVİKA klasörüne ve masaüstüne kısayol eklenir\n• Yönetici izni gerekmez\n"
    "• Denetim Masası › Programlar'dan kaldırılabilir\n\nHayır derseniz program kurulmadan bir kez açılır.";
// The standalone program opening without being installed: first the application id, then the local
// window titled with its short name.
const std::string kRaflinAc[] = {"kimlik|ORVIKA.raflin", "yerelPencere|raflin|RAFLİN"};
// The suite with no application chosen: the suite id, then the launcher.
const std::string kBaslatici[] = {"kimlik|ORVIKA.Masaustu", "baslatici"};

struct Durum {
    const char* ad;
    std::string anahtar;
    std::vector<std::string> argumanlar;
    std::vector<std::string> beklenen;
    // When set, this adjusts the fresh platform before anaCalis runs. Null keeps the defaults:
    // runtime present, LOCALAPPDATA set, executable in Downloads, nothing installed, and the
    // answer No.
    void (*hazirla)(KayitciPlatform&) = nullptr;
};

// Appends b to a copy of a, to build expected rows from shared pieces.
std::vector<std::string> ek(std::vector<std::string> a, std::initializer_list<std::string> b) {
    a.insert(a.end(), b);
    return a;
}

TEST(Giris, TekEylemTablosu) {
    const std::vector<std::string> raflinAc(std::begin(kRaflinAc), std::end(kRaflinAc));
    const std::vector<std::string> baslatici(std::begin(kBaslatici), std::end(kBaslatici));
    // Each row gives a label, the edition key passed to anaCalis (empty for the suite), the
    // arguments, every record expected in order, and an optional setup.
    const Durum durumlar[] = {
        {"suite without runtime", "", {}, {kCalismaZamaniYok, kIndir}, [](KayitciPlatform& p) { p.calismaZamani = false; }},
        {"standalone with unreadable runtime version",
         "raflin",
         {},
         {kCalismaZamaniYok, kIndir},
         [](KayitciPlatform& p) { p.surumHatasi = true; }},
        {"no usable loader, runtime recorded in the registry: incomplete copy, no download",
         "raflin",
         {},
         {"gunluk|Unable to load WebView2Loader.dll from disk: a -- or from memory: b",
          "mesaj|ORVİKA Masaüstü|" + eksikKopyaMetni("120.0.2210.91")},
         [](KayitciPlatform& p) {
             // The loader fails but the registry records a version. The loader error is logged,
             // the incomplete-copy text is shown with that version, and nothing is started.
             p.surumHatasi = true;
             p.kayitli = "120.0.2210.91";
         }},
        {"runtime recorded but simply not found by the loader: download",
         "",
         {},
         {kCalismaZamaniYok, kIndir},
         [](KayitciPlatform& p) {
             // The loader works but reports no version, so the registry entry does not matter and
             // the download path is taken.
             p.calismaZamani = false;
             p.kayitli = "120.0.2210.91";
         }},
        {"suite, no arguments", "", {}, baslatici},
        {"--uygulama and key in capitals",
         "",
         {"--UYGULAMA", "VELIS"},
         {"kimlik|ORVIKA.Masaustu.velis", "pencere|velis|https://velis.orvika.example/|VELİS|1440|900|buyuk"}},
        {"title is Ad, not the short name",
         "",
         {"--uygulama", "depan"},
         {"kimlik|ORVIKA.Masaustu.depan", "pencere|depan|https://depan.orvika.example/|DEPAN-B2B|1440|900|buyuk"}},
        {"--uygulama alone", "", {"--uygulama"}, baslatici},
        {"unknown key is skipped, walk reaches --kaldir", "", {"--uygulama", "yok", "--kaldir"}, {"kaldir"}},
        {"local programs are not web applications", "", {"--uygulama", "raflin"}, baslatici},
        {"--KALDIR lower-cases to --kaldir", "", {"--KALDIR"}, {"kaldir"}},
        {"--KALDİR lower-cases to a different text", "", {"--KALDİR"}, baslatici},
        {"Kelvin sign lower-cases to k", "", {"--\u212AALDIR"}, {"kaldir"}},
        {"unknown arguments are ignored", "", {"/?", "", "--uygulama"}, baslatici},
        {"text with NUL", "", {"--uygulama", std::string("vel\0is", 6)}, baslatici},
        {"invalid UTF-8", "", {"--uygulama", "\xff\xfe", "\xc3"}, baslatici},
        {"administration panel",
         "",
         {"--uygulama", "orvika"},
         {"kimlik|ORVIKA.Masaustu.orvika", "pencere|orvika|https://orvika.example/admin|ORVİKA Yönetim|1440|900|buyuk"}},

        {"standalone first start, answer No", "raflin", {}, ek({kRaflinSoru}, {kRaflinAc[0], kRaflinAc[1]})},
        {"standalone, answer Yes, installed",
         "raflin",
         {},
         {kRaflinSoru, "tekilKur|raflin",
          "mesaj|RAFLİN|RAFLİN kuruldu. Masaüstündeki ve Başlat menüsündeki kısayoldan açabilirsiniz.\n\nŞimdi açılıyor…",
          "baslat|" + kKurulu},
         [](KayitciPlatform& p) { p.evet = true; }},
        {"standalone, answer Yes, installation fails",
         "raflin",
         {},
         {kRaflinSoru, "tekilKur|raflin", "mesaj|RAFLİN|Kurulum tamamlanamadı: disk dolu\n\nProgram kurulmadan açılacak.", kRaflinAc[0],
          kRaflinAc[1]},
         [](KayitciPlatform& p) {
             // The install fails: the error text is shown, then the program opens uninstalled, as
             // after answering No.
             p.evet = true;
             p.kurHatasi = Hata::yeni("disk dolu");
         }},
        {"started from its standalone folder (other letter case)",
         "raflin",
         {},
         raflinAc,
         [](KayitciPlatform& p) { p.exe = "c:\\USERS\\ayşe\\appdata\\local\\programs\\orvika-RAFLIN\\RAFLIN.exe"; }},
        {"installed copy exists, started elsewhere", "raflin", {}, raflinAc, [](KayitciPlatform& p) { p.dosyalar.insert(kKurulu); }},
        {"executable path unknown",
         "raflin",
         {},
         ek({kRaflinSoru}, {kRaflinAc[0], kRaflinAc[1]}),
         [](KayitciPlatform& p) { p.exe.reset(); }},
        {"edition wins over --uygulama",
         "raflin",
         {"--uygulama", "velis"},
         raflinAc,
         [](KayitciPlatform& p) { p.dosyalar.insert(kKurulu); }},
        {"standalone removal in any letter case, anywhere", "raflin", {"x", "--KaLdIr"}, {"tekilKaldir|raflin"}},
        {"standalone removal by simple case folding", "raflin", {"--\u212Aaldir"}, {"tekilKaldir|raflin"}},
        {"standalone --KALDİR is not removal", "raflin", {"--KALDİR"}, raflinAc, [](KayitciPlatform& p) { p.dosyalar.insert(kKurulu); }},
        {"kiosk edition",
         "tarvik",
         {},
         {"kimlik|ORVIKA.tarvik", "yerelPencere|tarvik|TARVİK Kiosk"},
         [](KayitciPlatform& p) { p.exe = kLocal + "\\Programs\\ORVIKA-tarvik\\TARVIK.exe"; }},
        {"web edition uses the short name as title",
         "tonak",
         {},
         {"kimlik|ORVIKA.tonak", "pencere|tonak|https://tonak.orvika.example/|TONAK Kasa|1440|900|buyuk"},
         [](KayitciPlatform& p) { p.exe = kLocal + "\\Programs\\ORVIKA-tonak\\TONAK.exe"; }},
        {"edition key in no catalogue behaves as the suite",
         "bilinmez",
         {"--uygulama", "velis"},
         {"kimlik|ORVIKA.Masaustu.velis", "pencere|velis|https://velis.orvika.example/|VELİS|1440|900|buyuk"}},
        {"edition keys are case-sensitive", "RAFLIN", {}, baslatici},
        {"LOCALAPPDATA empty and no profile: relative standalone folder",
         "raflin",
         {},
         raflinAc,
         [](KayitciPlatform& p) {
             // With LOCALAPPDATA empty and no USERPROFILE, the standalone folder is relative. The
             // relative executable path matches it, so no question is asked.
             p.env = {{"LOCALAPPDATA", ""}};
             p.exe = "AppData\\Local\\Programs\\ORVIKA-raflin\\RAFLIN.exe";
         }},
        {"LOCALAPPDATA empty: profile folder",
         "raflin",
         {},
         raflinAc,
         [](KayitciPlatform& p) {
             // With LOCALAPPDATA empty, the folder is built from USERPROFILE plus AppData\Local,
             // and the copy found there counts as installed.
             p.env = {{"LOCALAPPDATA", ""}, {"USERPROFILE", "D:\\Profil"}};
             p.dosyalar.insert("D:\\Profil\\AppData\\Local\\Programs\\ORVIKA-raflin\\RAFLIN.exe");
         }},
    };
    // Each row gets a new platform, so records and settings never carry over between rows.
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        KayitciPlatform p;
        if (d.hazirla) d.hazirla(p);
        // Only the recorded requests are compared; the return value of anaCalis is not checked
        // here.
        anaCalis(d.argumanlar, p, d.anahtar);
        EXPECT_EQ(p.kayit, d.beklenen);
    }
}

// The No answer is not remembered: on the same platform, a second run asks the question again.
TEST(Giris, CevapHayirIseSonrakiAcilistaYineSorar) {
    KayitciPlatform p;
    anaCalis({}, p, "raflin");
    anaCalis({}, p, "raflin");
    EXPECT_EQ(std::count(p.kayit.begin(), p.kayit.end(), kRaflinSoru), 2);
}

TEST(Giris, TekilCalisAnahtarsizYanlis) {
    KayitciPlatform p;
    // tekilCalis returns false and makes no request when the key is empty or in no catalogue.
    EXPECT_FALSE(tekilCalis({"--kaldir"}, p, ""));
    EXPECT_FALSE(tekilCalis({}, p, "yok"));
    EXPECT_TRUE(p.kayit.empty());
}

}  // namespace
