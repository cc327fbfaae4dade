// The page-call protocol with substitutes for Init, Dispatch and Eval.
#include <gtest/gtest.h>

#include <deque>

#include "host/baglama.hpp"

namespace {

// The three callbacks stand in for Init (init scripts collected), Dispatch (jobs queued) and Eval
// (scripts recorded). They capture `this`, so an instance must stay where it was built and not be
// copied.
struct SahteKabuk {
    std::mutex m;
    std::vector<std::string> initler;
    std::deque<std::function<void()>> kuyruk;
    std::vector<std::string> calisan;  // scripts run with Eval, in order
    Baglamalar b{
        m,
        {[this](const std::string& s) { initler.push_back(s); }, [this](std::function<void()> f) { kuyruk.push_back(std::move(f)); },
         [this](const std::string& s) { calisan.push_back(s); }}};

    // Hands a message to the handler and then drains the queue, as the message loop does.
    std::vector<std::string> gonder(const std::string& mesaj) {
        // Cleared first so the result holds only what this message caused.
        calisan.clear();
        b.msgcb(mesaj);
        // Runs jobs in FIFO order until none are left, including jobs that jobs add.
        while (!kuyruk.empty()) {
            auto f = std::move(kuyruk.front());
            kuyruk.pop_front();
            f();
        }
        return calisan;
    }
};

// The script that settles entry `id` with a value and then clears it, e.g. coz(1, "5") gives
// "window._rpc[1].resolve(5); window._rpc[1] = undefined".
std::string coz(int id, const std::string& json) {
    return "window._rpc[" + std::to_string(id) + "].resolve(" + json + "); window._rpc[" + std::to_string(id) + "] = undefined";
}
// Same as coz but rejecting; `jsonMetin` must already be a quoted JSON string.
std::string red(int id, const std::string& jsonMetin) {
    return "window._rpc[" + std::to_string(id) + "].reject(" + jsonMetin + "); window._rpc[" + std::to_string(id) + "] = undefined";
}

// A refused Bind returns an error with its text and adds no init script; a successful one returns
// an empty error and adds exactly one script that starts by naming the function.
TEST(Baglama, BindKurallari) {
    SahteKabuk k;
    EXPECT_EQ(k.b.Bind("bos", baglama(std::function<void()>())).mesaj(), "only functions can be bound");
    EXPECT_EQ(k.b.Bind("uc", baglama([] { return std::tuple<int, int, Hata>{}; })).mesaj(),
              "function may only return a value or a value+error");
    EXPECT_TRUE(k.initler.empty());
    EXPECT_FALSE(k.b.Bind("ovSurum", baglama([] { return std::string("1.2.0"); })));
    ASSERT_EQ(k.initler.size(), 1u);
    EXPECT_EQ(k.initler[0].rfind("(function() { var name = \"ovSurum\";", 0), 0u);
}

// Every message below must produce exactly one Eval script.
TEST(Baglama, CagriTablosu) {
    SahteKabuk k;
    ASSERT_FALSE(k.b.Bind("topla", baglama([](int a, int b) { return a + b; })));
    ASSERT_FALSE(k.b.Bind("hic", baglama([] {})));
    ASSERT_FALSE(k.b.Bind("hataYok", baglama([] { return Hata{}; })));
    ASSERT_FALSE(k.b.Bind("hataVar", baglama([] { return Hata::yeni("dosya \"a\\b\"\nyazılamadı"); })));
    ASSERT_FALSE(k.b.Bind("ciftHatali", baglama([] { return std::pair<std::string, Hata>{"atılır", Hata::yeni("olmadı")}; })));
    ASSERT_FALSE(k.b.Bind("ciftTamam", baglama([] { return std::pair<bool, Hata>{true, Hata{}}; })));
    ASSERT_FALSE(k.b.Bind("ikinciHataDegil", baglama([] { return std::pair<int, int>{1, 2}; })));
    ASSERT_FALSE(k.b.Bind("metin", baglama([](std::string s) { return s; })));
    ASSERT_FALSE(k.b.Bind("gercek", baglama([](double d) { return d * 2; })));
    ASSERT_FALSE(k.b.Bind("liste", baglama([](std::vector<std::string> l) { return l; })));
    ASSERT_FALSE(k.b.Bind("harita", baglama([](std::map<std::string, std::string> h) { return h; })));
    ASSERT_FALSE(k.b.Bind("dogruMu", baglama([](bool b) { return !b; })));
    ASSERT_FALSE(k.b.Bind("buyuk", baglama([](std::int64_t v) { return v; })));
    ASSERT_FALSE(k.b.Bind("nan", baglama([] { return std::nan(""); })));
    ASSERT_FALSE(k.b.Bind("yokListe", baglama([] { return std::optional<std::vector<std::string>>{}; })));
    ASSERT_FALSE(k.b.Bind("bosListe", baglama([] { return std::vector<std::string>{}; })));

    // A name never bound resolves to null rather than rejecting, keys match in any letter case,
    // and 4294967296 (2^32) does not fit the int parameter.
    const struct {
        const char* ad;
        std::string mesaj;
        std::string beklenen;
    } durumlar[] = {
        {"two parameters", R"({"id":1,"method":"topla","params":[2,3]})", coz(1, "5")},
        {"id addresses the entry", R"({"id":7,"method":"topla","params":[1,1]})", coz(7, "2")},
        {"negative id", R"({"id":-3,"method":"hic","params":[]})", coz(-3, "null")},
        {"empty params array", R"({"id":2,"method":"hic","params":[]})", coz(2, "null")},
        {"missing params is no arguments", R"({"id":2,"method":"hic"})", coz(2, "null")},
        {"one argument for two", R"({"id":3,"method":"topla","params":[1]})", red(3, "\"function arguments mismatch\"")},
        {"three arguments for two", R"({"id":3,"method":"topla","params":[1,2,3]})", red(3, "\"function arguments mismatch\"")},
        {"absent error", R"({"id":4,"method":"hataYok"})", coz(4, "null")},
        {"error text with quotes, backslash, line break", R"({"id":5,"method":"hataVar"})", red(5, R"("dosya \"a\\b\"\nyazılamadı")")},
        {"value and present error", R"({"id":6,"method":"ciftHatali"})", red(6, "\"olmadı\"")},
        {"value and absent error", R"({"id":6,"method":"ciftTamam"})", coz(6, "true")},
        {"second result not an error", R"({"id":6,"method":"ikinciHataDegil"})", red(6, "\"second return value must be an error\"")},
        {"never bound", R"({"id":8,"method":"yok","params":[1,2]})", coz(8, "null")},
        {"keys in any case, other keys ignored", R"({"ID":9,"Method":"topla","PARAMS":[4,5],"x":1})", coz(9, "9")},
        {"text round trip", R"({"id":10,"method":"metin","params":["</script>\u2028\ud83d\ude00"]})",
         coz(10, "\"\\u003c/script\\u003e\\u2028😀\"")},
        {"null leaves the empty value", R"({"id":11,"method":"metin","params":[null]})", coz(11, "\"\"")},
        {"real number", R"({"id":12,"method":"gercek","params":[1.25]})", coz(12, "2.5")},
        {"list of text", R"({"id":13,"method":"liste","params":[["a","ş"]]})", coz(13, "[\"a\",\"ş\"]")},
        {"map", R"({"id":14,"method":"harita","params":[{"b":"2","a":"1"}]})", coz(14, "{\"a\":\"1\",\"b\":\"2\"}")},
        {"truth value", R"({"id":15,"method":"dogruMu","params":[false]})", coz(15, "true")},
        {"64-bit integer", R"({"id":16,"method":"buyuk","params":[-9007199254740993]})", coz(16, "-9007199254740993")},
        {"never created list is null", R"({"id":17,"method":"yokListe"})", coz(17, "null")},
        {"empty list", R"({"id":17,"method":"bosListe"})", coz(17, "[]")},
        {"fraction into integer", R"({"id":18,"method":"topla","params":[1.5,1]})",
         red(18, "\"cannot decode JSON number 1.5 into an integer parameter\"")},
        {"string into integer", R"({"id":18,"method":"topla","params":["1",1]})",
         red(18, "\"cannot decode JSON string into an integer parameter\"")},
        {"object into list", R"({"id":18,"method":"liste","params":[{}]})", red(18, "\"cannot decode JSON object into a list parameter\"")},
        {"integer overflow", R"({"id":18,"method":"topla","params":[4294967296,1]})", red(18, "\"number 4294967296 overflows integer\"")},
        {"unencodable result", R"({"id":19,"method":"nan"})", red(19, "\"unsupported value: NaN\"")},
    };
    // All cases share one shell, so the bindings above stay in place throughout.
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        EXPECT_EQ(k.gonder(d.mesaj), std::vector<std::string>{d.beklenen});
    }
}

// A malformed message gets no reply script; exactly one timestamped line is written to stderr
// instead.
TEST(Baglama, GecersizMesajGunlugeYazarCevapVermez) {
    SahteKabuk k;
    ASSERT_FALSE(k.b.Bind("hic", baglama([] {})));
    // An id of 150 nines, too large for any number type.
    const std::string uzun = R"({"id":)" + std::string(150, '9') + R"(,"method":"hic"})";
    for (const std::string& m : std::vector<std::string>{
             "not json", R"({"id":1.5,"method":"hic"})", R"({"id":"1","method":"hic"})", R"({"id":1,"method":"hic","params":{}})",
             R"({"id":1,"method":5})", "[1]", R"({"id":18446744073709551615})",
             // Past what the JSON library holds, or not text at all: these used to end the program.
             R"({"id":1e400,"method":"hic"})", R"({"id":-1e400,"method":"hic"})", uzun, R"({"id":"\ud800","method":"hic"})"}) {
        SCOPED_TRACE(m);
        testing::internal::CaptureStderr();
        EXPECT_TRUE(k.gonder(m).empty());
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find("invalid RPC message: "), std::string::npos) << log;
        // One log line for each bad message.
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1);
        // "YYYY/MM/DD HH:MM:SS " prefix
        EXPECT_EQ(log.size() > 20 ? log.substr(4, 1) + log.substr(7, 1) + log.substr(13, 1) : "", "//:");
    }
}

// Binding a name again replaces the function, yet each bind still adds its own init script.
TEST(Baglama, AyniAdIkinciKezBaglanirsaSonrakiCagrilir) {
    SahteKabuk k;
    ASSERT_FALSE(k.b.Bind("f", baglama([] { return 1; })));
    ASSERT_FALSE(k.b.Bind("f", baglama([] { return 2; })));
    EXPECT_EQ(k.gonder(R"({"id":1,"method":"f"})"), std::vector<std::string>{coz(1, "2")});
    EXPECT_EQ(k.initler.size(), 2u);
}

// The function's own job is queued while it runs and the reply is queued after it returns, so
// SetTitle is evaluated first.
TEST(Baglama, CevaptanOnceKuyruklananIsCalisir) {
    SahteKabuk k;
    ASSERT_FALSE(k.b.Bind("baslikDegistir",
                          baglama([&k](std::string t) { k.kuyruk.push_back([&k, t] { k.calisan.push_back("SetTitle:" + t); }); })));
    EXPECT_EQ(k.gonder(R"({"id":3,"method":"baslikDegistir","params":["RAFLİN"]})"),
              (std::vector<std::string>{"SetTitle:RAFLİN", coz(3, "null")}));
}

// msgcb alone evaluates nothing; it only queues the single job that makes the call.
TEST(Baglama, CevapOlayIcindeCalismaz) {
    SahteKabuk k;
    ASSERT_FALSE(k.b.Bind("hic", baglama([] {})));
    k.b.msgcb(R"({"id":1,"method":"hic"})");
    EXPECT_TRUE(k.calisan.empty());
    EXPECT_EQ(k.kuyruk.size(), 1u);
}

TEST(Baglama, JsonMetniBetikIcinGuvenli) {
    EXPECT_EQ(jsonMetni(Json("a<b>&c\u2028\u2029")), R"("a\u003cb\u003e\u0026c\u2028\u2029")");
    // A stray 0xFF byte is not valid UTF-8 and comes out as U+FFFD, the bytes EF BF BD.
    EXPECT_EQ(jsonMetni(Json(std::string("bozuk\xff"))), "\"bozuk\xEF\xBF\xBD\"");
}

}  // namespace

namespace {

// The one-pass message reader against the JSON library on texts that are or are not valid.
TEST(Baglama, MesajOkuyucuGecersizJsonuReddeder) {
    SahteKabuk k;
    ASSERT_FALSE(k.b.Bind("f", baglama([](std::string) { return 1; })));
    // Trailing and doubled commas, missing separators, a bad escape, text after the object,
    // truncation, a leading zero and a top-level string must each be refused.
    const char* durumlar[] = {R"({"id":1,"method":"f","params":["a"],})",
                              R"({"id":1,,"method":"f"})",
                              R"({"id":1 "method":"f"})",
                              R"({"id":1,"method":"f","params":["a",]})",
                              R"({"id":1,"method":"f","params":["a" "b"]})",
                              R"({"id":1,"method":"f","params":["\x"]})",
                              R"({"id":1,"method":"f","params":["a"]} x)",
                              R"({"id":1)",
                              "{",
                              "}",
                              R"({"id":1,"method":"f","params":[)",
                              R"({"id":01})",
                              "\"f\""};
    for (const char* m : durumlar) {
        SCOPED_TRACE(m);
        testing::internal::CaptureStderr();
        EXPECT_TRUE(k.gonder(m).empty());
        EXPECT_NE(testing::internal::GetCapturedStderr().find("invalid RPC message: "), std::string::npos);
    }
    // Whitespace around every token and any order of keys are accepted.
    EXPECT_EQ(k.gonder(" { \"id\" : 3 , \"params\" : [ \"a\" ] , \"method\" : \"f\" } ").size(), 1u);
    // An empty object has id 0 and no method, so it is treated as a call to an unbound name and
    // resolves to null.
    EXPECT_EQ(k.gonder("{}"), std::vector<std::string>{coz(0, "null")});
}

}  // namespace
