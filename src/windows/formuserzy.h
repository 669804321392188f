#pragma once
// The user profiles window: lists the profiles under the users root and
// creates, renames, deletes and switches to them, or ends the session.

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TSesja;

// A typed user name made fit for a folder name: every character other than
// space ! ( ) - 0-9 A-Z a-z _ and the Polish letters becomes "-", trailing
// spaces are removed, and the name is cut to 200 characters.
QString OczyscNazweUzytkownika(const QString& nazwa);

class TFormUserzy : public QDialog {
  Q_OBJECT

 public:
  // `odswiezListeUzytkownikow` rebuilds the program's user list and menu;
  // it is expected to call WypelnijListe on this window.
  TFormUserzy(TSesja& sesja, std::function<void()> odswiezListeUzytkownikow,
              QWidget* parent = nullptr);

  // Fills `Lista` with the profile names (sorted here), keeping the
  // selected name selected when it is still there.
  void WypelnijListe(const QStringList& profile);
  // Captions and hints from the current language.
  void odswiezwszystkieteksty();

  void ListaClick();
  void ListaDblClick();
  void dodajClick();
  void zmiennazweClick();
  void usunClick();
  void przelaczClick();
  void wylogujClick();
  void odswieztytul();
  void odswiezguziki();

  // The name of the open profile; empty without a session.
  QString ObecnyUzytkownik() const;
  // The selected row's name; empty when no row is selected.
  QString Zaznaczony() const;

  QLineEdit* wybrany() const { return wybrany_; }
  QListWidget* Lista() const { return lista_; }
  QLabel* lbTytul() const { return lbTytul_; }
  QPushButton* dodaj() const { return dodaj_; }
  QPushButton* zmiennazwe() const { return zmiennazwe_; }
  QPushButton* usun() const { return usun_; }
  QPushButton* przelacz() const { return przelacz_; }
  QPushButton* wyloguj() const { return wyloguj_; }
  QPushButton* btnZamknij() const { return btnZamknij_; }

 protected:
  // FormShow: centred, the current user selected and copied into the field.
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* obiekt, QEvent* e) override;

 private:
  // Applies the name rule to the field; returns the cleaned name.
  QString OczyscPole();
  // Whether a sub-folder of the users root has this name in any letter case.
  bool Istnieje(const QString& nazwa) const;
  void Zaznacz(const QString& nazwa);
  void Blad(const char* klucz);
  void OdswiezListe();

  TSesja& sesja_;
  std::function<void()> odswiezListe_;

  QWidget* tabLista_ = nullptr;
  QLabel* lbTytul_ = nullptr;
  QLabel* lbNazwa_ = nullptr;
  QLineEdit* wybrany_ = nullptr;
  QListWidget* lista_ = nullptr;
  QPushButton* dodaj_ = nullptr;
  QPushButton* zmiennazwe_ = nullptr;
  QPushButton* usun_ = nullptr;
  QPushButton* przelacz_ = nullptr;
  QPushButton* wyloguj_ = nullptr;
  QPushButton* btnZamknij_ = nullptr;
};
