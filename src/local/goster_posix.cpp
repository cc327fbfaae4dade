/*
 * Asks the desktop file manager over D-Bus, through a started gdbus process, to show one file,
 * after turning its path into a percent-encoded file URI.
 */
#include "local/depo.hpp"
#include "ortak/surec.hpp"
#include "ortak/klasor.hpp"

// The desktop's file manager, when a session bus offers one; otherwise the file is not shown.
void dosyayiGoster(const std::string& yol) {
    if (ortamDegiskeni("DBUS_SESSION_BUS_ADDRESS").empty() || programBul("gdbus").hata()) return;
    std::string uri = "file://";
    // Bytes other than letters, digits and /-_.~ become %XX, so "/a b" turns into "/a%20b"; each
    // UTF-8 byte is escaped on its own.
    for (unsigned char c : yol) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            static const char* hex = "0123456789ABCDEF";
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        }
    }
    (void)surecBaslat("gdbus",
                      {"call", "--session", "--dest", "org.freedesktop.FileManager1", "--object-path", "/org/freedesktop/FileManager1",
                       "--method", "org.freedesktop.FileManager1.ShowItems", "['" + uri + "']", ""});
}
