#pragma once
// The user profiles window: lists the profiles under the users root and
// creates, renames, deletes and switches to them, or ends the session. Its
// second page finds folders of the older program's data on a disk or in a
// chosen folder and imports one of them into the open profile.

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QCloseEvent;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class TSesja;
class TVelmarGrid;

namespace starydane {
struct TStaryProfil;
}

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

  // The import page.
  void btnImportujZmienTabClick();
  // A page became the current one.
  void pgStronyChange(int strona);
  // Asks for a folder and examines that folder alone.
  void btnWybierzFolderClick();
  // Searches the drive chosen in cmbDyski, every folder below its root.
  void btnSzukajFolderowClick();
  // Asks the running search to stop; it stops after the folder it is in.
  void btnSzukajStopClick();
  // Imports the profile of the selected row into the open profile.
  void btnImportujWybranyClick();

  // Fills the found-profiles grid from `folder` (with `rekurencyjnie`,
  // from every folder below it too). The window stays responsive and can
  // only be stopped, not closed, until it returns.
  void Szukaj(const QString& folder, bool rekurencyjnie);
  bool Szuka() const { return szukanie_; }
  // The folder of a found-profiles row; empty for an empty row.
  QString FolderWiersza(int row) const;

  // The folder dialog of the import page: the title and the folder to start
  // in, the chosen folder out (empty: cancelled). Tests replace it; nullptr
  // restores the desktop's.
  using TWyborFolderu =
      std::function<QString(QWidget*, const QString& tytul, const QString& poczatek)>;
  static void UstawWyborFolderu(TWyborFolderu wybor);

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
  QPushButton* btnImportujZmienTab() const { return btnImportujZmienTab_; }
  QPushButton* btnZamknij() const { return btnZamknij_; }

  QTabWidget* pgStrony() const { return pgStrony_; }
  QWidget* tabLista() const { return tabLista_; }
  QWidget* tabImport() const { return tabImport_; }
  QLabel* lbObecnyUzytkownik() const { return lbObecnyUzytkownik_; }
  QLabel* lbInfo() const { return lbInfo_; }
  QPushButton* btnWybierzFolder() const { return btnWybierzFolder_; }
  QComboBox* cmbDyski() const { return cmbDyski_; }
  QPushButton* btnSzukajFolderow() const { return btnSzukajFolderow_; }
  QPushButton* btnSzukajStop() const { return btnSzukajStop_; }
  QLabel* lbSzukajStatus() const { return lbSzukajStatus_; }
  QLabel* lbZnalezioneProfile() const { return lbZnalezioneProfile_; }
  TVelmarGrid* grZnalezioneProfile() const { return grZnalezioneProfile_; }
  QPushButton* btnImportujWybrany() const { return btnImportujWybrany_; }

 public:
  // Refused while a search runs (Escape, the close button).
  void reject() override;

 protected:
  // FormShow: centred, the current user selected and copied into the field,
  // the first page shown and the found profiles forgotten.
  void showEvent(QShowEvent* e) override;
  // Refused while a search runs.
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* obiekt, QEvent* e) override;

 private:
  // Applies the name rule to the field; returns the cleaned name.
  QString OczyscPole();
  // Whether a sub-folder of the users root has this name in any letter case.
  bool Istnieje(const QString& nazwa) const;
  void Zaznacz(const QString& nazwa);
  void Blad(const char* klucz);
  void OdswiezListe();

  void ZbudujStroneImportu();
  // The mounted drives' roots, "/" first.
  void WypelnijDyski();
  void DodajZnaleziony(const starydane::TStaryProfil& profil);
  void WyczyscZnalezione();
  // The row's folder as it fits into its column.
  void PokazFolder(int row);
  // Status and date as wide as their texts need, the folder the rest.
  void UlozKolumny();
  // Import enabled when the current row names a folder.
  void OdswiezImport();
  // Controls that must wait while a search runs.
  void ZablokujNaCzasSzukania(bool szukanie);
  // The column of buttons on the first page shares one width.
  void WyrownajGuziki();

  TSesja& sesja_;
  std::function<void()> odswiezListe_;
  bool szukanie_ = false;
  bool przerwij_ = false;
  QString ostatniFolder_;            // where the folder dialog opens next
  std::vector<QString> znalezione_;  // the found rows' folders, in row order

  QTabWidget* pgStrony_ = nullptr;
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
  QPushButton* btnImportujZmienTab_ = nullptr;
  QPushButton* btnZamknij_ = nullptr;

  QWidget* tabImport_ = nullptr;
  QLabel* lbObecnyUzytkownik_ = nullptr;
  QLabel* lbInfo_ = nullptr;
  QPushButton* btnWybierzFolder_ = nullptr;
  QComboBox* cmbDyski_ = nullptr;
  QPushButton* btnSzukajFolderow_ = nullptr;
  QPushButton* btnSzukajStop_ = nullptr;
  QLabel* lbSzukajStatus_ = nullptr;
  QLabel* lbZnalezioneProfile_ = nullptr;
  TVelmarGrid* grZnalezioneProfile_ = nullptr;
  QPushButton* btnImportujWybrany_ = nullptr;
};
