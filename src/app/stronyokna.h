#pragma once
// The pages of the main window's content area and their editors: the
// reminder list, the address book, the notepad, the passwords, the name
// days, the trash and the year view. The four element pages and every
// editor are built the first time they are shown or used (until then only
// their buttons exist), which keeps the start short.

#include <QPointer>

#include <array>
#include <functional>
#include <vector>

#include "controls/nazadanie.h"

class IGospodarzOkien;
class QColor;
class QStackedWidget;
class QWidget;
class TFormAdresEdycja;
class TFormAdresy;
class TFormEdImienin;
class TFormEdycja;
class TFormFolderow;
class TFormHasla;
class TFormHaslaEdycja;
class TFormImieniny;
class TFormKosz;
class TFormNotatnik;
class TFormNotkaEdycja;
class TFormPrzOczysc;
class TFormPrzypomnienia;
class TKalendarz;
class TfrmRok;

class TStronyOkna {
 public:
  // `okno`: the main window, the owner of the pages and editors; `stos`:
  // where the pages' windows go; `dostepna`: page 1 … 6 has its window now
  // or builds it when asked (its button becomes available); `profil`:
  // whether a profile is open.
  TStronyOkna(IGospodarzOkien& gospodarz, TKalendarz& kalendarz, QWidget& okno,
              QStackedWidget& stos, std::function<void(int strona)> dostepna,
              std::function<bool()> profil);

  // The window of a page, placed in the content area.
  void UstawOkno(int strona, QWidget* okno);
  // The page's window (1 … 7); a page built on demand is built now.
  QWidget* Okno(int strona) const;
  // Whether the page has a window or builds one when asked.
  bool Jest(int strona) const;

  TFormPrzypomnienia* Przypomnienia() const { return przypomnienia_; }
  TFormKosz* Kosz() const { return kosz_; }
  TfrmRok* Rok() const { return rok_; }
  // The pages and editors built on demand.
  const TNaZadanie<TFormAdresy>& Adresy() const { return adresy_; }
  const TNaZadanie<TFormNotatnik>& Notatnik() const { return notatnik_; }
  const TNaZadanie<TFormHasla>& Hasla() const { return hasla_; }
  const TNaZadanie<TFormImieniny>& Imieniny() const { return imieniny_; }
  const TNaZadanie<TFormEdycja>& Edycja() const { return edycja_; }
  const TNaZadanie<TFormPrzOczysc>& PrzOczysc() const { return przOczysc_; }
  const TNaZadanie<TFormEdImienin>& EdImienin() const { return edImienin_; }
  const TNaZadanie<TFormAdresEdycja>& AdresEdycja() const { return adresEdycja_; }
  const TNaZadanie<TFormNotkaEdycja>& NotkaEdycja() const { return notkaEdycja_; }
  const TNaZadanie<TFormHaslaEdycja>& HaslaEdycja() const { return haslaEdycja_; }
  // The folder pages built so far.
  std::vector<TFormFolderow*> StronyFolderow() const;

  // Every element page from the collections (a profile opened or closed,
  // data loaded from outside the pages); pages out of sight fill their
  // grids when they are shown.
  void OdswiezElementy();
  // The pages' tool bars lie on the frame: their texts follow its colour.
  void UstawKolorRamki(const QColor& kolor);
  void OdswiezTeksty();
  // The editors' layout of a session start.
  void UstawPoczatkowyUklad();

 private:
  // One page of elements built the first time it is shown or used, with
  // its editor built on demand too: placed in the content area, available
  // with a profile, in the frame colour, filled once it is on screen.
  // `przygotuj` runs first on a page just made.
  template <class TStrona, class TEdytor>
  void NaZadanie(int strona, TNaZadanie<TStrona>& okno, TNaZadanie<TEdytor>& edytor,
                 std::function<void(TStrona&)> przygotuj = {});

  IGospodarzOkien& gospodarz_;
  QWidget& okno_;
  QStackedWidget& stos_;
  std::function<void(int)> dostepna_;
  std::function<bool()> profil_;
  std::array<QPointer<QWidget>, 8> okna_{};
  std::array<bool, 8> naZadanie_{};

  TFormPrzypomnienia* przypomnienia_ = nullptr;
  TFormKosz* kosz_ = nullptr;
  TfrmRok* rok_ = nullptr;
  TNaZadanie<TFormAdresy> adresy_;
  TNaZadanie<TFormNotatnik> notatnik_;
  TNaZadanie<TFormHasla> hasla_;
  TNaZadanie<TFormImieniny> imieniny_;
  TNaZadanie<TFormEdycja> edycja_;
  TNaZadanie<TFormPrzOczysc> przOczysc_;
  TNaZadanie<TFormEdImienin> edImienin_;
  TNaZadanie<TFormAdresEdycja> adresEdycja_;
  TNaZadanie<TFormNotkaEdycja> notkaEdycja_;
  TNaZadanie<TFormHaslaEdycja> haslaEdycja_;
};
