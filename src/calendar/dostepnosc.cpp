#include "calendar/dostepnosc.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QStringList>
#include <QWidget>

#include <vector>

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
  g.PierwszyDzienTygodnia = KonfiguracjaGlowna().week_begin;
  g.PoliczGeometrie();
  return g;
}

// The date of a cell (days of the neighbouring months too); invalid when
// the shown month is.
QDate DataKomorki(const TKalendarz& g, int wiersz, int kolumna) {
  if (!g.DataPoprawna()) return {};
  return QDate(g.Rok, g.Miesiac, 1).addDays(g.NumerDnia(wiersz, kolumna) - 1);
}

class TDostepSiatki;

// One day of the grid.
class TDostepKomorki final : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  TDostepKomorki(TDostepSiatki* siatka, int wiersz, int kolumna)
      : siatka_(siatka), wiersz_(wiersz), kolumna_(kolumna) {}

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

 private:
  TDostepSiatki* siatka_;
  int wiersz_, kolumna_;
};

// The month grid of the main window's calendar: a table of its weeks.
class TDostepSiatki final : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit TDostepSiatki(TPoleKalendarza* pole) : QAccessibleWidget(pole, QAccessible::Table) {}
  ~TDostepSiatki() override {
    for (QAccessible::Id id : komorki_)
      if (id) QAccessible::deleteAccessibleInterface(id);
  }

  const TKalendarz* Model() const {
    return static_cast<const TPoleKalendarza*>(widget())->model;
  }
  QWidget* Widget() const { return widget(); }

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }
  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name) return QAccessibleWidget::text(t);
    QString nazwa = Fraza("kal_kalendarz");
    if (const TKalendarz* k = Model(); k && k->DataPoprawna())
      nazwa += QStringLiteral(", ") + FrazaNr("mies_", k->Miesiac) + QLatin1Char(' ') +
               QString::number(k->Rok);
    return nazwa;
  }

  int childCount() const override { return rowCount() * columnCount(); }
  QAccessibleInterface* child(int i) const override {
    return i >= 0 && i < childCount() ? cellAt(i / 7, i % 7) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* dziecko) const override {
    for (int i = 0; i < int(komorki_.size()); ++i)
      if (komorki_[std::size_t(i)] &&
          QAccessible::accessibleInterface(komorki_[std::size_t(i)]) == dziecko)
        return i;
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const TKalendarz* k = Model();
    if (!k) return nullptr;
    const TKalendarz g = Geometria(*k);
    const QPoint p = widget()->mapFromGlobal(QPoint(x, y));
    for (int r = 0; r < g.Wiersze; ++r)
      for (int c = 0; c < 7; ++c)
        if (g.ProstokatKratki(r, c).contains(p)) return cellAt(r, c);
    return nullptr;
  }

  QAccessibleInterface* focusChild() const override {
    return widget()->hasFocus() ? WybranaKomorka() : nullptr;
  }

  // The table.
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int wiersz, int kolumna) const override {
    if (wiersz < 0 || wiersz >= rowCount() || kolumna < 0 || kolumna > 6) return nullptr;
    const std::size_t i = std::size_t(wiersz * 7 + kolumna);
    if (komorki_.size() <= i) komorki_.resize(i + 1, 0);
    if (!komorki_[i]) {
      auto* komorka = new TDostepKomorki(const_cast<TDostepSiatki*>(this), wiersz, kolumna);
      komorki_[i] = QAccessible::registerAccessibleInterface(komorka);
    }
    return QAccessible::accessibleInterface(komorki_[i]);
  }
  int columnCount() const override { return 7; }
  int rowCount() const override { return Model() ? Model()->Wiersze : 0; }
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

  // The cell of the selected day.
  QAccessibleInterface* WybranaKomorka() const {
    const TKalendarz* k = Model();
    if (!k || !k->DataPoprawna()) return nullptr;
    const TKalendarz g = Geometria(*k);
    const int n = k->Dzien - g.Przesuniecie;
    return n >= 0 && n < 7 * g.Wiersze ? cellAt(n / 7, n % 7) : nullptr;
  }

 private:
  mutable std::vector<QAccessible::Id> komorki_;
};

bool TDostepKomorki::isValid() const { return siatka_ && siatka_->isValid(); }
QAccessibleInterface* TDostepKomorki::parent() const { return siatka_; }
QAccessibleInterface* TDostepKomorki::table() const { return siatka_; }

QString TDostepKomorki::text(QAccessible::Text t) const {
  const TKalendarz* k = siatka_->Model();
  if (!k) return {};
  const TKalendarz g = Geometria(*k);
  const QDate data = DataKomorki(g, wiersz_, kolumna_);
  const int n = g.NumerDnia(wiersz_, kolumna_);
  switch (t) {
    case QAccessible::Name:
      return OpisDaty(data);
    case QAccessible::Description:
      return n >= 1 && n <= TKalendarz::DniWMiesiacu(g.Rok, g.Miesiac) ? OpisZnakow(g, n)
                                                                         : QString();
    default:
      return {};
  }
}

QRect TDostepKomorki::rect() const {
  const TKalendarz* k = siatka_->Model();
  if (!k) return {};
  const QRect r = Geometria(*k).ProstokatKratki(wiersz_, kolumna_);
  return QRect(siatka_->Widget()->mapToGlobal(r.topLeft()), r.size());
}

bool TDostepKomorki::isSelected() const {
  const TKalendarz* k = siatka_->Model();
  return k && k->DataPoprawna() && Geometria(*k).NumerDnia(wiersz_, kolumna_) == k->Dzien;
}

QAccessible::State TDostepKomorki::state() const {
  QAccessible::State s;
  s.selectable = true;
  s.focusable = true;
  s.selected = isSelected();
  s.focused = s.selected && siatka_->Widget()->hasFocus();
  const TKalendarz* k = siatka_->Model();
  if (k) {
    const TKalendarz g = Geometria(*k);
    const int n = g.NumerDnia(wiersz_, kolumna_);
    if ((n <= 0 && !g.PoprzedniWidoczny) ||
        (n > TKalendarz::DniWMiesiacu(g.Rok, g.Miesiac) && !g.NastepnyWidoczny))
      s.invisible = true;
  }
  return s;
}

// Today's panel: its whole text, as a label's.
class TDostepDzisiaj final : public QAccessibleWidget {
 public:
  explicit TDostepDzisiaj(TPanelDzisiaj* panel) : QAccessibleWidget(panel, QAccessible::StaticText) {}
  QString text(QAccessible::Text t) const override {
    const auto* panel = static_cast<const TPanelDzisiaj*>(widget());
    switch (t) {
      case QAccessible::Name:
        return Fraza("kal_dzisiaj");
      case QAccessible::Description:
      case QAccessible::Value:
        return OpisPaneluDzisiaj(panel->Dzien(), panel->Okazja(), panel->Imiona());
      default:
        return QAccessibleWidget::text(t);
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
      case QAccessible::Name:
        return Fraza("kal_zegar");
      case QAccessible::Value:
      case QAccessible::Description:
        return zegar->Czas().toString(QStringLiteral("H:mm:ss"));
      default:
        return QAccessibleWidget::text(t);
    }
  }
};

QAccessibleInterface* Fabryka(const QString&, QObject* obiekt) {
  if (auto* pole = qobject_cast<TPoleKalendarza*>(obiekt)) return new TDostepSiatki(pole);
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
  return FrazaNr("dtyg_", dzien.dayOfWeek()) + QStringLiteral(", ") +
         QString::number(dzien.day()) + QLatin1Char(' ') + FrazaNr("miesd_", dzien.month()) +
         QLatin1Char(' ') + QString::number(dzien.year());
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
  if (kratka.Swieto)
    czesci << Fraza("kal_swieto");
  else if (kratka.Okazja)
    czesci << Fraza("kal_okazja");
  if (k.Urodziny[std::size_t(dzien - 1)]) czesci << Fraza("kal_urodziny");
  if (k.Imieniny[std::size_t(dzien - 1)]) czesci << Fraza("kal_imieniny");
  return czesci.join(QStringLiteral(", "));
}

QString OpisPaneluDzisiaj(const QDate& dzien, const QString& okazja, const QStringList& imiona) {
  QString tekst =
      OpisDaty(dzien) + QStringLiteral(", ") + QString::number(dzien.dayOfYear()) + Fraza("_dzie_roku");
  if (!okazja.isEmpty()) tekst += QStringLiteral(". ") + okazja;
  tekst += QStringLiteral(". ") + Fraza("Imieniny_obchodz_").trimmed();
  if (!imiona.isEmpty()) tekst += QLatin1Char(' ') + imiona.join(QStringLiteral(", "));
  return tekst;
}

void ZglosWybranyDzien(QWidget* siatka) {
  if (!QAccessible::isActive() || !siatka) return;
  QAccessibleInterface* tabela = QAccessible::queryAccessibleInterface(siatka);
  auto* t = tabela ? dynamic_cast<TDostepSiatki*>(tabela) : nullptr;
  QAccessibleInterface* komorka = t ? t->WybranaKomorka() : nullptr;
  if (!komorka) return;
  QAccessibleEvent wybor(komorka, QAccessible::Selection);
  QAccessible::updateAccessibility(&wybor);
  if (siatka->hasFocus()) {
    QAccessibleEvent fokus(komorka, QAccessible::Focus);
    QAccessible::updateAccessibility(&fokus);
  }
}
