// Dialogs shown modal to their window only: the desktop's file, folder and
// colour dialogs open over their window, where they were asked to start,
// and never block the program's other windows; a dialog without a window
// blocks the whole program.

#include "controls/modalnie.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

#include "support/tymczasowy.h"

namespace {

// What the dialog open at the next turn of the event loop was like; it is
// then cancelled.
struct TOtwarty {
  Qt::WindowModality modalnosc = Qt::NonModal;
  QWidget* rodzic = nullptr;
  QString folder;
  QStringList wybrane;
};

TOtwarty Otworz(const std::function<void()>& pokaz) {
  TOtwarty o;
  QTimer::singleShot(0, [&o] {
    QWidget* w = QApplication::activeModalWidget();
    ASSERT_NE(w, nullptr);
    o.modalnosc = w->windowModality();
    o.rodzic = w->parentWidget();
    if (auto* plik = qobject_cast<QFileDialog*>(w)) {
      o.folder = QDir(plik->directory()).absolutePath();
      o.wybrane = plik->selectedFiles();
    }
    static_cast<QDialog*>(w)->reject();
  });
  pokaz();
  return o;
}

TEST(Modalnie, TheDesktopsDialogsAreModalToTheirWindowOnly) {
  TFolderTestowy folder;
  folder.Zapisz(QStringLiteral("dzwonek.wav"), "RIFF");
  const QString katalog = QDir(folder.Sciezka()).absolutePath();
  QWidget okno;
  okno.show();

  TOtwarty o = Otworz([&] {
    EXPECT_TRUE(PlikDoOtwarcia(&okno, QStringLiteral("Dźwięk"),
                               folder.Plik(QStringLiteral("dzwonek.wav")), QStringLiteral("*.wav"))
                    .isEmpty());
  });
  EXPECT_EQ(o.modalnosc, Qt::WindowModal);
  EXPECT_EQ(o.rodzic, &okno);
  EXPECT_EQ(o.folder, katalog);
  EXPECT_EQ(o.wybrane, QStringList{folder.Plik(QStringLiteral("dzwonek.wav"))});

  o = Otworz([&] {
    PlikDoZapisu(&okno, QStringLiteral("Eksport"), folder.Plik(QStringLiteral("nowy.ics")),
                 QStringLiteral("*.ics"));
  });
  EXPECT_EQ(o.modalnosc, Qt::WindowModal);
  EXPECT_EQ(o.folder, katalog);
  EXPECT_EQ(o.wybrane, QStringList{folder.Plik(QStringLiteral("nowy.ics"))});

  o = Otworz([&] { WybranyFolder(&okno, QStringLiteral("Folder"), folder.Sciezka()); });
  EXPECT_EQ(o.modalnosc, Qt::WindowModal);
  EXPECT_EQ(o.folder, katalog);

  o = Otworz([&] { EXPECT_FALSE(WybranyKolor(&okno, Qt::red).isValid()); });
  EXPECT_EQ(o.modalnosc, Qt::WindowModal);
  EXPECT_EQ(o.rodzic, &okno);

  QDialog bezOkna;
  o = Otworz([&] { PokazModalnie(bezOkna); });
  EXPECT_EQ(o.modalnosc, Qt::ApplicationModal);
}

}  // namespace
