#pragma once
// Message boxes and questions. The core builds the translated caption and
// buttons; a presenter (the desktop's message box, or a test's fake) shows
// them and returns the identifier of the button pressed.

#include <QString>

#include <vector>

namespace komunikat {

enum Rodzaj : int { Pytanie = 0, Blad = 1, Ostrzezenie = 2, Informacja = 3 };

// Button identifiers; each is also the result when its button is pressed.
enum Przycisk : int {
  OK = 1,
  Anuluj = 2,
  Tak = 6,
  Nie = 7,
  NieNaWszystkie = 9,
  TakNaWszystkie = 10,
};

struct TPrzycisk {
  int id = 0;
  QString tekst;
  bool domyslny = false;
};

struct TOpisOkna {
  int rodzaj = Informacja;  // 0 question, 1 error, 2 warning, 3+ information
  QString tytul;
  QString tresc;  // lines separated by "\r\n"
  std::vector<TPrzycisk> przyciski;
};

class IPrezenter {
 public:
  virtual ~IPrezenter() = default;
  // Shows the box modally; returns the id of the button pressed (0 when the
  // box was closed without one).
  virtual int Pokaz(const TOpisOkna& okno) = 0;
};

// The presenter used by Komunikat; until one is set, boxes are not shown
// and the default button's id is returned.
void UstawPrezenter(IPrezenter* prezenter);
IPrezenter* Prezenter();

// Caption and buttons as they would be shown (exposed for tests).
TOpisOkna Opis(int rodzaj, const QString& tresc, const QString& tytul,
               const std::vector<int>& przyciski);

}  // namespace komunikat

// The kind's caption when `tytul` is empty; the kind's default buttons.
int Komunikat(int rodzaj, const QString& tresc, const QString& tytul = QString());
// The given buttons in that order, none of them the default; an empty list
// means the kind's default buttons.
int KomunikatZPrzyciskami(int rodzaj, const QString& tresc, const QString& tytul,
                          const std::vector<int>& przyciski);

// The common file-error boxes: the phrase, a line break and the failure's text.
void BladOdczytuPliku(const QString& szczegoly);
void BladZapisuPliku(const QString& szczegoly);
