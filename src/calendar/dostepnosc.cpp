#include "calendar/dostepnosc.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QStringList>
#include <QWidget>

#include <array>
#include <vector>

#include "calendar/frmrok.h"
#include "calendar/kalendarz.h"
#include "calendar/paneldzisiaj.h"
#include "calendar/panelkalendarza.h"
#include "controls/zegar.h"
#include "lang/frazy.h"
#include "platform/zegar.h"
#include "storage/konfiguracja.h"

namespace {

// The model with the grid geometry of the painted grid (week begin and
// cell sizes), without touching the owner's copy.
TKalendarz Geometria(const TKalendarz& k) {
  TKalendarz g = k;
  g.PoliczGeometrieZUstawien();
  return g;
}

// The date of a cell (days of the neighbouring months too); invalid when
// the shown month is.
QDate DataKomorki(const TKalendarz& g, int wiersz, int kolumna) {
  if (!g.DataPoprawna()) return {};
  return QDate(g.Rok, g.Miesiac, 1).addDays(g.NumerDnia(wiersz, kolumna) - 1);
}

class TTabelaDni;

// What a screen reader last had of an object (its name, description and
// whether it is in sight), so that it can be told what changed since. Its
// own client library keeps these and takes them again only when told.
class TPrzeczytane {
 public:
  // Remembers the object as it is now (when it is handed to the reader).
  void Zapamietaj(QAccessibleInterface* i) {
    nazwa_ = i->text(QAccessible::Name);
    opis_ = i->text(QAccessible::Description);
    const QAccessible::State s = i->state();
    widoczny_ = !s.invisible && !s.offscreen;
  }
  // Tells the reader what changed since, and remembers it.
  void Zglos(QAccessibleInterface* i) {
    const QString nazwa = i->text(QAccessible::Name), opis = i->text(QAccessible::Description);
    const QAccessible::State s = i->state();
    if (nazwa != nazwa_) {
      nazwa_ = nazwa;
      QAccessibleEvent e(i, QAccessible::NameChanged);
      QAccessible::updateAccessibility(&e);
    }
    if (opis != opis_) {
      opis_ = opis;
      QAccessibleEvent e(i, QAccessible::DescriptionChanged);
      QAccessible::updateAccessibility(&e);
    }
    // In sight or out of it: the desktop's bridge says so for these two
    // events (not for a change of state).
    const bool widoczny = !s.invisible && !s.offscreen;
    if (widoczny != widoczny_) {
      widoczny_ = widoczny;
      QAccessibleEvent e(i, widoczny ? QAccessible::ObjectShow : QAccessible::ObjectHide);
      QAccessible::updateAccessibility(&e);
    }
  }

 private:
  QString nazwa_, opis_;
  bool widoczny_ = false;
};

// One day of a month's table.
class TDostepKomorki final : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  TDostepKomorki(const TTabelaDni* tabela, int wiersz, int kolumna)
      : tabela_(tabela), wiersz_(wiersz), kolumna_(kolumna) {}

  bool isValid() const override;
  QObject* object() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType t) override {
    return t == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this)
                                                : nullptr;
  }

  bool isSelected() const override;
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return kolumna_; }
  int rowIndex() const override { return wiersz_; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override;

  TPrzeczytane przeczytane;

 private:
  const TTabelaDni* tabela_;
  int wiersz_, kolumna_;
};

// What tells a screen reader of its days' changes: a month's table, or
// the year view's months.
class TZmianyDni {
 public:
  virtual ~TZmianyDni() = default;
  // Tells the reader what changed since it was last told: the names, marks
  // and sight of the days it has, then the selected day (and its focus).
  virtual void ZglosZmiany() = 0;
  // The cell of the selected day, or null where none is selected.
  virtual QAccessibleInterface* WybranaKomorka() const = 0;
};

// The days of one month as a table of its weeks, for the accessible object
// that shows the month (the main calendar's grid, a month of the year
// view). It keeps the cells; the object hands its children to it.
class TTabelaDni : public QAccessibleTableInterface, public TZmianyDni {
 public:
  ~TTabelaDni() override {
    for (QAccessible::Id id : komorki_)
      if (id) QAccessible::deleteAccessibleInterface(id);
  }

  // The month shown; the widget it is painted on; the table as an object.
  virtual const TKalendarz* Model() const = 0;
  virtual const QWidget* Pole() const = 0;
  virtual QAccessibleInterface* Tabela() const = 0;

  // A rectangle of the widget on the screen.
  QRect NaEkranie(const QRect& r) const {
    return QRect(Pole()->mapToGlobal(r.topLeft()), r.size());
  }
  // Whether a rectangle of the widget is in sight (the year view scrolls
  // its months past the widget's edges, and is a page not always shown).
  bool WZasiegu(const QRect& r) const {
    return Pole()->isVisible() && Pole()->rect().intersects(r);
  }

  // The children of the object: its cells, row by row.
  int LiczbaKomorek() const { return rowCount() * columnCount(); }
  QAccessibleInterface* Komorka(int i) const {
    return i >= 0 && i < LiczbaKomorek() ? cellAt(i / 7, i % 7) : nullptr;
  }
  int IndeksKomorki(const QAccessibleInterface* dziecko) const {
    for (int i = 0; i < int(komorki_.size()); ++i)
      if (komorki_[std::size_t(i)] &&
          QAccessible::accessibleInterface(komorki_[std::size_t(i)]) == dziecko)
        return i;
    return -1;
  }
  // The cell at a point of the screen.
  QAccessibleInterface* KomorkaW(int x, int y) const {
    const TKalendarz* k = Model();
    if (!k) return nullptr;
    const TKalendarz g = Geometria(*k);
    const QPoint p = Pole()->mapFromGlobal(QPoint(x, y));
    for (int r = 0; r < g.Wiersze; ++r)
      for (int c = 0; c < 7; ++c)
        if (g.ProstokatKratki(r, c).contains(p)) return cellAt(r, c);
    return nullptr;
  }
  QAccessibleInterface* KomorkaZFokusem() const {
    return Pole()->hasFocus() ? WybranaKomorka() : nullptr;
  }
  // "October 2024".
  QString NazwaMiesiaca() const {
    const TKalendarz* k = Model();
    return k && k->DataPoprawna()
               ? FrazaNr("mies_", k->Miesiac) + QLatin1Char(' ') + QString::number(k->Rok)
               : QString();
  }

  QAccessibleInterface* WybranaKomorka() const override {
    const TKalendarz* k = Model();
    if (!k || !k->DataPoprawna() || k->Dzien < 1 ||
        k->Dzien > TKalendarz::DniWMiesiacu(k->Rok, k->Miesiac))
      return nullptr;
    const TKalendarz g = Geometria(*k);
    const int n = k->Dzien - g.Przesuniecie;
    return n >= 0 && n < 7 * g.Wiersze ? cellAt(n / 7, n % 7) : nullptr;
  }

  // The table.
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int wiersz, int kolumna) const override {
    if (wiersz < 0 || wiersz >= rowCount() || kolumna < 0 || kolumna > 6) return nullptr;
    const std::size_t i = std::size_t(wiersz * 7 + kolumna);
    if (komorki_.size() <= i) komorki_.resize(i + 1, 0);
    if (!komorki_[i]) {
      auto* komorka = new TDostepKomorki(this, wiersz, kolumna);
      komorki_[i] = QAccessible::registerAccessibleInterface(komorka);
      komorka->przeczytane.Zapamietaj(komorka);
    }
    return QAccessible::accessibleInterface(komorki_[i]);
  }
  int columnCount() const override { return 7; }
  // No rows while the month has no date: nothing is painted then.
  int rowCount() const override {
    const TKalendarz* k = Model();
    return k && k->DataPoprawna() ? k->Wiersze : 0;
  }
  QString columnDescription(int kolumna) const override {
    return FrazaNr("dtyg_", (KonfiguracjaGlowna().week_begin + kolumna + 6) % 7 + 1);
  }
  QString rowDescription(int wiersz) const override {
    const TKalendarz* k = Model();
    if (!k) return {};
    const std::vector<int> tygodnie = Geometria(*k).NumeryTygodni();
    return wiersz >= 0 && wiersz < int(tygodnie.size()) && tygodnie[std::size_t(wiersz)] > 0
               ? WstawWartosci(Fraza("kal_tydzien"),
                               {QString::number(tygodnie[std::size_t(wiersz)])})
               : QString();
  }
  int selectedCellCount() const override { return WybranaKomorka() ? 1 : 0; }
  QList<QAccessibleInterface*> selectedCells() const override {
    if (QAccessibleInterface* w = WybranaKomorka()) return {w};
    return {};
  }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

  // Remembers the table as it is handed to the reader: itself and its
  // selected day.
  void Zapamietaj() {
    przeczytane_.Zapamietaj(Tabela());
    QAccessibleInterface* wybrana = WybranaKomorka();
    wybrana_ = wybrana ? QAccessible::uniqueId(wybrana) : 0;
    nazwaWybranej_ = wybrana ? wybrana->text(QAccessible::Name) : QString();
  }

  void ZglosZmiany() override {
    przeczytane_.Zglos(Tabela());
    for (QAccessible::Id id : komorki_)
      if (auto* komorka =
              id ? static_cast<TDostepKomorki*>(QAccessible::accessibleInterface(id)) : nullptr)
        komorka->przeczytane.Zglos(komorka);
    // The day that was selected is no more, the new one is; the focus goes
    // with it where the calendar has the focus.
    QAccessibleInterface* nowa = WybranaKomorka();
    const QAccessible::Id id = nowa ? QAccessible::uniqueId(nowa) : 0;
    const QString nazwa = nowa ? nowa->text(QAccessible::Name) : QString();
    if (id != wybrana_) {
      if (QAccessibleInterface* stara =
              wybrana_ ? QAccessible::accessibleInterface(wybrana_) : nullptr) {
        QAccessibleEvent e(stara, QAccessible::Selection);
        QAccessible::updateAccessibility(&e);
      }
      if (nowa) {
        QAccessibleEvent e(nowa, QAccessible::Selection);
        QAccessible::updateAccessibility(&e);
      }
    }
    if (nowa && Pole()->hasFocus() && (id != wybrana_ || nazwa != nazwaWybranej_)) {
      QAccessibleEvent e(nowa, QAccessible::Focus);
      QAccessible::updateAccessibility(&e);
    }
    wybrana_ = id;
    nazwaWybranej_ = nazwa;
  }

 private:
  mutable std::vector<QAccessible::Id> komorki_;
  TPrzeczytane przeczytane_;
  // The selected day the reader was last told of.
  QAccessible::Id wybrana_ = 0;
  QString nazwaWybranej_;
};

bool TDostepKomorki::isValid() const { return tabela_->Tabela()->isValid(); }
QAccessibleInterface* TDostepKomorki::parent() const { return tabela_->Tabela(); }
QAccessibleInterface* TDostepKomorki::table() const { return tabela_->Tabela(); }

QString TDostepKomorki::text(QAccessible::Text t) const {
  const TKalendarz* k = tabela_->Model();
  if (!k) return {};
  const TKalendarz g = Geometria(*k);
  const int n = g.NumerDnia(wiersz_, kolumna_);
  switch (t) {
    case QAccessible::Name: return OpisDaty(DataKomorki(g, wiersz_, kolumna_));
    case QAccessible::Description:
      return n >= 1 && n <= TKalendarz::DniWMiesiacu(g.Rok, g.Miesiac) ? OpisZnakow(g, n)
                                                                       : QString();
    default: return {};
  }
}

QRect TDostepKomorki::rect() const {
  const TKalendarz* k = tabela_->Model();
  return k ? tabela_->NaEkranie(Geometria(*k).ProstokatKratki(wiersz_, kolumna_)) : QRect();
}

bool TDostepKomorki::isSelected() const { return tabela_->WybranaKomorka() == this; }

QAccessible::State TDostepKomorki::state() const {
  QAccessible::State s;
  const TKalendarz* k = tabela_->Model();
  if (!k) return s;
  const TKalendarz g = Geometria(*k);
  const int n = g.NumerDnia(wiersz_, kolumna_);
  const bool wMiesiacu = n >= 1 && n <= TKalendarz::DniWMiesiacu(g.Rok, g.Miesiac);
  // A neighbouring month's day is painted where the grid shows it, and
  // chosen by a click where the grid allows it.
  const bool pokazany = wMiesiacu || (n <= 0 ? g.PoprzedniWidoczny : g.NastepnyWidoczny);
  s.selectable = s.focusable = wMiesiacu || (pokazany && g.KlikInnyMiesiac);
  s.selected = isSelected();
  s.focused = s.selected && tabela_->Pole()->hasFocus();
  if (!pokazany) s.invisible = true;
  if (!tabela_->WZasiegu(g.ProstokatKratki(wiersz_, kolumna_))) s.invisible = s.offscreen = true;
  return s;
}

// An accessible object (TBaza) whose children are the days of its table.
template <class TBaza>
class TObiektDni : public TBaza, public TTabelaDni {
 public:
  using TBaza::TBaza;
  int childCount() const override { return LiczbaKomorek(); }
  QAccessibleInterface* child(int i) const override { return Komorka(i); }
  int indexOfChild(const QAccessibleInterface* dziecko) const override {
    return IndeksKomorki(dziecko);
  }
  QAccessibleInterface* childAt(int x, int y) const override { return KomorkaW(x, y); }
  QAccessibleInterface* focusChild() const override { return KomorkaZFokusem(); }
};

// The month grid of the main window's calendar: a table of its weeks.
class TDostepSiatki final : public TObiektDni<QAccessibleWidget> {
 public:
  explicit TDostepSiatki(TPoleKalendarza* pole) : TObiektDni(pole, QAccessible::Table) {
    Zapamietaj();
  }

  const TKalendarz* Model() const override {
    return static_cast<const TPoleKalendarza*>(widget())->model;
  }
  const QWidget* Pole() const override { return widget(); }
  QAccessibleInterface* Tabela() const override { return const_cast<TDostepSiatki*>(this); }

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }
  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name) return QAccessibleWidget::text(t);
    const QString miesiac = NazwaMiesiaca();
    return miesiac.isEmpty() ? Fraza("kal_kalendarz")
                             : Fraza("kal_kalendarz") + QStringLiteral(", ") + miesiac;
  }
};

class TDostepRoku;

// One month of the year view: a table of its weeks inside the view.
class TDostepMiesiaca final : public TObiektDni<QAccessibleInterface> {
 public:
  TDostepMiesiaca(const TDostepRoku* rok, int indeks) : rok_(rok), indeks_(indeks) {}

  const TKalendarz* Model() const override;
  const QWidget* Pole() const override;
  QAccessibleInterface* Tabela() const override { return const_cast<TDostepMiesiaca*>(this); }
  // The month's area in the view.
  QRect Obszar() const {
    const TKalendarz* k = Model();
    return k ? QRect(k->Lewo, k->Gora, k->Szerokosc, k->Wysokosc) : QRect();
  }

  bool isValid() const override;
  QObject* object() const override { return nullptr; }
  QAccessibleInterface* parent() const override;
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? NazwaMiesiaca() : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return NaEkranie(Obszar()); }
  QAccessible::Role role() const override { return QAccessible::Table; }
  QAccessible::State state() const override {
    QAccessible::State s;
    if (!WZasiegu(Obszar())) s.invisible = s.offscreen = true;
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType t) override {
    return t == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this)
                                            : nullptr;
  }

 private:
  const TDostepRoku* rok_;
  int indeks_;
};

// The year view's paint box: its twelve months, January first.
class TDostepRoku final : public QAccessibleWidget, public TZmianyDni {
 public:
  explicit TDostepRoku(TPoleRoku* pole) : QAccessibleWidget(pole, QAccessible::Grouping) {}
  ~TDostepRoku() override {
    for (QAccessible::Id id : miesiace_)
      if (id) QAccessible::deleteAccessibleInterface(id);
  }

  const TKalendarz* Model(int indeks) const {
    const auto* miesiace = static_cast<const TPoleRoku*>(widget())->miesiace;
    return miesiace && indeks >= 0 && indeks < 12 ? &(*miesiace)[std::size_t(indeks)] : nullptr;
  }
  const QWidget* Pole() const { return widget(); }

  int childCount() const override {
    return static_cast<const TPoleRoku*>(widget())->miesiace ? 12 : 0;
  }
  QAccessibleInterface* child(int i) const override {
    if (i < 0 || i >= childCount()) return nullptr;
    QAccessible::Id& id = miesiace_[std::size_t(i)];
    if (!id) {
      auto* miesiac = new TDostepMiesiaca(this, i);
      id = QAccessible::registerAccessibleInterface(miesiac);
      miesiac->Zapamietaj();
    }
    return QAccessible::accessibleInterface(id);
  }
  int indexOfChild(const QAccessibleInterface* dziecko) const override {
    for (int i = 0; i < childCount(); ++i)
      if (child(i) == dziecko) return i;
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const QPoint p = widget()->mapFromGlobal(QPoint(x, y));
    for (int i = 0; i < childCount(); ++i) {
      auto* miesiac = static_cast<TDostepMiesiaca*>(child(i));
      if (miesiac->Obszar().contains(p) && widget()->rect().contains(p)) return miesiac;
    }
    return nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    return widget()->hasFocus() ? WybranaKomorka() : nullptr;
  }
  QAccessibleInterface* WybranaKomorka() const override {
    for (int i = 0; i < childCount(); ++i)
      if (QAccessibleInterface* k = static_cast<TDostepMiesiaca*>(child(i))->WybranaKomorka())
        return k;
    return nullptr;
  }
  // The months the reader has, each with its days.
  void ZglosZmiany() override {
    for (QAccessible::Id id : miesiace_)
      if (id) static_cast<TDostepMiesiaca*>(QAccessible::accessibleInterface(id))->ZglosZmiany();
  }

 private:
  mutable std::array<QAccessible::Id, 12> miesiace_{};
};

const TKalendarz* TDostepMiesiaca::Model() const { return rok_->Model(indeks_); }
const QWidget* TDostepMiesiaca::Pole() const { return rok_->Pole(); }
bool TDostepMiesiaca::isValid() const { return rok_->isValid(); }
QAccessibleInterface* TDostepMiesiaca::parent() const { return const_cast<TDostepRoku*>(rok_); }

// Today's panel: its whole text, as a label's.
class TDostepDzisiaj final : public QAccessibleWidget {
 public:
  explicit TDostepDzisiaj(TPanelDzisiaj* panel)
      : QAccessibleWidget(panel, QAccessible::StaticText) {}
  QString text(QAccessible::Text t) const override {
    const auto* panel = static_cast<const TPanelDzisiaj*>(widget());
    switch (t) {
      case QAccessible::Name: return Fraza("kal_dzisiaj");
      case QAccessible::Description:
      case QAccessible::Value:
        return OpisPaneluDzisiaj(panel->Dzien(), panel->Okazja(), panel->Imiona());
      default: return QAccessibleWidget::text(t);
    }
  }
};

// The clock: its time.
class TDostepZegara final : public QAccessibleWidget {
 public:
  explicit TDostepZegara(TZegar* zegar) : QAccessibleWidget(zegar, QAccessible::Clock) {}
  QString text(QAccessible::Text t) const override {
    const auto* zegar = static_cast<const TZegar*>(widget());
    switch (t) {
      case QAccessible::Name: return Fraza("kal_zegar");
      case QAccessible::Value:
      case QAccessible::Description: return zegar->Czas().toString(QStringLiteral("H:mm:ss"));
      default: return QAccessibleWidget::text(t);
    }
  }
};

QAccessibleInterface* Fabryka(const QString&, QObject* obiekt) {
  if (auto* pole = qobject_cast<TPoleKalendarza*>(obiekt)) return new TDostepSiatki(pole);
  if (auto* pole = qobject_cast<TPoleRoku*>(obiekt)) return new TDostepRoku(pole);
  if (auto* panel = qobject_cast<TPanelDzisiaj*>(obiekt)) return new TDostepDzisiaj(panel);
  // The clock has no meta-object of its own: asked under QWidget's name.
  if (auto* zegar = dynamic_cast<TZegar*>(obiekt)) return new TDostepZegara(zegar);
  return nullptr;
}

}  // namespace

void ZainstalujDostepnoscKalendarza() {
  static bool zainstalowana = false;
  if (zainstalowana) return;
  zainstalowana = true;
  QAccessible::installFactory(&Fabryka);
}

QString OpisDaty(const QDate& dzien) {
  if (!dzien.isValid()) return {};
  return FrazaNr("dtyg_", dzien.dayOfWeek()) + QStringLiteral(", ") + QString::number(dzien.day()) +
         QLatin1Char(' ') + FrazaNr("miesd_", dzien.month()) + QLatin1Char(' ') +
         QString::number(dzien.year());
}

QString OpisZnakow(const TKalendarz& k, int dzien) {
  if (dzien < 1 || dzien > 31) return {};
  const TKratka& kratka = k.Kratki[std::size_t(dzien - 1)];
  QStringList czesci;
  const QDate dzis = Zegar().Dzis();
  if (dzis.year() == k.Rok && dzis.month() == k.Miesiac && dzis.day() == dzien)
    czesci << Fraza("kal_dzis");
  if (kratka.Przypomnienia > 0)
    czesci << WstawWartosci(Fraza("kal_przypomnienia"), {QString::number(kratka.Przypomnienia)});
  if (kratka.Notatki > 0)
    czesci << WstawWartosci(Fraza("kal_notatki"), {QString::number(kratka.Notatki)});
  if (kratka.Swieto) czesci << Fraza("kal_swieto");
  else if (kratka.Okazja) czesci << Fraza("kal_okazja");
  if (k.Urodziny[std::size_t(dzien - 1)]) czesci << Fraza("kal_urodziny");
  if (k.Imieniny[std::size_t(dzien - 1)]) czesci << Fraza("kal_imieniny");
  return czesci.join(QStringLiteral(", "));
}

QString OpisPaneluDzisiaj(const QDate& dzien, const QString& okazja, const QStringList& imiona) {
  QString tekst = OpisDaty(dzien) + QStringLiteral(", ") + QString::number(dzien.dayOfYear()) +
                  Fraza("_dzie_roku");
  if (!okazja.isEmpty()) tekst += QStringLiteral(". ") + okazja;
  tekst += QStringLiteral(". ") + Fraza("Imieniny_obchodz_").trimmed();
  if (!imiona.isEmpty()) tekst += QLatin1Char(' ') + imiona.join(QStringLiteral(", "));
  return tekst;
}

void ZglosZmianyKalendarza(QWidget* pole) {
  if (!QAccessible::isActive() || !pole) return;
  QAccessibleInterface* i = QAccessible::queryAccessibleInterface(pole);
  if (auto* zmiany = i ? dynamic_cast<TZmianyDni*>(i) : nullptr) zmiany->ZglosZmiany();
}

void ZglosFokusDnia(QWidget* pole) {
  if (!QAccessible::isActive() || !pole) return;
  // After the toolkit's own word that the widget has the focus, which
  // follows the focus event.
  QMetaObject::invokeMethod(
      pole,
      [pole] {
        if (!pole->hasFocus()) return;
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(pole);
        auto* dni = i ? dynamic_cast<TZmianyDni*>(i) : nullptr;
        if (QAccessibleInterface* komorka = dni ? dni->WybranaKomorka() : nullptr) {
          QAccessibleEvent e(komorka, QAccessible::Focus);
          QAccessible::updateAccessibility(&e);
        }
      },
      Qt::QueuedConnection);
}
