#include "reminders/harmonogram.h"

#include <QLocale>

#include <algorithm>
#include <cstdlib>

#include "lang/frazy.h"
#include "model/kolekcje.h"
#include "platform/zegar.h"
#include "reminders/urodziny.h"
#include "reminders/wystapienia.h"
#include "storage/konfiguracja.h"
#include "storage/lokalizacje.h"

// ---------------------------------------------------------------------------
// Register of open pop-ups

void TListaPrzypomnien::Dodaj(IOknoPrzypomnienia* okno, uint8_t rodzaj, int32_t indeks) {
  // A null window is dropped here, so Znajdz and IleBlisko can call through okno without a check
  // of their own.
  if (okno == nullptr || IndeksOkna(okno) >= 0) return;
  wpisy_.push_back({okno, rodzaj, indeks});
}

int TListaPrzypomnien::IndeksOkna(const IOknoPrzypomnienia* okno) const {
  for (int i = 0; i < Ile(); ++i)
    if (wpisy_[std::size_t(i)].okno == okno) return i;
  return -1;
}

void TListaPrzypomnien::Usun(const IOknoPrzypomnienia* okno) {
  const int i = IndeksOkna(okno);
  // Only the entry goes, not the window. The register holds raw pointers that later searches call
  // through, so a window has to be removed before it is destroyed. Erasing also shifts the later
  // positions down by one.
  if (i >= 0) wpisy_.erase(wpisy_.begin() + i);
}

void TListaPrzypomnien::UstawIndeks(const IOknoPrzypomnienia* okno, int32_t indeks) {
  const int i = IndeksOkna(okno);
  if (i >= 0) wpisy_[std::size_t(i)].indeks = indeks;
}

void TListaPrzypomnien::OdszukajWszystkie() {
  // Windows may leave while they look (a reminder gone): by copy.
  const std::vector<TListaPrzypomnienEl> wpisy = wpisy_;
  for (const TListaPrzypomnienEl& w : wpisy)
    if (IndeksOkna(w.okno) >= 0) UstawIndeks(w.okno, w.okno->Odszukaj(w.indeks));
}

void TListaPrzypomnien::PorzucWszystkie() {
  const std::vector<TListaPrzypomnienEl> wpisy = wpisy_;
  for (const TListaPrzypomnienEl& w : wpisy)
    if (IndeksOkna(w.okno) >= 0) w.okno->Porzuc();
  wpisy_.clear();
}

int TListaPrzypomnien::Znajdz(uint8_t rodzaj, int32_t indeks, bool naWierzch) const {
  for (int i = 0; i < Ile(); ++i) {
    const auto& w = wpisy_[std::size_t(i)];
    if (w.rodzaj == rodzaj && w.indeks == indeks) {
      if (naWierzch) w.okno->NaWierzch();
      return i;
    }
  }
  return -1;
}

int TListaPrzypomnien::IleBlisko(int x, int y, int szerokosc, int wysokosc,
                                 const IOknoPrzypomnienia* pomin) const {
  const auto blisko = [](int a, int b) { return std::abs(a - b) <= 4; };
  int ile = 0;
  for (const auto& w : wpisy_) {
    if (w.okno == pomin) continue;
    const QRect r = w.okno->Prostokat();
    if (r.isEmpty()) continue;
    if ((blisko(r.x(), x) && blisko(r.y(), y)) ||
        (blisko(r.x() + r.width(), x + szerokosc) && blisko(r.y() + r.height(), y + wysokosc)))
      ++ile;
  }
  return ile;
}

// ---------------------------------------------------------------------------
// Scheduler

namespace {

// A moment cut to its whole minute.
TDateTime DoMinuty(TDateTime t) { return dt::ZamienMilisekundy(dt::ZamienSekundy(t, 0), 0); }

// Compares whole milliseconds rather than the raw values. A value that cannot be converted makes
// both this and Wczesniej false, so a false Wczesniej does not prove that a is at or after b.
bool Rowne(TDateTime a, TDateTime b) {
  qint64 ma = 0, mb = 0;
  return dt::NaMs(a, ma) && dt::NaMs(b, mb) && ma == mb;
}

bool Wczesniej(TDateTime a, TDateTime b) {
  qint64 ma = 0, mb = 0;
  return dt::NaMs(a, ma) && dt::NaMs(b, mb) && ma < mb;
}

QString Moment(TDateTime t) {
  const QLocale l = QLocale::system();
  return l.toString(dt::Data(t), QLocale::ShortFormat) + QLatin1Char(' ') +
         l.toString(dt::Czas(t), QLocale::LongFormat);
}

}  // namespace

bool AlarmNaCzas(const TPrzypomnienie& p) {
  return !p.deleted && p.type == 1 && !p.special_occasion;
}

int NastepnyAlarm(const TTabelaPrzypomnien& tabela, TDateTime od, TDateTime& moment) {
  int indeks = -1;
  moment = dt::ZCzesci(9999, 12, 31, 23, 59, 59, 99);
  for (int i = 0; i < tabela.LiczbaWpisow(); ++i) {
    const TPrzypomnienie& p = tabela[i];
    if (!AlarmNaCzas(p)) continue;
    // The span excludes its end: on equal moments the lowest index stays.
    // Without alerts of its own a reminder's alert is its occurrence.
    TAlert a;
    if (PierwszyAlert(p, od, moment, a)) {
      indeks = i;
      moment = a.moment;
    }
  }
  return indeks;
}

bool THarmonogram::Kwalifikuje(int i) const { return AlarmNaCzas(Przypomnienia()[i]); }

void THarmonogram::ProfilOtwarty() {
  otwarty_ = true;
  // The missed-alarm span starts where the profile was last closed, as read
  // now: any save of the settings before the first checks moves closedTime.
  zamknietyOd_ = Ustawienia().closedTime;
  sprawdzonoDo_ = Zegar().Teraz();
  ostatniaMinuta_ = 0;
  // Nothing looked at yet: the start's minute before it is the missed
  // alarms' check's.
  sprawdzoneOd_ = sprawdzonoDo_;
  sprawdzone_.clear();
  odswiezkolejke();
}

bool THarmonogram::KluczSprawdzonego(int i, std::pair<TTozsamosc, qint64>& klucz,
                                     TAlert& alert) const {
  if (!Kwalifikuje(i) || !PierwszyAlert(Przypomnienia()[i], sprawdzoneOd_, sprawdzonoDo_, alert))
    return false;
  qint64 ms = 0;
  if (!dt::NaMs(alert.moment, ms)) return false;
  klucz = {Przypomnienia().Tozsamosc(i), ms};
  return true;
}

void THarmonogram::ZapamietajSprawdzone(TDateTime od) {
  sprawdzoneOd_ = od;
  sprawdzone_.clear();
  for (int i = 0; i < Przypomnienia().LiczbaWpisow(); ++i) {
    std::pair<TTozsamosc, qint64> klucz;
    TAlert a;
    if (KluczSprawdzonego(i, klucz, a)) sprawdzone_.push_back(klucz);
  }
}

void THarmonogram::PoZmianieTabeli() {
  if (otwarty_ && Lokalizacje().ProfilOtwarty() && sprawdzoneOd_ != 0 &&
      !Wczesniej(Zegar().Teraz(), sprawdzoneOd_)) {
    const int zapamietany = nastepnyIndeks_;
    for (int i = 0; i < Przypomnienia().LiczbaWpisow(); ++i) {
      std::pair<TTozsamosc, qint64> klucz;
      TAlert a;
      if (!KluczSprawdzonego(i, klucz, a) ||
          std::find(sprawdzone_.begin(), sprawdzone_.end(), klucz) != sprawdzone_.end())
        continue;
      sprawdzone_.push_back(klucz);
      nastepnyIndeks_ = i;
      OtworzOkienko(i, a);
    }
    nastepnyIndeks_ = zapamietany;
  }
  odswiezkolejke();
}

void THarmonogram::ProfilZamkniety() { otwarty_ = false; }

// Picks the moment to search from, then replaces the queue. With alarms checked up to 10:05:00, a
// clock at 10:05:20 searches from 10:05:00, and so does a clock at 10:04:00. If the clock was put
// back to 09:00, the mark is over a minute ahead and is ignored, so the search starts at 09:00.
void THarmonogram::odswiezkolejke(TDateTime start) {
  TDateTime od = Zegar().Teraz();
  if (start > kBezStartu) {
    od = start;
  } else if (sprawdzonoDo_ != 0 && Wczesniej(sprawdzonoDo_, od)) {
    // The present minute has not been looked at yet (the timer is late or
    // not aligned): keep its alarms in the queue.
    od = sprawdzonoDo_;
  } else if (sprawdzonoDo_ != 0 && Wczesniej(od, sprawdzonoDo_) &&
             !Wczesniej(dt::DodajMinuty(od, 1), sprawdzonoDo_)) {
    // The present minute has been looked at: its alarms were shown. A tick
    // that reads the clock at the minute's very first millisecond must not
    // queue them again, or the queue would stay on them and every later
    // alarm wait for the next refresh.
    od = sprawdzonoDo_;
  }
  nastepnyIndeks_ = NastepnyAlarm(Przypomnienia(), od, nastepnyMoment_);
  widok_.TekstKolejki(TekstKolejki());
}

QString THarmonogram::TekstKolejki() const {
  // In the language of the interface (the Polish words where it has none).
  const QString nastepne = FrazaLub("kolejka_nastepne", QStringLiteral("Następne: "));
  if (nastepnyIndeks_ < 0 || !Przypomnienia().Poprawny(nastepnyIndeks_))
    return nastepne + FrazaLub("kolejka_brak", QStringLiteral("brak"));
  const TPrzypomnienie& p = Przypomnienia()[nastepnyIndeks_];
  const QString nl = QStringLiteral("\r\n");
  return nastepne + nl + QStringLiteral("id: ") + QString::number(nastepnyIndeks_) + nl +
         QString::fromStdString(p.name) + nl + Moment(p.fromdate) + nl +
         FrazaLub("kolejka_najblizsze", QStringLiteral("najbliższe: ")) + Moment(nastepnyMoment_) +
         nl + QString::number(p.repeating);
}

void THarmonogram::OtworzOkienko(int indeks, const TAlert& alert) {
  if (const int jest = lista_.Znajdz(OkienkoPrzypomnienia, indeks, true); jest >= 0) {
    lista_[jest].okno->NowyAlert(alert);
    return;
  }
  IOknoPrzypomnienia* okno = otwieracz_.Utworz(OkienkoPrzypomnienia, indeks, alert, false);
  if (okno == nullptr) return;
  lista_.Dodaj(okno, OkienkoPrzypomnienia, indeks);
  otwieracz_.Pokaz(okno);
}

void THarmonogram::OtworzKontaktowe(uint8_t rodzaj) {
  if (lista_.Znajdz(rodzaj, -1, false) >= 0) return;
  IOknoPrzypomnienia* okno = otwieracz_.Utworz(rodzaj, -1, TAlert{}, false);
  if (okno == nullptr) return;
  lista_.Dodaj(okno, rodzaj, -1);
  otwieracz_.Pokaz(okno);
}

void THarmonogram::CoMinutePrzypomnieniaTimer() {
  if (!otwarty_ || !Lokalizacje().ProfilOtwarty()) return;
  const TDateTime teraz = Zegar().Teraz();
  if (!wyrownany_ && dt::Sekunda(teraz) == 0) {
    wyrownany_ = true;
    widok_.UstawInterwal(kInterwalMinutowy);
  }
  if (wyrownany_) {
    const TDateTime minuta = DoMinuty(teraz);
    // Midnight; also one that no tick saw because the computer slept.
    const bool polnoc = (dt::Godzina(teraz) == 0 && dt::Minuta(teraz) == 0) ||
                        (ostatniaMinuta_ != 0 && !dt::TenSamDzien(minuta, ostatniaMinuta_));
    ostatniaMinuta_ = minuta;
    if (polnoc) {
      pokazdzisiejszeurodziny();
      SprawdzCzyszczenie();
      widok_.Polnoc();
    }
    if (dt::Minuta(teraz) == 0) ZapiszUstawienia();

    const TDateTime poprzednio = sprawdzonoDo_;
    sprawdzonoDo_ = dt::DodajMinuty(minuta, 1);
    bool wMinucie = false;
    if (Przypomnienia().LiczbaWpisow() > 0) {
      // Minutes that no tick looked at (sleep, a held-up timer): their
      // alarms are shown now instead of being lost.
      if (poprzednio != 0 && Wczesniej(poprzednio, minuta)) PokazZalegle(poprzednio, minuta);
      wMinucie = nastepnyIndeks_ >= 0 && Rowne(DoMinuty(nastepnyMoment_), minuta);
      if (wMinucie) {
        pokazanoOstatnie_ = true;
        ostatniMoment_ = nastepnyMoment_;
        widok_.PokazOstatnieDostepne();
        PokazPrzypomnieniaNa(nastepnyMoment_, false);
        ZapiszUstawienia();
      }
    }
    // What the minute held, for a change of the table within it. The queue
    // tells when it held no alarm: then there is nothing to go through.
    if (wMinucie) {
      ZapamietajSprawdzone(minuta);
    } else {
      sprawdzoneOd_ = minuta;
      sprawdzone_.clear();
    }
  }
  widok_.PoTyknieciu();
}

void THarmonogram::OtworzPierwszeWystapienia(TDateTime od, TDateTime doMomentu) {
  const auto& tabela = Przypomnienia();
  for (int i = 0; i < tabela.LiczbaWpisow(); ++i) {
    TAlert a;
    if (Kwalifikuje(i) && PierwszyAlert(tabela[i], od, doMomentu, a)) {
      nastepnyIndeks_ = i;
      OtworzOkienko(i, a);
    }
  }
}

void THarmonogram::PokazZalegle(TDateTime od, TDateTime doMomentu) {
  OtworzPierwszeWystapienia(od, doMomentu);
  // From the start of the present minute, so its own alarms stay queued.
  odswiezkolejke(doMomentu);
}

void THarmonogram::PokazPrzypomnieniaNa(TDateTime moment, bool zUsunietymi) {
  const int zapamietany = nastepnyIndeks_;
  // Alarms are set in whole minutes: the span is [moment, moment + 1 s).
  const TDateTime koniec = dt::DodajSekundy(moment, 1);
  const auto& tabela = Przypomnienia();
  for (int i = 0; i < tabela.LiczbaWpisow(); ++i) {
    const TPrzypomnienie& p = tabela[i];
    if (p.deleted && !(zUsunietymi && p.deleteaftershow)) continue;
    if (p.type != 1) continue;
    TAlert a;
    if (!PierwszyAlert(p, moment, koniec, a)) continue;
    nastepnyIndeks_ = i;
    a.moment = moment;
    OtworzOkienko(i, a);
  }
  nastepnyIndeks_ = zapamietany;
  odswiezkolejke();
}

void THarmonogram::pokazcominelo() {
  const TDateTime teraz = Zegar().Teraz();
  TDateTime od = zamknietyOd_;
  // Differences of moments are in days: a profile closed 30 days ago gets only the last 14.
  if (teraz - od > kNajdluzejZamkniety) od = dt::DodajDni(teraz, -kNajdluzejZamkniety);
  // A closing moment after now (the clock was put back) misses nothing;
  // the span must never reach into the future.
  if (Wczesniej(teraz, od)) od = teraz;
  OtworzPierwszeWystapienia(od, teraz);
  // Keeps the queue from returning to moments just covered. The mark only moves forward, as a tick
  // may already have set it to the end of this minute.
  if (Wczesniej(sprawdzonoDo_, teraz)) sprawdzonoDo_ = teraz;
  odswiezkolejke();
  ZapiszUstawienia();
}

void THarmonogram::pokazdzisiejszeurodziny() {
  const TDateTime teraz = Zegar().Teraz();
  const QDate dzis = dt::Data(teraz);
  bool urodziny = false, imieniny = false;
  const auto& kontakty = Kontakty();
  for (int i = 0; i < kontakty.Count() && !(urodziny && imieniny); ++i) {
    const TAdresObj& k = kontakty[i];
    if (!urodziny && SprawdzUrodziny(k, dzis).powod != TPowodPrzypomnienia::Brak) urodziny = true;
    if (!imieniny && SprawdzImieniny(k, dzis).powod != TPowodPrzypomnienia::Brak) imieniny = true;
  }
  if (imieniny) OtworzKontaktowe(OkienkoImienin);
  if (urodziny) OtworzKontaktowe(OkienkoUrodzin);

  const TDateTime poczatekDnia = dt::ZDaty(dzis);
  const auto& tabela = Przypomnienia();
  for (int i = 0; i < tabela.LiczbaWpisow(); ++i) {
    const TPrzypomnienie& p = tabela[i];
    TAlert a;
    if (!p.special_occasion || p.deleted || p.type != 1 ||
        !PierwszeWystapienie(p, poczatekDnia, dt::DodajMinuty(poczatekDnia, 24 * 60),
                             a.wystapienie))
      continue;
    // The pop-up shows the day, not a time.
    a.moment = a.wystapienie.moment = poczatekDnia;
    const int zapamietany = nastepnyIndeks_;
    nastepnyIndeks_ = i;
    OtworzOkienko(i, a);
    nastepnyIndeks_ = zapamietany;
  }
}

void THarmonogram::SprawdzCzyszczenie() {
  auto& u = Ustawienia();
  const TDateTime teraz = Zegar().Teraz();
  const int dni = dt::DniMiedzy(u.last_datetime, teraz);
  // With every_days 30, 29 days return here and 30 open the dialog.
  if (dni < u.every_days) return;
  widok_.PokazCzyszczenie(dni);
  // The clock is read again because the dialog may have stayed open for long.
  u.last_datetime = Zegar().Teraz();
  ZapiszUstawienia();
}

void THarmonogram::tmrPierwszeInformacjeTimer() {
  // The clean-up check comes last since its dialog holds up this method until closed.
  pokazcominelo();
  pokazdzisiejszeurodziny();
  SprawdzCzyszczenie();
}

void THarmonogram::FormActivate() {
  if (!uruchomiony_) {
    widok_.OdswiezSiatke();
    return;
  }
  odswiezkolejke();
  widok_.PoAktywacji();
  // Each activation aligns the timer afresh, which also corrects any drift from whole minutes.
  wyrownany_ = false;
  widok_.UstawInterwal(kInterwalSekundowy);
}

void THarmonogram::ActionPWywolajExecute(int indeks, const QDate& dzienKalendarza) {
  if (!Przypomnienia().Poprawny(indeks)) return;
  nastepnyIndeks_ = indeks;
  if (lista_.Znajdz(OkienkoPrzypomnienia, indeks, false) < 0) {
    const TPrzypomnienie& p = Przypomnienia()[indeks];
    const QTime czas = dt::Czas(p.fromdate);
    TAlert a;
    const TDateTime dzien = dt::ZDaty(dzienKalendarza);
    // The day's own occurrence when it has one (an override may have moved
    // it), else the day at the reminder's time of day.
    if (p.regula.SamaSeria() ||
        !PierwszeWystapienie(p, dzien, dt::DodajMinuty(dzien, 24 * 60), a.wystapienie)) {
      a.wystapienie.moment =
          dt::ZCzesci(dzienKalendarza.year(), dzienKalendarza.month(), dzienKalendarza.day(),
                      czas.hour(), czas.minute(), czas.second(), czas.msec());
      a.wystapienie.dzien = NumerDniaMomentu(dzien);
    }
    a.moment = a.wystapienie.moment;
    IOknoPrzypomnienia* okno = otwieracz_.Utworz(OkienkoPrzypomnienia, indeks, a, true);
    if (okno != nullptr) {
      lista_.Dodaj(okno, OkienkoPrzypomnienia, indeks);
      otwieracz_.Pokaz(okno);
    }
  }
  odswiezkolejke();
}

// Only the moment was kept, so the batch is worked out again from the table as it is now.
void THarmonogram::ActionPPokazOstatnieExecute() { PokazPrzypomnieniaNa(ostatniMoment_, true); }

void THarmonogram::ZapomnijOstatnie() {
  pokazanoOstatnie_ = false;
  ostatniMoment_ = 0;
}
