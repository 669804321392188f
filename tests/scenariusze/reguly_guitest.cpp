// Scenarios of the richer repetition through the whole main window: an
// advance alert that says how long until its moment, one occurrence
// deleted from its pop-up and another from the list, the series going on,
// and the exclusions in the file on disk; a rule made in the reminder
// editor, described by the list, kept in the file, and left as it is by an
// edit closed with OK.

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimeEdit>

#include "app/formglowny.h"
#include "controls/dnitygodnia.h"
#include "controls/gradientpanel.h"
#include "controls/velmargrid.h"
#include "lang/komunikat.h"
#include "model/kolekcje.h"
#include "reminders/formprzypomnienie.h"
#include "support/scenariusz.h"
#include "windows/formedycja.h"
#include "windows/formedycjaregula.h"
#include "windows/formprzypomnienia.h"

namespace {

using dt::ZCzesci;

class Reguly : public TScenariusz {
 protected:
  QStringList TytulyOkienek() {
    QStringList t;
    for (TFormPrzypomnienie* o : Okienka())
      t << o->findChild<QLabel*>(QStringLiteral("nazwa"))->text();
    return t;
  }
  // The list's words for the repetition of the row with that title.
  QString PowtarzanieWLiscie(const QString& tytul) {
    const TVelmarGrid* g = Okno().FormPrzypomnienia()->przypgrid();
    for (int r = 1; r < g->RowCount(); ++r)
      if (g->Cell(4, r) == tytul) return g->Cell(6, r);
    return QStringLiteral("(no row)");
  }
  QByteArray PlikPrzypomnien() const {
    QFile f(FolderProfilu() + QStringLiteral("reminders.xml"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
};

// A daily swim at 18:00, reminded a quarter of an hour before, without the
// 16th. The 15th's alert comes at 17:45 and says so; "delete only this
// one" takes the 15th out; the 17th's alert still comes, and the list of
// the 18th loses its swim to the list's own "only this one".
TEST_F(Reguly, AnAdvanceAlertAndOccurrencesDeletedOneByOne) {
  TPrzypomnienie basen = Alarm("Basen", ZCzesci(2026, 12, 10, 18, 0), PowtCodziennie);
  basen.regula.alerts = {15};
  basen.regula.excluded_dates = {NumerDniaMomentu(ZCzesci(2026, 12, 16))};
  Profil(QStringLiteral("Ewa"), {basen});
  Uruchom();
  PierwszeInformacje();
  EXPECT_TRUE(Okienka().empty());
  EXPECT_TRUE(TytulyListy().contains(QStringLiteral("Basen")));

  CzasDo(ZCzesci(2026, 12, 15, 17, 44));
  EXPECT_TRUE(Okienka().empty());
  CzasDo(ZCzesci(2026, 12, 15, 17, 45));
  ASSERT_EQ(TytulyOkienek(), QStringList{QStringLiteral("Za 15 minut: Basen")});
  TFormPrzypomnienie* o = Okienka()[0];
  o->btnRozwinClick();
  auto* tylkoTo = o->findChild<QCheckBox*>(QStringLiteral("chUsunTo"));
  ASSERT_FALSE(tylkoTo->isHidden());  // offered: the swim repeats
  tylkoTo->setChecked(true);
  ZamknijOkienko(o);

  // The 15th is gone from the list and from the file; the series stays.
  EXPECT_FALSE(TytulyListy().contains(QStringLiteral("Basen")));
  TTabelaPrzypomnien naDysku = PrzypomnieniaNaDysku();
  ASSERT_EQ(naDysku.LiczbaWpisow(), 1);
  EXPECT_FALSE(naDysku[0].deleted);
  EXPECT_EQ(naDysku[0].regula.excluded_dates,
            (std::vector<int32_t>{NumerDniaMomentu(ZCzesci(2026, 12, 15)),
                                  NumerDniaMomentu(ZCzesci(2026, 12, 16))}));

  // Nothing at 18:00, nothing on the 16th; the 17th's alert comes.
  CzasDo(ZCzesci(2026, 12, 17, 17, 44));
  EXPECT_TRUE(Okienka().empty());
  CzasDo(ZCzesci(2026, 12, 17, 17, 45));
  EXPECT_EQ(TytulyOkienek(), QStringList{QStringLiteral("Za 15 minut: Basen")});
  ZamknijOkienko(Okienka()[0]);

  // The 18th in the list: Delete, "only this one".
  KliknijDzien(QDate(2026, 12, 18));
  WybierzWiersz(QStringLiteral("Basen"));
  prezenter.odpowiedz = komunikat::Tak;
  ASSERT_TRUE(Polecenie(Okno().ActionPUsun()));
  ASSERT_FALSE(prezenter.pokazane.empty());
  EXPECT_TRUE(prezenter.pokazane.back().tresc.contains(QStringLiteral("Basen")));
  EXPECT_FALSE(TytulyListy().contains(QStringLiteral("Basen")));
  naDysku = PrzypomnieniaNaDysku();
  EXPECT_TRUE(naDysku[0].regula.Wykluczony(NumerDniaMomentu(ZCzesci(2026, 12, 18))));
  EXPECT_FALSE(naDysku[0].deleted);
  CzasDo(ZCzesci(2026, 12, 18, 18, 30));
  EXPECT_TRUE(Okienka().empty());
  CzasDo(ZCzesci(2026, 12, 19, 17, 45));
  EXPECT_EQ(TytulyOkienek(), QStringList{QStringLiteral("Za 15 minut: Basen")});
}

// Monday 14 December: "Basen" at 18:00, every 2 weeks on Monday and
// Wednesday, a quarter of an hour before, ten times, made through the
// editor's section of alerts and repetition with the mouse and the keys.
// The list says it, the file holds it; opened again and closed with OK,
// the file stays as it was.
TEST_F(Reguly, ARuleMadeInTheEditorReachesTheListAndTheFile) {
  Profil(QStringLiteral("Ewa"));
  Uruchom();
  KliknijDzien(QDate(2026, 12, 14));
  GdyOtworzy([this](QWidget* w) {
    auto* e = qobject_cast<TFormEdycja*>(w);
    ASSERT_NE(e, nullptr);
    // A new reminder is a plain one until the user asks for more.
    EXPECT_TRUE(e->pnlRegula()->isHidden());
    e->nazwa()->setText(QStringLiteral("Basen"));
    e->czas()->setTime(QTime(18, 0));
    QTest::mouseClick(e->btnRegula(), Qt::LeftButton);
    TPolaReguly& r = *e->regula();
    ASSERT_FALSE(e->pnlRegula()->isHidden());
    Klawisz(r.alertIle(), Qt::Key_Return);  // 15 minutes before
    r.alerty()->setCurrentRow(1, QItemSelectionModel::ClearAndSelect);
    Klawisz(r.alerty(), Qt::Key_Delete);  // and not at the time
    r.powtarzanie()->setCurrentIndex(PowtCoTydzien);
    r.interwal()->setValue(2);
    QTest::mouseClick(r.dni()->Guzik(3), Qt::LeftButton);
    QTest::mouseClick(r.liczbaWl(), Qt::LeftButton);
    r.liczba()->setValue(10);
    EXPECT_EQ(r.opis()->text(), QStringLiteral("co 2 tygodnie w pon., śr., 10 razy"));
    QTest::mouseClick(e->ok(), Qt::LeftButton);
  });
  ASSERT_TRUE(Polecenie(Okno().ActionPNowe()));
  ASSERT_TRUE(WszystkieOdpowiedziane());
  EXPECT_TRUE(prezenter.pokazane.empty());

  EXPECT_EQ(PowtarzanieWLiscie(QStringLiteral("Basen")),
            QStringLiteral("co 2 tygodnie w pon., śr., 10 razy"));
  TTabelaPrzypomnien naDysku = PrzypomnieniaNaDysku();
  ASSERT_EQ(naDysku.LiczbaWpisow(), 1);
  const TPrzypomnienie zapisane = naDysku[0];
  EXPECT_EQ(zapisane.fromdate, ZCzesci(2026, 12, 14, 18, 0));
  EXPECT_EQ(zapisane.repeating, PowtCoTydzien);
  TRegulaPowtarzania oczekiwana;
  oczekiwana.alerts = {15};
  oczekiwana.repeat_interval = 2;
  oczekiwana.weekdays = TRegulaPowtarzania::Bit(1) | TRegulaPowtarzania::Bit(3);
  oczekiwana.repeat_count = 10;
  EXPECT_EQ(zapisane.regula, oczekiwana);
  // Wednesday the 16th has it too, the 23rd (the week between) not.
  KliknijDzien(QDate(2026, 12, 16));
  EXPECT_TRUE(TytulyListy().contains(QStringLiteral("Basen")));
  KliknijDzien(QDate(2026, 12, 23));
  EXPECT_FALSE(TytulyListy().contains(QStringLiteral("Basen")));

  // Edited again, OK at once: the same file.
  const QByteArray przed = PlikPrzypomnien();
  KliknijDzien(QDate(2026, 12, 14));
  WybierzWiersz(QStringLiteral("Basen"));
  GdyOtworzy([](QWidget* w) {
    auto* e = qobject_cast<TFormEdycja*>(w);
    ASSERT_NE(e, nullptr);
    // The reminder has a rule: its section is there, saying it.
    EXPECT_FALSE(e->pnlRegula()->isHidden());
    EXPECT_EQ(e->regula()->opis()->text(), QStringLiteral("co 2 tygodnie w pon., śr., 10 razy"));
    QTest::mouseClick(e->ok(), Qt::LeftButton);
  });
  ASSERT_TRUE(Polecenie(Okno().ActionPEdycja()));
  ASSERT_TRUE(WszystkieOdpowiedziane());
  EXPECT_EQ(PlikPrzypomnien(), przed);
  EXPECT_EQ(PrzypomnieniaNaDysku()[0].regula, oczekiwana);
}

}  // namespace
