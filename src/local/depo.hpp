#pragma once
// The local programs' document store: named JSON texts in the data folder, written safely,
// and text exports to the user's documents.
#include <cstddef>
#include <string>
#include <string_view>

#include "ortak/hata.hpp"

inline constexpr std::size_t kBelgeSiniri = 41943040;  // 40 MiB

Sonuc<std::string> veriYolu(const std::string& ad);
// The document's text (empty when it is missing or unreadable), or an error for a bad name. A
// byte-order mark is left out; a document that does not parse is replaced by a backup that does.
Sonuc<std::string> veriOku(const std::string& ad);
// No error only when the new content is in place; the replaced version is kept as ".bak".
Hata veriYaz(const std::string& ad, const std::string& icerik);
// Revision of a document's text: its size and a 64-bit digest; empty for a missing document.
std::string belgeSurumu(std::string_view metin);
// The revision, a line feed, a notice for the user (empty, or that a damaged document was replaced
// by its backup), a line feed and the text, read in one step.
std::string veriOkuSurumlu(const std::string& ad);
// A text that changes whenever the document is replaced ("" for an unknown name or no document).
std::string veriImzasi(const std::string& ad);
// Writes only when the document is still at revision `temel` (what the caller read or last wrote);
// {"ok":true,"rev":new} or, when another writer came first, {"ok":false,"cakisma":true,"rev":current}.
std::string veriYazSurumlu(const std::string& ad, const std::string& icerik, const std::string& temel);
// A long text sent in pieces (a large document from the page: no single call carries it whole):
// `veriParcaEkle` adds a piece to the text of a sending (`oturum`, the page's own name for it; a
// new first piece starts it again), an error once the text would pass the document limit;
// `veriYazParcali` writes the collected text as `veriYazSurumlu` does and forgets the sending.
Hata veriParcaEkle(const std::string& oturum, const std::string& parca, bool ilk);
std::string veriYazParcali(const std::string& ad, const std::string& oturum, const std::string& temel);
// Writes the file into the export folder and shows it; the full path, or the error.
Sonuc<std::string> disaKaydet(const std::string& dosyaAdi, const std::string& icerik);
// The last path element of a file name as export takes it, or empty when it is refused.
std::string disaAdi(const std::string& dosyaAdi);

// Shows an exported file in the system's file manager (not waited for).
void dosyayiGoster(const std::string& yol);
