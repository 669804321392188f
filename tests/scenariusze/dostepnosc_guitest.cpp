// Scenarios of a screen reader's view: every control of the main window,
// its list pages, the options and the language chooser has a name in the
// current language, the list's column headers read as what they hold, and
// no text, hidden or not, stays in the language before.
//
// The month calendar, the year view, today's panel and the clock give their
// accessible interfaces of their own and are looked at by their own tests.

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>

#include "calendar/frmdodajokazje.h"
#include "controls/velmargrid.h"
#include "lang/frazy.h"
#include "support/scenariusz.h"
#include "windows/formimieniny.h"
#include "windows/formjezyk.h"
#include "windows/formprzypomnienia.h"
#include "windows/formuserzy.h"
#include "windows/frmopcje.h"

namespace {

using dt::ZCzesci;

// The controls a person works with: they must be named.
bool Obslugiwana(QAccessible::Role rola) {
  switch (rola) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
    case QAccessible::EditableText:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::PageTab:
    case QAccessible::ColumnHeader:
    case QAccessible::Table:
    case QAccessible::List:
    case QAccessible::MenuItem: return true;
    default: return false;
  }
}

// Inside the calendar's own controls.
bool WKalendarzu(const QObject* o) {
  for (; o; o = o->parent())
    for (const char* klasa : {"TPanelKalendarza", "TfrmRok", "TPanelDzisiaj", "TZegar"})
      if (o->inherits(klasa)) return true;
  return false;
}

struct TNazwana {
  QString opis;  // role, class and object name
  QString nazwa;
};

// Every shown control below `i` that a person works with, with its name.
void Kontrolki(QAccessibleInterface* i, std::vector<TNazwana>& wynik, int glebokosc = 0) {
  if (!i || glebokosc > 40 || i->state().invisible || WKalendarzu(i->object())) return;
  if (Obslugiwana(i->role())) {
    const QObject* o = i->object();
    wynik.push_back({QStringLiteral("%1 %2 %3")
                         .arg(int(i->role()))
                         .arg(o ? QString::fromLatin1(o->metaObject()->className()) : QString())
                         .arg(o ? o->objectName() : QString()),
                     i->text(QAccessible::Name).trimmed()});
  }
  for (int k = 0; k < i->childCount(); ++k) Kontrolki(i->child(k), wynik, glebokosc + 1);
}

std::vector<TNazwana> Kontrolki(QWidget* w) {
  std::vector<TNazwana> wynik;
  Kontrolki(QAccessible::queryAccessibleInterface(w), wynik);
  return wynik;
}

QStringList Bezimienne(const std::vector<TNazwana>& kontrolki) {
  QStringList b;
  for (const TNazwana& k : kontrolki)
    if (k.nazwa.isEmpty()) b << k.opis;
  return b;
}

// The names of the grid's column headers, as a screen reader reads them.
QStringList NaglowkiKolumn(QWidget* siatka) {
  QStringList nazwy;
  QAccessibleInterface* i = QAccessible::queryAccessibleInterface(siatka);
  for (int k = 0; i && k < i->childCount(); ++k)
    if (QAccessibleInterface* c = i->child(k); c && c->role() == QAccessible::ColumnHeader)
      nazwy << c->text(QAccessible::Name);
  return nazwy;
}

// A grid as a screen reader reads it: its name, its column headers, and
// what it has of row headers that say anything.
struct TTabela {
  QString nazwa;
  QStringList kolumny;
  QStringList naglowkiWierszy;
};

TTabela Tabela(TVelmarGrid& siatka) {
  TTabela t;
  QAccessibleInterface* i = QAccessible::queryAccessibleInterface(&siatka);
  t.nazwa = i->text(QAccessible::Name);
  for (int k = 0; k < i->childCount(); ++k) {
    QAccessibleInterface* c = i->child(k);
    if (c && c->role() == QAccessible::ColumnHeader) t.kolumny << c->text(QAccessible::Name);
    if (c && c->role() == QAccessible::RowHeader && !c->text(QAccessible::Name).isEmpty())
      t.naglowkiWierszy << c->text(QAccessible::Name);
  }
  return t;
}

// Whether every column reads as a word, not empty and not a number.
bool KolumnyNazwane(const QStringList& kolumny) {
  static const QRegularExpression liczba(QStringLiteral("^\\s*\\d*\\s*$"));
  return !kolumny.isEmpty() && std::none_of(kolumny.begin(), kolumny.end(), [](const QString& k) {
    return liczba.match(k).hasMatch();
  });
}

class DostepnoscWOknie : public TScenariusz {
 protected:
  DostepnoscWOknie() {
    angielski.WczytajPlikJezyka(FolderZrodel() + QStringLiteral("/Lng/English.lng"));
  }
  QString En(const char* klucz) const { return angielski.Fraza(klucz); }
  TPhraseList angielski;
};

TEST_F(DostepnoscWOknie, EveryControlOfTheWindowItsPagesAndTheOptionsIsNamed) {
  Profil(QStringLiteral("Ewa"), {Alarm("Dentysta", ZCzesci(2026, 12, 15, 16, 0))});
  TFormGlowny& okno = Uruchom();
  for (const char* jezyk : {"Polski", "English"}) {
    ASSERT_TRUE(WczytajJezyk(QString::fromLatin1(jezyk)));
    okno.ZastosujJezyk();
    for (int strona = 1; strona <= 6; ++strona) {
      okno.pokazramke(strona);
      QApplication::processEvents();
      EXPECT_EQ(Bezimienne(Kontrolki(&okno)), QStringList()) << jezyk << " page " << strona;
    }
    TfrmOpcje opcje([] {}, true, &okno);
    opcje.show();
    EXPECT_EQ(Bezimienne(Kontrolki(&opcje)), QStringList()) << jezyk << " options";
  }
  TFormJezyk wybor(&okno);
  wybor.show();
  EXPECT_EQ(Bezimienne(Kontrolki(&wybor)), QStringList());
  EXPECT_EQ(wybor.Anuluj()->accessibleName(), En("Anuluj"));
}

TEST_F(DostepnoscWOknie, ColumnHeadersReadWhatTheColumnsHoldAndHiddenTextsFollowTheLanguage) {
  TPrzypomnienie dentysta = Alarm("Dentysta", ZCzesci(2026, 12, 15, 16, 0));
  dentysta.priority = 3;
  dentysta.icon = "*reminder*";
  Profil(QStringLiteral("Ewa"), {dentysta});
  TFormGlowny& okno = Uruchom();
  TVelmarGrid* lista = okno.FormPrzypomnienia()->przypgrid();
  QLabel* kolejka = okno.FormPrzypomnienia()->lbNastepnePrzypomnienie();
  ASSERT_TRUE(kolejka->text().startsWith(QStringLiteral("Następne: ")));

  ASSERT_TRUE(WczytajJezyk(QStringLiteral("English")));
  okno.ZastosujJezyk();
  QApplication::processEvents();
  // Not "1" … "7": what each column holds.
  EXPECT_EQ(NaglowkiKolumn(lista),
            (QStringList{En("kol_godzina"), En("kol_waznosc"), En("kol_ikona"), En("kol_rodzaj"),
                         En("kol_tytul"), En("kol_tresc"), En("kol_powtarzanie")}));
  EXPECT_EQ(QAccessible::queryAccessibleInterface(lista)->text(QAccessible::Name),
            En("Przypomnienia"));
  // A row's pictures in words.
  int wiersz = 0;
  for (int r = 1; r < lista->RowCount(); ++r)
    if (lista->Cell(4, r) == QStringLiteral("Dentysta")) wiersz = r;
  ASSERT_GT(wiersz, 0);
  QAccessibleTableInterface* tabela =
      QAccessible::queryAccessibleInterface(lista)->tableInterface();
  ASSERT_NE(tabela, nullptr);
  const auto komorka = [&](int kolumna) {
    QAccessibleInterface* c = tabela->cellAt(wiersz - 1, kolumna);
    return c ? c->text(QAccessible::Name) : QString();
  };
  EXPECT_EQ(komorka(1), En("Wysoka"));
  EXPECT_EQ(komorka(2), En("ikona_przypomnienia"));
  EXPECT_EQ(komorka(3), En("Przypomnienie_z_alarmem"));
  EXPECT_EQ(komorka(4), QStringLiteral("Dentysta"));
  // The scheduler's hidden line in the language of the rest.
  EXPECT_TRUE(kolejka->text().startsWith(En("kolejka_nastepne"))) << kolejka->text().toStdString();
  EXPECT_FALSE(kolejka->text().contains(QStringLiteral("Następne")));
}

// Every table of the pages and the dialogs is named, its columns read their
// captions (or, where the header is hidden, what they hold) and its rows
// have no numbers read before them.
TEST_F(DostepnoscWOknie, EveryTableIsNamedAndItsColumnsReadWhatTheyHold) {
  Profil(QStringLiteral("Ewa"), {Alarm("Dentysta", ZCzesci(2026, 12, 15, 16, 0))});
  TFormGlowny& okno = Uruchom();
  const std::pair<int, const char*> strony[] = {
      {StronaPrzypomnien, "Przypomnienia"}, {StronaAdresow, "Ksika_adresowa"},
      {StronaNotatek, "Notatnik"},          {StronaHasel, "Hasa"},
      {StronaImion, "Baza_imienin"},        {StronaKosza, "Kosz"}};
  for (const char* jezyk : {"Polski", "English"}) {
    ASSERT_TRUE(WczytajJezyk(QString::fromLatin1(jezyk)));
    okno.ZastosujJezyk();
    for (const auto& [strona, nazwa] : strony) {
      okno.pokazramke(strona);
      QApplication::processEvents();
      int tabel = 0;
      for (TVelmarGrid* siatka : okno.findChildren<TVelmarGrid*>()) {
        if (!siatka->isVisible()) continue;
        ++tabel;
        const TTabela t = Tabela(*siatka);
        EXPECT_EQ(t.nazwa, Fraza(nazwa)) << jezyk << " page " << strona;
        EXPECT_TRUE(KolumnyNazwane(t.kolumny))
            << jezyk << " page " << strona << ": " << t.kolumny.join(u'|').toStdString();
        EXPECT_EQ(t.naglowkiWierszy, QStringList()) << jezyk << " page " << strona;
      }
      EXPECT_EQ(tabel, 1) << jezyk << " page " << strona;
    }
  }
  // The name days by names: the columns change their meaning.
  okno.pokazramke(StronaImion);
  okno.FormImieniny()->UstawSortowanie(1);
  EXPECT_EQ(Tabela(*okno.FormImieniny()->imiegrid()).kolumny,
            (QStringList{En("kol_imie"), En("kol_dni")}));

  // The dialogs' lists, whose headers are hidden.
  TFormUserzy profile(
      okno.Sesja(), [] {}, &okno);
  TfrmDodajOkazje okazje(okno, &okno);
  for (TVelmarGrid* siatka : {profile.grZnalezioneProfile(), okazje.findChild<TVelmarGrid*>()}) {
    ASSERT_NE(siatka, nullptr);
    const TTabela t = Tabela(*siatka);
    EXPECT_FALSE(t.nazwa.isEmpty()) << siatka->objectName().toStdString();
    EXPECT_TRUE(KolumnyNazwane(t.kolumny))
        << siatka->objectName().toStdString() << ": " << t.kolumny.join(u'|').toStdString();
    EXPECT_EQ(t.naglowkiWierszy, QStringList()) << siatka->objectName().toStdString();
  }
}

}  // namespace
