/*
 * Runs one command of the program from the command line and returns an exit code, without opening
 * a window. ToPolecenie tells from the first argument whether the arguments are a command; Uruchom
 * or Wykonaj then make a TPolecenie, which reads the global options, prepares folders, settings
 * and language, parses the rest by the option table and calls the command's method. Those methods
 * share global state with the program's core (the locations, the settings and the collections of
 * reminders and contacts), so a profile must be opened before its files are read. Commands that
 * change data take the profile's lock first, then read, change and save. Errors travel two ways:
 * wrong usage is thrown as TBladUzycia, while file errors reach the console presenter, whose count
 * is tested after each stage of reading.
 */
#include "app/polecenia.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>

#include "app/sesja.h"
#include "calendar/kalendarz.h"
#include "calendar/swieta.h"
#include "lang/frazy.h"
#include "lang/komunikat.h"
#include "model/ikony.h"
#include "model/kolekcje.h"
#include "platform/foldery.h"
#include "platform/jednakopia.h"
#include "platform/oprogramie.h"
#include "platform/zadaniewtle.h"
#include "platform/zasoby.h"
#include "platform/zegar.h"
#include "reminders/harmonogram.h"
#include "reminders/opisreguly.h"
#include "reminders/widokdnia.h"
#include "reminders/wystapienia.h"
#include "storage/ical.h"
#include "storage/imieniny.h"
#include "storage/konfiguracja.h"
#include "storage/ksiazka.h"
#include "storage/lokalizacje.h"
#include "storage/przypomnieniaxml.h"
#include "storage/skarbiec.h"
#include "storage/vcard.h"
#include "sync/modul.h"

namespace polecenia {

// A null `wartosc` leaves a "%s" in the phrase as it is, while an empty but non-null one replaces
// it with nothing. The built-in English text in `zapas` serves when the language has no phrase for
// the key, so a message can be printed even when no language file could be read.
QString Tekst(const char* klucz, const char* zapas, const QString& wartosc) {
  QString t = Fraza(klucz);
  if (t.isEmpty()) t = QString::fromUtf8(zapas);
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  if (!wartosc.isNull()) t.replace(QStringLiteral("%s"), wartosc);
  return t;
}

namespace {

// A word added here also needs an entry in OpcjePolecen, because Rozbierz looks it up with at(),
// whose exception Wykonaj does not catch. It needs a line in Wykonaj's dispatch as well: a word
// without one falls through to Profile.
const QStringList kPolecenia = {
    QStringLiteral("agenda"),     QStringLiteral("next"),       QStringLiteral("add"),
    QStringLiteral("holidays"),   QStringLiteral("namedays"),   QStringLiteral("profiles"),
    QStringLiteral("export-ics"), QStringLiteral("import-ics"), QStringLiteral("export-vcf"),
    QStringLiteral("import-vcf"), QStringLiteral("sync")};
// Used only by ToPolecenie to recognise a command line that begins with an option.
// TPolecenie::Wykonaj compares the same words by itself, so a new global option has to be added in
// both places.
const QStringList kOpcjeOgolne = {QStringLiteral("--config"), QStringLiteral("--profile"),
                                  QStringLiteral("--help"), QStringLiteral("-h"),
                                  QStringLiteral("--version")};

// Message boxes of the core (file errors) become lines on standard error.
class TPrezenterKonsoli : public komunikat::IPrezenter {
 public:
  // Installs itself as the core's presenter and remembers the one before it. The destructor puts
  // that one back, so presenters made inside one another must end in reverse order.
  explicit TPrezenterKonsoli(QTextStream& bledy) : bledy_(bledy) {
    poprzedni_ = komunikat::Prezenter();
    komunikat::UstawPrezenter(this);
  }
  ~TPrezenterKonsoli() override { komunikat::UstawPrezenter(poprzedni_); }

  // Nobody can answer a question here, so the box is answered at once: with its default button,
  // else its first button, else 0 when it has none. Only boxes of the kind Blad raise the error
  // count; others are just printed.
  int Pokaz(const komunikat::TOpisOkna& okno) override {
    QString tresc = okno.tresc;
    tresc.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    bledy_ << tresc << Qt::endl;
    if (okno.rodzaj == komunikat::Blad) ++bledow;
    for (const auto& b : okno.przyciski)
      if (b.domyslny) return b.id;
    return okno.przyciski.empty() ? 0 : okno.przyciski.front().id;
  }

  // Nothing here sets the count back, so after one error BezBledow stays false until the command
  // ends.
  int bledow = 0;

 private:
  QTextStream& bledy_;
  komunikat::IPrezenter* poprzedni_ = nullptr;
};

QString Uzycie() {
  return Tekst("cli_uzycie",
               "Usage: organizer [--config FILE] [--profile NAME] COMMAND [options]\n"
               "Commands: agenda, next, add, holidays, namedays, profiles, export-ics, "
               "import-ics, export-vcf, import-vcf.");
}

// The parsed arguments of one command: its options and its plain words.
struct TArgumenty {
  std::map<QString, QString> opcje;  // option → value ("" for a switch)
  QStringList slowa;
  bool pomoc = false;  // --help or -h after the command
  bool Ma(const QString& opcja) const { return opcje.count(opcja) != 0; }
  // Gives a null string both for an option that is absent and for a switch that is present; only
  // Ma tells the two apart.
  QString Wartosc(const QString& opcja) const {
    const auto it = opcje.find(opcja);
    return it == opcje.end() ? QString() : it->second;
  }
};

// Wrong usage: the message, and the usage text when the command's shape is
// wrong (a single bad value needs only its message).
class TBladUzycia {
 public:
  // An empty text with `zUzyciem` set prints the usage alone; commands use it when the number of
  // plain words is wrong.
  explicit TBladUzycia(QString tekst, bool zUzyciem = false)
      : tekst(std::move(tekst)), zUzyciem(zUzyciem) {}
  QString tekst;
  bool zUzyciem;
};

// Options of each command: name → whether it takes a value.
const std::map<QString, std::map<QString, bool>>& OpcjePolecen() {
  // Built once, at the first call, and kept for the whole process, so Rozbierz may hold a
  // reference into it while it parses.
  static const std::map<QString, std::map<QString, bool>> opcje = {
      {QStringLiteral("agenda"),
       {{QStringLiteral("--from"), true},
        {QStringLiteral("--days"), true},
        {QStringLiteral("--json"), false}}},
      {QStringLiteral("next"),
       {{QStringLiteral("--after"), true}, {QStringLiteral("--json"), false}}},
      {QStringLiteral("add"),
       {{QStringLiteral("--name"), true},
        {QStringLiteral("--at"), true},
        {QStringLiteral("--in"), true},
        {QStringLiteral("--note"), false},
        {QStringLiteral("--repeat"), true},
        {QStringLiteral("--until"), true},
        {QStringLiteral("--content"), true},
        {QStringLiteral("--priority"), true},
        {QStringLiteral("--before"), true},
        {QStringLiteral("--every"), true},
        {QStringLiteral("--on"), true},
        {QStringLiteral("--nth"), true},
        {QStringLiteral("--count"), true},
        {QStringLiteral("--except"), true}}},
      {QStringLiteral("holidays"), {{QStringLiteral("--json"), false}}},
      {QStringLiteral("namedays"),
       {{QStringLiteral("--name"), true}, {QStringLiteral("--json"), false}}},
      {QStringLiteral("profiles"), {{QStringLiteral("--json"), false}}},
      {QStringLiteral("export-ics"), {{QStringLiteral("--with-birthdays"), false}}},
      {QStringLiteral("import-ics"), {}},
      {QStringLiteral("export-vcf"), {}},
      {QStringLiteral("import-vcf"), {{QStringLiteral("--folder"), true}}},
      {QStringLiteral("sync"),
       {{QStringLiteral("--setup"), true},
        {QStringLiteral("--user"), true},
        {QStringLiteral("--calendar"), true},
        {QStringLiteral("--addressbook"), true},
        {QStringLiteral("--insecure-http"), false},
        {QStringLiteral("--password-file"), true},
        {QStringLiteral("--accept-certificate"), true},
        {QStringLiteral("--status"), false},
        {QStringLiteral("--json"), false}}},
  };
  return opcje;
}

// Sorts the words after the command into options and plain words. For "add --in 30 --note" it
// stores "--in" with "30" and "--note" with a null string, and leaves `slowa` empty. Whether plain
// words are allowed, and how many, is left to each command.
TArgumenty Rozbierz(const QString& polecenie, const QStringList& reszta) {
  const auto& znane = OpcjePolecen().at(polecenie);
  TArgumenty a;
  for (int i = 0; i < reszta.size(); ++i) {
    const QString& s = reszta[i];
    // Help is asked for after the command too ("organizer add --help").
    if (s == QStringLiteral("--help") || s == QStringLiteral("-h")) {
      a.pomoc = true;
      continue;
    }
    // A word with a single dash, such as "-x", counts as a plain word too. Commands that take no
    // plain words then refuse it as an invalid value.
    if (!s.startsWith(QStringLiteral("--"))) {
      a.slowa.append(s);
      continue;
    }
    const auto it = znane.find(s);
    // An option may be given once only; a second "--name" is refused like an unknown one. The
    // order of the tests matters: `it->second` may be read only after `it` is known not to be the
    // end.
    if (it == znane.end() || a.Ma(s) || (it->second && i + 1 >= reszta.size()))
      throw TBladUzycia(Tekst("cli_zla_opcja", "Unknown option or missing value: %s", s), true);
    // The value is taken as it stands even when it begins with a dash, which is what lets
    // "--before -30" name an alert after the moment. The increment steps over the value so that
    // the loop does not read it as a word of its own.
    a.opcje[s] = it->second ? reszta[++i] : QString();
  }
  return a;
}

QString ZlaWartosc(const QString& wartosc) {
  return Tekst("cli_zla_wartosc", "Invalid value: %s", wartosc);
}

// Both bounds are allowed values. Text that is not a whole number, or does not fit an int, clears
// `ok` and is refused in the same way as a number out of range.
int Liczba(const QString& tekst, int od, int doWartosci) {
  bool ok = false;
  const int n = tekst.toInt(&ok);
  if (!ok || n < od || n > doWartosci) throw TBladUzycia(ZlaWartosc(tekst));
  return n;
}

// Reads a date as YYYY-MM-DD and throws TBladUzycia for anything that is no day of the calendar.
// "2024-02-30" has the right shape and gives 2024, 2 and 30, but QDate finds it invalid, so it is
// refused without trying the slower parser.
QDate Data(const QString& tekst) {
  // The usual form read at once: Qt's parser of a format costs as much as
  // reading a small language file.
  const auto cyfry = [&](int od, int ile) {
    int w = 0;
    for (int i = od; i < od + ile; ++i) {
      // isDigit also accepts digits of other scripts. Those lie above '9' and would give a wrong
      // number in the subtraction below, so they make the quick reading give up with -1.
      if (!tekst[i].isDigit() || tekst[i].unicode() > '9') return -1;
      w = w * 10 + (tekst[i].unicode() - '0');
    }
    return w;
  };
  // The length is tested first, so the positions read here and in `cyfry` exist. Text of another
  // shape goes on to Qt's parser, which has the last word.
  if (tekst.size() == 10 && tekst[4] == QLatin1Char('-') && tekst[7] == QLatin1Char('-')) {
    const int r = cyfry(0, 4), m = cyfry(5, 2), d = cyfry(8, 2);
    if (r >= 0 && m >= 0 && d >= 0) {
      const QDate w(r, m, d);
      if (!w.isValid()) throw TBladUzycia(ZlaWartosc(tekst));
      return w;
    }
  }
  const QDate d = QDate::fromString(tekst, QStringLiteral("yyyy-MM-dd"));
  if (!d.isValid()) throw TBladUzycia(ZlaWartosc(tekst));
  return d;
}

// "YYYY-MM-DD HH:MM", with ":SS" when `zSekundami`.
TDateTime Moment(const QString& tekst, bool zSekundami) {
  // The "T" between date and time is accepted as well as a space, so a moment printed by the JSON
  // output can be given back to --after. The error below quotes the text as the user typed it.
  const QString t = QString(tekst).replace(QLatin1Char('T'), QLatin1Char(' '));
  QDateTime m = QDateTime::fromString(t, QStringLiteral("yyyy-MM-dd HH:mm"));
  if (!m.isValid() && zSekundami)
    m = QDateTime::fromString(t, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
  if (!m.isValid()) throw TBladUzycia(ZlaWartosc(tekst));
  return dt::ZCzesci(m.date().year(), m.date().month(), m.date().day(), m.time().hour(),
                     m.time().minute(), m.time().second());
}

QString DataTekst(const QDate& d) { return d.toString(QStringLiteral("yyyy-MM-dd")); }
// Pads both numbers to two digits: 9 and 5 give "09:05".
QString CzasTekst(int godzina, int minuta) {
  return QStringLiteral("%1:%2")
      .arg(godzina, 2, 10, QLatin1Char('0'))
      .arg(minuta, 2, 10, QLatin1Char('0'));
}
QString MomentTekst(TDateTime t) {
  return DataTekst(dt::Data(t)) + QLatin1Char(' ') + CzasTekst(dt::Godzina(t), dt::Minuta(t));
}

// --- the richer repetition's options -------------------------------------------

// Minutes of one alert: "15" (minutes), "2h", "1d", "1w"; "-30" after.
int32_t MinutyAlertu(const QString& tekst) {
  // The letter at the end picks the multiplier and is cut off before the number is read: "2h"
  // gives 2 * 60 = 120, "1w" gives 10080 and "-30" gives -30. Letter case and surrounding spaces
  // do not matter.
  QString t = tekst.trimmed().toLower();
  int64_t mnoznik = 1;
  if (t.endsWith(QLatin1Char('m'))) t.chop(1);
  else if (t.endsWith(QLatin1Char('h'))) {
    t.chop(1);
    mnoznik = 60;
  } else if (t.endsWith(QLatin1Char('d'))) {
    t.chop(1);
    mnoznik = 24 * 60;
  } else if (t.endsWith(QLatin1Char('w'))) {
    t.chop(1);
    mnoznik = 7 * 24 * 60;
  }
  bool ok = false;
  const qlonglong n = t.toLongLong(&ok);
  const int64_t minut = int64_t(n) * mnoznik;
  // A number that cannot be read comes back as 0, so `ok` has to be tested and not the value. The
  // bound is ten times kNajdluzszyAlert; alerts between the two go on with the rule to the checks
  // in Dodaj.
  if (!ok || std::llabs(minut) > 10 * int64_t(TRegulaPowtarzania::kNajdluzszyAlert))
    throw TBladUzycia(ZlaWartosc(tekst));
  return int32_t(minut);
}

// "2w" for every 2 weeks: the interval and the repetition of its unit
// (-1 when the number stands alone).
void CoIle(const QString& tekst, int32_t& interwal, int32_t& powtarzanie) {
  // "2w" loses its letter, sets `powtarzanie` to PowtCoTydzien and leaves 2 as the interval; "3"
  // alone gives 3 and -1. Both results are written through the references before the range is
  // tested, so they mean nothing when this throws.
  QString t = tekst.trimmed().toLower();
  powtarzanie = -1;
  static const std::pair<QChar, int32_t> kJednostki[] = {{QLatin1Char('d'), PowtCodziennie},
                                                         {QLatin1Char('w'), PowtCoTydzien},
                                                         {QLatin1Char('m'), PowtCoMiesiac},
                                                         {QLatin1Char('y'), PowtCoRok}};
  for (const auto& [znak, powt] : kJednostki)
    if (t.endsWith(znak)) {
      t.chop(1);
      powtarzanie = powt;
    }
  bool ok = false;
  interwal = t.toInt(&ok);
  if (!ok || interwal < 1 || interwal > 1000000) throw TBladUzycia(ZlaWartosc(tekst));
}

// "mon,wed" (or whole names), "weekdays", or ISO numbers "1,3".
uint8_t DniTygodnia(const QString& tekst) {
  // The row of a name is its ISO number less one: "wed" stands in row 2 and gives day 3.
  static const char* const kNazwy[7][2] = {
      {"mon", "monday"}, {"tue", "tuesday"},  {"wed", "wednesday"}, {"thu", "thursday"},
      {"fri", "friday"}, {"sat", "saturday"}, {"sun", "sunday"}};
  // Days gather as bits, so a day named twice, or named both by itself and within "weekdays",
  // changes nothing. "mon,3" gives the bits of days 1 and 3.
  uint8_t dni = 0;
  for (const QString& k : tekst.toLower().split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    const QString s = k.trimmed();
    if (s == QLatin1String("weekdays")) {
      dni |= TRegulaPowtarzania::kDniRobocze;
      continue;
    }
    // 0 means that no name matched; it also ends the search below as soon as a name is found. Only
    // then is the word read as a number from 1 to 7.
    int d = 0;
    for (int i = 0; i < 7 && d == 0; ++i)
      if (s == QLatin1String(kNazwy[i][0]) || s == QLatin1String(kNazwy[i][1])) d = i + 1;
    if (d == 0) {
      bool ok = false;
      d = s.toInt(&ok);
      if (!ok || d < 1 || d > 7) throw TBladUzycia(ZlaWartosc(tekst));
    }
    dni |= TRegulaPowtarzania::Bit(d);
  }
  // A list with no parts, such as "" or ",", would otherwise pass as a rule with no weekday at
  // all.
  if (dni == 0) throw TBladUzycia(ZlaWartosc(tekst));
  return dni;
}

// The alerts in effect of an alarm and when they come for one occurrence.
QJsonArray AlertyJson(const TPrzypomnienie& p) {
  // Notes have no alerts in effect, so for them the array stays empty even when their rule holds
  // some. Type 1 is what Dodaj gives a reminder added without --note.
  QJsonArray a;
  if (p.type == 1)
    for (int32_t m : p.regula.Alerty()) a.append(m);
  return a;
}

// Declared ahead because PiszBrak calls it.
void PiszJson(QTextStream& wyjscie, const QJsonValue& wartosc);

// Nothing found: "none", or null in JSON.
void PiszBrak(QTextStream& wyjscie, bool json) {
  if (json) PiszJson(wyjscie, QJsonValue());
  else wyjscie << "none" << Qt::endl;
}

// Null is written by hand because a QJsonDocument holds only an array or an object. Any value that
// is not an array is treated as an object, so a bare number or text would come out as an empty
// object.
void PiszJson(QTextStream& wyjscie, const QJsonValue& wartosc) {
  if (wartosc.isNull()) {
    wyjscie << "null" << Qt::endl;
    return;
  }
  const QJsonDocument dok =
      wartosc.isArray() ? QJsonDocument(wartosc.toArray()) : QJsonDocument(wartosc.toObject());
  wyjscie << QString::fromUtf8(dok.toJson(QJsonDocument::Indented));
}

// Everything a command runs on: folders, settings, language and, when the
// command needs one, the profile with its files.
class TPolecenie {
 public:
  // The streams and `srodowisko` are kept by reference and must outlive the command. The presenter
  // is a member, so core messages go to `bledy` from construction until the members are destroyed.
  TPolecenie(QTextStream& wyjscie, QTextStream& bledy, const TSrodowisko& srodowisko)
      : wyjscie_(wyjscie), bledy_(bledy), srodowisko_(srodowisko), prezenter_(bledy) {}
  ~TPolecenie() {
    // The locations and the collections are global and outlive this object, so they are emptied
    // for whatever runs next in the process. This body runs before the members are destroyed: the
    // lock is still held and the console presenter is still installed while it works.
    Lokalizacje().UstawProfil(QString());
    // A language the command did not need is not read for the names of
    // the emptied folder trees.
    ZapomnijJezykPrzyPotrzebie();
    PrzygotujKolekcje();
  }

  int Wykonaj(const QStringList& argumenty);

 private:
  // Locations, the main settings and the language. False on a read failure.
  bool Przygotuj(const QString& plikLokalizacji);
  // Opens the profile named by --profile or the last one. Returns an exit
  // code other than Sukces on failure (the message is written).
  int OtworzProfil(bool wymagany);
  bool BezBledow() const { return prezenter_.bledow == 0; }
  // The open profile's reminders (and collections emptied for the rest).
  void WczytajDaneProfilu();
  // For the agenda of `dni` days from `od`: only the reminders and contacts
  // that may show in it, read in one pass, with their indexes and positions
  // in the files (which the output gives). False when the files need the
  // ordinary reading (which then reports what is wrong with them).
  bool WczytajDoAgendy(const QDate& od, int dni, std::vector<int>& indeksy,
                       std::vector<int>& pozycje);

  int Agenda(const TArgumenty& a);
  int Nastepne(const TArgumenty& a);
  int Dodaj(const TArgumenty& a);
  int Swieta(const TArgumenty& a);
  int Imieniny(const TArgumenty& a);
  int Profile(const TArgumenty& a);
  int EksportIcs(const TArgumenty& a);
  int ImportIcs(const TArgumenty& a);
  int EksportVcf(const TArgumenty& a);
  int ImportVcf(const TArgumenty& a);
  // The sync command runs in the sync module, loaded only for it.
  int Synchronizuj(const TArgumenty& a);
  // Takes the profile for a change: refused (with its message) while the
  // window program has it open, since the window would overwrite the change.
  int ZajmijDoZmiany();
  // The one file a command is given.
  static QString JedenPlik(const TArgumenty& a);

  QTextStream& wyjscie_;
  QTextStream& bledy_;
  const TSrodowisko& srodowisko_;
  TPrezenterKonsoli prezenter_;
  // Null when --profile was not given. An empty name given on purpose is not null, and
  // OtworzProfil reports it instead of falling back on the last profile.
  QString profil_;  // from --profile
  // Empty until ZajmijDoZmiany. Kept in the object, and not in that method, so that the profile
  // stays taken through the reading, the change and the saving.
  std::unique_ptr<platform::TBlokadaJednejKopii> blokada_;
};

bool TPolecenie::Przygotuj(const QString& plikLokalizacji) {
  // Messages are Polish until the settings name another language. The file
  // is read only when a command prints a translated word.
  UstawFolderJezykow(platform::ZUkosnikiem(srodowisko_.folderDanych) + QStringLiteral("Lng/"));
  WczytajJezykPrzyPotrzebie(JezykDomyslny(), QString());

  // A locations file named by --config must exist. Without this test its absence would not be
  // reported here, before the locations are worked out from it.
  if (!plikLokalizacji.isEmpty() && !QFileInfo(plikLokalizacji).isFile()) {
    BladOdczytuPliku(QDir::toNativeSeparators(plikLokalizacji));
    return false;
  }
  platform::TFolderyXdg xdg;
  // A caller that supplies its own base folders in `bazy` has them used in place of the XDG ones.
  Lokalizacje().WczytajLokalizacje(srodowisko_.bazy ? *srodowisko_.bazy : xdg,
                                   srodowisko_.folderProgramu, plikLokalizacji);
  // The settings file is found through the locations, so after an error there it is not looked
  // for.
  if (!BezBledow()) return false;
  WczytajKonfiguracje();
  const QString jezyk = QString::fromStdString(KonfiguracjaGlowna().selected_language);
  // The language named in the settings replaces the default one, which is passed along as the
  // second choice. Nothing needs to change when the two are the same or the settings name none.
  if (!jezyk.isEmpty() && jezyk != JezykDomyslny())
    WczytajJezykPrzyPotrzebie(jezyk, JezykDomyslny());
  return BezBledow();
}

int TPolecenie::OtworzProfil(bool wymagany) {
  const bool podany = !profil_.isNull();
  const QString nazwa =
      podany ? profil_ : QString::fromStdString(KonfiguracjaGlowna().last_username);
  const QStringList profile = ListaProfili(Lokalizacje().FolderUzytkownikow());
  // The name becomes part of a path, so it must pass BezpiecznaNazwaProfilu and also be one of the
  // profiles found on the disk.
  if (nazwa.isEmpty() || !BezpiecznaNazwaProfilu(nazwa) || !profile.contains(nazwa)) {
    // Only a command that can work without a profile, such as namedays, passes false. A wrong name
    // given with --profile is still an error for it; a missing or stale last profile is not, and
    // then no profile is open on return.
    if (!wymagany && !podany) return Sukces;  // the built-in data will do
    if (nazwa.isEmpty())
      bledy_ << Tekst("cli_brak_profilu", "No profile is chosen; name one with --profile.")
             << Qt::endl;
    else
      bledy_ << Tekst("cli_nieznany_profil", "There is no profile named \"%s\".", nazwa)
             << Qt::endl;
    return ZleUzycie;
  }
  // Must come before WczytajUstawienia and before any reading of collections, since the folder of
  // the profile's files follows from the profile set here.
  Lokalizacje().UstawProfil(nazwa);
  WczytajUstawienia();
  return BezBledow() ? Sukces : BladDanych;
}

// Needs an open profile. It returns nothing: whether the files could be read shows only in
// BezBledow, which must be tested before the data is used and above all before it is saved.
void TPolecenie::WczytajDaneProfilu() {
  PrzygotujKolekcje();
  // Every picture's name, so that reading keeps each reminder's own icon.
  ListaIkon().ZbudujNazwy(platform::ZUkosnikiem(srodowisko_.folderDanych) +
                          QStringLiteral("Icons"));
  WczytajPrzypomnienia();
}

bool TPolecenie::WczytajDoAgendy(const QDate& od, int dni, std::vector<int>& indeksy,
                                 std::vector<int>& pozycje) {
  PrzygotujKolekcje();
  ListaIkon().ZbudujNazwy(platform::ZUkosnikiem(srodowisko_.folderDanych) +
                          QStringLiteral("Icons"));
  const QString folder = Lokalizacje().FolderUzytkownika();
  // A reminder with an occurrence in the days shown, and a contact whose
  // birthday or name day (29 February also on the 28th) falls on one of
  // them: more than the day views take, never less.
  const QDate po = od.addDays(dni);
  if (!po.isValid() || po.year() > 9999) return false;  // the days run past the calendar
  // The period runs from midnight of the first day to midnight after the last: 3 days from
  // 2024-05-01 end at 2024-05-04 00:00.
  const TDateTime poczatek = dt::ZDaty(od);
  const TDateTime koniec = dt::ZDaty(po);
  // The moment found is not needed, only whether there is one. Deleted entries are left out of the
  // table altogether, which is one reason why positions in it differ from those in the file.
  const auto przypomnienie = [&](const TPrzypomnienie& p) {
    TDateTime t = 0;
    return !p.deleted && CzyPrzypomnienieMiedzy(p, poczatek, koniec, t);
  };
  // Indexed directly by month 1 to 12 and day 1 to 31, so row 0 and column 0 stay unused. After
  // 366 days in a row each date of the year has been marked, 29 February through the 28th, so a
  // longer period needs no more steps.
  std::array<std::array<bool, 32>, 13> dniRoku{};
  for (int n = 0; n < std::min(dni, 366); ++n) {
    const QDate d = od.addDays(n);
    dniRoku[std::size_t(d.month())][std::size_t(d.day())] = true;
    if (d.month() == 2 && d.day() == 28) dniRoku[2][29] = true;
  }
  // Compares month and day only: a birthday on 1980-05-03 matches any period with a 3 May in it.
  const auto wDniach = [&](TDateTime data) {
    const QDate d = dt::Data(data);
    return d.isValid() && dniRoku[std::size_t(d.month())][std::size_t(d.day())];
  };
  const auto kontakt = [&](const TAdresObj& k) {
    return !k.deleted && ((k.birthday_enabled && wDniach(k.birthday)) ||
                          (k.nameday_enabled && wDniach(k.nameday)));
  };
  // The address book is read on the other core meanwhile (or here after
  // the reminders, when no core is free): the two readers share nothing.
  platform::TZadanieWTle<bool> ksiazka([&, korzen = Fraza("contact_root").toStdString()] {
    return ksiazka::WczytajWybrane(folder + QStringLiteral("addressbook.xml"), Kontakty(), korzen,
                                   kontakt, pozycje);
  });
  const bool przypomnienia =
      przypomnieniaxml::WczytajWybrane(folder + QStringLiteral("reminders.xml"), ListaIkon(),
                                       przypomnienie, Przypomnienia(), indeksy);
  // Wynik stands first on purpose. With the operands the other way round, a failure in the
  // reminders would skip the call, and the result of the address book would not be collected here.
  return ksiazka.Wynik() && przypomnienia;
}

// The first word that is not a global option is the command, and what follows belongs to it.
// Argument 0 is the program's own name. In "--profile Dom agenda --days 7", `polecenie` becomes
// "agenda" and the last two words go to Rozbierz.
int TPolecenie::Wykonaj(const QStringList& argumenty) {
  // Options before the command.
  QString plikLokalizacji;
  int i = 1;
  QString polecenie;
  bool pomoc = false;
  for (; i < argumenty.size(); ++i) {
    const QString& s = argumenty[i];
    // Answered at once, before any folder or settings file is looked at.
    if (s == QStringLiteral("--version")) {
      wyjscie_ << oprogramie::kTytulProgramu << ' ' << ORGANIZER_VERSION << Qt::endl;
      return Sukces;
    }
    if (s == QStringLiteral("--help") || s == QStringLiteral("-h")) {
      // Only noted here, since a --config that follows may still change the language in which the
      // usage is printed.
      pomoc = true;
    } else if ((s == QStringLiteral("--config") || s == QStringLiteral("--profile")) &&
               i + 1 < argumenty.size()) {
      (s == QStringLiteral("--config") ? plikLokalizacji : profil_) = argumenty[++i];
    } else {
      // An option that is unknown, or a --config or --profile with no value after it, lands here
      // too. It is told from a mistyped command further down by its leading dash.
      polecenie = s;
      ++i;
      break;
    }
  }

  const bool gotowe = Przygotuj(plikLokalizacji);
  // Tested before `gotowe`, so help is printed and counts as success even when the settings could
  // not be read.
  if (pomoc) {
    wyjscie_ << Uzycie() << Qt::endl;
    return Sukces;
  }
  if (!gotowe) return BladDanych;
  if (polecenie.isEmpty() || !kPolecenia.contains(polecenie)) {
    if (!polecenie.isEmpty())
      bledy_ << (polecenie.startsWith(QLatin1Char('-'))
                     ? Tekst("cli_zla_opcja", "Unknown option or missing value: %s", polecenie)
                     : Tekst("cli_nieznane_polecenie", "Unknown command: %s", polecenie))
             << Qt::endl;
    bledy_ << Uzycie() << Qt::endl;
    return ZleUzycie;
  }

  try {
    // `i` already points past the command. When nothing follows it, mid gives an empty list.
    const TArgumenty a = Rozbierz(polecenie, argumenty.mid(i));
    if (a.pomoc) {
      wyjscie_ << Uzycie() << Qt::endl;
      return Sukces;
    }
    if (polecenie == QStringLiteral("agenda")) return Agenda(a);
    if (polecenie == QStringLiteral("next")) return Nastepne(a);
    if (polecenie == QStringLiteral("add")) return Dodaj(a);
    if (polecenie == QStringLiteral("holidays")) return Swieta(a);
    if (polecenie == QStringLiteral("namedays")) return Imieniny(a);
    if (polecenie == QStringLiteral("export-ics")) return EksportIcs(a);
    if (polecenie == QStringLiteral("import-ics")) return ImportIcs(a);
    if (polecenie == QStringLiteral("export-vcf")) return EksportVcf(a);
    if (polecenie == QStringLiteral("import-vcf")) return ImportVcf(a);
    if (polecenie == QStringLiteral("sync")) return Synchronizuj(a);
    // Reached only for "profiles": the test against kPolecenia above has refused unknown words,
    // and the other commands have returned.
    return Profile(a);
  } catch (const TBladUzycia& b) {
    if (!b.tekst.isEmpty()) bledy_ << b.tekst << Qt::endl;
    if (b.zUzyciem) bledy_ << Uzycie() << Qt::endl;
    return ZleUzycie;
  }
}

// ---------------------------------------------------------------------------
// agenda

const char* NazwaRodzaju(TTypWiersza typ) {
  switch (typ) {
    case TTypWiersza::Urodziny: return "birthday";
    case TTypWiersza::Imieniny: return "nameday";
    case TTypWiersza::Okazja: return "occasion";
    case TTypWiersza::Alarm: return "alarm";
    default: return "note";
  }
}

int TPolecenie::Agenda(const TArgumenty& a) {
  if (!a.slowa.isEmpty()) throw TBladUzycia(ZlaWartosc(a.slowa.front()));
  // The arguments are all checked before the profile is opened, so a wrong value is reported as
  // wrong usage whatever state the files are in.
  const QDate od =
      a.Ma(QStringLiteral("--from")) ? Data(a.Wartosc(QStringLiteral("--from"))) : Zegar().Dzis();
  const int dni =
      a.Ma(QStringLiteral("--days")) ? Liczba(a.Wartosc(QStringLiteral("--days")), 1, 3660) : 1;
  if (const int kod = OtworzProfil(true); kod != Sukces) return kod;
  std::vector<int> indeksy, pozycje;
  const bool wybrane = WczytajDoAgendy(od, dni, indeksy, pozycje);
  // The quick reading may have left the collections partly filled. WczytajDaneProfilu prepares
  // them afresh before the files are read whole, and this second reading is the one that reports
  // errors.
  if (!wybrane) {
    WczytajDaneProfilu();
    WczytajKsiazke();
  }
  if (!BezBledow()) return BladDanych;
  // A row's index in the whole table or address book.
  const auto indeks = [&](const TWierszDnia& w) {
    if (!wybrane) return w.indeks;
    if (w.rodzaj == WierszPrzypomnienia) return indeksy[std::size_t(w.indeks)];
    if (w.rodzaj == WierszKontaktu) return pozycje[std::size_t(w.indeks)];
    return w.indeks;
  };

  const bool json = a.Ma(QStringLiteral("--json"));
  QJsonArray wiersze;
  TKalendarz kalendarz;
  for (int n = 0; n < dni; ++n) {
    const QDate dzien = od.addDays(n);
    // A long period may run past year 9999; the days up to there are still printed.
    if (!dzien.isValid() || dzien.year() > 9999) break;
    kalendarz.UstawDate(dzien.year(), dzien.month(), dzien.day());
    TWidokDnia widok;
    if (!ZbudujWidokDnia(kalendarz, false, widok)) continue;
    for (const TWierszDnia& w : widok.wiersze) {
      if (w.rodzaj == WierszGodziny) continue;
      // Uses the row's own index and not `indeks(w)`, because the table in memory is the shortened
      // one. Null for rows that are not reminders, and both kinds of output below rely on that.
      const TPrzypomnienie* p =
          w.rodzaj == WierszPrzypomnienia ? &Przypomnienia()[w.indeks] : nullptr;
      if (!json) {
        // One write at the end, not one per line. A reminder with the
        // richer repetition or alerts says them after its title.
        wyjscie_ << DataTekst(dzien) << ' '
                 << (w.calodzienny ? QStringLiteral(" *   ") : CzasTekst(w.godzina, w.minuta))
                 << "  " << w.nazwa;
        if (p && !p->regula.Pusta()) {
          // The two parts are joined by "; " only when both are there; with neither, no brackets
          // are printed.
          QString opis = w.powtarzanie;
          if (!w.alerty.isEmpty())
            opis += (opis.isEmpty() ? QString() : QStringLiteral("; ")) + w.alerty;
          if (!opis.isEmpty()) wyjscie_ << "  [" << opis << ']';
        }
        wyjscie_ << '\n';
        continue;
      }
      QJsonObject o;
      o[QStringLiteral("date")] = DataTekst(dzien);
      o[QStringLiteral("time")] =
          w.calodzienny ? QJsonValue() : QJsonValue(CzasTekst(w.godzina, w.minuta));
      o[QStringLiteral("kind")] = QString::fromLatin1(NazwaRodzaju(w.typ));
      o[QStringLiteral("title")] = w.nazwa;
      o[QStringLiteral("index")] = indeks(w);
      const bool przypomnienie = w.rodzaj == WierszPrzypomnienia;
      // Contacts and occasions have neither a priority nor a repetition. They still get both keys,
      // with null, so that the objects of the array keep one shape.
      o[QStringLiteral("priority")] = przypomnienie ? QJsonValue(w.priorytet) : QJsonValue();
      o[QStringLiteral("repeating")] = przypomnienie ? QJsonValue(w.repeating) : QJsonValue();
      if (p) {
        // The repetition in words, the alerts (minutes before) and their moments.
        const QString opis = OpisPowtarzania(*p);
        o[QStringLiteral("repeat")] = opis.isEmpty() ? QJsonValue() : QJsonValue(opis);
        const QJsonArray alerty = AlertyJson(*p);
        // Each moment is the occurrence less the alert's minutes: for one at 10:00, an alert of 15
        // gives 09:45 and one of -30 gives 10:30. The order matches that of "alerts".
        QJsonArray kiedy;
        for (const QJsonValue& m : alerty)
          kiedy.append(dt::DoQDateTime(dt::DodajMinuty(w.wystapienie.moment, -m.toInt()))
                           .toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
        o[QStringLiteral("alerts")] = alerty;
        o[QStringLiteral("alert_times")] = kiedy;
      }
      wiersze.append(o);
    }
  }
  if (json) PiszJson(wyjscie_, wiersze);
  wyjscie_.flush();
  return Sukces;
}

// ---------------------------------------------------------------------------
// next

int TPolecenie::Nastepne(const TArgumenty& a) {
  if (!a.slowa.isEmpty()) throw TBladUzycia(ZlaWartosc(a.slowa.front()));
  const TDateTime od = a.Ma(QStringLiteral("--after"))
                           ? Moment(a.Wartosc(QStringLiteral("--after")), true)
                           : Zegar().Teraz();
  if (const int kod = OtworzProfil(true); kod != Sukces) return kod;
  WczytajDaneProfilu();
  if (!BezBledow()) return BladDanych;

  TDateTime moment = 0;
  // Gives the reminder's index, or a negative number when no alarm is to come, and puts the moment
  // of the alert in `moment`. That moment may lie before the occurrence it announces.
  const int i = NastepnyAlarm(Przypomnienia(), od, moment);
  const bool json = a.Ma(QStringLiteral("--json"));
  // Having no alarm ahead is an answer and not an error, so the exit code is Sukces.
  if (i < 0) {
    PiszBrak(wyjscie_, json);
    return Sukces;
  }
  const TPrzypomnienie& p = Przypomnienia()[i];
  // The alert found and the occurrence it announces.
  TAlert alert = AlertW(moment);
  // NastepnyAlarm tells when but not for which occurrence. The same reminder is therefore asked
  // again over a single second: an alert at 09:45:00 is looked for up to 09:45:01.
  PierwszyAlert(p, moment, dt::DodajSekundy(moment, 1), alert);
  // The title is made for the occurrence's moment and not the alert's. An alert on 31 December for
  // 1 January thus passes the new year to the anniversary.
  const QString tytul = QString::fromStdString(
      NazwaWystapieniaZRocznica(p, alert.wystapienie, alert.wystapienie.moment));
  if (json) {
    QJsonObject o;
    o[QStringLiteral("index")] = i;
    o[QStringLiteral("moment")] =
        dt::DoQDateTime(moment).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    o[QStringLiteral("title")] = tytul;
    o[QStringLiteral("occurrence")] =
        dt::DoQDateTime(alert.wystapienie.moment).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    o[QStringLiteral("minutes_before")] = alert.minut;
    PiszJson(wyjscie_, o);
  } else {
    wyjscie_ << MomentTekst(moment) << "  " << tytul;
    // An advance alert: for which moment.
    if (alert.minut != 0)
      wyjscie_ << "  [" << OpisAlertu(alert.minut) << ": " << MomentTekst(alert.wystapienie.moment)
               << ']';
    wyjscie_ << Qt::endl;
  }
  return Sukces;
}

// ---------------------------------------------------------------------------
// add

int TPolecenie::Dodaj(const TArgumenty& a) {
  if (!a.slowa.isEmpty()) throw TBladUzycia(ZlaWartosc(a.slowa.front()));
  // The two are equal when both are given or neither is, so this demands exactly one of them.
  if (!a.Ma(QStringLiteral("--name")) ||
      a.Ma(QStringLiteral("--at")) == a.Ma(QStringLiteral("--in")))
    throw TBladUzycia(Tekst("cli_dodaj_wymaga", "add needs --name and one of --at or --in."), true);
  const TDateTime teraz = Zegar().Teraz();
  // Reminders start on whole minutes: with --in 5 at 10:07:42 the start is 10:12:00.
  const TDateTime terazMinuta = dt::ZamienMilisekundy(dt::ZamienSekundy(teraz, 0), 0);

  TDateTime start = 0;
  if (a.Ma(QStringLiteral("--at"))) start = Moment(a.Wartosc(QStringLiteral("--at")), false);
  else start = dt::DodajMinuty(terazMinuta, Liczba(a.Wartosc(QStringLiteral("--in")), 0, 52560000));
  int32_t powtarzanie = PowtJednorazowo;
  if (a.Ma(QStringLiteral("--repeat"))) {
    // The position in this list is stored as the repetition, so the order must follow the Powt
    // constants, beginning with PowtJednorazowo. Letter case counts here, unlike in --every and
    // --on; an unknown word gives -1 and is refused.
    static const QStringList kNazwy = {QStringLiteral("once"), QStringLiteral("daily"),
                                       QStringLiteral("weekly"), QStringLiteral("monthly"),
                                       QStringLiteral("yearly")};
    powtarzanie = static_cast<int32_t>(kNazwy.indexOf(a.Wartosc(QStringLiteral("--repeat"))));
    if (powtarzanie < 0) throw TBladUzycia(ZlaWartosc(a.Wartosc(QStringLiteral("--repeat"))));
  }
  const bool doKiedy = a.Ma(QStringLiteral("--until"));
  // The editor's end fields start at today and the present time.
  const TDateTime koniec =
      doKiedy ? Moment(a.Wartosc(QStringLiteral("--until")), false) : terazMinuta;
  const int priorytet = a.Ma(QStringLiteral("--priority"))
                            ? Liczba(a.Wartosc(QStringLiteral("--priority")), 0, 4)
                            : 2;
  const QString nazwa = a.Wartosc(QStringLiteral("--name")).trimmed();

  // The richer repetition and the alerts.
  TRegulaPowtarzania regula;
  if (a.Ma(QStringLiteral("--every"))) {
    // Stays -1 for a number without a unit. "--every 3 --repeat daily" then keeps the daily
    // repetition with an interval of 3, while "--every 2w --repeat daily" is refused.
    int32_t jednostka = -1;
    CoIle(a.Wartosc(QStringLiteral("--every")), regula.repeat_interval, jednostka);
    if (jednostka >= 0) {
      // "--every 2w" is weekly; with --repeat the units must agree.
      if (a.Ma(QStringLiteral("--repeat")) && powtarzanie != jednostka)
        throw TBladUzycia(ZlaWartosc(a.Wartosc(QStringLiteral("--every"))));
      powtarzanie = jednostka;
    }
  }
  // Weekdays by themselves mean a weekly repetition; one chosen by --repeat or --every is left
  // alone.
  if (a.Ma(QStringLiteral("--on"))) {
    regula.weekdays = DniTygodnia(a.Wartosc(QStringLiteral("--on")));
    if (!a.Ma(QStringLiteral("--repeat")) && !a.Ma(QStringLiteral("--every")))
      powtarzanie = PowtCoTydzien;
  }
  // Comes after --on so that its monthly default wins: "--on fri --nth last" sets weekly first and
  // monthly here, with the ordinal kOstatni.
  if (a.Ma(QStringLiteral("--nth"))) {
    const QString n = a.Wartosc(QStringLiteral("--nth")).trimmed().toLower();
    regula.weekday_ordinal =
        n == QLatin1String("last") ? TRegulaPowtarzania::kOstatni : int8_t(Liczba(n, 1, 4));
    if (!a.Ma(QStringLiteral("--repeat")) && !a.Ma(QStringLiteral("--every")))
      powtarzanie = PowtCoMiesiac;
  }
  if (a.Ma(QStringLiteral("--count")))
    regula.repeat_count =
        Liczba(a.Wartosc(QStringLiteral("--count")), 1, TRegulaPowtarzania::kNajwiecejRazy);
  // Adds to the list one by one: "15,1d" gives 15 and 1440.
  if (a.Ma(QStringLiteral("--before")))
    for (const QString& m :
         a.Wartosc(QStringLiteral("--before")).split(QLatin1Char(','), Qt::SkipEmptyParts))
      regula.alerts.push_back(MinutyAlertu(m));
  // Whole days are left out, whatever the time of the reminder: each date is taken at midnight and
  // kept as a day number.
  if (a.Ma(QStringLiteral("--except")))
    for (const QString& d :
         a.Wartosc(QStringLiteral("--except")).split(QLatin1Char(','), Qt::SkipEmptyParts))
      regula.excluded_dates.push_back(NumerDniaMomentu(dt::ZDaty(Data(d.trimmed()))));
  // Runs once the whole rule is gathered, so both the check below and the saved reminder see it in
  // its tidied form.
  regula.Uporzadkuj();

  // The editor's checks, the end's message winning when both fail.
  QString komunikat;
  if (nazwa.isEmpty())
    komunikat = Tekst("Musisz_poda_nazw_przypomnienia", "The reminder needs a name.");
  if (doKiedy && start > koniec)
    komunikat = Tekst("Czas_kocowy_nie_moe_by_pniejszy_ni",
                      "The end time cannot be earlier than the start time.");
  // Skipped when a message is already set, since only one is printed.
  if (komunikat.isEmpty()) {
    // The repetition's own checks, as the editor makes them.
    TPrzypomnienie proba;
    proba.repeating = powtarzanie;
    proba.fromdate = start;
    proba.regula = regula;
    // The result is the key of a phrase, or null when the rule is fine. The key also serves as the
    // fallback, so something is printed even without a translation.
    if (const char* klucz = SprawdzRegule(proba)) komunikat = Tekst(klucz, klucz);
  }
  if (!komunikat.isEmpty()) {
    bledy_ << komunikat << Qt::endl;
    return ZleUzycie;
  }

  // The input has been checked in full by now, so a refused command neither takes the lock nor
  // reads the reminders. The reading comes after the lock, so that the table saved below is built
  // on files the window is not using.
  if (const int kod = ZajmijDoZmiany(); kod != Sukces) return kod;
  WczytajDaneProfilu();
  // Never write a table that was not read completely.
  if (!BezBledow()) return BladDanych;

  auto& tabela = Przypomnienia();
  const int i = tabela.NowyWpis();
  // The reference points into the table, so no entry may be added to it before the fields are
  // filled.
  TPrzypomnienie& p = tabela[i];
  const TUstawieniaUzytkownika& u = Ustawienia();
  p.name = nazwa.toStdString();
  p.content = a.Wartosc(QStringLiteral("--content")).trimmed().toStdString();
  p.priority = static_cast<uint8_t>(priorytet);
  p.type = a.Ma(QStringLiteral("--note")) ? 0 : 1;
  p.icon = ListaIkon().NazwaIkony(TListaIkon::kPrzypomnienie, true);
  p.fromdate = start;
  p.todate = koniec;
  p.todate_enabled = doKiedy;
  p.repeating = powtarzanie;
  p.regula = regula;
  // An end equal to the start leaves room for one occurrence only, so the reminder is saved as a
  // single one. The flag is tested too because without --until the end is the present minute,
  // which "--in 0" would equal.
  if (p.todate_enabled && start == koniec) {
    p.todate_enabled = false;
    p.repeating = PowtJednorazowo;
    // A single reminder keeps its alerts and nothing of the series.
    p.regula = TRegulaPowtarzania{};
    p.regula.alerts = regula.alerts;
  }
  p.anniversary_enabled = false;
  p.anniversary = dt::Rok(teraz);
  // The user's default look.
  p.defaultStyle = true;
  p.soundfile = u.sound;
  p.vertical_position = u.vertical_position;
  p.horizontal_position = u.horizontal_position;
  p.animation_type = u.animation_type;
  p.window_width = u.window_width;
  p.auto_background_color = u.auto_background_color;
  p.background_color = u.background_color;
  p.alarm_style = u.alarm_style;
  // The index is printed only after the file was written, so a script that gets a number knows
  // that the reminder was saved.
  if (!ZapiszPrzypomnienia()) return BladDanych;
  wyjscie_ << i << Qt::endl;
  return Sukces;
}

// The profile is opened first because the lock file's path depends on its folder. Callers must
// read the collections after this and not before, and must stop on any code other than Sukces.
int TPolecenie::ZajmijDoZmiany() {
  if (const int kod = OtworzProfil(true); kod != Sukces) return kod;
  // The window keeps the collections in memory and writes them back whole:
  // a change made under it would be lost.
  blokada_ = std::make_unique<platform::TBlokadaJednejKopii>(
      PlikBlokadyProfilu(Lokalizacje().FolderUzytkownika()));
  if (!blokada_->Zajmij()) {
    bledy_ << Tekst("cli_okno_dziala",
                    "The organizer window has profile \"%s\" open and would overwrite the "
                    "change; make the change there, or close the organizer first.",
                    Lokalizacje().Profil())
           << Qt::endl;
    return OknoDziala;
  }
  return Sukces;
}

// ---------------------------------------------------------------------------
// export-ics, import-ics, export-vcf, import-vcf

QString TPolecenie::JedenPlik(const TArgumenty& a) {
  // Throws without a text, so only the usage is printed. Callers ask for the file before they open
  // the profile.
  if (a.slowa.size() != 1) throw TBladUzycia(QString(), true);
  return a.slowa.front();
}

int TPolecenie::EksportIcs(const TArgumenty& a) {
  const QString plik = JedenPlik(a);
  if (const int kod = OtworzProfil(true); kod != Sukces) return kod;
  WczytajDaneProfilu();
  ical::TOpcjeEksportu opcje;
  opcje.zUrodzinami = a.Ma(QStringLiteral("--with-birthdays"));
  // Contacts are needed only for birthdays. Otherwise the export below still gets the address
  // book, but the one left empty by WczytajDaneProfilu.
  if (opcje.zUrodzinami) WczytajKsiazke();
  if (!BezBledow()) return BladDanych;
  return ZapiszPlikEksportu(plik, ical::Eksportuj(Przypomnienia(), &Kontakty(), opcje))
             ? Sukces
             : BladDanych;
}

// Adds the file's entries to the reminders already there and writes them back together. For that
// reason the profile's own file must have been read without error before the import begins.
int TPolecenie::ImportIcs(const TArgumenty& a) {
  const QString plik = JedenPlik(a);
  if (const int kod = ZajmijDoZmiany(); kod != Sukces) return kod;
  WczytajDaneProfilu();
  if (!BezBledow()) return BladDanych;
  std::string tresc;
  if (!CzytajPlikImportu(plik, tresc)) return BladDanych;
  ical::TPodsumowanie podsumowanie;
  QString blad;
  // On failure the path and the reason are shown through the presenter and the method returns
  // before saving, so the profile's file keeps its contents whatever was done in memory.
  if (!ical::Importuj(tresc, Przypomnienia(), podsumowanie, &blad)) {
    BladOdczytuPliku(QDir::toNativeSeparators(plik) + QStringLiteral("\r\n") + blad);
    return BladDanych;
  }
  // With nothing imported the file is not rewritten, and the summary is still printed.
  if (podsumowanie.zaimportowane > 0 && !ZapiszPrzypomnienia()) return BladDanych;
  wyjscie_ << ical::TekstPodsumowania(podsumowanie) << Qt::endl;
  return Sukces;
}

int TPolecenie::EksportVcf(const TArgumenty& a) {
  const QString plik = JedenPlik(a);
  if (const int kod = OtworzProfil(true); kod != Sukces) return kod;
  // The reminders are not needed here, so instead of WczytajDaneProfilu the collections are only
  // emptied before the address book is read.
  PrzygotujKolekcje();
  WczytajKsiazke();
  if (!BezBledow()) return BladDanych;
  return ZapiszPlikEksportu(plik, vcard::Eksportuj(Kontakty())) ? Sukces : BladDanych;
}

int TPolecenie::ImportVcf(const TArgumenty& a) {
  const QString plik = JedenPlik(a);
  if (const int kod = ZajmijDoZmiany(); kod != Sukces) return kod;
  PrzygotujKolekcje();
  WczytajKsiazke();
  if (!BezBledow()) return BladDanych;
  std::string tresc;
  // Read before the folder is looked up, so a file that cannot be read does not lead to a new
  // folder.
  if (!CzytajPlikImportu(plik, tresc)) return BladDanych;

  // The folder named by --folder (made under the first top-level folder when
  // there is none of that name), else the first top-level folder. Names are
  // compared without regard to letter case, as the window keeps them apart.
  auto& drzewo = Kontakty().folders;
  // The default, and also the parent of a folder made below. It must keep this value until the
  // search is over.
  int32_t folder = drzewo.FolderNr(0)->id;
  if (a.Ma(QStringLiteral("--folder"))) {
    const QString nazwa = a.Wartosc(QStringLiteral("--folder")).trimmed();
    if (nazwa.isEmpty()) throw TBladUzycia(ZlaWartosc(a.Wartosc(QStringLiteral("--folder"))));
    int32_t znaleziony = -1;
    // Goes through the folders in the tree's order and stops at the first match, so of two folders
    // with the same name the earlier one is used.
    for (int i = 0; i < drzewo.Count() && znaleziony < 0; ++i)
      if (QString::fromStdString(drzewo.FolderNr(i)->name).compare(nazwa, Qt::CaseInsensitive) == 0)
        znaleziony = drzewo.FolderNr(i)->id;
    // The new folder exists only in memory until ZapiszKsiazke. When no contact is imported the
    // book is not saved, and the folder is not kept either.
    folder =
        znaleziony >= 0 ? znaleziony : drzewo.DodajFolderDo(nazwa.toStdString(), folder)->folder.id;
  }
  vcard::TPodsumowanie podsumowanie;
  QString blad;
  if (!vcard::Importuj(tresc, Kontakty(), folder, podsumowanie, &blad)) {
    BladOdczytuPliku(QDir::toNativeSeparators(plik) + QStringLiteral("\r\n") + blad);
    return BladDanych;
  }
  if (podsumowanie.zaimportowane > 0 && !ZapiszKsiazke()) return BladDanych;
  wyjscie_ << vcard::TekstPodsumowania(podsumowanie) << Qt::endl;
  return Sukces;
}

// ---------------------------------------------------------------------------
// sync (in the sync module, sync/modul.h)

int TPolecenie::Synchronizuj(const TArgumenty& a) {
  // The network runs in an event loop: the one command that needs an
  // application object makes it.
  static int argc = 1;
  // QCoreApplication keeps using the argument count and array it was given, so they are static and
  // outlive it. The name is an array of its own because argv needs writable characters.
  static char nazwa[] = "organizer";
  static char* argv[] = {nazwa, nullptr};
  // A process may have one application object only. One that exists already is used; otherwise
  // this one lives until the method returns, which is after the module has finished.
  std::optional<QCoreApplication> aplikacja;
  if (!QCoreApplication::instance()) aplikacja.emplace(argc, argv);
  synchro::IModulSynchronizacji* modul = synchro::ModulSynchronizacji();
  if (!modul) {
    bledy_ << Tekst("cli_sync_brak_modulu",
                    "The sync module (organizer-sync) is missing beside the program.")
           << Qt::endl;
    return BladSynchronizacji;
  }
  // Hands the module the parsed arguments, the streams and the steps of this class as functions,
  // so that opening, locking and reading follow the same rules as in the other commands. The
  // functions hold `this` and may be called only while Polecenie runs.
  synchro::TKontekstPolecenia k;
  k.opcje = a.opcje;
  k.slowa = a.slowa;
  k.wyjscie = &wyjscie_;
  k.bledy = &bledy_;
  k.wejscie = srodowisko_.wejscie;
  k.limitMs = srodowisko_.limitSynchronizacjiMs;
  k.otworzProfil = [this](bool wymagany) { return OtworzProfil(wymagany); };
  k.zajmijDoZmiany = [this] { return ZajmijDoZmiany(); };
  k.wczytajDane = [this] {
    WczytajDaneProfilu();
    WczytajKsiazke();
  };
  k.bezBledow = [this] { return BezBledow(); };
  k.uzycie = [] { return Uzycie(); };
  return modul->Polecenie(k);
}

// ---------------------------------------------------------------------------
// holidays

int TPolecenie::Swieta(const TArgumenty& a) {
  if (a.slowa.size() != 1) throw TBladUzycia(QString(), true);
  // The upper bound also keeps the year within the uint16_t it is cast to below. No profile is
  // opened: the list is worked out from the year alone.
  const int rok = Liczba(a.slowa.front(), 1583, 9999);
  const TSwietaLista lista = ListaNaRok(static_cast<uint16_t>(rok));
  const bool json = a.Ma(QStringLiteral("--json"));
  QJsonArray wynik;
  for (const TSwietoElem& e : lista) {
    // The year asked for and the year the occasion began go in with the name, so the anniversary
    // is that of `rok` and not of the present year.
    const QString nazwa =
        QString::fromStdString(WstawRocznice(e.Nazwa, rok, e.RokPoczatku, e.Data));
    const QString data = DataTekst(dt::Data(e.Data));
    if (!json) {
      wyjscie_ << data << "  " << nazwa << (e.DzienWolny ? " *" : "") << Qt::endl;
      continue;
    }
    QJsonObject o;
    o[QStringLiteral("date")] = data;
    o[QStringLiteral("name")] = nazwa;
    o[QStringLiteral("index")] = e.Numer;
    o[QStringLiteral("day_off")] = e.DzienWolny;
    o[QStringLiteral("movable")] = e.Ruchome;
    wynik.append(o);
  }
  if (json) PiszJson(wyjscie_, wynik);
  return Sukces;
}

// ---------------------------------------------------------------------------
// namedays

int TPolecenie::Imieniny(const TArgumenty& a) {
  const bool poImieniu = a.Ma(QStringLiteral("--name"));
  // With --name there may be no plain word; without it there must be exactly one, the day.
  if (poImieniu ? !a.slowa.isEmpty() : a.slowa.size() != 1) throw TBladUzycia(QString(), true);
  int dzien = 0, miesiac = 0;
  if (!poImieniu) {
    // DD.MM of any year, 29 February included.
    const QDate d =
        QDate::fromString(a.slowa.front() + QStringLiteral(".2000"), QStringLiteral("d.M.yyyy"));
    if (!d.isValid()) throw TBladUzycia(ZlaWartosc(a.slowa.front()));
    dzien = d.day();
    miesiac = d.month();
  }
  if (const int kod = OtworzProfil(false); kod != Sukces) return kod;
  WczytajImieniny();  // the profile's own list, else the built-in one
  if (!BezBledow()) return BladDanych;

  // The leading colons are needed: inside the class the plain name means this method and not the
  // shared list.
  const auto& baza = ::Imieniny();
  const bool json = a.Ma(QStringLiteral("--json"));
  if (!poImieniu) {
    QJsonArray imiona;
    for (const std::string& imie : baza.ImionaDnia(dzien, miesiac)) {
      if (json) imiona.append(QString::fromStdString(imie));
      else wyjscie_ << QString::fromStdString(imie) << Qt::endl;
    }
    if (json) PiszJson(wyjscie_, imiona);
    return Sukces;
  }

  const int i = baza.ZnajdzImie(a.Wartosc(QStringLiteral("--name")).toStdString());
  // As in Nastepne, finding nothing is a result and not an error.
  if (i < 0) {
    PiszBrak(wyjscie_, json);
    return Sukces;
  }
  // A name may have several days in the year; each is written as day and month, 3 May as "03.05".
  QStringList dni;
  for (const TDzienImienin& d : baza[i].dates)
    dni.append(QStringLiteral("%1.%2")
                   .arg(d.dzien, 2, 10, QLatin1Char('0'))
                   .arg(d.miesiac, 2, 10, QLatin1Char('0')));
  const QString imie = QString::fromStdString(baza[i].name);
  if (json) {
    QJsonObject o;
    o[QStringLiteral("name")] = imie;
    o[QStringLiteral("days")] = QJsonArray::fromStringList(dni);
    PiszJson(wyjscie_, o);
  } else {
    wyjscie_ << imie << "  " << dni.join(QStringLiteral(", ")) << Qt::endl;
  }
  return Sukces;
}

// ---------------------------------------------------------------------------
// profiles

int TPolecenie::Profile(const TArgumenty& a) {
  if (!a.slowa.isEmpty()) throw TBladUzycia(ZlaWartosc(a.slowa.front()));
  // May name a profile that no longer exists; then no line is marked as the last one.
  const QString ostatni = QString::fromStdString(KonfiguracjaGlowna().last_username);
  const bool json = a.Ma(QStringLiteral("--json"));
  QJsonArray wynik;
  for (const QString& nazwa : ListaProfili(Lokalizacje().FolderUzytkownikow())) {
    if (json) {
      QJsonObject o;
      o[QStringLiteral("name")] = nazwa;
      o[QStringLiteral("last")] = nazwa == ostatni;
      // Whether a master password protects the profile's passwords; no
      // command ever prints a password.
      o[QStringLiteral("passwords_encrypted")] =
          HaslaZaszyfrowane(Lokalizacje().FolderProfilu(nazwa));
      wynik.append(o);
    } else {
      wyjscie_ << (nazwa == ostatni ? "* " : "  ") << nazwa << Qt::endl;
    }
  }
  if (json) PiszJson(wyjscie_, wynik);
  return Sukces;
}

}  // namespace

// Looks at the first argument only. With none at all the answer is false, just as for a word that
// is not known here.
bool ToPolecenie(const QStringList& argumenty) {
  if (argumenty.size() < 2) return false;
  const QString& s = argumenty.at(1);
  // Only the command line's own words: anything else (a file or an address
  // a launcher passes, "t" for the hidden start, the toolkit's "-platform")
  // starts the window.
  return kOpcjeOgolne.contains(s) || kPolecenia.contains(s);
}

int Wykonaj(const QStringList& argumenty, QTextStream& wyjscie, QTextStream& bledy,
            const TSrodowisko& srodowisko) {
  // Made anew for each call, so the error count, the chosen profile and the lock do not carry over
  // from one command to the next.
  TPolecenie polecenie(wyjscie, bledy, srodowisko);
  const int kod = polecenie.Wykonaj(argumenty);
  // Not all commands flush what they print, so both streams are emptied here, before the code is
  // returned.
  wyjscie.flush();
  bledy.flush();
  return kod;
}

int Uruchom(int argc, char** argv) {
  // No application object: a command needs no event loop, and making one
  // sets up the locale and more for nothing a command prints.
  QCoreApplication::setApplicationName(QStringLiteral("velmars-organizer"));
  QCoreApplication::setApplicationVersion(QStringLiteral(ORGANIZER_VERSION));
  QStringList argumenty;
  // The arguments come in the encoding of the system's locale. The program's name is kept at
  // position 0, which the parsing expects to skip.
  for (int i = 0; i < argc; ++i) argumenty.append(QString::fromLocal8Bit(argv[i]));
  QTextStream wyjscie(stdout), bledy(stderr);
  TSrodowisko srodowisko;
  // The folders of the running program and its data are passed in and not looked up inside the
  // commands, so another caller of Wykonaj can supply its own.
  srodowisko.folderProgramu = platform::FolderProgramu();
  srodowisko.folderDanych = platform::FolderDanychProgramu();
  return Wykonaj(argumenty, wyjscie, bledy, srodowisko);
}

}  // namespace polecenia
