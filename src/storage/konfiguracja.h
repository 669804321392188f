#pragma once
// The two settings files: "mainconfig.xml" in the main data folder holds
// what belongs to the installation, "userconfig.xml" in each profile folder
// what belongs to one person.

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/dataczas.h"
#include "model/rekordy.h"
#include "storage/xmlkonw.h"

struct TKonfiguracjaGlowna {
  std::string last_username;
  bool start_with_windows = true;
  int32_t first_reminders_delay = 30;
  std::string selected_language;
  bool show_language_selection = true;
  std::string user_full_name = kDomyslnySzablonNazwy;
  int32_t week_begin = 1;  // 0 Sunday … 6 Saturday
};

// The six grids whose column widths are kept, in the file's order.
enum TSiatka : int {
  SiatkaPrzypomnien,
  SiatkaAdresow,
  SiatkaNotatek,
  SiatkaHasel,
  SiatkaImion,
  SiatkaKosza,
  LiczbaSiatek
};

struct TUstawieniaUzytkownika {
  // mainwindow: the normal (not maximized) bounds; the main window computes
  // the defaults before the file is read.
  int32_t left = 0, right = 0, top = 0, bottom = 0;
  bool maximized = false;
  int32_t panelLeft_width = 247;
  int32_t calendar_height = 215;
  int32_t paneltop_height = 90;
  int32_t selected_page = 1;
  int32_t main_buttons_type = 1;
  uint8_t namedays_sortby = 0;
  TDateTime closedTime = 0;
  int32_t bak_files_count = 30;
  bool shrink_empty_rows = true;
  bool hide_daily_reminders = true;
  // Widths by grid. Reading starts each grid from its design widths (see
  // UstawSzerokosciProjektu; a grid without them keeps what it held), and
  // only columns that exist are read.
  std::array<std::vector<int32_t>, LiczbaSiatek> column_widths;
  // default_values / reminders: the default pop-up look.
  std::string sound;
  uint8_t vertical_position = 1;
  uint8_t horizontal_position = 1;
  uint8_t animation_type = 1;
  int32_t window_width = 1;
  bool auto_background_color = true;
  int32_t background_color = 16777215;
  // How alarms with the default look are announced (TStylAlarmu; absent
  // from older files: the program's pop-up).
  uint8_t alarm_style = 0;
  // auto_clean_reminders
  int32_t every_days = 14;
  TDateTime last_datetime = 0;
  // year_calendar
  int32_t column_count = 4;
  bool vertical = true;
  int32_t zoom = 100;
  // colors
  int32_t frames = 13420484;
  // password_store (absent from older files): whether the passwords are
  // kept in the encrypted file, and after how many idle minutes they lock
  // again (0: never).
  bool password_store_encrypted = false;
  int32_t password_lock_minutes = 10;
  static constexpr int32_t kNajdluzszaBlokada = 1440;
};

namespace konfiguracja {

// Defaults first, then the file when it exists. False on a read failure
// (`blad` gets its text); what was read before the failure stays.
bool Wczytaj(const xmlkonw::TZrodlo& plik, TKonfiguracjaGlowna& k, QString* blad);
// `teraz` is the default of closedTime and last_datetime.
bool Wczytaj(const xmlkonw::TZrodlo& plik, TUstawieniaUzytkownika& u, TDateTime teraz,
             QString* blad);

// The documents as written (indented).
std::string Dokument(const TKonfiguracjaGlowna& k);
std::string Dokument(const TUstawieniaUzytkownika& u);

// Cuts a text to at most `bajty` bytes without splitting a character, after
// making it what a data file holds (xmlkonw::TekstXml).
std::string PrzytnijUtf8(std::string tekst, std::size_t bajty);

}  // namespace konfiguracja

// The program-wide settings.
TKonfiguracjaGlowna& KonfiguracjaGlowna();
TUstawieniaUzytkownika& Ustawienia();

// Names contacts by the main settings' user_full_name from now on (the
// program-wide template of model/rekordy.h).
void PrzygotujSzablon();

// Saves a data file through the atomic save with today's backup (the user's
// backup count, the clock's date); a failure shows the write-error box and
// leaves the file as it was. Returns whether the file was written.
bool ZapiszPlikDanych(const QString& plik, const std::string& tresc);
// Told of every data file ZapiszPlikDanych wrote (the window's sync follows
// the local changes so); empty: nobody.
void UstawPoZapisieDanych(std::function<void(const QString& plik)> poZapisie);

// Exported files (iCalendar, vCard): written safely, readable by their
// owner only, without a backup; imported files read whole, but only
// regular files of at most kNajwiekszyImport bytes (a device such as
// /dev/zero, a pipe or a folder is refused before anything is read). A
// failure shows the write- or read-error box with the file's name and
// returns false.
constexpr qint64 kNajwiekszyImport = qint64(256) << 20;
bool ZapiszPlikEksportu(const QString& plik, const std::string& tresc);
bool CzytajPlikImportu(const QString& plik, std::string& tresc);

// Reports a data file that could not be read completely. The records read
// before the damage are in memory and the next save rewrites the file from
// them, so the damaged file is first copied into the backup folder under a
// name that thinning never removes ("<file>.damaged-yyyymmdd-hhmmss"); the
// read-error box names the copy.
void ZglosBladOdczytu(const QString& plik, const QString& blad);

// A data file read apart from its report, so that the reading can run on
// another thread: the report (a message) comes after, on the thread of the
// windows.
struct TOdczytPliku {
  QString plik;
  QString blad;
  bool ok = true;
};
void ZglosOdczyt(const TOdczytPliku& odczyt);

// Read and written with the program's locations, clock and messages.
void WczytajKonfiguracje();
bool ZapiszKonfiguracje();
void WczytajUstawienia();
bool ZapiszUstawienia();  // sets closedTime to now first; nothing without a profile

// The design widths of a grid's columns (its column count with them): the
// window program gives them once at start, before any profile opens, so
// that every grid's widths are read whether or not its page exists yet.
void UstawSzerokosciProjektu(TSiatka siatka, std::vector<int32_t> szerokosci);
const std::vector<int32_t>& SzerokosciProjektu(TSiatka siatka);
