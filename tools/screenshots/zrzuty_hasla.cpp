// Pictures of the master password, in both languages: the locked passwords
// page (plain, after a wrong password, during the wait after five, after an
// idle lock that discarded an edit, also in a small window), the dialogs
// that set, change and remove the master password, and the options' rows.
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

#include "app/blokadahasel.h"
#include "app/formglowny.h"
#include "lang/frazy.h"
#include "platform/zegar.h"
#include "storage/skarbiec.h"
#include "windows/formhasla.h"
#include "windows/formhaslaedycja.h"
#include "windows/formhasloglowne.h"
#include "windows/frmopcje.h"
#include "windows/panelodblokowania.h"
#include "windows/pracawtle.h"
#include "zrzuty.h"

namespace {

const QString kGlowne = QStringLiteral("Zielony parasol nad Wisłą 1987");

void Sprobuj(TPanelOdblokowania& panel, const QString& haslo) {
  panel.edHaslo()->setText(haslo);
  panel.btnOdblokujClick();
  panel.Praca().Czekaj();
  QCoreApplication::processEvents();
}

void Dialog(TFormHasloGlowne::TRodzaj rodzaj, const char* nazwa, const QString& sufiks,
            const QString& obecne, const QString& nowe) {
  TFormHasloGlowne okno(rodzaj);
  if (okno.edObecne()) okno.edObecne()->setText(obecne);
  if (okno.edNowe()) {
    okno.edNowe()->setText(nowe);
    okno.edPowtorz()->setText(nowe);
  }
  okno.show();
  Zapisz(okno, QString::fromLatin1(nazwa) + sufiks);
}

void ZrzutyJezyka(TFormGlowny& glowne, const QString& sufiks) {
  glowne.pokazramke(TFormGlowny::StronaHasel);
  TFormHasla& strona = *glowne.FormHasla();
  TPanelOdblokowania& panel = *strona.PanelOdblokowania();

  glowne.BlokadaHasel().Zablokuj(TBlokadaHasel::Polecenie);
  Zapisz(glowne, QStringLiteral("passwords-locked") + sufiks);
  Sprobuj(panel, QStringLiteral("parasol"));
  Zapisz(strona, QStringLiteral("passwords-locked-wrong") + sufiks);
  for (int i = 0; i < 4; ++i) Sprobuj(panel, QStringLiteral("parasol"));
  Zapisz(strona, QStringLiteral("passwords-locked-wait") + sufiks);
  // The wait passes (the tool's clock stands still otherwise).
  auto* zegar = dynamic_cast<TZegarUstawiany*>(&Zegar());
  if (zegar) zegar->Przesun(1.0 / 24);
  Sprobuj(panel, kGlowne);
  if (zegar) zegar->Przesun(-1.0 / 24);

  // Locked after the idle minutes with an edited entry open.
  TFormHaslaEdycja& edytor = *glowne.FormHaslaEdycja();
  edytor.WypelnijEdycje(0);
  edytor.show();
  edytor.haslo()->setText(QStringLiteral("zmienione"));
  glowne.BlokadaHasel().Zablokuj(TBlokadaHasel::Bezczynnosc);
  Zapisz(strona, QStringLiteral("passwords-locked-idle") + sufiks);
  // The same in a small window: the lines stay whole and scroll.
  const QSize rozmiar = glowne.size();
  glowne.resize(640, 400);
  QCoreApplication::processEvents();
  Zapisz(glowne, QStringLiteral("passwords-locked-idle-640x400") + sufiks);
  glowne.resize(rozmiar);
  QCoreApplication::processEvents();
  Sprobuj(panel, kGlowne);

  Dialog(TFormHasloGlowne::Ustaw, "master-password-set", sufiks, QString(), kGlowne);
  Dialog(TFormHasloGlowne::Ustaw, "master-password-set-weak", sufiks, QString(),
         QStringLiteral("kotek"));
  Dialog(TFormHasloGlowne::Zmien, "master-password-change", sufiks, kGlowne,
         QStringLiteral("kotek2ma"));
  Dialog(TFormHasloGlowne::Usun, "master-password-remove", sufiks, kGlowne, QString());

  TfrmOpcje opcje([] {}, true, &glowne);
  opcje.show();
  Zapisz(opcje, QStringLiteral("options-general-master-password") + sufiks);
  opcje.hide();
}

void Zrzuty(TFormGlowny& glowne) {
  const int strona = glowne.BiezacaStrona();
  // Cheap keys: the pictures, not the costs, are wanted here.
  Skarbiec().UstawKoszt({1, 64});
  {
    TfrmOpcje opcje([] {}, true, &glowne);
    opcje.show();
    Zapisz(opcje, QStringLiteral("options-general-no-master-password"));
  }
  Skarbiec().WlaczSzyfrowanie(HasloZTekstu(kGlowne).Widok());
  ZrzutyJezyka(glowne, QString());
  WczytajJezyk(QStringLiteral("English"));
  glowne.odswiezwszystkieteksty();
  ZrzutyJezyka(glowne, QStringLiteral("-english"));
  WczytajJezyk(QStringLiteral("Polski"));
  glowne.odswiezwszystkieteksty();
  // The sample profile as the other pictures expect it: plain passwords,
  // the root folder named in Polish again.
  Skarbiec().Zablokuj();
  Skarbiec().Odblokuj(HasloZTekstu(kGlowne).Widok());
  Skarbiec().WylaczSzyfrowanie();
  Skarbiec().UstawKoszt(sejf::kKosztDomyslny);
  glowne.pokazramke(strona);
}

static TRejestrZrzutow r("hasla", &Zrzuty);

}  // namespace
