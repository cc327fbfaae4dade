// The local store's hot paths against reference implementations:
//  - a page's ovVeriYaz / ovVeri call for 1, 10 and 30 MiB documents through the real binding
//    code (decode the call message, call, encode the reply), against RapidJSON parsing the message;
//  - a 40 MiB veriYaz against a plain write + fsync + rename of the same bytes;
//  - validating a 30 MiB ERP body against RapidJSON's reader.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <rapidjson/document.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <unistd.h>

#include <deque>
#include <filesystem>

#include "host/baglama.hpp"
#include "ortak/bellek.hpp"
#include "ortak/json_hizli.hpp"
#include "local/depo.hpp"
#include "ortak/klasor.hpp"

namespace {

// A product list of about `boy` bytes, as the pages store it.
std::string urunListesi(size_t boy) {
    // Records are appended until the text reaches `boy`, so the list is at least `boy` bytes and
    // runs over by less than one record plus the closing bracket. Each product holds escaped
    // quotes and non-ASCII letters, so the string escape and UTF-8 paths are exercised.
    std::string s = "[";
    for (int i = 0; s.size() < boy; ++i)
        s += (i ? "," : "") + std::string(R"({"id":"u)") + std::to_string(i) + R"(","ad":"Çay \"Rize\" 1 kg","barkod":"869000000)" +
             std::to_string(1000 + i % 9000) +
             R"(","fiyat":189.9,"eskiFiyat":175.5,"birim":"kg","miktar":1,"kategori":"İçecek","raf":"A1"})";
    return s + "]";
}

// The whole document goes in as one JSON string argument, as the page bridge sends a call
// `ovVeriYaz("urunler", text)`, so `params[1]` is the escaped document.
std::string veriYazMesaji(const std::string& belge) {
    return R"({"id":7,"method":"ovVeriYaz","params":["urunler",)" + jsonMetni(Json(belge)) + "]}";
}

// Supplies the three host operations: init does nothing, dispatch queues tasks in `kuyruk`, and
// eval only adds the script's length to `cevap`. This measures building the reply without running
// it. `m` is the shared mutex that `Baglamalar` requires.
struct Ortam {
    std::mutex m;
    std::deque<std::function<void()>> kuyruk;
    size_t cevap = 0;
    Baglamalar b{m,
                 {[](const std::string&) {}, [this](std::function<void()> f) { kuyruk.push_back(std::move(f)); },
                  [this](const std::string& s) { cevap += s.size(); }}};
    // Runs the queued tasks in FIFO order. The reply script is only handed to eval after this
    // runs, because `isle` passes the eval call through dispatch.
    void bosalt() {
        while (!kuyruk.empty()) {
            kuyruk.front()();
            kuyruk.pop_front();
        }
    }
};

void CagriVeriYaz(benchmark::State& st) {
    // `st.range(0)` is in MiB: the argument 10 gives a document of 10 << 20 = 10485760 bytes.
    const std::string mesaj = veriYazMesaji(urunListesi(static_cast<size_t>(st.range(0)) << 20));
    Ortam o;
    size_t alinan = 0;
    // `baglama` works out two text parameters and one result. The bound function gets the document
    // already decoded while the message was read, and its `true` resolves the page's promise.
    o.b.Bind("ovVeriYaz", baglama([&](std::string ad, std::string icerik) {
                 alinan += ad.size() + icerik.size();
                 return true;
             }));
    for (auto _ : st) {
        // Each iteration decodes the message, calls the function, encodes `true` into a resolve
        // script and then runs the queue. `alinan` keeps the call's work observable.
        o.b.msgcb(mesaj);
        o.bosalt();
    }
    benchmark::DoNotOptimize(alinan);
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * mesaj.size()));
}

void CagriVeri(benchmark::State& st) {
    const std::string belge = urunListesi(static_cast<size_t>(st.range(0)) << 20);
    Ortam o;
    // The lambda returns `belge` by value, so each call copies the document before `kodlaMetin`
    // writes it out as a JSON string.
    o.b.Bind("ovVeri", baglama([&](std::string) { return belge; }));
    for (auto _ : st) {
        o.b.msgcb(R"({"id":8,"method":"ovVeri","params":["urunler"]})");
        o.bosalt();
    }
    benchmark::DoNotOptimize(o.cevap);
    // Throughput counts the raw document size, even though the reply is larger because it is
    // escaped.
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * belge.size()));
}

// Full DOM parse plus a copy of `params[1]`, which is the work the binding does before it calls
// the function. The parse result is not checked.
void RapidJsonMesajCoz(benchmark::State& st) {
    const std::string mesaj = veriYazMesaji(urunListesi(static_cast<size_t>(st.range(0)) << 20));
    for (auto _ : st) {
        rapidjson::Document d;
        d.Parse(mesaj.c_str(), mesaj.size());
        std::string icerik(d["params"][1].GetString(), d["params"][1].GetStringLength());
        benchmark::DoNotOptimize(icerik);
    }
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * mesaj.size()));
}

// Reference for the reply: RapidJSON writing the same text as a JSON string.
void RapidJsonYanitYaz(benchmark::State& st) {
    const std::string belge = urunListesi(static_cast<size_t>(st.range(0)) << 20);
    for (auto _ : st) {
        const std::string kopya = belge;  // as the binding hands over its own copy
        rapidjson::StringBuffer b;
        rapidjson::Writer<rapidjson::StringBuffer> w(b);
        // The 32-bit `SizeType` holds 30 MiB, the largest argument used.
        w.String(kopya.data(), static_cast<rapidjson::SizeType>(kopya.size()));
        benchmark::DoNotOptimize(b.GetSize());
    }
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * belge.size()));
}

// Creates `<temp>/ov-bench` and sets `XDG_DATA_HOME` to it before any store call in the benchmark.
// The path is returned for the plain-file comparison.
std::string benchKlasoru() {
    const auto k = std::filesystem::temp_directory_path() / "ov-bench";
    std::filesystem::create_directories(k);
    ortamAyarla("XDG_DATA_HOME", k.string());
    return k.string();
}

void VeriYaz40MiB(benchmark::State& st) {
    benchKlasoru();
    const std::string belge(kBelgeSiniri, 'x');
    for (auto _ : st) benchmark::DoNotOptimize(static_cast<bool>(veriYaz("bench", belge)));
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * belge.size()));
}

// The write the pages make: against the revision it was based on (the store checks the current one).
void VeriYazSurumlu40MiB(benchmark::State& st) {
    benchKlasoru();
    // The two quotes make the text exactly `kBelgeSiniri` bytes long. The first write creates the
    // document whose revision the loop writes against.
    const std::string belge = "\"" + std::string(kBelgeSiniri - 2, 'x') + "\"";
    (void)veriYaz("bench-surumlu", belge);
    const std::string rev = belgeSurumu(belge);
    for (auto _ : st) {
        const std::string r = veriYazSurumlu("bench-surumlu", belge, rev);
        // Every iteration writes the same bytes against `rev`. A reply without `"ok":true` marks
        // the run as failed and reports the reply.
        if (r.find("\"ok\":true") == std::string::npos) st.SkipWithError(r.c_str());
    }
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * belge.size()));
}

void YazFsyncRename40MiB(benchmark::State& st) {
    const std::string k = benchKlasoru() + "/duz";
    const std::string belge(kBelgeSiniri, 'x');
    for (auto _ : st) {
        const int fd = open((k + ".tmp").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // Loops because `write` may write only part of 40 MiB in one call.
        for (size_t y = 0; y < belge.size();) y += static_cast<size_t>(write(fd, belge.data() + y, belge.size() - y));
        // `fsync` before `rename` makes the data durable before the name points at it, which is
        // the work a durable store write must do.
        fsync(fd);
        close(fd);
        rename((k + ".tmp").c_str(), (k + ".json").c_str());
    }
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * belge.size()));
}

// An object whose `urunler` is a product list of at least 30 << 20 = 31457280 bytes.
std::string erpGovdesi() { return R"({"ok":true,"firma":"Deneme","urunler":)" + urunListesi(30u << 20) + "}"; }

void ErpGovdesiDogrula(benchmark::State& st) {
    const std::string g = erpGovdesi();
    for (auto _ : st) benchmark::DoNotOptimize(jsonGecerli(g));
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * g.size()));
}

// SAX parsing with a handler that accepts every event times validation alone, with no DOM, to
// match `jsonGecerli`. `StringStream` stops at the terminating NUL that `c_str()` provides.
void RapidJsonOkuyucu(benchmark::State& st) {
    const std::string g = erpGovdesi();
    for (auto _ : st) {
        rapidjson::Reader r;
        rapidjson::BaseReaderHandler<> h;
        rapidjson::StringStream ss(g.c_str());
        benchmark::DoNotOptimize(r.Parse(ss, h).IsError());
    }
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * g.size()));
}

}  // namespace

// Each argument is the document size in MiB, and times are reported in milliseconds.
BENCHMARK(CagriVeriYaz)->Arg(1)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond);
BENCHMARK(CagriVeri)->Arg(1)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond);
BENCHMARK(RapidJsonMesajCoz)->Arg(1)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond);
BENCHMARK(RapidJsonYanitYaz)->Arg(1)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond);
BENCHMARK(VeriYaz40MiB)->Unit(benchmark::kMillisecond);
BENCHMARK(VeriYazSurumlu40MiB)->Unit(benchmark::kMillisecond);
BENCHMARK(YazFsyncRename40MiB)->Unit(benchmark::kMillisecond);
BENCHMARK(ErpGovdesiDogrula)->Unit(benchmark::kMillisecond);
BENCHMARK(RapidJsonOkuyucu)->Unit(benchmark::kMillisecond);
// The program's own start-up settings apply here too.
int main(int argc, char** argv) {
    bellekAyarla();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
