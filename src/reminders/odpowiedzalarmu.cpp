/*
 * Carries an alarm's answer into the reminder table. The entry is first found again by its
 * identity, then marked deleted or given an excluded day, and last a snooze is added as a separate
 * entry. One answer can do both, so the order matters. The snooze's time and its one-time form
 * come from the two helpers at the top.
 */
#include "reminders/odpowiedzalarmu.h"

#include "storage/konfiguracja.h"

TDateTime MomentDrzemki(TDateTime teraz, int dni, int godziny, int minuty) {
  TDateTime kiedy = dt::DodajMinuty(teraz, minuty);
  kiedy = dt::DodajGodziny(kiedy, godziny);
  kiedy = dt::DodajDni(kiedy, dni);
  // Seconds are cut, not rounded: 10:00:40 plus 5 minutes gives 10:05:00.
  return dt::ZamienMilisekundy(dt::ZamienSekundy(kiedy, 0), 0);
}

void UstawJakoDrzemke(TPrzypomnienie& p, TDateTime kiedy) {
  p.regula = TRegulaPowtarzania{};
  p.type = 1;
  p.deleteaftershow = true;
  // The answer may have marked the source deleted just before it was copied.
  p.deleted = false;
  p.repeating = PowtJednorazowo;
  p.todate_enabled = false;
  p.special_occasion = false;
  p.holiday = false;
  p.fromdate = kiedy;
}

bool ZastosujOdpowiedz(TTabelaPrzypomnien& t, TTozsamosc tozsamosc, int& indeks,
                       const TPrzypomnienie& wpis, const TOdpowiedzAlarmu& odpowiedz,
                       TDateTime teraz) {
  indeks = t.Znajdz(tozsamosc, indeks);
  bool zmiana = false;
  if (odpowiedz.usun && t.Poprawny(indeks)) {
    t[indeks].deleted = true;
    zmiana = true;
  } else if (odpowiedz.usunTo && odpowiedz.alert && t.Poprawny(indeks) &&
             WieleWystapien(t[indeks])) {
    t[indeks].regula.Wyklucz(odpowiedz.alert->wystapienie.dzien);
    zmiana = true;
  }
  if (odpowiedz.drzemka) {
    if (t.Poprawny(indeks)) {
      t.Zduplikuj(indeks);
    } else {
      // The reminder went while its alarm was shown: the snooze is made from
      // what the alarm showed, never lost.
      t.Dodaj(wpis);
      t[t.LiczbaWpisow() - 1].uid.clear();
    }
    // Taken after the table has grown; both branches rely on the new entry being last.
    TPrzypomnienie& p = t[t.LiczbaWpisow() - 1];
    if (odpowiedz.alert) {
      // Named while the copy still holds the series' changed occurrences.
      p.name = NazwaWystapienia(p, odpowiedz.alert->wystapienie);
      p.content = TrescWystapienia(p, odpowiedz.alert->wystapienie);
    }
    const TDateTime kiedy =
        MomentDrzemki(teraz, odpowiedz.dni, odpowiedz.godziny, odpowiedz.minuty);
    // Resets the whole rule, so the alert below must be set after it.
    UstawJakoDrzemke(p, kiedy);
    const TDateTime moment = odpowiedz.alert ? odpowiedz.alert->wystapienie.moment : 0;
    qint64 doMomentu = 0, odKiedy = 0;
    // With the moment at 12:00 and the snooze ending at 11:50, the copy stays at 12:00 with one
    // alert 10 minutes ahead.
    if (odpowiedz.alert && odpowiedz.alert->minut > 0 && moment != 0 &&
        dt::NaMs(moment, doMomentu) && dt::NaMs(kiedy, odKiedy) && odKiedy < doMomentu) {
      p.fromdate = moment;
      p.regula.alerts = {int32_t((doMomentu - odKiedy) / 60000)};
    }
    zmiana = true;
  }
  return zmiana;
}

TStylAlarmu StylAlarmu(const TPrzypomnienie& p) {
  const uint8_t styl = p.defaultStyle ? Ustawienia().alarm_style : p.alarm_style;
  return styl == AlarmPulpit ? AlarmPulpit : AlarmOkienko;
}
