/*
 * Holds the windows of the content area by page number and decides when each is built. The
 * constructor makes the reminder list, the trash and the year view at once, and gives every other
 * page and editor a recipe that runs on first use. A built page lands in the stack through
 * UstawOkno; Okno finds it or builds it. Calls that spread a state (colour, texts, availability)
 * reach only what exists, so a page built later must fetch that state itself.
 */
#include "app/stronyokna.h"

#include <QStackedWidget>

#include <utility>

#include "app/numerystron.h"
#include "app/ukladokna.h"
#include "calendar/frmrok.h"
#include "windows/formadresedycja.h"
#include "windows/formadresy.h"
#include "windows/formedimienin.h"
#include "windows/formedycja.h"
#include "windows/formhasla.h"
#include "windows/formhaslaedycja.h"
#include "windows/formimieniny.h"
#include "windows/formkosz.h"
#include "windows/formnotatnik.h"
#include "windows/formnotkaedycja.h"
#include "windows/formprzoczysc.h"
#include "windows/formprzypomnienia.h"

// The recipe keeps a reference to the editor's holder, not an editor: the page gets a function
// that builds the editor when it first needs one. Both holders must therefore live as long as this
// object.
template <class TStrona, class TEdytor>
void TStronyOkna::NaZadanie(int strona, TNaZadanie<TStrona>& okno, TNaZadanie<TEdytor>& edytor,
                            std::function<void(TStrona&)> przygotuj) {
  okno.UstawTworzenie([this, strona, &edytor, przygotuj = std::move(przygotuj)] {
    auto* nowe = new TStrona(
        gospodarz_, [&edytor]() -> TEdytor& { return *edytor; }, &okno_);
    if (przygotuj) przygotuj(*nowe);
    UstawOkno(strona, nowe);
    // A page made late missed the earlier OdswiezElementy and UstawKolorRamki calls, which skip
    // pages not yet built, so it catches up here.
    nowe->UstawDostepnosc(profil_());
    nowe->UstawKolorRamki(KolorRamek());
    nowe->OdswiezGdyWidoczna();
    return nowe;
  });
}

TStronyOkna::TStronyOkna(IGospodarzOkien& gospodarz, TKalendarz& kalendarz, QWidget& okno,
                         QStackedWidget& stos, std::function<void(int)> dostepna,
                         std::function<bool()> profil)
    : gospodarz_(gospodarz),
      okno_(okno),
      stos_(stos),
      dostepna_(std::move(dostepna)),
      profil_(std::move(profil)) {
  // The element pages and their editors wait for their first use.
  edImienin_.UstawTworzenie([this] {
    // The name-day page and its editor may be built in either order, and whichever comes second
    // makes the link. With the editor first, this finds no page and the page's own preparation
    // links them.
    auto* edytor = new TFormEdImienin(&okno_);
    if (auto* strona = imieniny_.Utworzone()) strona->PodlaczEdytor(*edytor);
    return edytor;
  });
  // Building the contact editor also builds the name-day editor, since it takes a reference to it.
  adresEdycja_.UstawTworzenie([this] { return new TFormAdresEdycja(*edImienin_, &okno_); });
  notkaEdycja_.UstawTworzenie([this] { return new TFormNotkaEdycja(&okno_); });
  haslaEdycja_.UstawTworzenie([this] { return new TFormHaslaEdycja(&okno_); });
  NaZadanie(StronaAdresow, adresy_, adresEdycja_);
  NaZadanie(StronaNotatek, notatnik_, notkaEdycja_);
  NaZadanie(StronaHasel, hasla_, haslaEdycja_);
  NaZadanie<TFormImieniny>(StronaImion, imieniny_, edImienin_, [this](TFormImieniny& strona) {
    if (auto* edytor = edImienin_.Utworzone()) strona.PodlaczEdytor(*edytor);
  });
  kosz_ = new TFormKosz(gospodarz_, &okno_);

  // The reminder list is the first page; its editors wait too.
  przypomnienia_ = new TFormPrzypomnienia(kalendarz, &okno_);
  // A stacked widget shows the first widget added to it, so this must stay ahead of the other
  // UstawOkno calls.
  UstawOkno(StronaPrzypomnien, przypomnienia_);
  edycja_.UstawTworzenie([this] { return new TFormEdycja(gospodarz_, &okno_); });
  przOczysc_.UstawTworzenie([this] { return new TFormPrzOczysc(gospodarz_, &okno_); });

  // Marked pages count as present for Jest, and their buttons work, though no window exists yet.
  for (int strona : {StronaAdresow, StronaNotatek, StronaHasel, StronaImion}) {
    naZadanie_[std::size_t(strona)] = true;
    dostepna_(strona);
  }
  UstawOkno(StronaKosza, kosz_);
  rok_ = new TfrmRok(kalendarz, &okno_);
  UstawOkno(StronaRoku, rok_);
}

// Slot 0 of the arrays stays unused so that page numbers index them directly. Page 7 is stored and
// stacked like the others but is not reported as available.
void TStronyOkna::UstawOkno(int strona, QWidget* okno) {
  if (strona < 1 || strona > 7) return;
  okna_[std::size_t(strona)] = okno;
  // Stack positions follow the order of building, not the page numbers: a window has to be looked
  // up with Okno.
  stos_.addWidget(okno);
  if (strona <= 6) dostepna_(strona);
}

QWidget* TStronyOkna::Okno(int strona) const {
  if (strona < 1 || strona > 7) return nullptr;
  // Asking the holder runs the recipe, which fills the slot through UstawOkno; the next call for
  // that page goes straight to the last line.
  if (!okna_[std::size_t(strona)] && naZadanie_[std::size_t(strona)]) {
    switch (strona) {
      case StronaAdresow: return adresy_.get();
      case StronaNotatek: return notatnik_.get();
      case StronaHasel: return hasla_.get();
      case StronaImion: return imieniny_.get();
      default: break;
    }
  }
  return okna_[std::size_t(strona)].data();
}

bool TStronyOkna::Jest(int strona) const {
  return strona >= 1 && strona <= 7 &&
         (okna_[std::size_t(strona)] != nullptr || naZadanie_[std::size_t(strona)]);
}

// The name-day page is not in this list, so callers handle it separately.
std::vector<TFormFolderow*> TStronyOkna::StronyFolderow() const {
  std::vector<TFormFolderow*> strony;
  if (auto* s = adresy_.Utworzone()) strony.push_back(s);
  if (auto* s = notatnik_.Utworzone()) strony.push_back(s);
  if (auto* s = hasla_.Utworzone()) strony.push_back(s);
  return strony;
}

// Availability goes to all the built pages before the first one is refreshed, with the profile
// state asked once for all of them.
void TStronyOkna::OdswiezElementy() {
  const bool profil = profil_();
  for (TFormFolderow* strona : StronyFolderow()) strona->UstawDostepnosc(profil);
  if (auto* strona = imieniny_.Utworzone()) strona->UstawDostepnosc(profil);
  for (TFormFolderow* strona : StronyFolderow()) strona->OdswiezGdyWidoczna();
  if (auto* strona = imieniny_.Utworzone()) strona->OdswiezGdyWidoczna();
  kosz_->odswiezkosz();
}

void TStronyOkna::UstawKolorRamki(const QColor& kolor) {
  for (TFormFolderow* strona : StronyFolderow()) strona->UstawKolorRamki(kolor);
  if (auto* strona = imieniny_.Utworzone()) strona->UstawKolorRamki(kolor);
  przypomnienia_->UstawKolorRamki(kolor);
  kosz_->UstawKolorRamki(kolor);
  rok_->UstawKolorRamki(kolor);
}

// Utworzone gives null for a window not built yet, so new texts do not force unopened windows into
// being.
void TStronyOkna::OdswiezTeksty() {
  przypomnienia_->odswiezwszystkieteksty();
  if (auto* o = edycja_.Utworzone()) o->odswiezwszystkieteksty();
  if (auto* o = przOczysc_.Utworzone()) o->odswiezwszystkieteksty();
  if (auto* o = adresy_.Utworzone()) o->odswiezwszystkieteksty();
  if (auto* o = adresEdycja_.Utworzone()) o->odswiezwszystkieteksty();
  if (auto* o = notatnik_.Utworzone()) o->odswiezwszystkieteksty();
  if (auto* o = notkaEdycja_.Utworzone()) o->odswiezwszystkieteksty();
  if (auto* o = hasla_.Utworzone()) o->odswiezwszystkieteksty();
  if (auto* o = haslaEdycja_.Utworzone()) o->odswiezwszystkieteksty();
  if (auto* o = imieniny_.Utworzone()) o->odswiezwszystkieteksty();
  if (auto* o = edImienin_.Utworzone()) o->odswiezwszystkieteksty();
  kosz_->odswiezwszystkieteksty();
  rok_->odswiezwszystkieteksty();
}

void TStronyOkna::UstawPoczatkowyUklad() {
  if (auto* o = edycja_.Utworzone()) o->UstawPoczatkowyUklad();
  if (auto* o = adresEdycja_.Utworzone()) o->UstawPoczatkowyUklad();
  if (auto* o = notkaEdycja_.Utworzone()) o->UstawPoczatkowyUklad();
  if (auto* o = haslaEdycja_.Utworzone()) o->UstawPoczatkowyUklad();
}
