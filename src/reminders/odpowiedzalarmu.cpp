#include "reminders/odpowiedzalarmu.h"

#include "storage/konfiguracja.h"

TDateTime MomentDrzemki(TDateTime teraz, int dni, int godziny, int minuty) {
  TDateTime kiedy = dt::DodajMinuty(teraz, minuty);
  kiedy = dt::DodajGodziny(kiedy, godziny);
  kiedy = dt::DodajDni(kiedy, dni);
  return dt::ZamienMilisekundy(dt::ZamienSekundy(kiedy, 0), 0);
}

void UstawJakoDrzemke(TPrzypomnienie& p, TDateTime kiedy) {
  p.type = 1;
  p.deleteaftershow = true;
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
  }
  if (odpowiedz.drzemka) {
    if (t.Poprawny(indeks)) {
      t.Zduplikuj(indeks);
    } else {
      t.Dodaj(wpis);
      t[t.LiczbaWpisow() - 1].uid.clear();
    }
    UstawJakoDrzemke(t[t.LiczbaWpisow() - 1],
                     MomentDrzemki(teraz, odpowiedz.dni, odpowiedz.godziny, odpowiedz.minuty));
    zmiana = true;
  }
  return zmiana;
}

TStylAlarmu StylAlarmu(const TPrzypomnienie& p) {
  const uint8_t styl = p.defaultStyle ? Ustawienia().alarm_style : p.alarm_style;
  return styl == AlarmPulpit ? AlarmPulpit : AlarmOkienko;
}
