/*
 * Turns a kind, a text and button identifiers into a description of a box with translated caption
 * and buttons, and passes it to the presenter that was set. The public functions all go through
 * Opis and then Pokaz; the two file-error boxes drop the answer.
 */
#include "lang/komunikat.h"

#include "lang/frazy.h"

namespace komunikat {
namespace {
// Not owned: it must outlive its use here or be replaced through UstawPrezenter, where null turns
// boxes off.
IPrezenter* g_prezenter = nullptr;

const char* KluczPrzycisku(int id) {
  switch (id) {
    case OK: return "MB_OK";
    case Anuluj: return "MB_Anuluj";
    case Tak: return "MB_Tak";
    case Nie: return "MB_Nie";
    case NieNaWszystkie: return "MB_NieNaWszystkie";
    case TakNaWszystkie: return "MB_TakNaWszystkie";
    // An unknown id gets no key; Zbuduj then makes a button with an empty text that still returns
    // its id.
    default: return nullptr;
  }
}

const char* KluczTytulu(int rodzaj) {
  switch (rodzaj) {
    case Pytanie: return "MB_Pytanie";
    case Blad: return "MB_Blad";
    case Ostrzezenie: return "MB_Ostrzezenie";
    default: return "MB_Info";
  }
}

TPrzycisk Zbuduj(int id, bool domyslny) {
  const char* klucz = KluczPrzycisku(id);
  return TPrzycisk{id, klucz ? Fraza(klucz) : QString(), domyslny};
}
}  // namespace

void UstawPrezenter(IPrezenter* prezenter) { g_prezenter = prezenter; }
IPrezenter* Prezenter() { return g_prezenter; }

TOpisOkna Opis(int rodzaj, const QString& tresc, const QString& tytul,
               const std::vector<int>& przyciski) {
  TOpisOkna okno;
  okno.rodzaj = rodzaj;
  okno.tresc = tresc;
  okno.tytul = tytul.isEmpty() ? Fraza(KluczTytulu(rodzaj)) : tytul;
  if (przyciski.empty()) {
    if (rodzaj == Pytanie) {
      // "No" is the default, so a question asked without a presenter is answered with Nie (7).
      okno.przyciski = {Zbuduj(Tak, false), Zbuduj(Nie, true)};
    } else {
      okno.przyciski = {Zbuduj(OK, true)};
    }
  } else {
    // None is marked as default, so without a presenter Pokaz returns 0 for such a box.
    for (int id : przyciski) okno.przyciski.push_back(Zbuduj(id, false));
  }
  return okno;
}

}  // namespace komunikat

namespace {
int Pokaz(const komunikat::TOpisOkna& okno) {
  if (auto* p = komunikat::Prezenter()) return p->Pokaz(okno);
  for (const auto& b : okno.przyciski)
    if (b.domyslny) return b.id;
  return 0;
}
}  // namespace

int Komunikat(int rodzaj, const QString& tresc, const QString& tytul) {
  return Pokaz(komunikat::Opis(rodzaj, tresc, tytul, {}));
}

int KomunikatZPrzyciskami(int rodzaj, const QString& tresc, const QString& tytul,
                          const std::vector<int>& przyciski) {
  return Pokaz(komunikat::Opis(rodzaj, tresc, tytul, przyciski));
}

void BladOdczytuPliku(const QString& szczegoly) {
  Komunikat(komunikat::Blad,
            Fraza("Wystpi_bd_podczas_odczytu_pliku") + QStringLiteral("\r\n") + szczegoly);
}

void BladZapisuPliku(const QString& szczegoly) {
  Komunikat(komunikat::Blad,
            Fraza("Wystpi_bd_podczas_zapisu_pliku") + QStringLiteral("\r\n") + szczegoly);
}
