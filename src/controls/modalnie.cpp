/*
 * Runs dialogs and turns their outcome into a plain value. A file request builds a QFileDialog on
 * the stack, sets its start place and mode, and passes it to Wybrany, which shows it and reads the
 * first choice. Each dialog here, the colour one too, goes through PokazModalnie, and a cancelled
 * one yields an empty string or an invalid colour.
 */
#include "controls/modalnie.h"

#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>

int PokazModalnie(QDialog& dialog) {
  // Set before every showing: exec() makes a dialog without a modality of
  // its own modal to the whole program.
  dialog.setWindowModality(dialog.parentWidget() ? Qt::WindowModal : Qt::ApplicationModal);
  return dialog.exec();
}

namespace {

// The dialog opens in `sciezka`, or beside it with it chosen when it names a file.
void UstawPoczatek(QFileDialog& dialog, const QString& sciezka) {
  if (sciezka.isEmpty()) return;
  const QFileInfo info(sciezka);
  if (info.isDir()) {
    dialog.setDirectory(sciezka);
    return;
  }
  // A path that is no existing folder counts as a file, even if nothing is there yet: "/a/b.txt"
  // opens "/a" with "b.txt" chosen.
  dialog.setDirectory(info.absolutePath());
  dialog.selectFile(info.fileName());
}

QString Wybrany(QFileDialog& dialog) {
  if (PokazModalnie(dialog) != QDialog::Accepted) return {};
  // value(0) gives an empty string, not an out-of-range access, if the list is empty.
  return dialog.selectedFiles().value(0);
}

QString WybranyPlik(QWidget* rodzic, const QString& tytul, const QString& sciezka,
                    const QString& filtr, QFileDialog::AcceptMode tryb) {
  QFileDialog dialog(rodzic, tytul, QString(), filtr);
  UstawPoczatek(dialog, sciezka);
  dialog.setAcceptMode(tryb);
  // Saving must accept a name that does not exist yet; opening must not.
  dialog.setFileMode(tryb == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                                                     : QFileDialog::ExistingFile);
  return Wybrany(dialog);
}

}  // namespace

QString PlikDoOtwarcia(QWidget* rodzic, const QString& tytul, const QString& folder,
                       const QString& filtr) {
  return WybranyPlik(rodzic, tytul, folder, filtr, QFileDialog::AcceptOpen);
}

QString PlikDoZapisu(QWidget* rodzic, const QString& tytul, const QString& plik,
                     const QString& filtr) {
  return WybranyPlik(rodzic, tytul, plik, filtr, QFileDialog::AcceptSave);
}

QString WybranyFolder(QWidget* rodzic, const QString& tytul, const QString& poczatek) {
  QFileDialog dialog(rodzic, tytul, poczatek);
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  return Wybrany(dialog);
}

QColor WybranyKolor(QWidget* rodzic, const QColor& poczatkowy, const QString& tytul) {
  QColorDialog dialog(poczatkowy, rodzic);
  if (!tytul.isEmpty()) dialog.setWindowTitle(tytul);
  if (PokazModalnie(dialog) != QDialog::Accepted) return {};
  return dialog.selectedColor();
}
