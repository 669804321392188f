#pragma once
// The today panel above the calendar (TloPodImieninami): today's date in big
// type with the month, year, weekday and day of the year, the occasion of the
// day under it and the names that have their name day today at the right,
// on a grey gradient in the user's frame colour.

#include <QColor>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QWidget>

class TPanelDzisiaj : public QWidget {
  Q_OBJECT

 public:
  explicit TPanelDzisiaj(QWidget* parent = nullptr);

  void UstawKolorRamki(const QColor& kolor);
  // The day shown; an invalid date shows the clock's today.
  void UstawDzien(const QDate& dzien);
  // The occasion of the day; empty for none.
  void UstawOkazje(const QString& okazja);
  // Today's name days.
  void UstawImiona(const QStringList& imiona);

  QColor KolorRamki() const { return ramka_; }
  QDate Dzien() const;
  QString Okazja() const { return okazja_; }
  QStringList Imiona() const { return imiona_; }

  QSize sizeHint() const override { return {500, 110}; }
  QSize minimumSizeHint() const override { return {50, 50}; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  void Zmieniony();

  QColor ramka_;
  QDate dzien_;
  QString okazja_;
  QStringList imiona_;
};
