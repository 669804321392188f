// Pictures of the year view (page 7 of the main window, then one column at
// a high zoom scrolled to the end of the year, and four and six columns at
// that zoom in both languages) and of the three help windows: about, data
// locations and support.

#include <QCoreApplication>
#include <QScrollBar>

#include "app/formglowny.h"
#include "calendar/frmrok.h"
#include "lang/frazy.h"
#include "storage/konfiguracja.h"
#include "windows/formabout.h"
#include "zrzuty.h"

namespace {

void WidokRoku(TFormGlowny& okno) {
  TfrmRok& rok = *okno.FrmRok();
  const TUstawieniaUzytkownika przed = Ustawienia();
  okno.pokazramke(TFormGlowny::StronaRoku);
  QCoreApplication::processEvents();
  Zapisz(okno, QStringLiteral("main-page-year"));

  Ustawienia().column_count = 3;
  Ustawienia().vertical = false;
  okno.OdswiezRok();
  QCoreApplication::processEvents();
  Zapisz(rok, QStringLiteral("year-3-columns-along-rows"));

  // One column at 400 %, scrolled down to November and December.
  Ustawienia().column_count = 1;
  Ustawienia().zoom = 400;
  okno.OdswiezRok();
  QCoreApplication::processEvents();
  rok.scrollBarRok()->setValue(rok.scrollBarRok()->maximum());
  QCoreApplication::processEvents();
  Zapisz(rok, QStringLiteral("year-1-column-zoom-400"));

  // At 400 % the months are four times as high as wide: the titles keep to
  // the months' width, in the longer Polish names too.
  for (const char* jezyk : {"English", "Polski"}) {
    WczytajJezyk(QString::fromLatin1(jezyk));
    okno.odswiezwszystkieteksty();
    for (int kolumny : {4, 6}) {
      Ustawienia().column_count = kolumny;
      okno.OdswiezRok();
      rok.scrollBarRok()->setValue(0);
      QCoreApplication::processEvents();
      Zapisz(rok, QStringLiteral("year-%1-columns-zoom-400-%2")
                      .arg(kolumny)
                      .arg(QLatin1String(jezyk[0] == 'E' ? "en" : "pl")));
    }
  }

  Ustawienia() = przed;
  okno.OdswiezRok();
  okno.pokazramke(TFormGlowny::StronaPrzypomnien);
}

void OknaPomocy(TFormGlowny& okno) {
  {
    TFormAbout about(nullptr, okno.ActionPmcDonate(), &okno);
    about.setAttribute(Qt::WA_DeleteOnClose, false);
    about.show();
    Zapisz(about, QStringLiteral("about"));
    about.hide();
  }
  {
    TfrmInfo info(&okno);
    info.setAttribute(Qt::WA_DeleteOnClose, false);
    info.show();
    Zapisz(info, QStringLiteral("info"));
    info.hide();
  }
  {
    TfrmDonate wsparcie(&okno);
    wsparcie.setAttribute(Qt::WA_DeleteOnClose, false);
    wsparcie.show();
    Zapisz(wsparcie, QStringLiteral("donate"));
    wsparcie.hide();
  }
}

void Rok(TFormGlowny& okno) {
  WidokRoku(okno);
  OknaPomocy(okno);
}

static TRejestrZrzutow r("rok", &Rok);

}  // namespace
