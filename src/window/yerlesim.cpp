/*
 * Converts a window placement to the text of its file and back, and names that file per window key
 * in the data folder.
 */
#include "window/yerlesim.hpp"

#include <limits>
#include <nlohmann/json.hpp>

#include "ortak/klasor.hpp"
#include "ortak/dosya.hpp"

std::string yerlesimDosyasi(std::string_view anahtar) { return yolEkle(veriKlasoru(), "pencere-" + std::string(anahtar) + ".json"); }

std::string yerlesimMetni(const Yerlesim& y) {
    std::string s = "[";
    for (size_t i = 0; i < y.size(); ++i) {
        if (i) s += ',';
        s += std::to_string(y[i]);
    }
    return s + "]";
}

std::optional<Yerlesim> yerlesimCoz(std::string_view metin) {
    // Parsing with exceptions off turns malformed text into a discarded value instead of throwing.
    const auto j = nlohmann::json::parse(metin, nullptr, false);
    if (j.is_discarded() || !j.is_array() || j.size() != 5) return std::nullopt;
    Yerlesim y{};
    for (size_t i = 0; i < 5; ++i) {
        const auto& e = j[i];
        std::int64_t v = 0;
        // Unsigned values are checked against the int32 maximum before the cast, so a huge value
        // cannot wrap negative.
        if (e.is_number_unsigned()) {
            if (e.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return std::nullopt;
            v = static_cast<std::int64_t>(e.get<std::uint64_t>());
        } else if (e.is_number_integer()) {
            v = e.get<std::int64_t>();
        } else {
            return std::nullopt;
        }
        if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
        y[i] = static_cast<std::int32_t>(v);
    }
    // The size is computed in 64 bits so it cannot overflow. For example, left 10 and right 400
    // give a width of 390, which is under 500, so the placement is rejected.
    if (static_cast<std::int64_t>(y[3]) - y[1] < 500 || static_cast<std::int64_t>(y[4]) - y[2] < 350) return std::nullopt;
    return y;
}
