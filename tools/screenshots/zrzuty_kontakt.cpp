// Pictures of the contact editor: a new contact, the sample contact in the
// start layout and with every section unrolled, and a new contact in English
// (also unrolled, with a birthday whose year is not known).
#include <QCheckBox>
#include <QDate>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

#include "app/formglowny.h"
#include "controls/rollbutton.h"
#include "lang/frazy.h"
#include "model/kolekcje.h"
#include "windows/formadresedycja.h"
#include "zrzuty.h"

namespace {

// Takes the main window's contact editor through a series of states and saves a picture of each.
// ZrzutyKontaktu is registered at program start and called with the filled sample profile; it
// finds the contact to edit by name, and skips those pictures when the search gives -1. The editor
// is shared with the main window, so the set puts its layout and the Polish texts back at the end.
int PozycjaKontaktu(const char* imie, const char* nazwisko) {
  for (int i = 0; i < Kontakty().Count(); ++i)
    if (Kontakty()[i].firstname == imie && Kontakty()[i].lastname == nazwisko) return i;
  return -1;
}

// Hidden again after the picture, so the next state is filled in before the form is shown.
void Pokaz(TFormAdresEdycja& okno, const QString& nazwa) {
  okno.show();
  Zapisz(okno, nazwa);
  okno.hide();
}

void ZrzutyKontaktu(TFormGlowny& glowne) {
  TFormAdresEdycja& okno = *glowne.FormAdresEdycja();
  okno.UstawPoczatkowyUklad();

  okno.WypelnijNowy(QDate(2026, 12, 15), 0);
  Pokaz(okno, QStringLiteral("contact-new"));

  const int anna = PozycjaKontaktu("Anna", "Nowak");
  // Filling can also fail, and then both edit pictures are left out.
  if (anna >= 0 && okno.WypelnijEdycje(anna)) {
    Pokaz(okno, QStringLiteral("contact-edit"));
    // The rest of the form in use as well (shown only, never stored).
    okno.przwczurodziny()->setChecked(true);
    okno.przwczurodzinyile()->setValue(7);
    okno.przwczCodzUrodziny()->setChecked(true);
    okno.przimieniny()->setChecked(true);
    okno.www()->setPlainText(QStringLiteral("https://anna-nowak.example.pl"));
    okno.info()->setPlainText(QStringLiteral("Lubi zieloną herbatę i jazz.\nRozmiar: M"));
    okno.organizacja()->setText(QStringLiteral("Biblioteka Miejska w Łodzi"));
    okno.stanowisko()->setText(QStringLiteral("Starsza bibliotekarka"));
    for (TRollButton* g : {okno.rollbKontakty(), okno.rollbInformacje()}) g->SetRolled(false);
    Pokaz(okno, QStringLiteral("contact-edit-unrolled"));
    // Folds the sections again, so the English form starts from the same layout.
    okno.UstawPoczatkowyUklad();
  }

  WczytajJezyk(QStringLiteral("English"));
  okno.odswiezwszystkieteksty();
  okno.WypelnijNowy(QDate(2026, 12, 15), 1);
  okno.tytuly()->setText(QStringLiteral("dr"));
  okno.imie()->setText(QStringLiteral("Jan"));
  okno.nazwisko()->setText(QStringLiteral("Kowalski"));
  okno.ChUrodziny()->setChecked(true);
  okno.urodziny()->setDate(QDate(1985, 3, 3));
  Pokaz(okno, QStringLiteral("contact-new-english"));
  // The form is not filled anew, so the name and birthday entered above stay in this picture.
  okno.organizacja()->setText(QStringLiteral("Kowalski & Sons Ltd."));
  okno.stanowisko()->setText(QStringLiteral("Managing director"));
  okno.kodPocztowy()->setText(QStringLiteral("SW1A 1AA"));
  okno.region()->setText(QStringLiteral("Greater London"));
  okno.chBezRoku()->setChecked(true);
  for (TRollButton* g : {okno.rollbKontakty(), okno.rollbInformacje()}) g->SetRolled(false);
  Pokaz(okno, QStringLiteral("contact-new-english-unrolled"));
  okno.UstawPoczatkowyUklad();
  // Later pictures in this process expect Polish texts.
  WczytajJezyk(QStringLiteral("Polski"));
  okno.odswiezwszystkieteksty();
}

static TRejestrZrzutow r("kontakt", &ZrzutyKontaktu);

}  // namespace
