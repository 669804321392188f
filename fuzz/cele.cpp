#include "cele.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "app/sesja.h"
#include "lang/frazy.h"
#include "model/ikony.h"
#include "model/kolekcje.h"
#include "model/przypomnienia.h"
#include "model/rekordy.h"
#include "platform/foldery.h"
#include "platform/zegar.h"
#include "storage/blok.h"
#include "storage/hasla.h"
#include "storage/ical.h"
#include "storage/imieniny.h"
#include "storage/konfiguracja.h"
#include "storage/ksiazka.h"
#include "storage/lokalizacje.h"
#include "storage/notatki.h"
#include "storage/pamiecchroniona.h"
#include "storage/przypomnieniaxml.h"
#include "storage/sejf.h"
#include "storage/starydane.h"
#include "storage/vcard.h"
#include "storage/xmlkonw.h"

namespace {

// A fixed moment: 14 March 2026, 07:30.
constexpr TDateTime kTeraz = 46095.3125;
constexpr const char* kKorzen = "Root";
constexpr const char* kKlucz = "Profil";

// The readers that take only a file name (the location file, the language
// files, a note's body file) get the bytes through one scratch file of the
// process, in memory when the system offers a memory-backed folder.
QString PlikWejscia(const char* dane, std::size_t ile) {
  static const std::unique_ptr<QTemporaryDir> folder = [] {
    const QString shm = QStringLiteral("/dev/shm");
    const QString baza = QFileInfo(shm).isWritable() ? shm : QDir::tempPath();
    return std::make_unique<QTemporaryDir>(baza + QStringLiteral("/organizer-fuzz-XXXXXX"));
  }();
  static const QString plik = folder->filePath(QStringLiteral("wejscie"));
  static const QByteArray sciezka = QFile::encodeName(plik);
  std::FILE* f = std::fopen(sciezka.constData(), "wb");
  if (!f) std::abort();  // nothing to test without the scratch file
  if (ile > 0 && std::fwrite(dane, 1, ile, f) != ile) std::abort();
  std::fclose(f);
  return plik;
}

QString PlikWejscia(const uint8_t* dane, std::size_t ile) {
  return PlikWejscia(reinterpret_cast<const char*>(dane), ile);
}

// Where two texts part, with a little of each side.
std::string Roznica(const std::string& a, const std::string& b) {
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  const std::size_t od = i > 40 ? i - 40 : 0;
  return "first difference at byte " + std::to_string(i) + "\n  first:  " + a.substr(od, 120) +
         "\n  second: " + b.substr(od, 120);
}

// What was read (completely or up to a damaged record) is what the next
// save writes; reading that back and writing it again must give the same
// bytes, and the written document must read without a failure. Both
// readings take the text from memory (the readers' file path differs only
// in where the bytes come from): a trip through the disk would cost more
// than the reading itself.
template <typename T, typename FPrzygotuj, typename FCzytaj, typename FPisz>
std::string Stabilny(std::string_view wejscie, FPrzygotuj przygotuj, FCzytaj czytaj, FPisz pisz) {
  T pierwsze;
  przygotuj(pierwsze);
  QString blad;
  czytaj(xmlkonw::TZrodlo::Tekst(wejscie), pierwsze, &blad);
  const std::string dokument = pisz(pierwsze);
  if (!xmlkonw::TekstXmlCzysty(dokument)) return "the written document holds what XML forbids";

  T drugie;
  przygotuj(drugie);
  if (!czytaj(xmlkonw::TZrodlo::Tekst(dokument), drugie, &blad))
    return "the written document does not read back: " + blad.toStdString();
  const std::string ponownie = pisz(drugie);
  if (ponownie != dokument)
    return "the written document changes when read back: " + Roznica(dokument, ponownie);
  return {};
}

std::string_view Bajty(const uint8_t* dane, std::size_t ile) {
  return std::string_view(reinterpret_cast<const char*>(dane), ile);
}

constexpr auto BezPrzygotowania = [](auto&) {};

class TFolderyStale : public platform::IFolderyBazowe {
 public:
  QString FolderWspolny() const override { return QStringLiteral("/baza/wspolny"); }
  QString FolderKonta() const override { return QStringLiteral("/baza/konto"); }
};

// A device that hands out its bytes in small pieces and cannot tell its
// size, like a pipe.
class TStrumien : public QIODevice {
 public:
  explicit TStrumien(QByteArray dane) : dane_(std::move(dane)) { open(QIODevice::ReadOnly); }
  bool isSequential() const override { return true; }

 protected:
  qint64 readData(char* cel, qint64 ile) override {
    const qint64 n = std::min<qint64>({ile, 7, dane_.size() - poz_});
    std::copy_n(dane_.constData() + poz_, n, cel);
    poz_ += n;
    return n;
  }
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  QByteArray dane_;
  qint64 poz_ = 0;
};

// The calendar export stamps the time of writing: while it lasts, the clock
// stands still.
class TStalyZegar {
 public:
  TStalyZegar() : poprzedni_(&Zegar()) { UstawZegar(&staly_); }
  ~TStalyZegar() { UstawZegar(poprzedni_); }

 private:
  TZegarUstawiany staly_{kTeraz};
  IZegar* poprzedni_;
};

struct TOdczytBloku {
  bool ok = false;
  std::string tekst;
};

TOdczytBloku CzytajBlok(QIODevice& urzadzenie) {
  TOdczytBloku w;
  try {
    w.tekst = blok::CzytajBlok(urzadzenie);
    w.ok = true;
  } catch (const std::runtime_error&) {
  }
  return w;
}

}  // namespace

std::string Cel_przypomnienia(const uint8_t* dane, std::size_t ile) {
  static const TListaIkon ikony;
  const std::string_view wejscie = Bajty(dane, ile);
  std::string wynik = Stabilny<TTabelaPrzypomnien>(
      wejscie, BezPrzygotowania,
      [](const xmlkonw::TZrodlo& plik, TTabelaPrzypomnien& t, QString* blad) {
        return przypomnieniaxml::Wczytaj(plik, t, ikony, blad);
      },
      [](const TTabelaPrzypomnien& t) { return przypomnieniaxml::Dokument(t); });
  if (!wynik.empty()) return wynik;
  // The one-pass reader (the window's start and the agenda) keeping every
  // record: whatever it takes, the whole reading takes too, to the same
  // table, or a save after it would write something else.
  TTabelaPrzypomnien wybrane;
  std::vector<int> indeksy;
  if (!przypomnieniaxml::WczytajWybrane(
          xmlkonw::TZrodlo::Tekst(wejscie), ikony, [](const TPrzypomnienie&) { return true; },
          wybrane, indeksy))
    return {};
  TTabelaPrzypomnien pelna;
  QString powod;
  if (!przypomnieniaxml::Wczytaj(xmlkonw::TZrodlo::Tekst(wejscie), pelna, ikony, &powod))
    return "the one-pass reader takes what the whole reading refuses: " + powod.toStdString();
  const std::string a = przypomnieniaxml::Dokument(pelna), b = przypomnieniaxml::Dokument(wybrane);
  if (a != b) return "the one-pass reader gives another table: " + Roznica(a, b);
  return {};
}

std::string Cel_ksiazka(const uint8_t* dane, std::size_t ile) {
  const std::string_view wejscie = Bajty(dane, ile);
  std::string wynik = Stabilny<TListaKontaktow>(
      wejscie, BezPrzygotowania,
      [](const xmlkonw::TZrodlo& plik, TListaKontaktow& k, QString* blad) {
        TPodpowiedzi podpowiedzi;
        return ksiazka::Wczytaj(plik, k, kKorzen, &podpowiedzi, blad);
      },
      [](const TListaKontaktow& k) { return ksiazka::Dokument(k); });
  if (!wynik.empty()) return wynik;
  // The agenda's one-pass reader keeping every contact gives what the
  // whole reading gives.
  TListaKontaktow wybrane;
  std::vector<int> pozycje;
  if (!ksiazka::WczytajWybrane(
          xmlkonw::TZrodlo::Tekst(wejscie), wybrane, kKorzen, [](const TAdresObj&) { return true; },
          pozycje))
    return {};
  TListaKontaktow pelna;
  QString powod;
  if (!ksiazka::Wczytaj(xmlkonw::TZrodlo::Tekst(wejscie), pelna, kKorzen, nullptr, &powod))
    return "the one-pass reader takes what the whole reading refuses: " + powod.toStdString();
  const std::string a = ksiazka::Dokument(pelna), b = ksiazka::Dokument(wybrane);
  if (a != b) return "the one-pass reader gives another address book: " + Roznica(a, b);
  return {};
}

std::string Cel_notatki(const uint8_t* dane, std::size_t ile) {
  return Stabilny<TListaNotatek>(
      Bajty(dane, ile), BezPrzygotowania,
      [](const xmlkonw::TZrodlo& plik, TListaNotatek& n, QString* blad) {
        return notatki::Wczytaj(plik, n, kKorzen, kTeraz, blad);
      },
      [](const TListaNotatek& n) { return notatki::Dokument(n); });
}

std::string Cel_hasla(const uint8_t* dane, std::size_t ile) {
  return Stabilny<TListaHasel>(
      Bajty(dane, ile), BezPrzygotowania,
      [](const xmlkonw::TZrodlo& plik, TListaHasel& h, QString* blad) {
        return hasla::Wczytaj(plik, h, kKorzen, kKlucz, kTeraz, blad);
      },
      [](const TListaHasel& h) { return hasla::Dokument(h, kKlucz); });
}

std::string Cel_imieniny(const uint8_t* dane, std::size_t ile) {
  return Stabilny<TImieniny>(
      Bajty(dane, ile), BezPrzygotowania,
      [](const xmlkonw::TZrodlo& plik, TImieniny& i, QString* blad) {
        return imieniny::Wczytaj(plik, i, blad);
      },
      [](const TImieniny& i) { return imieniny::Dokument(i); });
}

std::string Cel_glowna(const uint8_t* dane, std::size_t ile) {
  return Stabilny<TKonfiguracjaGlowna>(
      Bajty(dane, ile), BezPrzygotowania,
      [](const xmlkonw::TZrodlo& plik, TKonfiguracjaGlowna& k, QString* blad) {
        return konfiguracja::Wczytaj(plik, k, blad);
      },
      [](const TKonfiguracjaGlowna& k) { return konfiguracja::Dokument(k); });
}

std::string Cel_ustawienia(const uint8_t* dane, std::size_t ile) {
  return Stabilny<TUstawieniaUzytkownika>(
      Bajty(dane, ile),
      [](TUstawieniaUzytkownika& u) {
        // The windows put their design widths in before the file is read.
        for (int g = 0; g < LiczbaSiatek; ++g) u.column_widths[std::size_t(g)].assign(4 + g, 60);
      },
      [](const xmlkonw::TZrodlo& plik, TUstawieniaUzytkownika& u, QString* blad) {
        return konfiguracja::Wczytaj(plik, u, kTeraz, blad);
      },
      [](const TUstawieniaUzytkownika& u) { return konfiguracja::Dokument(u); });
}

std::string Cel_lokalizacje(const uint8_t* dane, std::size_t ile) {
  static const TFolderyStale bazy;
  TLokalizacje l;
  l.WczytajLokalizacje(bazy, QStringLiteral("/program/"), PlikWejscia(dane, ile));
  if (!l.FolderGlowny().endsWith(QLatin1Char('/')) ||
      !l.FolderUzytkownikow().endsWith(QLatin1Char('/')))
    return "a folder without its trailing slash";
  return {};
}

std::string Cel_frazy(const uint8_t* dane, std::size_t ile) {
  TPhraseList frazy;
  try {
    frazy.WczytajPlikJezyka(PlikWejscia(dane, ile));
  } catch (const std::runtime_error& e) {
    return std::string("a readable language file was refused: ") + e.what();
  }
  return {};
}

std::string Cel_blok(const uint8_t* dane, std::size_t ile) {
  const QByteArray bajty(reinterpret_cast<const char*>(dane), qsizetype(ile));
  QBuffer bufor;
  bufor.setData(bajty);
  bufor.open(QIODevice::ReadOnly);
  const TOdczytBloku zBufora = CzytajBlok(bufor);

  // A note's body file goes through the file reader.
  std::string zPliku;
  const bool okPlik = blok::CzytajBlokZPliku(PlikWejscia(dane, ile), zPliku);
  if (okPlik != zBufora.ok || (okPlik && zPliku != zBufora.tekst))
    return "the file and the buffer read differently";

  TStrumien strumien(bajty);
  const TOdczytBloku zeStrumienia = CzytajBlok(strumien);
  if (zeStrumienia.ok != zBufora.ok || zeStrumienia.tekst != zBufora.tekst)
    return "a sequential device and the buffer read differently";
  if (!zBufora.ok) return {};

  QBuffer zapis;
  zapis.open(QIODevice::ReadWrite);
  blok::ZapiszBlok(zapis, zBufora.tekst);
  zapis.seek(0);
  const TOdczytBloku ponownie = CzytajBlok(zapis);
  if (!ponownie.ok || ponownie.tekst != zBufora.tekst)
    return "a written block does not read back: " + Roznica(zBufora.tekst, ponownie.tekst);
  return {};
}

std::string Cel_odszyfruj(const uint8_t* dane, std::size_t ile) {
  const std::string zapisany(reinterpret_cast<const char*>(dane), ile);
  std::string jawny;
  try {
    jawny = Odszyfruj(zapisany, kKlucz);
  } catch (const xmlkonw::BladOdczytu&) {
    return {};
  }
  // Whatever came out is stored and read again unchanged.
  const std::string znowu = Zaszyfruj(jawny, kKlucz);
  std::string odczytany;
  try {
    odczytany = Odszyfruj(znowu, kKlucz);
  } catch (const xmlkonw::BladOdczytu&) {
    return "a scrambled text does not read back";
  }
  if (odczytany != jawny) return "a scrambled text changes: " + Roznica(jawny, odczytany);
  return {};
}

std::string Cel_wbudowane(const uint8_t* dane, std::size_t ile) {
  TImieniny imiona;
  imieniny::WczytajWbudowane(
      QByteArray::fromRawData(reinterpret_cast<const char*>(dane), qsizetype(ile)), imiona);
  for (const TImie& imie : imiona.Wpisy()) {
    if (imie.name.empty()) return "an entry without a name";
    for (const TDzienImienin& d : imie.dates)
      if (d.dzien < 1 || d.dzien > 31 || d.miesiac < 1 || d.miesiac > 12)
        return "a day outside the calendar";
  }
  return {};
}

std::string Cel_ical(const uint8_t* dane, std::size_t ile) {
  const TStalyZegar zegar;
  TTabelaPrzypomnien pierwsza;
  ical::TPodsumowanie podsumowanie;
  QString blad;
  if (!ical::Importuj(std::string(reinterpret_cast<const char*>(dane), ile), pierwsza, podsumowanie,
                      &blad))
    return {};
  if (podsumowanie.zaimportowane != pierwsza.LiczbaWpisow())
    return "the summary counts other entries than were imported";
  // An exported calendar brings back what it holds.
  const std::string eksport = ical::Eksportuj(pierwsza, nullptr, {});
  TTabelaPrzypomnien druga;
  ical::TPodsumowanie podsumowanie2;
  if (!ical::Importuj(eksport, druga, podsumowanie2, &blad))
    return "an exported calendar does not import";
  const std::string ponownie = ical::Eksportuj(druga, nullptr, {});
  if (ponownie != eksport)
    return "an exported calendar changes when imported again: " + Roznica(eksport, ponownie);
  return {};
}

std::string Cel_vcard(const uint8_t* dane, std::size_t ile) {
  PodpowiedziAdresow().Wyczysc();
  TListaKontaktow pierwsza;
  const int32_t folder = pierwsza.folders.DodajFolder("Import", nullptr)->folder.id;
  vcard::TPodsumowanie podsumowanie;
  QString blad;
  const bool ok = vcard::Importuj(std::string(reinterpret_cast<const char*>(dane), ile), pierwsza,
                                  folder, podsumowanie, &blad);
  if (!ok) return {};
  if (podsumowanie.zaimportowane != pierwsza.Count())
    return "the summary counts other cards than were imported";
  const std::string eksport = vcard::Eksportuj(pierwsza);
  TListaKontaktow druga;
  const int32_t folder2 = druga.folders.DodajFolder("Import", nullptr)->folder.id;
  vcard::TPodsumowanie podsumowanie2;
  if (pierwsza.Count() > 0 && !vcard::Importuj(eksport, druga, folder2, podsumowanie2, &blad))
    return "exported cards do not import";
  const std::string ponownie = vcard::Eksportuj(druga);
  PodpowiedziAdresow().Wyczysc();
  if (ponownie != eksport)
    return "exported cards change when imported again: " + Roznica(eksport, ponownie);
  return {};
}

namespace {

// A scratch folder of the process (in memory where the system offers it)
// with the profile the import goes into and the older folder it reads.
class TFolderImportu {
 public:
  TFolderImportu()
      : folder_(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                    ? QStringLiteral("/dev/shm/organizer-fuzz-stare-XXXXXX")
                    : QDir::tempPath() + QStringLiteral("/organizer-fuzz-stare-XXXXXX")) {}
  QString Plik(const char* nazwa) const { return folder_.filePath(QLatin1String(nazwa)); }

 private:
  QTemporaryDir folder_;
};

// That profile open, with the clock standing still, while one input lasts;
// the program's locations and clock are given back afterwards.
class TOtwartyProfil {
 public:
  explicit TOtwartyProfil(const TFolderImportu& folder)
      : glowny_(Lokalizacje().FolderGlowny()),
        uzytkownicy_(Lokalizacje().FolderUzytkownikow()),
        profil_(Lokalizacje().Profil()) {
    Lokalizacje().Ustaw(folder.Plik("main"), folder.Plik("users"));
    Lokalizacje().UstawProfil(QString::fromLatin1(kKlucz));
    QDir().mkpath(Lokalizacje().FolderUzytkownika() + QStringLiteral("notes"));
    // Each input starts from the same collections.
    PrzygotujKolekcje();
  }
  ~TOtwartyProfil() {
    Lokalizacje().Ustaw(glowny_, uzytkownicy_);
    Lokalizacje().UstawProfil(profil_);
  }

 private:
  QString glowny_, uzytkownicy_, profil_;
  TStalyZegar zegar_;
};

}  // namespace

// The older binary files: the first byte picks the file, the rest is its
// contents. Whatever the import takes over makes the documents a save
// writes; they must hold only what XML allows and read back whole (read in
// memory: the saving itself adds nothing but the disk).
std::string Cel_stare(const uint8_t* dane, std::size_t ile) {
  static const char* const kStarePliki[] = {"notes.dat", "passwd.dat", "adress.dat", "alarms.dat",
                                            "names.dat"};
  static const TFolderImportu folder;
  static const QString stary = [] {
    const QString f = folder.Plik("stary/");
    QDir().mkpath(f + QStringLiteral("notes"));
    return f;
  }();
  if (ile == 0) return {};
  const TOtwartyProfil profil(folder);
  for (const char* nazwa : kStarePliki) QFile::remove(stary + QLatin1String(nazwa));
  QFile plik(stary + QString::fromLatin1(kStarePliki[dane[0] % 5]));
  if (!plik.open(QIODevice::WriteOnly) ||
      plik.write(reinterpret_cast<const char*>(dane + 1), qint64(ile - 1)) != qint64(ile - 1))
    std::abort();  // nothing to test without the file
  plik.close();
  starydane::PrzejmijStareDane(stary);

  // The name days are the built-in ones unless "names.dat" was read whole:
  // that document (1,416 names, the bulk of the work) is checked once.
  static const std::vector<TImie> wbudowane = [] {
    TImieniny imiona;
    QFile zasob(QStringLiteral(":/core/IMIONA"));
    if (zasob.open(QIODevice::ReadOnly)) imieniny::WczytajWbudowane(zasob.readAll(), imiona);
    return imiona.Wpisy();
  }();
  static bool wbudowaneSprawdzone = false;
  const bool sameWbudowane = Imieniny().Wpisy() == wbudowane;
  const bool zImionami = !sameWbudowane || !wbudowaneSprawdzone;
  wbudowaneSprawdzone = wbudowaneSprawdzone || sameWbudowane;
  const std::string dokumenty[] = {przypomnieniaxml::Dokument(Przypomnienia()),
                                   ksiazka::Dokument(Kontakty()), notatki::Dokument(Notatki()),
                                   hasla::Dokument(Hasla(), kKlucz),
                                   zImionami ? imieniny::Dokument(Imieniny()) : std::string()};
  for (const std::string& d : dokumenty)
    if (!xmlkonw::TekstXmlCzysty(d)) return "an imported document holds what XML forbids";
  const auto zrodlo = [&dokumenty](int i) { return xmlkonw::TZrodlo::Tekst(dokumenty[i]); };
  QString blad;
  static const TListaIkon ikony;
  TTabelaPrzypomnien przypomnienia;
  if (!przypomnieniaxml::Wczytaj(zrodlo(0), przypomnienia, ikony, &blad))
    return "the imported reminders do not read back: " + blad.toStdString();
  TListaKontaktow kontakty;
  TPodpowiedzi podpowiedzi;
  if (!ksiazka::Wczytaj(zrodlo(1), kontakty, kKorzen, &podpowiedzi, &blad))
    return "the imported contacts do not read back: " + blad.toStdString();
  TListaNotatek notatki;
  if (!notatki::Wczytaj(zrodlo(2), notatki, kKorzen, kTeraz, &blad))
    return "the imported notes do not read back: " + blad.toStdString();
  TListaHasel hasla;
  if (!hasla::Wczytaj(zrodlo(3), hasla, kKorzen, kKlucz, kTeraz, &blad))
    return "the imported passwords do not read back: " + blad.toStdString();
  TImieniny imiona;
  if (zImionami && !imieniny::Wczytaj(zrodlo(4), imiona, &blad))
    return "the imported name days do not read back: " + blad.toStdString();
  return {};
}

namespace {

// A passwords document read from secret memory, as an unlock reads it.
bool CzytajJawny(std::string_view dokument, TListaHasel& hasla, QString* blad) {
  chroniona::TBufor bufor(dokument.size());
  std::copy(dokument.begin(), dokument.end(), bufor.Znaki());
  return hasla::WczytajJawny(bufor.Znaki(), bufor.size(), hasla, kKorzen, kTeraz, blad);
}

std::string Tekst(const TTekstChroniony& t) { return std::string(t.data(), t.size()); }

}  // namespace

// The encrypted passwords file, opened with the seeds' password under
// limits that keep every derivation small (a header may ask for no more).
// A header refused must be refused before any key is derived; a file that
// opens must hold a passwords document that is stable when sealed again.
// The same bytes are also read as the decrypted document itself, which a
// fuzzer could otherwise never reach through the seal.
std::string Cel_sejf(const uint8_t* dane, std::size_t ile) {
  const std::string_view plik(reinterpret_cast<const char*>(dane), ile);
  sejf::TGranice granice;
  granice.najwiecejPrzebiegow = 2;
  granice.najwiecejPamieciKiB = 256;
  granice.najwiecejPracyKiB = 256;
  std::optional<sejf::TKlucz> klucz;
  chroniona::TBufor dokument;
  const sejf::TBlad b = sejf::Otworz(plik, kKlucz, granice, klucz, dokument);
  const bool wyprowadzony = b == sejf::TBlad::Brak || b == sejf::TBlad::ZleHaslo ||
                            b == sejf::TBlad::Uszkodzony || b == sejf::TBlad::BrakPamieci;
  if (klucz && !wyprowadzony)
    return std::string("a key was derived for a file refused as: ") + sejf::Opis(b);
  if (b == sejf::TBlad::Brak) {
    TListaHasel hasla;
    QString blad;
    if (!CzytajJawny(dokument.Widok(), hasla, &blad))
      return "an authentic document does not read: " + blad.toStdString();
    const std::string pierwszy = Tekst(hasla::DokumentJawny(hasla));
    chroniona::TBufor znowu;
    const std::string zapieczetowany = sejf::Zapieczetuj(pierwszy, *klucz);
    if (sejf::Otworz(zapieczetowany, *klucz, granice, znowu) != sejf::TBlad::Brak ||
        znowu.Widok() != pierwszy)
      return "a document sealed again does not open to itself";
  }

  // The decrypted document: what was read is written, read and written again alike.
  TListaHasel pierwsze;
  QString blad;
  CzytajJawny(plik, pierwsze, &blad);
  const std::string dokumentJawny = Tekst(hasla::DokumentJawny(pierwsze));
  TListaHasel drugie;
  if (!CzytajJawny(dokumentJawny, drugie, &blad))
    return "the written document does not read back: " + blad.toStdString();
  const std::string ponownie = Tekst(hasla::DokumentJawny(drugie));
  if (ponownie != dokumentJawny)
    return "the written document changes when read back: " + Roznica(dokumentJawny, ponownie);
  return {};
}

namespace cele {

const std::vector<TOpisCelu>& Wszystkie() {
  static const std::vector<TOpisCelu> cele = {
      {"przypomnienia", Cel_przypomnienia},
      {"ksiazka", Cel_ksiazka},
      {"notatki", Cel_notatki},
      {"hasla", Cel_hasla},
      {"imieniny", Cel_imieniny},
      {"glowna", Cel_glowna},
      {"ustawienia", Cel_ustawienia},
      {"lokalizacje", Cel_lokalizacje},
      {"frazy", Cel_frazy},
      {"blok", Cel_blok},
      {"odszyfruj", Cel_odszyfruj},
      {"wbudowane", Cel_wbudowane},
      {"ical", Cel_ical},
      {"vcard", Cel_vcard},
      {"stare", Cel_stare},
      {"sejf", Cel_sejf},
  };
  return cele;
}

const TOpisCelu* Znajdz(std::string_view nazwa) {
  for (const TOpisCelu& c : Wszystkie())
    if (nazwa == c.nazwa) return &c;
  return nullptr;
}

}  // namespace cele
