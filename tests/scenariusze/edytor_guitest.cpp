// Scenarios of the reminder editor open while the table changes under it:
// the automatic clean-up offer (at the first checks or at midnight) removes
// records and moves others into their indexes.

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include "calendar/panelkalendarza.h"
#include "lang/frazy.h"
#include "support/scenariusz.h"
#include "windows/formedycja.h"
#include "windows/formprzoczysc.h"

namespace {

using dt::ZCzesci;

class EdytorOtwarty : public TScenariusz {
 protected:
  void SetUp() override {
    Profil(QStringLiteral("Ewa"), {Alarm("Stary 1", ZCzesci(2025, 1, 10, 8, 0)),
                                   Alarm("Stary 2", ZCzesci(2025, 2, 10, 8, 0)),
                                   Alarm("Dentysta", ZCzesci(2026, 12, 15, 10, 0)),
                                   Alarm("Fryzjer", ZCzesci(2026, 12, 16, 12, 0)),
                                   Alarm("Stary 3", ZCzesci(2026, 6, 1, 8, 0))});
    // The last clean-up was six weeks ago: the first checks offer one.
    TUstawieniaUzytkownika u;
    u.closedTime = ZCzesci(2026, 12, 15, 8, 55);
    u.last_datetime = ZCzesci(2026, 11, 1, 9, 0);
    UstawieniaProfilu(u);
    Uruchom();
    prezenter.odpowiedz = komunikat::Tak;  // "really clean up?"
  }

  // The clean-up dialog: old ones (of the chosen age) removed at once.
  void UsunStare(int jakstare) {
    GdyOtworzy([jakstare](QWidget* w) {
      auto* c = qobject_cast<TFormPrzOczysc*>(w);
      ASSERT_NE(c, nullptr);
      c->UstawJakstare(jakstare);
      c->UstawDzialanie(1);
      c->ok()->click();
    });
  }
};

TEST_F(EdytorOtwarty, CleanUpMovingRecordsNeverRedirectsTheEdit) {
  WybierzWiersz(QStringLiteral("Dentysta"));
  GdyOtworzy([this](QWidget* w) {
    auto* e = qobject_cast<TFormEdycja*>(w);
    ASSERT_NE(e, nullptr);
    e->nazwa()->setText(QStringLiteral("Dentysta, plomba"));
    // The first checks come while the user types: older than a year goes.
    UsunStare(7);
    PierwszeInformacje();
    e->ok()->click();
  });
  EXPECT_TRUE(Polecenie(Okno().ActionPEdycja()));
  EXPECT_TRUE(WszystkieOdpowiedziane());

  QStringList naDysku = NazwyNaDysku(true);
  naDysku.sort();
  EXPECT_EQ(naDysku, (QStringList{QStringLiteral("Dentysta, plomba"), QStringLiteral("Fryzjer"),
                                  QStringLiteral("Stary 3")}));
  EXPECT_EQ(TytulyListy(), QStringList{QStringLiteral("Dentysta, plomba")});
  for (const auto& m : prezenter.pokazane)
    EXPECT_NE(m.tresc, Fraza("Edytowane_przypomnienie_zniknelo"));
}

TEST_F(EdytorOtwarty, AnEditOfAReminderRemovedMeanwhileIsKeptAsANewOne) {
  // Half a year back, on the old reminder's day.
  Okno().PanelKalendarza()->wybmiesChange(5);
  KliknijDzien(QDate(2026, 6, 1));
  WybierzWiersz(QStringLiteral("Stary 3"));
  GdyOtworzy([this](QWidget* w) {
    auto* e = qobject_cast<TFormEdycja*>(w);
    ASSERT_NE(e, nullptr);
    e->nazwa()->setText(QStringLiteral("Stary 3, poprawiony"));
    // The editor stays open over two weeks and midnight: the clean-up
    // offer removes everything older than half a year, this one too.
    UsunStare(6);
    Przeskok(ZCzesci(2026, 12, 30, 0, 0));
    e->ok()->click();
  });
  EXPECT_TRUE(Polecenie(Okno().ActionPEdycja()));
  EXPECT_TRUE(WszystkieOdpowiedziane());

  const QStringList naDysku = NazwyNaDysku(true);
  EXPECT_TRUE(naDysku.contains(QStringLiteral("Stary 3, poprawiony")));
  EXPECT_FALSE(naDysku.contains(QStringLiteral("Stary 3")));
  EXPECT_TRUE(naDysku.contains(QStringLiteral("Dentysta")));
  EXPECT_TRUE(naDysku.contains(QStringLiteral("Fryzjer")));
  ASSERT_FALSE(prezenter.pokazane.empty());
  EXPECT_EQ(prezenter.pokazane.back().tresc, Fraza("Edytowane_przypomnienie_zniknelo"));
}

// The list's selection follows the reminder, not the index, when the
// table changes: a delete then takes the reminder the user had selected.
TEST_F(EdytorOtwarty, TheListsSelectionFollowsItsReminderAcrossACleanUp) {
  WybierzWiersz(QStringLiteral("Dentysta"));
  UsunStare(7);
  PierwszeInformacje();
  EXPECT_TRUE(WszystkieOdpowiedziane());
  EXPECT_TRUE(Polecenie(Okno().ActionPUsun()));
  const TTabelaPrzypomnien t = PrzypomnieniaNaDysku();
  for (int i = 0; i < t.LiczbaWpisow(); ++i)
    EXPECT_EQ(t[i].deleted, t[i].name == "Dentysta") << t[i].name;
}

}  // namespace
