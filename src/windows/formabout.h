#pragma once
// The three windows of the help menu: about the program (title, version,
// description, makers and the licences of what it ships), where the program
// keeps its data, and how to support it. Each is shown modally and freed
// when it closes.

#include <QDialog>
#include <QPointer>
#include <QString>

#include "platform/oprogramie.h"

class QAction;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTextBrowser;

// A version as four numbers joined by dots: missing parts are 0, parts past
// the fourth are dropped ("0.1.0" gives "0.1.0.0").
QString WersjaZCzterechLiczb(const QString& wersja);
// The program's own version, as four numbers.
QString WersjaProgramu();

// Where the licence texts and the list of pictures are: the folder
// "licences" beside the language files.
QString FolderLicencji();

class TFormAbout : public QDialog {
  Q_OBJECT

 public:
  // `odwiedzStrone` opens the web page (btnOtworzStrone); `wsparcie` shows
  // the support window (btnWsparcie, after this window has closed). Either
  // may be null.
  TFormAbout(QAction* odwiedzStrone, QAction* wsparcie, QWidget* parent = nullptr);

  // The title label: program name, a line break, "version" and the version.
  static QString TekstTytulu();
  // The about text, lines separated by "\n": the author, the description,
  // the two notes, then the year with the maker, the web page and the
  // e-mail address.
  static QString TekstOProgramie();
  // The licences and sources of the pictures and the name-day calendar,
  // as rich text.
  static QString TekstLicencji();

  QWidget* Image1() const { return image1_; }
  QLabel* lbTitle() const { return lbTitle_; }
  QLabel* lbAbout() const { return lbAbout_; }
  QLabel* lbLicencje() const { return lbLicencje_; }
  QTextBrowser* memLicencje() const { return memLicencje_; }
  QPushButton* btnOtworzStrone() const { return btnOtworzStrone_; }
  QPushButton* btnWsparcie() const { return btnWsparcie_; }
  QPushButton* btnZamknij() const { return btnZamknij_; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void DopasujRozmiar();

  QPointer<QAction> odwiedzStrone_;
  QPointer<QAction> wsparcie_;
  QWidget* image1_ = nullptr;
  QLabel* lbTitle_ = nullptr;
  QLabel* lbAbout_ = nullptr;
  QLabel* lbLicencje_ = nullptr;
  QTextBrowser* memLicencje_ = nullptr;
  QPushButton* btnOtworzStrone_ = nullptr;
  QPushButton* btnWsparcie_ = nullptr;
  QPushButton* btnZamknij_ = nullptr;
};

class TfrmInfo : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmInfo(QWidget* parent = nullptr);

  // "Inf_text" with the main configuration folder, the users root and the
  // current user's folder.
  static QString Tekst();

  QPlainTextEdit* memInfo() const { return memInfo_; }
  QPushButton* btnZamknij() const { return btnZamknij_; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  QPlainTextEdit* memInfo_ = nullptr;
  QPushButton* btnZamknij_ = nullptr;
};

class TfrmDonate : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmDonate(QWidget* parent = nullptr);

  // "Don_t1", the address that receives support, "Don_t2".
  static QString Tekst();

  QLabel* lbAutorInfo() const { return lbAutorInfo_; }
  QPlainTextEdit* memInfo() const { return memInfo_; }
  QWidget* Image1() const { return image1_; }
  QLabel* lbEmailPayPal() const { return lbEmailPayPal_; }
  QPushButton* btnZamknij() const { return btnZamknij_; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  QLabel* lbAutorInfo_ = nullptr;
  QPlainTextEdit* memInfo_ = nullptr;
  QWidget* image1_ = nullptr;
  QLabel* lbEmailPayPal_ = nullptr;
  QPushButton* btnZamknij_ = nullptr;
};
