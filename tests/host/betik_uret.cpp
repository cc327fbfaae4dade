// Test helper: runs the native side of the page-call protocol for the page-side test.
// Reads call messages (one per line) from stdin and prints
// {"init":[stub scripts], "cevaplar":[[reply scripts of message 1], ...]}.
#include <deque>
#include <iostream>

#include "host/baglama.hpp"

int main() {
    std::mutex m;
    std::vector<std::string> initler;
    std::deque<std::function<void()>> kuyruk;
    std::vector<std::string> calisan;
    Baglamalar b(m, {[&](const std::string& s) { initler.push_back(s); }, [&](std::function<void()> f) { kuyruk.push_back(std::move(f)); },
                     [&](const std::string& s) { calisan.push_back(s); }});
    const Hata baglamaHatasi[] = {b.Bind("yanki", baglama([](Json v) { return v; })),
                                  b.Bind("hata", baglama([](std::string mesaj) { return Hata::yeni(mesaj); })),
                                  b.Bind("topla", baglama([](int a, int c) { return a + c; })),
                                  b.Bind("\"garip ad</script>", baglama([] { return std::string("tamam"); }))};
    for (const Hata& h : baglamaHatasi)
        if (h) return 1;

    Json cevaplar = Json::array();
    std::string satir;
    while (std::getline(std::cin, satir)) {
        if (satir.empty()) continue;
        calisan.clear();
        b.msgcb(satir);
        while (!kuyruk.empty()) {
            auto f = std::move(kuyruk.front());
            kuyruk.pop_front();
            f();
        }
        cevaplar.push_back(calisan);
    }
    std::cout << Json{{"init", initler}, {"cevaplar", cevaplar}}.dump() << "\n";
    return 0;
}
