#include "app/pomoc.h"

#include <QPointer>

#include "controls/modalnie.h"
#include "platform/adresy.h"
#include "platform/oprogramie.h"
#include "windows/formabout.h"

namespace pomoc {

namespace {
// The window may go while it is shown (its owner closing): only a window
// still there is freed.
template <class TOkno, class... TArgumenty>
void PokazRaz(TArgumenty... argumenty) {
  QPointer<TOkno> okno = new TOkno(argumenty...);
  PokazModalnie(*okno);
  delete okno;
}
}  // namespace

void OProgramie(QWidget* rodzic, QAction* odwiedzStrone, QAction* wsparcie) {
  PokazRaz<TFormAbout>(odwiedzStrone, wsparcie, rodzic);
}

void Informacje(QWidget* rodzic) { PokazRaz<TfrmInfo>(rodzic); }

void Wsparcie(QWidget* rodzic) { PokazRaz<TfrmDonate>(rodzic); }

void OdwiedzStrone() {
  platform::TOtwieraczSystemowy otwieracz;
  otwieracz.Otworz(oprogramie::StronaProgramu());
}

}  // namespace pomoc
