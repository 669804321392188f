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
#include <future>
#include <map>
#include <memory>
#include <optional>

#include <termios.h>
#include <unistd.h>

#include "app/sesja.h"
#include "calendar/kalendarz.h"
#include "calendar/swieta.h"
#include "lang/frazy.h"
#include "lang/komunikat.h"
#include "model/ikony.h"
#include "model/kolekcje.h"
#include "platform/foldery.h"
#include "platform/jednakopia.h"
#include "platform/zasoby.h"
#include "platform/zegar.h"
#include "reminders/harmonogram.h"
#include "reminders/widokdnia.h"
#include "reminders/wystapienia.h"
#include "storage/imieniny.h"
#include "storage/konfiguracja.h"
#include "storage/ical.h"
#include "storage/ksiazka.h"
#include "storage/lokalizacje.h"
#include "storage/przypomnieniaxml.h"
#include "storage/skarbiec.h"
#include "storage/podsumowanie.h"
#include "storage/vcard.h"
#include "platform/sejfhasel.h"
#include "sync/klientdav.h"
#include "sync/lokalne.h"
#include "sync/przebieg.h"
#include "sync/transportqt.h"

namespace polecenia {

namespace {

const QStringList kPolecenia = {QStringLiteral("agenda"),   QStringLiteral("next"),
                                QStringLiteral("add"),      QStringLiteral("holidays"),
                                QStringLiteral("namedays"), QStringLiteral("profiles"),
                                QStringLiteral("export-ics"), QStringLiteral("import-ics"),
                                QStringLiteral("export-vcf"), QStringLiteral("import-vcf"),
                                QStringLiteral("sync")};
const QStringList kOpcjeOgolne = {QStringLiteral("--config"), QStringLiteral("--profile"),
                                  QStringLiteral("--help"), QStringLiteral("-h"),
                                  QStringLiteral("--version")};

// Message boxes of the core (file errors) become lines on standard error.
class TPrezenterKonsoli : public komunikat::IPrezenter {
 public:
  explicit TPrezenterKonsoli(QTextStream& bledy) : bledy_(bledy) {
    poprzedni_ = komunikat::Prezenter();
    komunikat::UstawPrezenter(this);
  }
  ~TPrezenterKonsoli() override { komunikat::UstawPrezenter(poprzedni_); }

  int Pokaz(const komunikat::TOpisOkna& okno) override {
    QString tresc = okno.tresc;
    tresc.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    bledy_ << tresc << Qt::endl;
    if (okno.rodzaj == komunikat::Blad) ++bledow;
    for (const auto& b : okno.przyciski)
      if (b.domyslny) return b.id;
    return okno.przyciski.empty() ? 0 : okno.przyciski.front().id;
  }

  int bledow = 0;

 private:
  QTextStream& bledy_;
  komunikat::IPrezenter* poprzedni_ = nullptr;
};

// A message of the language file, with an English text when the language
// files are missing; "%s" is replaced by `wartosc`.
QString Tekst(const char* klucz, const char* zapas, const QString& wartosc = QString()) {
  QString t = Fraza(klucz);
  if (t.isEmpty()) t = QString::fromUtf8(zapas);
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  if (!wartosc.isNull()) t.replace(QStringLiteral("%s"), wartosc);
  return t;
}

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
  bool Ma(const QString& opcja) const { return opcje.count(opcja) != 0; }
  QString Wartosc(const QString& opcja) const {
    const auto it = opcje.find(opcja);
    return it == opcje.end() ? QString() : it->second;
  }
};

// Wrong usage: the message, and the usage text when the command's shape is
// wrong (a single bad value needs only its message).
class TBladUzycia {
 public:
  explicit TBladUzycia(QString tekst, bool zUzyciem = false)
      : tekst(std::move(tekst)), zUzyciem(zUzyciem) {}
  QString tekst;
  bool zUzyciem;
};

// Options of each command: name → whether it takes a value.
const std::map<QString, std::map<QString, bool>>& OpcjePolecen() {
  static const std::map<QString, std::map<QString, bool>> opcje = {
      {QStringLiteral("agenda"),
       {{QStringLiteral("--from"), true}, {QStringLiteral("--days"), true},
        {QStringLiteral("--json"), false}}},
      {QStringLiteral("next"), {{QStringLiteral("--after"), true}, {QStringLiteral("--json"), false}}},
      {QStringLiteral("add"),
       {{QStringLiteral("--name"), true}, {QStringLiteral("--at"), true},
        {QStringLiteral("--in"), true}, {QStringLiteral("--note"), false},
        {QStringLiteral("--repeat"), true}, {QStringLiteral("--until"), true},
        {QStringLiteral("--content"), true}, {QStringLiteral("--priority"), true}}},
      {QStringLiteral("holidays"), {{QStringLiteral("--json"), false}}},
      {QStringLiteral("namedays"), {{QStringLiteral("--name"), true}, {QStringLiteral("--json"), false}}},
      {QStringLiteral("profiles"), {{QStringLiteral("--json"), false}}},
      {QStringLiteral("export-ics"), {{QStringLiteral("--with-birthdays"), false}}},
      {QStringLiteral("import-ics"), {}},
      {QStringLiteral("export-vcf"), {}},
      {QStringLiteral("import-vcf"), {{QStringLiteral("--folder"), true}}},
      {QStringLiteral("sync"),
       {{QStringLiteral("--setup"), true}, {QStringLiteral("--user"), true},
        {QStringLiteral("--calendar"), true}, {QStringLiteral("--addressbook"), true},
        {QStringLiteral("--insecure-http"), false}, {QStringLiteral("--password-file"), true},
        {QStringLiteral("--accept-certificate"), true}, {QStringLiteral("--status"), false},
        {QStringLiteral("--json"), false}}},
  };
  return opcje;
}

TArgumenty Rozbierz(const QString& polecenie, const QStringList& reszta) {
  const auto& znane = OpcjePolecen().at(polecenie);
  TArgumenty a;
  for (int i = 0; i < reszta.size(); ++i) {
    const QString& s = reszta[i];
    if (!s.startsWith(QStringLiteral("--"))) {
      a.slowa.append(s);
      continue;
    }
    const auto it = znane.find(s);
    if (it == znane.end() || a.Ma(s) || (it->second && i + 1 >= reszta.size()))
      throw TBladUzycia(Tekst("cli_zla_opcja", "Unknown option or missing value: %s", s), true);
    a.opcje[s] = it->second ? reszta[++i] : QString();
  }
  return a;
}

QString ZlaWartosc(const QString& wartosc) {
  return Tekst("cli_zla_wartosc", "Invalid value: %s", wartosc);
}

int Liczba(const QString& tekst, int od, int doWartosci) {
  bool ok = false;
  const int n = tekst.toInt(&ok);
  if (!ok || n < od || n > doWartosci) throw TBladUzycia(ZlaWartosc(tekst));
  return n;
}

QDate Data(const QString& tekst) {
  const QDate d = QDate::fromString(tekst, QStringLiteral("yyyy-MM-dd"));
  if (!d.isValid()) throw TBladUzycia(ZlaWartosc(tekst));
  return d;
}

// "YYYY-MM-DD HH:MM", with ":SS" when `zSekundami`.
TDateTime Moment(const QString& tekst, bool zSekundami) {
  const QString t = QString(tekst).replace(QLatin1Char('T'), QLatin1Char(' '));
  QDateTime m = QDateTime::fromString(t, QStringLiteral("yyyy-MM-dd HH:mm"));
  if (!m.isValid() && zSekundami) m = QDateTime::fromString(t, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
  if (!m.isValid()) throw TBladUzycia(ZlaWartosc(tekst));
  return dt::ZCzesci(m.date().year(), m.date().month(), m.date().day(), m.time().hour(),
                     m.time().minute(), m.time().second());
}

QString DataTekst(const QDate& d) { return d.toString(QStringLiteral("yyyy-MM-dd")); }
QString CzasTekst(int godzina, int minuta) {
  return QStringLiteral("%1:%2").arg(godzina, 2, 10, QLatin1Char('0')).arg(minuta, 2, 10, QLatin1Char('0'));
}
QString MomentTekst(TDateTime t) {
  return DataTekst(dt::Data(t)) + QLatin1Char(' ') + CzasTekst(dt::Godzina(t), dt::Minuta(t));
}

void PiszJson(QTextStream& wyjscie, const QJsonValue& wartosc);

// Nothing found: "none", or null in JSON.
void PiszBrak(QTextStream& wyjscie, bool json) {
  if (json)
    PiszJson(wyjscie, QJsonValue());
  else
    wyjscie << "none" << Qt::endl;
}

void PiszJson(QTextStream& wyjscie, const QJsonValue& wartosc) {
  if (wartosc.isNull()) {
    wyjscie << "null" << Qt::endl;
    return;
  }
  const QJsonDocument dok = wartosc.isArray() ? QJsonDocument(wartosc.toArray())
                                              : QJsonDocument(wartosc.toObject());
  wyjscie << QString::fromUtf8(dok.toJson(QJsonDocument::Indented));
}

// Everything a command runs on: folders, settings, language and, when the
// command needs one, the profile with its files.
class TPolecenie {
 public:
  TPolecenie(QTextStream& wyjscie, QTextStream& bledy, const TSrodowisko& srodowisko)
      : wyjscie_(wyjscie), bledy_(bledy), srodowisko_(srodowisko), prezenter_(bledy) {}
  ~TPolecenie() {
    Lokalizacje().UstawProfil(QString());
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
  int Synchronizuj(const TArgumenty& a);
  int KonfigurujSynchronizacje(const TArgumenty& a);
  int StanSynchronizacji(const TArgumenty& a);
  int PrzyjmijCertyfikat(const TArgumenty& a);
  // Takes the profile for a change: refused (with its message) while the
  // window program has it open, since the window would overwrite the change.
  int ZajmijDoZmiany();
  // The one file a command is given.
  static QString JedenPlik(const TArgumenty& a);

  QTextStream& wyjscie_;
  QTextStream& bledy_;
  const TSrodowisko& srodowisko_;
  TPrezenterKonsoli prezenter_;
  QString profil_;  // from --profile
  std::unique_ptr<platform::TBlokadaJednejKopii> blokada_;
};

bool TPolecenie::Przygotuj(const QString& plikLokalizacji) {
  // Messages are Polish until the settings name another language.
  UstawFolderJezykow(platform::ZUkosnikiem(srodowisko_.folderDanych) + QStringLiteral("Lng/"));
  WczytajJezyk(QStringLiteral("Polski"));

  if (!plikLokalizacji.isEmpty() && !QFileInfo(plikLokalizacji).isFile()) {
    BladOdczytuPliku(QDir::toNativeSeparators(plikLokalizacji));
    return false;
  }
  platform::TFolderyXdg xdg;
  Lokalizacje().WczytajLokalizacje(srodowisko_.bazy ? *srodowisko_.bazy : xdg,
                                   srodowisko_.folderProgramu, plikLokalizacji);
  if (!BezBledow()) return false;
  WczytajKonfiguracje();
  const QString jezyk = QString::fromStdString(KonfiguracjaGlowna().selected_language);
  if (!jezyk.isEmpty() && jezyk != QStringLiteral("Polski") && !WczytajJezyk(jezyk))
    WczytajJezyk(QStringLiteral("Polski"));
  return BezBledow();
}

int TPolecenie::OtworzProfil(bool wymagany) {
  const bool podany = !profil_.isNull();
  const QString nazwa =
      podany ? profil_ : QString::fromStdString(KonfiguracjaGlowna().last_username);
  const QStringList profile = ListaProfili(Lokalizacje().FolderUzytkownikow());
  if (nazwa.isEmpty() || !BezpiecznaNazwaProfilu(nazwa) || !profile.contains(nazwa)) {
    if (!wymagany && !podany) return Sukces;  // the built-in data will do
    if (nazwa.isEmpty())
      bledy_ << Tekst("cli_brak_profilu", "No profile is chosen; name one with --profile.")
             << Qt::endl;
    else
      bledy_ << Tekst("cli_nieznany_profil", "There is no profile named \"%s\".", nazwa)
             << Qt::endl;
    return ZleUzycie;
  }
  Lokalizacje().UstawProfil(nazwa);
  WczytajUstawienia();
  return BezBledow() ? Sukces : BladDanych;
}

void TPolecenie::WczytajDaneProfilu() {
  PrzygotujKolekcje();
  // Every picture's name, so that reading keeps each reminder's own icon.
  ListaIkon().ZbudujNazwy(platform::ZUkosnikiem(srodowisko_.folderDanych) + QStringLiteral("Icons"));
  WczytajPrzypomnienia();
}

bool TPolecenie::WczytajDoAgendy(const QDate& od, int dni, std::vector<int>& indeksy,
                                  std::vector<int>& pozycje) {
  PrzygotujKolekcje();
  ListaIkon().ZbudujNazwy(platform::ZUkosnikiem(srodowisko_.folderDanych) + QStringLiteral("Icons"));
  const QString folder = Lokalizacje().FolderUzytkownika();
  // A reminder with an occurrence in the days shown, and a contact whose
  // birthday or name day (29 February also on the 28th) falls on one of
  // them: more than the day views take, never less.
  const QDate po = od.addDays(dni);
  if (!po.isValid() || po.year() > 9999) return false;  // the days run past the calendar
  const TDateTime poczatek = dt::ZDaty(od);
  const TDateTime koniec = dt::ZDaty(po);
  const auto przypomnienie = [&](const TPrzypomnienie& p) {
    TDateTime t = 0;
    return !p.deleted && CzyPrzypomnienieMiedzy(p, poczatek, koniec, t);
  };
  std::array<std::array<bool, 32>, 13> dniRoku{};
  for (int n = 0; n < std::min(dni, 366); ++n) {
    const QDate d = od.addDays(n);
    dniRoku[std::size_t(d.month())][std::size_t(d.day())] = true;
    if (d.month() == 2 && d.day() == 28) dniRoku[2][29] = true;
  }
  const auto wDniach = [&](TDateTime data) {
    const QDate d = dt::Data(data);
    return d.isValid() && dniRoku[std::size_t(d.month())][std::size_t(d.day())];
  };
  const auto kontakt = [&](const TAdresObj& k) {
    return !k.deleted && ((k.birthday_enabled && wDniach(k.birthday)) ||
                          (k.nameday_enabled && wDniach(k.nameday)));
  };
  // The address book is read on the other core meanwhile: the two readers
  // share nothing.
  auto ksiazka = std::async(
      std::launch::async, [&, korzen = Fraza("contact_root").toStdString()] {
        return ksiazka::WczytajWybrane(folder + QStringLiteral("addressbook.xml"), Kontakty(),
                                       korzen, kontakt, pozycje);
      });
  const bool przypomnienia = przypomnieniaxml::WczytajWybrane(
      folder + QStringLiteral("reminders.xml"), ListaIkon(), przypomnienie, Przypomnienia(),
      indeksy);
  return ksiazka.get() && przypomnienia;
}

int TPolecenie::Wykonaj(const QStringList& argumenty) {
  // Options before the command.
  QString plikLokalizacji;
  int i = 1;
  QString polecenie;
  bool pomoc = false;
  for (; i < argumenty.size(); ++i) {
    const QString& s = argumenty[i];
    if (s == QStringLiteral("--version")) {
      wyjscie_ << "Velmar's Personal Organizer " << ORGANIZER_VERSION << Qt::endl;
      return Sukces;
    }
    if (s == QStringLiteral("--help") || s == QStringLiteral("-h")) {
      pomoc = true;
    } else if ((s == QStringLiteral("--config") || s == QStringLiteral("--profile")) &&
               i + 1 < argumenty.size()) {
      (s == QStringLiteral("--config") ? plikLokalizacji : profil_) = argumenty[++i];
    } else {
      polecenie = s;
      ++i;
      break;
    }
  }

  const bool gotowe = Przygotuj(plikLokalizacji);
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
    const TArgumenty a = Rozbierz(polecenie, argumenty.mid(i));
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
  const QDate od = a.Ma(QStringLiteral("--from")) ? Data(a.Wartosc(QStringLiteral("--from")))
                                                  : Zegar().Dzis();
  const int dni = a.Ma(QStringLiteral("--days")) ? Liczba(a.Wartosc(QStringLiteral("--days")), 1, 3660) : 1;
  if (const int kod = OtworzProfil(true); kod != Sukces) return kod;
  std::vector<int> indeksy, pozycje;
  const bool wybrane = WczytajDoAgendy(od, dni, indeksy, pozycje);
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
    if (!dzien.isValid() || dzien.year() > 9999) break;
    kalendarz.UstawDate(dzien.year(), dzien.month(), dzien.day());
    TWidokDnia widok;
    if (!ZbudujWidokDnia(kalendarz, false, widok)) continue;
    for (const TWierszDnia& w : widok.wiersze) {
      if (w.rodzaj == WierszGodziny) continue;
      if (!json) {
        // One write at the end, not one per line.
        wyjscie_ << DataTekst(dzien) << ' '
                 << (w.calodzienny ? QStringLiteral(" *   ") : CzasTekst(w.godzina, w.minuta))
                 << "  " << w.nazwa << '\n';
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
      o[QStringLiteral("priority")] = przypomnienie ? QJsonValue(w.priorytet) : QJsonValue();
      o[QStringLiteral("repeating")] = przypomnienie ? QJsonValue(w.repeating) : QJsonValue();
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
  const int i = NastepnyAlarm(Przypomnienia(), od, moment);
  const bool json = a.Ma(QStringLiteral("--json"));
  if (i < 0) {
    PiszBrak(wyjscie_, json);
    return Sukces;
  }
  const TPrzypomnienie& p = Przypomnienia()[i];
  const QString tytul = QString::fromStdString(
      p.anniversary_enabled ? Przypomnienia().NazwaZRocznica(i, moment) : p.name);
  if (json) {
    QJsonObject o;
    o[QStringLiteral("index")] = i;
    o[QStringLiteral("moment")] = dt::DoQDateTime(moment).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    o[QStringLiteral("title")] = tytul;
    PiszJson(wyjscie_, o);
  } else {
    wyjscie_ << MomentTekst(moment) << "  " << tytul << Qt::endl;
  }
  return Sukces;
}

// ---------------------------------------------------------------------------
// add

int TPolecenie::Dodaj(const TArgumenty& a) {
  if (!a.slowa.isEmpty()) throw TBladUzycia(ZlaWartosc(a.slowa.front()));
  if (!a.Ma(QStringLiteral("--name")) ||
      a.Ma(QStringLiteral("--at")) == a.Ma(QStringLiteral("--in")))
    throw TBladUzycia(Tekst("cli_dodaj_wymaga", "add needs --name and one of --at or --in."), true);
  const TDateTime teraz = Zegar().Teraz();
  const TDateTime terazMinuta = dt::ZamienMilisekundy(dt::ZamienSekundy(teraz, 0), 0);

  TDateTime start = 0;
  if (a.Ma(QStringLiteral("--at")))
    start = Moment(a.Wartosc(QStringLiteral("--at")), false);
  else
    start = dt::DodajMinuty(terazMinuta, Liczba(a.Wartosc(QStringLiteral("--in")), 0, 52560000));
  int32_t powtarzanie = PowtJednorazowo;
  if (a.Ma(QStringLiteral("--repeat"))) {
    static const QStringList kNazwy = {QStringLiteral("once"), QStringLiteral("daily"),
                                       QStringLiteral("weekly"), QStringLiteral("monthly"),
                                       QStringLiteral("yearly")};
    powtarzanie = static_cast<int32_t>(kNazwy.indexOf(a.Wartosc(QStringLiteral("--repeat"))));
    if (powtarzanie < 0) throw TBladUzycia(ZlaWartosc(a.Wartosc(QStringLiteral("--repeat"))));
  }
  const bool doKiedy = a.Ma(QStringLiteral("--until"));
  // The editor's end fields start at today and the present time.
  const TDateTime koniec = doKiedy ? Moment(a.Wartosc(QStringLiteral("--until")), false) : terazMinuta;
  const int priorytet =
      a.Ma(QStringLiteral("--priority")) ? Liczba(a.Wartosc(QStringLiteral("--priority")), 0, 4) : 2;
  const QString nazwa = a.Wartosc(QStringLiteral("--name")).trimmed();

  // The editor's checks, the end's message winning when both fail.
  QString komunikat;
  if (nazwa.isEmpty())
    komunikat = Tekst("Musisz_poda_nazw_przypomnienia", "The reminder needs a name.");
  if (doKiedy && start > koniec)
    komunikat = Tekst("Czas_kocowy_nie_moe_by_pniejszy_ni",
                      "The end time cannot be earlier than the start time.");
  if (!komunikat.isEmpty()) {
    bledy_ << komunikat << Qt::endl;
    return ZleUzycie;
  }

  if (const int kod = ZajmijDoZmiany(); kod != Sukces) return kod;
  WczytajDaneProfilu();
  // Never write a table that was not read completely.
  if (!BezBledow()) return BladDanych;

  auto& tabela = Przypomnienia();
  const int i = tabela.NowyWpis();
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
  if (p.todate_enabled && start == koniec) {
    p.todate_enabled = false;
    p.repeating = PowtJednorazowo;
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
  if (!ZapiszPrzypomnienia()) return BladDanych;
  wyjscie_ << i << Qt::endl;
  return Sukces;
}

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
  if (a.slowa.size() != 1) throw TBladUzycia(QString(), true);
  return a.slowa.front();
}

int TPolecenie::EksportIcs(const TArgumenty& a) {
  const QString plik = JedenPlik(a);
  if (const int kod = OtworzProfil(true); kod != Sukces) return kod;
  WczytajDaneProfilu();
  ical::TOpcjeEksportu opcje;
  opcje.zUrodzinami = a.Ma(QStringLiteral("--with-birthdays"));
  if (opcje.zUrodzinami) WczytajKsiazke();
  if (!BezBledow()) return BladDanych;
  return ZapiszPlikEksportu(plik, ical::Eksportuj(Przypomnienia(), &Kontakty(), opcje)) ? Sukces
                                                                                       : BladDanych;
}

int TPolecenie::ImportIcs(const TArgumenty& a) {
  const QString plik = JedenPlik(a);
  if (const int kod = ZajmijDoZmiany(); kod != Sukces) return kod;
  WczytajDaneProfilu();
  if (!BezBledow()) return BladDanych;
  std::string tresc;
  if (!CzytajPlikImportu(plik, tresc)) return BladDanych;
  ical::TPodsumowanie podsumowanie;
  QString blad;
  if (!ical::Importuj(tresc, Przypomnienia(), podsumowanie, &blad)) {
    BladOdczytuPliku(QDir::toNativeSeparators(plik) + QStringLiteral("\r\n") + blad);
    return BladDanych;
  }
  if (podsumowanie.zaimportowane > 0 && !ZapiszPrzypomnienia()) return BladDanych;
  wyjscie_ << ical::TekstPodsumowania(podsumowanie) << Qt::endl;
  return Sukces;
}

int TPolecenie::EksportVcf(const TArgumenty& a) {
  const QString plik = JedenPlik(a);
  if (const int kod = OtworzProfil(true); kod != Sukces) return kod;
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
  if (!CzytajPlikImportu(plik, tresc)) return BladDanych;

  // The folder named by --folder (made under the first top-level folder when
  // there is none of that name), else the first top-level folder.
  auto& drzewo = Kontakty().folders;
  int32_t folder = drzewo.FolderNr(0)->id;
  if (a.Ma(QStringLiteral("--folder"))) {
    const std::string nazwa = a.Wartosc(QStringLiteral("--folder")).trimmed().toStdString();
    if (nazwa.empty()) throw TBladUzycia(ZlaWartosc(a.Wartosc(QStringLiteral("--folder"))));
    int32_t znaleziony = -1;
    for (int i = 0; i < drzewo.Count() && znaleziony < 0; ++i)
      if (drzewo.FolderNr(i)->name == nazwa) znaleziony = drzewo.FolderNr(i)->id;
    folder = znaleziony >= 0 ? znaleziony : drzewo.DodajFolderDo(nazwa, folder)->folder.id;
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
// sync: the profile's reminders and contacts with a CalDAV/CardDAV server

namespace {

// When a data file was last written (0: never), seconds since 1970.
qint64 ZmianaPliku(const QString& plik) {
  const QFileInfo f(plik);
  return f.exists() ? f.lastModified().toSecsSinceEpoch() : 0;
}

// A line of the terminal without its echo, when it is a terminal.
QByteArray CzytajHaslo(QIODevice* wejscie, QTextStream& bledy) {
  QByteArray linia;
  if (wejscie) {
    linia = wejscie->readLine();
  } else {
    const bool terminal = ::isatty(0);
    termios stary {};
    if (terminal) {
      bledy << Tekst("cli_sync_podaj_haslo", "Password: ") << Qt::flush;
      ::tcgetattr(0, &stary);
      termios nowy = stary;
      nowy.c_lflag &= ~tcflag_t(ECHO);
      ::tcsetattr(0, TCSAFLUSH, &nowy);
    }
    char bufor[1024];
    if (std::fgets(bufor, sizeof bufor, stdin)) linia = bufor;
    sekret::Wymaz(bufor, sizeof bufor);
    if (terminal) {
      ::tcsetattr(0, TCSAFLUSH, &stary);
      bledy << Qt::endl;
    }
  }
  while (linia.endsWith('\n') || linia.endsWith('\r')) linia.chop(1);
  return linia;
}

// The collection of that name (its displayname or its path's last part).
const synchro::TKolekcjaNaSerwerze* Wybierz(const std::vector<synchro::TKolekcjaNaSerwerze>& lista,
                                            const QString& nazwa) {
  for (const auto& k : lista)
    if (k.nazwa.compare(nazwa, Qt::CaseInsensitive) == 0 ||
        k.adres.path().section(QLatin1Char('/'), -2, -2).compare(nazwa, Qt::CaseInsensitive) == 0)
      return &k;
  return nullptr;
}

}  // namespace

int TPolecenie::Synchronizuj(const TArgumenty& a) {
  if (!a.slowa.isEmpty()) throw TBladUzycia(ZlaWartosc(a.slowa.front()));
  if (a.Ma(QStringLiteral("--status"))) return StanSynchronizacji(a);
  if (a.Ma(QStringLiteral("--setup"))) return KonfigurujSynchronizacje(a);
  if (a.Ma(QStringLiteral("--accept-certificate"))) return PrzyjmijCertyfikat(a);
  for (const char* o : {"--user", "--calendar", "--addressbook", "--insecure-http", "--json"})
    if (a.Ma(QString::fromLatin1(o)))
      throw TBladUzycia(Tekst("cli_zla_opcja", "Unknown option or missing value: %s",
                              QString::fromLatin1(o)),
                        true);

  if (const int kod = ZajmijDoZmiany(); kod != Sukces) return kod;
  const QString folder = Lokalizacje().FolderUzytkownika();
  synchro::TZadanie z;
  z.limitMs = srodowisko_.limitSynchronizacjiMs;
  QString blad;
  if (!synchro::WczytajUstawieniaSynchronizacji(folder, z.ustawienia, &blad)) {
    BladOdczytuPliku(QDir::toNativeSeparators(synchro::PlikUstawienSynchronizacji(folder)) +
                     QStringLiteral("\r\n") + blad);
    return BladDanych;
  }
  if (!z.ustawienia.Skonfigurowana()) {
    bledy_ << Tekst("cli_sync_nieskonfigurowana",
                    "Sync is not set up for profile \"%s\": run organizer sync --setup URL "
                    "--user NAME first.",
                    Lokalizacje().Profil())
           << Qt::endl;
    return ZleUzycie;
  }
  // The password: a file named now or at the setup, else the secret store.
  const QString plik = a.Ma(QStringLiteral("--password-file")) ? a.Wartosc(QStringLiteral("--password-file"))
                                                               : z.ustawienia.plikHasla;
  const bool zPliku = !plik.isEmpty() ? platform::CzytajPlikHasla(plik, z.haslo, &blad)
                                      : platform::SejfHasel().Czytaj(
                                            platform::KluczHaslaSynchronizacji(
                                                Lokalizacje().Profil(), z.ustawienia.uzytkownik,
                                                z.ustawienia.serwer),
                                            z.haslo, &blad);
  if (!zPliku) {
    bledy_ << Tekst("cli_sync_brak_hasla",
                    "No password for the sync (%s): run sync --setup again, or give "
                    "--password-file FILE.",
                    blad)
           << Qt::endl;
    return BladSynchronizacji;
  }

  WczytajDaneProfilu();
  WczytajKsiazke();
  // Never sync collections that were not read completely.
  if (!BezBledow()) return BladDanych;
  synchro::TKolekcjeLokalne lokalne(Przypomnienia(), Kontakty());
  // Every entry's UID is on the disk before any goes to the server, so that
  // a run cut off anywhere is matched again by the next.
  const synchro::TZmienioneKolekcje uidy = lokalne.NadajUidy();
  if ((uidy.przypomnienia && !ZapiszPrzypomnienia()) || (uidy.kontakty && !ZapiszKsiazke()))
    return BladDanych;
  z.obraz = lokalne.Obraz(ZmianaPliku(folder + QStringLiteral("reminders.xml")),
                          ZmianaPliku(folder + QStringLiteral("addressbook.xml")));
  z.stan = synchro::WczytajStan(folder);
  z.ikony = &ListaIkon();

  synchro::TWynik w = synchro::Synchronizuj(std::move(z));
  const synchro::TZmienioneKolekcje zmienione = lokalne.Zastosuj(w.zmiany, w.stan);
  // The state only after the files it describes: a failed save leaves the
  // old state, from which the next run finds its way.
  if ((zmienione.przypomnienia && !ZapiszPrzypomnienia()) ||
      (zmienione.kontakty && !ZapiszKsiazke()))
    return BladDanych;
  try {
    synchro::ZapiszStan(folder, w.stan);
  } catch (const std::exception& e) {
    BladZapisuPliku(QDir::toNativeSeparators(synchro::PlikStanu(folder)) + QStringLiteral("\r\n") +
                    QString::fromUtf8(e.what()));
    return BladDanych;
  }

  const synchro::TLiczniki& l = w.liczniki;
  wyjscie_ << Wstaw(Tekst("cli_sync_podsumowanie",
                          "Sent: %1, received: %2, moved to the trash: %3, deleted on the "
                          "server: %4, conflicts: %5, left on the server: %6."),
                    {QString::number(l.wyslane), QString::number(l.pobrane),
                     QString::number(l.doKosza), QString::number(l.usuniete),
                     QString::number(l.konflikty), QString::number(l.pominiete)})
           << Qt::endl;
  if (l.konflikty > 0)
    wyjscie_ << Tekst("cli_sync_konflikty",
                      "Of every entry changed on both sides, the other version is in the trash.")
             << Qt::endl;
  for (const QString& u : w.uwagi) bledy_ << u << Qt::endl;
  if (!w.Ok()) {
    bledy_ << synchro::OpisBledu(w.blad) << Qt::endl;
    return BladSynchronizacji;
  }
  return Sukces;
}

int TPolecenie::KonfigurujSynchronizacje(const TArgumenty& a) {
  for (const char* o : {"--status", "--json"})
    if (a.Ma(QString::fromLatin1(o)))
      throw TBladUzycia(Tekst("cli_zla_opcja", "Unknown option or missing value: %s",
                              QString::fromLatin1(o)),
                        true);
  if (!a.Ma(QStringLiteral("--user")))
    throw TBladUzycia(Tekst("cli_sync_wymaga", "sync --setup needs the server's address and --user NAME."),
                      true);
  QString tekst = a.Wartosc(QStringLiteral("--setup")).trimmed();
  if (!tekst.contains(QStringLiteral("://"))) tekst.prepend(QStringLiteral("https://"));
  const QUrl serwer(tekst, QUrl::StrictMode);
  const QString schemat = serwer.scheme().toLower();
  if (!serwer.isValid() || serwer.host().isEmpty() ||
      (schemat != QLatin1String("https") && schemat != QLatin1String("http")) ||
      !serwer.userInfo().isEmpty())
    throw TBladUzycia(Tekst("cli_sync_zly_adres", "Not a server address: %s", a.Wartosc(QStringLiteral("--setup"))));
  const bool http = a.Ma(QStringLiteral("--insecure-http"));
  if (!synchro::AdresDozwolony(serwer, http))
    throw TBladUzycia(Tekst("cli_sync_http",
                            "Plain HTTP goes only to this computer; give --insecure-http to use it "
                            "with %s (the password and your data travel unencrypted).",
                            serwer.host()));
  if (const int kod = OtworzProfil(true); kod != Sukces) return kod;
  const QString folder = Lokalizacje().FolderUzytkownika();
  synchro::TUstawieniaSynchronizacji u;
  QString blad;
  if (!synchro::WczytajUstawieniaSynchronizacji(folder, u, &blad)) u = synchro::TUstawieniaSynchronizacji();
  // Certificates accepted for another server do not carry over.
  if (!synchro::TenSamSerwer(QUrl(u.serwer), serwer)) u.odciski.clear();
  if (a.Ma(QStringLiteral("--accept-certificate"))) {
    const QString o = synchro::NormalizujOdcisk(a.Wartosc(QStringLiteral("--accept-certificate")));
    if (o.isEmpty())
      throw TBladUzycia(Tekst("cli_sync_zly_odcisk", "Not a SHA-256 fingerprint: %s",
                              a.Wartosc(QStringLiteral("--accept-certificate"))));
    if (!u.odciski.contains(o)) u.odciski << o;
  }
  u.serwer = serwer.toString();
  u.uzytkownik = a.Wartosc(QStringLiteral("--user"));
  u.zgodaNaHttp = http;

  QByteArray haslo;
  const QString plikHasla = a.Wartosc(QStringLiteral("--password-file"));
  if (!plikHasla.isEmpty()) {
    if (!platform::CzytajPlikHasla(plikHasla, haslo, &blad)) {
      bledy_ << blad << Qt::endl;
      return ZleUzycie;
    }
  } else {
    haslo = CzytajHaslo(srodowisko_.wejscie, bledy_);
    if (haslo.isEmpty())
      throw TBladUzycia(Tekst("cli_sync_bez_hasla", "sync --setup reads the password from standard input."));
  }

  synchro::TTransportQt transport(u.odciski, srodowisko_.limitSynchronizacjiMs);
  synchro::TDanePolaczenia dane{serwer, u.uzytkownik, haslo, http};
  synchro::TPolaczenie polaczenie(transport, dane);
  synchro::TKlientDav klient(polaczenie);
  synchro::TKonto konto;
  synchro::TStatus s = klient.Odkryj(konto);
  // Each kind: the one named, else the profile's, else the first; none
  // there: a new one with the name given or the profile's.
  const auto wybierz = [&](bool kalendarz, QString& adres, QString& nazwa) {
    const auto& lista = kalendarz ? konto.kalendarze : konto.ksiazki;
    const QString opcja = kalendarz ? QStringLiteral("--calendar") : QStringLiteral("--addressbook");
    const QString chciana = a.Ma(opcja) ? a.Wartosc(opcja) : Lokalizacje().Profil();
    const synchro::TKolekcjaNaSerwerze* k = Wybierz(lista, chciana);
    if (!k && !a.Ma(opcja) && !lista.empty()) k = &lista.front();
    synchro::TKolekcjaNaSerwerze nowa;
    bool utworzona = false;
    if (!k) {
      const QUrl dom = kalendarz ? konto.domKalendarzy : konto.domKsiazek;
      if (dom.isEmpty()) return;
      s = klient.Utworz(kalendarz, dom, chciana, nowa);
      if (!s.Ok()) return;
      k = &nowa;
      utworzona = true;
    }
    adres = k->adres.toString();
    nazwa = k->nazwa;
    wyjscie_ << Tekst(kalendarz ? "cli_sync_kalendarz" : "cli_sync_ksiazka",
                      kalendarz ? "Calendar: %s" : "Address book: %s",
                      k->nazwa + QStringLiteral(" <") + k->adres.toString() + QLatin1Char('>'))
             << (utworzona ? QLatin1Char(' ') + Tekst("cli_sync_utworzona", "(made now)") : QString())
             << Qt::endl;
  };
  if (s.Ok()) wybierz(true, u.kalendarz, u.nazwaKalendarza);
  if (s.Ok()) wybierz(false, u.ksiazka, u.nazwaKsiazki);
  if (!s.Ok()) {
    haslo.fill('\0');
    bledy_ << synchro::OpisBledu(s) << Qt::endl;
    if (s.kod == synchro::TKod::Certyfikat)
      bledy_ << Tekst("cli_sync_jak_przyjac", "To accept it, run the setup again with --accept-certificate %s",
                      s.odcisk)
             << Qt::endl;
    return BladSynchronizacji;
  }

  if (!plikHasla.isEmpty()) {
    u.plikHasla = QFileInfo(plikHasla).absoluteFilePath();
    wyjscie_ << Tekst("cli_sync_haslo_plik", "The password is read from %s at every sync.",
                      QDir::toNativeSeparators(u.plikHasla))
             << Qt::endl;
  } else {
    u.plikHasla.clear();
    if (!platform::SejfHasel().Zapisz(
            platform::KluczHaslaSynchronizacji(Lokalizacje().Profil(), u.uzytkownik, u.serwer), haslo,
            &blad)) {
      haslo.fill('\0');
      bledy_ << Tekst("cli_sync_brak_sejfu",
                      "The password cannot be kept in the desktop's secret store (%s). Give "
                      "--password-file FILE instead: a file only you can read, read at every sync.",
                      blad)
             << Qt::endl;
      return BladSynchronizacji;
    }
    wyjscie_ << Tekst("cli_sync_haslo_sejf", "The password is kept in the desktop's secret store.")
             << Qt::endl;
  }
  haslo.fill('\0');
  try {
    synchro::ZapiszUstawieniaSynchronizacji(folder, u);
  } catch (const std::exception& e) {
    BladZapisuPliku(QDir::toNativeSeparators(synchro::PlikUstawienSynchronizacji(folder)) +
                    QStringLiteral("\r\n") + QString::fromUtf8(e.what()));
    return BladDanych;
  }
  return Sukces;
}

int TPolecenie::PrzyjmijCertyfikat(const TArgumenty& a) {
  const QString o = synchro::NormalizujOdcisk(a.Wartosc(QStringLiteral("--accept-certificate")));
  if (o.isEmpty())
    throw TBladUzycia(Tekst("cli_sync_zly_odcisk", "Not a SHA-256 fingerprint: %s",
                            a.Wartosc(QStringLiteral("--accept-certificate"))));
  if (const int kod = OtworzProfil(true); kod != Sukces) return kod;
  const QString folder = Lokalizacje().FolderUzytkownika();
  synchro::TUstawieniaSynchronizacji u;
  QString blad;
  if (!synchro::WczytajUstawieniaSynchronizacji(folder, u, &blad)) {
    BladOdczytuPliku(QDir::toNativeSeparators(synchro::PlikUstawienSynchronizacji(folder)) +
                     QStringLiteral("\r\n") + blad);
    return BladDanych;
  }
  if (!u.odciski.contains(o)) u.odciski << o;
  try {
    synchro::ZapiszUstawieniaSynchronizacji(folder, u);
  } catch (const std::exception& e) {
    BladZapisuPliku(QString::fromUtf8(e.what()));
    return BladDanych;
  }
  wyjscie_ << Tekst("cli_sync_przyjety", "Certificate accepted: %s", o) << Qt::endl;
  return Sukces;
}

int TPolecenie::StanSynchronizacji(const TArgumenty& a) {
  if (const int kod = OtworzProfil(true); kod != Sukces) return kod;
  const QString folder = Lokalizacje().FolderUzytkownika();
  synchro::TUstawieniaSynchronizacji u;
  QString blad;
  if (!synchro::WczytajUstawieniaSynchronizacji(folder, u, &blad)) {
    BladOdczytuPliku(QDir::toNativeSeparators(synchro::PlikUstawienSynchronizacji(folder)) +
                     QStringLiteral("\r\n") + blad);
    return BladDanych;
  }
  const synchro::TStan stan = synchro::WczytajStan(folder);
  const synchro::TOstatniWynik& o = stan.ostatni;
  // Never the password: only where it is kept.
  const QString haslo = !u.Skonfigurowana() ? QString()
                        : u.plikHasla.isEmpty() ? QStringLiteral("secret store")
                                                : QStringLiteral("file ") + u.plikHasla;
  if (a.Ma(QStringLiteral("--json"))) {
    QJsonObject j;
    j[QStringLiteral("configured")] = u.Skonfigurowana();
    j[QStringLiteral("server")] = u.serwer;
    j[QStringLiteral("user")] = u.uzytkownik;
    j[QStringLiteral("calendar")] = QJsonObject{{QStringLiteral("name"), u.nazwaKalendarza},
                                                {QStringLiteral("url"), u.kalendarz}};
    j[QStringLiteral("addressbook")] = QJsonObject{{QStringLiteral("name"), u.nazwaKsiazki},
                                                   {QStringLiteral("url"), u.ksiazka}};
    j[QStringLiteral("enabled")] = u.wlaczona;
    j[QStringLiteral("interval_minutes")] = u.coIleMinut;
    j[QStringLiteral("insecure_http")] = u.zgodaNaHttp;
    j[QStringLiteral("password")] = haslo;
    j[QStringLiteral("accepted_certificates")] = QJsonArray::fromStringList(u.odciski);
    QJsonValue ostatni;
    if (o.czas.isValid())
      ostatni = QJsonObject{{QStringLiteral("time"), o.czas.toString(Qt::ISODate)},
                            {QStringLiteral("ok"), o.ok},
                            {QStringLiteral("sent"), o.wyslane},
                            {QStringLiteral("received"), o.pobrane},
                            {QStringLiteral("trashed"), o.doKosza},
                            {QStringLiteral("deleted"), o.usuniete},
                            {QStringLiteral("conflicts"), o.konflikty},
                            {QStringLiteral("skipped"), o.pominiete},
                            {QStringLiteral("message"), o.komunikat}};
    j[QStringLiteral("last")] = ostatni;
    PiszJson(wyjscie_, j);
    return Sukces;
  }
  if (!u.Skonfigurowana()) {
    wyjscie_ << "configured: no" << Qt::endl;
    return Sukces;
  }
  wyjscie_ << "server: " << u.serwer << '\n'
           << "user: " << u.uzytkownik << '\n'
           << "calendar: " << u.nazwaKalendarza << " <" << u.kalendarz << ">\n"
           << "addressbook: " << u.nazwaKsiazki << " <" << u.ksiazka << ">\n"
           << "enabled: " << (u.wlaczona ? "yes" : "no") << '\n'
           << "interval_minutes: " << u.coIleMinut << '\n'
           << "insecure_http: " << (u.zgodaNaHttp ? "yes" : "no") << '\n'
           << "password: " << haslo << '\n';
  for (const QString& c : u.odciski) wyjscie_ << "accepted_certificate: " << c << '\n';
  if (o.czas.isValid()) {
    wyjscie_ << "last: " << o.czas.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
             << (o.ok ? " ok" : " failed") << ", sent " << o.wyslane << ", received " << o.pobrane
             << ", trashed " << o.doKosza << ", deleted " << o.usuniete << ", conflicts "
             << o.konflikty << ", skipped " << o.pominiete << '\n';
    if (!o.komunikat.isEmpty()) wyjscie_ << "message: " << QString(o.komunikat).replace(QLatin1Char('\n'), QStringLiteral("; ")) << '\n';
  } else {
    wyjscie_ << "last: never\n";
  }
  wyjscie_.flush();
  return Sukces;
}

// ---------------------------------------------------------------------------
// holidays

int TPolecenie::Swieta(const TArgumenty& a) {
  if (a.slowa.size() != 1) throw TBladUzycia(QString(), true);
  const int rok = Liczba(a.slowa.front(), 1583, 9999);
  const TSwietaLista lista = ListaNaRok(static_cast<uint16_t>(rok));
  const bool json = a.Ma(QStringLiteral("--json"));
  QJsonArray wynik;
  for (const TSwietoElem& e : lista) {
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
  if (poImieniu ? !a.slowa.isEmpty() : a.slowa.size() != 1) throw TBladUzycia(QString(), true);
  int dzien = 0, miesiac = 0;
  if (!poImieniu) {
    // DD.MM of any year, 29 February included.
    const QDate d = QDate::fromString(a.slowa.front() + QStringLiteral(".2000"), QStringLiteral("d.M.yyyy"));
    if (!d.isValid()) throw TBladUzycia(ZlaWartosc(a.slowa.front()));
    dzien = d.day();
    miesiac = d.month();
  }
  if (const int kod = OtworzProfil(false); kod != Sukces) return kod;
  WczytajImieniny();  // the profile's own list, else the built-in one
  if (!BezBledow()) return BladDanych;

  const auto& baza = ::Imieniny();
  const bool json = a.Ma(QStringLiteral("--json"));
  if (!poImieniu) {
    QJsonArray imiona;
    for (const std::string& imie : baza.ImionaDnia(dzien, miesiac)) {
      if (json)
        imiona.append(QString::fromStdString(imie));
      else
        wyjscie_ << QString::fromStdString(imie) << Qt::endl;
    }
    if (json) PiszJson(wyjscie_, imiona);
    return Sukces;
  }

  const int i = baza.ZnajdzImie(a.Wartosc(QStringLiteral("--name")).toStdString());
  if (i < 0) {
    PiszBrak(wyjscie_, json);
    return Sukces;
  }
  QStringList dni;
  for (const TDzienImienin& d : baza[i].dates)
    dni.append(QStringLiteral("%1.%2").arg(d.dzien, 2, 10, QLatin1Char('0')).arg(d.miesiac, 2, 10, QLatin1Char('0')));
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
  TPolecenie polecenie(wyjscie, bledy, srodowisko);
  const int kod = polecenie.Wykonaj(argumenty);
  wyjscie.flush();
  bledy.flush();
  return kod;
}

int Uruchom(int argc, char** argv) {
  QCoreApplication aplikacja(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("velmars-organizer"));
  QCoreApplication::setApplicationVersion(QStringLiteral(ORGANIZER_VERSION));
  QTextStream wyjscie(stdout), bledy(stderr);
  TSrodowisko srodowisko;
  srodowisko.folderProgramu = platform::FolderProgramu();
  srodowisko.folderDanych = platform::FolderDanychProgramu();
  return Wykonaj(QCoreApplication::arguments(), wyjscie, bledy, srodowisko);
}

}  // namespace polecenia
