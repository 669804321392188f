#pragma once
// A date field that names the months with the program's own month names:
// day, month and, optionally, the year. Left and Right move between the
// parts, the arrows, Up/Down and the wheel step the part under the cursor,
// digits type the day or the year and letters pick the month by its first
// letters. Without the year the field holds a day of the leap year 2004, so
// that 29 February can be chosen.

#include <QAbstractSpinBox>
#include <QDate>
#include <QStringList>

class TPoleDaty : public QAbstractSpinBox {
  Q_OBJECT

 public:
  enum TCzesc { Dzien, Miesiac, Rok };
  // The year of every date without its year.
  static constexpr int kRokBezRoku = 2004;

  explicit TPoleDaty(bool zRokiem, QWidget* parent = nullptr);

  QDate date() const { return data_; }
  // Held within the range (an invalid date is ignored); without the year it
  // moves into 2004.
  void setDate(QDate data);
  void setDateRange(QDate od, QDate doo);
  // Twelve names, January first.
  void UstawMiesiace(const QStringList& nazwy);
  bool ZRokiem() const { return zRokiem_; }
  // Shows or hides the year; without it the date moves into 2004, and the
  // year it had comes back when the year is shown again.
  void UstawZRokiem(bool zRokiem);

  // The part being edited.
  void UstawCzesc(TCzesc czesc);

  void stepBy(int kroki) override;
  QValidator::State validate(QString& tekst, int& pozycja) const override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  void dateChanged(QDate data);

 protected:
  StepEnabled stepEnabled() const override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void changeEvent(QEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  QString TekstCzesci(TCzesc czesc) const;
  QString Tekst() const;
  int Poczatek(TCzesc czesc) const;
  int OstatniaCzesc() const { return zRokiem_ ? Rok : Miesiac; }
  void Pokaz();
  void Zaznacz();
  void KursorPrzesuniety(int pozycja);
  void UstawData(QDate data);
  void Cyfra(int cyfra);
  void Litera(const QString& litera);
  void ZakonczWpisywanie();

  bool zRokiem_;
  QDate data_;
  int ukrytyRok_ = 0;  // the year before it was hidden
  QDate od_;
  QDate do_;
  QStringList miesiace_;
  TCzesc czesc_ = Dzien;
  QString wpisane_;  // digits or letters typed into the current part so far
  bool ustawianie_ = false;
};
