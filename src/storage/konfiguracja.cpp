/*
 * Reads and writes two XML settings files, one for the whole program and one for the open profile,
 * and owns the shared objects that hold their values. Each Wczytaj starts from defaults and
 * overwrites what the file contains; each Dokument writes the same element names back. The file
 * also has the common routines for saving data, exporting, importing and reporting a failed read.
 * Saving data depends on the settings in memory, which give the number of backups, and design
 * column widths must be registered before the profile's settings are loaded to have an effect on
 * them.
 */
#include "storage/konfiguracja.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <pugixml.hpp>

#include "lang/frazy.h"
#include "lang/komunikat.h"
#include "model/przypomnienia.h"
#include "model/rekordy.h"
#include "platform/zegar.h"
#include "storage/kopie.h"
#include "storage/lokalizacje.h"
#include "storage/xmlkonw.h"

using namespace xmlkonw;

namespace konfiguracja {
namespace {

// Counted in bytes of UTF-8, not in characters: a name of two-byte letters is cut after 100 of
// them.
constexpr std::size_t kNajdluzszaNazwa = 200;

// The position here is also the index into column_widths and the TSiatka value, so the order must
// follow that enumeration. The texts are element names in saved files; changing one loses the
// widths stored under it.
const char* const kNazwySiatek[LiczbaSiatek] = {"reminders", "addressbook", "notes",
                                                "passwords", "namedays",    "trash"};

// Tells three cases apart: a missing element leaves the target as it was, a readable colour is
// stored, and an element whose colour cannot be read gives `dlaZlego`.
void CzytajKolorZDomyslnym(pugi::xml_node sekcja, const char* klucz, int32_t& cel,
                           int32_t dlaZlego) {
  const pugi::xml_node e = Znajdz(sekcja, klucz);
  if (!e) return;
  if (!CzytajKolor(sekcja, klucz, cel)) cel = dlaZlego;
}

}  // namespace

std::string PrzytnijUtf8(std::string tekst, std::size_t bajty) {
  // Cut what the file will hold: the cleaning may make a text longer.
  if (!xmlkonw::TekstXmlCzysty(tekst)) tekst = xmlkonw::TekstXml(tekst);
  if (tekst.size() <= bajty) return tekst;
  // The text is longer than the limit here, so index n exists. For "aąb", bytes 61 C4 85 62, and a
  // limit of 2, byte 2 is the continuation 85, so n drops to 1 and "a" remains; a limit of 3 keeps
  // "aą".
  std::size_t n = bajty;
  // Step back over continuation bytes so that no character is split.
  while (n > 0 && (static_cast<unsigned char>(tekst[n]) & 0xC0) == 0x80) --n;
  tekst.resize(n);
  return tekst;
}

bool Wczytaj(const xmlkonw::TZrodlo& plik, TKonfiguracjaGlowna& k, QString* blad) {
  // Reset before reading, so that nothing from an earlier load survives in fields the file does
  // not mention, or when there is no file.
  k = TKonfiguracjaGlowna{};
  return CzytajPlik(plik, blad, [&k](pugi::xml_node korzen) {
    if (auto s = Znajdz(korzen, "users")) {
      if (CzytajTekst(s, "last_username", k.last_username))
        k.last_username = PrzytnijUtf8(std::move(k.last_username), kNajdluzszaNazwa);
    }
    if (auto s = Znajdz(korzen, "system")) {
      CzytajLogiczna(s, "start_with_windows", k.start_with_windows);
      CzytajLiczbe(s, "first_reminders_delay", k.first_reminders_delay);
    }
    if (auto s = Znajdz(korzen, "language")) {
      if (CzytajTekst(s, "selected_language", k.selected_language))
        k.selected_language = PrzytnijUtf8(std::move(k.selected_language), kNajdluzszaNazwa);
      CzytajLogiczna(s, "show_language_selection", k.show_language_selection);
    }
    if (auto s = Znajdz(korzen, "format")) {
      CzytajTekst(s, "user_full_name", k.user_full_name);
      CzytajLiczbe(s, "week_begin", k.week_begin);
    }
  });
}

// `u` is both input and output: its layout fields are read before it is replaced, so the caller
// must have filled them.
bool Wczytaj(const xmlkonw::TZrodlo& plik, TUstawieniaUzytkownika& u, TDateTime teraz,
             QString* blad) {
  // The window bounds, panel sizes and column widths keep what the caller
  // computed; everything else starts from its default.
  TUstawieniaUzytkownika d;
  d.left = u.left;
  d.right = u.right;
  d.top = u.top;
  d.bottom = u.bottom;
  d.panelLeft_width = u.panelLeft_width;
  d.calendar_height = u.calendar_height;
  d.paneltop_height = u.paneltop_height;
  // A grid with design widths starts from them, not from another
  // profile's; one without keeps what the caller gave it.
  d.column_widths = u.column_widths;
  // The number of widths set here also decides how many columns are read from the file below. The
  // design list is copied, so a profile's changes do not reach it.
  for (int g = 0; g < LiczbaSiatek; ++g)
    if (const auto& projekt = SzerokosciProjektu(TSiatka(g)); !projekt.empty())
      d.column_widths[std::size_t(g)] = projekt;
  // A profile with no stored times gets the moment of loading instead of the structure's own
  // default.
  d.closedTime = teraz;
  d.last_datetime = teraz;
  // From here on `u` holds complete starting values, and the callback changes only what it finds.
  u = std::move(d);

  return CzytajPlik(plik, blad, [&u](pugi::xml_node korzen) {
    if (auto s = Znajdz(korzen, "mainwindow")) {
      CzytajLiczbe(s, "left", u.left);
      CzytajLiczbe(s, "top", u.top);
      CzytajLiczbe(s, "right", u.right);
      CzytajLiczbe(s, "bottom", u.bottom);
      CzytajLogiczna(s, "maximized", u.maximized);
      CzytajLiczbe(s, "panelLeft_width", u.panelLeft_width);
      CzytajLiczbe(s, "calendar_height", u.calendar_height);
      CzytajLiczbe(s, "paneltop_height", u.paneltop_height);
      CzytajLiczbe(s, "selected_page", u.selected_page);
      CzytajLiczbe(s, "main_buttons_type", u.main_buttons_type);
    }
    if (auto s = Znajdz(korzen, "namedays")) CzytajLiczbe(s, "sortby", u.namedays_sortby);
    if (auto s = Znajdz(korzen, "global")) CzytajDate(s, "closedTime", u.closedTime);
    if (auto s = Znajdz(korzen, "files")) CzytajLiczbe(s, "bak_files_count", u.bak_files_count);
    if (auto s = Znajdz(korzen, "reminders")) {
      CzytajLogiczna(s, "shrink_empty_rows", u.shrink_empty_rows);
      CzytajLogiczna(s, "hide_daily_reminders", u.hide_daily_reminders);
    }
    if (auto s = Znajdz(korzen, "column_widths")) {
      for (int g = 0; g < LiczbaSiatek; ++g) {
        const pugi::xml_node siatka = Znajdz(s, kNazwySiatek[g]);
        if (!siatka) continue;
        auto& szerokosci = u.column_widths[std::size_t(g)];
        // Columns are looked up by id, so their order in the file does not matter. Starting from
        // 100, 80, 60, a file with only id 1 set to 95 gives 100, 95, 60. Ids past the end of the
        // list are ignored, and a grid with no widths in memory reads none.
        for (std::size_t i = 0; i < szerokosci.size(); ++i) {
          const pugi::xml_node kolumna =
              ElementZAtrybutem(siatka, "column", "id", std::to_string(i));
          if (kolumna) {
            // Parsed as 64 bits and checked before narrowing, because a cast alone would turn a
            // huge number into an unrelated width. The exception leaves the callback, so the
            // sections after this one keep their starting values, while widths already read stay.
            const int64_t w = LiczbaZTekstu(kolumna.text().get());
            if (w < INT32_MIN || w > INT32_MAX)
              throw BladOdczytu("Invalid column width \"" + std::string(kolumna.text().get()) +
                                "\"");
            szerokosci[i] = int32_t(w);
          }
        }
      }
    }
    if (auto dv = Znajdz(korzen, "default_values")) {
      // This section is nested in default_values and is separate from the top-level "reminders"
      // read earlier, which has the same name.
      if (auto s = Znajdz(dv, "reminders")) {
        CzytajTekst(s, "sound", u.sound);
        CzytajLiczbe(s, "vertical_position", u.vertical_position);
        CzytajLiczbe(s, "horizontal_position", u.horizontal_position);
        CzytajLiczbe(s, "animation_type", u.animation_type);
        CzytajLiczbe(s, "window_width", u.window_width);
        CzytajLogiczna(s, "auto_background_color", u.auto_background_color);
        CzytajKolorZDomyslnym(s, "background_color", u.background_color, 16777215);
        // A style the program does not know is its own pop-up.
        if (int64_t styl = 0; CzytajLiczbe(s, "alarm_style", styl))
          u.alarm_style = styl == AlarmPulpit ? AlarmPulpit : AlarmOkienko;
      }
    }
    if (auto s = Znajdz(korzen, "auto_clean_reminders")) {
      CzytajLiczbe(s, "every_days", u.every_days);
      CzytajDate(s, "last_datetime", u.last_datetime);
    }
    if (auto s = Znajdz(korzen, "year_calendar")) {
      CzytajLiczbe(s, "column_count", u.column_count);
      CzytajLogiczna(s, "vertical", u.vertical);
      CzytajLiczbe(s, "zoom", u.zoom);
    }
    if (auto s = Znajdz(korzen, "colors")) {
      // An unreadable frame colour falls back to the value held before, unlike the background
      // colour, which gets a fixed number.
      const int32_t dotychczasowy = u.frames;
      CzytajKolorZDomyslnym(s, "frames", u.frames, dotychczasowy);
    }
    // Both 0 and kNajdluzszaBlokada are accepted. A number outside them is replaced by the
    // default, not moved to the nearest bound.
    if (auto s = Znajdz(korzen, "password_store")) {
      CzytajLogiczna(s, "encrypted", u.password_store_encrypted);
      // A count the options would not offer is the default.
      if (CzytajLiczbe(s, "lock_minutes", u.password_lock_minutes) &&
          (u.password_lock_minutes < 0 ||
           u.password_lock_minutes > TUstawieniaUzytkownika::kNajdluzszaBlokada))
        u.password_lock_minutes = TUstawieniaUzytkownika{}.password_lock_minutes;
    }
  });
}

// Section and key names must stay the same as in the matching Wczytaj, which finds values by name;
// a name changed on one side only makes the setting return to its default.
std::string Dokument(const TKonfiguracjaGlowna& k) {
  pugi::xml_document dok;
  pugi::xml_node korzen = DodajElement(dok, "main_configuration");
  pugi::xml_node s = DodajElement(korzen, "users");
  DodajTekst(s, "last_username", k.last_username);
  s = DodajElement(korzen, "system");
  DodajLogiczna(s, "start_with_windows", k.start_with_windows);
  DodajLiczbe(s, "first_reminders_delay", k.first_reminders_delay);
  s = DodajElement(korzen, "language");
  DodajTekst(s, "selected_language", k.selected_language);
  DodajLogiczna(s, "show_language_selection", k.show_language_selection);
  s = DodajElement(korzen, "format");
  DodajTekst(s, "user_full_name", k.user_full_name);
  DodajLiczbe(s, "week_begin", k.week_begin);
  return DoTekstu(dok, true);
}

// Must be kept in step with the profile's Wczytaj: a field added to only one of them is either
// never restored or never stored. The order of sections is free, as the reader looks them up by
// name.
std::string Dokument(const TUstawieniaUzytkownika& u) {
  pugi::xml_document dok;
  pugi::xml_node korzen = DodajElement(dok, "configuration");
  pugi::xml_node s = DodajElement(korzen, "mainwindow");
  DodajLiczbe(s, "left", u.left);
  DodajLiczbe(s, "right", u.right);
  DodajLiczbe(s, "top", u.top);
  DodajLiczbe(s, "bottom", u.bottom);
  DodajLogiczna(s, "maximized", u.maximized);
  DodajLiczbe(s, "panelLeft_width", u.panelLeft_width);
  DodajLiczbe(s, "calendar_height", u.calendar_height);
  DodajLiczbe(s, "paneltop_height", u.paneltop_height);
  DodajLiczbe(s, "selected_page", u.selected_page);
  DodajLiczbe(s, "main_buttons_type", u.main_buttons_type);
  s = DodajElement(korzen, "namedays");
  DodajLiczbe(s, "sortby", u.namedays_sortby);
  s = DodajElement(korzen, "global");
  DodajDate(s, "closedTime", u.closedTime);
  s = DodajElement(korzen, "files");
  DodajLiczbe(s, "bak_files_count", u.bak_files_count);
  s = DodajElement(korzen, "reminders");
  DodajLogiczna(s, "shrink_empty_rows", u.shrink_empty_rows);
  DodajLogiczna(s, "hide_daily_reminders", u.hide_daily_reminders);
  s = DodajElement(korzen, "column_widths");
  for (int g = 0; g < LiczbaSiatek; ++g) {
    pugi::xml_node siatka = DodajElement(s, kNazwySiatek[g]);
    const auto& szerokosci = u.column_widths[std::size_t(g)];
    for (std::size_t i = 0; i < szerokosci.size(); ++i) {
      pugi::xml_node kolumna = DodajLiczbe(siatka, "column", szerokosci[i]);
      // The position is stored because the reader matches by it: a second width of 95 becomes a
      // column with id 1 and the text 95.
      UstawAtrybut(kolumna, "id", std::to_string(i));
    }
  }
  s = DodajElement(korzen, "default_values");
  pugi::xml_node p = DodajElement(s, "reminders");
  DodajTekst(p, "sound", u.sound);
  DodajLiczbe(p, "vertical_position", u.vertical_position);
  DodajLiczbe(p, "horizontal_position", u.horizontal_position);
  DodajLiczbe(p, "animation_type", u.animation_type);
  DodajLiczbe(p, "window_width", u.window_width);
  DodajLogiczna(p, "auto_background_color", u.auto_background_color);
  DodajLiczbe(p, "background_color", u.background_color);
  // Written only when it differs from AlarmOkienko. A file without the element leaves the
  // structure's default on loading, so that default and this test have to agree.
  if (u.alarm_style != AlarmOkienko) DodajLiczbe(p, "alarm_style", u.alarm_style);
  s = DodajElement(korzen, "auto_clean_reminders");
  DodajLiczbe(s, "every_days", u.every_days);
  DodajDate(s, "last_datetime", u.last_datetime);
  s = DodajElement(korzen, "year_calendar");
  DodajLiczbe(s, "column_count", u.column_count);
  DodajLogiczna(s, "vertical", u.vertical);
  DodajLiczbe(s, "zoom", u.zoom);
  s = DodajElement(korzen, "colors");
  DodajLiczbe(s, "frames", u.frames);
  s = DodajElement(korzen, "password_store");
  DodajLogiczna(s, "encrypted", u.password_store_encrypted);
  DodajLiczbe(s, "lock_minutes", u.password_lock_minutes);
  return DoTekstu(dok, true);
}

}  // namespace konfiguracja

TKonfiguracjaGlowna& KonfiguracjaGlowna() {
  static TKonfiguracjaGlowna k;
  return k;
}

// One object for the whole program, created at the first call. Loading another profile changes it
// in place, so references to it stay valid but show the new values.
TUstawieniaUzytkownika& Ustawienia() {
  static TUstawieniaUzytkownika u;
  return u;
}

void PrzygotujSzablon() { UstawSzablon(KonfiguracjaGlowna().user_full_name); }

namespace {
QString PlikKonfiguracji() {
  return Lokalizacje().FolderGlowny() + QStringLiteral("mainconfig.xml");
}
// The name is appended directly, so the folder has to end with a separator. The path is built at
// each call, because it follows the user folder of the moment.
QString PlikUstawien() {
  return Lokalizacje().FolderUzytkownika() + QStringLiteral("userconfig.xml");
}

// Kept inside a function so that it exists whenever it is first asked for, even during the
// start-up of other static objects.
std::function<void(const QString&)>& PoZapisieDanych() {
  static std::function<void(const QString&)> poZapisie;
  return poZapisie;
}
}  // namespace

// There is a single callback: a new one replaces the old, and an empty one turns the notification
// off.
void UstawPoZapisieDanych(std::function<void(const QString& plik)> poZapisie) {
  PoZapisieDanych() = std::move(poZapisie);
}

// Turns an exception from writing into a message and false, so callers need not report the failure
// again.
bool ZapiszPlikDanych(const QString& plik, const std::string& tresc) {
  try {
    // Taken afresh at each save, so a changed backup count applies from the next write on.
    const kopie::TPolitykaKopii polityka{Ustawienia().bak_files_count, Zegar().Dzis()};
    kopie::ZapiszBezpiecznie(
        plik, [&tresc](kopie::TZapis& z) { z.Pisz(tresc.data(), tresc.size()); }, &polityka);
  } catch (const std::exception& e) {
    BladZapisuPliku(QString::fromUtf8(e.what()));
    return false;
  }
  // Reached only after a successful write. It stands outside the try block, so an exception from
  // the callback is not reported as a failed save.
  if (PoZapisieDanych()) PoZapisieDanych()(plik);
  return true;
}

// Unlike ZapiszPlikDanych, this passes no backup policy and does not run the after-save callback.
// The message begins with the path, since the reason alone may not name the file.
bool ZapiszPlikEksportu(const QString& plik, const std::string& tresc) {
  try {
    kopie::ZapiszBezpiecznie(
        plik, [&tresc](kopie::TZapis& z) { z.Pisz(tresc.data(), tresc.size()); }, nullptr);
    return true;
  } catch (const std::exception& e) {
    BladZapisuPliku(QDir::toNativeSeparators(plik) + QStringLiteral("\r\n") +
                    QString::fromUtf8(e.what()));
    return false;
  }
}

bool CzytajPlikImportu(const QString& plik, std::string& tresc) {
  // Shows the message and returns false, so that every failing exit can be a single return
  // statement.
  const auto blad = [&plik](const QString& tekst) {
    BladOdczytuPliku(QDir::toNativeSeparators(plik) + QStringLiteral("\r\n") + tekst);
    return false;
  };
  const QFileInfo info(plik);
  // Refuses a folder, for instance. A missing file passes this test and fails at opening, where
  // the system's own reason is shown.
  if (info.exists() && !info.isFile()) return blad(Fraza("import_nie_plik"));
  // Refuses an oversized file before any of it is read. The shift by 20 turns bytes into whole
  // mebibytes for the message: 8388608 gives 8.
  if (info.size() > kNajwiekszyImport)
    return blad(Fraza("import_za_duzy").arg(kNajwiekszyImport >> 20));
  QFile f(plik);
  if (!f.open(QIODevice::ReadOnly)) return blad(f.errorString());
  // Read in pieces up to the limit: the file may grow while it is read.
  std::string dane;
  // A negative size would become enormous as size_t, hence the lower bound of 0. This is only a
  // hint; the loop decides the real length.
  dane.reserve(std::size_t(std::max<qint64>(0, info.size())));
  char kawalek[1 << 16];
  for (;;) {
    // A negative result is a read error and 0 is the end of the file, so the two must not be
    // treated alike. The limit is checked after each piece, so at most 65536 bytes beyond it are
    // ever held.
    const qint64 n = f.read(kawalek, sizeof kawalek);
    if (n < 0) return blad(f.errorString());
    if (n == 0) break;
    dane.append(kawalek, std::size_t(n));
    if (qint64(dane.size()) > kNajwiekszyImport)
      return blad(Fraza("import_za_duzy").arg(kNajwiekszyImport >> 20));
  }
  // The caller's text is replaced only now; after any failure it is as it was.
  tresc = std::move(dane);
  return true;
}

void ZglosOdczyt(const TOdczytPliku& odczyt) {
  if (!odczyt.ok) ZglosBladOdczytu(odczyt.plik, odczyt.blad);
}

// Tries to put a copy of the unreadable file aside before showing the message, because the next
// save under the same name would replace its content. The time in the copy's name, down to the
// second, keeps copies from different moments apart.
void ZglosBladOdczytu(const QString& plik, const QString& blad) {
  const QFileInfo info(plik);
  const QString folder = info.absolutePath() + QStringLiteral("/Backup/");
  const QString kopia =
      folder + info.fileName() + QStringLiteral(".damaged-") +
      dt::DoQDateTime(Zegar().Teraz()).toString(QStringLiteral("yyyyMMdd-HHmmss"));
  // The file named first: a reason such as "Permission denied" alone does
  // not say which of the profile's files it was.
  QString tresc = QDir::toNativeSeparators(plik) + QStringLiteral("\r\n") + blad;
  // The tests run in this order: only an existing regular file is copied, and the folder must be
  // there first. QFile::copy does not overwrite, so a copy made within the same second is accepted
  // as it is.
  if (info.isFile() && QDir().mkpath(folder) &&
      (QFile::exists(kopia) || QFile::copy(plik, kopia))) {
    // QFile::copy carries over the source's permissions; this limits the copy to its owner.
    QFile::setPermissions(kopia, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    tresc += QStringLiteral("\r\n") + Fraza("Kopia_uszkodzonego_pliku") + QStringLiteral(" ") +
             QDir::toNativeSeparators(kopia);
  }
  // Shown in every case; the line naming the copy is present only when there is one.
  BladOdczytuPliku(tresc);
}

void WczytajKonfiguracje() {
  QString blad;
  if (!konfiguracja::Wczytaj(PlikKonfiguracji(), KonfiguracjaGlowna(), &blad))
    BladOdczytuPliku(blad);
  // Runs after the load because it uses the full name just read, and also after a failed load,
  // when the name may be the default.
  PrzygotujSzablon();
}

bool ZapiszKonfiguracje() {
  // The main folder may not exist yet at the first save. A failure here is not checked, as the
  // write that follows then fails and reports it.
  QDir().mkpath(Lokalizacje().FolderGlowny());
  return ZapiszPlikDanych(PlikKonfiguracji(), konfiguracja::Dokument(KonfiguracjaGlowna()));
}

// The object passed in also supplies the window bounds and panel sizes, so they must be set in
// Ustawienia() before this call.
void WczytajUstawienia() {
  QString blad;
  if (!konfiguracja::Wczytaj(PlikUstawien(), Ustawienia(), Zegar().Teraz(), &blad))
    ZglosBladOdczytu(PlikUstawien(), blad);
}

bool ZapiszUstawienia() {
  if (!Lokalizacje().ProfilOtwarty()) return true;
  // Stamped at every save, not only at exit, and before the document is made, so that the file
  // contains it. It stays changed in memory even when the write fails.
  Ustawienia().closedTime = Zegar().Teraz();
  return ZapiszPlikDanych(PlikUstawien(), konfiguracja::Dokument(Ustawienia()));
}

namespace {
// The design widths live apart from the settings, so that each profile loaded can start from them
// again.
std::array<std::vector<int32_t>, LiczbaSiatek>& Projekty() {
  static std::array<std::vector<int32_t>, LiczbaSiatek> projekty;
  return projekty;
}
}  // namespace

// A value outside the enumeration is ignored. The widths take effect at the next load of the
// settings; those already in use do not change.
void UstawSzerokosciProjektu(TSiatka siatka, std::vector<int32_t> szerokosci) {
  if (siatka >= 0 && siatka < LiczbaSiatek) Projekty()[std::size_t(siatka)] = std::move(szerokosci);
}

const std::vector<int32_t>& SzerokosciProjektu(TSiatka siatka) {
  // A static empty list, so that the returned reference stays valid for an unknown grid too.
  // Callers read an empty list as having no design widths.
  static const std::vector<int32_t> brak;
  return siatka >= 0 && siatka < LiczbaSiatek ? Projekty()[std::size_t(siatka)] : brak;
}
