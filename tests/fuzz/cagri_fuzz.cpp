// Fuzz target for the page-call decoder, the JSON scanner and the placement file's reader
// (clang's libFuzzer with address and undefined-behaviour sanitizers; tools/fuzz.sh builds and
// runs it). Any input: no crash, no
// exception, and the scanner accepts all that the JSON library accepts.
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <string>

#include <nlohmann/json.hpp>

#include "host/baglama.hpp"
#include "ortak/json_hizli.hpp"
#include "window/yerlesim.hpp"

namespace {

struct Kabuk {
    std::mutex m;
    std::deque<std::function<void()>> kuyruk;
    Baglamalar b{
        m, {[](const std::string&) {}, [this](std::function<void()> f) { kuyruk.push_back(std::move(f)); }, [](const std::string&) {}}};
    Kabuk() {
        b.Bind("metin", baglama([](std::string a, std::string b) { return a + b; }));
        b.Bind("sayi", baglama([](double x, bool y) { return y ? x : -x; }));
        b.Bind("dizi", baglama([](std::vector<std::string> v) { return v.size(); }));
        b.Bind("json", baglama([](Json j) { return j; }));
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy) {
    static Kabuk* k = new Kabuk();
    const std::string s(reinterpret_cast<const char*>(veri), boy);
    k->b.msgcb(s);
    while (!k->kuyruk.empty()) {
        auto f = std::move(k->kuyruk.front());
        k->kuyruk.pop_front();
        f();
    }
    // What the JSON library accepts, the scanner accepts too (the library also refuses numbers it
    // cannot hold and lone surrogates, which the grammar allows and the page's JSON.parse reads).
    // (The library stops reading at a NUL byte, so such inputs are left out of the comparison.)
    if (s.find('\0') == std::string::npos && nlohmann::json::accept(s) && !jsonGecerli(s)) std::abort();
    if (jsonGecerli(s)) {
        const std::size_t son = jsonDegerSonu(s, jsonBoslukAtla(s, 0));
        if (son == std::string::npos || jsonBoslukAtla(s, son) != s.size()) std::abort();
    }
    // The placement file is read from disk, where anyone may have put anything.
    if (const auto y = yerlesimCoz(s)) {
        if ((*y)[3] - static_cast<std::int64_t>((*y)[1]) < 500) std::abort();
    }
    if (!s.empty() && s[0] == '"') {
        std::string out;
        (void)jsonDizgeOku(s, 0, out);
        (void)jsonDizgeCoz(s);
    }
    return 0;
}
