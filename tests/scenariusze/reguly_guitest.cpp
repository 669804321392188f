// Scenarios of the richer repetition through the whole main window: an
// advance alert that says how long until its moment, one occurrence
// deleted from its pop-up and another from the list, the series going on,
// and the exclusions in the file on disk.

#include <QAction>
#include <QCheckBox>
#include <QLabel>

#include "app/formglowny.h"
#include "lang/komunikat.h"
#include "model/kolekcje.h"
#include "reminders/formprzypomnienie.h"
#include "support/scenariusz.h"

namespace {

using dt::ZCzesci;

class Reguly : public TScenariusz {
 protected:
  QStringList TytulyOkienek() {
    QStringList t;
    for (TFormPrzypomnienie* o : Okienka()) t << o->findChild<QLabel*>(QStringLiteral("nazwa"))->text();
    return t;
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

}  // namespace
