// Pictures of the small dialogs: the folder-name prompt, the icon chooser
// with one icon enlarged, and the add-occasions dialog.
#include <QApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>

#include "app/formglowny.h"
#include "calendar/frmdodajokazje.h"
#include "controls/ikonyprogramu.h"
#include "controls/velmargrid.h"
#include "model/ikony.h"
#include "windows/formwyborikony.h"
#include "windows/frmpodajnazwe.h"
#include "zrzuty.h"

namespace {

void NazwaFolderu(TFormGlowny& glowne) {
  TFrmPodajNazwe okno(&glowne, nullptr);
  okno.Ustaw(QStringLiteral("Rodzina"), QStringLiteral("Dodaj"), -1);
  okno.show();
  Zapisz(okno, QStringLiteral("folder-name"));
}

void WyborIkony() {
  // Stands for the reminder editor's icon row.
  QWidget edytor;
  auto* uklad = new QHBoxLayout(&edytor);
  uklad->addStretch(1);
  auto* guzik = new QPushButton(QStringLiteral("..."), &edytor);
  uklad->addWidget(guzik);
  edytor.resize(420, 60);
  edytor.show();

  TFormWyborIkony* okno = TFormWyborIkony::Otworz(&edytor, guzik, nullptr);
  // The mouse over "Heart.png" (or the first picture file when it is missing).
  int wskazana = ListaIkon().IndeksIkony("Heart.png");
  if (wskazana < 0) wskazana = std::min(4, ListaIkon().Ile() - 1);
  const int kolumn = TFormWyborIkony::Uklad(ListaIkonPrzypomnienia().Ile()).width();
  const QPoint punkt(12 + 28 * (wskazana % kolumn) + 14, 12 + 28 * (wskazana / kolumn) + 14);
  QMouseEvent ruch(QEvent::MouseMove, punkt, okno->Ikony()->mapToGlobal(punkt), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(okno->Ikony(), &ruch);
  Zapisz(*okno, QStringLiteral("icon-chooser"));
  okno->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void DodajOkazje(TFormGlowny& glowne) {
  TfrmDodajOkazje okno(glowne, &glowne);
  TVelmarGrid& grid = *okno.grLista();
  // New Year, Fat Thursday and Easter ticked; Fat Thursday as a note and
  // the selected row.
  int wybrany = 0;
  for (int row = 1; row < grid.RowCount(); ++row) {
    const int numer = okno.Lista()[row - 1].Numer;
    if (numer != 9 && numer != 4 && numer != 0) continue;
    grid.SetCellChecked(TfrmDodajOkazje::kDodaj, row, true);
    if (numer == 4) {
      grid.SetCellChecked(TfrmDodajOkazje::kNotka, row, true);
      grid.SetCellChecked(TfrmDodajOkazje::kPrzypomnienie, row, false);
      wybrany = row;
    }
  }
  okno.show();
  grid.SetRow(wybrany);
  Zapisz(okno, QStringLiteral("add-occasions"));
}

void Dialogi(TFormGlowny& glowne) {
  NazwaFolderu(glowne);
  WyborIkony();
  DodajOkazje(glowne);
}

static TRejestrZrzutow r("dialogi", &Dialogi);

}  // namespace
