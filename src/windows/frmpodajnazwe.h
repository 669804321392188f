#pragma once
// The dialog that asks for a folder name.

#include <QDialog>
#include <QString>

#include <cstdint>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

class TFrmPodajNazwe : public QDialog {
  Q_OBJECT

 public:
  using TSprawdz = std::function<bool(const QString& nazwa, int folder)>;
  using TZapisz = std::function<void(const QString& nazwa, int folder, int32_t rodzic)>;

  TFrmPodajNazwe(QWidget* wlasciciel, TSprawdz sprawdz);

  // The name to start with, the OK button's caption and the folder index
  // handed to the check.
  void Ustaw(const QString& nazwa, const QString& napisOk, int folder);
  QString Nazwa() const;

  QLabel* Label1() const { return label1_; }
  QLineEdit* NazwaEdit() const { return nazwa_; }
  QPushButton* Ok() const { return ok_; }
  QPushButton* Anuluj() const { return anuluj_; }

  void setVisible(bool widoczne) override;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void okClick();

  QLabel* label1_;
  QLineEdit* nazwa_;
  QPushButton* ok_;
  QPushButton* anuluj_;
  TSprawdz sprawdz_;
  int folder_ = -1;
};

// Asks for a name: `napisOk` is the OK button's caption ("Dodaj" or "Popraw"),
// `folder` the folder's index (-1 for a new one), `rodzic` the parent folder's
// id. True when a name was confirmed and handed to `zapisz`.
bool PodajNazwe(QWidget* wlasciciel, const QString& poczatkowa, const QString& napisOk,
                TFrmPodajNazwe::TSprawdz sprawdz, TFrmPodajNazwe::TZapisz zapisz, int folder,
                int32_t rodzic);
