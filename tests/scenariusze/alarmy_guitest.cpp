// Scenarios of alarms through a day: pop-ups at their minute, snooze and
// delete from the pop-up, a suspend over alarms, missed alarms at the first
// checks, special occasions and anniversary numbers.

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "lang/frazy.h"
#include "model/kolekcje.h"
#include "platform/dzwiek.h"
#include "reminders/formprzypomnienie.h"
#include "support/scenariusz.h"
#include "windows/formedycja.h"

namespace {

using dt::ZCzesci;

class Alarmy : public TScenariusz {
 protected:
  // The titles of the open pop-ups, oldest first.
  QStringList TytulyOkienek() {
    QStringList t;
    for (TFormPrzypomnienie* o : Okienka())
      t << o->findChild<QLabel*>(QStringLiteral("nazwa"))->text();
    return t;
  }
  // The arrow, then the choice on the pop-up's option panel, then OK.
  void Drzemka(TFormPrzypomnienie* o, int minut) {
    o->btnRozwinClick();
    o->findChild<QCheckBox*>(QStringLiteral("PrzypJeszczeRaz"))->setChecked(true);
    o->findChild<QSpinBox*>(QStringLiteral("spZaMinut"))->setValue(minut);
    ZamknijOkienko(o);
  }
  void Usun(TFormPrzypomnienie* o) {
    o->btnRozwinClick();
    o->findChild<QCheckBox*>(QStringLiteral("chUsunTeraz"))->setChecked(true);
    ZamknijOkienko(o);
  }
  void ZamknijWszystkie() {
    for (TFormPrzypomnienie* o : Okienka()) ZamknijOkienko(o);
  }
};

TEST_F(Alarmy, AWholeDayWithSnoozeDeleteAndASuspend) {
  Profil(QStringLiteral("Ewa"), {Alarm("Leki", ZCzesci(2026, 12, 15, 9, 30)),
                                 Alarm("Obiad", ZCzesci(2026, 12, 1, 12, 0), PowtCodziennie),
                                 Alarm("Spotkanie", ZCzesci(2026, 12, 15, 15, 0)),
                                 Alarm("Telefon", ZCzesci(2026, 12, 15, 15, 0)),
                                 Alarm("Trening", ZCzesci(2026, 12, 15, 18, 0))});
  Uruchom();
  PierwszeInformacje();
  EXPECT_TRUE(Okienka().empty());

  CzasDo(ZCzesci(2026, 12, 15, 9, 29));
  EXPECT_TRUE(Okienka().empty());
  CzasDo(ZCzesci(2026, 12, 15, 9, 30));
  ASSERT_EQ(TytulyOkienek(), QStringList{QStringLiteral("Leki")});
  Drzemka(Okienka()[0], 10);
  CzasDo(ZCzesci(2026, 12, 15, 9, 39));
  EXPECT_TRUE(Okienka().empty());
  CzasDo(ZCzesci(2026, 12, 15, 9, 40));
  ASSERT_EQ(TytulyOkienek(), QStringList{QStringLiteral("Leki")});
  Usun(Okienka()[0]);

  CzasDo(ZCzesci(2026, 12, 15, 12, 0));
  ASSERT_EQ(TytulyOkienek(), QStringList{QStringLiteral("Obiad")});
  ZamknijWszystkie();

  // The lid is closed from 14:10 to 16:20: both 15:00 alarms come once.
  CzasDo(ZCzesci(2026, 12, 15, 14, 10));
  Przeskok(ZCzesci(2026, 12, 15, 16, 20, 12));
  EXPECT_EQ(TytulyOkienek(), (QStringList{QStringLiteral("Spotkanie"), QStringLiteral("Telefon")}));
  ZamknijWszystkie();
  CzasDo(ZCzesci(2026, 12, 15, 18, 0));
  EXPECT_EQ(TytulyOkienek(), QStringList{QStringLiteral("Trening")});
  ZamknijWszystkie();
  CzasDo(ZCzesci(2026, 12, 16, 12, 0));
  EXPECT_EQ(TytulyOkienek(), QStringList{QStringLiteral("Obiad")});
  ZamknijWszystkie();

  // On disk: the snoozed copy is in the trash (deleted from its pop-up),
  // the original stays.
  const TTabelaPrzypomnien naDysku = PrzypomnieniaNaDysku();
  QStringList wKoszu;
  for (int i = 0; i < naDysku.LiczbaWpisow(); ++i)
    if (naDysku[i].deleted) wKoszu << QString::fromStdString(naDysku[i].name);
  EXPECT_EQ(wKoszu, QStringList{QStringLiteral("Leki")});
  EXPECT_EQ(naDysku.LiczbaWpisow(), 6);
}

// An alarm made for the present minute after that minute's tick (a quick
// reminder "in 0 minutes", a time typed that has just come) pops up at
// once instead of never; the alarms the tick saw do not come again when
// the table changes within the minute.
TEST_F(Alarmy, AnAlarmMadeForThePresentMinuteAfterItsTickPopsUpAtOnce) {
  Profil(QStringLiteral("Ewa"), {Alarm("Leki", ZCzesci(2026, 12, 15, 9, 30))});
  Uruchom();
  PierwszeInformacje();
  CzasDo(ZCzesci(2026, 12, 15, 9, 30, 20));
  ASSERT_EQ(TytulyOkienek(), QStringList{QStringLiteral("Leki")});
  ZamknijWszystkie();

  const auto szybkie = [this](const char* nazwa) {
    GdyOtworzy([nazwa](QWidget* w) {
      auto* e = qobject_cast<TFormEdycja*>(w);
      ASSERT_NE(e, nullptr);
      e->nazwa()->setText(QString::fromUtf8(nazwa));
      e->ok()->click();
    });
    ASSERT_TRUE(Polecenie(Okno().ActionPNoweSzybkie()));
    ASSERT_TRUE(WszystkieOdpowiedziane());
  };
  szybkie("Herbata");
  EXPECT_EQ(TytulyOkienek(), QStringList{QStringLiteral("Herbata")});
  ZamknijWszystkie();
  // A change of the table later in the minute brings back neither.
  zegar.Ustaw(ZCzesci(2026, 12, 15, 9, 30, 40));
  szybkie("Kawa");
  EXPECT_EQ(TytulyOkienek(), QStringList{QStringLiteral("Kawa")});
  ZamknijWszystkie();
  // In a minute that held no alarm at its tick, as well.
  CzasDo(ZCzesci(2026, 12, 15, 9, 32, 15));
  EXPECT_TRUE(Okienka().empty());
  szybkie("Woda");
  EXPECT_EQ(TytulyOkienek(), QStringList{QStringLiteral("Woda")});
  ZamknijWszystkie();
  CzasDo(ZCzesci(2026, 12, 15, 9, 34));
  EXPECT_TRUE(Okienka().empty());
}

// An occasion is announced at the first checks; its snooze is an ordinary
// alarm that pops up at its own time.
TEST_F(Alarmy, ASnoozedOccasionPopsUpAgain) {
  TPrzypomnienie okazja = Alarm("Rocznica ślubu", ZCzesci(2000, 12, 15, 0, 0), PowtCoRok);
  okazja.special_occasion = true;
  Profil(QStringLiteral("Ewa"), {okazja});
  Uruchom();
  PierwszeInformacje();
  ASSERT_EQ(TytulyOkienek(), QStringList{QStringLiteral("Rocznica ślubu")});
  Drzemka(Okienka()[0], 5);
  CzasDo(ZCzesci(2026, 12, 15, 9, 5));
  EXPECT_EQ(TytulyOkienek(), QStringList{QStringLiteral("Rocznica ślubu")});
}

// A save of the settings between the start and the first checks (here the
// full hour's) must not shrink the span of missed alarms.
TEST_F(Alarmy, MissedAlarmsSurviveASaveBeforeTheFirstChecks) {
  Profil(QStringLiteral("Ewa"), {Alarm("Wieczorem", ZCzesci(2026, 12, 14, 22, 0))});
  TUstawieniaUzytkownika u;
  u.closedTime = ZCzesci(2026, 12, 14, 20, 0);
  u.last_datetime = u.closedTime;  // no clean-up offer
  UstawieniaProfilu(u);
  zegar.Ustaw(ZCzesci(2026, 12, 15, 9, 59, 50));
  Uruchom();
  CzasDo(ZCzesci(2026, 12, 15, 10, 0, 20));
  PierwszeInformacje();
  EXPECT_EQ(TytulyOkienek(), QStringList{QStringLiteral("Wieczorem")});
}

// Without an audio device an alarm's sound fails: the first pop-up says so
// once, the later ones open quietly.
TEST_F(Alarmy, ASoundThatCannotPlaySaysSoOnce) {
  qputenv("PULSE_SERVER", "unix:/nonexistent/organizer-test/native");
  platform::ZapomnijBledyDzwieku();
  folder.Zapisz(QStringLiteral("dzwonek.wav"), QByteArray("RIFF\x24\0\0\0WAVEfmt ", 16));
  TPrzypomnienie a = Alarm("Leki", ZCzesci(2026, 12, 15, 9, 30));
  a.defaultStyle = false;
  a.soundfile = folder.Plik(QStringLiteral("dzwonek.wav")).toStdString();
  TPrzypomnienie b = a;
  b.name = "Spacer";
  b.fromdate = ZCzesci(2026, 12, 15, 9, 40);
  Profil(QStringLiteral("Ewa"), {a, b});
  Uruchom();
  PierwszeInformacje();
  CzasDo(ZCzesci(2026, 12, 15, 9, 30));
  ASSERT_EQ(TytulyOkienek(), QStringList{QStringLiteral("Leki")});
  QApplication::processEvents();
  ASSERT_EQ(prezenter.pokazane.size(), 1u);
  EXPECT_EQ(prezenter.pokazane[0].rodzaj, komunikat::Ostrzezenie);
  EXPECT_EQ(prezenter.pokazane[0].tresc, Fraza("dzwiek_brak_urzadzenia"));
  ZamknijWszystkie();
  CzasDo(ZCzesci(2026, 12, 15, 9, 40));
  ASSERT_EQ(TytulyOkienek(), QStringList{QStringLiteral("Spacer")});
  QApplication::processEvents();
  EXPECT_EQ(prezenter.pokazane.size(), 1u);
  qunsetenv("PULSE_SERVER");
}

// The anniversary number in the list and the pop-up is whole years.
TEST_F(Alarmy, AnniversaryNumbersAreWholeYears) {
  TPrzypomnienie r = Alarm("%1. rocznica", ZCzesci(1990, 5, 10, 9, 0), PowtCoRok);
  r.anniversary_enabled = true;
  r.anniversary = 1990;
  Profil(QStringLiteral("Ewa"), {r});
  zegar.Ustaw(ZCzesci(2048, 5, 10, 8, 0));
  Uruchom();
  EXPECT_EQ(TytulyListy(), QStringList{QStringLiteral("58. rocznica")});
  CzasDo(ZCzesci(2048, 5, 10, 9, 0));
  EXPECT_EQ(TytulyOkienek(), QStringList{QStringLiteral("58. rocznica")});
}

}  // namespace
