// Scenarios of alarms that pop up while dialogs are open: the pop-ups take
// clicks and keys as the desktop delivers them, whatever dialog of the
// program is open, and the notification area's commands do not open a
// second dialog over one that is waiting.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QToolButton>

#include "lang/komunikat_qt.h"
#include "reminders/formprzypomnienie.h"
#include "support/scenariusz.h"
#include "windows/formedycja.h"
#include "windows/frmopcje.h"

namespace {

using dt::ZCzesci;

class Dialogi : public TScenariusz {
 protected:
  // A click as the window system delivers it: through the window, so that
  // a modal dialog that blocks the window swallows it.
  static void Kliknij(QWidget* w) {
    QWindow* okno = w->window()->windowHandle();
    ASSERT_NE(okno, nullptr);
    QTest::mouseClick(okno, Qt::LeftButton, Qt::NoModifier,
                      w->mapTo(w->window(), w->rect().center()));
  }
  static void Klawisz(QWidget* okno, Qt::Key klawisz) {
    ASSERT_NE(okno->windowHandle(), nullptr);
    QTest::keyClick(okno->windowHandle(), klawisz);
  }
  // Waits for the pop-up's opening animation; false when it never ends
  // (the bound only a failing run reaches, a loaded sanitized one too).
  static bool Otwarte(TFormPrzypomnienie* o) {
    return QTest::qWaitFor([o] { return !o->Animuje(); }, 30000);
  }
  bool Zamkniete(const QPointer<TFormPrzypomnienie>& o) {
    return QTest::qWaitFor([&o] { return o.isNull(); }, 30000);
  }
};

// The options window and, over it, a message box are open when two alarms
// fall due: the first pop-up unfolds at a click on its arrow and goes at a
// click on OK, the second goes at Esc; the dialogs stay open meanwhile.
TEST_F(Dialogi, PopUpsAnswerWhileTheOptionsAndAMessageAreOpen) {
  Profil(QStringLiteral("Ewa"), {Alarm("Leki", ZCzesci(2026, 12, 15, 9, 30)),
                                 Alarm("Telefon", ZCzesci(2026, 12, 15, 9, 30))});
  Uruchom();
  PierwszeInformacje();
  TPrezenterQt prawdziwy(&Okno());
  komunikat::UstawPrezenter(&prawdziwy);

  QPointer<QWidget> opcje;
  bool sprawdzono = false;
  GdyOtworzy([&](QWidget* w) {
    opcje = w;
    ASSERT_NE(qobject_cast<TfrmOpcje*>(w), nullptr);
    // A message the options window asked for.
    Komunikat(komunikat::Ostrzezenie, QStringLiteral("Uwaga"));
    w->close();
  });
  GdyOtworzy([&](QWidget* w) {
    auto* pytanie = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(pytanie, nullptr);
    CzasDo(ZCzesci(2026, 12, 15, 9, 30));
    const std::vector<TFormPrzypomnienie*> okienka = Okienka();
    ASSERT_EQ(okienka.size(), 2u);
    for (TFormPrzypomnienie* o : okienka) {
      // Windows of their own, never owned by a dialog.
      EXPECT_EQ(o->parentWidget(), nullptr);
      EXPECT_TRUE(o->isWindow());
      ASSERT_TRUE(Otwarte(o));
    }
    QPointer<TFormPrzypomnienie> pierwsze(okienka[0]), drugie(okienka[1]);
    Kliknij(pierwsze->findChild<QToolButton*>(QStringLiteral("btnRozwin")));
    EXPECT_TRUE(pierwsze->Rozwiniete());
    Kliknij(pierwsze->findChild<QToolButton*>(QStringLiteral("ok")));
    EXPECT_TRUE(Zamkniete(pierwsze));
    drugie->activateWindow();
    Klawisz(drugie, Qt::Key_Escape);
    EXPECT_TRUE(Zamkniete(drugie));
    EXPECT_TRUE(pytanie->isVisible());
    EXPECT_TRUE(opcje->isVisible());
    sprawdzono = true;
    pytanie->buttons().value(0)->click();
  });
  EXPECT_TRUE(Polecenie(Okno().ActionOpcje()));
  komunikat::UstawPrezenter(&prezenter);
  EXPECT_TRUE(sprawdzono);
  EXPECT_TRUE(WszystkieOdpowiedziane());
  EXPECT_TRUE(Okienka().empty());
}

// While the options wait for an answer, what reaches the program past
// them (the notification area's commands, a second start showing the
// window) brings them forward: the hidden window comes back with the
// options active, no editor opens over them and the program does not end
// under them. Once they are answered, the same command opens the editor.
TEST_F(Dialogi, TheNotificationAreaBringsAWaitingDialogForward) {
  Profil(QStringLiteral("Ewa"));
  Uruchom();
  bool sprawdzono = false;
  GdyOtworzy([&](QWidget* opcje) {
    Okno().ToTray();
    EXPECT_FALSE(Okno().isVisible());
    Okno().ActionPokazExecute();
    EXPECT_TRUE(Okno().isVisible());
    EXPECT_EQ(QApplication::activeWindow(), opcje);
    // Every command of the notification area's menu but hiding.
    for (QAction* a : Okno().MenuZasobnika()->actions())
      if (a->isEnabled() && !a->isSeparator() && a != Okno().ActionSchowaj()) a->trigger();
    EXPECT_EQ(QApplication::activeModalWidget(), opcje);
    EXPECT_TRUE(prezenter.pokazane.empty());
    sprawdzono = true;
    opcje->close();
  });
  EXPECT_TRUE(Polecenie(Okno().ActionOpcje()));
  EXPECT_TRUE(sprawdzono);

  QWidget* edytor = nullptr;
  GdyOtworzy([&edytor](QWidget* w) {
    edytor = w;
    w->close();
  });
  EXPECT_TRUE(Polecenie(Okno().ActionPNoweTray()));
  EXPECT_EQ(edytor, static_cast<QWidget*>(Okno().FormEdycja()));
  EXPECT_TRUE(WszystkieOdpowiedziane());
}

}  // namespace
