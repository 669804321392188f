// The two small dialogs of the editors: the folder-name prompt and the icon
// chooser.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "controls/ikonyprogramu.h"
#include "lang/frazy.h"
#include "model/ikony.h"
#include "support/tymczasowy.h"
#include "windows/formwyborikony.h"
#include "windows/frmpodajnazwe.h"

namespace {

// ---------------------------------------------------------------------------
// The name prompt

class PodajNazweTest : public ::testing::Test {
 protected:
  // The initialiser copies the shared phrase list before the body empties it, so frazy_ holds the
  // state from before the test. The three phrases added afterwards are the texts that the first
  // test expects in the dialog.
  PodajNazweTest() : frazy_(Frazy()) {
    Frazy().Wyczysc();
    Frazy().DodajFraze("MB_Podaj_nazwe_folderu", "Enter the folder name");
    Frazy().DodajFraze("MB_Anuluj", "Cancel");
    Frazy().DodajFraze("Popraw", "Save");
  }
  // Puts the copy back, because the phrase list is global and outlives the fixture.
  ~PodajNazweTest() override { Frazy() = frazy_; }

  // Runs the prompt; `krok` acts on it once it is shown.
  bool Zapytaj(const QString& poczatkowa, bool (*odpowiedz)(const QString&),
               std::function<void(TFrmPodajNazwe&)> krok) {
    // PodajNazwe does not return until the dialog closes, so the step has to be queued first; the
    // zero timer then fires inside the dialog's own event loop. A failed ASSERT here leaves just
    // this lambda, not the test.
    QTimer::singleShot(0, [krok] {
      auto* okno = qobject_cast<TFrmPodajNazwe*>(QApplication::activeModalWidget());
      ASSERT_NE(okno, nullptr);
      krok(*okno);
      // A step that leaves the dialog open would keep PodajNazwe waiting for ever, so it is
      // rejected here.
      if (okno->isVisible()) okno->reject();
    });
    return PodajNazwe(
        nullptr, poczatkowa, QStringLiteral("Popraw"),
        [this, odpowiedz](const QString& n, int f) {
          // Recorded before the answer is given, so refused names are listed too.
          sprawdzone.push_back({n, f});
          return odpowiedz(n);
        },
        [this](const QString& n, int f, int32_t r) {
          zapisane.push_back({n, f, r});
        },
        3, 7);
  }

  // One call of the storing callback. Folder and parent should come back as the 3 and 7 that
  // Zapytaj passes in.
  struct Zapis {
    QString nazwa;
    int folder;
    int32_t rodzic;
  };
  std::vector<std::pair<QString, int>> sprawdzone;
  std::vector<Zapis> zapisane;

 private:
  TPhraseList frazy_;
};

TEST_F(PodajNazweTest, ConfirmedNameIsStored) {
  const bool wynik = Zapytaj(
      QStringLiteral("Work"), [](const QString&) { return true; },
      [](TFrmPodajNazwe& okno) {
        EXPECT_EQ(okno.windowTitle(), "Enter the folder name");
        EXPECT_EQ(okno.Label1()->text(), "Enter the folder name");
        EXPECT_EQ(okno.Ok()->text(), "Save");
        EXPECT_EQ(okno.Anuluj()->text(), "Cancel");
        EXPECT_TRUE(okno.windowFlags() & Qt::WindowStaysOnTopHint);
        // The caret waits at the end of the name.
        EXPECT_EQ(okno.NazwaEdit()->cursorPosition(), 4);
        // With nothing selected, typing adds to the name instead of replacing it.
        EXPECT_FALSE(okno.NazwaEdit()->hasSelectedText());
        okno.NazwaEdit()->setText(QStringLiteral("Work 2"));
        okno.Ok()->click();
      });
  EXPECT_TRUE(wynik);
  ASSERT_EQ(zapisane.size(), 1u);
  // The edited text is stored, not the initial "Work" that the dialog was opened with.
  EXPECT_EQ(zapisane[0].nazwa, "Work 2");
  EXPECT_EQ(zapisane[0].folder, 3);
  EXPECT_EQ(zapisane[0].rodzic, 7);
}

TEST_F(PodajNazweTest, FailedCheckKeepsTheDialogOpenAndCancelStoresNothing) {
  // The check refuses every name, so OK cannot end this dialog and the result has to come from
  // Cancel.
  const bool wynik = Zapytaj(
      QString(), [](const QString&) { return false; },
      [this](TFrmPodajNazwe& okno) {
        okno.NazwaEdit()->setText(QStringLiteral("Private"));
        okno.Ok()->click();
        EXPECT_TRUE(okno.isVisible());
        EXPECT_EQ(okno.NazwaEdit()->text(), "Private");
        // If this fails, the lambda returns with the dialog still visible and Zapytaj rejects it,
        // so the test cannot hang.
        ASSERT_EQ(sprawdzone.size(), 1u);
        EXPECT_EQ(sprawdzone[0].first, "Private");
        EXPECT_EQ(sprawdzone[0].second, 3);
        okno.Anuluj()->click();
      });
  EXPECT_FALSE(wynik);
  EXPECT_TRUE(zapisane.empty());
}

TEST_F(PodajNazweTest, EscapeCancels) {
  const bool wynik = Zapytaj(
      QStringLiteral("Home"), [](const QString&) { return true; },
      [](TFrmPodajNazwe& okno) {
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // The key goes to the field, not to the dialog: a key that a widget does not accept is
        // passed on to its parent.
        QApplication::sendEvent(okno.NazwaEdit(), &esc);
        EXPECT_FALSE(okno.isVisible());
      });
  EXPECT_FALSE(wynik);
  // The check would have accepted "Home", so an empty list shows that cancelling does not consult
  // it at all.
  EXPECT_TRUE(sprawdzone.empty());
  EXPECT_TRUE(zapisane.empty());
}

// ---------------------------------------------------------------------------
// The icon chooser

TEST(WyborIkony, ColumnsAndRowsFollowTheCount) {
  // The rows are the count divided by the columns, rounded up: 31 icons in 5 columns need 7 rows,
  // 250 in 20 need 13. An empty list keeps one column and has no rows.
  struct {
    int ile, kolumn, wierszy;
  } przypadki[] = {{12, 5, 3}, {60, 10, 6}, {200, 20, 10}, {250, 20, 13}, {31, 5, 7},
                   {38, 6, 7}, {5, 5, 1},   {4, 1, 4},     {1, 1, 1},     {0, 1, 0}};
  for (const auto& p : przypadki)
    EXPECT_EQ(TFormWyborIkony::Uklad(p.ile), QSize(p.kolumn, p.wierszy)) << p.ile;
}

TEST(WyborIkony, PlacedUnderTheButtonInsideTheWorkArea) {
  // Here x is the button's right edge less the width, 800 + 80 - 300 = 580, and y is its bottom
  // edge, 400 + 24 = 424. Both are then held inside the area: x between 0 and 1920 - 300 = 1620, y
  // between 30 and 1040 - 200 = 840. Near the bottom the window therefore slides up over the
  // button.
  const QRect obszar(0, 30, 1920, 1010);
  const QSize rozmiar(300, 200);
  struct {
    QRect guzik;
    QPoint polozenie;
  } przypadki[] = {
      {QRect(800, 400, 80, 24), QPoint(580, 424)},     // right edges aligned, under it
      {QRect(10, 400, 80, 24), QPoint(0, 424)},        // at the left edge
      {QRect(1900, 400, 80, 24), QPoint(1620, 424)},   // past the right edge
      {QRect(800, 1000, 80, 24), QPoint(580, 840)},    // at the bottom
      {QRect(1890, 1020, 80, 24), QPoint(1620, 840)},  // in the corner
      {QRect(800, -50, 80, 24), QPoint(580, 30)},      // above the work area
  };
  for (const auto& p : przypadki) {
    const QPoint w = TFormWyborIkony::Polozenie(p.guzik, rozmiar, obszar);
    EXPECT_EQ(w, p.polozenie) << p.guzik.x() << "," << p.guzik.y();
    EXPECT_TRUE(obszar.contains(QRect(w, rozmiar)));
  }
}

class WyborIkonyOkno : public ::testing::Test {
 protected:
  WyborIkonyOkno() {
    // A child of wlasciciel, which deletes it. The owner is shown before the chooser opens, as the
    // position is worked out from the button's place on the screen.
    guzik = new QPushButton(QStringLiteral("..."), &wlasciciel);
    wlasciciel.resize(200, 100);
    wlasciciel.show();
    okno = TFormWyborIkony::Otworz(&wlasciciel, guzik, [this](int i) { wybrane.push_back(i); });
  }
  // The body runs before the members go, so a callback made while closing still finds wybrane. The
  // posted deletion is carried out here because no event loop runs afterwards to do it.
  ~WyborIkonyOkno() override {
    if (okno) okno->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  void Ruch(const QPoint& p) {
    QMouseEvent e(QEvent::MouseMove, p, okno->Ikony()->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(okno->Ikony(), &e);
  }
  // The point is relative to the icon area. The released button is no longer among the held ones,
  // hence NoButton, and no press is sent first.
  void Zwolnij(const QPoint& p, Qt::MouseButton przycisk) {
    QMouseEvent e(QEvent::MouseButtonRelease, p, okno->Ikony()->mapToGlobal(p), przycisk,
                  Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(okno->Ikony(), &e);
  }
  // Carries out pending deletions, so true means that the window is destroyed and not merely
  // hidden. After that okno must not be used until it is assigned again.
  bool Zamkniete() {
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return okno.isNull();
  }

  QWidget wlasciciel;
  QPushButton* guzik;
  // Turns null when the window is deleted; a plain pointer would be left dangling.
  QPointer<TFormWyborIkony> okno;
  std::vector<int> wybrane;
};

// Cells are 28 × 28 (20 × 20 pictures + 8); the 48 × 48 enlargement needs
// 11 pixels of room, and a margin of 1 comes before the first cell.
constexpr int kPierwsza = 12;
constexpr int kKomorka = 28;

TEST_F(WyborIkonyOkno, SizedByTheLayoutAndRightAlignedUnderTheButton) {
  ASSERT_TRUE(okno);
  EXPECT_TRUE(okno->isVisible());
  const QSize uklad = TFormWyborIkony::Uklad(ListaIkonPrzypomnienia().Ile());
  // The 24 is the 12 pixels before the first cell, taken on both sides.
  EXPECT_EQ(okno->Ikony()->size(),
            QSize(uklad.width() * kKomorka + 24, uklad.height() * kKomorka + 24));
  EXPECT_EQ(okno->size(), okno->Ikony()->size() + QSize(6, 6));
  const QRect g(guzik->mapToGlobal(QPoint(0, 0)), guzik->size());
  const QRect obszar = guzik->screen()->availableGeometry();
  EXPECT_EQ(okno->pos(), TFormWyborIkony::Polozenie(g, okno->size(), obszar));
}

TEST_F(WyborIkonyOkno, HoverFindsTheIconAndTheMarginClearsIt) {
  ASSERT_TRUE(okno);
  // The window is already open at this point, so the description has to be looked up when the
  // mouse moves.
  Frazy().DodajFraze("ikona_notki", "Default note icon");
  EXPECT_EQ(okno->Wskazana(), -1);
  Ruch(QPoint(kPierwsza + 5, kPierwsza + 5));
  EXPECT_EQ(okno->Wskazana(), 0);
  // The icon's description, never its internal name.
  EXPECT_EQ(okno->Ikony()->toolTip(), QStringLiteral("Default note icon"));
  // The point y = 12 + 28 + 5 = 45 lies in the second row, whose first index equals the number of
  // columns.
  Ruch(QPoint(kPierwsza + 5, kPierwsza + kKomorka + 5));
  EXPECT_EQ(okno->Wskazana(), TFormWyborIkony::Uklad(ListaIkonPrzypomnienia().Ile()).width());
  // Into the margin between the border and the first icon.
  Ruch(QPoint(kPierwsza - 1, kPierwsza + 5));
  EXPECT_EQ(okno->Wskazana(), -1);
  EXPECT_EQ(okno->IkonaPod(QPoint(kPierwsza + 5, kPierwsza - 1)), -1);
  EXPECT_EQ(okno->IkonaPod(QPoint(okno->Ikony()->width() - 2, kPierwsza + 5)), -1);
  EXPECT_TRUE(wybrane.empty());
}

TEST_F(WyborIkonyOkno, LeftReleaseChoosesAndCloses) {
  Zwolnij(QPoint(kPierwsza + 5, kPierwsza + kKomorka + 5), Qt::LeftButton);
  EXPECT_TRUE(Zamkniete());
  EXPECT_EQ(wybrane,
            std::vector<int>{TFormWyborIkony::Uklad(ListaIkonPrzypomnienia().Ile()).width()});
}

TEST_F(WyborIkonyOkno, OtherButtonOrEscapeClosesWithoutChoice) {
  Zwolnij(QPoint(kPierwsza + 5, kPierwsza + 5), Qt::RightButton);
  EXPECT_TRUE(Zamkniete());
  // Closing without a choice still calls back, once, with -1.
  EXPECT_EQ(wybrane, std::vector<int>{-1});

  wybrane.clear();
  okno = TFormWyborIkony::Otworz(&wlasciciel, guzik, [this](int i) { wybrane.push_back(i); });
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(okno, &esc);
  EXPECT_TRUE(Zamkniete());
  EXPECT_EQ(wybrane, std::vector<int>{-1});
}

// A picture file is described by its phrase, or not at all: its file name
// is not a description.
TEST(OpisIkony, BuiltInPhrasesPictureFilePhrasesOrNothing) {
  TFolderTestowy folder;
  // Empty files are enough, since the list is built from names.
  folder.Zapisz(QStringLiteral("cat.png"), "");
  folder.Zapisz(QStringLiteral("Moje zdjęcie.png"), "");
  const TListaIkon zapas = ListaIkon();
  ListaIkon().ZbudujNazwy(folder.Sciezka());
  // Two files make six entries, and both must have an index of at least 4, so the first four
  // places belong to the built-in icons.
  ASSERT_EQ(ListaIkon().Ile(), 6);
  const int kot = ListaIkon().IndeksIkony("cat.png");
  const int zdjecie = ListaIkon().IndeksIkony("Moje zdjęcie.png");
  ASSERT_GE(kot, 4);
  ASSERT_GE(zdjecie, 4);
  Frazy().WczytajPlikJezyka(FolderZrodel() + QStringLiteral("/Lng/English.lng"));
  EXPECT_EQ(OpisIkony(TListaIkon::kPrzypomnienie), QStringLiteral("Default alarm icon"));
  EXPECT_EQ(OpisIkony(kot), QStringLiteral("Cat"));
  EXPECT_TRUE(OpisIkony(zdjecie).isEmpty());
  EXPECT_TRUE(OpisIkony(-1).isEmpty());
  // The icon list is not rebuilt after the language changes, so the description must be read from
  // the phrases at each call.
  Frazy().WczytajPlikJezyka(FolderZrodel() + QStringLiteral("/Lng/Polski.lng"));
  EXPECT_EQ(OpisIkony(TListaIkon::kPrzypomnienie), QStringLiteral("Domyślna ikona alarmu"));
  EXPECT_EQ(OpisIkony(kot), QStringLiteral("Kot"));
  ListaIkon() = zapas;
}

}  // namespace
