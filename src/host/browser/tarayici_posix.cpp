// The portable browser host: the window's document is served on 127.0.0.1 and shown by the
// user's browser. Page → native calls arrive as POSTs; native → page scripts leave over a
// server-sent event stream that the page bridge evaluates in order.
#include "host/browser/tarayici.hpp"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <httplib.h>
#include <map>
#include <mutex>
#include <string_view>
#include <thread>

#include "host/webview.hpp"
#include "ortak/gunluk.hpp"
#include "ortak/json_hizli.hpp"
#include "ortak/surec.hpp"

namespace {

using Saat = std::chrono::steady_clock;
// A window whose page has gone (tab or window closed) for this long counts as closed.
constexpr auto kKapaliSayilir = std::chrono::seconds(5);
// Replies from this size on are fetched by the page instead of evaluated from the event stream.
constexpr size_t kBuyukYanit = 256 * 1024;

std::string jetonUret() {
    unsigned char b[16];
    size_t n = 0;
    while (n < sizeof b) {
        const ssize_t r = getrandom(b + n, sizeof b - n, 0);
        if (r <= 0) olumcul("no random numbers for the page token");
        n += static_cast<size_t>(r);
    }
    static const char* hex = "0123456789abcdef";
    std::string s;
    for (unsigned char c : b) {
        s += hex[c >> 4];
        s += hex[c & 15];
    }
    return s;
}

// Init scripts go before the document's own scripts: right after <head>, else after <html>,
// else in front of everything.
std::string betikleriYerlestir(const std::string& html, const std::string& betikler) {
    auto etiketSonu = [&](const char* ad) -> size_t {
        std::string kucuk = html.substr(0, std::min<size_t>(html.size(), 65536));
        for (auto& c : kucuk) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const std::string ac = std::string("<") + ad;
        for (size_t i = kucuk.find(ac); i != std::string::npos; i = kucuk.find(ac, i + 1)) {
            const char sonraki = i + ac.size() < kucuk.size() ? kucuk[i + ac.size()] : '\0';
            if (sonraki == '>' || std::isspace(static_cast<unsigned char>(sonraki))) {
                const size_t kapa = kucuk.find('>', i);
                return kapa == std::string::npos ? std::string::npos : kapa + 1;
            }
        }
        return std::string::npos;
    };
    size_t yer = etiketSonu("head");
    if (yer == std::string::npos) yer = etiketSonu("html");
    if (yer == std::string::npos) {
        const size_t dt = html.find('>');
        yer = (html.starts_with("<!") && dt != std::string::npos) ? dt + 1 : 0;
    }
    return html.substr(0, yer) + betikler + html.substr(yer);
}

// "</" inside a script element would end it early; JavaScript reads "<\/" as the same text.
std::string betikElemani(const std::string& betik) {
    std::string g;
    g.reserve(betik.size() + 32);
    for (size_t i = 0; i < betik.size(); ++i) {
        if (betik[i] == '<' && i + 1 < betik.size() && betik[i + 1] == '/') {
            g += "<\\/";
            ++i;
        } else {
            g += betik[i];
        }
    }
    return "<script>" + g + "</script>\n";
}

class TarayiciPenceresi final : public WebView {
public:
    explicit TarayiciPenceresi(const HostOptions& o)
        : baslik_(o.Title),
          kiosk_(o.Kiosk),
          yalnizAdres_(o.YalnizAdres),
          baglamalar_(m_, {[this](const std::string& s) { Init(s); }, [this](std::function<void()> f) { Dispatch(std::move(f)); },
                           [this](const std::string& s) { Eval(s); }}) {}

    ~TarayiciPenceresi() override { Destroy(); }

    bool baslat() {
        ui_ = std::this_thread::get_id();
        jeton_ = jetonUret();
        port_ = sunucu_.bind_to_any_port("127.0.0.1");
        if (port_ <= 0) {
            gunluk("cannot listen on 127.0.0.1");
            return false;
        }
        const std::string onek = "/" + jeton_ + "/";
        // Workers for page calls even while slow or idle connections hold some: a connection that
        // sends nothing for 2 s is dropped, and the pool is larger than any page needs.
        sunucu_.new_task_queue = [] { return new httplib::ThreadPool(64); };
        sunucu_.set_read_timeout(2, 0);
        sunucu_.set_keep_alive_timeout(2);
        sunucu_.set_pre_routing_handler([this, onek](const httplib::Request& r, httplib::Response& res) {
            const std::string host = r.get_header_value("Host");
            const std::string p = std::to_string(port_);
            bool izin = (host == "127.0.0.1:" + p || host == "localhost:" + p) && r.path.starts_with(onek);
            // A page of another origin must not call in: POSTs carry our own origin.
            if (izin && r.method != "GET" && r.method != "HEAD")
                izin = r.has_header("Origin") && r.get_header_value("Origin") == "http://" + host;
            if (izin) {
                // Nothing to gain from compression on the loopback, and the library's brotli runs at
                // its slowest setting (seconds for a document of megabytes). The request is the
                // server's own object, passed here read-only only by the handler's signature.
                const_cast<httplib::Request&>(r).headers.erase("Accept-Encoding");
                return httplib::Server::HandlerResponse::Unhandled;
            }
            res.status = 403;
            res.set_content("Yasak", "text/plain; charset=utf-8");
            return httplib::Server::HandlerResponse::Handled;
        });
        sunucu_.Get(onek, [this](const httplib::Request&, httplib::Response& res) { belgeyiVer(res); });
        sunucu_.Post(onek + "cagri", [this](const httplib::Request& r, httplib::Response& res) {
            Dispatch([this, govde = r.body] { baglamalar_.msgcb(govde); });
            res.status = 204;
        });
        sunucu_.Get(onek + "olaylar", [this](const httplib::Request&, httplib::Response& res) { akisAc(res); });
        sunucu_.Get(onek + R"(yanit/(\d+))",
                    [this](const httplib::Request& r, httplib::Response& res) { buyukYanitiVer(r.matches[1], res); });
        sunucuIs_ = std::thread([this] { sunucu_.listen_after_bind(); });
        {
            std::lock_guard<std::mutex> k(m_);
            initler_.push_back(kopru());
        }
        return true;
    }

    std::string adres() const { return "http://127.0.0.1:" + std::to_string(port_) + "/" + jeton_ + "/"; }

    Hata Bind(const std::string& ad, Baglama f) override { return baglamalar_.Bind(ad, std::move(f)); }

    void Destroy() override {
        {
            std::unique_lock<std::mutex> k(olayM_);
            if (kapandi_) return;
            // Scripts already handed to the page (the last replies) go out before the server closes.
            olayCv_.wait_for(k, std::chrono::seconds(2), [this] {
                if (akisGoruldu_ && !bekleyen_.empty()) return false;  // the page is reconnecting
                for (const auto& a : akislar_)
                    if (!a->kuyruk.empty() || a->yaziliyor) return false;
                return true;
            });
            kapandi_ = true;
        }
        olayCv_.notify_all();
        sunucu_.stop();
        if (sunucuIs_.joinable()) sunucuIs_.join();
    }

    void Dispatch(std::function<void()> f) override {
        {
            std::lock_guard<std::mutex> k(m_);
            dispatchq_.push_back(std::move(f));
        }
        cv_.notify_all();
    }

    void Eval(const std::string& betik) override {
        {
            std::lock_guard<std::mutex> k(olayM_);
            std::string olay = buyukYanitiAyir(betik);
            if (akislar_.empty()) {
                bekleyen_.push_back(std::move(olay));  // for the page that connects next
            } else {
                for (auto& a : akislar_) a->kuyruk.push_back(olay);
            }
        }
        olayCv_.notify_all();
    }

    // A large reply (a whole document) does not travel through the event stream as a script to
    // evaluate: the stream carries a short notice and the page fetches the value, a text as the
    // text itself and anything else as JSON, which the browser reads many times faster than it
    // compiles the same text as a script. The page gets the same value. (Called under olayM_.)
    std::string buyukYanitiAyir(const std::string& betik) {
        static constexpr std::string_view bas = "window._rpc[", orta = "].resolve(", son = "); window._rpc[";
        if (betik.size() < kBuyukYanit || betik.compare(0, bas.size(), bas) != 0) return betik;
        const size_t idSon = betik.find(orta, bas.size());
        if (idSon == std::string::npos || idSon == bas.size() || idSon - bas.size() > 20) return betik;
        const std::string id = betik.substr(bas.size(), idSon - bas.size());
        if (id.find_first_not_of("0123456789") != std::string::npos) return betik;
        const std::string kuyruk = std::string(son) + id + "] = undefined";
        if (betik.size() < idSon + orta.size() + kuyruk.size() || betik.compare(betik.size() - kuyruk.size(), kuyruk.size(), kuyruk) != 0)
            return betik;
        const std::string no = std::to_string(++buyukSayac_);
        const std::string_view deger(betik.data() + idSon + orta.size(), betik.size() - kuyruk.size() - idSon - orta.size());
        // A text (a document as read) goes as the text itself: the page then has nothing to parse.
        if (!deger.empty() && deger.front() == '"') {
            if (auto metin = jsonDizgeCoz(deger)) {
                buyukler_[no] = std::move(*metin);
                return "window.__ovBuyuk(" + id + "," + no + ",1)";
            }
        }
        buyukler_[no] = std::string(deger);
        return "window.__ovBuyuk(" + id + "," + no + ",0)";
    }

    void buyukYanitiVer(const std::string& no, httplib::Response& res) {
        std::string deger;
        {
            std::lock_guard<std::mutex> k(olayM_);
            const auto it = buyukler_.find(no);
            if (it == buyukler_.end()) {
                res.status = 404;
                return;
            }
            deger = std::move(it->second);
            buyukler_.erase(it);
        }
        res.set_header("Cache-Control", "no-store");
        res.set_content(std::move(deger), "text/plain; charset=utf-8");
    }

    void Init(const std::string& betik) override {
        std::lock_guard<std::mutex> k(m_);
        initler_.push_back(betik);
    }

    // A web address has no bindings here: the user's browser shows it as it is.
    void Navigate(const std::string& adres) override {
        gezildi_ = true;
        adresiAc(adres, kiosk_, yalnizAdres_);
    }

    void SetHtml(const std::string& html) override {
        std::lock_guard<std::mutex> k(m_);
        html_ = html;
        htmlVar_ = true;
    }

    void Run() override {
        if (!htmlVar_) {
            if (gezildi_) return;  // the browser has the page; nothing is left for this process
        }
        if (!adresVerildi_) {
            adresVerildi_ = true;
            adresiAc(adres(), kiosk_, yalnizAdres_);
        }
        std::unique_lock<std::mutex> k(m_);
        for (;;) {
            cv_.wait_for(k, std::chrono::milliseconds(250), [this] { return !dispatchq_.empty() || bitti_; });
            if (bitti_) {
                bitti_ = false;
                return;
            }
            std::deque<std::function<void()>> isler;
            isler.swap(dispatchq_);
            k.unlock();
            for (auto& f : isler) f();
            const bool kapali = sayfaGitti();
            k.lock();
            if (kapali && dispatchq_.empty()) return;
        }
    }

    void SetSize(int, int, Hint) override {}

    void SetTitle(const std::string& baslik) override {
        baslik_ = baslik;
        const std::string t = jsonMetni(Json(baslik));
        // Only a real change: the title observer of the integration script reports every change back.
        Eval("if (document.title !== " + t + ") document.title = " + t);
    }

    // As on Windows, only the UI thread ends its own loop; other threads go through Dispatch.
    void Terminate() override {
        if (std::this_thread::get_id() != ui_) return;
        std::lock_guard<std::mutex> k(m_);
        bitti_ = true;
    }

    // The window operations of this host reach the page through its WebView.
    PencereKolu Window() override { return pencereKolu(this); }

private:
    std::string kopru() const {
        // Calls are posted one after another so that they arrive in the order the page made them.
        return "(function () {"
               "var yol = '/" +
               jeton_ +
               "/';"
               "var sira = Promise.resolve(), ayriliyor = false;"
               "var gonder = function (s) { return fetch(yol + 'cagri', {method: 'POST', body: s, keepalive: ayriliyor && s.length < 60000,"
               "  headers: {'Content-Type': 'text/plain;charset=UTF-8'}}); };"
               // While the page goes away, the calls it still makes (its last writes) go out at
               // once: a chained one would wait for a page that no longer runs.
               "window.addEventListener('pagehide', function () { ayriliyor = true; });"
               "window.external = {invoke: function (s) {"
               "  if (ayriliyor) { gonder(s).catch(function () {}); return; }"
               "  sira = sira.then(function () { return gonder(s); }).catch(function () {});"
               "}};"
               "var olaylar = new EventSource(yol + 'olaylar'), olaySira = Promise.resolve();"
               // A reply to a call of the page before a reload (its last writes) finds no caller here.
               // A large reply is fetched as JSON; the events stay in order around it.
               "var isle = function (d) {"
               "  var b = /^window\\.__ovBuyuk\\((\\d+),(\\d+),([01])\\)$/.exec(d);"
               "  if (b) return fetch(yol + 'yanit/' + b[2]).then(function (r) { return r.ok ? r.text() : Promise.reject(new Error('reply "
               "' + r.status)); })"
               "    .then(function (t) {"
               "      var c = window._rpc && window._rpc[b[1]];"
               "      if (!c) return;"
               "      window._rpc[b[1]] = undefined;"
               "      try { c.resolve(b[3] === '1' ? t : JSON.parse(t)); } catch (x) { c.reject(x); }"
               "    }, function (x) { var c = window._rpc && window._rpc[b[1]]; if (c) { window._rpc[b[1]] = undefined; c.reject(x); } });"
               "  var m = /^window\\._rpc\\[(\\d+)\\]\\./.exec(d);"
               "  if (m && !(window._rpc && window._rpc[m[1]])) return;"
               "  (0, eval)(d);"
               "};"
               "olaylar.onmessage = function (e) {"
               "  olaySira = olaySira.then(function () { return isle(e.data); })"
               "    .catch(function (x) { setTimeout(function () { throw x; }); });"
               "};"
               "})();";
    }

    void belgeyiVer(httplib::Response& res) {
        std::string betikler, html;
        {
            std::lock_guard<std::mutex> k(m_);
            for (const auto& b : initler_) betikler += betikElemani(b);
            html = html_;
        }
        {
            // A page loads: the streams open now belong to pages before it, and so do the replies
            // not yet sent to them (a new page has no calls of theirs to settle). What is said
            // from now on waits for the new page's stream.
            std::lock_guard<std::mutex> k(olayM_);
            for (auto& eski : akislar_) {
                eski->kuyruk.clear();
                eski->degisti = true;
            }
            akislar_.clear();
            buyukler_.clear();
            if (sayfaVerildi_) bekleyen_.clear();
            sayfaVerildi_ = true;
        }
        olayCv_.notify_all();
        res.set_header("Cache-Control", "no-store");
        res.set_header("X-Content-Type-Options", "nosniff");
        res.set_header("Referrer-Policy", "no-referrer");
        res.set_content(betikleriYerlestir(html, betikler), "text/html; charset=utf-8");
    }

    struct Akis {
        std::deque<std::string> kuyruk;
        bool yaziliyor = false;
        bool degisti = false;  // a newer stream took its place
    };

    void akisAc(httplib::Response& res) {
        auto akis = std::make_shared<Akis>();
        {
            std::lock_guard<std::mutex> k(olayM_);
            akis->kuyruk.swap(bekleyen_);
            // One live stream per window: each holds one of the server's workers for as long as it
            // is open, and the page calls need the others. The newest takes over what the older
            // ones had not sent yet.
            for (auto& eski : akislar_) {
                akis->kuyruk.insert(akis->kuyruk.begin(), eski->kuyruk.begin(), eski->kuyruk.end());
                eski->kuyruk.clear();
                eski->degisti = true;
            }
            akislar_.clear();
            akislar_.push_back(akis);
            akisGoruldu_ = true;
        }
        olayCv_.notify_all();
        res.set_header("Cache-Control", "no-store");
        res.set_chunked_content_provider(
            "text/event-stream",
            [this, akis](size_t, httplib::DataSink& sink) {
                std::unique_lock<std::mutex> k(olayM_);
                olayCv_.wait_for(k, std::chrono::seconds(1), [&] { return !akis->kuyruk.empty() || kapandi_ || akis->degisti; });
                if (kapandi_ || akis->degisti) {
                    // A clean end of the stream: an aborted one may make the browser drop the last replies.
                    k.unlock();
                    sink.done();
                    return true;
                }
                std::string parca;
                if (akis->kuyruk.empty()) {
                    parca = ": canli\n\n";  // a heartbeat notices a closed page
                } else {
                    for (const auto& betik : akis->kuyruk) parca += olayMetni(betik);
                    akis->kuyruk.clear();
                }
                akis->yaziliyor = true;
                k.unlock();
                const bool yazildi = sink.write(parca.data(), parca.size());
                k.lock();
                akis->yaziliyor = false;
                k.unlock();
                olayCv_.notify_all();
                return yazildi;
            },
            [this, akis](bool) {
                std::lock_guard<std::mutex> k(olayM_);
                akislar_.erase(std::remove(akislar_.begin(), akislar_.end(), akis), akislar_.end());
                sonKapanis_ = Saat::now();
                olayCv_.notify_all();
            });
    }

    // One event: every line of the script a "data:" line (CR, LF and CRLF all end a line).
    static std::string olayMetni(const std::string& betik) {
        std::string s;
        s.reserve(betik.size() + 16);
        s += "data: ";
        size_t i = 0;
        for (;;) {
            const size_t son = betik.find_first_of("\r\n", i);
            if (son == std::string::npos) break;
            s.append(betik, i, son - i);
            s += "\ndata: ";
            i = son + (betik[son] == '\r' && son + 1 < betik.size() && betik[son + 1] == '\n' ? 2 : 1);
        }
        s.append(betik, i, std::string::npos);
        return s + "\n\n";
    }

    bool sayfaGitti() {
        std::lock_guard<std::mutex> k(olayM_);
        return akisGoruldu_ && akislar_.empty() && Saat::now() - sonKapanis_ > kKapaliSayilir;
    }

    std::string baslik_;
    bool kiosk_ = false;
    bool yalnizAdres_ = false;
    std::thread::id ui_;
    std::mutex m_;
    std::condition_variable cv_;
    std::deque<std::function<void()>> dispatchq_;
    Baglamalar baglamalar_;
    std::vector<std::string> initler_;
    std::string html_;
    bool htmlVar_ = false;
    bool gezildi_ = false;
    bool adresVerildi_ = false;
    bool sayfaVerildi_ = false;  // under olayM_
    bool bitti_ = false;

    httplib::Server sunucu_;
    std::thread sunucuIs_;
    int port_ = 0;
    std::string jeton_;

    std::mutex olayM_;
    std::condition_variable olayCv_;
    std::vector<std::shared_ptr<Akis>> akislar_;
    std::deque<std::string> bekleyen_;
    std::map<std::string, std::string> buyukler_;  // large replies the page has yet to fetch, by number
    unsigned long long buyukSayac_ = 0;
    bool akisGoruldu_ = false;
    bool kapandi_ = false;
    Saat::time_point sonKapanis_ = Saat::now();
};

}  // namespace

namespace {

// Files that hand the address to the browser; removed when the program ends.
std::vector<std::string>& yonlendirmeler() {
    static std::vector<std::string> v;
    return v;
}

// A page in a folder only this user can read (the runtime folder, else a private one made in the
// temporary folder) that sends the browser on to the address. A command line can be read by every
// account on the machine (/proc/<pid>/cmdline), so the address with its token never goes on one.
Sonuc<std::string> yonlendirmeYaz(const std::string& adres) {
    std::string klasor;
    const char* calisma = std::getenv("XDG_RUNTIME_DIR");
    struct stat st {};
    if (calisma && *calisma && stat(calisma, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid() && (st.st_mode & 077) == 0) {
        klasor = std::string(calisma) + "/orvika";
        if (mkdir(klasor.c_str(), 0700) != 0 && errno != EEXIST) klasor.clear();
        if (!klasor.empty() && (stat(klasor.c_str(), &st) != 0 || st.st_uid != getuid() || (st.st_mode & 077) != 0)) klasor.clear();
    }
    if (klasor.empty()) {
        const char* tmp = std::getenv("TMPDIR");
        std::string sablon = std::string(tmp && *tmp ? tmp : "/tmp") + "/orvika-XXXXXX";
        if (!mkdtemp(sablon.data())) return {{}, Hata::yeni(std::string("mkdtemp: ") + std::strerror(errno))};
        klasor = sablon;
    }
    std::string ad = klasor + "/ac-XXXXXX.html";
    const int fd = mkstemps(ad.data(), 5);  // mode 0600
    if (fd < 0) return {{}, Hata::yeni(std::string("mkstemps: ") + std::strerror(errno))};
    const std::string sayfa = "<!doctype html><meta charset=\"utf-8\"><meta http-equiv=\"refresh\" content=\"0;url=" + adres +
                              "\"><script>location.replace(" + jsonMetni(Json(adres)) + ")</script>\n";
    const bool tamam = ::write(fd, sayfa.data(), sayfa.size()) == static_cast<ssize_t>(sayfa.size());
    ::close(fd);
    if (!tamam) return {{}, Hata::yeni("the page for the browser could not be written")};
    if (yonlendirmeler().empty())
        std::atexit([] {
            for (const auto& y : yonlendirmeler()) ::unlink(y.c_str());
        });
    yonlendirmeler().push_back(ad);
    return {ad, {}};
}

}  // namespace

void adresiAc(const std::string& adres, bool kiosk, bool yalnizAdres) {
    std::printf("%s\n", adres.c_str());
    std::fflush(stdout);
    if (yalnizAdres) return;
    const auto dosya = yonlendirmeYaz(adres);
    if (dosya.hata()) {
        std::fprintf(stderr, "Tarayıcı açılamadı (%s). Yukarıdaki adresi tarayıcınızda açın.\n", dosya.hata().mesaj().c_str());
        return;
    }
    const std::string hedef = "file://" + dosya.deger();
    // Chromium refuses to run for the administrator account without its sandbox (which stays on).
    if (geteuid() == 0)
        std::fprintf(stderr, "Yönetici (root) hesabında Chromium açılmaz; pencere açılmazsa yukarıdaki adresi bir tarayıcıda açın.\n");
    for (const char* ad : {"chromium", "chromium-browser", "google-chrome", "google-chrome-stable"}) {
        if (programBul(ad).hata()) continue;
        if (kiosk)
            (void)surecBaslat(ad, {"--kiosk", "--no-first-run", hedef});
        else
            (void)surecBaslat(ad, {"--app=" + hedef});
        return;
    }
    if (surecBaslat("xdg-open", {hedef})) std::fprintf(stderr, "Tarayıcı bulunamadı; yukarıdaki adresi bir tarayıcıda açın.\n");
}

std::unique_ptr<WebView> NewWithOptions(HostOptions o) {
    auto w = std::make_unique<TarayiciPenceresi>(o);
    if (!w->baslat()) return nullptr;
    return w;
}
